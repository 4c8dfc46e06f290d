#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace Tallyglass::Test {

// A minimal org.kde.StatusNotifierWatcher with a host, on a bus of the test's
// own: enough for Qt's tray icon to register its item here.
class StatusNotifierWatcher : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    // Takes the watcher's name on bus; false when that fails.
    bool start(QDBusConnection bus);
    // Gives up the name and forgets the items registered so far.
    void stop();

    bool hostRegistered() const
    {
        ++m_hostQueries;
        return true;
    }
    // How often an item asked whether a host is registered since start: once
    // it has, the answer reaches the item before any later call of the test.
    int hostQueries() const { return m_hostQueries; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return m_items; }
    // The bus name of the first item registered, or empty.
    QString itemService() const { return m_services.value(0); }
    // The title of that item's tooltip; empty when there is none or it
    // does not answer.
    QString itemTooltipTitle() const;
    // The same of the item served under service on bus, whichever watcher
    // it registered with.
    static QString tooltipTitle(const QDBusConnection &bus, const QString &service);

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString &service);
    void RegisterStatusNotifierHost(const QString &) { }

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierHostRegistered();

private:
    QDBusConnection m_bus { QStringLiteral("none") };
    QStringList m_items;
    QStringList m_services;
    mutable int m_hostQueries = 0;
};

} // namespace Tallyglass::Test
