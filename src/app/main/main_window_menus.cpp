// MainWindow: menus, toolbar, program options and the start-up jobs.

#include "app/main/app_icon.h"
#include "core/translate.h"
#include "app/previews/content_preview.h"
#include "app/lists/file_list_model.h"
#include "app/lists/list_view.h"
#include "app/main/main_window.h"
#include "app/main/menu_style.h"
#include "app/notices/notices.h"
#include "app/panels/panel_window.h"
#include "app/notices/sounds.h"
#include "core/codec.h"
#include "settings/control_table.h"
#include "settings/options.h"
#include "settings/presets.h"
#include "settings/settings_store.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QApplication>
#include <QDateTime>
#include <QSignalBlocker>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace qv {
namespace {

// Indexed by column number. Column 0 has no caption here: it gets no item in "选择列...", and its
// copy item uses "文件名称" instead.
const char* const kColumnMenuCaptions[kColumnCount] = {"",
                                                       QT_TRANSLATE_NOOP("qv", "文件预览"),
                                                       QT_TRANSLATE_NOOP("qv", "文件大小"),
                                                       QT_TRANSLATE_NOOP("qv", "文件类型"),
                                                       QT_TRANSLATE_NOOP("qv", "文件属性"),
                                                       QT_TRANSLATE_NOOP("qv", "创建日期"),
                                                       QT_TRANSLATE_NOOP("qv", "访问日期"),
                                                       QT_TRANSLATE_NOOP("qv", "修改日期"),
                                                       QT_TRANSLATE_NOOP("qv", "所属目录")};
// Entry k-1 is the caption of specialFolderPath(k), for k from 1 to 11.
const char* const kSpecialFolderCaptions[11] = {QT_TRANSLATE_NOOP("qv", "我的文档"),   QT_TRANSLATE_NOOP("qv", "我的收藏夹"),     QT_TRANSLATE_NOOP("qv", "系统桌面"),       QT_TRANSLATE_NOOP("qv", "系统字体"),
                                                QT_TRANSLATE_NOOP("qv", "开始菜单组"), QT_TRANSLATE_NOOP("qv", "程序菜单组"),     QT_TRANSLATE_NOOP("qv", "启动菜单组"),     QT_TRANSLATE_NOOP("qv", "程序数据目录"),
                                                QT_TRANSLATE_NOOP("qv", "Windows安装目录"), QT_TRANSLATE_NOOP("qv", "Windows系统目录"), QT_TRANSLATE_NOOP("qv", "临时文件目录")};

// QT_TRANSLATE_NOOP only marks these strings for translation; the text shown is translated later,
// through trText in addItem.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

// The key is the path of captions joined by "/", as addItem stores it. An unknown path gives
// nullptr.
QAction* MainWindow::action(const QString& path) const { return m_actions.value(path, nullptr); }

QMenu* MainWindow::menu(const QString& caption) const { return m_menus.value(caption, nullptr); }

void MainWindow::storeToggle(const char* section, const char* key, bool on) {
    settingsStore().storeToggle(section, key, on);
}

bool MainWindow::storedBool(const char* section, const char* key) {
    return settingsStore().readOptionBool(section, key);
}

// The text shown goes through trText, while the object name and the lookup key keep the caption as
// passed. For example, path "&1、操作" and caption "&1、开始更名" give the key "&1、操作/&1、开始更名", which the
// toolbar table uses.
QAction* MainWindow::addItem(QMenu* menu, const QString& path, const QString& caption, std::function<void()> handler,
                             bool checkable, bool checked) {
    QAction* a = menu->addAction(trText(caption));
    a->setObjectName(caption);
    a->setCheckable(checkable);
    a->setChecked(checked);
    if (handler)
        connect(a, &QAction::triggered, this, [handler] { handler(); });
    m_actions.insert(path + QLatin1Char('/') + caption, a);
    return a;
}

QAction* MainWindow::addToggle(QMenu* menu, const QString& path, const QString& caption, const char* section,
                               const char* key, std::function<void(bool)> handler) {
    // Checked as the option's default until the stored options are applied.
    const ProgramOption* option = findOption(section, key);
    // The option is looked up by section and key. An unknown option starts the item unchecked.
    QAction* a = addItem(menu, path, caption, {}, true, option && optionDefault(*option) == iniTrueText());
    connect(a, &QAction::triggered, this, [this, section, key, handler](bool on) {
        // The new state is stored before the handler runs, so the handler already sees the stored
        // value.
        storeToggle(section, key, on);
        if (handler)
            handler(on);
    });
    return a;
}

// Top menus are keyed by their caption alone, submenus by path plus caption; paintMenus styles
// every menu kept in m_menus.
QMenu* MainWindow::topMenu(const QString& caption) {
    QMenu* m = menuBar()->addMenu(trText(caption));
    m->setObjectName(caption);
    m_menus.insert(caption, m);
    return m;
}

QMenu* MainWindow::subMenu(QMenu* parent, const QString& path, const QString& caption) {
    QMenu* m = parent->addMenu(trText(caption));
    m->setObjectName(caption);
    m_menus.insert(path + QLatin1Char('/') + caption, m);
    return m;
}

// The toolbar looks up the items made here and uses them without a null check, so buildMenus has
// to run before buildToolbar.
void MainWindow::buildMenus() {
    buildOperationMenu();
    buildViewMenu();
    buildFunctionMenu();
    buildPresetMenu();
    buildInfoMenu();
    buildSystemMenus();
    // Every menu first gets scheme 1; restoreOptions paints them again with the stored scheme.
    paintMenus(1);
}

void MainWindow::buildOperationMenu() {
    // &1、操作
    const QString op = trKey("&1、操作");
    QMenu* opMenu = topMenu(op);
    addItem(opMenu, op, trKey("&1、开始更名"), [this] { startRun(RunMode::renameMode); });
    addItem(opMenu, op, trKey("&2、撤销更名"), [this] { undoLastRun(); });
    addItem(opMenu, op, trKey("更名历史(&H)..."), [this] { showRunHistory(); });
    addItem(opMenu, op, trKey("&3、预览效果"), [this] { startRun(RunMode::previewMode); });
    addItem(opMenu, op, trKey("&4、读入文件"), [this] { loadFromTree(); });
    opMenu->addSeparator();
    // Each change to the checks is followed by a poll, so that the model shows the list's new
    // state.
    addItem(opMenu, op, trKey("&5、全部选中"), [this] { m_list.checkAll(); m_model->poll(); });
    addItem(opMenu, op, trKey("&6、全部不选"), [this] { m_list.uncheckAll(); m_model->poll(); });
    addItem(opMenu, op, trKey("&7、全部反选"), [this] { m_list.invertChecks(); m_model->poll(); });
    opMenu->addSeparator();
    const char* const fileOps[] = {QT_TRANSLATE_NOOP("qv", "&8、移动文件"), QT_TRANSLATE_NOOP("qv", "&9、复制文件"), QT_TRANSLATE_NOOP("qv", "&1、删除文件"), QT_TRANSLATE_NOOP("qv", "&2、创建链接"),
                                   QT_TRANSLATE_NOOP("qv", "&3、打开文件"), QT_TRANSLATE_NOOP("qv", "&4、定位文件"), QT_TRANSLATE_NOOP("qv", "&5、访问上级")};
    // Codes 1 to 7 follow the order of fileOps: 1 moves, 2 copies, 3 deletes, and 7 visits the
    // parent folder. The mnemonics start again at &1 after &9.
    for (int code = 1; code <= 7; ++code)
        addItem(opMenu, op, u(fileOps[code - 1]), [this, code] { runFileOp(code); });
    const QString copyPath = op + QStringLiteral("/&6、复制表项");
    QMenu* copyMenu = subMenu(opMenu, op, trKey("&6、复制表项"));
    // The copy items run from column 0 up to kColumnCount-1; after them come the whole-row and
    // full-path kinds.
    for (int c = 0; c < kColumnCount; ++c)
        addItem(copyMenu, copyPath, c == 0 ? trKey("文件名称") : u(kColumnMenuCaptions[c]), [this, c] { copyCells(c); });
    addItem(copyMenu, copyPath, trKey("整列数据"), [this] { copyCells(kCopyWholeRow); });
    addItem(copyMenu, copyPath, trKey("完整路径"), [this] { copyCells(kCopyFullPath); });
    opMenu->addSeparator();
    addItem(opMenu, op, trKey("&7、全选项目 Ctrl + A"), [this] { m_view->selectAllRows(); });
    addItem(opMenu, op, trKey("&8、不选项目 Ctrl + S"), [this] { m_view->deselectAllRows(); });
    addItem(opMenu, op, trKey("&9、反选项目 Ctrl + D"), [this] { m_view->invertRowSelection(); });
}

void MainWindow::buildViewMenu() {
    // &2、视图
    const QString view = trKey("&2、视图");
    QMenu* viewMenu = topMenu(view);
    addToggle(viewMenu, view, trKey("&1、显示工具"), "工具条", "是否显示", [this](bool on) {
        // The layout is redone after each visibility change, so the remaining widgets take up the
        // freed space.
        m_toolbar->setVisible(on);
        layoutMainWindow();
    });
    addToggle(viewMenu, view, trKey("&2、显示状态"), "状态条", "是否显示", [this](bool on) {
        statusBar()->setVisible(on);
        layoutMainWindow();
    });
    addToggle(viewMenu, view, trKey("&3、位于前端"), "保持前端", "是否保持", [this](bool on) {
        // In Qt, changing a window flag hides the window, so show() has to follow.
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        show();
    });
    const QString widthPath = view + QStringLiteral("/&4、调节列度");
    QMenu* widthMenu = subMenu(viewMenu, view, trKey("&4、调节列度"));
    addToggle(widthMenu, widthPath, trKey("&1、自动调节"), "列宽调节", "自动调节",
              [this](bool on) { m_list.setAutoFitEnabled(on); });
    addItem(widthMenu, widthPath, trKey("&2、立即调节"), [this] { fitColumnsNow(); });
    const QString columnPath = view + QStringLiteral("/&5、选择列...");
    QMenu* columnMenu = subMenu(viewMenu, view, trKey("&5、选择列..."));
    // The column items start checked as each column's default. They store their state through
    // toggleColumnItem, not through addToggle.
    for (int c = 1; c < kColumnCount; ++c) {
        QAction* a = addItem(columnMenu, columnPath, u(kColumnMenuCaptions[c]), {}, true,
                             FileList::columnShownByDefault(c));
        connect(a, &QAction::triggered, this, [this, c] { toggleColumnItem(c); });
    }
    const QString findPath = view + QStringLiteral("/&6、查找表项");
    QMenu* findMenu = subMenu(viewMenu, view, trKey("&6、查找表项"));
    addItem(findMenu, findPath, trKey("&1、查找..."), [this] { toggleFindWindow(); })->setShortcut(QKeySequence::Find);
    addItem(findMenu, findPath, trKey("&2、下一个"), [this] { findNext(); })->setShortcut(QKeySequence(Qt::Key_F3));
    const QString schemePath = view + QStringLiteral("/&7、菜单风格");
    QMenu* schemeMenu = subMenu(viewMenu, view, trKey("&7、菜单风格"));
    // The action group makes the scheme items exclusive. Only scheme 1 starts checked, to match
    // the paintMenus(1) call in buildMenus.
    m_schemeGroup = new QActionGroup(this);
    for (int n = 1; n <= kColourSchemeCount; ++n) {
        QAction* a = addItem(schemeMenu, schemePath, colourSchemeCaption(n), [this, n] { applyColourScheme(n); }, true,
                             n == 1);
        m_schemeGroup->addAction(a);
    }
    const QString previewPath = view + QStringLiteral("/&8、预览内容");
    QMenu* previewMenu = subMenu(viewMenu, view, trKey("&8、预览内容"));
    addToggle(previewMenu, previewPath, trKey("&1、预览图像文件"), "即时预览", "图像预览",
              [this](bool) { applyPreviewSwitches(); });
    addToggle(previewMenu, previewPath, trKey("&2、预览音乐文件"), "即时预览", "音乐预览",
              [this](bool) { applyPreviewSwitches(); });
    addToggle(previewMenu, previewPath, trKey("&3、预览文本文件"), "即时预览", "文本预览",
              [this](bool) { applyPreviewSwitches(); });
    // The item is a plain checkable item, not a toggle; setAutoPreview keeps it, the preview
    // button and the stored value "即时预览/列表预览" in step.
    QAction* autoItem = addItem(previewMenu, previewPath, trKey("&4、自动更名预览"), {}, true, true);
    connect(autoItem, &QAction::triggered, this, [this](bool on) { setAutoPreview(on); });
    const QString mousePath = view + QStringLiteral("/&9、鼠标输入");
    QMenu* mouseMenu = subMenu(viewMenu, view, trKey("&9、鼠标输入"));
    addToggle(mouseMenu, mousePath, trKey("&1、单击输入"), "鼠标输入", "单击输入");
    // Folders give their "." entries only when asked, as file managers show them.
    addToggle(viewMenu, view, trKey("显示隐藏文件"), "视图", "显示隐藏文件");
    const QString goPath = view + QStringLiteral("/&1、转到目录");
    QMenu* goMenu = subMenu(viewMenu, view, trKey("&1、转到目录"));
    // Each item's index k is also its special-folder kind. When triggered, the folder is loaded as
    // well as selected only while "单击输入" is checked; that state is read at click time.
    for (int k = 1; k <= 11; ++k)
        addItem(goMenu, goPath, u(kSpecialFolderCaptions[k - 1]), [this, k] {
            selectTreeFolder(specialFolderPath(k),
                             action(QStringLiteral("&2、视图/&9、鼠标输入/&1、单击输入"))->isChecked());
        });
}

void MainWindow::buildFunctionMenu() {
    // &3、功能
    const QString fn = trKey("&3、功能");
    QMenu* fnMenu = topMenu(fn);
    const QString musicPath = fn + QStringLiteral("/&1、背景音乐");
    QMenu* musicMenu = subMenu(fnMenu, fn, trKey("&1、背景音乐"));
    // A checked item means the music is switched off; setMusicDisabled checks the item and stops
    // or starts the music.
    addToggle(musicMenu, musicPath, trKey("&1、禁止播放"), "背景音乐", "是否播放",
              [this](bool off) { setMusicDisabled(off); });
    addToggle(fnMenu, fn, trKey("&3、退出询问"), "程序操作", "关闭询问");
    addToggle(fnMenu, fn, trKey("&5、Esc键退出"), "程序操作", "Esc退出");
    addItem(fnMenu, fn, trKey("&7、提取歌词..."), [this] { extractLyrics(); });
    addToggle(fnMenu, fn, trKey("删除到回收站(&T)"), "程序操作", "删除到回收站");
    addToggle(fnMenu, fn, trKey("&0、ID3v2文本用UTF-16"), "MP3标签", "UTF16文本",
              [this](bool on) { syncTagUtf16Box(on); });
    const QString clearPath = fn + QStringLiteral("/&8、输入清空");
    QMenu* clearMenu = subMenu(fnMenu, fn, trKey("&8、输入清空"));
    addToggle(clearMenu, clearPath, trKey("&1、拖放列表前清空"), "输入文件", "拖放前清空");
    addToggle(clearMenu, clearPath, trKey("&2、读入列表前清空"), "输入文件", "读入前清空");
    addToggle(clearMenu, clearPath, trKey("&3、导入列表前清空"), "输入文件", "导入前清空");
    addItem(clearMenu, clearPath, trKey("&4、立即清空列表项"), [this] {
        // The rows are what a task reports into; the list is cleared once it has finished.
        if (isTaskRunning())
            return;
        // Every row is removed, and the model is polled so that the view empties at once.
        m_list.removeAllRows();
        m_model->poll();
    });
    const QString listPath = fn + QStringLiteral("/&1、列表操作");
    QMenu* listMenu = subMenu(fnMenu, fn, trKey("&1、列表操作"));
    addItem(listMenu, listPath, trKey("&1、导出列表"), [this] { exportListNow(); });
    addItem(listMenu, listPath, trKey("&2、导出配置..."), [this] { showExportConfig(); });
    addItem(listMenu, listPath, trKey("&3、导入列表"), [this] { importList(); });
    addItem(listMenu, listPath, trKey("&4、打印列表"), [this] { printList(); });
    fnMenu->addSeparator();
    addItem(fnMenu, fn, trKey("&2、还原配置"), [this] { restoreDefaults(); });
}

void MainWindow::buildPresetMenu() {
    // 方案: presets of the current panel or list of steps.
    const QString presets = trKey("方案(&P)");
    QMenu* presetMenu = topMenu(presets);
    addItem(presetMenu, presets, trKey("保存方案(&S)..."), [this] { savePresetAsked(); });
    QMenu* loadMenu = subMenu(presetMenu, presets, trKey("载入方案(&L)"));
    // The submenu is rebuilt each time it opens, so presets saved or deleted since the last
    // opening show up. Preset names and file paths are decoded from on-disk bytes.
    connect(loadMenu, &QMenu::aboutToShow, this, [this, loadMenu] {
        loadMenu->clear();
        for (const PresetInfo& p : listPresets()) {
            const QString file = QFile::decodeName(QByteArray::fromStdString(p.file.native()));
            QAction* a = loadMenu->addAction(QFile::decodeName(QByteArray::fromStdString(p.name)));
            connect(a, &QAction::triggered, this, [this, file] { loadPresetFile(file); });
        }
        // The separator is added only when at least one preset was listed above it.
        if (!loadMenu->isEmpty())
            loadMenu->addSeparator();
        QAction* fromFile = loadMenu->addAction(Tr::tr("从文件载入(&F)..."));
        connect(fromFile, &QAction::triggered, this, [this] {
            const QString file = QFileDialog::getOpenFileName(this, Tr::tr("载入方案"), QString(), Tr::tr("方案 (*.ini);;所有文件 (*)"));
            if (!file.isEmpty())
                loadPresetFile(file);
        });
    });
    addItem(presetMenu, presets, trKey("管理方案(&M)..."), [this] { showPresetManager(); });
}

void MainWindow::buildInfoMenu() {
    // &4、信息
    const QString info = trKey("&4、信息");
    QMenu* infoMenu = topMenu(info);
    addItem(infoMenu, info, trKey("&1、关于信息"), [this] { showAbout(); });
    // The language of the windows and of quorvane-cli, read at start-up: a choice applies at the
    // next start. Each item names its language in that language, so anyone can find their own.
    const QString languagePath = info + QStringLiteral("/&3、界面语言");
    QMenu* languageMenu = subMenu(infoMenu, info, trKey("&3、界面语言"));
    // The group belongs to the submenu and keeps exactly one language checked.
    auto* languages = new QActionGroup(languageMenu);
    const std::string stored = settingsStore().readOption("界面", "语言");
    const struct {
        const char* caption;
        const char* setting;
    } choices[] = {{QT_TRANSLATE_NOOP("qv", "跟随系统"), ""}, // the others in their own words, untranslated
                   {"简体中文", "zh_CN"},
                   {"繁體中文", "zh_TW"},
                   {"English", "en"}};
    for (const auto& choice : choices) {
        UiLanguage named = UiLanguage::simplified;
        // The stored value is parsed again for each choice. "跟随系统" is checked only when the value
        // names no known language; each other choice is checked when the parsed language's setting
        // equals its own. For example, a stored "en" checks "English".
        const bool known = languageFromSetting(stored, named);
        QAction* a = addItem(languageMenu, languagePath, QString::fromUtf8(choice.caption), {}, true,
                             *choice.setting ? known && languageSetting(named) == choice.setting : !known);
        languages->addAction(a);
        const std::string setting = choice.setting;
        connect(a, &QAction::triggered, this, [this, setting] {
            // A failed write shows the store's last error with icon kind 2; a successful one shows
            // kind 1. The language shown now does not change.
            if (!storeLanguage(settingsStore(), setting)) {
                m_notices->balloon(Tr::tr("界面语言"), Tr::tr("无法写入配置文件：") +
                                                         QString::fromStdString(settingsStore().lastError()), 2);
                return;
            }
            m_notices->balloon(Tr::tr("界面语言"), Tr::tr("新的界面语言在程序下次启动时生效。"), 1);
        });
    }
    infoMenu->addSeparator();
    // "保存退出" takes the close path with its question and saves. "直接退出" only marks the window as
    // closing and ends the process with code 0.
    addItem(infoMenu, info, trKey("&1、保存退出"), [this] { queryClose(); });
    addItem(infoMenu, info, trKey("&2、直接退出"), [this] {
        m_closing = true;
        endProcess(0);
    });
}

void MainWindow::buildToolbar() {
    m_toolbar = addToolBar(QStringLiteral("工具条"));
    m_toolbar->setObjectName(QStringLiteral("工具条"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolbar->setIconSize(QSize(16, 16));
    // index names each button (工具条按钮N) and is stored as its "index" property. Separators use up an
    // index too, so the numbers stay fixed.
    struct Button {
        int index;
        const char* text;
        const char* icon;
        const char* item; // the menu item it stands for
    };
    const Button buttons[] = {
        {0, QT_TRANSLATE_NOOP("qv", "更名"), "media-playback-start-symbolic", "&1、操作/&1、开始更名"},
        {1, QT_TRANSLATE_NOOP("qv", "撤销"), "edit-undo-symbolic", "&1、操作/&2、撤销更名"},
        {2, QT_TRANSLATE_NOOP("qv", "预览"), "view-reveal-symbolic", "&1、操作/&3、预览效果"},
        {3, QT_TRANSLATE_NOOP("qv", "读入"), "document-open-symbolic", "&1、操作/&4、读入文件"},
        {4, nullptr, nullptr, nullptr},
        {5, QT_TRANSLATE_NOOP("qv", "全选"), "object-select-symbolic", "&1、操作/&5、全部选中"},
        {6, QT_TRANSLATE_NOOP("qv", "不选"), "edit-clear-symbolic", "&1、操作/&6、全部不选"},
        {7, QT_TRANSLATE_NOOP("qv", "反选"), "object-flip-horizontal-symbolic", "&1、操作/&7、全部反选"},
        {8, nullptr, nullptr, nullptr},
        {9, QT_TRANSLATE_NOOP("qv", "移动"), "go-jump-symbolic", "&1、操作/&8、移动文件"},
        {10, QT_TRANSLATE_NOOP("qv", "复制"), "edit-copy-symbolic", "&1、操作/&9、复制文件"},
        {11, QT_TRANSLATE_NOOP("qv", "删除"), "edit-delete-symbolic", "&1、操作/&1、删除文件"},
        {12, QT_TRANSLATE_NOOP("qv", "调节"), "zoom-fit-best-symbolic", "&2、视图/&4、调节列度/&2、立即调节"},
        {13, nullptr, nullptr, nullptr},
        {14, QT_TRANSLATE_NOOP("qv", "退出"), "application-exit-symbolic", "&4、信息/&1、保存退出"},
    };
    for (const Button& b : buttons) {
        // A row whose text is null is a separator.
        if (!b.text) {
            m_toolbar->addSeparator();
            continue;
        }
        // The button triggers the menu item rather than calling the handler itself, so the button
        // and the menu always do the same thing. The item has to exist already.
        QAction* item = action(u(b.item));
        // The icon is drawn in the palette's ButtonText colour. Its name is kept as "iconName" so
        // that tintToolbarIcons can draw it again when the palette changes.
        QAction* a = m_toolbar->addAction(tintedIcon(u(b.icon), palette().color(QPalette::ButtonText)), trText(b.text));
        a->setProperty("iconName", u(b.icon));
        a->setObjectName(QStringLiteral("工具条按钮%1").arg(b.index));
        a->setProperty("index", b.index);
        // The tooltip is the item's translated text with every '&' removed; for example, "&1、开始更名"
        // becomes "1、开始更名".
        QString tip = item->text();
        tip.remove(QLatin1Char('&'));
        a->setToolTip(tip);
        connect(a, &QAction::triggered, this, [item] {
            Sounds::instance().play(SoundClip::click);
            item->trigger();
        });
    }
}

void MainWindow::tintToolbarIcons() {
    // Symbolic icons are drawn in the text colour, so a dark theme keeps them visible.
    const QColor colour = m_toolbar->palette().color(QPalette::ButtonText);
    // Only actions with an "iconName" are redrawn, which leaves the separators alone.
    for (QAction* a : m_toolbar->actions())
        if (const QString name = a->property("iconName").toString(); !name.isEmpty())
            a->setIcon(tintedIcon(name, colour));
}

// ---- options ----

bool MainWindow::autoPreviewOn() const {
    // The menu item holds the auto-preview state; the preview button follows it.
    return action(QStringLiteral("&2、视图/&8、预览内容/&4、自动更名预览"))->isChecked();
}

void MainWindow::setAutoPreview(bool on) {
    // The item, the button and the stored option are set together, so the three agree whichever of
    // them started the change.
    action(QStringLiteral("&2、视图/&8、预览内容/&4、自动更名预览"))->setChecked(on);
    m_previewButton->setChecked(on);
    storeToggle("即时预览", "列表预览", on);
    // The same preview as after each change, with the renames that cannot be made marked.
    if (on && currentPanel() != panelCreate)
        autoPreview();
}

void MainWindow::applyPreviewSwitches() {
    const QString path = QStringLiteral("&2、视图/&8、预览内容/");
    // The three preview switches are read from their menu items, and the current row is previewed
    // again with them; with no current row, the row passed is -1.
    m_contentPreview->setSwitches({action(path + trKey("&1、预览图像文件"))->isChecked(),
                                   action(path + trKey("&2、预览音乐文件"))->isChecked(),
                                   action(path + trKey("&3、预览文本文件"))->isChecked()});
    m_contentPreview->previewRow(m_view->currentIndex().row());
}

void MainWindow::applyColourScheme(int scheme) {
    paintMenus(scheme);
    // m_scheme is stored after paintMenus has checked it. For example, a scheme of 0 is painted
    // and stored as 1.
    storeColourScheme(settingsStore(), m_scheme);
}

void MainWindow::paintMenus(int scheme) {
    // Any value outside 1 to kColourSchemeCount becomes 1. The result is kept in m_scheme, which
    // colourScheme returns.
    m_scheme = (scheme >= 1 && scheme <= kColourSchemeCount) ? scheme : 1;
    const QString sheet = colourSchemeStyleSheet(m_scheme);
    menuBar()->setStyleSheet(sheet);
    for (QMenu* m : std::as_const(m_menus))
        m->setStyleSheet(sheet);
    // The scheme items are checked from code too, so a scheme restored from the settings shows as
    // checked in the menu.
    for (int n = 1; n <= kColourSchemeCount; ++n)
        if (QAction* a = action(QStringLiteral("&2、视图/&7、菜单风格/") + colourSchemeCaption(n)))
            a->setChecked(n == m_scheme);
}

void MainWindow::setMusicDisabled(bool disabled) {
    action(QStringLiteral("&3、功能/&1、背景音乐/&1、禁止播放"))->setChecked(disabled);
    m_music.setPlaying(!disabled);
}

void MainWindow::toggleColumnItem(int column) {
    // FileList decides whether the column can be switched. It returns the option to write, or
    // nothing, in which case the menu, the store and the model stay as they are.
    const std::optional<OptionWrite> write = m_list.toggleColumn(column);
    if (!write)
        return;
    if (QAction* a = action(QStringLiteral("&2、视图/&5、选择列.../") + u(kColumnMenuCaptions[column])))
        a->setChecked(write->value);
    settingsStore().storeToggle(write->section, write->key, write->value);
    m_model->poll();
}

void MainWindow::fitColumnsNow() {
    // "Fit now" fits even while automatic fitting is switched off.
    const bool was = m_list.autoFitEnabled();
    // The automatic fitting is switched on just for this call, and the user's setting is put back
    // right after it.
    m_list.setAutoFitEnabled(true);
    m_list.autoFitColumns();
    m_list.setAutoFitEnabled(was);
    m_model->poll();
}

// ---- start-up jobs ----

QRect placedOnScreen(QRect client, const QRect& area, int titleHeight) {
    // The frame must fit: shrink first, then move every edge of the title bar onto the area.
    client.setWidth(std::min(client.width(), area.width()));
    // The height leaves room for the title bar above the client area. Example: area 0,0 1920x1080,
    // title 28, client 1800,100 400x300: the size stays, the right edge 2199 passes 1919, so
    // moveRight gives left 1520, and the top check 100-28=72 passes.
    client.setHeight(std::min(client.height(), area.height() - titleHeight));
    if (client.left() < area.left())
        client.moveLeft(area.left());
    if (client.right() > area.right())
        client.moveRight(area.right());
    // The title bar must not rise above the area. For example, a client top of 10 with a 28-pixel
    // title gives -18, so the client moves down to top 28.
    if (client.top() - titleHeight < area.top())
        client.moveTop(area.top() + titleHeight);
    // A client whose top would leave too little room for it is moved up until its bottom meets the
    // area's bottom.
    if (client.top() > area.bottom() - titleHeight)
        client.moveBottom(area.bottom());
    return client;
}

int MainWindow::titleBarHeight() const {
    // The distance from the frame's top to the client's top is the title bar. It is 0 before the
    // window manager has framed the window.
    const int known = geometry().top() - frameGeometry().top();
    if (known > 0)
        return known;
    // The window manager has not framed the window yet; assume a common title bar.
    const QString platform = QGuiApplication::platformName();
    // Platforms without window frames get 0; any other platform gets a 28-pixel guess.
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ? 0 : 28;
}

WindowRect MainWindow::currentWindowRect() const {
    WindowRect r;
    // A maximised window stores only its kind; the rectangle fields are left at their defaults.
    if (isMaximized()) {
        r.kind = WindowRect::Kind::maximised;
        return r;
    }
    // The client rectangle, saved and restored alike: the frame's size is the window manager's.
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    r.kind = WindowRect::Kind::placed;
    r.left = g.x();
    r.top = g.y();
    r.width = g.width();
    r.height = g.height();
    return r;
}

void MainWindow::restoreWindowRect(bool keepDesign) {
    // keepDesign ignores what was stored and uses a default-made WindowRect.
    const WindowRect stored = keepDesign ? WindowRect{} : readWindowRect(settingsStore());
    if (stored.kind == WindowRect::Kind::maximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    const bool design = stored.kind == WindowRect::Kind::designRect;
    QRect rect;
    const QScreen* screen = nullptr;
    if (design) {
        // The design size, in the middle of the screen the window opens on, never larger than it
        // (a large font or 2x scaling must not put the status bar off the screen).
        screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        rect = QRect(QPoint(), size());
    } else {
        // A stored size smaller than the window's minimum size hint is raised to that hint.
        rect = QRect(stored.left, stored.top, std::max(stored.width, minimumSizeHint().width()),
                     std::max(stored.height, minimumSizeHint().height()));
        // A rectangle that no longer fits any screen (a monitor was removed) is pulled back onto one.
        screen = QGuiApplication::screenAt(rect.center());
        if (!screen)
            screen = QGuiApplication::screenAt(rect.topLeft());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
    }
    if (screen)
        rect = fittedToScreen(rect, *screen, design);
    setGeometry(rect);
    // The window manager frames the window once it is mapped, often after this: a placement made
    // with a guessed frame is made again with the real one.
    const QString platform = QGuiApplication::platformName();
    // Equal frame and client rectangles mean the window has not been framed yet, so it is checked
    // again up to 40 times, 50 ms apart, which is about 2 seconds.
    if (frameGeometry() == geometry() && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        fitWhenFramed(design, 40);
}

QRect MainWindow::fittedToScreen(QRect rect, const QScreen& screen, bool centred) const {
    // The frame's sides and bottom must fit too (the title bar is placedOnScreen's part).
    const QRect outer = frameGeometry(), inner = geometry();
    // The side and bottom margins are the frame's size around the client area, and the top margin
    // is left to placedOnScreen's title height. Before framing, all the margins are 0.
    const QMargins sides(std::max(0, inner.left() - outer.left()), 0, std::max(0, outer.right() - inner.right()),
                         std::max(0, outer.bottom() - inner.bottom()));
    const QRect area = screen.availableGeometry().marginsRemoved(sides);
    const int title = titleBarHeight();
    if (centred) {
        // The centre is moved down by half the title, so the frame and the client together sit in
        // the middle. For example, a 1920x1040 area has its centre at (959,519); with a title of
        // 28 the centre becomes (959,533).
        rect.setSize(rect.size().boundedTo(QSize(area.width(), area.height() - title)));
        rect.moveCenter(area.center() + QPoint(0, title / 2));
    }
    return placedOnScreen(rect, area, title);
}

void MainWindow::fitWhenFramed(bool centred, int triesLeft) {
    // Once every try has run out with the window still unframed, the placement made earlier is
    // kept.
    if (frameGeometry() == geometry()) {
        if (triesLeft > 0)
            QTimer::singleShot(50, this, [this, centred, triesLeft] { fitWhenFramed(centred, triesLeft - 1); });
        return;
    }
    // A window that is maximised, full screen or without a screen is left where the window manager
    // put it.
    if (isMaximized() || isFullScreen() || !screen())
        return;
    const QRect fitted = fittedToScreen(centred ? QRect(QPoint(), size()) : geometry(), *screen(), centred);
    if (fitted != geometry())
        setGeometry(fitted);
}

void MainWindow::restoreOptions() {
    SettingsStore& store = settingsStore();
    // setChecked does not emit triggered, so nothing is stored again here. Each option's effect is
    // applied by hand next to its item (hiding a bar, the autofit switch, the preview switches).
    const ProgramSettings o = readProgramSettings(store);
    if (!o.statusBarShown) {
        statusBar()->hide();
        action(QStringLiteral("&2、视图/&2、显示状态"))->setChecked(false);
    }
    if (!o.toolBarShown) {
        m_toolbar->hide();
        action(QStringLiteral("&2、视图/&1、显示工具"))->setChecked(false);
    }
    action(QStringLiteral("&2、视图/&3、位于前端"))->setChecked(o.keepOnTop);
    setMusicDisabled(o.musicOff);
    if (!o.autoFitColumns) {
        action(QStringLiteral("&2、视图/&4、调节列度/&1、自动调节"))->setChecked(false);
        m_list.setAutoFitEnabled(false);
    }
    action(QStringLiteral("&3、功能/&3、退出询问"))->setChecked(o.askOnClose);
    action(QStringLiteral("&3、功能/&0、ID3v2文本用UTF-16"))->setChecked(store.readOptionBool("MP3标签", "UTF16文本"));
    // The MP3 panel's box is set to the same stored value as the menu item.
    syncTagUtf16Box(store.readOptionBool("MP3标签", "UTF16文本"));
    if (o.escCloses)
        action(QStringLiteral("&3、功能/&5、Esc键退出"))->setChecked(true);
    action(QStringLiteral("&3、功能/删除到回收站(&T)"))->setChecked(o.deleteToTrash);
    action(QStringLiteral("&3、功能/&8、输入清空/&1、拖放列表前清空"))->setChecked(o.clearBeforeDrop);
    action(QStringLiteral("&3、功能/&8、输入清空/&2、读入列表前清空"))->setChecked(o.clearBeforeRead);
    action(QStringLiteral("&3、功能/&8、输入清空/&3、导入列表前清空"))->setChecked(o.clearBeforeImport);
    if (!o.autoPreview) {
        action(QStringLiteral("&2、视图/&8、预览内容/&4、自动更名预览"))->setChecked(false);
        m_previewButton->setChecked(false);
    }
    action(QStringLiteral("&2、视图/&8、预览内容/&1、预览图像文件"))->setChecked(o.previewImages);
    action(QStringLiteral("&2、视图/&8、预览内容/&2、预览音乐文件"))->setChecked(o.previewMusic);
    action(QStringLiteral("&2、视图/&8、预览内容/&3、预览文本文件"))->setChecked(o.previewText);
    m_contentPreview->setSwitches({o.previewImages, o.previewMusic, o.previewText});
    action(QStringLiteral("&2、视图/&9、鼠标输入/&1、单击输入"))->setChecked(o.singleClickLoad);
    action(QStringLiteral("&2、视图/显示隐藏文件"))->setChecked(o.showHidden);
    // The stored scheme is painted as paintMenus checks it, so an unknown scheme shows as scheme
    // 1.
    paintMenus(o.colourScheme);
    if (o.treeWidth > 0)
        setTreeWidth(o.treeWidth);
    // The last folder is stored as engine text; it goes to on-disk bytes, then to a QString, and
    // is selected in the tree without being loaded.
    selectTreeFolder(QFile::decodeName(QByteArray::fromStdString(gbToDisk(o.lastFolder))), false);
    restoreSystemOptions();
    // Only the columns whose stored state differs from the default are switched. Going through
    // toggleColumnItem also checks their menu items and writes the option again.
    for (int c = 1; c < kColumnCount; ++c)
        if (o.columnShown[c] != FileList::columnShownByDefault(c))
            toggleColumnItem(c);
}

void MainWindow::syncTagUtf16Box(bool on) {
    // The box is found by its object name among the panels. The blocker keeps its change from
    // firing the box's own handlers back into the menu or the store.
    if (auto* box = m_panels ? m_panels->findChild<QCheckBox*>(QStringLiteral("选择框标签UTF16文本")) : nullptr) {
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
}

void MainWindow::finishStartup() {
    // The start-up ends in a fixed order: the columns, the tray icon with the "&4、信息" menu, the
    // ready balloon, the done flag, the recovery offer, and last the paths from the command line.
    m_list.hideUncheckedColumns();
    m_model->poll();
    m_notices->addTrayIcon(windowIcon(), menu(trKey("&4、信息")));
    m_notices->balloon(Tr::tr("已经就绪"),
                       Tr::tr("程序已处于就绪状态。您可开始更名之旅啦！\r\nVextal工作室 ") +
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       1);
    // The window counts as started before the recovery offer and the command-line paths run.
    m_startupDone = true;
    offerRecovery();
    openPaths(m_startPaths);
}

void MainWindow::openPaths(const std::vector<std::string>& diskPaths) {
    if (diskPaths.empty())
        return;
    const QString first = QFile::decodeName(QByteArray::fromStdString(diskPaths.front()));
    // Several paths, or one path whose bytes do not come back the same after QFile::decodeName and
    // encodeName, are loaded as rows, since the tree cannot show such a name.
    if (diskPaths.size() > 1 || QFile::encodeName(first).toStdString() != diskPaths.front()) {
        loadDiskPaths(diskPaths);
        return;
    }
    // A relative path is taken from the current working folder and then cleaned.
    QString path = QDir::cleanPath(QDir::current().absoluteFilePath(first));
    const QFileInfo info(path);
    // A path that names no folder yields its folder; one that does not exist stays as it is.
    if (info.exists() && !info.isDir())
        path = info.absolutePath();
    // The folder is selected without loading it, and loadFromTree then loads it as the "读入文件" item
    // would.
    selectTreeFolder(path, false);
    loadFromTree();
}

} // namespace qv
