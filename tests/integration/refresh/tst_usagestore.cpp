/*
 * Runs UsageStore with its own loop, a fake of Cloudflare's API and the real session bus, while
 * the tests move its clocks by hand. A test saves settings and perhaps a snapshot, then constructs
 * the store, whose loop ticks every 20 ms and starts the first refresh by itself. From there the
 * test changes clocks, settings, stored data or the fake's answers, lets the event loop run until
 * the store is idle, and compares what is shown with what was requested. The wall clock m_now
 * dates snapshots, and ManualClocks drives the loop, so a test that lets time pass usually moves
 * both. Each test ends by shutting its store down.
 */
#include "AccountStore.h"
#include "DeliveryBarriers.h"
#include "FakeCloudflare.h"
#include "KeyringDaemon.h"
#include "KeyringJobs.h"
#include "Notifier.h"
#include "RefreshLease.h"
#include "SharedStore.h"
#include "SnapshotPublisher.h"
#include "Storage.h"
#include "SystemClocks.h"
#include "TestClock.h"
#include "TestTypes.h"
#include "UrlOpener.h"
#include "UsageAlerts.h"
#include "UsageSettings.h"
#include "UsageStore.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::busCaughtUp;
using Tallyglass::Test::FakeCloudflare;
using Tallyglass::Test::utc;

namespace {

// One repeated letter per account lets newAccountNeverPairsWithTheOldToken() match an account to
// its token by that letter.
const QString accountA = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
const QString accountB = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");

// Clocks the test moves by hand.
class ManualClocks : public SystemClocks
{
public:
    // Counts its calls for waitTicks(). monotonic() does not count, so waitTicks() relies on the
    // loop asking for the boot-time clock.
    double bootTime() const override
    {
        ++reads;
        return boot;
    }
    double monotonic() const override { return mono; }
    // Both clocks start level. Moving both by the same amount is time spent awake; moving boot
    // alone is time spent asleep, during which the monotonic clock stands still.
    double boot = 5000;
    double mono = 5000;
    // Each tick of the store's loop reads the clock: a count of ticks seen.
    mutable int reads = 0;
};

// Reports permission as granted and drops each post, so alerts can take readings without showing
// anything on the desktop.
class SilentNotifier : public Notifier
{
public:
    void post(const QString &, const QString &, const QString &, const QUrl &) override { }
    void requestPermission() override { }
    QCoro::Task<NotificationAuthorization> authorizationStatus() override
    {
        co_return NotificationAuthorization::Authorized;
    }
};

class NoOpener : public UrlOpener
{
public:
    bool open(const QUrl &) override { return false; }
};

// Holds no metric values: the tests tell snapshots apart by source and fetchedAt.
UsageSnapshot snapshotOf(const QString &source, const QDateTime &fetchedAt)
{
    return UsageSnapshot { fetchedAt, Plan::Free, {}, {}, source };
}

// Builds the source of a snapshot without a Worker filter: account, an empty filter between two
// bars, then the plan, as in "<account>||free". Since the plan is part of it, a change of plan
// alone makes a different scope.
QString scopeOf(const QString &account, Plan plan = Plan::Free)
{
    return account + QStringLiteral("||") + planRawValue(plan);
}

} // namespace

class UsageStoreTest : public QObject
{
    Q_OBJECT

private:
    // Qt Test runs all test functions on one object. init() renews the fake, the time and the
    // clocks for each of them, while the scratch folder, the network and m_reloads last for the
    // whole run.
    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;
    QDateTime m_now;
    // Shared with the store under test, which reads the same object the test moves.
    std::shared_ptr<ManualClocks> m_clocks;
    Network m_network;

    // Alerts stay off unless a test passes its own, which then has to outlive the store.
    UsageStore::Options options(UsageAlerts *alerts = nullptr)
    {
        UsageStore::Options options;
        options.refresher.network = &m_network;
        // Captures this rather than a copy of the time, so that a store already running sees each
        // later change of m_now.
        options.refresher.clock = [this] { return m_now; };
        options.refresher.requestTimeout = std::chrono::seconds(5);
        options.alerts = alerts;
        options.clocks = m_clocks;
        // A real bus, so signals the store or SnapshotPublisher sends come back to the store as
        // they would from another process.
        options.sessionBus = QDBusConnection::sessionBus();
        options.tickInterval = std::chrono::milliseconds(20);
        return options;
    }

