#include "StatusNotifierItem.h"

#include "DBusMenuExporter.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QtEndian>

namespace Tallyglass {

// One size of an icon: (iiay), 32-bit ARGB pixels in network byte order.
struct StatusNotifierPixmap
{
    int width = 0;
    int height = 0;
    QByteArray pixels;
};
using StatusNotifierPixmaps = QList<StatusNotifierPixmap>;

// (sa(iiay)ss): icon name, icon, title, text.
struct StatusNotifierToolTip
{
    QString iconName;
    StatusNotifierPixmaps icon;
    QString title;
    QString text;
};

} // namespace Tallyglass

Q_DECLARE_METATYPE(Tallyglass::StatusNotifierPixmap)
Q_DECLARE_METATYPE(Tallyglass::StatusNotifierToolTip)

namespace Tallyglass {

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString itemPath = QStringLiteral("/StatusNotifierItem");
const QString menuPath = QStringLiteral("/MenuBar");

StatusNotifierPixmap pixmapOf(const QImage &image)
{
    const auto argb = image.convertToFormat(QImage::Format_ARGB32);
    StatusNotifierPixmap pixmap { argb.width(), argb.height(), {} };
    pixmap.pixels.resize(qsizetype(argb.width()) * argb.height() * 4);
    auto *out = reinterpret_cast<uchar *>(pixmap.pixels.data());
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x, out += 4)
            qToBigEndian<quint32>(line[x], out);
    }
    return pixmap;
}

} // namespace

QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierPixmap &pixmap)
{
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.pixels;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierPixmap &pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.pixels;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierToolTip &tip)
{
    argument.beginStructure();
    argument << tip.iconName << tip.icon << tip.title << tip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierToolTip &tip)
{
    argument.beginStructure();
    argument >> tip.iconName >> tip.icon >> tip.title >> tip.text;
    argument.endStructure();
    return argument;
}

// The org.kde.StatusNotifierItem interface of the item's object; it keeps
// what the tray reads.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ noName)
    Q_PROPERTY(QString IconName READ noName)
    Q_PROPERTY(Tallyglass::StatusNotifierPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noName)
    Q_PROPERTY(Tallyglass::StatusNotifierPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ noName)
    Q_PROPERTY(Tallyglass::StatusNotifierPixmaps AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ noName)
    Q_PROPERTY(Tallyglass::StatusNotifierToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)

public:
    StatusNotifierItemAdaptor(StatusNotifierItem *item, QString id, QString title)
        : QDBusAbstractAdaptor(item)
        , m_item(item)
        , m_id(std::move(id))
        , m_title(std::move(title))
    { }

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return m_id; }
    QString title() const { return m_title; }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString noName() const { return {}; }
    StatusNotifierPixmaps iconPixmap() const { return m_icon; }
    StatusNotifierPixmaps noPixmaps() const { return {}; }
    StatusNotifierToolTip toolTip() const { return m_toolTip; }
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return QDBusObjectPath(menuPath); }

    void setIcon(StatusNotifierPixmaps icon)
    {
        m_icon = std::move(icon);
        Q_EMIT NewIcon();
    }

    void setToolTip(StatusNotifierToolTip tip)
    {
        m_toolTip = std::move(tip);
        Q_EMIT NewToolTip();
    }

public Q_SLOTS:
    void Activate(int x, int y) { Q_EMIT m_item->activated(QPoint(x, y)); }
    // The menu is read over dbusmenu; hosts that ask for it here get nothing.
    void ContextMenu(int, int) { }
    void SecondaryActivate(int, int) { }
    void Scroll(int, const QString &) { }

Q_SIGNALS:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString &status);

private:
    StatusNotifierItem *m_item;
    QString m_id;
    QString m_title;
    StatusNotifierPixmaps m_icon;
    StatusNotifierToolTip m_toolTip;
};

StatusNotifierItem::StatusNotifierItem(
    QDBusConnection bus, QString id, QString title, QObject *parent)
    : TrayItem(parent)
    , m_bus(std::move(bus))
    , m_service(
          QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid()))
    , m_watcher(watcherService, m_bus, QDBusServiceWatcher::WatchForOwnerChange)
    , m_adaptor(nullptr)
    , m_menu(new DBusMenuExporter(m_bus, menuPath, this))
{
    qDBusRegisterMetaType<StatusNotifierPixmap>();
    qDBusRegisterMetaType<StatusNotifierPixmaps>();
    qDBusRegisterMetaType<StatusNotifierToolTip>();
    m_adaptor = new StatusNotifierItemAdaptor(this, std::move(id), std::move(title));
    connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this,
        &StatusNotifierItem::registerWithWatcher);
    connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        ++m_attempt;
        setShown(false);
    });
}

StatusNotifierItem::~StatusNotifierItem()
{
    if (!m_started)
        return;
    m_bus.unregisterService(m_service);
    m_bus.unregisterObject(itemPath);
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
    m_bus.registerObject(itemPath, this, QDBusConnection::ExportAdaptors);
    // Hosts take a bus name or the unique name; the well-known one survives
    // in their lists as the item's name.
    if (!m_bus.registerService(m_service))
        m_service = m_bus.baseService();
    m_bus.connect(watcherService, watcherPath, watcherService,
        QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(askForHost()));
    registerWithWatcher();
}

void StatusNotifierItem::setIcon(const QList<QImage> &sizes)
{
    StatusNotifierPixmaps pixmaps;
    for (const auto &image : sizes)
        pixmaps.append(pixmapOf(image));
    m_adaptor->setIcon(std::move(pixmaps));
}

void StatusNotifierItem::setToolTip(const QString &title, const QString &text)
{
    m_adaptor->setToolTip({ {}, {}, title, text });
}

void StatusNotifierItem::setMenu(const QList<QAction *> &actions)
{
    m_menu->setActions(actions);
}

void StatusNotifierItem::registerWithWatcher()
{
    const int attempt = ++m_attempt;
    auto call = QDBusMessage::createMethodCall(
        watcherService, watcherPath, watcherService, QStringLiteral("RegisterStatusNotifierItem"));
    call << m_service;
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

void StatusNotifierItem::setShown(bool shown)
{
    if (m_answered && shown == m_shown)
        return;
    m_answered = true;
    m_shown = shown;
    Q_EMIT shownChanged(shown);
}

} // namespace Tallyglass

#include "StatusNotifierItem.moc"
