#pragma once
// A private D-Bus daemon with a fake systemd-logind (and, on request, a GNOME-style session
// manager) for the power tests. Each call is recorded as "Object:Method(args)" with "+i" when the
// caller allowed interactive authorisation; the fake can refuse every call, or only the
// *WithFlags calls as an older logind does. Needs a QCoreApplication.

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <memory>
#include <mutex>

namespace qv::test {

class FakeLogindObject : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QStringList takeCalls();
    void refuse(bool all, bool onlyWithFlags);
    // Every call fails with this D-Bus error from now on.
    void refuseWith(const QString& errorName);

private:
    std::mutex m_mutex;
    QStringList m_calls;
    bool m_refuseAll = false;
    bool m_refuseFlags = false;
    QString m_errorName = QStringLiteral("org.freedesktop.login1.BlockedByInhibitorLock");
};

class FakeLogind {
public:
    FakeLogind();
    ~FakeLogind();
    bool started() const { return m_started; }
    // A connection for the code under test (serves as system and session bus).
    QDBusConnection client() const;
    void addSessionManager();
    void removeLogind();
    QStringList takeCalls() { return m_object.takeCalls(); }
    void refuse(bool all, bool onlyWithFlags = false) { m_object.refuse(all, onlyWithFlags); }
    void refuseWith(const QString& errorName) { m_object.refuseWith(errorName); }

private:
    QProcess m_daemon;
    QString m_address;
    QThread m_thread;
    FakeLogindObject m_object;
    bool m_started = false;
};

} // namespace qv::test
