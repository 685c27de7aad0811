/*
 * Lists the saved presets by name beside rename, delete and open-folder buttons. Rename and delete
 * go through the presets store, and then refresh() reads the list again, keeping the selection by
 * name. refresh() also runs on every show, and updateButtons() enables rename and delete only
 * while a row is current. Failures from the store come back as an error string, shown in a warning
 * box titled like the window.
 */
#include "app/dialogs/preset_window.h"

#include "app/notices/notices.h"
#include "core/codec.h"
#include "core/translate.h"
#include "platform/desktop.h"
#include "settings/presets.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

PresetWindow::PresetWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("管理方案窗口"));
    setWindowTitle(Tr::tr("管理方案"));
    auto* layout = new QVBoxLayout(this);
    // The folder path is HTML-escaped because a QLabel may render its text as rich text.
    auto* where = new QLabel(Tr::tr("方案保存在 %1，可以作为文件拷给别人。")
                                 .arg(QString::fromStdString(presetFolder().string()).toHtmlEscaped()));
    where->setObjectName(QStringLiteral("标签方案位置"));
    where->setWordWrap(true);
    layout->addWidget(where);
    auto* body = new QHBoxLayout;
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("列表框方案"));
    body->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    m_rename = new QPushButton(Tr::tr("改名(&R)..."));
    m_rename->setObjectName(QStringLiteral("按钮方案改名"));
    m_remove = new QPushButton(Tr::tr("删除(&D)"));
    m_remove->setObjectName(QStringLiteral("按钮方案删除"));
    auto* folder = new QPushButton(Tr::tr("打开文件夹(&O)"));
    folder->setObjectName(QStringLiteral("按钮方案文件夹"));
    for (QPushButton* b : {m_rename, m_remove, folder})
        buttons->addWidget(b);
    buttons->addStretch(1);
    body->addLayout(buttons);
    layout->addLayout(body);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
    layout->addWidget(close);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Selection changes, including those refresh() makes, keep the rename and delete buttons in
    // step.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    connect(m_rename, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(this, Tr::tr("方案改名"), Tr::tr("新的名称："),
                                                   QLineEdit::Normal, QString::fromStdString(selectedName()), &ok);
        if (ok)
            renameSelected(name);
    });
    connect(m_remove, &QPushButton::clicked, this, [this] { removeSelected(); });
    connect(folder, &QPushButton::clicked, this, [this] {
        std::string error;
        // The folder is made on demand, so there is something to open before the first save.
        if (!makePresetFolder(error))
            say(QString::fromStdString(error));
        else
            (void)desktop().openPath(diskToGb(presetFolder().native()));
    });
    resize(420, 300);
}

// The list is read before the dialog appears, so presets saved since the last showing are
// included.
void PresetWindow::showEvent(QShowEvent* event) {
    refresh();
    QDialog::showEvent(event);
}

void PresetWindow::refresh() {
    // The name is captured before clear() so that the same preset can be made current again once
    // it is found among the newly read entries.
    const std::string selected = selectedName();
    m_list->clear();
    for (const PresetInfo& p : listPresets()) {
        m_list->addItem(QString::fromStdString(p.name));
        if (p.name == selected)
            m_list->setCurrentRow(m_list->count() - 1);
    }
    updateButtons();
}

std::string PresetWindow::selectedName() const {
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->text().toStdString() : std::string();
}

void PresetWindow::updateButtons() {
    const bool chosen = m_list->currentItem() != nullptr;
    m_rename->setEnabled(chosen);
    m_remove->setEnabled(chosen);
}

void PresetWindow::say(const QString& text) { modalMessage(this, text, QMessageBox::Ok, QMessageBox::Warning, windowTitle()); }

// Returns false without calling the store when nothing is selected or the new name is blank after
// trimming, e.g. "  ". Errors from the store itself are shown through say().
bool PresetWindow::renameSelected(const QString& newName) {
    const std::string from = selectedName();
    std::string error;
    if (from.empty() || newName.trimmed().isEmpty())
        return false;
    if (!renamePreset(from, newName.toStdString(), error)) {
        say(QString::fromStdString(error));
        return false;
    }
    refresh();
    // Listed under its file's name, which may differ from what was typed ("/" made "_").
    const QString listed = QString::fromStdString(presetFileName(newName.toStdString())).chopped(4);
    if (const QList<QListWidgetItem*> found = m_list->findItems(listed, Qt::MatchExactly); !found.isEmpty())
        m_list->setCurrentItem(found.front());
    return true;
}

// With asked true, a question box that defaults to Cancel must be answered Ok before anything is
// removed; passing false skips it. Returns true only when the store removed the preset, after
// which the list is read again.
bool PresetWindow::removeSelected(bool asked) {
    const std::string name = selectedName();
    if (name.empty())
        return false;
    if (asked && modalMessage(this, Tr::tr("确定要删除方案“%1”吗？删除后不能恢复。").arg(QString::fromStdString(name)),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question, windowTitle(),
                              QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    std::string error;
    if (!removePreset(name, error)) {
        say(QString::fromStdString(error));
        return false;
    }
    refresh();
    return true;
}

} // namespace qv
