#include "AlertFixtures.h"
#include "AlertPreferences.h"
#include "Pace.h"
#include "ReferenceDate.h"
#include "TestClock.h"

#include <QJsonObject>
#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::metric;
using Tallyglass::Test::snapshot;
using Tallyglass::Test::utc;

namespace {

constexpr double day = 86400;
const auto account = QStringLiteral("0123456789abcdef0123456789abcdef");

QStringList postedIds(const Test::RecordingNotifier &notifier)
{
    QStringList ids;
    for (const auto &post : notifier.posts)
        ids << post.id;
    return ids;
}

} // namespace

class AlertEngineTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Test::AlertsHarness> m_harness;

    UsageAlerts &alerts() { return *m_harness->alerts; }
    Test::RecordingNotifier &notifier() { return *m_harness->notifier; }

    // A paid-plan history of 10 hours of slow growth ending with two steps of
    // a spike, at 12:30 UTC, with the metric past its included amount and the
    // estimate past the default budget.
    void evaluatePaidSpike()
    {
        auto at = utc("2025-03-14T02:00:00");
        double month = 10.5e6;
        const auto evaluateAt = [&](double growth) {
            at = at.addSecs(900);
            month += growth;
            alerts().evaluate(snapshot(at, Plan::Paid,
                                  { metric(QStringLiteral("workerRequests"), 1, month, 1e7) },
                                  QStringLiteral("acct||paid"), 10.25),
                account);
        };
        alerts().evaluate(
            snapshot(at, Plan::Paid, { metric(QStringLiteral("workerRequests"), 1, month, 1e7) },
                QStringLiteral("acct||paid"), 10.25),
            account);
        for (int i = 0; i < 40; ++i)
            evaluateAt(1000);
        evaluateAt(50000);
        m_harness->preferences.setValue(AlertPreferences::enabledKey, true);
        evaluateAt(50000);
    }

