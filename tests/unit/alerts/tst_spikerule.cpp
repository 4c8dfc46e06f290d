#include "AlertFixtures.h"
#include "AlertPreferences.h"
#include "TestClock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::metric;
using Tallyglass::Test::snapshot;
using Tallyglass::Test::utc;
using Note = UsageAlerts::Note;

namespace {

// One metric's month-to-date value growing reading by reading, every 15
// minutes unless told otherwise; today's value is the month's minus a fixed
// offset. A stored-size gauge grows fast beside it and must never count.
struct Series
{
    UsageAlerts &alerts;
    QString id;
    Plan plan;
    double limit;
    QDateTime at;
    double month;
    double todayOffset = 0;
    QString source = QStringLiteral("acct||free");

    UsageSnapshot current() const
    {
        return snapshot(at, plan,
            { metric(id, month - todayOffset, month, limit),
                metric(QStringLiteral("doStorage"), month * 1000, month * 1000, 1) },
            source);
    }

    QList<Note> record() { return alerts.recordReading(current()); }

    QList<Note> step(double growth, int seconds = 900)
    {
        at = at.addSecs(seconds);
        month += growth;
        return record();
    }

    // Returns every note the steps produced.
    QList<Note> steps(int count, double growth)
    {
        QList<Note> notes;
        for (int i = 0; i < count; ++i)
            notes += step(growth);
        return notes;
    }
};

} // namespace

class SpikeRuleTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Test::AlertsHarness> m_harness;

    // 10 hours of 15-minute readings from 02:00 UTC growing by baseline each.
    Series tenHours(const QString &id, Plan plan, double limit, double start, double baseline,
        double todayOffset)
    {
        Series series { *m_harness->alerts, id, plan, limit, utc("2025-03-14T02:00:00"), start,
            todayOffset };
        series.record();
        series.steps(40, baseline);
        return series;
    }

