/*
 * Collects the print setup on three pages (basic, columns and formulas, totals and colours) and
 * turns it into a print preview. settings() reads every control into a PrintSettings, and
 * applySettings() sets the controls from one; the constructor loads the stored configuration
 * through that pair while keeping every list column checked. The statistic list is made from the
 * checked print columns plus the formula names, and it is rebuilt when the totals page is opened.
 * preview() checks and saves the settings, hides the dialog and builds the report on a QThread
 * under a busy window. reportBuilt() then runs on the GUI thread and either opens the preview and
 * closes the dialog or shows the dialog again.
 */
#include "app/printing/print_setup_window.h"
#include "core/translate.h"

#include "app/printing/formula_window.h"
#include "app/notices/notices.h"
#include "core/codec.h"
#include "filelist/file_list.h"
#include "print/render/report_painter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qv {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Column titles are shown in the UI language; the print settings keep the Chinese title.
constexpr int kTitleRole = Qt::UserRole + 1;

// The item shows the translated title but keeps the Chinese one under kTitleRole. titleOf reads
// that back, so the settings hold the same titles whatever the language of the UI.
QListWidgetItem* titleItem(const QString& title, QListWidget* list) {
    auto* item = new QListWidgetItem(trText(title), list);
    item->setData(kTitleRole, title);
    return item;
}

QString titleOf(const QListWidgetItem* item) { return item->data(kTitleRole).toString(); }

// Every control gets an object name, and showProblem finds the control to focus by that name.
template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(u(name));
    return widget;
}

QLineEdit* lineEdit(QWidget* parent, const char* name) { return named(new QLineEdit(parent), name); }

// A ColourValue holds red in its lowest byte, then green, then blue: 0x00FF8040 gives red 0x40,
// green 0x80, blue 0xFF.
QColor colourOf(ColourValue v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
ColourValue valueOf(const QColor& c) { return rgbValue(c.red(), c.green(), c.blue()); }

// This order is shared with m_colourButtons and with the colour fields in settings() and
// applySettings(): title, odd and even row, then title, odd and even column.
const char* const kColourButtonNames[6] = {"标题颜色", "奇行色", "偶行色", "标题颜色1", "奇列色", "偶列色"};
// These are only marked for translation; trText translates them where they are shown.
const char* const kColourLabels[3] = {QT_TRANSLATE_NOOP("qv", "标题行颜色："), QT_TRANSLATE_NOOP("qv", "奇数行颜色："), QT_TRANSLATE_NOOP("qv", "偶数行颜色：")};

} // namespace

