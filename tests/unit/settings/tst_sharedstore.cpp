/*
 * Checks what separate programs have to agree on to share a usage snapshot: the group and signal
 * names, the file names, the stored snapshot, the change signal and the dashboard address. Each
 * test first sets the configuration through Test::useInfo or Test::useKeychainGroup. It then asks
 * Storage::fromEnvironment() again, since the group decides which files the result names.
 * SnapshotPublisher::save writes the snapshot and posts the signal, SharedStore::loadSnapshot
 * reads the snapshot back, and SnapshotSignal observers report posts made in the folder.
 */
#include "DeliveryBarriers.h"
#include "SettingsSuite.h"
#include "SharedStore.h"
#include "SnapshotPublisher.h"
#include "SnapshotSignal.h"
#include "Storage.h"
#include "TestClock.h"
#include "TestResources.h"

#include <QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Tallyglass;

namespace {

// Holds a missing number as well as a zero overage, so a round trip has to keep both as they are.
UsageSnapshot sampleSnapshot()
{
    UsageSnapshot snapshot;
    snapshot.fetchedAt = Test::utc("2025-03-14T09:26:53");
    snapshot.plan = Plan::Paid;
    // Filled by position, so the numbers depend on the order in which MetricValue declares its
    // fields.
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
    // Clears the files as well as the configuration, since the rows below leave their own group
    // set.
    void init()
    {
        QDir(Storage::fromEnvironment().folder).removeRecursively();
        QVERIFY(Test::useKeychainGroup(QString()));
    }

    void groupNames_data()
    {
        QTest::addColumn<QJsonObject>("info");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("signalName");
        QTest::newRow("configured")
            << QJsonObject { { "CFUAppGroup", "dev.tallyglass" }, { "CFUKeychainGroup", "" } }
            << "dev.tallyglass"
            << "dev.tallyglass.snapshotChanged";
        // A missing or mistyped group reads as the empty one, and the signal name is then just its
        // suffix.
        QTest::newRow("missing") << QJsonObject { { "CFUKeychainGroup", "" } } << ""
                                 << ".snapshotChanged";
        QTest::newRow("not a string") << QJsonObject { { "CFUAppGroup", true } } << ""
                                      << ".snapshotChanged";
    }

    void groupNames()
    {
        QFETCH(QJsonObject, info);
        // The names are read from the configuration, so it has to be set before they are asked
        // for.
        QVERIFY(Test::useInfo(info));
        QTEST(SharedStore::appGroup(), "group");
        QTEST(SharedStore::snapshotChangedName(), "signalName");
    }

    // The files every program has always kept its state in: the names stay,
    // so that what earlier versions stored still reads.
    void storageNamesTheStoredFiles_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("groupFiles"); // shared, history, scopes, refresh
        // Dots and slashes of the group are percent-encoded, as is the dot before "history",
        // "scopes" and "refresh", which belongs to the encoded name. So "../x" becomes
        // "%2E%2E%2Fx", between a plain "group." and ".json".
        QTest::newRow("named group")
            << "dev.tallyglass"
            << QStringList { "group.dev%2Etallyglass.json", "group.dev%2Etallyglass%2Ehistory.json",
                   "group.dev%2Etallyglass%2Escopes.json",
                   "group.dev%2Etallyglass%2Erefresh.json" };
        // Nothing stands between the prefix and the suffix here, hence the two dots in a row.
        QTest::newRow("empty group") << ""
                                     << QStringList { "group..json", "group.%2Ehistory.json",
                                            "group.%2Escopes.json", "group.%2Erefresh.json" };
        // With the slash encoded, the name cannot lead out of the folder.
        QTest::newRow("path-like group")
            << "../x"
            << QStringList { "group.%2E%2E%2Fx.json", "group.%2E%2E%2Fx%2Ehistory.json",
                   "group.%2E%2E%2Fx%2Escopes.json", "group.%2E%2E%2Fx%2Erefresh.json" };
    }

