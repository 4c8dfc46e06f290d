#include "FreedesktopNotifier.h"

#include "DisplayLine.h"
#include "Resources.h"

#include <QCoreApplication>
#include <QCoroDBusPendingCall>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace Tallyglass {

namespace {

const auto service = QStringLiteral("org.freedesktop.Notifications");
const auto path = QStringLiteral("/org/freedesktop/Notifications");
const auto interface = QStringLiteral("org.freedesktop.Notifications");
const auto defaultAction = QStringLiteral("default");
constexpr int statusTimeoutMs = 2000;

QDBusMessage methodCall(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

QVariantMap hints()
{
    QVariantMap hints { { QStringLiteral("sound-name"), QStringLiteral("message-new-instant") } };
    // The desktop entry the application names (QGuiApplication's
    // desktopFileName), else the bundle identifier.
    auto desktopEntry = QCoreApplication::instance()
        ? QCoreApplication::instance()->property("desktopFileName").toString()
        : QString();
    if (desktopEntry.isEmpty())
        desktopEntry = Resources::infoString(QStringLiteral("CFBundleIdentifier"));
    if (!desktopEntry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), desktopEntry);
    return hints;
}

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QObject *parent)
    : Notifier(parent)
    , m_bus(std::move(bus))
    , m_watcher(service, m_bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
        SLOT(actionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
        SLOT(notificationClosed(uint, uint)));
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        &FreedesktopNotifier::serverChanged);
}

FreedesktopNotifier::~FreedesktopNotifier() = default;

QString FreedesktopNotifier::appName()
{
    return QStringLiteral("Tallyglass");
}

void FreedesktopNotifier::post(
    const QString &id, const QString &title, const QString &body, const QUrl &url)
{
    m_queue.append(Request { id, displayLine(title), displayLine(body), url });
    sendNext();
}

void FreedesktopNotifier::requestPermission() { }

QCoro::Task<NotificationAuthorization> FreedesktopNotifier::authorizationStatus()
{
    const auto call
        = m_bus.asyncCall(methodCall(QStringLiteral("GetServerInformation")), statusTimeoutMs);
    const auto reply = co_await call;
    co_return reply.type() == QDBusMessage::ReplyMessage ? NotificationAuthorization::Authorized
                                                         : NotificationAuthorization::Denied;
}

void FreedesktopNotifier::sendNext()
{
    if (m_sending || m_queue.isEmpty())
        return;
    m_sending = true;
    if (m_capabilities)
        notify(m_queue.first());
    else
        fetchCapabilities();
}

void FreedesktopNotifier::fetchCapabilities()
{
    auto *watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(methodCall(QStringLiteral("GetCapabilities"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this](QDBusPendingCallWatcher *finished) {
            finished->deleteLater();
            const QDBusPendingReply<QStringList> reply = *finished;
            // A failed query is asked again with the next post.
            if (reply.isValid())
                m_capabilities = reply.value();
            if (!m_queue.isEmpty())
                notify(m_queue.first());
        });
}

void FreedesktopNotifier::notify(const Request &request)
{
    auto message = methodCall(QStringLiteral("Notify"));
    QStringList actions;
    if (serverCan(QStringLiteral("actions")))
        actions << defaultAction << tr("Open dashboard");
    const auto body
        = serverCan(QStringLiteral("body-markup")) ? request.body.toHtmlEscaped() : request.body;
    message << appName() << m_serverIds.value(request.id, 0u) << QString() << request.title << body
            << actions << hints() << qint32(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, request](QDBusPendingCallWatcher *finished) {
            finished->deleteLater();
            const QDBusPendingReply<uint> reply = *finished;
            if (reply.isValid())
                remember(request, reply.value());
            if (!m_queue.isEmpty())
                m_queue.removeFirst();
            m_sending = false;
            sendNext();
        });
}

bool FreedesktopNotifier::serverCan(const QString &capability) const
{
    return m_capabilities && m_capabilities->contains(capability);
}

void FreedesktopNotifier::remember(const Request &request, uint serverId)
{
    const auto previous = m_serverIds.find(request.id);
    if (previous != m_serverIds.end() && *previous != serverId)
        m_shown.remove(*previous);
    m_serverIds.insert(request.id, serverId);
    m_shown.insert(serverId, Shown { request.id, request.url });
}

void FreedesktopNotifier::actionInvoked(uint serverId, const QString &actionKey)
{
    // Every client of the server receives this signal: only our ids count.
    const auto shown = m_shown.constFind(serverId);
    if (actionKey != defaultAction || shown == m_shown.constEnd())
        return;
    Q_EMIT clicked(shown->url);
}

void FreedesktopNotifier::notificationClosed(uint serverId, uint reason)
{
    Q_UNUSED(reason)
    const auto shown = m_shown.find(serverId);
    if (shown == m_shown.end())
        return;
    // The note may already show again under a newer id.
    if (m_serverIds.value(shown->id) == serverId)
        m_serverIds.remove(shown->id);
    m_shown.erase(shown);
}

void FreedesktopNotifier::serverChanged()
{
    // Ids and capabilities belonged to the previous server.
    m_capabilities.reset();
    m_serverIds.clear();
    m_shown.clear();
}

} // namespace Tallyglass