PrintBusyWindow::PrintBusyWindow(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(u("PrintBusyWindow"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(Tr::tr("正在生成预览，请稍候..."), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    setStyleSheet(QStringLiteral("QWidget#PrintBusyWindow { border: 1px solid palette(mid); }"));
    resize(260, 70);
}

PrintSetupWindow::PrintSetupWindow(FileList& list, double listFontPoints, QWidget* parent)
    : QDialog(parent), m_list(list), m_listFontPoints(listFontPoints) {
    setObjectName(u("PrintSetupWindow"));
    setWindowTitle(Tr::tr("打印预览设置"));
    // The dialog is deleted when it closes, which reportBuilt does after the preview.
    setAttribute(Qt::WA_DeleteOnClose);
    m_titleFont = font();
    m_titleFont.setPointSizeF(16);
    m_titleFont.setBold(true);

    auto* layout = new QVBoxLayout(this);
    m_tabs = named(new QTabWidget(this), "选择夹1");
    // The pages must be built before the lists are filled below, because m_printColumns and
    // m_statisticColumns are made in buildColumnsPage and buildTotalsPage.
    m_tabs->addTab(buildBasicPage(), Tr::tr("基本设置"));
    m_tabs->addTab(buildColumnsPage(), Tr::tr("行列设置"));
    m_tabs->addTab(buildTotalsPage(), Tr::tr("统计/颜色"));
    layout->addWidget(m_tabs);
    auto* bottom = new QHBoxLayout;
    m_store = named(new QCheckBox(Tr::tr("保存配置"), this), "保存配置");
    m_store->setChecked(true);
    auto* previewButton = named(new QPushButton(Tr::tr("打印预览"), this), "打印预览");
    previewButton->setDefault(true);
    auto* cancel = named(new QPushButton(Tr::tr("取消"), this), "取消");
    bottom->addWidget(m_store);
    bottom->addStretch();
    bottom->addWidget(previewButton);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
    connect(previewButton, &QPushButton::clicked, this, &PrintSetupWindow::preview);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The lists: every list column, checked for printing, none summed.
    for (int c = 0; c < kColumnCount; ++c) {
        QListWidgetItem* item = titleItem(u(kColumnTitles[c]), m_printColumns);
        // The column index goes under Qt::UserRole, and settings() stores these indices, not
        // titles, as printColumns.
        item->setData(Qt::UserRole, c);
        item->setCheckState(Qt::Checked);
    }
    // The statistic list starts from every column, before any stored formulas are loaded; it
    // catches up when the totals page is opened.
    fillStatisticList();
    PrintSettings stored;
    stored.printColumns.clear();
    if (loadPrintConfig(printConfigFile(), stored)) {
        // The printed columns are not taken from the file. At this point settings() reports every
        // column checked, and that set replaces what was loaded, so applySettings keeps them all
        // checked.
        stored.printColumns = settings().printColumns;
        applySettings(stored);
    }
    // This is needed also when nothing was loaded, because the toggles fired during building
    // return early.
    updateEnabled();
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) {
        // Opening the totals page rebuilds the statistic list, so it follows the print columns and
        // formulas as they are now; each time, the checks are reset to the 全选 state.
        if (page == static_cast<int>(SetupPage::totalsColours))
            fillStatisticList();
    });
    m_title->setFocus();
}

PrintSetupWindow::~PrintSetupWindow() {
    // The busy window is a child of the dialog's parent, not of the dialog, so it outlives the
    // dialog unless it is deleted here.
    if (m_busy)
        m_busy->deleteLater();
}

QWidget* PrintSetupWindow::buildBasicPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    m_title = lineEdit(page, "标题");
    auto* fontButton = named(new QPushButton(Tr::tr("字体"), page), "字体");
    connect(fontButton, &QPushButton::clicked, this, [this] {
        // The chosen font replaces m_titleFont only when the dialog is accepted.
        QFontDialog dialog(m_titleFont, this);
        dialog.setObjectName(u("选择字体对话框"));
        if (dialog.exec() == QDialog::Accepted)
            m_titleFont = dialog.selectedFont();
    });
    m_header = lineEdit(page, "页眉");
    m_footer = lineEdit(page, "页脚");
    m_remark = lineEdit(page, "备注");
    m_pageNumbers = named(new QComboBox(page), "页号位置");
    for (const char* name : kPageNumberPositionNames)
        m_pageNumbers->addItem(u(name));
    m_rowsPerPage = lineEdit(page, "行数");
    m_fontSize = lineEdit(page, "字体大小");
    m_fontSize->setText(QStringLiteral("30"));
    m_centre = named(new QCheckBox(Tr::tr("居中打印"), page), "居中打印");

    int row = 0;
    grid->addWidget(new QLabel(Tr::tr("打印标题："), page), row, 0);
    grid->addWidget(m_title, row, 1);
    // row++ on the last widget of a row moves on to the next grid row, so a label and its field
    // share one row.
    grid->addWidget(fontButton, row++, 2);
    grid->addWidget(new QLabel(Tr::tr("页眉文字："), page), row, 0);
    grid->addWidget(m_header, row++, 1, 1, 2);
    grid->addWidget(new QLabel(Tr::tr("页脚文字："), page), row, 0);
    grid->addWidget(m_footer, row++, 1, 1, 2);
    grid->addWidget(new QLabel(Tr::tr("备注文字："), page), row, 0);
    grid->addWidget(m_remark, row++, 1, 1, 2);
    grid->addWidget(new QLabel(Tr::tr("页号位置："), page), row, 0);
    grid->addWidget(m_pageNumbers, row++, 1);
    grid->addWidget(new QLabel(Tr::tr("每页行数："), page), row, 0);
    grid->addWidget(m_rowsPerPage, row, 1);
    grid->addWidget(new QLabel(Tr::tr("(空为自动分页)"), page), row++, 2);
    grid->addWidget(new QLabel(Tr::tr("字体大小："), page), row, 0);
    grid->addWidget(m_fontSize, row, 1);
    grid->addWidget(new QLabel(Tr::tr("(可空)"), page), row++, 2);

    auto* paperBox = new QGroupBox(Tr::tr("纸张设置:"), page);
    auto* paperLayout = new QHBoxLayout(paperBox);
    m_paper = named(new QComboBox(paperBox), "纸张");
    for (const PaperSize& p : kPapers)
        m_paper->addItem(u(p.name));
    // The combo box index is the stored paper number, settings().paper.
    m_paper->setCurrentIndex(kDefaultPaper);
    m_portrait = named(new QRadioButton(Tr::tr("纵向"), paperBox), "纸张方向0");
    m_landscape = named(new QRadioButton(Tr::tr("横向"), paperBox), "纸张方向1");
    m_portrait->setChecked(true);
    paperLayout->addWidget(m_paper, 1);
    paperLayout->addWidget(m_portrait);
    paperLayout->addWidget(m_landscape);
    grid->addWidget(paperBox, row++, 0, 1, 3);

    auto* lineBox = new QGroupBox(Tr::tr("线条类别:"), page);
    auto* lineLayout = new QHBoxLayout(lineBox);
    const char* const lineNames[4] = {"线型1", "类别2", "线型3", "线型4"};
    const char* const lineCaptions[4] = {QT_TRANSLATE_NOOP("qv", "细线表格"), QT_TRANSLATE_NOOP("qv", "粗框表格"), QT_TRANSLATE_NOOP("qv", "只有横线"), QT_TRANSLATE_NOOP("qv", "只有外框")};
    for (int i = 0; i < 4; ++i) {
        // Style i is stored as lineStyle i + 1, so the four radio buttons stand for 1 to 4.
        m_lineStyles[i] = named(new QRadioButton(trText(lineCaptions[i]), lineBox), lineNames[i]);
        lineLayout->addWidget(m_lineStyles[i]);
    }
    m_lineStyles[0]->setChecked(true);
    grid->addWidget(lineBox, row++, 0, 1, 3);
    grid->addWidget(m_centre, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* PrintSetupWindow::buildColumnsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);

    auto* printBox = new QGroupBox(Tr::tr("选择打印列"), page);
    auto* printLayout = new QVBoxLayout(printBox);
    m_printColumns = named(new QListWidget(printBox), "显示列表框");
    m_printAll = named(new QCheckBox(Tr::tr("全选"), printBox), "打印列全选");
    m_printAll->setChecked(true);
    m_sequence = named(new QCheckBox(Tr::tr("增加序号列"), printBox), "序号");
    printLayout->addWidget(m_printColumns);
    printLayout->addWidget(m_printAll);
    printLayout->addWidget(m_sequence);
    connect(m_printAll, &QCheckBox::clicked, this, [this](bool on) {
        for (int i = 0; i < m_printColumns->count(); ++i)
            m_printColumns->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        // Besides setting every print column, the statistic list is rebuilt with each list
        // column's title unchecked and without the formula names, whatever the boxes were just set
        // to.
        m_statisticColumns->clear();
        for (int c = 0; c < kColumnCount; ++c)
            titleItem(u(kColumnTitles[c]), m_statisticColumns)->setCheckState(Qt::Unchecked);
    });

    auto* formulaBox = new QGroupBox(Tr::tr("自定义列"), page);
    auto* formulaLayout = new QGridLayout(formulaBox);
    m_formulaList = named(new QTreeWidget(formulaBox), "自定义列表框");
    m_formulaList->setHeaderLabels({Tr::tr("列名"), Tr::tr("公式")});
    m_formulaList->setRootIsDecorated(false);
    m_formulaList->setContextMenuPolicy(Qt::CustomContextMenu);
    // 修改 does nothing and 删除 only tells the user when the current item is not selected.
    connect(m_formulaList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(Tr::tr("修改"), this, &PrintSetupWindow::editFormula);
        menu.addAction(Tr::tr("删除"), this, &PrintSetupWindow::removeFormula);
        menu.exec(m_formulaList->viewport()->mapToGlobal(at));
    });
    auto* add = named(new QPushButton(Tr::tr("添加"), formulaBox), "添加");
    connect(add, &QPushButton::clicked, this, &PrintSetupWindow::addFormula);
    m_formulaDecimals = lineEdit(formulaBox, "新增列保留位数");
    // The default is 2 decimals; the text is stored as typed, trimmed.
    m_formulaDecimals->setText(QStringLiteral("2"));
    m_formulaThousands = named(new QCheckBox(Tr::tr("千分位分隔"), formulaBox), "列千分符选择框");
    formulaLayout->addWidget(m_formulaList, 0, 0, 1, 4);
    formulaLayout->addWidget(new QLabel(Tr::tr("保留位数："), formulaBox), 1, 0);
    formulaLayout->addWidget(m_formulaDecimals, 1, 1);
    formulaLayout->addWidget(new QLabel(Tr::tr("( -3至3 )"), formulaBox), 1, 2);
    formulaLayout->addWidget(add, 1, 3);
    formulaLayout->addWidget(m_formulaThousands, 2, 0, 1, 4);

    layout->addWidget(printBox, 2);
    layout->addWidget(formulaBox, 3);
    return page;
}

