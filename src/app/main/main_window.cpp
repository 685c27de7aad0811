/*
 * Builds and runs the program's main window: a splitter with the folder tree on the left and, on
 * the right, the panel button strip, the panel window and the file list, with a four-part status
 * bar and two busy panes laid over the list. The constructor creates the model, loader, widgets,
 * menus, toolbar and signal links in that order, loads every panel's settings, and defers
 * restoring the window rectangle, the options and the rest of start-up to the event loop. Folders
 * are read from the tree on a change of current folder or on a double click, depending on one view
 * action, and also on Enter, Return or Space. Closing always passes through queryClose, which may
 * ask first, stores geometry, last folder, tree width and all panels, and then ends the process
 * through m_exitHandler instead of returning to Qt.
 */
#include "app/main/main_window.h"
#include "core/translate.h"

#include "app/dialogs/about_window.h"
#include "app/main/app_icon.h"
#include "app/notices/busy_pane.h"
#include "app/previews/content_preview.h"
#include "app/lists/file_list_model.h"
#include "app/widgets/flow_layout.h"
#include "app/lists/folder_tree_model.h"
#include "app/lists/list_view.h"
#include "app/main/menu_style.h"
#include "app/notices/notices.h"
#include "app/panels/lyrics_window.h"
#include "app/panels/meta_input_assistant.h"
#include "app/panels/panel_window.h"
#include "app/previews/preview_window.h"
#include "app/notices/sounds.h"
#include "app/widgets/text_lines.h"
#include "core/codec.h"
#include "core/paths.h"
#include "core/version.h"
#include "engine/panel_traits.h"
#include "engine/pipeline.h"
#include "platform/desktop.h"
#include "settings/options.h"
#include "settings/settings_store.h"
#include "tasks/list_file_ops.h"
#include "tasks/task_panels.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace qv {
namespace {

// QFile::encodeName gives the bytes the file system uses for the name, which diskToGb then
// converts.
std::string gbPathOf(const QString& path) { return diskToGb(QFile::encodeName(path).toStdString()); }

} // namespace

QString MainWindow::caption() { return Tr::tr("Vextal系列之Quorvane v") + QString::fromLatin1(kProgramVersion); }

