// MainWindow: the update check, the file managers' context-menu entries and the power actions.

#include "app/main/main_window.h"
#include "core/translate.h"
#include "app/notices/notices.h"
#include "core/codec.h"
#include "settings/settings_store.h"
#include "system/file_manager_entries.h"
#include "system/power_actions.h"
#include "update/update_check.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>

#include <algorithm>
#include <memory>

namespace qv {
namespace {

// Used where a UTF-8 literal goes to Qt without translation, as with kPowerCaptions entries and
// one action path.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Full menu paths, joined with '/', used as keys for action() and m_menus.
const QString kUpdateItem = QStringLiteral("&4、信息/&4、检查更新");
const QString kPowerPath = QStringLiteral("&3、功能/&6、关闭电脑");
const QString kNoAskItem = QStringLiteral("&3、功能/&6、关闭电脑/&6、以上操作都不予询问");

// Entry `code - 1` is the caption for power code `code`, 1 to 5, which runPowerAction casts to
// PowerAction.
const char* const kPowerCaptions[5] = {QT_TRANSLATE_NOOP("qv", "&1、关闭系统并断开电源"), QT_TRANSLATE_NOOP("qv", "&2、关闭系统然后重新启动"), QT_TRANSLATE_NOOP("qv", "&3、注销当前用户"),
                                       QT_TRANSLATE_NOOP("qv", "&4、让系统处于随时可恢复的休眠状态"), QT_TRANSLATE_NOOP("qv", "&5、让系统就像动物一样冬眠")};

const char* const kPowerHelp = QT_TRANSLATE_NOOP(
    "qv", "注意：“休眠”把系统挂起到内存，“冬眠”把系统挂起到硬盘，冬眠需要系统已配置足够的交换空间。\r\n\r\n"
    "在有些时候因为某些因素的阻碍会导致关闭失败，这时您就需要在单击菜单命令的同时按下Ctrl键来强制关闭！\r\n\r\n"
    "默认情况下在您单击关闭系统菜单命令时，程序都会弹出信息框来询问您是否确定操作，如果您不愿意每次都提示，"
    "可以勾选【以上操作都不予询问】菜单项，这样以后就不会再提示啦！");

// The folders adding the entries created, as stored: engine text joined by ";;;".
std::vector<std::string> storedFolders() {
    // Empty pieces are dropped. For example, "a;;;;;;b" finds ";;;" at 1 and stores "a", then
    // finds it at 4 where end equals start and skips it, then stores "b".
    std::vector<std::string> folders;
    const std::string text = settingsStore().readValue("集成右键", "新建目录");
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(";;;", start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            folders.push_back(gbToDisk(text.substr(start, end - start)));
        // The offset 3 is the length of ";;;".
        start = end + 3;
    }
    return folders;
}

bool storeFolders(const std::vector<std::string>& folders) {
    // This is the inverse of storedFolders. An empty vector writes an empty string. A folder whose
    // text contains ";;;" would be read back as several folders.
    std::string text;
    for (const std::string& f : folders)
        text += (text.empty() ? "" : ";;;") + diskToGb(f);
    return settingsStore().writeValue("集成右键", "新建目录", text);
}

// Moves `a` (just added at the end of `menu`) in front of `before`; at the end when null.
void placeBefore(QMenu* menu, QAction* a, QAction* before) {
    // With no `before`, `a` stays at the end where it was added.
    if (!before)
        return;
    menu->removeAction(a);
    menu->insertAction(before, a);
}

// The first item of `menu` whose caption is `caption`, or its first separator when empty.
QAction* itemOf(QMenu* menu, const QString& caption) {
    // Matches either an action's own objectName or the objectName of its submenu, so submenu
    // entries can be found by their untranslated key.
    for (QAction* a : menu->actions())
        if (caption.isEmpty() ? a->isSeparator()
                              : a->objectName() == caption || (a->menu() && a->menu()->objectName() == caption))
            return a;
    return nullptr;
}

} // namespace

void MainWindow::buildSystemMenus() {
    const QString fn = trKey("&3、功能");
    QMenu* fnMenu = menu(fn);
    // Looked up before the power submenu exists, so the submenu is inserted in front of this item.
    QAction* clearItem = itemOf(fnMenu, trKey("&8、输入清空"));

    QAction* autoCheck = addToggle(fnMenu, fn, trKey("&4、启动时检查更新"), "检查更新", "自动检查");
    // The new toggle is bound to 检查更新/自动检查 and moved in front of the Esc item. If that item is
    // absent, the toggle stays last.
    placeBefore(fnMenu, autoCheck, itemOf(fnMenu, trKey("&5、Esc键退出")));

    QMenu* power = new QMenu(Tr::tr("&6、关闭电脑"), fnMenu);
    power->setObjectName(QStringLiteral("&6、关闭电脑"));
    m_menus.insert(kPowerPath, power);
    // Each item captures its own code. Ctrl held when the item is chosen makes the action forced.
    for (int code = 1; code <= 5; ++code)
        addItem(power, kPowerPath, u(kPowerCaptions[code - 1]), [this, code] {
            runPowerAction(code, QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier));
        });
    power->addSeparator();
    // Stored inverted: 关闭系统/是否提示 says whether to ask.
    QAction* noAsk = addItem(power, kPowerPath, trKey("&6、以上操作都不予询问"), {}, true, false);
    // Checked means "do not ask", so the stored value is the negation.
    connect(noAsk, &QAction::triggered, this, [this](bool on) { storeToggle("关闭系统", "是否提示", !on); });
    addItem(power, kPowerPath, trKey("&7、说明"), [this] { m_notices->tip(Tr::tr("操作提示"), trText(kPowerHelp)); });
    fnMenu->insertMenu(clearItem, power);