QWidget* PrintSetupWindow::buildTotalsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;

    auto* totalBox = new QGroupBox(Tr::tr("合计/统计行"), page);
    auto* totalLayout = new QHBoxLayout(totalBox);
    m_noTotal = named(new QRadioButton(Tr::tr("不打印"), totalBox), "不打合计");
    m_countTotal = named(new QRadioButton(Tr::tr("打印合计"), totalBox), "打合计");
    m_statisticTotal = named(new QRadioButton(Tr::tr("打印统计"), totalBox), "打统计");
    m_noTotal->setChecked(true);
    for (QRadioButton* r : {m_noTotal, m_countTotal, m_statisticTotal}) {
        totalLayout->addWidget(r);
        // Each change of total kind updates which statistic controls are enabled.
        connect(r, &QRadioButton::toggled, this, &PrintSetupWindow::updateEnabled);
    }
    left->addWidget(totalBox);

    auto* statisticBox = new QGroupBox(Tr::tr("选择统计列"), page);
    auto* statisticLayout = new QGridLayout(statisticBox);
    m_statisticColumns = named(new QListWidget(statisticBox), "统计列表框");
    m_statisticAll = named(new QCheckBox(Tr::tr("全选"), statisticBox), "统计列全选");
    connect(m_statisticAll, &QCheckBox::clicked, this, [this](bool on) {
        for (int i = 0; i < m_statisticColumns->count(); ++i)
            m_statisticColumns->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    });
    m_statisticDecimals = lineEdit(statisticBox, "统计行保留位数");
    m_statisticDecimals->setText(QStringLiteral("2"));
    m_statisticThousands = named(new QCheckBox(Tr::tr("千分位分隔"), statisticBox), "统计千分符选择框");
    statisticLayout->addWidget(m_statisticColumns, 0, 0, 1, 3);
    statisticLayout->addWidget(m_statisticAll, 1, 0, 1, 3);
    statisticLayout->addWidget(new QLabel(Tr::tr("保留位数:"), statisticBox), 2, 0);
    statisticLayout->addWidget(m_statisticDecimals, 2, 1);
    statisticLayout->addWidget(new QLabel(Tr::tr("( -3至3 )"), statisticBox), 2, 2);
    statisticLayout->addWidget(m_statisticThousands, 3, 0, 1, 3);
    left->addWidget(statisticBox, 1);
    layout->addLayout(left, 1);

    auto* colourBox = new QGroupBox(Tr::tr("背景颜色设置"), page);
    auto* colourLayout = new QGridLayout(colourBox);
    const char* const schemeNames[4] = {"默认色", "自配色", "自定义行", "自定义列"};
    const char* const schemeCaptions[4] = {QT_TRANSLATE_NOOP("qv", "默认颜色"), QT_TRANSLATE_NOOP("qv", "自带配色"), QT_TRANSLATE_NOOP("qv", "自定义行"), QT_TRANSLATE_NOOP("qv", "自定义列")};
    for (int i = 0; i < 4; ++i) {
        m_schemes[i] = named(new QRadioButton(trText(schemeCaptions[i]), colourBox), schemeNames[i]);
        // The scheme buttons take grid rows 0 and 1, two to a row, so the colour rows below start
        // at row 2.
        colourLayout->addWidget(m_schemes[i], i / 2, i % 2);
        connect(m_schemes[i], &QRadioButton::toggled, this, &PrintSetupWindow::updateEnabled);
    }
    m_schemes[0]->setChecked(true);
    const PrintSettings defaults;
    const ColourValue initial[6] = {defaults.titleRowColour,    defaults.oddRowColour,    defaults.evenRowColour,
                                    defaults.titleColumnColour, defaults.oddColumnColour, defaults.evenColumnColour};
    int row = 2;
    for (int group = 0; group < 2; ++group) {
        auto* heading = new QLabel(u(group == 0 ? "---- [自定义行] ----" : "---- [自定义列] ----"), colourBox);
        heading->setAlignment(Qt::AlignCenter);
        colourLayout->addWidget(heading, row++, 0, 1, 2);
        for (int i = 0; i < 3; ++i) {
            // Index 0–2 is for the row colours and 3–5 for the column colours, matching
            // kColourButtonNames.
            const int index = group * 3 + i;
            auto* label = new QLabel(trText(kColourLabels[i]), colourBox);
            auto* button = named(new QPushButton(colourBox), kColourButtonNames[index]);
            button->setFixedSize(64, 22);
            showColour(button, initial[index]);
            // The buddy link lets updateEnabled grey each label together with its button.
            label->setBuddy(button);
            connect(button, &QPushButton::clicked, this, [this, button] { pickColour(button); });
            m_colourButtons[index] = button;
            colourLayout->addWidget(label, row, 0);
            colourLayout->addWidget(button, row++, 1);
        }
    }
    colourLayout->setRowStretch(row, 1);
    layout->addWidget(colourBox);
    return page;
}

