#include "DeliveryBarriers.h"
#include "SystemClocks.h"
#include "WakeMonitor.h"

#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::busCaughtUp;

namespace {

// Clocks the test moves by hand.
class ManualClocks : public SystemClocks
{
public:
    double bootTime() const override { return boot; }
    double monotonic() const override { return mono; }
    void advance(double awake, double asleep = 0)
    {
        boot += awake + asleep;
        mono += awake;
    }

    double boot = 1000;
    double mono = 400;
};

} // namespace

class WakeMonitorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clockDrift_data()
    {
        QTest::addColumn<double>("awake");
        QTest::addColumn<double>("asleep");
        QTest::addColumn<int>("wakes");
        QTest::newRow("a minute awake") << 60.0 << 0.0 << 0;
        QTest::newRow("jitter below the threshold") << 60.0 << 1.0 << 0;
        QTest::newRow("an hour asleep") << 10.0 << 3600.0 << 1;
    }

    void clockDrift()
    {
        QFETCH(double, awake);
        QFETCH(double, asleep);
        auto clocks = std::make_shared<ManualClocks>();
        WakeMonitor monitor(clocks, QDBusConnection(QStringLiteral("none")), std::chrono::hours(1));
        QSignalSpy wakes(&monitor, &WakeMonitor::woke);
        QSignalSpy ticks(&monitor, &WakeMonitor::tick);
        clocks->advance(awake, asleep);
        monitor.check();
        QTEST(int(wakes.size()), "wakes");
        QCOMPARE(ticks.size(), 1);
        QCOMPARE(ticks.first().first().toDouble(), clocks->boot);
        // The same drift is reported once only.
        clocks->advance(60);
        monitor.check();
        QTEST(int(wakes.size()), "wakes");
    }

    void logindResume()
    {
        auto clocks = std::make_shared<ManualClocks>();
        auto bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        // A stand-in for logind on its own connection to the test's private bus.
        auto logind = QDBusConnection::connectToBus(
            QDBusConnection::SessionBus, QStringLiteral("fake-logind"));
        QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));
        WakeMonitor monitor(clocks, bus, std::chrono::hours(1));
        QSignalSpy wakes(&monitor, &WakeMonitor::woke);

        auto prepare = [&](bool sleeping) {
            auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"),
                QStringLiteral("PrepareForSleep"));
            signal << sleeping;
            QVERIFY(logind.send(signal));
        };
        // The bus holds the monitor's match rules once it has answered a call
        // sent after them on the same connection; a signal the other
        // connection sends before that may reach no one.
        const auto ping = bus.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
        QCOMPARE(ping.type(), QDBusMessage::ReplyMessage);
        prepare(true);
        clocks->advance(1, 600);
        prepare(false);
        // Both went through the monitor once a marker sent after them has.
        QVERIFY(busCaughtUp(logind));
        QCOMPARE(wakes.size(), 1);
        // The clocks' drift from that sleep is not a second wake.
        monitor.check();
        QCOMPARE(wakes.size(), 1);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
    }
};

QTEST_GUILESS_MAIN(WakeMonitorTest)
#include "tst_wakemonitor.moc"
