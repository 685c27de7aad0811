/*
 * Turns a PowerAction into D-Bus calls, and into the messages shown before and after them. For log
 * off, run first asks the first registered session manager on the session bus. When forced, or
 * when no session manager is found, it ends the caller's own logind session. The other actions go
 * to logind's Manager. A forced one tries the *WithFlags method with the skip-inhibitors flag
 * first, and uses the plain method when logind does not know that method or flag. Each call goes
 * through call, which waits for the reply and turns a refusal into "name: message" text that
 * powerFailureReason maps to words. powerService returns the installed service, else a LogindPower
 * on the real buses built on first use.
 */
#include "system/power_actions.h"

#include "core/translate.h"

#include "core/codec.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <atomic>
#include <memory>
#include <mutex>

namespace qv {
namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");

// logOff has no Manager method and maps to an empty name; run handles logOff before it ever asks
// for one.
QString managerMethod(PowerAction action) {
    switch (action) {
    case PowerAction::powerOff: return QStringLiteral("PowerOff");
    case PowerAction::reboot: return QStringLiteral("Reboot");
    case PowerAction::suspend: return QStringLiteral("Suspend");
    case PowerAction::hibernate: return QStringLiteral("Hibernate");
    case PowerAction::logOff: break;
    }
    return {};
}

// Session managers that log out with a chance for programs to save, in the order tried.
struct SessionManager {
    const char* service;
    const char* path;
    const char* interface;
    const char* method;
    QVariantList args;
};
// graceful uses the first entry whose service is registered, even if that call then fails; later
// entries are not tried.
const SessionManager kSessionManagers[] = {
    // Mode 1: no confirmation dialog (the user has just been asked); programs may still object.
    {"org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", "Logout", {1u}},
    {"org.kde.Shutdown", "/Shutdown", "org.kde.Shutdown", "logout", {}},
    {"org.xfce.SessionManager", "/org/xfce/SessionManager", "org.xfce.Session.Manager", "Logout", {false, true}},
};

} // namespace

std::string powerActionName(PowerAction action) {
    switch (action) {
    case PowerAction::powerOff: return trGb("关机");
    case PowerAction::reboot: return trGb("重启");
    case PowerAction::logOff: return trGb("注销");
    case PowerAction::suspend: return trGb("休眠");
    case PowerAction::hibernate: return trGb("冬眠");
    }
    return {};
}

std::string powerQuestion(PowerAction action, bool force) {
    const std::string name = powerActionName(action);
    std::string text = trGb("您确定要%1吗?", {name});
    if (force)
        text += trGb("\r\n\r\n由于您按下了Ctrl键，因此若选择是将强制%1", {name});
    return text;
}

std::string powerFailureTitle() { return trGb("任务执行失败"); }

// A part may occur anywhere in the text, so list order settles overlaps. For example,
// "org.freedesktop.login1.BlockedByInhibitorLock: ..." yields the Ctrl hint.
std::string powerFailureReason(const std::string& error) {
    // By the D-Bus error name at the start of the error text; the first that matches wins.
    static const struct {
        const char* part;
        const char* reason;
    } reasons[] = {
        {"InteractiveAuthorizationRequired", "需要身份验证，但没有可用的验证程序"},
        {"org.freedesktop.DBus.Error.AccessDenied", "权限不足，系统拒绝了该操作"},
        {"org.freedesktop.DBus.Error.AuthFailed", "身份验证失败"},
        {"org.freedesktop.DBus.Error.ServiceUnknown", "系统电源服务（systemd-logind）不可用"},
        {"org.freedesktop.DBus.Error.NameHasNoOwner", "系统电源服务（systemd-logind）不可用"},
        {"D-Bus not connected", "无法连接系统总线（D-Bus）"},
        {"org.freedesktop.DBus.Error.NoReply", "系统电源服务没有响应"},
        {"org.freedesktop.DBus.Error.Timeout", "系统电源服务没有响应"},
        {"BlockedByInhibitorLock", "被其他程序阻止（可按住 Ctrl 键强制执行）"},
        {"OperationInProgress", "已有其他电源操作正在进行"},
        {"NotSupported", "本机不支持该操作"},
        {"SleepVerbNotSupported", "本机不支持该操作"},
    };
    for (const auto& r : reasons)
        if (error.find(r.part) != std::string::npos)
            return utf8ToGb(r.reason);
    return {};
}