void PrintSetupWindow::showColour(QPushButton* button, ColourValue colour) {
    // The value lives on the button as the property "colour", which settings() reads back. The
    // disabled style hides the swatch.
    button->setProperty("colour", static_cast<uint>(colour));
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid palette(dark); }"
                                         "QPushButton:disabled { background: palette(window); }")
                              .arg(colourOf(colour).name()));
}

void PrintSetupWindow::pickColour(QPushButton* button) {
    const QColor chosen = QColorDialog::getColor(colourOf(button->property("colour").toUInt()), this);
    // An invalid colour means the dialog was cancelled, so the button keeps its value.
    if (chosen.isValid())
        showColour(button, valueOf(chosen));
}

std::vector<std::string> PrintSetupWindow::checkedPrintTitles() const {
    std::vector<std::string> titles;
    // Titles come back as engine text from kTitleRole, in list order, only for checked rows.
    for (int i = 0; i < m_printColumns->count(); ++i)
        if (m_printColumns->item(i)->checkState() == Qt::Checked)
            titles.push_back(qstringToGb(titleOf(m_printColumns->item(i))));
    return titles;
}

void PrintSetupWindow::fillStatisticList() {
    // Print titles come first, then the formula names.
    std::vector<std::string> titles = checkedPrintTitles();
    for (const FormulaColumn& f : m_formulas)
        titles.push_back(f.name);
    m_statisticColumns->clear();
    const bool all = m_statisticAll->isChecked();
    // Every entry gets the same check: on when 全选 is checked and off otherwise.
    for (const std::string& t : titles)
        titleItem(gbToQString(t), m_statisticColumns)->setCheckState(all ? Qt::Checked : Qt::Unchecked);
}

