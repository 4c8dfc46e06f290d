/*
 * Exercises the settings suite that is shared by name: the names derived from the Info values, the
 * usage snapshot written by SnapshotPublisher and read back by SharedStore, the change signal, and
 * the dashboard link. Test::useInfo or Test::useKeychainGroup sets the configuration first, and
 * the static SharedStore calls then answer from it, so a test must configure before it asks.
 * Saving a snapshot and posting the signal are coroutines that the tests run to their end with
 * QCoro::waitFor. Delivery of the signal comes later, through the event loop, which is why the
 * counts are waited for.
 */
#include "CaughtUp.h"
#include "SettingsSuite.h"
#include "SharedStore.h"
#include "SnapshotPublisher.h"
#include "SnapshotSignal.h"
#include "TestClock.h"
#include "TestResources.h"

#include <QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace Tallyglass;

namespace {

// Uses fixed values only, so two calls compare equal and a loaded snapshot can be checked against
// a fresh one. The nullopt among filled numbers makes the round trip show that an absent value
// stays absent.
UsageSnapshot sampleSnapshot()
{
    UsageSnapshot snapshot;
    snapshot.fetchedAt = Test::utc("2025-03-14T09:26:53");
    snapshot.plan = Plan::Paid;
    snapshot.values
        = { MetricValue { QStringLiteral("workerRequests"), QStringLiteral("Worker requests"), 1200,
            45000, std::nullopt, 10000000, QStringLiteral("count") } };
    snapshot.estimatedOverageUSD = 0;
    snapshot.source = QStringLiteral("a||paid");
    return snapshot;
}

} // namespace

