/*
 * Runs UsageRefresher::refresh() against a local fake of Cloudflare's API and checks the Result it
 * returns, the requests the fake received and what the shared store holds afterwards. init()
 * starts a new fake and deletes both storage files; a test then saves settings through
 * connectAccount(), a snapshot through SnapshotPublisher where it needs one, and refreshes last.
 * The refresher's clock stands still at one moment, so a snapshot's age is exactly what the test
 * subtracted from it. A failed refresh can carry a snapshot and a problem together, which is why
 * many tests check both.
 */
#include "AccountStore.h"
#include "Cancellation.h"
#include "CloudflareClient.h"
#include "FakeCloudflare.h"
#include "Network.h"
#include "RefreshLease.h"
#include "SharedStore.h"
#include "SnapshotPublisher.h"
#include "SnapshotSignal.h"
#include "Storage.h"
#include "TestClock.h"
#include "TestTypes.h"
#include "UsageRefresher.h"
#include "UsageSettings.h"

#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>

using namespace Tallyglass;
using Tallyglass::Test::FakeCloudflare;
using Tallyglass::Test::utc;

namespace {

const QString accountA = QStringLiteral("0123456789abcdef0123456789abcdef");
const QDateTime now = utc("2025-03-14T09:26:53");

// The source ties a snapshot to what it was fetched for: account, Worker filter and plan, joined
// by bars. No filter on the free plan gives "<account>||free", the filter "api" gives
// "<account>|api|free".
UsageSnapshot storedSnapshot(const QString &source, const QDateTime &fetchedAt)
{
    return UsageSnapshot { fetchedAt, Plan::Free,
        { MetricValue { QStringLiteral("workerRequests"), QStringLiteral("Worker requests"), 42,
            4200, {}, 100000, QStringLiteral("count") } },
        {}, source };
}

} // namespace

class UsageRefresherTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    // One instance serves all tests of the class; the options hold a plain pointer to it, so it
    // has to outlive each refresh.
    Network m_network;
    QTemporaryDir m_scratch;

    // Blocks until the refresh is over, running the event loop meanwhile. minimumAge is in
    // seconds: a stored snapshot of the right source younger than that is returned without a
    // fetch, and 0 forces one.
    UsageRefresher::Result refresh(double minimumAge)
    {
        UsageRefresher::Options options;
        options.network = &m_network;
        options.clock = [] { return now; };
        options.requestTimeout = std::chrono::seconds(5);
        return QCoro::waitFor(
            UsageRefresher::refresh(Storage::fromEnvironment(), minimumAge, options));
    }

    // An empty token leaves the account without access, which two tests rely on. A QVERIFY that
    // fails in here marks the test as failed but returns from this helper alone; the calling test
    // runs on.
    void connectAccount(const QString &token, const QString &worker = {})
    {
        UsageSettings settings;
        settings.accountID = accountA;
        settings.apiToken = token;
        settings.workerScript = worker;
        QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)));
    }

    // A whole refresh sends 48 queries, so the tests expect either 48 or 0 here.
    int graphqlRequests() { return int(m_fake->requests().size()); }