void PrintSetupWindow::updateEnabled() {
    // Toggles fired while the totals page is being built land here early; for example,
    // m_schemes[0] is checked before any colour button exists.
    if (!m_statisticThousands || !m_colourButtons[5])
        return; // still being built
    const bool statistics = m_statisticTotal->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{m_statisticColumns, m_statisticAll, m_statisticDecimals,
                                                      m_statisticThousands})
        w->setEnabled(statistics);
    for (int i = 0; i < 6; ++i) {
        // Buttons 0–2 follow 自定义行 (m_schemes[2]), and buttons 3–5 follow 自定义列 (m_schemes[3]).
        const bool on = (i < 3 ? m_schemes[2] : m_schemes[3])->isChecked();
        m_colourButtons[i]->setEnabled(on);
    }
    // The labels beside the pickers grey out with them.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->buddy())
            label->setEnabled(label->buddy()->isEnabled());
}

PrintSettings PrintSetupWindow::settings() const {
    PrintSettings s;
    s.title = qstringToGb(m_title->text());
    // A font sized in pixels reports a pointSizeF of -1, so 16 points are stored in that case.
    s.titleFont = {m_titleFont.family().toStdString(), m_titleFont.pointSizeF() > 0 ? m_titleFont.pointSizeF() : 16,
                   m_titleFont.bold(), m_titleFont.italic()};
    s.header = qstringToGb(m_header->text());
    s.footer = qstringToGb(m_footer->text());
    s.remark = qstringToGb(m_remark->text());
    // std::max keeps an index of -1 (nothing selected) at 0.
    s.pageNumbers = static_cast<PageNumberPosition>(std::max(0, m_pageNumbers->currentIndex()));
    // These fields are kept as trimmed text; an empty rows-per-page field means automatic paging.
    s.rowsPerPage = qstringToGb(m_rowsPerPage->text().trimmed());
    s.paper = std::max(0, m_paper->currentIndex());
    s.landscape = m_landscape->isChecked();
    for (int i = 0; i < 4; ++i)
        if (m_lineStyles[i]->isChecked())
            s.lineStyle = i + 1;
    s.centre = m_centre->isChecked();
    s.fontSize = qstringToGb(m_fontSize->text().trimmed());
    for (int i = 0; i < m_printColumns->count(); ++i)
        if (m_printColumns->item(i)->checkState() == Qt::Checked)
            s.printColumns.push_back(m_printColumns->item(i)->data(Qt::UserRole).toInt());
    s.sequenceColumn = m_sequence->isChecked();
    s.formulas = m_formulas;
    s.formulaDecimals = qstringToGb(m_formulaDecimals->text().trimmed());
    s.formulaThousands = m_formulaThousands->isChecked();
    s.totalRow = m_countTotal->isChecked()       ? TotalRowKind::count
                 : m_statisticTotal->isChecked() ? TotalRowKind::statistics
                                                 : TotalRowKind::none;
    for (int i = 0; i < m_statisticColumns->count(); ++i)
        if (m_statisticColumns->item(i)->checkState() == Qt::Checked)
            s.statisticColumns.push_back(qstringToGb(titleOf(m_statisticColumns->item(i))));
    s.statisticDecimals = qstringToGb(m_statisticDecimals->text().trimmed());
    s.statisticThousands = m_statisticThousands->isChecked();
    for (int i = 0; i < 4; ++i)
        if (m_schemes[i]->isChecked())
            s.colours = static_cast<ColourScheme>(i);
    ColourValue* colours[6] = {&s.titleRowColour,    &s.oddRowColour,    &s.evenRowColour,
                               &s.titleColumnColour, &s.oddColumnColour, &s.evenColumnColour};
    for (int i = 0; i < 6; ++i)
        *colours[i] = m_colourButtons[i]->property("colour").toUInt();
    s.storeSettings = m_store->isChecked();
    return s;
}