// Maps a numeric kind to a folder ending in '/', or to an empty string for an unknown kind or a
// location the system reports as empty. Example: kind 4 when the user's fonts folder does not
// exist falls back to /usr/share/fonts/.
QString specialFolderPath(int kind) {
    auto location = [](QStandardPaths::StandardLocation l) { return QStandardPaths::writableLocation(l); };
    QString path;
    switch (kind) {
    case 1: path = location(QStandardPaths::DocumentsLocation); break;
    case 2: path = QDir::homePath(); break; // no favourites folder on Linux: the home folder
    case 3: path = location(QStandardPaths::DesktopLocation); break;
    case 4: {
        path = location(QStandardPaths::FontsLocation);
        if (!QFileInfo(path).isDir())
            path = QStringLiteral("/usr/share/fonts");
        break;
    }
    case 5: path = location(QStandardPaths::ApplicationsLocation); break;
    case 6: path = QStringLiteral("/usr/share/applications"); break;
    case 7: path = location(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart"); break;
    case 8: path = location(QStandardPaths::GenericDataLocation); break;
    case 9: path = QString::fromStdString(settingsFolder().string()); break;
    case 10: path = QStringLiteral("/usr/bin"); break;
    case 11: path = QDir::tempPath(); break;
    default: break;
    }
    // An empty location stays empty rather than becoming "/", which would name the root folder.
    if (path.isEmpty())
        return {};
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

namespace {
// Each path becomes its local 8-bit file name bytes, so the QStringList constructor ends on the
// byte-path one.
std::vector<std::string> encodedPaths(const QStringList& paths) {
    std::vector<std::string> out;
    for (const QString& p : paths)
        out.push_back(QFile::encodeName(p).toStdString());
    return out;
}
} // namespace

MainWindow::MainWindow(const QStringList& paths, QWidget* parent) : MainWindow(encodedPaths(paths), parent) {}

MainWindow::MainWindow(std::vector<std::string> diskPaths, QWidget* parent)
    : QMainWindow(parent), m_startPaths(std::move(diskPaths)) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(caption());
    setWindowIcon(appIcon());
    resize(889, 575);
    // An empty or bare hicolor theme is replaced by Adwaita so that QIcon::fromTheme lookups, such
    // as tintedIcon's, can find icons.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));

    // The notice centre has to exist before the task list takes it as presenter and before
    // buildWidgets hands it to the panel window and the content preview.
    m_notices = new NoticeCenter(this);
    m_list.tasks().setPresenter(m_notices);
    // _Exit skips static destructors and atexit handlers, so buffered output is flushed by hand
    // first.
    m_exitHandler = [](int code) {
        // The process ends here; a task still at work must not hold it up.
        std::fflush(nullptr);
        std::_Exit(code);
    };
    // The new copy starts detached and without arguments, so it outlives this process.
    m_restartHandler = [] { return QProcess::startDetached(QCoreApplication::applicationFilePath(), {}); };

    registerTaskPanels(); // the automatic preview needs the task layer's panels too
    m_model = new FileListModel(m_list, this);
    m_loader = std::make_unique<Loader>(m_list, loadHooks());
    // buildWidgets builds the list view on m_model, and connectSignals needs the widgets and the
    // panel window it creates.
    buildWidgets();
    buildMenus();
    buildToolbar();
    connectSignals();

    // ensurePanelWindow: every panel's settings come from the settings file once, here.
    m_panels->loadAll();

    // The three start-up jobs, in order, once the window is on screen.
    const bool keepDesign = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    // Ctrl is read now, at construction, because it may be released by the time this deferred job
    // runs; singleShot(0) runs the jobs from the event loop, after the constructor has returned.
    QTimer::singleShot(0, this, [this, keepDesign] {
        restoreWindowRect(keepDesign);
        restoreOptions();
        finishStartup();
    });
}

// Clearing the presenter first keeps late worker notices away from widgets being destroyed; the
// loop then handles events in passes of at most 20 ms until m_workers reaches zero, so workers
// waiting on the GUI thread can still finish.
MainWindow::~MainWindow() {
    // Workers may still report; from here on notices go nowhere near the widgets.
    m_list.tasks().setPresenter(nullptr);
    if (const std::shared_ptr<Task> task = m_list.tasks().current())
        task->stop();
    m_updateAbort = true; // an update request ends within a second
    while (m_workers.load() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void MainWindow::buildWidgets() {
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("分隔条"));
    m_splitter->setHandleWidth(5);
    m_splitter->setChildrenCollapsible(false);
    setCentralWidget(m_splitter);

    m_treeModel = new FolderTreeModel(this);
    m_tree = new QTreeView(m_splitter);
    m_tree->setObjectName(QStringLiteral("目录树"));
    m_tree->setModel(m_treeModel);
    m_tree->setHeaderHidden(true);
    m_tree->setUniformRowHeights(true);
    // Room for a folder name of a dozen characters in the desktop's font.
    m_tree->setMinimumWidth(std::max(120, 12 * m_tree->fontMetrics().averageCharWidth()));
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(false);
    m_tree->installEventFilter(this);
    m_tree->setToolTip(Tr::tr("双击或按回车键读入目录下的文件；目录有变化时自动刷新，也可按 F5 刷新"));
    m_tree->setAccessibleName(Tr::tr("目录树"));
    // Expanded folders are watched so folders made or removed elsewhere show up; a bounded number,
    // as each watch costs an inotify slot.
    m_treeWatcher = new QFileSystemWatcher(this);
    connect(m_tree, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        const QString path = m_treeModel->filePath(index);
        // Folders expanded after the limit is reached are not watched; F5 still refreshes them by
        // hand.
        if (m_treeWatcher->directories().size() < kMaxWatchedFolders && !path.isEmpty())
            m_treeWatcher->addPath(path);
    });
    connect(m_tree, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { m_treeWatcher->removePath(m_treeModel->filePath(index)); });
    // A change in a watched folder refreshes its tree node; a path the model no longer finds has
    // its watch dropped.
    connect(m_treeWatcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
        const QModelIndex index = m_treeModel->indexOf(path);
        if (index.isValid())
            m_treeModel->refresh(index);
        else
            m_treeWatcher->removePath(path); // gone
    });
    // Folders arrive from a worker; keep the current one in view as the tree fills.
    connect(m_treeModel, &FolderTreeModel::folderLoaded, this, &MainWindow::revealTreeCurrent);

    m_right = new QWidget(m_splitter);
    auto* column = new QVBoxLayout(m_right);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The strip is parented on m_right, so m_right must exist before buildPanelStrip runs.
    buildPanelStrip();
    column->addWidget(m_strip);
    m_panels = new PanelWindow(m_notices, m_right);
    m_panels->hide();
    column->addWidget(m_panels);
    m_view = new ListView(m_model, m_right);
    m_view->setAccessibleName(Tr::tr("文件列表"));
    m_view->setTabKeyNavigation(false); // Tab leaves the list; the arrow keys move between rows
    column->addWidget(m_view, 1);
    // Both the meta input assistant and the lyrics editor are handed m_panels, so they come after
    // it is created.
    m_metaInput = createMetaInputAssistant(this, m_panels);
    installLyricsEditor(this, m_panels);

    // The busy panes are children of m_right but not in its layout; layoutMainWindow centres them
    // over the list.
    m_readingPane = new BusyPane(QStringLiteral("图片框读入"), Tr::tr("正在读入文件列表..."),
                                 QStringLiteral("超级按钮读入停止"), QStringLiteral("超级按钮读入暂停"), m_right);
    m_renamePane = new BusyPane(QStringLiteral("图片框更名"), Tr::tr("正在执行任务..."),
                                QStringLiteral("超级按钮更名停止"), QStringLiteral("超级按钮更名暂停"), m_right);

    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(m_right);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    // With the 889 px window, 150 + 5 (handle) + 734 = 889, so the start sizes fill the width
    // exactly.
    m_splitter->setSizes({150, 734});

    buildStatusBar();
    m_previewWindow = new PreviewWindow(this);
    ContentPreview::Host host;
    // The preview reports the file's size into status part 2 and refits the part widths; its other
    // status text goes to part 3.
    host.sizeText = [this](const QString& text) {
        m_statusParts[2]->setText(text);
        fitStatusPanels();
    };
    host.statusText = [this](const QString& text) { setStatusText(text); };
    host.notices = m_notices;
    m_contentPreview = new ContentPreview(m_list, m_previewWindow, std::move(host), this);
    m_loadTimer.setObjectName(QStringLiteral("时钟读入文件"));
    // The timer drives updateProgress every 100 ms once connectSignals links it; it is not started
    // here.
    m_loadTimer.setInterval(100);
}