    // Saves each account once as the current one, then the first again, so that the first is
    // current in the end: for A and B the order is A, B, A. The list must not be empty, and all
    // accounts share the same token and plan.
    void connectAccounts(QList<QString> ids, Plan plan = Plan::Free)
    {
        UsageSettings settings;
        settings.accountID = ids.first();
        settings.apiToken = QStringLiteral("token");
        settings.plan = plan;
        for (const auto &id : ids)
            settings.savedAccounts.append(SavedAccount { id, id, {}, plan });
        QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)));
        for (const auto &id : ids.mid(1)) {
            auto other = settings;
            other.accountID = id;
            QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, other)));
        }
        QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)));
    }

    // Requests per dataset that the fake received for an account.
    int fetchesFor(const QString &account)
    {
        // A refresh queries this dataset twice, for today and for the month, so 2 means one
        // refresh and 4 means two. Counting one dataset keeps these numbers free of how many
        // metrics there are.
        int count = 0;
        for (const auto &request : m_fake->requests()) {
            if (request.dataset() == QLatin1String("aiInferenceAdaptiveGroups")
                && request.graphqlQuery().contains(account))
                ++count;
        }
        return count;
    }

    // Returns at once if no task has started yet, so a test that expects new work first waits for
    // a sign of it, such as a tick or a request. A failed check returns from this helper alone,
    // not from the test.
    static void waitIdle(UsageStore &store)
    {
        // No task left means no refresh and no repeat still to come.
        QTRY_VERIFY_WITH_TIMEOUT(!store.hasRunningTasks(), 10000);
        QVERIFY(!store.refreshing());
    }

    // Waits for the shutdown to finish while the network, the clocks and any alerts the store
    // points to still exist.
    static void stop(UsageStore &store) { QCoro::waitFor(store.shutdown()); }

    // Lets the store's loop look at the clocks a few more times; what a tick
    // starts runs as a task until it ends.
    void waitTicks()
    {
        // Waits for three more reads rather than one, so that a tick already under way when the
        // test moved the clocks is not the only one seen.
        const int seen = m_clocks->reads;
        QTRY_VERIFY(m_clocks->reads >= seen + 3);
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        m_fake = FakeCloudflare::start(error, m_scratch.path() + QStringLiteral("/res"),
            QStringLiteral("dev.tallyglass.test"));
        QVERIFY2(m_fake, qPrintable(error));
        QFile::remove(Storage::fromEnvironment().shared.filePath());
        QFile::remove(Storage::fromEnvironment().refresh.filePath());
        m_now = utc("2025-03-14T09:26:53");
        // New clocks also start the count of reads at zero and bring both clocks back to 5000,
        // level with each other.
        m_clocks = std::make_shared<ManualClocks>();
    }

    void cleanup() { m_fake.reset(); }

    // With no settings file, a forced refresh ends without a request, a problem or even a brief
    // change of the refreshing state.
    void nothingConfigured()
    {
        UsageStore store(Storage::fromEnvironment(), options());
        QSignalSpy refreshing(&store, &UsageStore::refreshingChanged);
        QCoro::waitFor(store.refresh(0));
        QVERIFY(!store.problem());
        QVERIFY(!store.refreshing());
        QCOMPARE(refreshing.size(), 0);
        QCOMPARE(m_fake->requests().size(), 0);
        stop(store);
    }

    // The account is removed through AccountStore without telling the store. The forced refresh
    // has to notice by itself, and then drop the problem left by the account that is gone.
    void disconnectingClearsTheProblem()
    {
        connectAccounts({ accountA });
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500)));
        UsageStore store(Storage::fromEnvironment(), options());
        QTRY_VERIFY(store.problem().has_value());
        auto settings = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        const auto change = QCoro::waitFor(
            AccountStore::removeAccount(Storage::fromEnvironment().shared, settings, accountA));
        QVERIFY(!change.error);
        // Taken after the removal, so that an unchanged count shows the last refresh sent nothing.
        const auto requests = m_fake->requests().size();
        QCoro::waitFor(store.refresh(0));
        QVERIFY(!store.problem());
        QVERIFY(!store.refreshing());
        QCOMPARE(m_fake->requests().size(), requests);
        stop(store);
    }

    // The token is read from a real keyring daemon over the bus, so the first pass is busy before
    // its first request is sent. A refresh asked for in that gap must wait its turn instead of
    // running alongside.
    void guardHeldWhileTheKeyringAnswers()
    {
        Test::KeyringDaemon keyring;
        QVERIFY2(keyring.start(), qPrintable(keyring.errorText()));
        QVERIFY(m_fake->useResourceFolder(m_scratch.path() + QStringLiteral("/res"),
            QStringLiteral("dev.tallyglass.test"), QStringLiteral("dev.tallyglass.test")));
        // Saved after the switch to the keyring, so that the store can find the token there.
        connectAccounts({ accountA });
        QVERIFY(m_fake->setDefaultDelay(300));
        UsageStore store(Storage::fromEnvironment(), options());
        // The first pass is waiting for the keyring: this becomes its repeat.
        QCoro::waitFor(store.refresh(0));
        QTRY_COMPARE_WITH_TIMEOUT(fetchesFor(accountA), 4, 10000);
        waitIdle(store);
        QCOMPARE(fetchesFor(accountA), 4);
        // One refresh after the other: the repeat sent nothing before the
        // first pass had all its answers.
        const auto requests = m_fake->requests();
        // Makes sure that index 48, the first request of the second pass, exists before it is read
        // below.
        QVERIFY(requests.size() > 48);
        // The latest answer among the first 48 requests; the 49th must not have arrived before it.
        double firstPassAnswered = 0;
        for (qsizetype i = 0; i < 48; ++i)
            firstPassAnswered = std::max(firstPassAnswered, requests.at(i).answeredMs.value_or(0));
        QVERIFY(firstPassAnswered <= requests.at(48).arrivedMs);
        stop(store);
    }

    // Five demands end in two passes: the store's own first one, and a single repeat for the three
    // forced requests together. The request with a minimum age adds nothing, so the dataset is
    // fetched 2 + 2 = 4 times.
    void forcedRequestsCollapse()
    {
        connectAccounts({ accountA });
        QVERIFY(m_fake->setDefaultDelay(300));
        UsageStore store(Storage::fromEnvironment(), options());
        // The requests below have to meet a running refresh; the answers' delay keeps it running
        // long enough.
        QTRY_VERIFY(store.refreshing());
        for (int i = 0; i < 3; ++i)
            QCoro::waitFor(store.refresh(0));
        QCoro::waitFor(store.refresh(300));
        waitIdle(store);
        QTRY_COMPARE_WITH_TIMEOUT(fetchesFor(accountA), 4, 10000);
        // The first pass and one repeat, each today and month.
        QCOMPARE(fetchesFor(accountA), 4);
        QVERIFY(store.snapshot());
        stop(store);
    }

    // Unlike a forced request, one that accepts data up to 300 s old is dropped while a refresh
    // runs, so the count stays at one pass.
    void droppedRequestWithoutRepeat()
    {
        connectAccounts({ accountA });
        QVERIFY(m_fake->setDefaultDelay(300));
        UsageStore store(Storage::fromEnvironment(), options());
        QTRY_VERIFY(store.refreshing());
        QCoro::waitFor(store.refresh(300));
        waitIdle(store);
        QCOMPARE(fetchesFor(accountA), 2);
        stop(store);
    }

    void switchDuringRefresh()
    {
        connectAccounts({ accountA, accountB });
        QVERIFY(m_fake->setDefaultDelay(400));
        // Account A's refresh fails: neither its snapshot nor its problem may show.
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500), accountA));
        UsageStore store(Storage::fromEnvironment(), options());
        // Logs each change of snapshot or problem in order, and a cleared one as an empty string,
        // so even a brief appearance of account A would be left in the list.
        QStringList shown;
        connect(&store, &UsageStore::snapshotChanged, this, [&] {
            shown << store.snapshot().value_or(UsageSnapshot {}).source.value_or(QString());
        });
        connect(&store, &UsageStore::problemChanged, this,
            [&] { shown << store.problem().value_or(QString()); });
        QTRY_VERIFY(store.refreshing());
        QCoro::waitFor(store.selectAccount(accountB));
        QTRY_COMPARE_WITH_TIMEOUT(fetchesFor(accountB), 2, 10000);
        waitIdle(store);
        QTRY_VERIFY(store.snapshot());
        QCOMPARE(store.snapshot()->source, scopeOf(accountB));
        QCOMPARE(store.settings().accountID, accountB);
        // Account A's pass had sent its queries before the switch, and it is not repeated
        // afterwards.
        QCOMPARE(fetchesFor(accountA), 2);
        // One entry and no more: an empty entry before or after it would show up as a stray comma.
        QCOMPARE(shown.join(QLatin1Char(',')), scopeOf(accountB));
        stop(store);
    }

    // Follows snapshots that others store and announce. The store compares dates: it adopts a
    // newer one, which also clears the problem and gives the alerts a reading, and ignores the
    // rest.
    void widgetSnapshotsOnTheSignal()
    {
        connectAccounts({ accountA });
        QCoro::waitFor(SnapshotPublisher::save(
            Storage::fromEnvironment(), snapshotOf(scopeOf(accountA), m_now.addSecs(-60))));
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500)));
        // The snapshot was 60 s old, so it is now 960 s old. That is too old for the first pass,
        // which fetches, gets the 500 and leaves a problem for the later snapshot to clear.
        m_now = m_now.addSecs(900);
        QTemporaryDir preferences;
        UsageAlerts alerts(SettingsSuite(preferences.path() + QStringLiteral("/prefs.json")),
            std::make_unique<SilentNotifier>(), std::make_unique<NoOpener>(),
            [this] { return m_now; });
        UsageStore store(Storage::fromEnvironment(), options(&alerts));
        QCOMPARE(store.snapshot()->fetchedAt, m_now.addSecs(-960));
        QTRY_VERIFY(store.problem().has_value());
        waitIdle(store);
        // A failed refresh must not be taken as a reading, or the alerts would judge old numbers
        // again.
        QCOMPARE(alerts.readings().size(), 0);

        // Older and equally old snapshots are ignored, newer ones adopted.
        QSignalSpy changed(&store, &UsageStore::snapshotChanged);
        // Once the bus caught up, the store had each post and is done with it.
        QCoro::waitFor(SnapshotPublisher::save(
            Storage::fromEnvironment(), snapshotOf(scopeOf(accountA), m_now.addSecs(-1020))));
        QVERIFY(busCaughtUp());
        waitIdle(store);
        QCOMPARE(changed.size(), 0);
        QCoro::waitFor(SnapshotPublisher::save(
            Storage::fromEnvironment(), snapshotOf(scopeOf(accountA), m_now.addSecs(-960))));
        QVERIFY(busCaughtUp());
        waitIdle(store);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(alerts.readings().size(), 0);
        QCoro::waitFor(SnapshotPublisher::save(
            Storage::fromEnvironment(), snapshotOf(scopeOf(accountA), m_now)));
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(store.snapshot()->fetchedAt, m_now);
        QVERIFY(!store.problem());
        // The three posts add one reading in all, from the one that was adopted.
        QTRY_COMPARE(alerts.readings().size(), 1);
        stop(store);
    }

    void loopUsesFreshCacheThenFetches()
    {
        connectAccounts({ accountA });
        QCoro::waitFor(SnapshotPublisher::save(
            Storage::fromEnvironment(), snapshotOf(scopeOf(accountA), m_now.addSecs(-300))));
        UsageStore store(Storage::fromEnvironment(), options());
        // Two or more ticks with a 300 s old snapshot must start nothing that lasts.
        waitTicks();
        QVERIFY(!store.hasRunningTasks());
        QCOMPARE(fetchesFor(accountA), 0);
        QCOMPARE(store.snapshot()->fetchedAt, m_now.addSecs(-300));
        // 899 seconds later: nothing yet.
        m_now = m_now.addSecs(899);
        // All clocks move together, as on a machine that stays awake, so the wake check has no gap
        // to react to.
        m_clocks->boot += 899;
        m_clocks->mono += 899;
        waitTicks();
        QVERIFY(!store.hasRunningTasks());
        // The snapshot is now 300 + 899 = 1199 s old and still nothing is fetched: the loop counts
        // 900 s from its last pass, not from the snapshot's date.
        QCOMPARE(fetchesFor(accountA), 0);
        m_now = m_now.addSecs(1);
        m_clocks->boot += 1;
        m_clocks->mono += 1;
        QTRY_COMPARE(fetchesFor(accountA), 2);
        // The fake counts a request on arrival, before the answer has become a snapshot, so this
        // needs a wait of its own.
        QTRY_COMPARE(store.snapshot()->fetchedAt, m_now);
        stop(store);
    }

    // After the clock was set back, a snapshot dated in the future is stale
    // for the loop too, and the fetched one, dated earlier, replaces it.
    void snapshotFromTheFutureIsReplaced()
    {
        connectAccounts({ accountA });
        const auto future = m_now.addSecs(3600);
        QCoro::waitFor(SnapshotPublisher::save(
            Storage::fromEnvironment(), snapshotOf(scopeOf(accountA), future)));
        UsageStore store(Storage::fromEnvironment(), options());
        // Shown at first for lack of anything else, although its date cannot be right.
        QCOMPARE(store.snapshot()->fetchedAt, future);
        QTRY_COMPARE(fetchesFor(accountA), 2);
        waitIdle(store);
        QTRY_COMPARE(store.snapshot()->fetchedAt, m_now);
        // The stored copy has to go as well, or the next start would read the future date again.
        QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared)->fetchedAt, m_now);
        stop(store);
    }

    void wakeRefreshesOnlyStaleData_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("fetches");
        // Both ages are far below the 900 s of the loop, so the two fetches in the second row can
        // come from the wake check alone.
        QTest::newRow("200 s old") << 200 << 0;
        QTest::newRow("400 s old") << 400 << 2;
    }

    void wakeRefreshesOnlyStaleData()
    {
        QFETCH(int, age);
        connectAccounts({ accountA });
        QCoro::waitFor(SnapshotPublisher::save(
            Storage::fromEnvironment(), snapshotOf(scopeOf(accountA), m_now)));
        // The stored snapshot is 0 s old, so the first pass fetches nothing and the count starts
        // at zero.
        UsageStore store(Storage::fromEnvironment(), options());
        waitIdle(store);
        waitTicks();
        QVERIFY(!store.hasRunningTasks());
        QCOMPARE(fetchesFor(accountA), 0);
        // Asleep for age seconds: the boot-time clock runs ahead of the monotonic one.
        m_now = m_now.addSecs(age);
        m_clocks->boot += age;
        // The ticks come first: until one has seen the gap between the clocks there is no task,
        // and waitIdle() would return before the refresh began.
        waitTicks();
        waitIdle(store);
        QTEST(fetchesFor(accountA), "fetches");
        stop(store);
    }

    // The stored snapshot belongs to "||free" and no longer fits once the plan is paid. The store
    // shows none rather than the wrong one until the new fetch is in.
    void planChangeSwapsTheShownSnapshot()
    {
        connectAccounts({ accountA });
        QCoro::waitFor(SnapshotPublisher::save(
            Storage::fromEnvironment(), snapshotOf(scopeOf(accountA), m_now)));
        UsageStore store(Storage::fromEnvironment(), options());
        waitIdle(store);
        QVERIFY(store.snapshot());

        auto settings = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        settings.plan = Plan::Paid;
        QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)));
        // Delays the answers so that the empty state lasts long enough to be seen below.
        QVERIFY(m_fake->setDefaultDelay(300));
        QSignalSpy changed(&store, &UsageStore::snapshotChanged);
        store.settingsChanged();
        QTRY_VERIFY(!changed.isEmpty());
        QVERIFY(!store.snapshot());
        QTRY_VERIFY_WITH_TIMEOUT(store.snapshot().has_value(), 10000);
        QCOMPARE(store.snapshot()->source, scopeOf(accountA, Plan::Paid));
        QCOMPARE(store.snapshot()->plan, Plan::Paid);
        stop(store);
    }

    void settingsChangedShowsTheStoredSnapshotOfTheNewScope()
    {
        connectAccounts({ accountA });
        QCoro::waitFor(SnapshotPublisher::save(
            Storage::fromEnvironment(), snapshotOf(scopeOf(accountA), m_now)));
        UsageStore store(Storage::fromEnvironment(), options());
        waitIdle(store);
        // Unchanged scope: the shown snapshot stays while the refresh runs.
        QVERIFY(m_fake->setDefaultDelay(300));
        QSignalSpy changed(&store, &UsageStore::snapshotChanged);
        store.settingsChanged();
        // Checked without running the event loop in between: settingsChanged() itself must not
        // clear a snapshot whose scope still fits.
        QVERIFY(changed.isEmpty());
        // The refresh starts even though the snapshot is 0 s old, since a settings change forces
        // one.
        QTRY_VERIFY(store.refreshing());
        waitIdle(store);
        // The refresh's own change signal comes back over the bus: once it
        // has, a late one cannot apply the scope changed below by itself.
        QVERIFY(busCaughtUp());
        waitIdle(store);

        auto settings = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        settings.workerScript = QStringLiteral("api");
        QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)));
        const auto apiScope = accountA + QStringLiteral("|api|free");
        // Stored without the change signal, which would swap it in by itself.
        QVERIFY(!Storage::fromEnvironment().shared.setData(
            QStringLiteral("lastSnapshot"), snapshotOf(apiScope, m_now.addSecs(-5)).toJsonBytes()));
        // A longer delay than before, so that no fetched snapshot can take the place of the stored
        // one during the checks.
        QVERIFY(m_fake->setDefaultDelay(2000));
        changed.clear();
        store.settingsChanged();
        // A plain comparison, not a waiting one: the stored snapshot has to be swapped in before
        // settingsChanged() returns.
        QCOMPARE(store.snapshot()->source, apiScope);
        QCOMPARE(store.snapshot()->fetchedAt, m_now.addSecs(-5));
        QCOMPARE(changed.size(), 1);
        stop(store);
    }

    // The hour-old snapshot is too old for the first pass, so a fetch is made; its failure sets
    // the problem and leaves the data shown as it was.
    void failedRefreshKeepsData()
    {
        connectAccounts({ accountA });
        QCoro::waitFor(SnapshotPublisher::save(
            Storage::fromEnvironment(), snapshotOf(scopeOf(accountA), m_now.addSecs(-3600))));
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500)));
        UsageStore store(Storage::fromEnvironment(), options());
        QTRY_COMPARE_WITH_TIMEOUT(
            store.problem(), std::optional(QStringLiteral("Cloudflare answered HTTP 500.")), 10000);
        QCOMPARE(store.snapshot()->fetchedAt, m_now.addSecs(-3600));
        stop(store);
    }

    // Cloudflare's rate limit keeps the data shown and says how long until
    // the next try; nothing is sent before then, not even on request, and the
    // loop tries again as soon as the wait (Retry-After, else five minutes)
    // has passed on the boot-time clock.
    void rateLimitWaitsBeforeSendingAgain_data()
    {
        QTest::addColumn<QString>("retryAfter");
        QTest::addColumn<int>("wait");
        // 120 s is shown as 2 minutes. The next row sends no header and expects 300 s, shown as 5.
        // Both waits are shorter than the loop's 900 s, so the later retry comes from the wait and
        // not from the regular pass.
        QTest::newRow("Retry-After") << "120" << 120;
        QTest::newRow("no Retry-After") << "" << 300;
    }

    void rateLimitWaitsBeforeSendingAgain()
    {
        QFETCH(QString, retryAfter);
        QFETCH(int, wait);
        const auto text = [](int minutes) {
            return std::optional(
                QStringLiteral("Cloudflare's rate limit was reached; trying again in %1 min.")
                    .arg(minutes));
        };
        connectAccounts({ accountA });
        QCoro::waitFor(SnapshotPublisher::save(
            Storage::fromEnvironment(), snapshotOf(scopeOf(accountA), m_now.addSecs(-3600))));
        auto limited = FakeCloudflare::Answer::withStatus(429);
        if (!retryAfter.isEmpty())
            limited.headers.append({ QStringLiteral("Retry-After"), retryAfter });
        QVERIFY(m_fake->answerGraphQL({}, limited));
        UsageStore store(Storage::fromEnvironment(), options());
        QTRY_COMPARE_WITH_TIMEOUT(store.problem(), text(wait / 60), 10000);
        waitIdle(store);
        QCOMPARE(store.snapshot()->fetchedAt, m_now.addSecs(-3600));
        const auto sent = m_fake->requests().size();
        // One full pass: the limited queries are not sent a second time.
        QCOMPARE(sent, 48);

        // The wait is shared with other programs on the wall clock, and kept
        // here on the boot-time clock: both move on.
        m_clocks->boot += wait - 50;
        m_now = m_now.addSecs(wait - 50);
        QCoro::waitFor(store.refresh(0));
        QCOMPARE(store.problem(), text(1));
        QVERIFY(!store.refreshing());
        QCOMPARE(m_fake->requests().size(), sent);

        // An empty script takes back the 429, so the next pass gets ordinary answers.
        QVERIFY(m_fake->setScript(QJsonObject()));
        m_clocks->boot += 50;
        // Brings the monotonic clock level again, so that no lead of the boot-time clock is left
        // that would look like a sleep.
        m_clocks->mono = m_clocks->boot;
        m_now = m_now.addSecs(50);
        QTRY_COMPARE_WITH_TIMEOUT(store.snapshot()->fetchedAt, m_now, 10000);
        QTRY_VERIFY(!store.problem());
        // Two passes in all, 96 requests: the limited one and the one after the wait.
        QCOMPARE(m_fake->requests().size(), 2 * sent);
        stop(store);
    }

    void shutdownAbortsARunningRefresh()
    {
        connectAccounts({ accountA });
        // Answers are held back far longer than the 5 s the shutdown gets below, so it can finish
        // in time only by dropping the requests.
        QVERIFY(m_fake->setDefaultDelay(30000));
        auto store = std::make_unique<UsageStore>(Storage::fromEnvironment(), options());
        QTRY_VERIFY(store->refreshing());
        // Waits until a request has reached the fake, so that the shutdown meets requests on the
        // wire and not just a refresh about to begin.
        QTRY_VERIFY(!m_fake->requests().isEmpty());
        bool stopped = false;
        store->shutdown().then([&stopped] { stopped = true; });
        QTRY_VERIFY_WITH_TIMEOUT(stopped, 5000);
        QVERIFY(!store->snapshot());
        // Being stopped is not a failure: the aborted refresh leaves no problem behind.
        QVERIFY(!store->problem());
        store.reset();
    }

    void settingsWrittenElsewhere()
    {
        connectAccounts({ accountA, accountB });
        QCoro::waitFor(SnapshotPublisher::save(
            Storage::fromEnvironment(), snapshotOf(scopeOf(accountA), m_now)));
        UsageStore store(Storage::fromEnvironment(), options());
        waitIdle(store);
        // Another process (the command line) switches and signals.
        auto settings = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        // switchAccount() hands back the changed settings, and the save that follows makes them
        // current. settingsChanged() is not called, so the store has to learn of the switch from
        // the signal sent with the snapshot.
        settings = QCoro::waitFor(
            AccountStore::switchAccount(Storage::fromEnvironment().shared, settings, accountB));
        QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)));
        QCoro::waitFor(SnapshotPublisher::save(
            Storage::fromEnvironment(), snapshotOf(scopeOf(accountB), m_now.addSecs(-10))));
        QTRY_COMPARE(store.settings().accountID, accountB);
        // The snapshot for account B is 10 s old and fits the new scope, so it can be shown as it
        // is.
        QTRY_VERIFY(store.snapshot() && store.snapshot()->source == scopeOf(accountB));
        stop(store);
    }

    // The widget host is asked to reload after a refresh that fetched and
    // after every settings change, never after one that fetched nothing.
    void widgetReloadBroadcast()
    {
        // The empty service name accepts the signal from any sender. The slot is looked up by its
        // name as text, so timelinesReloaded() must stay a slot without arguments.
        QVERIFY(QDBusConnection::sessionBus().connect(QString(), QStringLiteral("/dev/tallyglass"),
            QStringLiteral("dev.tallyglass.Signals"), QStringLiteral("ReloadAllTimelines"), this,
            SLOT(timelinesReloaded())));
        connectAccounts({ accountA });
        UsageStore store(Storage::fromEnvironment(), options());
        QTRY_COMPARE_WITH_TIMEOUT(m_reloads, 1, 10000);
        waitIdle(store);
        // The stored snapshot is fresh: nothing fetched, no reload.
        QCoro::waitFor(store.refresh(840));
        // A reload sent by mistake could still be on its way; the count means something once the
        // bus has delivered everything.
        QVERIFY(busCaughtUp());
        QCOMPARE(m_reloads, 1);
        QCOMPARE(fetchesFor(accountA), 2);
        // A failed fetch reloads nothing either.
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500)));
        QCoro::waitFor(store.refresh(0));
        QVERIFY(busCaughtUp());
        QCOMPARE(m_reloads, 1);
        QVERIFY(store.problem());
        QVERIFY(m_fake->setScript(QJsonObject()));
        // A settings change: once at once, once for the fetch that follows.
        auto settings = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        settings.plan = Plan::Paid;
        QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)));
        store.settingsChanged();
        // One from the start plus two from the settings change make 3. After the store is idle and
        // the bus has caught up, the count is checked again to rule out a fourth.
        QTRY_COMPARE_WITH_TIMEOUT(m_reloads, 3, 10000);
        waitIdle(store);
        QVERIFY(busCaughtUp());
        QCOMPARE(m_reloads, 3);
        stop(store);
    }

    // Until the new account's token is read, the store's settings carry no
    // token, never the previous account's.
    void newAccountNeverPairsWithTheOldToken()
    {
        connectAccounts({ accountA, accountB });
        // Gives each account a token ending in its own letter, "token-a" and "token-b", then
        // switches back so that the store starts on account A.
        auto stored = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        stored.apiToken = QStringLiteral("token-a");
        QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, stored)));
        stored = QCoro::waitFor(
            AccountStore::switchAccount(Storage::fromEnvironment().shared, stored, accountB));
        stored.apiToken = QStringLiteral("token-b");
        QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, stored)));
        stored = QCoro::waitFor(
            AccountStore::switchAccount(Storage::fromEnvironment().shared, stored, accountA));
        QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, stored)));
        UsageStore store(Storage::fromEnvironment(), options());
        waitIdle(store);
        QCOMPARE(store.settings().apiToken, QStringLiteral("token-a"));
        QStringList pairs;
        connect(&store, &UsageStore::settingsValueChanged, this, [&] {
            const auto &settings = store.settings();
            pairs << settings.accountID.left(1) + QLatin1Char(':') + settings.apiToken;
            // Checked at each change: settings complete enough to send requests must hold the
            // token of the account they name.
            QVERIFY(
                !settings.isConfigured() || settings.apiToken.endsWith(settings.accountID.left(1)));
        });
        stored = QCoro::waitFor(
            AccountStore::switchAccount(Storage::fromEnvironment().shared, stored, accountB));
        QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, stored)));
        store.settingsChanged();
        QTRY_COMPARE(store.settings().apiToken, QStringLiteral("token-b"));
        // The whole sequence: the new account first appears without a token, then with its own.
        // "b:token-a" would be the mix-up this test is about.
        QCOMPARE(pairs, (QStringList { "b:", "b:token-b" }));
        waitIdle(store);
        stop(store);
    }

    // A settings load that finishes after a newer one was applied is dropped.
    void settingsLoadsFinishingOutOfOrder()
    {
        Test::KeyringDaemon keyring;
        QVERIFY2(keyring.start(), qPrintable(keyring.errorText()));
        QVERIFY(m_fake->useResourceFolder(m_scratch.path() + QStringLiteral("/res"),
            QStringLiteral("dev.tallyglass.test"), QStringLiteral("dev.tallyglass.test")));
        connectAccounts({ accountA });
        UsageStore store(Storage::fromEnvironment(), options());
        waitIdle(store);
        QTRY_COMPARE(store.settings().apiToken, QStringLiteral("token"));
        QList<Plan> plans;
        connect(&store, &UsageStore::settingsValueChanged, this,
            [&] { plans << store.settings().plan; });
        // The first load waits on a keyring that does not answer...
        QVERIFY(keyring.pause());
        // Starts a load while the stored plan is still Free; it cannot finish, because the token
        // it needs is in the paused keyring.
        store.snapshotChangedElsewhere();
        // ...while a newer one, of other settings, is applied.
        auto settings = UsageSettings::loadDocument(Storage::fromEnvironment().shared);
        // The document is written straight to the store, since the keyring cannot take part in a
        // save while it is paused.
        settings.plan = Plan::Paid;
        QCOMPARE(Storage::fromEnvironment().shared.setData(
                     QStringLiteral("settings"), settings.toDocument()),
            std::nullopt);
        store.settingsChanged();
        // The new plan applies at once, without waiting for the token.
        QCOMPARE(store.settings().plan, Plan::Paid);
        // Both loads that wait on the keyring give up; the older one is dropped.
        QTRY_VERIFY_WITH_TIMEOUT(KeyringJobs::stalledJobs() >= 2, 30000);
        // Both loads are over before the keyring answers again.
        waitIdle(store);
        // Resumed only after both loads have ended, so neither can succeed late; the wait below
        // lets the stalled jobs drain as well.
        QVERIFY(keyring.resume());
        QTRY_COMPARE_WITH_TIMEOUT(KeyringJobs::stalledJobs(), 0, 30000);
        // An empty list would pass the next check without proving anything.
        QVERIFY(!plans.isEmpty());
        QVERIFY2(!plans.contains(Plan::Free), "the older load's settings were applied");
        QCOMPARE(store.settings().plan, Plan::Paid);
        stop(store);
    }

public Q_SLOTS:
    void timelinesReloaded() { ++m_reloads; }

private:
    // Not reset between tests; widgetReloadBroadcast() is the one that connects the slot and reads
    // the count.
    int m_reloads = 0;
};

QTEST_GUILESS_MAIN(UsageStoreTest)
#include "tst_usagestore.moc"
