// MainWindow: loads, runs, undo, the automatic preview and the busy panes.

#include "engine/panel_traits.h"
#include "app/notices/busy_pane.h"
#include "core/translate.h"
#include "app/lists/file_list_model.h"
#include "app/lists/list_view.h"
#include "app/lists/list_windows.h"
#include "app/main/main_window.h"
#include "app/notices/notices.h"
#include "app/panels/panel_window.h"
#include "app/dialogs/run_history_window.h"
#include "core/codec.h"
#include "engine/meta_variables.h"
#include "settings/options.h"
#include "settings/run_settings.h"
#include "settings/settings_store.h"
#include "tasks/create_entries.h"
#include "tasks/list_file_ops.h"
#include "tasks/list_import.h"
#include "tasks/run_controller.h"
#include "tasks/runner.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace qv {

// Counts the worker in m_workers before the thread exists and lowers the count only after `done`
// has run, so a nonzero count covers both the work and its completion. Because `this` is the
// connection's context, the finished slot runs on the window's thread, where `done` may touch
// widgets. The QThread is freed through the event loop, not inside its own slot.
void MainWindow::runWorker(std::function<void()> work, std::function<void()> done) {
    ++m_workers;
    QThread* thread = QThread::create(std::move(work));
    connect(thread, &QThread::finished, this, [this, thread, done = std::move(done)] {
        if (done)
            done();
        --m_workers;
        thread->deleteLater();
    });
    thread->start();
}

// Reports whether the list's task registry holds a current task, with no notice to the user;
// undoPendingRuns polls it.
bool MainWindow::busyQuietly() const { return m_list.tasks().busy(); }

// The registry hands out one task slot at a time. A null result means another task holds it, and
// the user is told with a balloon; each caller must still check for null.
std::shared_ptr<Task> MainWindow::beginTask(const char* labelUtf8) {
    std::shared_ptr<Task> task = m_list.tasks().begin(labelUtf8);
    if (!task)
        m_notices->balloon(Tr::tr("当前有任务"), Tr::tr("当前有任务在执行，请先停止该任务！"), 2);
    return task;
}

// The task is ended before `done` runs, so a completion that begins a new task (autoPreview's
// second preview) finds the slot free.
void MainWindow::runTask(std::shared_ptr<Task> task, std::function<void()> work, std::function<void()> done) {
    // The task stays current until its worker has finished, so "busy" covers all of its work.
    runWorker(std::move(work), [this, task = std::move(task), done = std::move(done)] {
        m_list.tasks().end(task.get());
        if (done)
            done();
    });
}

// Same test as busyQuietly but with a notice. It reserves nothing, so callers still call beginTask
// afterwards and handle its null result.
bool MainWindow::isTaskRunning() {
    if (!busyQuietly())
        return false;
    m_notices->balloon(Tr::tr("当前有任务"), Tr::tr("当前有任务在执行，请先停止该任务！"), 2);
    return true;
}

// Built fresh on each call from the settings store and the panels' current state; loadSettings
// keeps only the load part.
RunSettings MainWindow::runSettings() const { return assembleRunSettings(settingsStore(), &m_panels->state()); }

LoadSettings MainWindow::loadSettings() const { return runSettings().load; }

// The loader runs on a worker, so each hook only emits a signal and touches no widget itself.
LoadHooks MainWindow::loadHooks() {
    LoadHooks hooks;
    // The busy test ran on the GUI thread before the worker started; the loader need not repeat it.
    hooks.readingStarted = [this](long long total) { emit readingStartedSignal(total); };
    hooks.readingFinished = [this] { emit readingFinishedSignal(); };
    hooks.statusText = [this](const std::string& text) { emit statusTextSignal(gbToQString(text)); };
    return hooks;
}

// A negative total gives a 0..0 range, which QProgressBar shows as a busy bar. Larger totals are
// clamped to INT_MAX, so 5,000,000,000 becomes 2,147,483,647. The bar takes the place of status
// part 3, and m_loadTimer ticks every 100 ms.
void MainWindow::readingStarted(long long total) {
    m_progress->setRange(0, total < 0 ? 0 : static_cast<int>(std::min<long long>(total, INT_MAX)));
    m_progress->setValue(0);
    m_statusParts[3]->hide();
    m_progress->show();
    m_readingPane->start();
    layoutMainWindow();
    m_loadTimer.start(100);
}