void MainWindow::buildPanelStrip() {
    m_strip = new QFrame(m_right);
    m_strip->setObjectName(QStringLiteral("外形框_控制"));
    m_strip->setFrameShape(QFrame::NoFrame);
    // The buttons grow to their captions in any font and wrap onto a second row in a narrow
    // window rather than pushing the window off the screen. Not a fixed height: that would hold
    // the strip to one row's height whatever its rows need.
    QSizePolicy stripPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    stripPolicy.setHeightForWidth(true);
    m_strip->setSizePolicy(stripPolicy);
    auto* row = new QHBoxLayout(m_strip);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(1);
    auto* buttons = new QWidget(m_strip);
    buttons->setObjectName(QStringLiteral("板块按钮"));
    buttons->setSizePolicy(stripPolicy);
    auto* flow = new FlowLayout(buttons, 1);
    row->addWidget(buttons, 1); // as tall as the strip: a second row of buttons stays inside it
    // Each button's tag property holds its panel number, and its object name comes from
    // panelTraits; eventFilter uses both to pick out panel buttons for the hover sound.
    for (int p = 0; p < kPanelCount; ++p) {
        auto* b = new QToolButton(buttons);
        b->setObjectName(QString::fromUtf8(panelTraits(p).button));
        b->setText(trText(panelTraits(p).caption));
        b->setToolTip(trText(panelTraits(p).tip));
        b->setAccessibleName(b->text());
        b->setAccessibleDescription(b->toolTip());
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setProperty("tag", p);
        b->setMinimumSize(p == panelMetaVariables ? 44 : 32, 32);
        b->installEventFilter(this);
        // A checkable button changes its checked state before clicked is emitted, so a second
        // click on the open panel's button finds it unchecked and showPanel hides the panel.
        connect(b, &QToolButton::clicked, this, [this, p] {
            Sounds::instance().play(SoundClip::click);
            showPanel(p);
        });
        // m_panelButtons is indexed by panel number, as showPanel and the panelWanted handler
        // expect.
        m_panelButtons[p] = b;
        flow->addWidget(b);
    }
    m_previewButton = new QToolButton(m_strip);
    m_previewButton->setObjectName(QStringLiteral("超级按钮_预览"));
    m_previewButton->setText(Tr::tr("自动预览"));
    m_previewButton->setToolTip(Tr::tr("快速设置是否自动预览"));
    m_previewButton->setCheckable(true);
    m_previewButton->setChecked(true);
    m_previewButton->setMinimumHeight(32);
    m_saveButton = new QToolButton(m_strip);
    m_saveButton->setObjectName(QStringLiteral("超级按钮_保存"));
    m_saveButton->setText(Tr::tr("保存配置"));
    m_saveButton->setToolTip(Tr::tr("保存当前板块配置参数。右击则保存全部板块配置参数。"));
    m_saveButton->setMinimumHeight(32);
    // The filter catches a right click on this button and saves every panel instead of only the
    // current one.
    m_saveButton->installEventFilter(this);
    row->addWidget(m_previewButton, 0, Qt::AlignTop);
    row->addWidget(m_saveButton, 0, Qt::AlignTop);
    styleStrip();
}

