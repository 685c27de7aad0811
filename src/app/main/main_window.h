#pragma once
// MainWindow: the frame of the program. Toolbar, panel-button strip, directory tree, splitter,
// panel window, file list, status bar, busy panes and menus; the start-up jobs, the close path
// and the wiring of every user action to the layer that does the work. Long work runs on worker
// threads; they report through queued calls and the list store, never by touching widgets.

#include "app/notices/background_music.h"
#include "core/panel_state.h"
#include "core/run_control.h"
#include "engine/pipeline.h"
#include "filelist/file_list.h"
#include "filelist/loader.h"
#include "settings/run_settings.h"
#include "tasks/run_history.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QActionGroup;
class QFileSystemWatcher;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeView;

namespace qv {

class BusyPane;
class FileListModel;
class FolderTreeModel;
class ListView;
class NoticeCenter;
class PanelWindow;
class AboutWindow;
class MetaInputAssistant;
class FindWindow;
class ExportConfigWindow;
class ContentPreview;
class PreviewWindow;
class RunHistoryWindow;
class PresetWindow;

// The folders of "&1、转到目录" (1 我的文档 ... 11 临时文件目录), as XDG folders; ends with "/",
// empty when the folder cannot be found. 9 is the program's settings folder.
QString specialFolderPath(int kind);

// Where a window whose client area is `client` goes so that its whole title bar (titleHeight
// above the client area) lies on `area`: shrunk to fit, then moved in.
QRect placedOnScreen(QRect client, const QRect& area, int titleHeight);

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static QString caption();

    // `paths`: the command line's paths. One is selected in the tree and loaded (a file gives its
    // folder); several are loaded together, files as rows and folders with their entries.
    explicit MainWindow(const QStringList& paths = {}, QWidget* parent = nullptr);
    // The same with paths as the file manager passed them: on-disk bytes, valid UTF-8 or not.
    explicit MainWindow(std::vector<std::string> diskPaths, QWidget* parent = nullptr);
    ~MainWindow() override;

