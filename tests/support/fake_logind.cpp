/*
 * Starts a private dbus-daemon and serves one FakeLogindObject on it from a worker thread, so a
 * test's blocking call on the caller connection still gets its reply. The object records each call
 * under a mutex and answers with an empty reply or an error, depending on the refusal flags the
 * test sets. Connections are looked up by name, so the destructor and helpers reach the ones the
 * constructor opened.
 */
#include "support/fake_logind.h"

#include <QDBusMessage>

#include <utility>

namespace qv::test {

bool FakeLogindObject::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    QStringList args;
    for (const QVariant& v : message.arguments())
        args << v.toString();
    // Only the last path segment is kept: PowerOff(true) sent to /org/freedesktop/login1 records
    // as login1:PowerOff(true), with +i added when interactive authorisation was allowed.
    const QString call = message.path().section('/', -1) + ':' + message.member() + '(' + args.join(',') + ')' +
                         (message.isInteractiveAuthorizationAllowed() ? "+i" : "");
    std::lock_guard lock(m_mutex);
    m_calls << call;
    // A full refusal wins over the flags-only one, and every message counts as handled.
    if (m_refuseAll)
        connection.send(message.createErrorReply(m_errorName, "refused"));
    else if (m_refuseFlags && message.member().endsWith("WithFlags"))
        connection.send(message.createErrorReply("org.freedesktop.DBus.Error.InvalidArgs", "unknown flags"));
    else
        connection.send(message.createReply());
    return true;
}

QStringList FakeLogindObject::takeCalls() {
    std::lock_guard lock(m_mutex);
    // Returns the calls since the last take and leaves the list empty.
    return std::exchange(m_calls, {});
}

void FakeLogindObject::refuse(bool all, bool onlyWithFlags) {
    std::lock_guard lock(m_mutex);
    m_refuseAll = all;
    m_refuseFlags = onlyWithFlags;
}

void FakeLogindObject::refuseWith(const QString& errorName) {
    std::lock_guard lock(m_mutex);
    // The name outlives the refusal: a later refuse(false) stops refusing but keeps this name for
    // the next full refusal.
    m_refuseAll = true;
    m_errorName = errorName;
}

FakeLogind::FakeLogind() {
    m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    // On failure m_started stays false, so a test checks started() before using the bus.
    if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
        return;
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QDBusConnection service = QDBusConnection::connectToBus(m_address, "fake-login1");
    // The service answers from a thread of its own while the caller blocks.
    m_object.moveToThread(&m_thread);
    m_thread.start();
    m_started = service.isConnected() &&
                service.registerVirtualObject("/org/freedesktop/login1", &m_object, QDBusConnection::SubPath) &&
                service.registerService("org.freedesktop.login1");
}

FakeLogind::~FakeLogind() {
    QDBusConnection::connectToBus(m_address, "fake-login1").unregisterObject("/org/freedesktop/login1");
    QDBusConnection::connectToBus(m_address, "fake-session").unregisterObject("/org/gnome/SessionManager");
    for (const char* name : {"caller", "fake-login1", "fake-session"})
        QDBusConnection::disconnectFromBus(name);
    m_thread.quit();
    m_thread.wait();
    m_daemon.kill();
    m_daemon.waitForFinished(5000);
}

QDBusConnection FakeLogind::client() const { return QDBusConnection::connectToBus(m_address, "caller"); }

void FakeLogind::addSessionManager() {
    QDBusConnection session = QDBusConnection::connectToBus(m_address, "fake-session");
    session.registerVirtualObject("/org/gnome/SessionManager", &m_object);
    session.registerService("org.gnome.SessionManager");
}

void FakeLogind::removeLogind() {
    // Only the bus name goes; the object stays registered, so callers looking up login1 by name no
    // longer find it.
    QDBusConnection::connectToBus(m_address, "fake-login1").unregisterService("org.freedesktop.login1");
}

} // namespace qv::test
