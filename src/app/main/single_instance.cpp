#include "app/main/single_instance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include <unistd.h>

namespace qv {

SingleInstance::SingleInstance(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus)) {}

bool SingleInstance::claim() {
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    // Registered before the name is taken, so no call can reach the name without the object.
    if (!m_bus.registerObject(QString::fromLatin1(kObjectPath), this, QDBusConnection::ExportAllSlots))
        return false;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = m_bus.interface()->registerService(
        QString::fromLatin1(kServiceName), QDBusConnectionInterface::DontQueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return true;
    m_bus.unregisterObject(QString::fromLatin1(kObjectPath));
    return false;
}

bool SingleInstance::handOver(const std::vector<std::string>& diskPaths) {
    if (!m_bus.isConnected())
        return false;
    QByteArray packed;
    for (const std::string& p : diskPaths) {
        packed.append(p.data(), static_cast<qsizetype>(p.size()));
        packed.append('\0');
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kServiceName), QString::fromLatin1(kObjectPath),
                                                       QString::fromLatin1(kServiceName), QStringLiteral("Open"));
    call << packed;
    // The running window may be busy for a moment; a program that does not answer within the
    // time is treated as gone, and this start opens its own window.
    const QDBusMessage reply = m_bus.call(call, QDBus::BlockWithGui, 10000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void SingleInstance::Open(const QByteArray& paths) {
    if (calledFromDBus()) {
        const QDBusReply<uint> uid = connection().interface()->serviceUid(message().service());
        if (!uid.isValid() || uid.value() != ::getuid()) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not this user's process"));
            return;
        }
    }
    std::vector<std::string> out;
    for (qsizetype start = 0; start < paths.size();) {
        qsizetype end = paths.indexOf('\0', start);
        if (end < 0)
            end = paths.size();
        if (end > start)
            out.emplace_back(paths.constData() + start, static_cast<size_t>(end - start));
        start = end + 1;
    }
    emit pathsReceived(out);
}

} // namespace qv
