#include "StatusNotifierItem.h"

#include "DBusMenuExporter.h"
#include "StatusNotifierItemAdaptor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace Tallyglass {

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
// How many times in a row the item registers again after the watcher said
// it went.
constexpr int maxUndone = 3;

} // namespace

QString StatusNotifierItem::objectPath()
{
    return QStringLiteral("/StatusNotifierItem");
}

QString StatusNotifierItem::menuPath()
{
    return QStringLiteral("/MenuBar");
}

StatusNotifierItem::StatusNotifierItem(
    QDBusConnection bus, QString id, QString title, QObject *parent)
    : TrayItem(parent)
    , m_bus(std::move(bus))
    , m_watcher(watcherService, m_bus, QDBusServiceWatcher::WatchForOwnerChange)
    , m_adaptor(nullptr)
    , m_menu(nullptr)
{
    // Before anything is exported: Qt leaves out the methods whose types it
    // does not know yet.
    registerStatusNotifierTypes();
    m_adaptor = new StatusNotifierItemAdaptor(this, std::move(id), std::move(title), menuPath());
    m_menu = new DBusMenuExporter(m_bus, menuPath(), this);
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString &, const QString &, const QString &newOwner) {
            watcherOwnerChanged(newOwner);
        });
}

StatusNotifierItem::~StatusNotifierItem()
{
    if (m_started)
        m_bus.unregisterObject(objectPath());
}

void StatusNotifierItem::start()
{
    if (m_started)
        return;
    m_started = true;
    if (!m_bus.isConnected()) {
        setShown(false);
        return;
    }
    m_bus.registerObject(objectPath(), this, QDBusConnection::ExportAdaptors);
    m_bus.connect(watcherService, watcherPath, watcherService,
        QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(hostRegistered()));
    m_bus.connect(watcherService, watcherPath, watcherService,
        QStringLiteral("StatusNotifierHostUnregistered"), this, SLOT(askForHost()));
    m_bus.connect(watcherService, watcherPath, watcherService,
        QStringLiteral("StatusNotifierItemRegistered"), this, SLOT(itemRegistered(QString)));
    m_bus.connect(watcherService, watcherPath, watcherService,
        QStringLiteral("StatusNotifierItemUnregistered"), this, SLOT(itemUnregistered(QString)));
    registerWithWatcher();
}

void StatusNotifierItem::setIcon(const QList<QImage> &sizes)
{
    QList<StatusNotifierPixmap> pixmaps;
    for (const auto &image : sizes)
        pixmaps.append(StatusNotifierPixmap::of(image));
    m_adaptor->setIcon(std::move(pixmaps));
}

void StatusNotifierItem::setToolTip(const QString &title, const QString &text)
{
    m_adaptor->setToolTip({ {}, {}, title, text });
}

void StatusNotifierItem::setLabel(const QString &label, const QString &guide)
{
    m_adaptor->setLabel(label, guide);
}

void StatusNotifierItem::setMenu(const QList<QAction *> &actions)
{
    m_menu->setActions(actions);
}

void StatusNotifierItem::watcherOwnerChanged(const QString &newOwner)
{
    m_undone = 0;
    if (!m_started || !m_bus.isConnected())
        return;
    if (newOwner.isEmpty()) {
        ++m_attempt;
        setShown(false);
    } else {
        registerWithWatcher();
    }
}

void StatusNotifierItem::registerWithWatcher()
{
    const int attempt = ++m_attempt;
    auto call = QDBusMessage::createMethodCall(
        watcherService, watcherPath, watcherService, QStringLiteral("RegisterStatusNotifierItem"));
    call << m_bus.baseService();
    auto *reply = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(reply, &QDBusPendingCallWatcher::finished, this,
        [this, attempt](QDBusPendingCallWatcher *finished) {
            finished->deleteLater();
            if (attempt != m_attempt)
                return;
            if (finished->isError())
                setShown(false);
            else
                askForHost();
        });
}

// A watcher may run without any tray to show the items (yet).
void StatusNotifierItem::askForHost()
{
    const int attempt = m_attempt;
    auto call = QDBusMessage::createMethodCall(watcherService, watcherPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    auto *reply = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(reply, &QDBusPendingCallWatcher::finished, this,
        [this, attempt](QDBusPendingCallWatcher *finished) {
            finished->deleteLater();
            if (attempt != m_attempt)
                return;
            const QDBusMessage answer = finished->reply();
            // A watcher that does not say is taken at its word that it shows items.
            const bool hosted = answer.type() != QDBusMessage::ReplyMessage
                || answer.arguments().value(0).value<QDBusVariant>().variant().toBool();
            setShown(hosted);
        });
}

void StatusNotifierItem::hostRegistered()
{
    // A host that comes (back) may follow a watcher that dropped the items
    // of the one before it.
    m_undone = 0;
    registerWithWatcher();
}

// Watchers name an item "service/path", GNOME's "service@path", or by its
// service alone.
bool StatusNotifierItem::isThisItem(const QString &item) const
{
    const auto service = m_bus.baseService();
    return item == service || item.startsWith(service + QLatin1Char('/'))
        || item.startsWith(service + QLatin1Char('@'));
}

// GNOME's AppIndicator extension (the one for GNOME 45 and later) reads the
// label with the item's other properties but draws none until it changes. Its
// watcher says it has the item once the icon is on the bar, listening for
// changes: the label is told again then.
void StatusNotifierItem::itemRegistered(const QString &item)
{
    if (isThisItem(item))
        m_adaptor->announceLabel();
}

void StatusNotifierItem::itemUnregistered(const QString &item)
{
    if (!isThisItem(item))
        return;
    if (++m_undone > maxUndone) {
        ++m_attempt;
        setShown(false);
        return;
    }
    registerWithWatcher();
}

void StatusNotifierItem::setShown(bool shown)
{
    if (m_answered && shown == m_shown)
        return;
    m_answered = true;
    m_shown = shown;
    Q_EMIT shownChanged(shown);
}

} // namespace Tallyglass
