/*
 * Checks how a cycle's usage is projected to its end, what that would cost, and on which day a
 * budget is reached. The helpers build December 2026 series and a paid snapshot; projectedValue()
 * is tested on single metrics, then project() on whole snapshots, whose results feed
 * budgetCrossing(). The projection is the month reading plus a daily mean of recent complete days
 * times the days left in the cycle. Expected costs are worked out from the loaded price list, so
 * they follow its figures.
 */
#include "Pace.h"
#include "PriceList.h"
#include "TestClock.h"
#include "TestTypes.h"

#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::utc;

// Registers these types with Qt's metatype system, which QTest uses to store and fetch the cells
// of its data columns.
Q_DECLARE_METATYPE(Tallyglass::Plan)
Q_DECLARE_METATYPE(std::optional<QDate>)

namespace {

// The year is fixed so that the dates line up with the 2026 instants used as now below.
QDate day(int month, int dayOfMonth)
{
    return QDate(2026, month, dayOfMonth);
}

// The figures of consecutive December days from the 1st.
QList<DailyFigure> december(std::initializer_list<double> figures)
{
    QList<DailyFigure> series;
    int dayOfMonth = 1;
    for (const double figure : figures)
        series.append({ day(12, dayOfMonth++), figure });
    return series;
}

// Sets only the fields named here; the rest of MetricValue keeps its defaults. An empty daily list
// and an absent month are meaningful inputs, and both have their own rows below.
MetricValue value(const char *id, std::optional<double> month, QList<DailyFigure> daily,
    bool monthlyLimit = false)
{
    MetricValue result;
    result.id = QString::fromLatin1(id);
    result.unit = QStringLiteral("count");
    result.month = month;
    result.daily = std::move(daily);
    result.monthlyLimit = monthlyLimit;
    return result;
}

// Paid, workerRequests only: 9 million by 12:00 on December 10, a million a day.
UsageSnapshot paidSnapshot()
{
    // The month figure of 9e6 is where the projection starts; the daily list gives only the rate.
    // The last entry, 0.5e6, is the unfinished 10th and stays out of the mean.
    UsageSnapshot snapshot;
    snapshot.plan = Plan::Paid;
    snapshot.fetchedAt = utc("2026-12-10T12:00:00");
    snapshot.cycleStart = utc("2026-12-01T00:00:00");
    snapshot.source = QStringLiteral("a|b|paid");
    snapshot.values = { value(
        "workerRequests", 9e6, december({ 1e6, 1e6, 1e6, 1e6, 1e6, 1e6, 1e6, 1e6, 1e6, 0.5e6 })) };
    return snapshot;
}

} // namespace

class PaceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void projection_data()
    {
        QTest::addColumn<MetricValue>("metric");
        QTest::addColumn<Plan>("plan");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("cycleDay");
        QTest::addColumn<std::optional<double>>("projected");

        // The 50 on the unfinished 10th is left out, so the mean over the 3rd to the 9th is 100 a
        // day and the first row expects 950 + 2150 = 3100.
        const auto steady = december({ 100, 100, 100, 100, 100, 100, 100, 100, 100, 50 });
        const auto noon10 = utc("2026-12-10T12:00:00");
        // From noon on the 10th, 21.5 days are left of December.
        QTest::newRow("the last 7 complete days") << value("workerRequests", 950,
            steady) << Plan::Paid << noon10 << 1 << std::optional(950 + 100 * 21.5);
        // The 800 falls on the 8th, inside the window: (6 * 100 + 800) / 7 = 200 a day.
        QTest::newRow("a spike in the last 7 days") << value(
            "workerRequests", 1650, december({ 100, 100, 100, 100, 100, 100, 100, 800, 100, 50 }))
                                                    << Plan::Paid << noon10 << 1
                                                    << std::optional(1650 + 200 * 21.5);
        // Here the 800 is on the 1st, before the window from the 3rd to the 9th, so the rate stays
        // 100 while the month reading still holds the spike.
        QTest::newRow("a spike before them counts in the reading only")
            << value("workerRequests", 1650,
                   december({ 800, 100, 100, 100, 100, 100, 100, 100, 100, 50 }))
            << Plan::Paid << noon10 << 1 << std::optional(1650 + 100 * 21.5);
        // The divisor is the 7 days of the window, not the number of entries: 700 / 7 = 100.
        // Dividing by the single entry would give 700 a day.
        QTest::newRow("days missing had no usage")
            << value("workerRequests", 700, { { day(12, 9), 700 } }) << Plan::Paid << noon10 << 1
            << std::optional(700 + 100 * 21.5);
        // Zero usage without days projects to zero; a nonzero figure without days, further down,
        // gives no projection.
        QTest::newRow("no usage at all")
            << value("workerRequests", 0, {}) << Plan::Paid << noon10 << 1 << std::optional(0.0);
        // With fewer than 7 complete days the mean covers those there are: (100 + 300) / 2 = 200.
        // At 06:00 on the 3rd, 2.25 of 31 days are gone, which leaves 28.75.
        QTest::newRow("a young cycle: two complete days")
            << value("workerRequests", 450, december({ 100, 300, 50 })) << Plan::Paid
            << utc("2026-12-03T06:00:00") << 1 << std::optional(450 + 200 * 28.75);
        // One complete day is too little for a rate, so the result is absent rather than zero.
        QTest::newRow("a young cycle: one complete day")
            << value("workerRequests", 150, december({ 100, 50 })) << Plan::Paid
            << utc("2026-12-02T12:00:00") << 1 << std::optional<double>();
        // The 5000 on the 16th belongs to the previous cycle and must not raise the rate. Three
        // days of 300 remain, and the cycle runs to January 17, 28 days after midnight on the
        // 20th.
        QTest::newRow("a cycle from the 17th")
            << value("workerRequests", 900,
                   { { day(12, 16), 5000 }, { day(12, 17), 300 }, { day(12, 18), 300 },
                       { day(12, 19), 300 } })
            << Plan::Paid << utc("2026-12-20T00:00:00") << 17 << std::optional(900 + 300 * 28.0);
        QTest::newRow("a figure without its days") << value("workerRequests", 500, {}) << Plan::Paid
                                                   << noon10 << 1 << std::optional<double>();
        QTest::newRow("a failed reading") << value("workerRequests", std::nullopt, steady)
                                          << Plan::Paid << noon10 << 1 << std::optional<double>();
        QTest::newRow("free judges the day") << value("workerRequests", 950, steady) << Plan::Free
                                             << noon10 << 1 << std::optional<double>();
        // Same figures as the row above but for the metric and the monthly flag, which makes a
        // month's projection meaningful on the free plan.
        QTest::newRow("free with a monthly allowance") << value("r2ClassA", 950, steady,
            true) << Plan::Free << noon10 << 1 << std::optional(950 + 100 * 21.5);
        // A stored amount is a level, not a sum that grows by each day's figure, so adding a daily
        // rate to it would mean nothing.
        QTest::newRow("a stored amount") << value("kvStorage", 950, steady) << Plan::Paid << noon10
                                         << 1 << std::optional<double>();
    }

    void projection()
    {
        QFETCH(MetricValue, metric);
        QFETCH(Plan, plan);
        QFETCH(QDateTime, now);
        QFETCH(int, cycleDay);
        QTEST(Pace::projectedValue(metric, plan, BillingCycle::containing(now, cycleDay), now),
            "projected");
    }

    void billAtTheCycleEnd()
    {
        auto snapshot = paidSnapshot();
        Pace::project(snapshot);
        const auto entry = *entryFor(QStringLiteral("workerRequests"));
        // 9 million and 21.5 days of a million: 30.5 million against the included amount.
        QCOMPARE(snapshot.values.first().projected, std::optional(30.5e6));
        // Only the units past the included amount are charged, at the price of one block divided
        // by its size.
        const double expected
            = (30.5e6 - *entry.paidIncluded) * *entry.paidPriceUSD / *entry.paidPricePer;
        QVERIFY(snapshot.projectedOverageUSD);
        // A relative comparison, since the two sides may round differently; it suits only values
        // away from zero.
        QVERIFY(qFuzzyCompare(*snapshot.projectedOverageUSD, expected));

        // The same snapshot is projected again on purpose: the bill from the paid run must be
        // cleared, not left behind.
        snapshot.plan = Plan::Free;
        Pace::project(snapshot);
        QCOMPARE(snapshot.projectedOverageUSD, std::nullopt);

        // A row with usage but no days would stay flat: no bill then.
        auto undated = paidSnapshot();
        undated.values.append(value("kvReads", 2e7, {}));
        // One row that can't be projected withholds the whole bill, although the first row still
        // gets its own projection.
        Pace::project(undated);
        QVERIFY(undated.values.first().projected);
        QCOMPARE(undated.projectedOverageUSD, std::nullopt);
    }

    void budgetCrossing_data()
    {
        QTest::addColumn<double>("budget");
        QTest::addColumn<double>("month");
        QTest::addColumn<std::optional<QDate>>("crossing");

        const auto entry = *entryFor(QStringLiteral("workerRequests"));
        const double perUnit = *entry.paidPriceUSD / *entry.paidPricePer;
        const double included = *entry.paidIncluded;
        // A million a day from noon on the 10th: by the end of day N the
        // reading is month + (N - 10 + 0.5) million.
        const auto costAt = [&](double units) { return (units - included) * perUnit; };
        // Starts a million below the included amount, so the first million still to come costs
        // nothing and costAt() is asked only about units past that amount.
        const double month = included - 1e6;
        // By the end of the 20th, 10.5 million more are used. A budget equal to that cost counts
        // as reached on that day.
        QTest::newRow("passes it on the day")
            << costAt(month + 10.5e6) << month << std::optional(day(12, 20));
        // One cent more is not reached by the end of the 20th, so the date moves to the 21st.
        QTest::newRow("just under it that day")
            << costAt(month + 10.5e6) + 0.01 << month << std::optional(day(12, 21));
        // 21.5 million more is the whole rest of December; a cent above its cost leaves no day to
        // name.
        QTest::newRow("not before the cycle ends")
            << costAt(month + 21.5e6) + 0.01 << month << std::optional<QDate>();
        QTest::newRow("passed already: the budget note's")
            << costAt(included + 1e6) << included + 1e6 << std::optional<QDate>();
    }

    void budgetCrossing()
    {
        QFETCH(double, budget);
        QFETCH(double, month);
        auto snapshot = paidSnapshot();
        // The month has to be replaced before project() runs, because the projection starts from
        // it.
        snapshot.values.first().month = month;
        Pace::project(snapshot);
        QTEST(Pace::budgetCrossing(snapshot, budget), "crossing");
    }
};

QTEST_GUILESS_MAIN(PaceTest)
#include "tst_pace.moc"