// Called again from changeEvent, so the sheet follows palette and style changes; %1 is the text
// colour readableTextOn picks for the highlight.
void MainWindow::styleStrip() {
    // Colours from the palette, so light and dark themes both keep the text readable: the pressed
    // button takes the highlight with whichever of black and white reads better on it. Keyboard
    // focus gets its own frame.
    const QColor highlight = palette().color(QPalette::Highlight);
    m_strip->setStyleSheet(
        QStringLiteral("QToolButton{border:1px solid transparent;border-radius:3px;padding:0 4px;}"
                       "QToolButton:hover{border-color:palette(highlight);}"
                       "QToolButton:focus{border:1px dashed palette(window-text);border-radius:0;}"
                       "QToolButton:checked{border-color:palette(highlight);background:palette(highlight);"
                       "color:%1;font-weight:bold;}"
                       // A square dashed frame in the text colour: rounded corners blur a thin
                       // line, and a highlight-coloured one vanishes on the pressed button.
                       "QToolButton:checked:focus{border:1px dashed %1;border-radius:0;background-clip:padding;}")
            .arg(readableTextOn(highlight).name()));
}

// Parts 0 to 2 are labels, each followed by its own separator; part 3 is a container in which the
// status text and the progress bar share the width equally, and it takes the bar's spare room.
void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("状态条"));
    bar->setSizeGripEnabled(true);
    // Our own separators between the four parts, as tall as the bar's items (styles draw item
    // frames differently, some as short stubs, so theirs are switched off).
    bar->setStyleSheet(QStringLiteral("QStatusBar::item{border:none;}"));
    auto separator = [bar](int i) {
        auto* line = new QFrame(bar);
        line->setObjectName(QStringLiteral("状态条分隔线%1").arg(i));
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        bar->addWidget(line);
    };
    for (int i = 0; i < 3; ++i) {
        m_statusParts[i] = new QLabel(bar);
        m_statusParts[i]->setObjectName(QStringLiteral("状态条面板%1").arg(i));
        m_statusParts[i]->setMinimumWidth(40);
        m_statusParts[i]->setAlignment(Qt::AlignCenter);
        bar->addWidget(m_statusParts[i]);
        separator(i);
    }
    auto* part3 = new QWidget(bar);
    auto* row = new QHBoxLayout(part3);
    row->setContentsMargins(0, 0, 0, 0);
    m_statusParts[3] = new QLabel(part3);
    m_statusParts[3]->setObjectName(QStringLiteral("状态条面板3"));
    m_statusParts[3]->setTextFormat(Qt::PlainText);
    m_progress = new QProgressBar(part3);
    m_progress->setObjectName(QStringLiteral("进度条"));
    m_progress->setTextVisible(true);
    m_progress->setMaximumHeight(16);
    m_progress->hide();
    row->addWidget(m_statusParts[3], 1);
    row->addWidget(m_progress, 1);
    bar->addWidget(part3, 1);
}

