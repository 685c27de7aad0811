#pragma once
// Power actions through systemd-logind on the system bus: power off, reboot, log off, suspend and
// hibernate. A forced action skips inhibitor locks; otherwise logind honours them and may ask the
// user for authorisation. Logging off asks the desktop's session manager first, so programs can
// save their work; forced, or without a session manager, logind ends the session.

#include <QDBusConnection>

#include <string>

namespace qv {

enum class PowerAction { powerOff = 1, reboot = 2, logOff = 3, suspend = 4, hibernate = 5 };

// The name used in messages: "关机", "重启", "注销", "休眠", "冬眠" (engine text).
std::string powerActionName(PowerAction action);
// The question asked first: "您确定要关机吗?" and, when forced, the sentence about Ctrl.
std::string powerQuestion(PowerAction action, bool force);
// The warning shown when the action failed: title and text (engine text).
std::string powerFailureTitle();
// `error`: the D-Bus error of the refusal (PowerResult::error); its reason is added in words
// ("需要身份验证", "权限不足", "系统电源服务不可用", ...) when it is known.
std::string powerFailureText(PowerAction action, const std::string& error = {});
// Why logind refused, in words (engine text); empty for an unknown error.
std::string powerFailureReason(const std::string& error);

struct PowerResult {
    bool ok = false;
    std::string error; // the D-Bus error (UTF-8)
};

class PowerService {
public:
    virtual ~PowerService() = default;
    virtual PowerResult run(PowerAction action, bool force) = 0;
};

// logind's bit that ignores inhibitor locks in the *WithFlags methods.
constexpr unsigned long long kSkipInhibitors = 1ull << 4;

class LogindPower : public PowerService {
public:
    // `system` carries org.freedesktop.login1, `session` the desktop's session manager.
    LogindPower(QDBusConnection system, QDBusConnection session, int timeoutMs = 120000);
    PowerResult run(PowerAction action, bool force) override;

private:
    PowerResult call(QDBusConnection& bus, const QString& service, const QString& path, const QString& interface,
                     const QString& method, const QVariantList& args, bool interactive);
    bool graceful(PowerResult& result);

    QDBusConnection m_system;
    QDBusConnection m_session;
    int m_timeoutMs;
};

// The process-wide service: logind on the real buses unless another was put in place.
PowerService& powerService();
// Installs `s` (not owned); nullptr restores the default one.
void setPowerService(PowerService* s);

} // namespace qv
