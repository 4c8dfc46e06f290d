#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QStringList>

namespace Tallyglass::Test {

// The host's side of a tray, on a connection of its own to the test's bus,
// in the test's process: a StatusNotifierWatcher whose host comes and goes at
// the test's word, and calls to an item as a tray host makes them. Calls run
// the event loop while they wait, so that an item served by this process
// answers them.
class TrayHost : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    TrayHost();
    ~TrayHost() override;

    // Serves the watcher and takes its name; false when that fails.
    bool start();
    // Gives up the name and forgets the items registered so far.
    void stop();

    bool hostRegistered() const { return m_host; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return m_items; }
    // The argument of each RegisterStatusNotifierItem so far.
    QStringList registrations() const { return m_registrations; }
    // A host registers, or leaves (and the watcher drops its items, as
    // watchers living in the host do).
    void setHostRegistered(bool registered);
    // Drops the items and says so, as a watcher does that found one wanting.
    void dropItems();

    QDBusConnection bus() const { return m_bus; }
    QDBusMessage call(const QString &service, const QString &path, const QString &interface,
        const QString &method, const QVariantList &arguments = {});
    // A property of the item at service, as a Properties.Get call answers it.
    QVariant property(
        const QString &service, const QString &path, const QString &interface, const QString &name);
    // The Introspect XML of an object.
    QString introspect(const QString &service, const QString &path);

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString &service);
    void RegisterStatusNotifierHost(const QString &) { }

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierItemUnregistered(const QString &service);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

private:
    QDBusConnection m_bus;
    bool m_host = true;
    QStringList m_items;
    QStringList m_registrations;
};

// Keeps the D-Bus signals it is connected to, as their messages.
class SignalRecorder : public QObject
{
    Q_OBJECT

public:
    // Records signal of interface at path from service on bus; false when
    // the match cannot be added.
    bool listen(QDBusConnection bus, const QString &service, const QString &path,
        const QString &interface, const QString &signal);
    QList<QDBusMessage> received;

public Q_SLOTS:
    void receive(const QDBusMessage &message) { received.append(message); }
};

} // namespace Tallyglass::Test
