#pragma once

#include "Notifier.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

namespace Tallyglass {

// Notifications through the desktop's notification server
// (org.freedesktop.Notifications on the session bus).
//
// Posts go out one at a time, so a note posted again before the server
// answered the first still replaces it. The server's ids of the notifications
// shown are kept in memory: a post with the same note id replaces the one on
// screen, and only clicks on those ids are reported. Clicking is offered only
// when the server lists the "actions" capability. A server that reads markup
// in the body ("body-markup") gets the body escaped, so that it shows the
// text as it is.
class FreedesktopNotifier : public Notifier
{
    Q_OBJECT

public:
    // bus is normally the session bus; when it is not connected nothing is
    // shown and the status is Denied.
    explicit FreedesktopNotifier(QDBusConnection bus, QObject *parent = nullptr);
    ~FreedesktopNotifier() override;

    void post(
        const QString &id, const QString &title, const QString &body, const QUrl &url) override;

    // Freedesktop servers have no per-application permission: nothing to ask.
    void requestPermission() override;

    // Authorized when a notification server answers on the bus within two
    // seconds, Denied otherwise. Never blocks the event loop.
    QCoro::Task<NotificationAuthorization> authorizationStatus() override;

    // The application name the server shows.
    static QString appName();

private Q_SLOTS:
    void actionInvoked(uint serverId, const QString &actionKey);
    void notificationClosed(uint serverId, uint reason);
    void serverChanged();

private:
    struct Request
    {
        QString id;
        QString title;
        QString body;
        QUrl url;
    };

    struct Shown
    {
        QString id;
        QUrl url;
    };

    void sendNext();
    void fetchCapabilities();
    void notify(const Request &request);
    void remember(const Request &request, uint serverId);
    bool serverCan(const QString &capability) const;

    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
    QList<Request> m_queue; // the first one is in flight while m_sending
    bool m_sending = false;
    std::optional<QStringList> m_capabilities; // unknown until the server told us
    QHash<QString, uint> m_serverIds; // note id -> server id, while shown
    QHash<uint, Shown> m_shown;
};

} // namespace Tallyglass