    void storageNamesTheStoredFiles()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, groupFiles);
        QVERIFY(Test::useInfo({ { "CFUAppGroup", group }, { "CFUKeychainGroup", "" } }));
        const QTemporaryDir config;
        const auto earlier = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const auto storage = Storage::fromEnvironment();
        // The paths are settled once the storage is built, so the variable goes back right away. A
        // failed comparison below returns early and would otherwise leave it changed for later
        // tests.
        qputenv("XDG_CONFIG_HOME", earlier);
        const QDir folder(config.path() + QStringLiteral("/tallyglass"));
        QCOMPARE(storage.folder, folder.path());
        QCOMPARE(storage.group, group);
        // All four paths are compared in one go, in the order of the data column: shared, history,
        // scopes, refresh.
        QCOMPARE((QStringList { storage.shared.filePath(), storage.history.filePath(),
                     storage.scopes.filePath(), storage.refresh.filePath() }),
            (QStringList { folder.filePath(groupFiles.at(0)), folder.filePath(groupFiles.at(1)),
                folder.filePath(groupFiles.at(2)), folder.filePath(groupFiles.at(3)) }));
        // The preferences and the widget placements carry no group in their names, so all groups
        // share them.
        QCOMPARE(
            storage.preferences.filePath(), folder.filePath(QStringLiteral("tallyglass.json")));
        QCOMPARE(storage.widgetPlacements, folder.filePath(QStringLiteral("widgets.json")));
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
        // Nothing has been saved yet, which reads as no snapshot rather than an empty one.
        QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared), std::nullopt);
        QCoro::waitFor(SnapshotPublisher::save(Storage::fromEnvironment(), sampleSnapshot()));
        QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared), sampleSnapshot());
        // The empty group is a suite of its own.
        QVERIFY(
            Test::useKeychainGroup(QString(), group.isEmpty() ? QStringLiteral("x") : QString()));
        // The saved file is still in the folder, but the storage now names the file of another
        // group.
        QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared), std::nullopt);
    }

    void undecodableSnapshotIsMissing_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        // The rows fail at different depths: here the data decodes, but its bytes are not JSON.
        QTest::newRow("not JSON") << SettingsSuite::encodeData("{");
        // Well-formed JSON, but with a plan that the reader does not accept.
        QTest::newRow("team plan")
            << SettingsSuite::encodeData(R"({"fetchedAt":0,"plan":"team","values":[]})");
        // A plain string, which does not even count as data.
        QTest::newRow("not data") << QJsonValue(QStringLiteral("snapshot"));
    }

    void undecodableSnapshotIsMissing()
    {
        QFETCH(QJsonValue, stored);
        QVERIFY(
            !Storage::fromEnvironment().shared.setValue(QStringLiteral("lastSnapshot"), stored));
        QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared), std::nullopt);
        // Not repaired either.
        QCOMPARE(Storage::fromEnvironment().shared.value(QStringLiteral("lastSnapshot")), stored);
    }

    void signalPostedEvenWhenTheWriteFails()
    {
        // The observer has to exist before the save, or it could miss the post.
        SnapshotSignal observer(
            Storage::fromEnvironment().folder, SharedStore::snapshotChangedName());
        QSignalSpy received(&observer, &SnapshotSignal::received);
        // A folder where the suite's file should be: the write fails.
        QVERIFY(QDir().mkpath(Storage::fromEnvironment().shared.filePath()));
        const auto error
            = QCoro::waitFor(SnapshotPublisher::save(Storage::fromEnvironment(), sampleSnapshot()));
        // The save reports its failed write to the caller, and the signal checked below is sent
        // all the same.
        QVERIFY(error);
        QCOMPARE(error->message(),
            QStringLiteral("Couldn't write %1: Is a directory.")
                .arg(Storage::fromEnvironment().shared.filePath()));
        QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared), std::nullopt);
        // The signal comes through the event loop some time after the save, so the check waits up
        // to five seconds for it.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
        QCOMPARE(received.first().first().toString(), SharedStore::snapshotChangedName());
    }

    void folderDeliversEachPostOnce()
    {
        SnapshotSignal observer(
            Storage::fromEnvironment().folder, SharedStore::snapshotChangedName());
        // Watches the same folder under another name, to show that a post reaches just the
        // observers of its own name.
        SnapshotSignal otherName(
            Storage::fromEnvironment().folder, QStringLiteral("other.snapshotChanged"));
        QSignalSpy received(&observer, &SnapshotSignal::received);
        QSignalSpy receivedOther(&otherName, &SnapshotSignal::received);
        for (int i = 0; i < 2; ++i) {
            // Unrelated changes in the folder come first; they are no post.
            QVERIFY(!Storage::fromEnvironment().shared.setValue(QStringLiteral("unrelated"), i));
            QCoro::waitFor(SnapshotSignal::post(
                Storage::fromEnvironment().folder, SharedStore::snapshotChangedName()));
            // Waits for each post before making the next, so that two posts cannot melt into one
            // change of the folder.
            QTRY_COMPARE_WITH_TIMEOUT(received.count(), i + 1, 5000);
        }
        // Any late folder events have arrived too, and were no post.
        QVERIFY(Test::folderCaughtUp(Storage::fromEnvironment().folder));
        // Counted again after the wait, because a post delivered twice might show up late.
        QCOMPARE(received.count(), 2);
        QCOMPARE(receivedOther.count(), 0);
        // The file that carries the signal is closed to the group and others, like the settings
        // files.
        QCOMPARE(
            QFileInfo(SnapshotSignal::filePath(Storage::fromEnvironment().folder, observer.name()))
                    .permissions()
                & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
            QFileDevice::Permissions());
    }

    void dashboardURL_data()
    {
        QTest::addColumn<QJsonObject>("info");
        QTest::addColumn<QString>("accountID");
        QTest::addColumn<QString>("expected");
        // Without a CFUDashboardURL entry the default address is used.
        const QJsonObject standard { { "CFUKeychainGroup", "" } };
        // Without an account the link goes to the root, with no path added.
        QTest::newRow("root") << standard << QString() << "https://dash.cloudflare.com/";
        QTest::newRow("account")
            << standard << "0123456789abcdef0123456789abcdef"
            << "https://dash.cloudflare.com/0123456789abcdef0123456789abcdef/workers-and-pages";
        // The configured address ends in a slash, and the account's path follows it without
        // doubling that slash.
        const QJsonObject local { { "CFUKeychainGroup", "" },
            { "CFUDashboardURL", "http://127.0.0.1:8080/dash/" } };
        QTest::newRow("configured root") << local << QString() << "http://127.0.0.1:8080/dash/";
        QTest::newRow("configured account") << local << "abc"
                                            << "http://127.0.0.1:8080/dash/abc/workers-and-pages";
        // Not guessed: no address at all rather than the default.
        const QJsonObject broken { { "CFUKeychainGroup", "" },
            { "CFUDashboardURL", "::not a url" } };
        QTest::newRow("unusable setting") << broken << "abc"
                                          << "";
    }

    void dashboardURL()
    {
        QFETCH(QJsonObject, info);
        QFETCH(QString, accountID);
        QVERIFY(Test::useInfo(info));
        // An address that cannot be used gives an empty QUrl, whose text is the empty string that
        // the last row expects.
        QTEST(SharedStore::dashboardURL(accountID).toString(), "expected");
    }
};

// The application object supplies the event loop that the waits and the folder's signals run on.
QTEST_GUILESS_MAIN(SharedStoreTest)
#include "tst_sharedstore.moc"
