#include "FakeCloudflare.h"
#include "Network.h"
#include "RefreshUsageIntent.h"
#include "SampleSnapshot.h"
#include "SettingsSuite.h"
#include "SharedStore.h"
#include "Storage.h"
#include "TestClock.h"
#include "UsageProvider.h"
#include "UsageRefresher.h"
#include "UsageScenes.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

const QDateTime appFetch = utc("2025-03-14T09:26:53");

Clock at(const QDateTime &moment)
{
    return [moment] { return moment; };
}

} // namespace

class UsageProviderTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;
    Network m_network;

    int fetches() { return snapshotFetches(*m_fake); }

    // What the app's own loop does: a fetch stored in the shared suite.
    void appFetches()
    {
        UsageRefresher::Options options;
        options.network = &m_network;
        options.clock = at(appFetch);
        const auto result
            = QCoro::waitFor(UsageRefresher::refresh(Storage::fromEnvironment(), 840, options));
        QVERIFY(result.fetched);
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        m_fake = startSceneFake(m_scratch, error);
        QVERIFY2(m_fake, qPrintable(error));
    }

    void cleanup() { m_fake.reset(); }

    void previewShowsTheSample()
    {
        const auto now = utc("2025-03-14T10:00:00");
        const auto preview = QCoro::waitFor(
            UsageProvider::snapshot(&m_network, Storage::fromEnvironment(), true, at(now)));
        QCOMPARE(preview, UsageProvider::sample(at(now)));
        QCOMPARE(preview.date, now);
        QCOMPARE(preview.snapshot, sampleSnapshot());
        QVERIFY(!preview.problem);
        QVERIFY(preview.accountID.isEmpty());
        QCOMPARE(preview.refreshCount, 0);
        QVERIFY(!preview.placeholder);

        const auto &sample = sampleSnapshot();
        QCOMPARE(&sample, &sampleSnapshot());
        QCOMPARE(sample.plan, Plan::Paid);
        QCOMPARE(sample.estimatedOverageUSD, 0.0);
        QVERIFY(!sample.source);
        QCOMPARE(sample.values.size(), 11);
        QCOMPARE(fullestValue(sample)->id, QStringLiteral("aiNeurons"));
        QCOMPARE(fetches(), 0);
    }

    // Before its first entry a widget shows nothing made up: the stored
    // reading of the current scope, else a placeholder without data.
    void firstEntryIsStoredOrAPlaceholder()
    {
        const auto now = appFetch.addSecs(60);
        const UsageEntry placeholder { now, {}, {}, {}, 0, true };
        QCOMPARE(UsageProvider::firstEntry(Storage::fromEnvironment(), at(now)), placeholder);
        QVERIFY(prepareScene(*m_fake, UsageScene::Paid));
        QCOMPARE(UsageProvider::firstEntry(Storage::fromEnvironment(), at(now)), placeholder);
        appFetches();
        const auto stored = UsageProvider::firstEntry(Storage::fromEnvironment(), at(now));
        QCOMPARE(stored,
            (UsageEntry { now, SharedStore::loadSnapshot(Storage::fromEnvironment().shared), {},
                sceneAccountID(), 0, false }));
        QVERIFY(stored.snapshot);
        // Another scope's reading is not this one's.
        QVERIFY(connectScene(Plan::Free));
        QCOMPARE(UsageProvider::firstEntry(Storage::fromEnvironment(), at(now)), placeholder);
        QCOMPARE(fetches(), 1);
    }

    void timelineFollowsTheSharedSnapshot_data()
    {
        QTest::addColumn<int>("minutesLater");
        QTest::addColumn<int>("fetched");
        QTest::newRow("5 minutes after the app's fetch") << 5 << 0;
        QTest::newRow("15 minutes after") << 15 << 1;
    }

    void timelineFollowsTheSharedSnapshot()
    {
        QFETCH(int, minutesLater);
        QFETCH(int, fetched);
        QVERIFY(prepareScene(*m_fake, UsageScene::Paid));
        appFetches();
        QCOMPARE(fetches(), 1);

        const auto now = appFetch.addSecs(minutesLater * 60);
        const auto timeline = QCoro::waitFor(
            UsageProvider::timeline(&m_network, Storage::fromEnvironment(), at(now)));
        QCOMPARE(fetches(), 1 + fetched);
        QCOMPARE(timeline.entries.size(), 1);
        const auto &entry = timeline.entries.first();
        QCOMPARE(entry.date, now);
        QCOMPARE(timeline.reloadAfter, now.addSecs(900));
        QVERIFY(entry.snapshot);
        QCOMPARE(entry.snapshot->fetchedAt, fetched ? now : appFetch);
        QCOMPARE(entry.snapshot, SharedStore::loadSnapshot(Storage::fromEnvironment().shared));
        QVERIFY(!entry.problem);
        QCOMPARE(entry.accountID, sceneAccountID());
        QCOMPARE(entry.refreshCount, 0);
    }

    void failedFetchKeepsTheData()
    {
        QVERIFY(prepareScene(*m_fake, UsageScene::Paid));
        appFetches();
        QVERIFY(m_fake->reset());
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500)));
        const auto entry = QCoro::waitFor(UsageProvider::snapshot(
            &m_network, Storage::fromEnvironment(), false, at(appFetch.addSecs(3600))));
        QCOMPARE(entry.snapshot->fetchedAt, appFetch);
        QVERIFY(entry.problem);
        QVERIFY(!entry.problem->isEmpty());
    }

    void eachPressCountsOneRefresh()
    {
        QVERIFY(prepareScene(*m_fake, UsageScene::Free));
        appFetches();
        QCoro::waitFor(RefreshUsageIntent::perform(
            &m_network, Storage::fromEnvironment(), at(appFetch.addSecs(10))));
        QCoro::waitFor(RefreshUsageIntent::perform(
            &m_network, Storage::fromEnvironment(), at(appFetch.addSecs(20))));
        QCOMPARE(fetches(), 3);
        QCOMPARE(UsageProvider::refreshCount(Storage::fromEnvironment()), 2);
        const auto entry = QCoro::waitFor(UsageProvider::makeEntry(
            &m_network, Storage::fromEnvironment(), at(appFetch.addSecs(30))));
        QCOMPARE(entry.refreshCount, 2);
        QCOMPARE(fetches(), 3);
    }

    void pressThatFetchesNothingCountsNothing()
    {
        QVERIFY(connectScene(Plan::Free));
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500)));
        QCoro::waitFor(
            RefreshUsageIntent::perform(&m_network, Storage::fromEnvironment(), at(appFetch)));
        QCOMPARE(UsageProvider::refreshCount(Storage::fromEnvironment()), 0);
    }

    void notConnectedShowsSetupAndChangesNothing()
    {
        QCoro::waitFor(
            RefreshUsageIntent::perform(&m_network, Storage::fromEnvironment(), at(appFetch)));
        const auto entry = QCoro::waitFor(
            UsageProvider::makeEntry(&m_network, Storage::fromEnvironment(), at(appFetch)));
        QCOMPARE(entry, (UsageEntry { appFetch, {}, {}, {}, 0 }));
        QCOMPARE(m_fake->requests().size(), 0);
        QVERIFY(!QFile::exists(Storage::fromEnvironment().shared.filePath()));
    }
};

QTEST_GUILESS_MAIN(UsageProviderTest)
#include "tst_usageprovider.moc"