std::string powerFailureText(PowerAction action, const std::string& error) {
    std::string text = powerActionName(action) + trGb("操作执行失败！");
    // An unrecognised error leaves only the generic sentence.
    if (const std::string reason = powerFailureReason(error); !reason.empty())
        text += trGb("\r\n原因：") + reason;
    return text;
}

LogindPower::LogindPower(QDBusConnection system, QDBusConnection session, int timeoutMs)
    : m_system(std::move(system)), m_session(std::move(session)), m_timeoutMs(timeoutMs) {}

// result starts as not ok, so a timeout or an error reply is a failure. Only a ReplyMessage counts
// as success.
PowerResult LogindPower::call(QDBusConnection& bus, const QString& service, const QString& path,
                              const QString& interface, const QString& method, const QVariantList& args,
                              bool interactive) {
    PowerResult result;
    if (!bus.isConnected()) {
        // No call is made on a dead bus; this prefix is the one powerFailureReason looks for.
        result.error = "D-Bus not connected: " + bus.lastError().message().toStdString();
        return result;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(args);
    // logind may then ask the user to authenticate (polkit) instead of refusing at once.
    message.setInteractiveAuthorizationAllowed(interactive);
    // Blocks the calling thread for up to m_timeoutMs (120 s by default), long enough for a polkit
    // password dialog.
    const QDBusMessage reply = bus.call(message, QDBus::Block, m_timeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        result.ok = true;
        return result;
    }
    result.error = (reply.errorName() + QStringLiteral(": ") + reply.errorMessage()).toStdString();
    return result;
}

// True when a session manager was called, with its outcome, success or not, in `result`. False
// when none is registered or the session bus is down, so run falls back to logind.
bool LogindPower::graceful(PowerResult& result) {
    QDBusConnectionInterface* names = m_session.isConnected() ? m_session.interface() : nullptr;
    if (!names)
        return false;
    for (const SessionManager& m : kSessionManagers) {
        if (!names->isServiceRegistered(QString::fromLatin1(m.service)))
            continue;
        result = call(m_session, QString::fromLatin1(m.service), QString::fromLatin1(m.path),
                      QString::fromLatin1(m.interface), QString::fromLatin1(m.method), m.args, true);
        return true;
    }
    return false;
}

PowerResult LogindPower::run(PowerAction action, bool force) {
    if (action == PowerAction::logOff) {
        PowerResult result;
        // A forced log off never asks the session manager, so programs get no chance to object.
        if (!force && graceful(result))
            return result;
        // The caller's own session ("auto"); ending it stops every program in it.
        return call(m_system, kLogind, kManagerPath + QStringLiteral("/session/auto"),
                    QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Terminate"), {}, true);
    }
    const QString method = managerMethod(action);
    // For example, a forced reboot calls RebootWithFlags with 16 (1 << 4). Any refusal other than
    // an unknown method or bad arguments is returned as it is.
    if (force) {
        PowerResult result = call(m_system, kLogind, kManagerPath, kManager, method + QStringLiteral("WithFlags"),
                                  {QVariant::fromValue<qulonglong>(kSkipInhibitors)}, true);
        // Older logind has no *WithFlags method or no skip flag; there a caller with the right
        // to override inhibitors gets it through the plain call.
        if (result.ok || (result.error.find("UnknownMethod") == std::string::npos &&
                          result.error.find("InvalidArgs") == std::string::npos))
            return result;
    }
    // The true argument is logind's interactive flag, matching the interactive authorisation
    // allowed on the message.
    return call(m_system, kLogind, kManagerPath, kManager, method, {true}, true);
}

namespace {
// Atomic, so installing and reading may happen on different threads. The pointee is not owned and
// must outlive its installation.
std::atomic<PowerService*> g_installed{nullptr};
} // namespace

PowerService& powerService() {
    if (PowerService* s = g_installed.load())
        return *s;
    // Built only on the first call made while nothing is installed. It then lives until exit, so
    // setPowerService(nullptr) returns to this same instance.
    static LogindPower real(QDBusConnection::systemBus(), QDBusConnection::sessionBus());
    return real;
}

void setPowerService(PowerService* s) { g_installed.store(s); }

} // namespace qv