private Q_SLOTS:
    void initTestCase() { Test::useAlertResources(); }
    void init() { m_harness = std::make_unique<Test::AlertsHarness>(); }
    void cleanup() { m_harness.reset(); }

    void spike_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<Plan>("plan");
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("todayOffset");
        QTest::addColumn<double>("baseline"); // growth per step over 10 hours
        QTest::addColumn<double>("spike"); // growth of each of the two last steps
        QTest::addColumn<QString>("body"); // empty: not hot, no note

        QTest::newRow("ten times the usual rate")
            << "workerRequests" << Plan::Free << 1e5 << 50000.0 << 40000.0 << 100.0 << 2000.0
            << "About 8.0k an hour, 20\u00d7 its rate over the last day."
               " At this pace you'll reach today's limit in 10h 15m.";
        QTest::newRow("up from none")
            << "workerRequests" << Plan::Free << 1e5 << 50000.0 << 40000.0 << 0.0 << 2000.0
            << "About 8.0k an hour, up from none over the last day."
               " At this pace you'll reach today's limit in 10h 45m.";
        QTest::newRow("limit reached exactly at the reset")
            << "workerRequests" << Plan::Free << 1e5 << 50000.0 << 50000.0 << 100.0 << 2000.0
            << "About 8.0k an hour, 20\u00d7 its rate over the last day.";
        QTest::newRow("free limit already passed")
            << "workerRequests" << Plan::Free << 1e5 << 150000.0 << 0.0 << 100.0 << 2000.0
            << "About 8.0k an hour, 20\u00d7 its rate over the last day.";
        QTest::newRow("slower than the limit's pace")
            << "workerRequests" << Plan::Free << 1e5 << 50000.0 << 40000.0 << 100.0 << 1000.0 << "";
        QTest::newRow("under ten times the usual rate")
            << "workerRequests" << Plan::Free << 1e5 << 50000.0 << 40000.0 << 300.0 << 2000.0 << "";
        QTest::newRow("paid, toward the included amount")
            << "workerRequests" << Plan::Paid << 1e7 << 9e6 << 0.0 << 1000.0 << 50000.0
            << "About 200k an hour, 50\u00d7 its rate over the last day."
               " At this pace you'll reach the included 10.0M in 4h 18m.";
        QTest::newRow("paid, already billed")
            << "workerRequests" << Plan::Paid << 1e7 << 10.5e6 << 0.0 << 1000.0 << 50000.0
            << "About 200k an hour, 50\u00d7 its rate over the last day."
               " At this pace that's about $0.06 an hour.";
        QTest::newRow("paid, billed without a price")
            << "workerErrors" << Plan::Paid << 1e6 << 1.5e6 << 0.0 << 100.0 << 2000.0
            << "About 8.0k an hour, 20\u00d7 its rate over the last day.";
    }

    void spike()
    {
        QFETCH(QString, id);
        QFETCH(Plan, plan);
        QFETCH(double, limit);
        QFETCH(double, start);
        QFETCH(double, todayOffset);
        QFETCH(double, baseline);
        QFETCH(double, spike);
        QFETCH(QString, body);
        const bool hot = !body.isEmpty();

        auto series = tenHours(id, plan, limit, start, baseline, todayOffset);
        QCOMPARE(series.step(spike), QList<Note>());
        QCOMPARE(m_harness->alerts->hotReadings().value(id), hot ? 1 : 0);

        const auto notes = series.step(spike);
        QCOMPARE(series.at, utc("2025-03-14T12:30:00"));
        QCOMPARE(m_harness->alerts->hotReadings().value(id), hot ? 2 : 0);
        QVERIFY(!m_harness->alerts->hotReadings().contains(QStringLiteral("doStorage")));
        if (!hot) {
            QCOMPARE(notes, QList<Note>());
            return;
        }
        QCOMPARE(notes.size(), 1);
        QCOMPARE(
            notes[0].title, QStringLiteral("Unusual spike in ") + Test::metric(id, 0, 0, 0).label);
        QCOMPARE(notes[0].body, body);
        QCOMPARE(notes[0].id, QStringLiteral("spike|") + id + QStringLiteral("|1741955400"));
        QVERIFY(!notes[0].once);
    }

    void quietTimeAfterASpike()
    {
        auto series = tenHours(QStringLiteral("workerRequests"), Plan::Free, 1e5, 0, 100, 0);
        QCOMPARE(series.steps(2, 2000).size(), 1); // 12:30
        series.steps(22, 100); // cold until 18:00
        QCOMPARE(series.steps(2, 2000), QList<Note>()); // hot again, 6 hours after the note
        QCOMPARE(series.at, utc("2025-03-14T18:30:00"));
        QCOMPARE(m_harness->alerts->hotReadings().value(QStringLiteral("workerRequests")), 2);
        QCOMPARE(series.step(2000).size(), 1);
    }

    void restartNeedsTwoHotReadingsAgain()
    {
        auto series = tenHours(QStringLiteral("workerRequests"), Plan::Free, 1e5, 0, 100, 0);
        series.step(2000);
        const auto history = m_harness->alerts->readings();

        m_harness->restart();
        QCOMPARE(m_harness->alerts->readings(), history);
        QVERIFY(m_harness->alerts->hotReadings().isEmpty());
        // The old engine is gone: continue the same series on the new one.
        Series after { *m_harness->alerts, series.id, series.plan, series.limit, series.at,
            series.month, series.todayOffset };
        QCOMPARE(after.step(2000), QList<Note>());
        QCOMPARE(after.step(2000).size(), 1);
    }

    void snapshotWithin300SecondsIsIgnored_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::newRow("200 seconds later") << 200;
        QTest::newRow("299 seconds later") << 299;
        QTest::newRow("older than the newest reading") << -600;
    }

    void snapshotWithin300SecondsIsIgnored()
    {
        QFETCH(int, seconds);
        auto series = tenHours(QStringLiteral("workerRequests"), Plan::Free, 1e5, 0, 100, 0);
        series.step(2000);
        const auto history = m_harness->alerts->readings();
        const auto hot = m_harness->alerts->hotReadings();

        QCOMPARE(series.step(1e9, seconds), QList<Note>());
        QCOMPARE(m_harness->alerts->readings(), history);
        QCOMPARE(m_harness->alerts->hotReadings(), hot);
    }

    void pairAcrossMonthBoundaryClearsHotCounts()
    {
        Series series { *m_harness->alerts, QStringLiteral("workerRequests"), Plan::Free, 1e5,
            utc("2025-03-31T13:30:00"), 3e6 };
        series.record();
        series.steps(40, 100);
        series.step(2000);
        QCOMPARE(series.at, utc("2025-03-31T23:45:00"));
        QCOMPARE(m_harness->alerts->hotReadings().value(QStringLiteral("workerRequests")), 1);

        // Month-to-date values restart on 1 April.
        series.month = 2000;
        QCOMPARE(series.step(0), QList<Note>());
        QVERIFY(m_harness->alerts->hotReadings().isEmpty());
        QCOMPARE(m_harness->alerts->readings().size(), 43);
    }

    void stepLongerThanTwoHoursClearsHotCounts()
    {
        auto series = tenHours(QStringLiteral("workerRequests"), Plan::Free, 1e5, 0, 100, 0);
        series.step(2000);
        QCOMPARE(series.step(20000, 7201), QList<Note>());
        QVERIFY(m_harness->alerts->hotReadings().isEmpty());
    }

    void fiveHoursOfHistoryIsTooShort()
    {
        Series series { *m_harness->alerts, QStringLiteral("workerRequests"), Plan::Free, 1e5,
            utc("2025-03-14T02:00:00"), 0 };
        series.record();
        series.steps(20, 100);
        QCOMPARE(series.steps(3, 2000), QList<Note>());
        QVERIFY(m_harness->alerts->hotReadings().isEmpty());
    }

    void missingBaselineValuesAddNoGrowth()
    {
        // A reading without the metric (its query failed) in the baseline
        // must not count the whole month-to-date value as growth.
        auto series = tenHours(QStringLiteral("workerRequests"), Plan::Free, 1e5, 50000, 100, 0);
        const auto gap = series.at.addSecs(900);
        m_harness->alerts->recordReading(snapshot(gap, Plan::Free, {}));
        series.at = gap;
        series.steps(3, 2000);
        QCOMPARE(m_harness->alerts->hotReadings().value(QStringLiteral("workerRequests")), 2);
    }

    // A row the stored history has no reading for (a row added since those
    // readings were taken) starts cold: its month so far is not growth.
    void rowWithoutEarlierReadingStartsCold()
    {
        auto series = tenHours(QStringLiteral("workerRequests"), Plan::Free, 1e5, 50000, 100, 0);
        series.at = series.at.addSecs(900);
        series.month += 100;
        auto withNewRow = series.current();
        withNewRow.values.append(metric(QStringLiteral("kvDeletes"), 5e5, 5e5, 1000));
        QCOMPARE(m_harness->alerts->recordReading(withNewRow), QList<Note>());
        const auto hot = m_harness->alerts->hotReadings();
        QVERIFY(hot.contains(QStringLiteral("kvDeletes")));
        QCOMPARE(hot.value(QStringLiteral("kvDeletes")), 0);
    }

    void notesOnlyWithAlertsAndSpikesOn_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("alerts off") << QString(AlertPreferences::enabledKey);
        QTest::newRow("spike alerts off") << QString(AlertPreferences::spikesKey);
    }

    void notesOnlyWithAlertsAndSpikesOn()
    {
        QFETCH(QString, key);
        m_harness->preferences.setValue(key, false);
        auto series = tenHours(QStringLiteral("workerRequests"), Plan::Free, 1e5, 0, 100, 0);
        QCOMPARE(series.steps(2, 2000), QList<Note>());
        QCOMPARE(m_harness->alerts->hotReadings().value(QStringLiteral("workerRequests")), 2);

        // Switched back on while still hot: the next hot reading warns.
        m_harness->preferences.setValue(key, true);
        QCOMPARE(series.step(2000).size(), 1);
    }

    void anotherScopeStartsAFreshHistory()
    {
        auto series = tenHours(QStringLiteral("workerRequests"), Plan::Free, 1e5, 0, 100, 0);
        series.source = QStringLiteral("acct|api|free");
        series.step(0, 60);
        QCOMPARE(m_harness->alerts->readings().size(), 1);
        QCOMPARE(m_harness->alerts->readings()[0].source, std::optional(series.source));
    }

    void historyKeeps25Hours()
    {
        Series series { *m_harness->alerts, QStringLiteral("workerRequests"), Plan::Free, 1e5,
            utc("2025-03-14T00:00:00"), 0 };
        series.record();
        series.steps(104, 10); // 26 hours
        const auto &readings = m_harness->alerts->readings();
        QCOMPARE(readings.first().at, utc("2025-03-14T01:00:00"));
        QCOMPARE(readings.size(), 101);
    }

    void historyIsStoredAsJson()
    {
        Series series { *m_harness->alerts, QStringLiteral("workerRequests"), Plan::Free, 1e5,
            utc("2001-01-01T00:10:00"), 42 };
        series.record();
        m_harness->alerts->recordReading(
            snapshot(utc("2001-01-01T00:20:00"), Plan::Free, {}, std::nullopt));

        const auto data = m_harness->preferences.data(AlertPreferences::readingsKey);
        QVERIFY(data);
        const auto stored = QJsonDocument::fromJson(*data).array();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].toObject(), QJsonObject({ { "at", 1200 }, { "month", QJsonObject() } }));

        series.source = QStringLiteral("acct||free");
        series.at = utc("2001-01-01T00:30:00");
        series.record();
        const auto again
            = QJsonDocument::fromJson(*m_harness->preferences.data(AlertPreferences::readingsKey))
                  .array();
        QCOMPARE(again[0].toObject(),
            QJsonObject({ { "at", 1800 }, { "source", "acct||free" },
                { "month", QJsonObject({ { "workerRequests", 42 }, { "doStorage", 42000 } }) } }));
    }

    void undecodableHistoryStartsEmpty_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("not JSON") << QByteArray("[{");
        QTest::newRow("not an array") << QByteArray(R"({"at": 1, "month": {}})");
        QTest::newRow("missing month") << QByteArray(R"([{"at": 1, "month": {}}, {"at": 2}])");
        QTest::newRow("text value") << QByteArray(R"([{"at": 1, "month": {"kvReads": "3"}}])");
        QTest::newRow("numeric source") << QByteArray(R"([{"at": 1, "source": 5, "month": {}}])");
    }

    void undecodableHistoryStartsEmpty()
    {
        QFETCH(QByteArray, stored);
        m_harness->preferences.setData(AlertPreferences::readingsKey, stored);
        m_harness->restart();
        QVERIFY(m_harness->alerts->readings().isEmpty());
    }
};

QTEST_GUILESS_MAIN(SpikeRuleTest)
#include "tst_spikerule.moc"