    FileList& fileList() { return m_list; }
    FileListModel* listModel() const { return m_model; }
    ListView* listView() const { return m_view; }
    QTreeView* tree() const { return m_tree; }
    PanelWindow* panelWindow() const { return m_panels; }
    MetaInputAssistant* metaInput() const { return m_metaInput; }
    NoticeCenter* notices() const { return m_notices; }
    QToolButton* panelButton(int panel) const { return m_panelButtons[panel]; }
    QToolButton* saveButton() const { return m_saveButton; }
    QToolButton* previewButton() const { return m_previewButton; }
    BusyPane* readingPane() const { return m_readingPane; }
    BusyPane* renamePane() const { return m_renamePane; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* statusPart(int part) const { return m_statusParts[part]; }
    PreviewWindow* previewWindow() const { return m_previewWindow; }
    ContentPreview* contentPreview() const { return m_contentPreview; }
    // The exact text last put into status-bar part 3 (line breaks included).
    QString statusText() const { return m_statusText; }

    // A menu item by its path of captions, such as "&2、视图/&5、选择列.../文件预览".
    QAction* action(const QString& path) const;
    QMenu* menu(const QString& caption) const;

    // ---- start-up (also run by the constructor's queued jobs) ----
    void restoreWindowRect(bool keepDesign);
    // What the close path stores under 窗口尺寸/矩形.
    WindowRect currentWindowRect() const;
    void restoreOptions();
    void finishStartup();
    bool startupDone() const { return m_startupDone; }

    // ---- panels ----
    void showPanel(int panel); // as a click on the panel's button
    int currentPanel() const;
    void savePanels(bool all, bool quiet);

    // ---- presets (方案) ----
    // 保存方案: the current panel (or list of steps) under a name typed in a dialog; a name
    // already taken is replaced only after a question that defaults to 取消.
    void savePresetAsked();
    bool savePresetNamed(const QString& name, bool askReplace = true);
    // 载入方案: the preset's panels into the window, its panel shown; keys this version does not
    // know are listed in a notice. False when it could not be read.
    bool loadPresetFile(const QString& file);
    void showPresetManager();
    PresetWindow* presetWindow() const { return m_presetWindow; }

    // ---- tasks ----
    // The busy test: true (after its balloon) while a task of the list is current.
    bool isTaskRunning();
    bool busyQuietly() const;
    void loadFromTree();
    void loadFolder(const QString& folder); // selects the folder in the tree, then loads it
    void loadPaths(const QStringList& paths); // files as rows, folders with their entries
    void loadDiskPaths(const std::vector<std::string>& diskPaths); // the same, paths as on-disk bytes
    // Paths handed to the program (its command line, or a second start): one folder is selected
    // in the tree and loaded, unless its name is not UTF-8, which the tree cannot show; then it
    // and several paths are loaded as rows.
    void openPaths(const std::vector<std::string>& diskPaths);
    // The MP3 panel's box of the UTF-16 option follows the menu item.
    void syncTagUtf16Box(bool on);
    void dropPaths(const QStringList& paths);
    void startRun(RunMode mode);
    void undoLastRun();
    // "更名历史...": the run history window, made on first use.
    void showRunHistory();
    RunHistoryWindow* runHistoryWindow() const { return m_historyWindow; }
    // Undoes a run of the history on a worker, in the busy slot like every task.
    void undoHistoryRun(const std::string& id);
    // At start: runs that never finished (a crash, a kill, a power cut) are offered for undo.
    void offerRecovery();
    RunHistory& runHistory() { return m_history; }
    void autoPreview();
    void copyCells(int kind);
    // A file operation over the selected rows (1 move ... 7 locate the parent), on a worker.
    void runFileOp(int code);
    // "&3、导入列表": a list file of full paths loaded through the input filter; without a file
    // the open dialog asks for one.
    void importList(const QString& file = {});
    void sortByColumn(int column);
    // "&1、导出列表" and 按钮立即导出: the stored export settings, on a worker; without a file
    // the save dialog asks for one.
    void exportListNow(const QString& file = {});
    void showExportConfig(); // "&2、导出配置..."
    ExportConfigWindow* exportConfigWindow() const; // nullptr until first use
    // "&1、查找...": made on first use, then shown or hidden in turn.
    void toggleFindWindow();
    // "&2、下一个" (F3): the next match when there was one and the search text is not empty.
    void findNext();
    // 按钮查找 and Enter in the search box: on a worker; the match is selected and scrolled to.
    void runFind();
    FindWindow* findWindow() const; // nullptr until first use
    // "&7、提取歌词...": the lyrics of the selected MP3 row saved to a file; without a file the
    // save dialog asks for one.
    void extractLyrics(const QString& file = {});
    void fitColumnsNow();
    // Worker threads still running (the tests wait for 0).
    int activeWorkers() const { return m_workers.load(); }

    // ---- options ----
    bool autoPreviewOn() const;
    void setAutoPreview(bool on); // as the auto-preview button
    void applyColourScheme(int scheme);
    int colourScheme() const { return m_scheme; }
    void setMusicDisabled(bool disabled);
    void toggleColumnItem(int column);

    // ---- closing ----
    // The close path: question, saves, tray icon; then the exit handler runs.
    bool queryClose();
    void restoreDefaults();
    // What "end the process" does; tests put a recorder in place.
    void setExitHandler(std::function<void(int)> handler) { m_exitHandler = std::move(handler); }
    // What a restart after restoring the defaults starts; tests put a recorder in place.
    void setRestartHandler(std::function<bool()> handler) { m_restartHandler = std::move(handler); }

    void showAbout();

    // ---- update check, file-manager entries, power actions ----
    // "&4、检查更新" (verbose) and the quiet check of 时钟1; on a worker, one at a time.
    void checkForUpdate(bool verbose);
    // The limit of one update request in milliseconds (0: 90 seconds).
    void setUpdateTimeout(int ms) { m_updateTimeoutMs = ms; }
    void addContextMenuEntries();
    void removeContextMenuEntries();
    // Power action 1 to 5 after the question (unless switched off); `force`: Ctrl was held.
    void runPowerAction(int code, bool force);
    // The folder tree's width, kept while panels open and close and stored at the close.
    int treeWidth() const;
    // Scrolls the tree to its current folder so that the folder's name is in view.
    void revealTreeCurrent();
    void setTreeWidth(int width);
    // "&4、打印列表": the print setup window for the list.
    void printList();
    // Current folder of the tree as engine text ending with "/"; empty when none.
    std::string treeFolder() const;
    void selectTreeFolder(const QString& folder, bool load);

signals:
    // Queued from workers.
    void readingStartedSignal(long long total);
    void readingFinishedSignal();
    void statusTextSignal(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;

private:
    // Shows a tool window of the main window and gives it the focus.
    static void bringForward(QWidget* window);
    void buildWidgets();
    void buildPanelStrip();
    void buildStatusBar();
    void buildMenus();
    QMenu* topMenu(const QString& caption);
    QMenu* subMenu(QMenu* parent, const QString& path, const QString& caption);
    void buildOperationMenu();
    void buildViewMenu();
    void buildFunctionMenu();
    void buildPresetMenu();
    void buildInfoMenu();
    void buildToolbar();
    void connectSignals();
    void layoutMainWindow();
    void paintMenus(int scheme);
    int titleBarHeight() const;
    // `rect` (client area) moved and shrunk so the whole frame is on `screen`; `centred` puts it
    // in the middle (the first start's design size).
    QRect fittedToScreen(QRect rect, const QScreen& screen, bool centred) const;
    // Places the window again once the window manager has framed it (checked every 50 ms).
    void fitWhenFramed(bool centred, int triesLeft);
    void tintToolbarIcons();
    void styleStrip();
    QAction* addItem(QMenu* menu, const QString& path, const QString& caption, std::function<void()> handler,
                     bool checkable = false, bool checked = false);
    QAction* addToggle(QMenu* menu, const QString& path, const QString& caption, const char* section, const char* key,
                       std::function<void(bool)> handler = {});
    void buildSystemMenus();
    void restoreSystemOptions();
    void storeToggle(const char* section, const char* key, bool on);
    bool storedBool(const char* section, const char* key);

    void runWorker(std::function<void()> work, std::function<void()> done = {});
    RunSettings runSettings() const;
    // A new current task of the list, or nullptr after the busy balloon.
    std::shared_ptr<Task> beginTask(const char* labelUtf8);
    // Runs `work` on a worker inside `task`, which stays current until the worker has finished.
    void runTask(std::shared_ptr<Task> task, std::function<void()> work, std::function<void()> done = {});
    // A task of the list that owns its outcome: `work` runs on a worker inside the busy slot
    // (under `labelUtf8`), then `done` gets what it returned, on the GUI thread. Nothing runs
    // after the busy balloon.
    template <typename Outcome>
    void runTaskFor(const char* labelUtf8, std::function<Outcome()> work, std::function<void(const Outcome&)> done) {
        std::shared_ptr<Task> task = beginTask(labelUtf8);
        if (!task)
            return;
        auto outcome = std::make_shared<Outcome>();
        runTask(std::move(task), [work = std::move(work), outcome] { *outcome = work(); },
                [done = std::move(done), outcome] {
                    if (done)
                        done(*outcome);
                });
    }
    void stopCurrentTask() {
        if (const std::shared_ptr<Task> task = m_list.tasks().current())
            task->stop();
    }
    LoadSettings loadSettings() const;
    LoadHooks loadHooks();
    void readingStarted(long long total);
    void readingFinished();
    void setStatusText(const QString& text);
    void updateProgress();
    void onPausePressed(bool paused, BusyPane* pane);
    void updateRowStatus(int row);
    // Status panels 0 to 2 take the width of their texts.
    void fitStatusPanels();
    // The three switches of "&8、预览内容" given to the preview, which runs again.
    void applyPreviewSwitches();
    void onTrayActivated(int reason);
    void endProcess(int code);

    // The status bar, balloon and failure list of an undo.
    void showUndoOutcome(const UndoOutcome& out, const std::string& refusal);
    // Undoes the runs the recovery notice was asked to undo, one task after another.
    void undoPendingRuns();
    std::vector<std::string> m_pendingUndos;

    FileList m_list;
    RunHistory m_history;
    RunHistoryWindow* m_historyWindow = nullptr;
    PresetWindow* m_presetWindow = nullptr;
    std::unique_ptr<Loader> m_loader;
    FileListModel* m_model = nullptr;
    ListView* m_view = nullptr;
    QToolBar* m_toolbar = nullptr;
    QSplitter* m_splitter = nullptr;
    QTreeView* m_tree = nullptr;
    FolderTreeModel* m_treeModel = nullptr;
    QFileSystemWatcher* m_treeWatcher = nullptr;
    static constexpr int kMaxWatchedFolders = 256;
    QWidget* m_right = nullptr;
    QFrame* m_strip = nullptr;
    QToolButton* m_panelButtons[kPanelCount] = {};
    QToolButton* m_previewButton = nullptr;
    QToolButton* m_saveButton = nullptr;
    PanelWindow* m_panels = nullptr;
    PreviewWindow* m_previewWindow = nullptr;
    ContentPreview* m_contentPreview = nullptr;
    MetaInputAssistant* m_metaInput = nullptr;
    BusyPane* m_readingPane = nullptr;
    BusyPane* m_renamePane = nullptr;
    QLabel* m_statusParts[4] = {};
    QProgressBar* m_progress = nullptr;
    QTimer m_loadTimer; // 时钟读入文件
    QTimer m_updateTimer; // 时钟1
    std::atomic<bool> m_updateAbort{false};
    int m_updateTimeoutMs = 0;
    NoticeCenter* m_notices = nullptr;
    QPointer<AboutWindow> m_about;
    QPointer<FindWindow> m_find;
    QPointer<ExportConfigWindow> m_exportConfig;
    BackgroundMusic m_music;

    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QActionGroup* m_schemeGroup = nullptr;
    int m_scheme = 1;
    QString m_statusText;
    std::vector<std::string> m_startPaths; // on-disk bytes

    std::atomic<int> m_workers{0};
    RunCounters m_previewCounters; // the automatic preview never touches a run's counters
    bool m_previewAgain = false; // a change came while a preview was on a worker: once more after it
    bool m_startupDone = false;
    bool m_closing = false;
    std::function<void(int)> m_exitHandler;
    std::function<bool()> m_restartHandler;
};

} // namespace qv
