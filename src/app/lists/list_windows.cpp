/*
 * Builds two tool windows and a file dialog helper for the list functions, naming each widget
 * through named(). FindWindow only gathers its widgets into a FindSettings on request, converting
 * the text with qstringToGb. Editing its text resets the shared lastFoundRow(). ExportConfigWindow
 * reloads section 导出 each time it is shown and writes it back through store(). Its apply and ok
 * buttons report success or the settings store's error through the notice center.
 */
#include "app/lists/list_windows.h"
#include "core/translate.h"

#include "app/notices/notices.h"
#include "core/codec.h"
#include "settings/settings_store.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// Returns the same pointer, so creating and naming a widget fit in one expression.
template <typename T>
T* named(T* w, const char* name) {
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

} // namespace

// Saving accepts any name, with txt added when none is typed; opening accepts only an existing
// file. Cancelling, or accepting with nothing selected, returns an empty string.
QString chooseListFile(QWidget* parent, const QString& title, bool save) {
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("通用对话框导入导出"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({Tr::tr("文本文件(*.txt *.ini *.inf)"), Tr::tr("所有文件(*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

FindWindow::FindWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("FindWindow"));
    setWindowTitle(Tr::tr("查找表项"));
    m_column = named(new QComboBox, "组合框查找列");
    // The item order gives FindSettings::column: index 0 is the first item.
    m_column->addItems({Tr::tr("文件名称"), Tr::tr("文件预览"), Tr::tr("文件大小"),
                        Tr::tr("文件类型"), Tr::tr("文件属性"), Tr::tr("创建时间"),
                        Tr::tr("访问时间"), Tr::tr("修改时间"), Tr::tr("所属目录")});
    m_allColumns = named(new QCheckBox(Tr::tr("查找全部列")), "选择框查找全部列");
    m_text = named(new QLineEdit, "编辑框查找字符串");
    m_text->setMinimumWidth(220);
    m_wildcard = named(new QCheckBox(Tr::tr("应用通配符")), "选择框应用通配符");
    m_regex = named(new QCheckBox(Tr::tr("应用正则")), "选择框应用正则");
    m_caseSensitive = named(new QCheckBox(Tr::tr("区分大小写")), "选择框区分大小写");
    m_fuzzy = named(new QCheckBox(Tr::tr("模糊匹配")), "选择框模糊匹配");
    auto* find = named(new QPushButton(Tr::tr("查找")), "按钮查找");

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(Tr::tr("查找指定列：")), 0, 0);
    grid->addWidget(m_column, 0, 1);
    grid->addWidget(m_allColumns, 0, 2);
    grid->addWidget(new QLabel(Tr::tr("查找字符串：")), 1, 0);
    grid->addWidget(m_text, 1, 1, 1, 2);
    auto* options = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(m_wildcard), static_cast<QWidget*>(m_regex),
                       static_cast<QWidget*>(m_caseSensitive), static_cast<QWidget*>(m_fuzzy)})
        options->addWidget(w);
    options->addStretch(1);
    options->addWidget(find);
    grid->addLayout(options, 2, 0, 1, 3);

    // Wildcards and regular expressions exclude each other; both off is plain text.
    connect(m_wildcard, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_regex->setChecked(false);
    });
    connect(m_regex, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_wildcard->setChecked(false);
    });
    // A new search text does not carry over the row position kept for the previous one.
    connect(m_text, &QLineEdit::textChanged, this, [] { lastFoundRow() = 0; });
    connect(m_text, &QLineEdit::returnPressed, this, &FindWindow::findRequested);
    connect(find, &QPushButton::clicked, this, &FindWindow::findRequested);
}

FindSettings FindWindow::settings() const {
    FindSettings s;
    // This is the combo's index, not its text.
    s.column = m_column->currentIndex();
    s.allColumns = m_allColumns->isChecked();
    s.searchText = qstringToGb(m_text->text());
    s.wildcard = m_wildcard->isChecked();
    s.regex = m_regex->isChecked();
    s.caseSensitive = m_caseSensitive->isChecked();
    s.fuzzy = m_fuzzy->isChecked();
    return s;
}