void MainWindow::connectSignals() {
    connect(m_view, &ListView::headerClicked, this, &MainWindow::sortByColumn);
    connect(m_view, &ListView::pathsDropped, this, &MainWindow::dropPaths);
    connect(m_view, &ListView::contextMenuWanted, this, [this](const QPoint& pos) {
        if (QMenu* m = menu(QStringLiteral("&1、操作")))
            m->popup(pos);
    });
    connect(m_view, &ListView::currentRowChanged, this, [this](int row) {
        updateRowStatus(row);
        m_contentPreview->previewRow(row);
    });
    // The preview is deferred with singleShot(0) so it runs after the model's rename handling has
    // returned.
    connect(m_model, &FileListModel::renamedInPlace, this, [this] { QTimer::singleShot(0, this, &MainWindow::autoPreview); });
    connect(m_view, &ListView::openRequested, this, [this] { runFileOp(static_cast<int>(ListFileOp::open)); });
    connect(m_view, &ListView::deleteRequested, this, [this] { runFileOp(static_cast<int>(ListFileOp::remove)); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { updateRowStatus(m_view->currentIndex().row()); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { updateRowStatus(m_view->currentIndex().row()); });

    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        // One view action decides the load trigger: when checked, a change of current folder
        // loads; otherwise only a double click does.
        if (action(QStringLiteral("&2、视图/&9、鼠标输入/&1、单击输入"))->isChecked())
            loadFromTree();
    });
    connect(m_tree, &QTreeView::doubleClicked, this, [this] {
        if (!action(QStringLiteral("&2、视图/&9、鼠标输入/&1、单击输入"))->isChecked())
            loadFromTree();
    });

    connect(m_previewButton, &QToolButton::clicked, this, [this](bool on) { setAutoPreview(on); });
    connect(m_saveButton, &QToolButton::clicked, this, [this] { savePanels(false, false); });
    connect(m_panels, &PanelWindow::autoPreviewWanted, this, &MainWindow::autoPreview);
    connect(m_panels, &PanelWindow::panelWanted, this, [this](int panel) {
        m_panelButtons[panel]->setChecked(true);
        showPanel(panel);
    });
    connect(m_panels, &PanelWindow::tagUtf16Toggled, this, [this](bool on) {
        storeToggle("MP3标签", "UTF16文本", on);
        action(QStringLiteral("&3、功能/&0、ID3v2文本用UTF-16"))->setChecked(on);
    });

    connect(&m_loadTimer, &QTimer::timeout, this, &MainWindow::updateProgress);
    // Queued connections queue the call even when emitted on the GUI thread, so these slots always
    // run later from the event loop on the window's thread, whichever thread emits the signal.
    connect(this, &MainWindow::readingStartedSignal, this, &MainWindow::readingStarted, Qt::QueuedConnection);
    connect(this, &MainWindow::readingFinishedSignal, this, &MainWindow::readingFinished, Qt::QueuedConnection);
    connect(this, &MainWindow::statusTextSignal, this, &MainWindow::setStatusText, Qt::QueuedConnection);

    for (BusyPane* pane : {m_readingPane, m_renamePane}) {
        connect(pane->pauseButton(), &QPushButton::toggled, this,
                [this, pane](bool paused) { onPausePressed(paused, pane); });
    }
    connect(m_readingPane->stopButton(), &QPushButton::clicked, this, [this] { stopCurrentTask(); });
    // Stopping a rename also closes its busy pane at once; the reading pane's stop only stops the
    // task.
    connect(m_renamePane->stopButton(), &QPushButton::clicked, this, [this] {
        stopCurrentTask();
        m_renamePane->finish();
    });
    connect(m_notices, &NoticeCenter::trayActivated, this, &MainWindow::onTrayActivated);
}