    const QString shellPath = fn + QStringLiteral("/&9、集成右键");
    QMenu* shell = new QMenu(Tr::tr("&9、集成右键"), fnMenu);
    shell->setObjectName(QStringLiteral("&9、集成右键"));
    m_menus.insert(shellPath, shell);
    addItem(shell, shellPath, trKey("&1、添加右键菜单"), [this] { addContextMenuEntries(); });
    addItem(shell, shellPath, trKey("&2、删除右键菜单"), [this] { removeContextMenuEntries(); });
    // If itemOf returns null, insertMenu appends the submenu at the end of the menu.
    fnMenu->insertMenu(itemOf(fnMenu, trKey("&1、列表操作")), shell);

    const QString info = trKey("&4、信息");
    QMenu* infoMenu = menu(info);
    QAction* check = addItem(infoMenu, info, trKey("&4、检查更新"), [this] { checkForUpdate(true); });
    // The check item goes before the first separator of the info menu.
    placeBefore(infoMenu, check, itemOf(infoMenu, QString()));

    // 时钟1: the quiet check about two seconds after start, once per run.
    m_updateTimer.setObjectName(QStringLiteral("时钟1"));
    // Fires once, 2000 ms after buildSystemMenus. Nothing restarts it here.
    m_updateTimer.setSingleShot(true);
    m_updateTimer.setInterval(2000);
    connect(&m_updateTimer, &QTimer::timeout, this, [this] {
        m_notices->tipWindow(); // ready before anything is announced
        if (settingsStore().readOptionBool("检查更新", "自动检查"))
            checkForUpdate(false);
    });
    m_updateTimer.start();
}

void MainWindow::restoreSystemOptions() {
    SettingsStore& store = settingsStore();
    // Syncs the toggles with stored values. The no-ask item is checked when 是否提示 is false.
    action(u("&3、功能/&4、启动时检查更新"))->setChecked(store.readOptionBool("检查更新", "自动检查"));
    action(kNoAskItem)->setChecked(!store.readOptionBool("关闭系统", "是否提示"));
}

void MainWindow::checkForUpdate(bool verbose) {
    QAction* item = action(kUpdateItem);
    // The item's enabled state serves as the busy flag. It is disabled here and enabled again in
    // the completion callback.
    if (!item->isEnabled())
        return; // one check at a time
    const UpdateAddresses addresses = updateAddresses(settingsStore());
    // A quiet check with no release address returns before disabling the item. A verbose check
    // goes on even with an empty address.
    if (addresses.releaseUrl.empty() && !verbose)
        return; // nothing to ask: the quiet check stays quiet
    item->setEnabled(false);
    if (verbose) {
        const UpdateNotice start = updateStartNotice();
        m_notices->balloon(gbToQString(start.title), gbToQString(start.text), start.iconKind);
    }
    // Shared between the two callbacks: the worker fills it and the completion callback reads it,
    // so its lifetime does not depend on this stack frame.
    auto outcome = std::make_shared<UpdateOutcome>();
    const std::string own = programVersion();
    runWorker([this, outcome, url = addresses.releaseUrl, own] {
                  *outcome = qv::checkForUpdate(url, own, &m_updateAbort, m_updateTimeoutMs);
              },
              [this, outcome, verbose, own, item, download = addresses.downloadUrl] {
                  item->setEnabled(true);
                  // updateNotice chooses how the result is shown. Kinds other than balloon and tip
                  // show nothing.
                  const UpdateNotice n = updateNotice(*outcome, own, verbose);
                  if (n.kind == UpdateNotice::Kind::balloon)
                      m_notices->balloon(gbToQString(n.title), gbToQString(n.text), n.iconKind);
                  else if (n.kind == UpdateNotice::Kind::tip)
                      m_notices->tip(gbToQString(n.title), gbToQString(n.text),
                                     n.downloadLink ? gbToQString(download) : QString());
              });
}