private Q_SLOTS:
    void initTestCase() { Test::useAlertResources(); }
    void init() { m_harness = std::make_unique<Test::AlertsHarness>(); }
    void cleanup() { m_harness.reset(); }

    void preferences_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<bool>("spikes");
        QTest::addColumn<double>("budget");
        QTest::newRow("defaults") << QJsonObject() << true << 0.8 << true << 10.0;
        QTest::newRow("stored") << QJsonObject { { "alertsEnabled", false },
            { "alertThreshold", 0.5 }, { "spikeAlerts", false }, { "chargeBudgetUSD", 25 } }
                                << false << 0.5 << false << 25.0;
        QTest::newRow("other types read as defaults")
            << QJsonObject { { "alertsEnabled", 0 }, { "alertThreshold", "0.5" },
                   { "spikeAlerts", "no" }, { "chargeBudgetUSD", QJsonObject() } }
            << true << 0.8 << true << 10.0;
    }

    void preferences()
    {
        QFETCH(QJsonObject, stored);
        for (auto it = stored.begin(); it != stored.end(); ++it)
            m_harness->preferences.setValue(it.key(), *it);
        const auto read = AlertPreferences::read(m_harness->preferences);
        QTEST(read.alertsEnabled, "enabled");
        QTEST(read.alertThreshold, "threshold");
        QTEST(read.spikeAlerts, "spikes");
        QTEST(read.chargeBudgetUSD, "budget");
    }

    void thresholdNotesPostOncePerPeriod()
    {
        const auto at = utc("2025-03-14T09:00:00");
        const auto evaluateAt = [&](const QDateTime &moment, double today) {
            alerts().evaluate(snapshot(moment, Plan::Free,
                                  { metric(QStringLiteral("workerRequests"), today, 1, 1e5) }),
                account);
        };
        evaluateAt(at, 85000);
        evaluateAt(at.addSecs(900), 90000);
        evaluateAt(at.addSecs(1800), 100000);
        evaluateAt(at.addSecs(2700), 120000);
        evaluateAt(at.addDays(1), 85000);
        QCOMPARE(postedIds(notifier()),
            QStringList({ "acct||free|2025-03-14|workerRequests|warning",
                "acct||free|2025-03-14|workerRequests|limit",
                "acct||free|2025-03-15|workerRequests|warning" }));
        QCOMPARE(notifier().posts[0].title, "Worker requests at 85% of today's limit");
        QCOMPARE(notifier().posts[0].url,
            QUrl("https://dash.example.com/" + account + "/workers-and-pages"));
        QCOMPARE(notifier().permissionRequests, 1);
        QVERIFY(alerts().askedPermission());
    }

    void customThresholdIsReadAtEveryEvaluation()
    {
        const auto value = metric(QStringLiteral("workerRequests"), 60000, 1, 1e5);
        alerts().evaluate(snapshot(utc("2025-03-14T09:00:00"), Plan::Free, { value }), account);
        QVERIFY(notifier().posts.isEmpty());
        m_harness->preferences.setValue(AlertPreferences::thresholdKey, 0.5);
        alerts().evaluate(snapshot(utc("2025-03-14T09:15:00"), Plan::Free, { value }), account);
        QCOMPARE(
            postedIds(notifier()), QStringList({ "acct||free|2025-03-14|workerRequests|warning" }));
    }

    void notesPostInOrderThresholdSpikeBudget()
    {
        m_harness->preferences.setValue(AlertPreferences::enabledKey, false);
        evaluatePaidSpike();
        QCOMPARE(postedIds(notifier()),
            QStringList({ "acct||paid|2025-03|workerRequests|limit",
                "spike|workerRequests|1741955400", "acct||paid|2025-03|budget|10.0" }));
        QCOMPARE(notifier().posts[2].title, "Estimated charges passed $10");
        QCOMPARE(notifier().permissionRequests, 1);
    }

    void paceNoteOnceACycle()
    {
        m_harness->preferences.setValue(AlertPreferences::budgetKey, 3);
        // 9 million requests by noon on December 10 at a million a day: the
        // charges reach $3 (20 million) by the end of December 21.
        const auto paceAt = [&](const QDateTime &at, const QDateTime &cycleStart) {
            auto value = metric(QStringLiteral("workerRequests"), 1e6, 9e6, 1e8);
            for (auto day = cycleStart.date(); day < at.date(); day = day.addDays(1))
                value.daily.append({ day, 1e6 });
            auto paid = snapshot(at, Plan::Paid, { value }, QStringLiteral("acct||paid"), 0);
            paid.cycleStart = cycleStart;
            Pace::project(paid);
            alerts().evaluate(paid, account);
        };
        const auto december = utc("2026-12-01T00:00:00");
        paceAt(utc("2026-12-10T12:00:00"), december);
        paceAt(utc("2026-12-10T12:15:00"), december);
        paceAt(utc("2027-01-10T12:00:00"), utc("2027-01-01T00:00:00"));
        paceAt(utc("2027-01-26T12:00:00"), utc("2027-01-17T00:00:00"));
        QCOMPARE(postedIds(notifier()),
            QStringList({ "acct||paid|2026-12|pace|3.0", "acct||paid|2027-01|pace|3.0",
                "acct||paid|2027-01-17|pace|3.0" }));
        QCOMPARE(notifier().posts[0].title, "Charges on pace to pass $3");
        QCOMPARE(
            notifier().posts[0].body, "At this pace, charges pass your $3 budget around Dec 21.");
        QCOMPARE(notifier().posts[0].url,
            QUrl("https://dash.example.com/" + account + "/workers-and-pages"));
    }

    void alertsOffRecordButPostNothing()
    {
        m_harness->preferences.setValue(AlertPreferences::enabledKey, false);
        alerts().evaluate(snapshot(utc("2025-03-14T09:00:00"), Plan::Paid,
                              { metric(QStringLiteral("workerRequests"), 1, 2e7, 1e7) },
                              QStringLiteral("acct||paid"), 50),
            account);
        QCOMPARE(alerts().readings().size(), 1);
        QVERIFY(notifier().posts.isEmpty());
        QCOMPARE(notifier().permissionRequests, 0);
        QVERIFY(!alerts().askedPermission());
        QVERIFY(!m_harness->preferences.values().contains(AlertPreferences::sentKey));
    }

    void permissionAskedOnlyWhenNotAskedYet()
    {
        alerts().setAskedPermission(true);
        alerts().evaluate(snapshot(utc("2025-03-14T09:00:00"), Plan::Free, {}), account);
        QCOMPARE(notifier().permissionRequests, 0);
        m_harness->restart();
        alerts().evaluate(snapshot(utc("2025-03-14T09:15:00"), Plan::Free, {}), account);
        QCOMPARE(notifier().permissionRequests, 1);
    }

    void markSent_data()
    {
        // Age in days of the stored records; a string is not a timestamp.
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<bool>("mayPost");
        QTest::addColumn<QStringList>("keptIds");
        QTest::newRow("nothing stored") << QJsonObject() << true << QStringList { "note" };
        QTest::newRow("sent 41 days ago")
            << QJsonObject { { "note", 41.0 } } << true << QStringList { "note" };
        QTest::newRow("sent 2 days ago") << QJsonObject { { "note", 2.0 }, { "old", 41.0 } }
                                         << false << QStringList { "note", "old" };
        QTest::newRow("sent exactly 40 days ago")
            << QJsonObject { { "note", 40.0 } } << false << QStringList { "note" };
        QTest::newRow("not a timestamp")
            << QJsonObject { { "note", "yesterday" }, { "other", true }, { "recent", 1.0 } } << true
            << QStringList { "note", "recent" };
        QTest::newRow("expired records dropped on write") << QJsonObject { { "old", 50.0 },
            { "recent", 39.0 } } << true << QStringList { "note", "recent" };
    }

    void markSent()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(bool, mayPost);
        QFETCH(QStringList, keptIds);
        const double now = toReferenceSeconds(m_harness->now);
        QJsonObject sent;
        for (auto it = stored.begin(); it != stored.end(); ++it)
            sent.insert(it.key(), it->isDouble() ? QJsonValue(now - it->toDouble() * day) : *it);
        m_harness->preferences.setValue(AlertPreferences::sentKey, sent);

        QCOMPARE(alerts().markSent(QStringLiteral("note")), mayPost);
        const auto after = m_harness->preferences.value(AlertPreferences::sentKey).toObject();
        if (!mayPost) {
            QCOMPARE(after, sent); // nothing written
            return;
        }
        QCOMPARE(after.keys(), keptIds);
        QCOMPARE(after.value("note").toDouble(), now);
        QVERIFY(!alerts().markSent(QStringLiteral("note")));
    }

    void postLinksTheAccountsDashboard_data()
    {
        QTest::addColumn<QString>("accountID");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("account") << account
                                 << QUrl("https://dash.example.com/" + account
                                        + "/workers-and-pages");
        QTest::newRow("no account") << QString() << QUrl("https://dash.example.com/");
    }

    void postLinksTheAccountsDashboard()
    {
        QFETCH(QString, accountID);
        const UsageAlerts::Note note { "test", "Tallyglass alerts are on",
            "You'll get a notification like this when a metric nears its limit or suddenly spikes.",
            false };
        alerts().post(note, accountID);
        alerts().post(note, accountID);
        QCOMPARE(notifier().posts.size(), 2);
        QCOMPARE(notifier().posts[1].id, note.id);
        QCOMPARE(notifier().posts[1].title, note.title);
        QCOMPARE(notifier().posts[1].body, note.body);
        QTEST(notifier().posts[1].url, "url");
        QVERIFY(!m_harness->preferences.values().contains(AlertPreferences::sentKey));
    }

    void clickOpensOnlyWebAddresses()
    {
        for (const char *url :
            { "https://dash.example.com/x/workers-and-pages", "file:///etc/passwd",
                "javascript:alert(1)", "http://localhost:8080/", "https:///no-host" })
            Q_EMIT notifier().clicked(QUrl(url));
        QCOMPARE(m_harness->opener->opened,
            QList<QUrl>({ QUrl("https://dash.example.com/x/workers-and-pages"),
                QUrl("http://localhost:8080/") }));
    }
};

QTEST_GUILESS_MAIN(AlertEngineTest)
#include "tst_alertengine.moc"