// ---- layout ----

void MainWindow::layoutMainWindow() {
    // The panes and the list are all children of m_right, so the list's geometry is already in the
    // panes' coordinates.
    const QRect list = m_view->geometry();
    for (BusyPane* pane : {m_readingPane, m_renamePane}) {
        pane->centreOn(list);
        pane->raise();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutMainWindow();
}

// ---- panels ----

int MainWindow::currentPanel() const { return m_panels->currentPanel(); }

// An unchecked button means its panel was closed: it is hidden and the panes re-centred, once at
// once and once more after the event loop has re-laid the right column, when the list has its new
// size. A checked button unchecks all others, so at most one panel is shown.
void MainWindow::showPanel(int panel) {
    if (panel < 0 || panel >= kPanelCount)
        return;
    QToolButton* button = m_panelButtons[panel];
    if (!button->isChecked()) {
        m_panels->hide();
        layoutMainWindow();
        QTimer::singleShot(0, this, &MainWindow::layoutMainWindow);
        return;
    }
    for (int p = 0; p < kPanelCount; ++p)
        if (p != panel)
            m_panelButtons[p]->setChecked(false);
    // The tree keeps the width the user gave it; a wide panel scrolls instead.
    m_panels->setCurrentPanel(panel);
    m_panels->show();
    QTimer::singleShot(0, this, &MainWindow::layoutMainWindow);
}

// all saves every panel instead of the current one; quiet skips the balloon, as queryClose needs.
void MainWindow::savePanels(bool all, bool quiet) {
    if (all)
        m_panels->saveAll();
    else
        m_panels->savePanel(currentPanel());
    if (!quiet)
        m_notices->balloon(
            Tr::tr("保存配置 OK"),
            Tr::tr("如正常退出，是无需手动保存的，增加手动保存功能，是为了防止意外情况导致的配置无法保存，"
                           "您只要点击一下“保存配置”按钮，即可立即保存当前板块的所有配置，而无需等到程序结束时才自动保存。"
                           "\r\n注意，单击仅是保存当前板块，若想保存全部板块配置，请右击按钮。"),
            1);
}

// Keys handled here return true so the tree does not also act on them; F5 refreshes only the
// current node.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F5) {
            m_treeModel->refresh(m_tree->currentIndex());
            return true;
        }
        // The keyboard's double click: the current folder is read.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && m_tree->currentIndex().isValid()) {
            loadFromTree();
            return true;
        }
    }
    if (watched == m_saveButton && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        savePanels(true, false);
        return true;
    }
    // Both tests are needed: the filter is also installed on the tree and the save button, which
    // have no tag property.
    if (event->type() == QEvent::Enter && watched->property("tag").isValid() &&
        watched->objectName().startsWith(QStringLiteral("控制_")))
        Sounds::instance().play(SoundClip::hover);
    return QMainWindow::eventFilter(watched, event);
}

// Picks the first visible, enabled, Tab-focusable widget without a focus proxy in findChildren's
// order; a hidden panel or no such field sends focus to the list.
bool MainWindow::focusNextPrevChild(bool next) {
    // Tab from the last strip button goes on into the open panel's fields, else to the list
    // (Qt's own chain stopped at this button).
    if (!next || focusWidget() != m_saveButton)
        return QMainWindow::focusNextPrevChild(next);
    QWidget* field = nullptr;
    if (m_panels->isVisible())
        for (QWidget* w : m_panels->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
                field = w;
                break;
            }
    (field ? field : static_cast<QWidget*>(m_view))->setFocus(Qt::TabFocusReason);
    return true;
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // m_toolbar is tested because palette or style changes can arrive before buildToolbar has run.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) && m_toolbar) {
        tintToolbarIcons();
        styleStrip();
    }
}

