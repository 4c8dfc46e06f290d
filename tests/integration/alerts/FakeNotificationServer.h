#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

// A notification server on its own connection to the session bus: owns
// org.freedesktop.Notifications, records every Notify call and emits the
// server's signals on request.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call
    {
        QString appName;
        uint replacesId = 0;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        uint id = 0; // the id answered
    };

    explicit FakeNotificationServer(QStringList capabilities);
    ~FakeNotificationServer() override;

    // Owns the name; false when that failed.
    bool start();
    // The user chose an action of notification id.
    void invokeAction(uint id, const QString &actionKey);
    // The notification went away (2: dismissed by the user).
    void close(uint id, uint reason = 2);

    QList<Call> calls;

public Q_SLOTS:
    QStringList GetCapabilities();
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
        const QString &summary, const QString &body, const QStringList &actions,
        const QVariantMap &hints, int expireTimeout);
    void CloseNotification(uint id);
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion);

private:
    void emitSignal(const QString &name, const QVariantList &arguments);

    QString m_connectionName;
    QDBusConnection m_bus;
    QStringList m_capabilities;
    QSet<uint> m_open;
    uint m_nextId = 1;
};
