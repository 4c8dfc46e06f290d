#include "DeliveryBarriers.h"
#include "SettingsSuite.h"
#include "SharedStore.h"
#include "SnapshotPublisher.h"
#include "SnapshotSignal.h"
#include "Storage.h"
#include "TestClock.h"
#include "TestResources.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::busCaughtUp;
using Tallyglass::Test::folderCaughtUp;

namespace {

// How the helper process can be reached.
enum class Road {
    Both, // same session bus, same settings folder
    FolderOnly, // no session bus (a command over SSH)
    BusOnly, // a settings folder of its own
};

UsageSnapshot sampleSnapshot(int minutes)
{
    UsageSnapshot snapshot;
    snapshot.fetchedAt = Test::utc("2025-03-14T09:00:00").addSecs(60 * minutes);
    snapshot.plan = Plan::Free;
    snapshot.values = { MetricValue { QStringLiteral("kvReads"), QStringLiteral("KV reads"), 17,
        170, std::nullopt, 100000, QStringLiteral("count") } };
    snapshot.source = QStringLiteral("a||free");
    return snapshot;
}

QByteArray encoded(const UsageSnapshot &snapshot)
{
    return snapshot.toJsonBytes().toBase64();
}

// The settings folder's parent for Road::BusOnly.
QString otherConfigFolder()
{
    return qEnvironmentVariable("TALLYGLASS_TEST_SCRATCH") + QStringLiteral("/other");
}

void startHelper(QProcess &helper, Road road, const QStringList &arguments)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    if (road == Road::FolderOnly)
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    if (road == Road::BusOnly) {
        QDir().mkpath(otherConfigFolder());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), otherConfigFolder());
    }
    helper.setProcessEnvironment(environment);
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(QStringLiteral(SETTINGS_HELPER), arguments);
}

} // namespace

Q_DECLARE_METATYPE(Road)

// The snapshot signal between two real processes, with and without a session bus.
class SnapshotSignalTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(Test::useKeychainGroup(QString()));
    }

    void init()
    {
        QDir(Storage::fromEnvironment().folder).removeRecursively();
        QDir(otherConfigFolder()).removeRecursively();
    }

    void posterReceivesItsOwnPost()
    {
        SnapshotSignal observer(
            Storage::fromEnvironment().folder, SharedStore::snapshotChangedName());
        QSignalSpy received(&observer, &SnapshotSignal::received);
        QCoro::waitFor(SnapshotPublisher::save(Storage::fromEnvironment(), sampleSnapshot(1)));
        // Awaiting the post runs the event loop: the signal may be in already.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
        QCOMPARE(
            received.first().first().toString(), QStringLiteral("dev.tallyglass.snapshotChanged"));
    }

    void roads_data()
    {
        QTest::addColumn<Road>("road");
        QTest::newRow("bus and folder") << Road::Both;
        QTest::newRow("folder only") << Road::FolderOnly;
        QTest::newRow("bus only") << Road::BusOnly;
    }

    void otherProcessPosts_data() { roads_data(); }

    void otherProcessPosts()
    {
        QFETCH(Road, road);
        SnapshotSignal observer(
            Storage::fromEnvironment().folder, SharedStore::snapshotChangedName());
        QSignalSpy received(&observer, &SnapshotSignal::received);
        const auto snapshot = sampleSnapshot(2);
        QProcess helper;
        startHelper(helper, road,
            { QStringLiteral("save-snapshot"), QString::fromLatin1(encoded(snapshot)) });
        QVERIFY(helper.waitForFinished(10000));
        QCOMPARE(helper.exitCode(), 0);
        QVERIFY(received.count() > 0 || received.wait(10000));
        QCOMPARE(received.first().first().toString(), SharedStore::snapshotChangedName());
        if (road != Road::BusOnly)
            QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared), snapshot);
    }

    // A post arrives by both roads; whichever comes second is not another post.
    void bothRoadsDeliverEachPostOnce()
    {
        SnapshotSignal observer(
            Storage::fromEnvironment().folder, SharedStore::snapshotChangedName());
        QSignalSpy received(&observer, &SnapshotSignal::received);
        constexpr int posts = 8;
        for (int i = 0; i < posts; ++i) {
            QProcess helper;
            startHelper(helper, Road::Both,
                { QStringLiteral("save-snapshot"),
                    QString::fromLatin1(encoded(sampleSnapshot(i))) });
            QVERIFY(helper.waitForFinished(10000));
            QCOMPARE(helper.exitCode(), 0);
            QTRY_COMPARE(received.count(), i + 1);
            // The other road arrives too, and is no second post. The bus
            // routed the finished helper's signal before it answered the
            // helper's ping, so a marker sent on this process's connection
            // afterwards arrives after it.
            QVERIFY(busCaughtUp());
            QVERIFY(folderCaughtUp(Storage::fromEnvironment().folder));
            QCOMPARE(received.count(), i + 1);
        }
        QCOMPARE(received.count(), posts);
    }

    void otherProcessObserves_data() { roads_data(); }

    void otherProcessObserves()
    {
        QFETCH(Road, road);
        QProcess helper;
        startHelper(helper, road, { QStringLiteral("wait-signal"), QStringLiteral("20000") });
        QVERIFY(helper.waitForReadyRead(10000));
        QCOMPARE(helper.readLine().trimmed(), QByteArray("ready"));
        const auto snapshot = sampleSnapshot(3);
        QCoro::waitFor(SnapshotPublisher::save(Storage::fromEnvironment(), snapshot));
        // Awaiting the post runs the event loop: the helper may be done already.
        QVERIFY(helper.state() == QProcess::NotRunning || helper.waitForFinished(30000));
        QCOMPARE(helper.exitCode(), 0);
        const auto lines = helper.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), QByteArray("received dev.tallyglass.snapshotChanged"));
        QCOMPARE(lines.at(1), road == Road::BusOnly ? QByteArray("none") : encoded(snapshot));
    }
};

QTEST_GUILESS_MAIN(SnapshotSignalTest)
#include "tst_snapshotsignal.moc"
