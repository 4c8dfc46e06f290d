#include "BillingCycle.h"
#include "Catalog.h"
#include "PriceList.h"
#include "TestClock.h"

#include <QTest>
#include <QTimeZone>

using namespace Tallyglass;
using Tallyglass::Test::utc;

class BillingCycleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cycleHoldingNow_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("startDay");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("dayNumber");

        QTest::newRow("the 1st is the calendar month")
            << utc("2026-12-17T10:00:00") << 1 << utc("2026-12-01T00:00:00")
            << utc("2027-01-01T00:00:00") << 31 << 17;
        QTest::newRow("the 1st at its first moment")
            << utc("2026-12-01T00:00:00") << 1 << utc("2026-12-01T00:00:00")
            << utc("2027-01-01T00:00:00") << 31 << 1;
        QTest::newRow("the 15th, after it")
            << utc("2026-12-17T10:00:00") << 15 << utc("2026-12-15T00:00:00")
            << utc("2027-01-15T00:00:00") << 31 << 3;
        QTest::newRow("the 15th, the day before")
            << utc("2026-12-14T23:59:59") << 15 << utc("2026-11-15T00:00:00")
            << utc("2026-12-15T00:00:00") << 30 << 30;
        QTest::newRow("the 28th, through February")
            << utc("2026-02-27T12:00:00") << 28 << utc("2026-01-28T00:00:00")
            << utc("2026-02-28T00:00:00") << 31 << 31;
        QTest::newRow("the 28th, February's own")
            << utc("2026-03-01T00:00:00") << 28 << utc("2026-02-28T00:00:00")
            << utc("2026-03-28T00:00:00") << 28 << 2;
        QTest::newRow("the 28th, a leap February")
            << utc("2028-03-27T23:00:00") << 28 << utc("2028-02-28T00:00:00")
            << utc("2028-03-28T00:00:00") << 29 << 29;
        QTest::newRow("across the year's end")
            << utc("2027-01-05T08:00:00") << 17 << utc("2026-12-17T00:00:00")
            << utc("2027-01-17T00:00:00") << 31 << 20;
        QTest::newRow("the 1st across the year's end")
            << utc("2026-12-31T23:59:59") << 1 << utc("2026-12-01T00:00:00")
            << utc("2027-01-01T00:00:00") << 31 << 31;
        QTest::newRow("a day past the 28th is the 28th")
            << utc("2026-12-30T00:00:00") << 31 << utc("2026-12-28T00:00:00")
            << utc("2027-01-28T00:00:00") << 31 << 3;
        QTest::newRow("no day 0") << utc("2026-12-17T00:00:00") << 0 << utc("2026-12-01T00:00:00")
                                  << utc("2027-01-01T00:00:00") << 31 << 17;
    }

    void cycleHoldingNow()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, startDay);
        const auto cycle = BillingCycle::containing(now, startDay);
        QTEST(cycle.start, "start");
        QTEST(cycle.end, "end");
        QTEST(cycle.days(), "days");
        QTEST(cycle.dayNumber(now), "dayNumber");
        QVERIFY(cycle.start <= now && now < cycle.end);
        // The machine's zone changes nothing.
        QCOMPARE(
            BillingCycle::containing(now.toTimeZone(QTimeZone("Pacific/Kiritimati")), startDay),
            cycle);
    }

    void paidAllowancesFollowTheCycle()
    {
        const auto table = *PriceList::fromJson(R"({"asOf":"test","paidBaseUSD":5,"metrics":[
            {"id":"kvReads","freeDaily":100,"paidIncluded":1000,"paidIncludedPer":"day",
             "paidPriceUSD":0.5,"paidPricePer":1000000},
            {"id":"workerRequests","freeDaily":100000,"paidIncluded":5000000,
             "paidPriceUSD":0.5,"paidPricePer":1000000}]})");
        const auto &daily = *catalogSpec(QStringLiteral("kvReads"));
        const auto &monthly = *catalogSpec(QStringLiteral("workerRequests"));
        // February 28 to March 28: 28 days, the 3rd of them on March 2.
        const auto cycle = BillingCycle::containing(utc("2026-03-02T09:00:00"), 28);
        QCOMPARE(limitFor(daily, Plan::Paid, cycle, table), 28000.0);
        QCOMPARE(includedSoFar(daily, cycle, utc("2026-03-02T09:00:00"), table), 3000.0);
        QCOMPARE(limitFor(monthly, Plan::Paid, cycle, table), 5000000.0);
        MetricValue used { QStringLiteral("kvReads"), {}, {}, 1003000.0, {}, {},
            QStringLiteral("count") };
        QCOMPARE(estimateOverage({ used }, cycle, utc("2026-03-02T09:00:00"), table), 0.5);
    }
};

QTEST_GUILESS_MAIN(BillingCycleTest)
#include "tst_billingcycle.moc"