void MainWindow::addContextMenuEntries() {
    const std::string program = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    // Zero means no supported file manager was found, and nothing is attempted.
    const unsigned kinds = installedFileManagers();
    if (kinds == 0) {
        m_notices->balloon(Tr::tr("添加失败"),
                           Tr::tr("没有找到可添加右键菜单的文件管理器（Nautilus、Caja、Nemo、Dolphin、Thunar、"
                             "深度文件管理器、PCManFM-Qt）。"),
                           2);
        return;
    }
    const IntegrationResult r = addFileManagerEntries(currentUserPlaces(), program, kinds);
    // Newly created folders are merged into the stored list without duplicates and stored even
    // when adding partly failed. This keeps every folder that was created known to
    // removeContextMenuEntries.
    std::vector<std::string> folders = storedFolders();
    for (const std::string& f : r.createdFolders)
        if (std::find(folders.begin(), folders.end(), f) == folders.end())
            folders.push_back(f);
    const bool stored = storeFolders(folders);
    // An adding failure is reported ahead of a failure to record the folders.
    if (!r.ok) {
        m_notices->balloon(Tr::tr("添加失败"), Tr::tr("右键启动菜单项未能全部添加：") + gbToQString(r.error), 3);
        return;
    }
    if (!stored) {
        m_notices->balloon(Tr::tr("添加失败"), Tr::tr("右键启动菜单项已添加，但无法记录到配置文件：") +
                                             QString::fromStdString(settingsStore().lastError()), 2);
        return;
    }
    m_notices->balloon(Tr::tr("添加完毕"), Tr::tr("资源管理器的右键启动菜单项已添加！"), 1);
}

void MainWindow::removeContextMenuEntries() {
    const std::vector<std::string> folders = storedFolders();
    // Here `r.createdFolders` holds the folders dealt with. Only the others remain stored, and the
    // result of storing them is not checked.
    const IntegrationResult r = removeFileManagerEntries(currentUserPlaces(), folders);
    std::vector<std::string> left;
    for (const std::string& f : folders)
        if (std::find(r.createdFolders.begin(), r.createdFolders.end(), f) == r.createdFolders.end())
            left.push_back(f);
    storeFolders(left);
    if (!r.ok) {
        m_notices->balloon(Tr::tr("删除失败"), Tr::tr("右键启动菜单项未能全部删除：") + gbToQString(r.error), 3);
        return;
    }
    m_notices->balloon(Tr::tr("删除完毕"), Tr::tr("资源管理器的右键启动菜单项已删除！"), 1);
}

void MainWindow::runPowerAction(int code, bool force) {
    // Codes outside 1 to 5 are ignored.
    if (code < 1 || code > 5)
        return;
    const auto what = static_cast<PowerAction>(code);
    // With no-ask unchecked, only a Yes answer goes on. No is the default button.
    if (!action(kNoAskItem)->isChecked() &&
        modalMessage(this, gbToQString(powerQuestion(what, force)), QMessageBox::Yes | QMessageBox::No,
                     QMessageBox::Question, {}, QMessageBox::No) != QMessageBox::Yes)
        return;
    // logind may wait for the user to authenticate; the window stays usable meanwhile.
    auto result = std::make_shared<PowerResult>();
    runWorker([result, what, force] { *result = powerService().run(what, force); },
              [this, result, what] {
                  // A successful action shows nothing; only failures are logged and announced.
                  if (!result->ok) {
                      // The whole D-Bus error goes to the log; the balloon says it in words.
                      qWarning("quorvane: %s failed: %s", gbToUtf8(powerActionName(what)).c_str(), result->error.c_str());
                      m_notices->balloon(gbToQString(powerFailureTitle()), gbToQString(powerFailureText(what, result->error)),
                                         2);
                  }
              });
}

} // namespace qv