void PrintSetupWindow::applySettings(const PrintSettings& s) {
    m_title->setText(gbToQString(s.title));
    m_header->setText(gbToQString(s.header));
    m_footer->setText(gbToQString(s.footer));
    m_remark->setText(gbToQString(s.remark));
    m_pageNumbers->setCurrentIndex(static_cast<int>(s.pageNumbers));
    m_rowsPerPage->setText(gbToQString(s.rowsPerPage));
    m_paper->setCurrentIndex(s.paper);
    (s.landscape ? m_landscape : m_portrait)->setChecked(true);
    // lineStyle is clamped, so a stored 0 picks 细线表格 and a 7 picks 只有外框.
    m_lineStyles[std::clamp(s.lineStyle, 1, 4) - 1]->setChecked(true);
    m_centre->setChecked(s.centre);
    m_fontSize->setText(gbToQString(s.fontSize));
    for (int i = 0; i < m_printColumns->count(); ++i) {
        const int c = m_printColumns->item(i)->data(Qt::UserRole).toInt();
        const bool on = std::find(s.printColumns.begin(), s.printColumns.end(), c) != s.printColumns.end();
        m_printColumns->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    m_sequence->setChecked(s.sequenceColumn);
    // The formula list and m_formulas are replaced together so their indices stay equal, which
    // editFormula and removeFormula rely on.
    m_formulas = s.formulas;
    m_formulaList->clear();
    for (const FormulaColumn& f : m_formulas)
        new QTreeWidgetItem(m_formulaList, {gbToQString(f.name), gbToQString(f.formula)});
    m_formulaDecimals->setText(gbToQString(s.formulaDecimals));
    m_formulaThousands->setChecked(s.formulaThousands);
    (s.totalRow == TotalRowKind::count        ? m_countTotal
     : s.totalRow == TotalRowKind::statistics ? m_statisticTotal
                                              : m_noTotal)
        ->setChecked(true);
    m_statisticDecimals->setText(gbToQString(s.statisticDecimals));
    m_statisticThousands->setChecked(s.statisticThousands);
    m_schemes[static_cast<int>(s.colours)]->setChecked(true);
    const ColourValue colours[6] = {s.titleRowColour,    s.oddRowColour,    s.evenRowColour,
                                    s.titleColumnColour, s.oddColumnColour, s.evenColumnColour};
    for (int i = 0; i < 6; ++i)
        showColour(m_colourButtons[i], colours[i]);
    m_store->setChecked(s.storeSettings);
    // This runs after all the toggles so the enabled controls match the final combination.
    updateEnabled();
}

void PrintSetupWindow::addFormula() {
    // The dialog gets the checked print titles to offer and the present formulas for its checks;
    // -1 asks for a new column.
    FormulaWindow window(checkedPrintTitles(), m_formulas, -1, this);
    if (window.exec() != QDialog::Accepted)
        return;
    const FormulaColumn column = window.column();
    // The new name reaches the statistic list only when the totals page is next opened.
    m_formulas.push_back(column);
    new QTreeWidgetItem(m_formulaList, {gbToQString(column.name), gbToQString(column.formula)});
}

void PrintSetupWindow::editFormula() {
    QTreeWidgetItem* item = m_formulaList->currentItem();
    if (!item || !item->isSelected())
        return;
    // The tree row and the m_formulas index match, because both are appended, replaced and erased
    // together.
    const int index = m_formulaList->indexOfTopLevelItem(item);
    FormulaWindow window(checkedPrintTitles(), m_formulas, index, this);
    if (window.exec() != QDialog::Accepted)
        return;
    m_formulas[static_cast<size_t>(index)] = window.column();
    item->setText(0, gbToQString(window.column().name));
    item->setText(1, gbToQString(window.column().formula));
    // The list is refilled so a renamed column appears under its new name.
    fillStatisticList();
}

void PrintSetupWindow::removeFormula() {
    QTreeWidgetItem* item = m_formulaList->currentItem();
    if (!item || !item->isSelected()) {
        modalMessage(this, Tr::tr("没有选择任何要删除的列名！"), QMessageBox::Ok, QMessageBox::Information, Tr::tr("提示"));
        return;
    }
    const int index = m_formulaList->indexOfTopLevelItem(item);
    const QString name = gbToQString(m_formulas[static_cast<size_t>(index)].name);
    m_formulas.erase(m_formulas.begin() + index);
    delete item;
    // Statistic entries with the removed name go too. Walking backwards keeps the indices of the
    // rows not yet visited valid while items are deleted.
    for (int i = m_statisticColumns->count() - 1; i >= 0; --i)
        if (titleOf(m_statisticColumns->item(i)) == name)
            delete m_statisticColumns->item(i);
}

void PrintSetupWindow::showProblem(const SetupProblem& problem) {
    modalMessage(this, QString::fromStdString(problem.message), QMessageBox::Ok, QMessageBox::Information, Tr::tr("提示"));
    // The problem names a page and a control's object name; the dialog switches to that page and
    // focuses the control if it is found.
    m_tabs->setCurrentIndex(static_cast<int>(problem.page));
    activateWindow();
    if (QWidget* w = findChild<QWidget*>(QString::fromStdString(problem.control)))
        w->setFocus();
}

void PrintSetupWindow::preview() {
    PrintSettings s = settings();
    // Order matters here. Out-of-range values stop before anything is saved, but the choice check
    // comes after the save, so those settings are already stored when it fails. A failed save only
    // warns, and the preview goes on.
    if (const auto problem = checkSetupRanges(s)) {
        showProblem(*problem);
        return;
    }
    if (s.storeSettings) {
        std::string error;
        if (!savePrintConfig(printConfigFile(), s, &error))
            modalMessage(this, QString::fromStdString(error), QMessageBox::Ok, QMessageBox::Warning, Tr::tr("警告"));
    }
    if (const auto problem = checkSetupChoices(s)) {
        showProblem(*problem);
        return;
    }

    // The report is built on a worker (a long list takes a while); the GUI keeps painting.
    hide();
    // One busy window is made per dialog and reused, and it is centred on the owner each time.
    if (!m_busy)
        m_busy = new PrintBusyWindow(parentWidget());
    if (QWidget* owner = parentWidget())
        m_busy->move(owner->geometry().center() - m_busy->rect().center());
    m_busy->show();
    // The table is shared with the worker. The settings and font size are copied into the worker,
    // while the list is reached through a pointer.
    auto table = std::make_shared<ReportTable>();
    const double fontPoints = m_listFontPoints;
    FileList* list = &m_list;
    QThread* worker = QThread::create([table, s, list, fontPoints] {
        ListSnapshot snapshot = snapshotList(*list, true);
        snapshot.fontPointSize = fontPoints;
        *table = buildReportTable(s, snapshot);
    });
    // With `this` as context, the finished handler runs on the GUI thread after the worker
    // function has returned, so the table is complete there. The thread object deletes itself
    // later.
    connect(worker, &QThread::finished, this, [this, worker, table, s] {
        worker->deleteLater();
        reportBuilt(table, s);
    });
    worker->start();
}

void PrintSetupWindow::reportBuilt(const std::shared_ptr<ReportTable>& table, const PrintSettings& s) {
    // Each warning from the build gets its own message box, before the width check.
    for (const std::string& warning : table->warnings)
        modalMessage(this, QString::fromStdString(warning), QMessageBox::Ok, QMessageBox::Information, Tr::tr("提示"));
    // When the table is wider than the paper, Cancel returns to the basic page, where the paper is
    // set, and shows the dialog again; OK goes on to the page layout. reportFinished is emitted
    // either way.
    if (tableTooWide(*table, s) &&
        modalMessage(this, Tr::tr("列宽超过了设定纸张的宽度，确定将进行缩放打印，取消重新设置合适的纸张！"),
                     QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question, Tr::tr("询问")) != QMessageBox::Ok) {
        if (m_busy)
            m_busy->hide();
        m_tabs->setCurrentIndex(static_cast<int>(SetupPage::basic));
        show();
        emit reportFinished();
        return;
    }
    const PageLayout layout = layoutPages(*table, s, true);
    if (m_busy)
        m_busy->hide();
    openPreview(*table, layout);
    emit reportFinished();
    // The default preview runs modally inside openPreview; close() then deletes the dialog through
    // WA_DeleteOnClose.
    close();
}

void PrintSetupWindow::openPreview(const ReportTable& table, const PageLayout& layout) {
    // A set opener takes the place of the print preview dialog.
    if (m_opener) {
        m_opener(table, layout);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(Tr::tr("打印列表"));
    applyPaper(printer, layout);
    QPrintPreviewDialog dialog(&printer, parentWidget());
    dialog.setObjectName(u("打印预览"));
    dialog.setWindowTitle(Tr::tr("打印预览"));
    // The handler holds table and layout by reference; it is only called during exec() below,
    // while both still exist. The paper is applied again before each paint so every rendering uses
    // the layout's paper.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&table, &layout](QPrinter* p) {
        p->setFullPage(true);
        applyPaper(*p, layout);
        QPainter painter(p);
        paintReport(painter, *p, table, layout);
    });
    dialog.resize(900, 700);
    dialog.exec();
}

} // namespace qv