ExportConfigWindow::ExportConfigWindow(NoticeCenter* notices, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_notices(notices) {
    setObjectName(QStringLiteral("ExportConfigWindow"));
    setWindowTitle(Tr::tr("配置导出参数"));
    auto* shape = named(new QFrame, "外形框1");
    shape->setFrameShape(QFrame::StyledPanel);
    m_all = named(new QRadioButton(Tr::tr("全部")), "单选框全部");
    m_selected = named(new QRadioButton(Tr::tr("被选择")), "单选框被选择");
    m_checked = named(new QRadioButton(Tr::tr("被勾选")), "单选框被勾选");
    auto* rows = new QHBoxLayout(shape);
    rows->addWidget(m_all);
    rows->addWidget(m_selected);
    rows->addWidget(m_checked);
    m_fullPath = named(new QRadioButton(Tr::tr("完整路径")), "单选框完整路径");
    m_template = named(new QRadioButton(Tr::tr("自由组合：")), "单选框自由组合");
    m_templateText = named(new QLineEdit, "编辑框导出组合");
    // Grouping splits the window's radio buttons into exclusive pairs. The three row choices are
    // already exclusive by sharing the frame as parent.
    auto* columns = new QButtonGroup(this);
    columns->addButton(m_fullPath);
    columns->addButton(m_template);
    const QString helpText = Tr::tr("列索引前加“#”代表该列，如“#1”代表第1列、“#9”代表第9列。各列之间可由任意字符串"
                                            "连接，如“#1 - #9”。在导入时程序只会识别“完整路径”模式。");
    // GBK with CR LF is what the original program wrote and what Windows tools read; UTF-8 with
    // LF is what Linux tools read.
    m_gbk = named(new QRadioButton(Tr::tr("GBK（CR LF 换行，Windows 程序读取）")), "单选框导出GBK");
    m_utf8 = named(new QRadioButton(Tr::tr("UTF-8（LF 换行，Linux 程序读取）")), "单选框导出UTF8");
    auto* encodings = new QButtonGroup(this);
    encodings->addButton(m_gbk);
    encodings->addButton(m_utf8);
    auto* help = named(new QLabel(helpText), "标签3");
    // Kept hidden; the text is shown as a tip by the button below.
    help->hide();
    auto* unclear = named(new QPushButton(Tr::tr("什么意思？")), "按钮不懂");
    auto* apply = named(new QPushButton(Tr::tr("应用")), "按钮应用");
    auto* ok = named(new QPushButton(Tr::tr("确定")), "按钮确定");
    auto* now = named(new QPushButton(Tr::tr("立即导出")), "按钮立即导出");

    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(Tr::tr("导出项目：")));
    v->addWidget(shape);
    v->addWidget(new QLabel(Tr::tr("导出列：")));
    v->addWidget(m_fullPath);
    auto* templateRow = new QHBoxLayout;
    templateRow->addWidget(m_template);
    templateRow->addWidget(m_templateText, 1);
    templateRow->addWidget(unclear);
    v->addLayout(templateRow);
    v->addWidget(help);
    v->addWidget(new QLabel(Tr::tr("文件编码：")));
    auto* encodingRow = new QHBoxLayout;
    encodingRow->addWidget(m_gbk);
    encodingRow->addWidget(m_utf8);
    encodingRow->addStretch(1);
    v->addLayout(encodingRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply);
    buttons->addWidget(ok);
    buttons->addWidget(now);
    v->addLayout(buttons);

    connect(unclear, &QPushButton::clicked, this,
            [this, helpText] { m_notices->tip(Tr::tr("您懂了吗？"), helpText); });
    connect(apply, &QPushButton::clicked, this, [this] {
        if (store())
            m_notices->balloon(Tr::tr("已保存"), Tr::tr("已经保存当前配置！"), 1);
    });
    // The window closes only when storing succeeded, so a failed save leaves the edits on screen.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (store()) {
            m_notices->balloon(Tr::tr("已保存"), Tr::tr("已经保存当前配置！"), 1);
            close();
        }
    });
    connect(now, &QPushButton::clicked, this, &ExportConfigWindow::exportRequested);
}

// Loading on every show discards edits that were never stored.
void ExportConfigWindow::showEvent(QShowEvent* event) {
    load();
    QWidget::showEvent(event);
}

void ExportConfigWindow::load() {
    const std::string rows = settingsStore().readOption("导出", "导出项目");
    (rows == "1" ? m_selected : rows == "2" ? m_checked : m_all)->setChecked(true);
    const std::string columns = settingsStore().readOption("导出", "导出列");
    // The full-path keyword is compared in its GB form, matching how store() writes it. The
    // template text is left as it was when full path is chosen.
    if (columns.empty() || columns == utf8ToGb("完整路径")) {
        m_fullPath->setChecked(true);
    } else {
        m_template->setChecked(true);
        m_templateText->setText(gbToQString(columns));
    }
    (settingsStore().readOption("导出", "文件编码") == "UTF-8" ? m_utf8 : m_gbk)->setChecked(true);
}

bool ExportConfigWindow::store() {
    // Inverse of the mapping in load().
    const char* rows = m_all->isChecked() ? "0" : m_selected->isChecked() ? "1" : "2";
    const std::string columns = m_fullPath->isChecked() ? utf8ToGb("完整路径") : qstringToGb(m_templateText->text());
    SettingsStore& s = settingsStore();
    // The writes stop at the first failure, so earlier keys may already hold the new values.
    if (s.writeValue("导出", "导出项目", rows) && s.writeValue("导出", "导出列", columns) &&
        s.writeValue("导出", "文件编码", m_utf8->isChecked() ? "UTF-8" : "GBK"))
        return true;
    // The settings file refused (a full disk, a read-only folder): say so rather than "已保存".
    m_notices->balloon(Tr::tr("保存失败"), QString::fromStdString(s.lastError()), 3);
    return false;
}

} // namespace qv