// The bar is filled to its maximum before it hides, and the model is polled once so the last
// loaded rows appear.
void MainWindow::readingFinished() {
    m_loadTimer.stop();
    m_progress->setValue(m_progress->maximum());
    m_progress->hide();
    m_statusParts[3]->show();
    m_readingPane->finish();
    m_model->poll();
}

// A maximum of 0 means the total is unknown, so only the busy bar shows. Otherwise progress is
// clamped to the maximum: 120 of 100 shows 100. A paused task returns early, so the model is not
// polled either.
void MainWindow::updateProgress() {
    const std::shared_ptr<Task> task = m_list.tasks().current();
    if (task && task->state() == RunState::paused)
        return; // a paused task shows no progress
    if (task && m_progress->maximum() > 0)
        m_progress->setValue(static_cast<int>(std::min<long long>(task->progress(), m_progress->maximum())));
    m_model->poll();
}

// Pressing pause on a hidden pane is undone at once by unchecking the button, and the task is left
// alone. Resuming works even when the pane is hidden, and the spinner follows the pressed state.
void MainWindow::onPausePressed(bool paused, BusyPane* pane) {
    if (!pane->isVisible() && paused) {
        pane->pauseButton()->setChecked(false);
        return;
    }
    if (const std::shared_ptr<Task> task = m_list.tasks().current()) {
        if (paused)
            task->pause();
        else
            task->resume();
    }
    pane->spinner()->setRunning(!paused);
}

// Steps run in order on the GUI thread: the busy test, the folder, the settings, the history
// question, and only then the task slot. The worker gets copies, so it never reads settings
// itself.
void MainWindow::loadFromTree() {
    if (isTaskRunning())
        return;
    const std::string folder = treeFolder();
    if (folder.empty())
        return;
    const LoadSettings settings = loadSettings();
    // With the run history on, a load loses nothing: the question comes only without it, here,
    // before the task.
    if (m_list.journal().discardLosesRun() &&
        !m_notices->ask(trGb("更名记录已存在！"),
                        trGb("您之前已经执行过一次更名操作，撤销记录已存在。\r\n您若现在读入文件列表的话，"
                             "就会删除撤销记录，这将导致无法撤销上次更名操作！确定要读入吗？")))
        return;
    std::shared_ptr<Task> task = beginTask("读入");
    if (!task)
        return;
    // The shared_ptr is moved into runTask, which keeps the task alive until the worker has
    // finished. The raw pointer therefore stays valid for the whole of the worker's run.
    Task* t = task.get();
    runTask(std::move(task), [this, folder, settings, t] { m_loader->loadFromTree(folder, settings, t); },
            [this] { m_model->poll(); });
}

// QFile::encodeName turns each QString into the file system's local bytes before any further
// handling.
void MainWindow::loadPaths(const QStringList& paths) {
    std::vector<std::string> diskPaths;
    for (const QString& p : paths)
        diskPaths.push_back(QFile::encodeName(p).toStdString());
    loadDiskPaths(diskPaths);
}

// Each path is made absolute and normalised, its trailing slashes are cut, and it is kept only if
// it exists. From /home, "dir/sub/" becomes "/home/dir/sub". Paths that fail are dropped without a
// notice. If none survive, no task starts.
void MainWindow::loadDiskPaths(const std::vector<std::string>& diskPaths) {
    if (diskPaths.empty() || isTaskRunning())
        return;
    // Bytes all the way: a name that is not UTF-8 would not survive a QString.
    std::vector<std::string> gbPaths;
    for (const std::string& p : diskPaths) {
        std::error_code ec;
        const std::filesystem::path clean = std::filesystem::absolute(p, ec).lexically_normal();
        std::string text = clean.string();
        // The size test keeps the root "/" from being cut to an empty string.
        while (text.size() > 1 && text.back() == '/')
            text.pop_back();
        if (!ec && std::filesystem::exists(clean, ec))
            gbPaths.push_back(diskToGb(text));
    }
    if (gbPaths.empty())
        return;
    const LoadSettings settings = loadSettings();
    std::shared_ptr<Task> task = beginTask("读入");
    if (!task)
        return;
    Task* t = task.get();
    runTask(std::move(task), [this, gbPaths = std::move(gbPaths), settings, t] { m_loader->loadPaths(gbPaths, settings, t); },
            [this] { m_model->poll(); });
}

