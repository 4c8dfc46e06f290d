#include "DeliveryBarriers.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTest>

namespace Tallyglass::Test {

namespace {

class MarkerCounter : public QObject
{
    Q_OBJECT

public:
    int markers = 0;

public Q_SLOTS:
    void arrived() { ++markers; }
};

} // namespace

bool busCaughtUp(const QDBusConnection &sender)
{
    auto bus = QDBusConnection::sessionBus();
    const auto path = QStringLiteral("/dev/tallyglass/test");
    const auto interface = QStringLiteral("dev.tallyglass.Test");
    const auto name = QStringLiteral("Marker");
    MarkerCounter counter;
    if (!bus.connect(QString(), path, interface, name, &counter, SLOT(arrived())))
        return false;
    // The bus has the match rule once it has answered a call sent after it.
    const auto ping = bus.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
    const bool arrived = ping.type() == QDBusMessage::ReplyMessage
        && sender.send(QDBusMessage::createSignal(path, interface, name))
        && QTest::qWaitFor([&counter] { return counter.markers > 0; }, 10000);
    bus.disconnect(QString(), path, interface, name, &counter, SLOT(arrived()));
    return arrived;
}

bool folderCaughtUp(const QString &folder)
{
    QFileSystemWatcher watcher({ folder });
    QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
    QFile marker(folder + QStringLiteral("/marker"));
    if (!marker.open(QIODevice::WriteOnly))
        return false;
    marker.close();
    const bool arrived = QTest::qWaitFor([&changed] { return !changed.isEmpty(); }, 10000);
    marker.remove();
    return arrived;
}

} // namespace Tallyglass::Test

#include "DeliveryBarriers.moc"