private Q_SLOTS:
    void init()
    {
        QString error;
        m_fake = FakeCloudflare::start(error, m_scratch.path() + QStringLiteral("/res"),
            QStringLiteral("dev.tallyglass.test"));
        QVERIFY2(m_fake, qPrintable(error));
        // Settings and snapshot left by an earlier test would otherwise decide what the next
        // refresh does. On the first run there is nothing to remove, so the results are ignored.
        QFile::remove(Storage::fromEnvironment().shared.filePath());
        QFile::remove(Storage::fromEnvironment().refresh.filePath());
    }

    void cleanup() { m_fake.reset(); }

    // Without a token even a forced refresh is no failure: the result is empty, without a problem,
    // and the snapshot stored for this very account is not handed out.
    void notConfigured()
    {
        connectAccount(QString());
        QCoro::waitFor(SnapshotPublisher::save(
            Storage::fromEnvironment(), storedSnapshot(accountA + QStringLiteral("||free"), now)));
        const auto result = refresh(0);
        QCOMPARE(result, UsageRefresher::Result {});
        QCOMPARE(graphqlRequests(), 0);
    }

    void minimumAge_data()
    {
        QTest::addColumn<double>("minimumAge");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("fetches");
        // 600 s is below 840, so the stored snapshot will do; the next row sets the same age
        // against 300 and has to fetch.
        QTest::newRow("fresh enough for the loop") << 840.0 << 600 << false;
        QTest::newRow("too old for a wake") << 300.0 << 600 << true;
        QTest::newRow("forced") << 0.0 << 1 << true;
        // The clock was set back since: how old it is cannot be known.
        QTest::newRow("forced, fetched in the future") << 0.0 << -60 << true;
        QTest::newRow("loop, fetched in the future") << 840.0 << -60 << true;
    }

    void minimumAge()
    {
        QFETCH(double, minimumAge);
        QFETCH(int, ageSeconds);
        QFETCH(bool, fetches);
        connectAccount(QStringLiteral("token-1"));
        // A negative age puts the snapshot ahead of the clock: -60 stores it as fetched at now +
        // 60 s.
        const auto stored
            = storedSnapshot(accountA + QStringLiteral("||free"), now.addSecs(-ageSeconds));
        QCoro::waitFor(SnapshotPublisher::save(Storage::fromEnvironment(), stored));

        const auto result = refresh(minimumAge);
        QCOMPARE(result.fetched, fetches);
        QVERIFY(!result.problem);
        QCOMPARE(graphqlRequests(), fetches ? 48 : 0);
        if (!fetches) {
            QCOMPARE(result.snapshot, stored);
            return;
        }
        // The new snapshot is dated by the injected clock, not by the system's, so the comparison
        // can be exact.
        QCOMPARE(result.snapshot->fetchedAt, now);
        QCOMPARE(result.snapshot->source, accountA + QStringLiteral("||free"));
        QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared), result.snapshot);
    }

    void foreignSnapshotsNeverCount_data()
    {
        QTest::addColumn<std::optional<QString>>("source");
        QTest::newRow("another Worker filter")
            << std::optional(accountA + QStringLiteral("|api|free"));
        QTest::newRow("no source") << std::optional<QString>();
    }

    // The stored snapshot is 10 s old, far below the 840 s asked for, yet a fetch is tried because
    // its source does not match. The fetch is made to fail so that the result shows whether the
    // foreign snapshot would be offered as a fallback; it is not, but it stays in the store.
    void foreignSnapshotsNeverCount()
    {
        QFETCH(std::optional<QString>, source);
        connectAccount(QStringLiteral("token-1"));
        // The helper takes a plain string, which cannot express a missing source, so the optional
        // is set afterwards.
        auto stored = storedSnapshot({}, now.addSecs(-10));
        stored.source = source;
        QCoro::waitFor(SnapshotPublisher::save(Storage::fromEnvironment(), stored));
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500)));

        const auto result = refresh(840);
        QVERIFY(!result.snapshot);
        QCOMPARE(result.problem, QStringLiteral("Cloudflare answered HTTP 500."));
        QVERIFY(!result.fetched);
        QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared), stored);
    }

    // The counterpart of the foreign case: here the source matches the account and its filter
    // "api", so the hour-old snapshot comes back along with the problem. The 403 comes from the
    // scripted answer, not from the token's text.
    void failureKeepsTheCurrentScopeSnapshot()
    {
        connectAccount(QStringLiteral("revoked"), QStringLiteral("api"));
        const auto stored
            = storedSnapshot(accountA + QStringLiteral("|api|free"), now.addSecs(-3600));
        QCoro::waitFor(SnapshotPublisher::save(Storage::fromEnvironment(), stored));
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(403)));

        const auto result = refresh(840);
        QCOMPARE(result,
            (UsageRefresher::Result {
                stored, QStringLiteral("Cloudflare answered HTTP 403."), false }));
        QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared), stored);
    }

    void successStoresAndSignals()
    {
        connectAccount(QStringLiteral("token-1"));
        // The observer has to listen before the refresh starts, or the signal would be gone by the
        // time it is connected.
        SnapshotSignal observer(
            Storage::fromEnvironment().folder, SharedStore::snapshotChangedName());
        QSignalSpy received(&observer, &SnapshotSignal::received);

        const auto result = refresh(840);
        QVERIFY(result.fetched);
        QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared), result.snapshot);
        // The signal arrives through the event loop after refresh() has returned, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
        QCOMPARE(received.first().first().toString(),
            QStringLiteral("dev.tallyglass.test.snapshotChanged"));
        // The token went to the fake as a bearer token, and nowhere into the result.
        const auto requests = m_fake->requests();
        QCOMPARE(requests.first().header(QStringLiteral("Authorization")),
            QStringLiteral("Bearer token-1"));
        QVERIFY(!QJsonDocument(result.toJson()).toJson().contains("token-1"));
    }

    // Cancels at a point where most answers have been read, to show that a partial reading is
    // neither returned nor stored.
    void cancelledRefreshStoresNothing()
    {
        connectAccount(QStringLiteral("token-1"));
        const auto stored = storedSnapshot(accountA + QStringLiteral("||free"), now.addSecs(-3600));
        QCoro::waitFor(SnapshotPublisher::save(Storage::fromEnvironment(), stored));
        // Most metrics answer at once; the last one's requests are still on their way.
        QVERIFY(m_fake->answerGraphQL(QStringLiteral("aiInferenceAdaptiveGroups"),
            FakeCloudflare::Answer::withRows({}, 30000)));
        UsageRefresher::Options options;
        options.network = &m_network;
        options.cancellation = std::make_shared<Cancellation>();
        options.clock = [] { return now; };
        // The coroutine starts running here and is awaited only further down; in between, the QTRY
        // macros run the event loop that carries its requests.
        auto task = UsageRefresher::refresh(Storage::fromEnvironment(), 0, options);
        QTRY_COMPARE(int(m_fake->stats().value(QStringLiteral("requests")).toInt()), 48);
        // The client has read every answer but the ones held back.
        int held = 0;
        for (const auto &request : m_fake->requests())
            held += request.dataset() == QLatin1String("aiInferenceAdaptiveGroups");
        // If the dataset's name no longer matched a query, held would be 0 and the next wait would
        // be for a refresh that had nothing left to cancel.
        QVERIFY(held > 0);
        QTRY_COMPARE(options.cancellation->requestsUnderWay(), held);
        options.cancellation->cancel();
        const auto result = QCoro::waitFor(std::move(task));
        QCOMPARE(result,
            (UsageRefresher::Result {
                stored, QStringLiteral("The request to Cloudflare was cancelled."), false }));
        QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared), stored);
    }

    // The same empty token as in notConfigured(), but now the keyring cannot be asked at all, so
    // this is a problem and the stored snapshot is returned with it. The account and the snapshot
    // are saved before the switch to the keyring.
    void unreadableKeyringKeepsTheStoredData()
    {
        connectAccount(QString());
        const auto stored = storedSnapshot(accountA + QStringLiteral("||free"), now.addSecs(-60));
        QCOMPARE(QCoro::waitFor(SnapshotPublisher::save(Storage::fromEnvironment(), stored)),
            std::nullopt);
        // A keychain group selects the Secret Service, which no bus offers here.
        QVERIFY(m_fake->useResourceFolder(m_scratch.path() + QStringLiteral("/res"),
            QStringLiteral("dev.tallyglass.test"), QStringLiteral("dev.tallyglass.test")));
        const auto result = refresh(0);
        QCOMPARE(result.snapshot, stored);
        QCOMPARE(result.problem,
            QStringLiteral("No keyring (Secret Service) can be reached in this session."));
        QVERIFY(!result.fetched);
        QCOMPARE(graphqlRequests(), 0);
    }

    // Makes the write of the fetched snapshot fail by limiting file size to what the settings
    // already take up; adding a snapshot needs more room.
    void snapshotThatCannotBeStoredIsAProblem()
    {
        connectAccount(QStringLiteral("token"));
        const auto path = Storage::fromEnvironment().shared.filePath();
        const auto before = Storage::fromEnvironment().shared.values();
        // No file may grow past its present size (EFBIG instead of SIGXFSZ).
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        rlimit smaller = limit;
        // Lowers the soft limit and leaves the hard one alone, since an unprivileged process may
        // raise the soft limit again only up to the hard one.
        smaller.rlim_cur = rlim_t(QFileInfo(path).size());
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &smaller), 0);
        const auto result = refresh(0);
        // The limit holds for the whole process, so it is lifted before any check that could leave
        // the test early.
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        // The reading itself is not lost: it is returned with the problem, while fetched stays
        // false because nothing was stored.
        QVERIFY(result.snapshot);
        QVERIFY(!result.fetched);
        QCOMPARE(result.problem, StoreError::file(EFBIG, path).message());
        // Nothing else was touched: the settings and the token are as they were.
        QCOMPARE(Storage::fromEnvironment().shared.values(), before);
        QCOMPARE(QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared)).apiToken,
            QStringLiteral("token"));
    }

    void damagedSettingsAreAProblem()
    {
        connectAccount(QStringLiteral("token"));
        QFile file(Storage::fromEnvironment().shared.filePath());
        // Leaves a JSON object that breaks off after its first key, so the file exists but cannot
        // be parsed.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({"settings": )");
        file.close();
        const auto result = refresh(0);
        QVERIFY(!result.snapshot);
        // The refresher passes on the store's own description, which names the file, and stops
        // before sending anything.
        QCOMPARE(result.problem, Storage::fromEnvironment().shared.problem());
        QVERIFY(result.problem->contains(file.fileName()));
        QCOMPARE(graphqlRequests(), 0);
    }
};

QTEST_GUILESS_MAIN(UsageRefresherTest)
#include "tst_usagerefresher.moc"