// Unlike loadDiskPaths, the dropped paths are not resolved or checked for existence here. Only
// trailing slashes are cut before the paths are converted to GB bytes.
void MainWindow::dropPaths(const QStringList& paths) {
    if (paths.isEmpty() || isTaskRunning())
        return;
    std::vector<std::string> gbPaths;
    gbPaths.reserve(paths.size());
    for (const QString& p : paths) {
        QString clean = p;
        while (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
            clean.chop(1);
        gbPaths.push_back(diskToGb(QFile::encodeName(clean).toStdString()));
    }
    const LoadSettings settings = loadSettings();
    std::shared_ptr<Task> task = beginTask("读入");
    if (!task)
        return;
    Task* t = task.get();
    // The drop's batch runs on a worker so the window keeps painting while a large folder loads.
    runTask(std::move(task), [this, gbPaths = std::move(gbPaths), settings, t] { m_loader->dropPaths(gbPaths, settings, t); },
            [this] { m_model->poll(); });
}

// The checks come before any widget changes: the busy test, then rows only for panels that need
// them, then a startable panel. The "not loaded" tip offers loadFromTree as its action.
void MainWindow::startRun(RunMode mode) {
    m_notices->tipWindow(); // ready before a worker wants to show a tip
    if (isTaskRunning())
        return;
    // Unchecked so a new run does not start with its pane showing paused.
    m_renamePane->pauseButton()->setChecked(false);
    const int panel = currentPanel();
    const PanelTraits& traits = panelTraits(panel);
    if (m_list.rowCount() == 0 && traits.needsRows) {
        m_notices->tip(Tr::tr("尚未载入文件名"), Tr::tr("您尚未载入待操作的文件名列表\r\n\r\n>>> 点击载入文件名到列表"),
                       QString(), [this] { loadFromTree(); });
        return;
    }
    if (!traits.startable) {
        m_notices->balloon(Tr::tr("尚未指定更名类型"), Tr::tr("您尚未选定控制面板里的焦点更名板块"), 2);
        return;
    }
    if (traits.showsPreview && !m_list.isColumnShown(previewColumn))
        toggleColumnItem(previewColumn);

    std::shared_ptr<Task> task = beginTask("更名");
    if (!task)
        return;
    // With no rows (a panel that does not need them), max gives a 0..1 range rather than 0..0, so
    // the bar does not fall into busy mode.
    m_progress->setRange(0, std::max(1, m_list.rowCount()));
    m_progress->setValue(0);
    m_statusParts[3]->hide();
    m_progress->show();
    m_loadTimer.start(100);
    m_renamePane->start();
    layoutMainWindow();

    const RunSettings settings = runSettings();
    const PanelState& state = settings.state;
    // Every rename run is journalled ahead into the run history before its first change.
    RunJournalPlan plan;
    plan.history = &m_history;
    plan.keepInHistory = settings.program.keepHistory;
    plan.keepRuns = settings.program.historyRuns;
    plan.keepDays = settings.program.historyDays;
    // The folder is the first row's folder cell, or the tree folder when the list is empty. The
    // panel caption is converted to GB bytes like the other journal texts.
    plan.header = {epochMs(), utf8ToGb(panelTraits(panel).caption),
                   m_list.rowCount() > 0 ? m_list.cellText(0, folderColumn) : treeFolder(), "quorvane"};
    // Shared between the worker, which fills it, and the completion, which reads it. The
    // completion runs only after the thread has finished, so the two never touch it at once.
    auto recorded = std::make_shared<RecordedRun>();
    Task* t = task.get();
    runTask(std::move(task), [this, mode, panel, state, plan, recorded, t] {
                *recorded = qv::runRecorded(mode, panel, state, m_list, t, plan);
            },
              [this, recorded] {
                  // Runs on the GUI thread. A started run shows its summary and any warning; a run
                  // that never started shows only its error. A journal error is reported
                  // separately at level 3. The history window refreshes only if it is visible.
                  const RunOutcome* outcome = &recorded->outcome;
                  m_renamePane->finish();
                  m_loadTimer.stop();
                  m_progress->hide();
                  m_statusParts[3]->show();
                  if (outcome->started) {
                      setStatusText(gbToQString(outcome->summary));
                      if (!outcome->warning.empty())
                          m_notices->balloon(Tr::tr("设置有误"), gbToQString(outcome->warning), 2);
                  } else if (!outcome->error.empty()) {
                      m_notices->balloon(Tr::tr("无法执行"), gbToQString(outcome->error), 2);
                  }
                  if (!recorded->journalError.empty())
                      m_notices->balloon(Tr::tr("更名记录"), gbToQString(recorded->journalError), 3);
                  if (m_historyWindow && m_historyWindow->isVisible())
                      m_historyWindow->refresh();
                  m_list.autoFitColumns();
                  m_model->poll();
              });
}

// A refusal takes precedence and is the only thing shown. An outcome with nothing undone shows
// nothing. The balloon uses level 2 when any item failed, otherwise 1, and failures also open a
// tip with the failure log.
void MainWindow::showUndoOutcome(const UndoOutcome& out, const std::string& refusal) {
    if (!refusal.empty()) {
        m_notices->balloon(Tr::tr("不能撤销"), gbToQString(refusal), 2);
        return;
    }
    if (!out.undone)
        return;
    const QString counts = out.failed > 0
                               ? Tr::tr("撤销完毕：恢复 %1 项，%2 项未恢复").arg(out.restored).arg(out.failed)
                               : Tr::tr("撤销完毕：恢复 %1 项").arg(out.restored);
    setStatusText(counts);
    m_notices->balloon(Tr::tr("撤销完毕"), counts, out.failed > 0 ? 2 : 1);
    if (out.failed > 0)
        m_notices->tip(Tr::tr("操作失败！"), Tr::tr("有 %1 个项目无法撤销！具体请看：\r\n\r\n").arg(out.failed) +
                                                       gbToQString(out.failureLog));
    if (m_historyWindow && m_historyWindow->isVisible())
        m_historyWindow->refresh();
}

// Busy is checked only through beginTask, whose notice serves as the refusal here; an empty
// refusal is passed on.
void MainWindow::undoLastRun() {
    // Undo renames files by the rows' current names; it must not race a load or a run.
    std::shared_ptr<Task> task = beginTask("撤销");
    if (!task)
        return;
    Task* t = task.get();
    auto out = std::make_shared<UndoOutcome>();
    runTask(std::move(task), [this, t, out] { *out = qv::undoLastRun(m_list, t); },
            [this, out] {
                showUndoOutcome(*out, {});
                m_list.autoFitColumns();
                m_model->poll();
            });
}

// The slot is taken before the journal path is looked up, so the lookup happens under the task. An
// unknown id gives an empty path; the task is then ended directly and nothing is shown.
void MainWindow::undoHistoryRun(const std::string& id) {
    std::shared_ptr<Task> task = beginTask("撤销");
    if (!task)
        return;
    const std::string path = m_history.pathOf(id);
    if (path.empty()) {
        m_list.tasks().end(task.get());
        return;
    }
    auto undo = std::make_shared<JournalFileUndo>();
    // laterChanges(id) is evaluated inside the worker, not on the GUI thread.
    runTask(std::move(task), [this, id, path, undo] { *undo = undoJournalFile(path, m_list, m_history.laterChanges(id)); },
            [this, undo] {
                // With a refusal, the error text is shown as the reason. Otherwise a non-empty
                // error is a journal problem reported after the outcome. The history window
                // refreshes even when hidden.
                const bool refused = undo->refused != UndoRefusal::none;
                showUndoOutcome(undo->outcome, refused ? undo->error : std::string());
                if (!refused && !undo->error.empty())
                    m_notices->balloon(Tr::tr("更名记录"), gbToQString(undo->error), 2);
                if (m_historyWindow)
                    m_historyWindow->refresh();
                m_list.autoFitColumns();
                m_model->poll();
            });
}

// Created once, parented to the window, and kept. Its undo requests go through undoHistoryRun and
// so through the task slot.
void MainWindow::showRunHistory() {
    if (!m_historyWindow)
        m_historyWindow = new RunHistoryWindow(m_history, [this](const std::string& id) { undoHistoryRun(id); }, this);
    bringForward(m_historyWindow);
}

// Only interrupted runs are offered, and their change counts are summed for the message. The front
// entry is treated as the newest. The box is non-modal and deletes itself on close; "look" is both
// the default and the escape button, so Enter or Esc opens the history.
void MainWindow::offerRecovery() {
    std::vector<RunInfo> unfinished;
    for (RunInfo& r : m_history.runs())
        if (r.state == RunInfo::State::interrupted)
            unfinished.push_back(std::move(r));
    if (unfinished.empty())
        return;
    int64_t changes = 0;
    for (const RunInfo& r : unfinished)
        changes += runChangeCount(r);
    const RunInfo& newest = unfinished.front();
    auto* box = new QMessageBox(QMessageBox::Warning, Tr::tr("更名没有正常结束"),
                                Tr::tr("上次有 %1 次更名没有正常结束（程序被关闭、崩溃或断电），最近一次开始于 %2，"
                                               "在 %3 的“%4”面板。\n\n这些更名已经做出了 %5 项更改。要撤销它们吗？")
                                    .arg(unfinished.size())
                                    .arg(QString::fromStdString(runTimeText(newest.summary.header.startedMs)), gbToQString(newest.summary.header.folder),
                                         gbToQString(newest.summary.header.panel))
                                    .arg(changes),
                                QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("恢复提示"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* undo = box->addButton(Tr::tr("撤销这些更改(&U)"), QMessageBox::AcceptRole);
    undo->setObjectName(QStringLiteral("按钮恢复撤销"));
    QPushButton* keep = box->addButton(Tr::tr("保留更改(&K)"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("按钮恢复保留"));
    QPushButton* look = box->addButton(Tr::tr("先查看(&L)"), QMessageBox::HelpRole);
    look->setObjectName(QStringLiteral("按钮恢复查看"));
    box->setDefaultButton(look);
    box->setEscapeButton(look);
    // The ids are copied into the click handler, so the handler does not depend on `unfinished`,
    // which is gone by the time a button is clicked.
    std::vector<std::string> ids;
    for (const RunInfo& r : unfinished)
        ids.push_back(r.id);
    connect(box, &QMessageBox::buttonClicked, this, [this, box, undo, keep, ids](QAbstractButton* clicked) {
        if (clicked == undo) {
            // Undo queues every id and starts the queue. Keep closes each run as unfinished. Any
            // other button, including Esc, shows the history with the first id selected.
            for (const std::string& id : ids) // newest first, each in the busy slot after the one before
                m_pendingUndos.push_back(id);
            undoPendingRuns();
        } else if (clicked == keep) {
            for (const std::string& id : ids)
                (void)m_history.closeUnfinished(id);
        } else {
            showRunHistory();
            m_historyWindow->selectRun(ids.front());
        }
        (void)box;
    });
    box->open();
}

// Takes one id at a time. While the slot is busy, it retries every 100 ms. With A and B queued, A
// starts, and the retries for B wait until A's undo has ended.
void MainWindow::undoPendingRuns() {
    if (m_pendingUndos.empty())
        return;
    if (busyQuietly()) {
        QTimer::singleShot(100, this, [this] { undoPendingRuns(); });
        return;
    }
    const std::string id = m_pendingUndos.front();
    m_pendingUndos.erase(m_pendingUndos.begin());
    undoHistoryRun(id);
    if (!m_pendingUndos.empty())
        QTimer::singleShot(100, this, [this] { undoPendingRuns(); });
}

// begin() is called directly rather than beginTask, so a busy slot skips the preview without a
// notice. The create panel lists its planned entries, an empty list ends the task at once, and
// other panels preview on the GUI thread unless some panel value's meta variables read files, in
// which case the preview runs on a worker.
void MainWindow::autoPreview() {
    if (!autoPreviewOn())
        return;
    const int panel = currentPanel();
    const PanelTraits& traits = panelTraits(panel);
    if (!traits.autoPreviews)
        return;
    // A task owns the rows while it works; the preview waits for the next change, or, when the
    // task is a preview on a worker, comes again after it (a preview on this thread is over by
    // now). The preview itself is a short task on the GUI thread, unless its texts read files.
    std::shared_ptr<Task> task = m_list.tasks().begin("预览");
    if (!task) {
        const std::shared_ptr<Task> busy = m_list.tasks().current();
        // The flag is only ever set here, never cleared, so an earlier request survives a later
        // miss. It is set only when the task holding the slot is itself a preview.
        m_previewAgain = m_previewAgain || (busy && busy->label() == "预览");
        return;
    }
    const auto shown = [this] {
        m_list.autoFitColumns();
        m_model->poll();
    };
    if (traits.work == PanelWork::ownWalk) {
        // The create panel lists what it would create in place of the rows.
        listPlannedEntries(readCreateSettings(m_panels->state()), m_list, true);
        m_list.tasks().end(task.get());
        shown();
        return;
    }
    if (m_list.rowCount() == 0) {
        m_list.tasks().end(task.get());
        return;
    }
    if (traits.showsPreview && !m_list.isColumnShown(previewColumn))
        toggleColumnItem(previewColumn);
    const PanelState state = runSettings().state;
    // Only panels whose traits expand meta variables are checked for file-reading values.
    const bool readsFiles = traits.expandsMeta && std::any_of(state.values().begin(), state.values().end(), [](const auto& v) {
                                return metaVariablesReadFiles(v.second);
                            });
    if (!readsFiles) {
        previewListHead(panel, state, m_list, m_previewCounters);
        m_list.tasks().end(task.get());
        shown();
        return;
    }
    // The rows fill in as the worker gets to them (the model polls the list).
    runTask(std::move(task), [this, panel, state] { previewListHead(panel, state, m_list, m_previewCounters); },
            [this, shown] {
                shown();
                // std::exchange clears the flag before the repeat, so several missed requests lead
                // to a single extra preview.
                if (std::exchange(m_previewAgain, false))
                    autoPreview();
            });
}

// The first lambda builds the GB text from the list's cells; the second puts that text on the
// system clipboard as a QString.
void MainWindow::copyCells(int kind) {
    runTaskFor<std::string>(
        "复制", [this, kind] { return m_list.copyCells(kind); },
        [](const std::string& text) { QApplication::clipboard()->setText(gbToQString(text)); });
}

// The folder dialog and the delete question run here, and only when rows are selected. Cancelling
// the dialog or refusing the question starts no task. The dialog opens at the last folder,
// converted from GB to disk bytes. The hooks then answer with the fixed choices: the chosen folder
// regardless of arguments, and confirm always true.
void MainWindow::runFileOp(int code) {
    const std::string lastFolder = settingsStore().readOption("文件操作", "最后目录");
    FileOpHooks hooks;
    hooks.deleteToTrash = runSettings().program.deleteToTrash;
    // The folder and the delete question are asked here, on the GUI thread, before the task:
    // no worker waits on a dialog. With nothing selected the task says so and asks nothing.
    if (!m_list.selectedRows().empty() && listFileOpNeedsFolder(code)) {
        const QString folder = QFileDialog::getExistingDirectory(
            this, gbToQString(listFileOpLabel(code)), QFile::decodeName(QByteArray::fromStdString(gbToDisk(lastFolder))));
        if (folder.isEmpty())
            return;
        const std::string chosen = diskToGb(QFile::encodeName(folder).toStdString());
        hooks.chooseFolder = [chosen](const std::string&, const std::string&) { return chosen; };
    }
    if (!m_list.selectedRows().empty() && code == static_cast<int>(ListFileOp::remove)) {
        if (!m_notices->ask(std::string(), deleteQuestion(hooks.deleteToTrash)))
            return;
        hooks.confirm = [](const std::string&) { return true; };
    }
    hooks.setListEnabled = [this](bool enabled) {
        // The worker may call this hook, so the change is queued to the view's thread.
        QMetaObject::invokeMethod(m_view, [this, enabled] { m_view->setEnabled(enabled); }, Qt::QueuedConnection);
    };
    std::shared_ptr<Task> task = beginTask("文件操作");
    if (!task)
        return;
    Task* t = task.get();
    auto outcome = std::make_shared<FileOpOutcome>();
    runTask(std::move(task), [this, code, lastFolder, hooks, outcome, t] { *outcome = runListFileOp(code, m_list, lastFolder, hooks, t); },
              [this, outcome] {
                  // The view is re-enabled unconditionally, whatever the hook last set. A folder
                  // the task reports as chosen becomes the next run's starting folder.
                  m_view->setEnabled(true);
                  if (!outcome->chosenFolder.empty())
                      settingsStore().writeValue("文件操作", "最后目录", outcome->chosenFolder);
                  if (outcome->ran)
                      setStatusText(gbToQString(outcome->summary));
                  m_model->poll();
              });
}

// An empty argument opens the file dialog, and cancelling it returns. The chosen path goes to the
// importer as GB bytes.
void MainWindow::importList(const QString& chosen) {
    if (isTaskRunning())
        return;
    QString path = chosen;
    if (path.isEmpty())
        path = chooseListFile(this, Tr::tr("导入文本文件到列表"), false);
    if (path.isEmpty())
        return;
    const std::string file = diskToGb(QFile::encodeName(path).toStdString());
    const LoadSettings settings = loadSettings();
    std::shared_ptr<Task> task = beginTask("读入");
    if (!task)
        return;
    Task* t = task.get();
    runTask(std::move(task), [this, file, settings, t] { qv::importList(file, *m_loader, settings, {}, t); },
            [this] { m_model->poll(); });
}

// Sorts directly on this thread without a task, then polls so the view shows the new order.
void MainWindow::sortByColumn(int column) {
    m_list.sortByColumn(column);
    m_model->poll();
}

} // namespace qv