// Escape closes only without modifiers and only when that action is checked; close() still goes
// through closeEvent and queryClose.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        action(QStringLiteral("&3、功能/&5、Esc键退出"))->isChecked()) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- tree ----

int MainWindow::treeWidth() const { return m_splitter->sizes().value(0); }

// Before the first layout the sizes can be zero, so the splitter's width serves as the total.
// Example: sizes {150, 734} and width 200 give {200, 684}; width 50 with a 120 px minimum gives
// {120, 764}. The right side never drops below 1.
void MainWindow::setTreeWidth(int width) {
    const QList<int> sizes = m_splitter->sizes();
    const int total = sizes.size() == 2 && sizes[0] + sizes[1] > 0 ? sizes[0] + sizes[1] : m_splitter->width();
    width = std::max(width, m_tree->minimumWidth());
    m_splitter->setSizes({width, std::max(1, total - width)});
}

void MainWindow::revealTreeCurrent() {
    const QModelIndex current = m_tree->currentIndex();
    if (!current.isValid())
        return;
    m_tree->scrollTo(current, QAbstractItemView::PositionAtCenter);
    // A deep folder is indented past a narrow pane: scroll sideways just enough that its name
    // shows, not only the indentation; folders near the root keep the pane at its left edge.
    QScrollBar* bar = m_tree->horizontalScrollBar();
    // start is the item's left edge in content coordinates, less one indentation step.
    const int start = m_tree->visualRect(current).left() + bar->value() - m_tree->indentation();
    const int room = m_tree->viewport()->width();
    // Example: room 200 and average width 7 give min(100, 56) = 56; start 160 gives 216 > 200, so
    // scroll to 160; start 100 gives 156, so stay at 0.
    bar->setValue(start + std::min(room / 2, 8 * m_tree->fontMetrics().averageCharWidth()) > room ? start : 0);
}

// Returns an empty string when no folder is current, otherwise the converted path ending in '/'.
std::string MainWindow::treeFolder() const {
    const QModelIndex current = m_tree->currentIndex();
    if (!current.isValid())
        return {};
    return withTrailingSlash(gbPathOf(m_treeModel->filePath(current)));
}

// A path the tree model cannot find is ignored. The temporary uncheck works because the
// currentChanged handler runs inside setCurrentIndex, before the action's state is put back.
void MainWindow::selectTreeFolder(const QString& folder, bool load) {
    QString path = QDir::cleanPath(folder);
    if (path.isEmpty())
        return;
    const QModelIndex index = m_treeModel->indexOf(path);
    if (!index.isValid())
        return;
    QAction* single = action(QStringLiteral("&2、视图/&9、鼠标输入/&1、单击输入"));
    const bool wasSingle = single->isChecked();
    if (!load)
        single->setChecked(false); // the selection must not load the folder
    m_tree->setCurrentIndex(index);
    revealTreeCurrent();
    single->setChecked(wasSingle);
}

// Selecting without loading and then loading explicitly reads the folder once, whichever click
// mode is on.
void MainWindow::loadFolder(const QString& folder) {
    selectTreeFolder(folder, false);
    loadFromTree();
}

// ---- status bar ----

void MainWindow::setStatusText(const QString& text) {
    m_statusText = text;
    m_statusParts[3]->setText(withLf(text).replace(QLatin1Char('\n'), QLatin1String("  ")));
    m_statusParts[3]->setToolTip(text);
}

// Example: row 0 of 5 shows "1" and "5"; row -1 leaves part 0 empty and clears part 2.
void MainWindow::updateRowStatus(int row) {
    // Panel 2, the file's size, comes with the content preview: the disk is not asked here.
    const int rows = m_model->rowCount();
    const bool valid = row >= 0 && row < rows;
    m_statusParts[0]->setText(valid ? QString::number(row + 1) : QString());
    m_statusParts[1]->setText(QString::number(rows));
    if (!valid)
        m_statusParts[2]->clear();
    fitStatusPanels();
}

