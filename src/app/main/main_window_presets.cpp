// The 方案 menu of the main window: save, load and manage presets.

#include "app/dialogs/preset_window.h"
#include "app/main/main_window.h"
#include "app/notices/notices.h"
#include "app/panels/panel_window.h"
#include "core/codec.h"
#include "core/translate.h"
#include "engine/panel_traits.h"
#include "engine/pipeline.h"
#include "settings/control_table.h"
#include "settings/presets.h"

#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace qv {

// Nothing is saved while the current panel has no keys. Cancelling the dialog leaves `ok` false
// and saves nothing. The typed name is trimmed and then passed on without any other check.
void MainWindow::savePresetAsked() {
    const int panel = currentPanel();
    if (panelKeys(panel).empty()) {
        m_notices->balloon(Tr::tr("保存方案"), Tr::tr("请先打开要保存设置的面板（或“组合”面板）"), 2);
        return;
    }
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, Tr::tr("保存方案"),
                              Tr::tr("把“%1”面板的设置保存为方案，名称：").arg(trText(panelTraits(panel).caption)),
                              QLineEdit::Normal, QString(), &ok);
    if (ok)
        savePresetNamed(name.trimmed());
}

// Returns true only when savePreset succeeds. The replace question is asked only when `askReplace`
// is set, presetFileName gives a non-empty name and that file already exists in presetFolder().
// Any answer other than Ok stops before anything is written.
bool MainWindow::savePresetNamed(const QString& name, bool askReplace) {
    const std::string utf8 = name.toStdString();
    const std::string file = presetFileName(utf8);
    if (askReplace && !file.empty() && QFile::exists(QFile::decodeName(QByteArray::fromStdString((presetFolder() / file).native())))) {
        if (modalMessage(this, Tr::tr("方案“%1”已经存在，要用现在的设置替换它吗？").arg(name),
                         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question, Tr::tr("保存方案"),
                         QMessageBox::Cancel) != QMessageBox::Ok)
            return false;
    }
    // Called before state() is read, as in loadPresetFile, so the saved state comes from after the
    // step edit is finished.
    m_panels->finishStepEdit();
    std::string error;
    if (!savePreset(utf8, currentPanel(), m_panels->state(), error)) {
        m_notices->balloon(Tr::tr("保存方案"), QString::fromStdString(error), 3);
        return false;
    }
    m_notices->balloon(Tr::tr("保存方案"), Tr::tr("已保存方案“%1”").arg(name), 1);
    return true;
}

// `file` is turned into a path through QFile::encodeName, so it goes to disk in the local 8-bit
// file name encoding.
bool MainWindow::loadPresetFile(const QString& file) {
    m_panels->finishStepEdit();
    // loadPreset writes into this copy. The panels see it only through applyState after a
    // successful load, so a failed load leaves every panel as it was.
    PanelState state = m_panels->state();
    const PresetLoad load = loadPreset(std::filesystem::path(QFile::encodeName(file).toStdString()), state);
    if (!load.loaded) {
        m_notices->balloon(Tr::tr("载入方案"), QString::fromStdString(load.error), 3);
        return false;
    }
    m_panels->applyState(state);
    // A negative `load.panel` leaves the current panel shown. Otherwise that panel's button is
    // checked and the panel is shown.
    if (load.panel >= 0) {
        m_panelButtons[load.panel]->setChecked(true);
        showPanel(load.panel);
    }
    // Not a modal box: the preset is in effect already, the list is for reading.
    if (!load.unknown.empty())
        m_notices->tip(Tr::tr("方案里有本版本不认识的设置"),
                       Tr::tr("方案已载入，以下设置已跳过：\r\n\r\n") +
                           QString::fromStdString(unknownKeysText(load.unknown)).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    // Runs after applyState and the panel switch, so the preview reflects the loaded settings.
    autoPreview();
    return true;
}

void MainWindow::showPresetManager() {
    // Created on first use with this window as parent; later calls bring the same window forward.
    if (!m_presetWindow)
        m_presetWindow = new PresetWindow(this);
    bringForward(m_presetWindow);
}

} // namespace qv
