// The main window's find and export: the windows, their menu items and the workers they start.

#include "app/lists/file_list_model.h"
#include "core/translate.h"
#include "app/lists/list_view.h"
#include "app/lists/list_windows.h"
#include "app/main/main_window.h"
#include "app/notices/notices.h"
#include "app/previews/content_preview.h"
#include "core/codec.h"
#include "settings/settings_store.h"
#include "tasks/list_export.h"
#include "tasks/list_find.h"
#include "engine/tag_panel.h"

#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>

#include <memory>

namespace qv {

// Returns the window last made by showExportConfig; the QPointer reads as null both before that
// and after the window has been destroyed.
ExportConfigWindow* MainWindow::exportConfigWindow() const {
    return m_exportConfig;
}

FindWindow* MainWindow::findWindow() const {
    return m_find;
}

// Reads the stored export settings on each call, so changes made in the export configuration
// window apply to the next export without any other step.
void MainWindow::exportListNow(const QString& chosen) {
    const ExportSettings settings = storedExportSettings(settingsStore());
    // With no rows, exportList runs here on the GUI thread: no dialog is shown and no task takes
    // the busy slot.
    if (m_list.rowCount() == 0) {
        exportList(m_list, settings, [] { return std::string(); }); // the "无数据" balloon
        return;
    }
    QString path = chosen;
    if (path.isEmpty())
        path = chooseListFile(this, Tr::tr("导出列表到文本文件"), true);
    if (path.isEmpty())
        return;
    // The chosen name becomes on-disk bytes through QFile::encodeName, then engine text through
    // diskToGb; the worker's lambda gets that text and the settings by value.
    const std::string file = diskToGb(QFile::encodeName(path).toStdString());
    // The ExportResult is not used. If another task is current, beginTask shows the busy balloon
    // and nothing is exported.
    runTaskFor<ExportResult>("导出", [this, settings, file] { return exportList(m_list, settings, [file] { return file; }); },
                             {});
}

void MainWindow::showExportConfig() {
    if (!m_exportConfig) {
        m_exportConfig = new ExportConfigWindow(m_notices, this);
        // An export asked for from the configuration window passes no file, so the save dialog
        // always asks for one.
        connect(m_exportConfig, &ExportConfigWindow::exportRequested, this, [this] { exportListNow(); });
    }
    bringForward(m_exportConfig);
}

void MainWindow::toggleFindWindow() {
    // The first call makes the window and shows it. Later calls hide it when it is visible, and
    // otherwise show it again with the focus in the search box.
    if (!m_find) {
        m_find = new FindWindow(this);
        connect(m_find, &FindWindow::findRequested, this, &MainWindow::runFind);
        // A new search text searches from the top again.
        connect(m_find->searchBox(), &QLineEdit::textChanged, this, [this] { m_list.lastFoundRow() = 0; });
    } else if (m_find->isVisible()) {
        m_find->hide();
        return;
    }
    bringForward(m_find);
    m_find->searchBox()->setFocus();
}

void MainWindow::findNext() {
    // lastFoundRow is reset to 0 whenever the search text changes, so after a new text F3 opens
    // the window rather than searching.
    if (m_find && m_list.lastFoundRow() != 0 && !m_find->searchBox()->text().isEmpty())
        runFind();
    else
        toggleFindWindow();
}

void MainWindow::runFind() {
    if (!m_find)
        return;
    // The find settings are read here on the GUI thread; the worker sees only this copy.
    const FindSettings settings = m_find->settings();
    runTaskFor<uint64_t>("查找", [this, settings] { return findInList(m_list, settings); },
              [this](const uint64_t& found) {
                  // The model is polled first so that its row count covers every row the list now
                  // has. An id of 0 means no match; for example, found 0 gives row -1 and the
                  // selection stays as it is.
                  m_model->poll();
                  const int row = found == 0 ? -1 : m_list.rowOfId(found);
                  if (row < 0 || row >= m_model->rowCount())
                      return;
                  const QModelIndex index = m_model->index(row, 0);
                  m_view->selectionModel()->setCurrentIndex(
                      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                  m_view->scrollTo(index);
              });
}

void MainWindow::extractLyrics(const QString& chosen) {
    const std::vector<int> rows = m_list.selectedRows();
    // The file name is taken from column 0 of the first selected row, or left empty when nothing
    // is selected.
    const std::string name = rows.empty() ? std::string() : m_list.cellText(rows.front(), 0);
    // Taken now: a preview may change them while the file is chosen.
    const std::string lyrics = m_contentPreview ? m_contentPreview->lyrics() : std::string();
    // When lyricsExtractNotice returns a notice (no row, or nothing to save), it is shown and no
    // dialog opens.
    if (const auto notice = lyricsExtractNotice(!rows.empty(), name, lyrics)) {
        m_notices->balloon(gbToQString(notice->title), gbToQString(notice->text), notice->iconKind);
        return;
    }
    QString path = chosen;
    if (path.isEmpty()) {
        QFileDialog dialog(this, Tr::tr("保存MP3音乐内置歌词文件到本地："));
        dialog.setObjectName(QStringLiteral("通用对话框保存歌词文件"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({Tr::tr("所有文件(*)"), Tr::tr("文本文件(*.txt)")});
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        // The name offered is the row's name without its last suffix; for example, "a.b.mp3" gives
        // "a.b", and the default suffix turns that into "a.b.txt".
        dialog.selectFile(QFileInfo(gbToQString(name)).completeBaseName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        path = dialog.selectedFiles().first();
    }
    // The lyrics saved are the ones captured before the dialog opened. The notice saveLyrics
    // returns is shown whether the save worked or not.
    const Notice done = saveLyrics(diskToGb(QFile::encodeName(path).toStdString()), lyrics);
    m_notices->balloon(gbToQString(done.title), gbToQString(done.text), done.iconKind);
}

} // namespace qv