// Example: "123" is 3 bytes in qstringToGb's form, 3 × 6.25 = 18.75, cut to 18, plus 35 gives 53
// px.
void MainWindow::fitStatusPanels() {
    for (int i = 0; i < 3; ++i) {
        const auto bytes = static_cast<double>(qstringToGb(m_statusParts[i]->text()).size());
        m_statusParts[i]->setFixedWidth(static_cast<int>(bytes * 6.25) + 35);
    }
}

// ---- closing ----

void MainWindow::closeEvent(QCloseEvent* event) {
    // The first close is refused and handed to queryClose; m_closing lets a later close through.
    if (m_closing) {
        event->accept();
        return;
    }
    event->ignore();
    queryClose();
}

bool MainWindow::queryClose() {
    // The question is asked when the option is on, or whenever busyQuietly() reports work in
    // progress.
    const bool ask = action(QStringLiteral("&3、功能/&3、退出询问"))->isChecked();
    if (ask || busyQuietly()) {
        m_notices->balloon(Tr::tr("关闭询问"),
                           Tr::tr("您可以单击菜单[增强功能]-[退出程序时询问]\r\n来决定下次关闭时是否询问。"), 1);
        const QString suffix = isTaskRunning() ? Tr::tr("（正在执行任务中...）") : QString();
        if (modalMessage(this, Tr::tr("您确定要退出程序吗？") + suffix, QMessageBox::Yes | QMessageBox::No,
                         QMessageBox::Question) != QMessageBox::Yes)
            return false;
    }
    SettingsStore& store = settingsStore();
    // A minimized window leaves the stored rectangle, folder and tree width as they were.
    if (!isMinimized()) {
        storeWindowRect(store, currentWindowRect());
        storeLastFolder(store, treeFolder());
        storeTreeWidth(store, treeWidth());
    }
    savePanels(true, true);
    m_notices->removeTrayIcon();
    m_closing = true;
    endProcess(0);
    return true;
}

// With the constructor's handler this call does not return.
void MainWindow::endProcess(int code) {
    if (m_exitHandler)
        m_exitHandler(code);
}

// After the settings file is removed the process ends through endProcess, skipping queryClose, so
// the panels are not saved back into a new file; declining the restart leaves the window running.
void MainWindow::restoreDefaults() {
    SettingsStore& store = settingsStore();
    if (!store.removeFile()) {
        modalMessage(this, Tr::tr("配置还原失败！"), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    const QString text = Tr::tr("配置已还原。您必须要重新启动才能重新初始化。请问现在是否重新启动?\r\n\r\n"
        "(也可手动启动，但是必须在退出时选择直接退出，即退出时不保存配置。因为默认是保存退出的，如不选直接退出，"
        "则程序就会在退出时自动保存当前组件状态的，这样便无法还原配置了。直接退出请点菜单【信息】-【直接退出】)");
    if (modalMessage(this, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question) != QMessageBox::Ok)
        return;
    if (m_restartHandler)
        m_restartHandler();
    m_closing = true;
    endProcess(0);
}

void MainWindow::bringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::showAbout() {
    // The about window is created on first use and reused afterwards.
    if (!m_about)
        m_about = new AboutWindow(this);
    bringForward(m_about);
}

// A tray click hides a visible window and otherwise brings it back; a middle click centres it on
// the available area. Example: centre (960, 520) and an 889 × 575 window move it to (516, 233).
void MainWindow::onTrayActivated(int reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger: {
        if (isVisible() && !isMinimized()) {
            hide();
            return;
        }
        if (isMinimized())
            showNormal();
        else
            show();
        raise();
        activateWindow();
        break;
    }
    case QSystemTrayIcon::MiddleClick: {
        if (const QScreen* s = screen()) {
            const QRect area = s->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
        break;
    }
    default:
        break;
    }
}

} // namespace qv