// The shared suite's names, the cached snapshot and the dashboard link, with
// the session bus disabled (the change signal goes through the folder only).
class SharedStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so no row sees the files of
    // another.
    void init()
    {
        QDir(SettingsSuite::folder()).removeRecursively();
        QVERIFY(Test::useKeychainGroup(QString()));
    }

    // The signal name is the group followed by ".snapshotChanged". A group that is missing or not
    // a string counts as empty, which leaves the bare suffix with its leading dot.
    void groupNames_data()
    {
        QTest::addColumn<QJsonObject>("info");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("signalName");
        QTest::newRow("configured")
            << QJsonObject { { "CFUAppGroup", "dev.tallyglass" }, { "CFUKeychainGroup", "" } }
            << "dev.tallyglass"
            << "dev.tallyglass.snapshotChanged";
        QTest::newRow("missing") << QJsonObject { { "CFUKeychainGroup", "" } } << ""
                                 << ".snapshotChanged";
        QTest::newRow("not a string") << QJsonObject { { "CFUAppGroup", true } } << ""
                                      << ".snapshotChanged";
    }

    void groupNames()
    {
        QFETCH(QJsonObject, info);
        QVERIFY(Test::useInfo(info));
        QTEST(SharedStore::appGroup(), "group");
        QTEST(SharedStore::snapshotChangedName(), "signalName");
    }

    void snapshotRoundTrip_data()
    {
        QTest::addColumn<QString>("group");
        QTest::newRow("named group") << QStringLiteral("dev.tallyglass");
        QTest::newRow("empty group") << QString();
    }

    void snapshotRoundTrip()
    {
        QFETCH(QString, group);
        QVERIFY(Test::useKeychainGroup(QString(), group));
        QCOMPARE(SharedStore::loadSnapshot(), std::nullopt);
        // The returned error is not looked at here; a failed write would show in the next
        // comparison.
        QCoro::waitFor(SnapshotPublisher::save(sampleSnapshot()));
        QCOMPARE(SharedStore::loadSnapshot(), sampleSnapshot());
        // The empty group is a suite of its own.
        QVERIFY(
            Test::useKeychainGroup(QString(), group.isEmpty() ? QStringLiteral("x") : QString()));
        QCOMPARE(SharedStore::loadSnapshot(), std::nullopt);
    }

    void undecodableSnapshotIsMissing_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        // The rows fail at different depths: data that is no JSON, JSON with a plan name that does
        // not decode, and a string that was never encoded as data.
        QTest::newRow("not JSON") << SettingsSuite::encodeData("{");
        QTest::newRow("team plan")
            << SettingsSuite::encodeData(R"({"fetchedAt":0,"plan":"team","values":[]})");
        QTest::newRow("not data") << QJsonValue(QStringLiteral("snapshot"));
    }

    void undecodableSnapshotIsMissing()
    {
        QFETCH(QJsonValue, stored);
        // setValue returns an error on failure, so the negation means the write went through.
        QVERIFY(!SharedStore::defaults().setValue(QStringLiteral("lastSnapshot"), stored));
        QCOMPARE(SharedStore::loadSnapshot(), std::nullopt);
        // Not repaired either.
        QCOMPARE(SharedStore::defaults().value(QStringLiteral("lastSnapshot")), stored);
    }

    void signalPostedEvenWhenTheWriteFails()
    {
        // The observer and its spy must exist before the save, or the post could go by unseen.
        SnapshotSignal observer(SharedStore::snapshotChangedName());
        QSignalSpy received(&observer, &SnapshotSignal::received);
        // A folder where the suite's file should be: the write fails.
        QVERIFY(QDir().mkpath(SharedStore::defaults().filePath()));
        const auto error = QCoro::waitFor(SnapshotPublisher::save(sampleSnapshot()));
        QVERIFY(error);
        QCOMPARE(error->message(),
            QStringLiteral("Couldn't write %1: Is a directory.")
                .arg(SharedStore::defaults().filePath()));
        QCOMPARE(SharedStore::loadSnapshot(), std::nullopt);
        // The folder is watched through the event loop, so the post arrives some time after save
        // has returned.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
        QCOMPARE(received.first().first().toString(), SharedStore::snapshotChangedName());
    }

    void folderDeliversEachPostOnce()
    {
        SnapshotSignal observer(SharedStore::snapshotChangedName());
        // Watches the same folder under another name, to show that a post reaches only observers
        // of its own name.
        SnapshotSignal otherName(QStringLiteral("other.snapshotChanged"));
        QSignalSpy received(&observer, &SnapshotSignal::received);
        QSignalSpy receivedOther(&otherName, &SnapshotSignal::received);
        // Each post is awaited before the next is made: the count must reach 1, then 2. Two posts
        // in a row could otherwise arrive as one folder event.
        for (int i = 0; i < 2; ++i) {
            // Unrelated changes in the folder come first; they are no post.
            QVERIFY(!SharedStore::defaults().setValue(QStringLiteral("unrelated"), i));
            QCoro::waitFor(SnapshotSignal::post(SharedStore::snapshotChangedName()));
            QTRY_COMPARE_WITH_TIMEOUT(received.count(), i + 1, 5000);
        }
        // Any late folder events have arrived too, and were no post.
        QVERIFY(Test::folderCaughtUp(SettingsSuite::folder()));
        // The waiting comparison above stops as soon as the count fits, so a second delivery of
        // the same post would only show here.
        QCOMPARE(received.count(), 2);
        QCOMPARE(receivedOther.count(), 0);
        // Neither the group nor others may read the signal's file; the mask leaves the owner's
        // bits out of the comparison.
        QCOMPARE(QFileInfo(SnapshotSignal::filePath(observer.name())).permissions()
                & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
            QFileDevice::Permissions());
    }

    // An empty account ID gives the root itself; otherwise the ID and "/workers-and-pages" follow
    // the root. The configured root already ends in a slash, which is not doubled: "abc" gives
    // "/dash/abc/workers-and-pages".
    void dashboardURL_data()
    {
        QTest::addColumn<QJsonObject>("info");
        QTest::addColumn<QString>("accountID");
        QTest::addColumn<QString>("expected");
        const QJsonObject standard { { "CFUKeychainGroup", "" } };
        QTest::newRow("root") << standard << QString() << "https://dash.cloudflare.com/";
        QTest::newRow("account")
            << standard << "0123456789abcdef0123456789abcdef"
            << "https://dash.cloudflare.com/0123456789abcdef0123456789abcdef/workers-and-pages";
        const QJsonObject local { { "CFUKeychainGroup", "" },
            { "CFUDashboardURL", "http://127.0.0.1:8080/dash/" } };
        QTest::newRow("configured root") << local << QString() << "http://127.0.0.1:8080/dash/";
        QTest::newRow("configured account") << local << "abc"
                                            << "http://127.0.0.1:8080/dash/abc/workers-and-pages";
        // Not guessed: no address at all rather than the default.
        const QJsonObject broken { { "CFUKeychainGroup", "" },
            { "CFUDashboardURL", "::not a url" } };
        // An empty QUrl turns into an empty string, which is what this row expects even though an
        // account ID is given.
        QTest::newRow("unusable setting") << broken << "abc"
                                          << "";
    }

    void dashboardURL()
    {
        QFETCH(QJsonObject, info);
        QFETCH(QString, accountID);
        QVERIFY(Test::useInfo(info));
        QTEST(SharedStore::dashboardURL(accountID).toString(), "expected");
    }
};

// A QCoreApplication is enough for the event loop these tests need, so they run without a display.
QTEST_GUILESS_MAIN(SharedStoreTest)
#include "tst_sharedstore.moc"
