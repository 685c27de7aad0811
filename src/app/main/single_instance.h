#pragma once
// One window for many starts: the first start owns a name on the session bus; a later start
// hands its paths to it over D-Bus and ends, and the running window loads them and comes up.

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>

#include <string>
#include <vector>

namespace qv {

class SingleInstance : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.quorvane.Quorvane")

public:
    static constexpr const char* kServiceName = "io.github.quorvane.Quorvane";
    static constexpr const char* kObjectPath = "/io/github/quorvane/Quorvane";

    explicit SingleInstance(QDBusConnection bus, QObject* parent = nullptr);

    // True when this process now answers for the program; false when another one does or there
    // is no session bus.
    bool claim();
    // Hands `diskPaths` to the running program; true when it took them.
    bool handOver(const std::vector<std::string>& diskPaths);

public slots:
    // D-Bus: the paths as on-disk bytes, each followed by a NUL (no path holds one). Only calls
    // from this user's own processes are taken.
    void Open(const QByteArray& paths);

signals:
    void pathsReceived(const std::vector<std::string>& diskPaths);

private:
    QDBusConnection m_bus;
};

} // namespace qv
