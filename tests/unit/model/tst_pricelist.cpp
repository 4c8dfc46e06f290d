#include "Catalog.h"
#include "PriceList.h"
#include "TestClock.h"
#include "TestTypes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::utc;

namespace {

const MetricSpec &spec(const char *id)
{
    return *catalogSpec(QString::fromLatin1(id));
}

// A table where kvReads has a daily paid allowance and doStorage a monthly one.
PriceList sampleTable()
{
    return *PriceList::fromJson(R"({"asOf":"test","paidBaseUSD":5,"metrics":[
        {"id":"kvReads","freeDaily":100,"paidIncluded":1000,"paidIncludedPer":"day",
         "paidPriceUSD":0.5,"paidPricePer":1000000},
        {"id":"doStorage","paidIncluded":5000000,"paidIncludedPer":"month"},
        {"id":"workerRequests","freeDaily":100000,"paidIncluded":5000000,
         "paidPriceUSD":0.5,"paidPricePer":1000000},
        {"id":"kvWrites","freeDaily":1000,"paidIncluded":0,"paidPriceUSD":5,"paidPricePer":0},
        {"id":"kvWrites","freeDaily":1},
        {"id":"r2ClassA","freeMonthly":1000000,"paidIncluded":1000000},
        {"id":"r2ClassB","freeDaily":5,"freeMonthly":1000000}
    ]})");
}

MetricValue monthValue(const char *id, std::optional<double> month)
{
    return MetricValue { QString::fromLatin1(id), {}, {}, month, {}, {}, QStringLiteral("count") };
}

} // namespace

class PriceListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingResourceGivesDefaultTable()
    {
        // Runs first: priceList() loads once per process.
        QTemporaryDir empty;
        qputenv("TALLYGLASS_RESOURCE_DIR", empty.path().toUtf8());
        QCOMPARE(priceList().asOf, QStringLiteral("unknown"));
        QCOMPARE(priceList().paidBaseUSD, 0.0);
        QVERIFY(priceList().metrics.isEmpty());
        const auto now = utc("2025-03-14T09:00:00");
        for (const auto &row : catalog()) {
            QVERIFY(!limitFor(row, Plan::Free, now));
            QVERIFY(!limitFor(row, Plan::Paid, now));
        }
        QCOMPARE(estimateOverage({ monthValue("workerRequests", 1e12) }, now), 0.0);
        qunsetenv("TALLYGLASS_RESOURCE_DIR");
    }

    void shippedTableReads()
    {
        QFile file(QStringLiteral(TALLYGLASS_SOURCE_RESOURCE_DIR "/Limits.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto table = PriceList::fromJson(file.readAll());
        QVERIFY(table);
        QCOMPARE(table->asOf, QStringLiteral("December 2026"));
        QCOMPARE(table->paidBaseUSD, 5.0);
        QVERIFY(!table->entryFor(QStringLiteral("workerErrors")));
        QVERIFY(!table->entryFor(QStringLiteral("workerCPUTime"))->freeDaily);
        const auto now = utc("2026-12-16T12:00:00");
        QCOMPARE(limitFor(spec("aiNeurons"), Plan::Paid, now, *table), 310000.0);
        QCOMPARE(limitFor(spec("kvWrites"), Plan::Free, now, *table), 1000.0);
        for (const auto &row : catalog())
            QVERIFY(row.id == QLatin1String("workerErrors") || table->entryFor(row.id));
    }

    // The shipped figures of the rows that measure what Cloudflare bills apart:
    // each KV operation against its own allowance, storage per GB-month.
    void shippedBillingRows_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("freeLimit");
        QTest::addColumn<double>("paidLimit");
        QTest::addColumn<double>("month");
        QTest::addColumn<double>("overage");
        QTest::newRow("KV writes below") << "kvWrites" << 1e3 << 1e6 << 800.0 << 0.0;
        QTest::newRow("KV writes past") << "kvWrites" << 1e3 << 1e6 << 3e6 << 10.0;
        QTest::newRow("KV deletes past") << "kvDeletes" << 1e3 << 1e6 << 1.5e6 << 2.5;
        QTest::newRow("KV lists past") << "kvLists" << 1e3 << 1e6 << 2e6 << 5.0;
        QTest::newRow("KV storage below") << "kvStorage" << 1e9 << 1e9 << 5e8 << 0.0;
        QTest::newRow("KV storage past") << "kvStorage" << 1e9 << 1e9 << 3e9 << 1.0;
        QTest::newRow("D1 storage below") << "d1Storage" << 5e9 << 5e9 << 5e9 << 0.0;
        QTest::newRow("D1 storage past") << "d1Storage" << 5e9 << 5e9 << 7.5e9 << 1.875;
        QTest::newRow("DO storage past") << "doStorage" << 5e9 << 5e9 << 6e9 << 0.2;
        // Durable Objects, R2, Queues and Vectorize from their pricing pages.
        QTest::newRow("DO duration past") << "doDuration" << 13e3 << 4e5 << 2.4e6 << 25.0;
        QTest::newRow("R2 storage past") << "r2Storage" << 10e9 << 10e9 << 110e9 << 1.5;
        QTest::newRow("R2 Class A past") << "r2ClassA" << 1e6 << 1e6 << 3e6 << 9.0;
        QTest::newRow("R2 Class B past") << "r2ClassB" << 10e6 << 10e6 << 35e6 << 9.0;
        QTest::newRow("R2 Class B below") << "r2ClassB" << 10e6 << 10e6 << 9e6 << 0.0;
        QTest::newRow("Queues past") << "queueOperations" << 1e4 << 1e6 << 11e6 << 4.0;
        QTest::newRow("queried vector dimensions past")
            << "vectorizeQueried" << 30e6 << 50e6 << 350e6 << 3.0;
        QTest::newRow("stored vector dimensions past")
            << "vectorizeStored" << 5e6 << 10e6 << 210e6 << 0.1;
        // Workflows and Browser Run from their pricing pages: free by the day,
        // paid by the month.
        QTest::newRow("Workflows steps past") << "workflowSteps" << 3e3 << 5e5 << 9e5 << 3.2;
        QTest::newRow("Workflows storage past") << "workflowStorage" << 1e9 << 1e9 << 3.5e9 << 0.5;
        QTest::newRow("Browser Run hours past") << "browserHours" << 1 / 6.0 << 10.0 << 50.0 << 3.6;
    }

    // Containers have no free tier; paid includes 1 TB of egress a month
    // (North America and Europe's rate, the lowest).
    void shippedContainerEgress()
    {
        QFile file(QStringLiteral(TALLYGLASS_SOURCE_RESOURCE_DIR "/Limits.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto table = *PriceList::fromJson(file.readAll());
        const auto now = utc("2026-12-16T12:00:00");
        const auto &row = *catalogSpec(QStringLiteral("containerEgress"));
        QCOMPARE(limitFor(row, Plan::Free, now, table), std::nullopt);
        QCOMPARE(limitFor(row, Plan::Paid, now, table), std::optional(1e12));
        auto value = monthValue("", 1.2e12);
        value.id = row.id;
        QCOMPARE(estimateOverage({ value }, now, table), 5.0);
        QCOMPARE(table.entryFor(row.id)->source,
            std::optional<QString>("https://developers.cloudflare.com/containers/pricing/"));
    }

    // R2's and Vectorize's free allowances are monthly: on the free plan those
    // rows are judged by the month; Queues and Durable Objects by the day.
    void shippedMonthlyFreeAllowances()
    {
        QFile file(QStringLiteral(TALLYGLASS_SOURCE_RESOURCE_DIR "/Limits.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto table = *PriceList::fromJson(file.readAll());
        QStringList monthly;
        for (const auto &row : catalog()) {
            if (freeLimitIsMonthly(row, table))
                monthly.append(row.id);
        }
        QCOMPARE(monthly,
            QStringList(
                { "r2Storage", "r2ClassA", "r2ClassB", "vectorizeQueried", "vectorizeStored" }));
    }

    void shippedBillingRows()
    {
        QFETCH(QString, id);
        QFETCH(double, month);
        QFile file(QStringLiteral(TALLYGLASS_SOURCE_RESOURCE_DIR "/Limits.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto table = *PriceList::fromJson(file.readAll());
        const auto now = utc("2026-12-16T12:00:00");
        const auto &row = *catalogSpec(id);
        QTEST(*limitFor(row, Plan::Free, now, table), "freeLimit");
        QTEST(*limitFor(row, Plan::Paid, now, table), "paidLimit");
        auto value = monthValue("", month);
        value.id = id;
        QTEST(estimateOverage({ value }, now, table), "overage");
    }

    void limits_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("plan");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<std::optional<double>>("limit");
        QTest::addColumn<std::optional<double>>("included");
        using O = std::optional<double>;
        QTest::newRow("daily allowance, 31-day month")
            << "kvReads" << int(Plan::Paid) << utc("2025-03-05T10:00:00") << O(31000) << O(5000);
        QTest::newRow("daily allowance, common February")
            << "kvReads" << int(Plan::Paid) << utc("2025-02-28T23:59:59") << O(28000) << O(28000);
        QTest::newRow("daily allowance, first of the month")
            << "kvReads" << int(Plan::Paid) << utc("2025-04-01T00:00:00") << O(30000) << O(1000);
        QTest::newRow("last second of March")
            << "kvReads" << int(Plan::Paid) << utc("2025-03-31T23:59:59") << O(31000) << O(31000);
        QTest::newRow("free plan")
            << "kvReads" << int(Plan::Free) << utc("2025-03-05T10:00:00") << O(100) << O(5000);
        QTest::newRow("per month word") << "doStorage" << int(Plan::Paid)
                                        << utc("2025-03-05T10:00:00") << O(5000000) << O(5000000);
        QTest::newRow("no free figure")
            << "doStorage" << int(Plan::Free) << utc("2025-03-05T10:00:00") << O() << O(5000000);
        QTest::newRow("monthly included") << "workerRequests" << int(Plan::Paid)
                                          << utc("2025-03-31T10:00:00") << O(5000000) << O(5000000);
        QTest::newRow("no entry") << "aiNeurons" << int(Plan::Paid) << utc("2025-03-05T10:00:00")
                                  << O() << O();
        QTest::newRow("monthly free allowance")
            << "r2ClassA" << int(Plan::Free) << utc("2025-03-05T10:00:00") << O(1e6) << O(1e6);
        QTest::newRow("a daily figure wins over a monthly one")
            << "r2ClassB" << int(Plan::Free) << utc("2025-03-05T10:00:00") << O(5) << O();
        QTest::newRow("first duplicate wins")
            << "kvWrites" << int(Plan::Free) << utc("2025-03-05T10:00:00") << O(1000) << O(0);
    }

    void limits()
    {
        QFETCH(QString, id);
        QFETCH(int, plan);
        QFETCH(QDateTime, now);
        const auto table = sampleTable();
        const auto &row = *catalogSpec(id);
        QTEST(limitFor(row, Plan(plan), now, table), "limit");
        QTEST(includedSoFar(row, now, table), "included");
        // The machine's zone never moves a boundary.
        QTEST(includedSoFar(row, now.toLocalTime(), table), "included");
    }

    void overage_data()
    {
        QTest::addColumn<QList<MetricValue>>("values");
        QTest::addColumn<double>("expected");
        QTest::newRow("past included") << QList { monthValue("workerRequests", 7000000) } << 1.0;
        QTest::newRow("below included") << QList { monthValue("workerRequests", 10) } << 0.0;
        QTest::newRow("zero block size") << QList { monthValue("kvWrites", 1e9) } << 0.0;
        QTest::newRow("no price") << QList { monthValue("doStorage", 1e12) } << 0.0;
        QTest::newRow("no month reading")
            << QList { monthValue("workerRequests", std::nullopt) } << 0.0;
        QTest::newRow("unknown metric") << QList { monthValue("nope", 1e12) } << 0.0;
        // On the 5th, 5000 of the daily allowance are included.
        QTest::newRow("daily allowance so far")
            << QList { monthValue("kvReads", 2005000), monthValue("workerRequests", 7000000) }
            << 2.0;
    }

    void overage()
    {
        QFETCH(QList<MetricValue>, values);
        QFETCH(double, expected);
        QCOMPARE(estimateOverage(values, utc("2025-03-05T10:00:00"), sampleTable()), expected);
    }

    void monthChangeRestartsDailyAllowance()
    {
        const auto table = sampleTable();
        const auto &row = spec("kvReads");
        QCOMPARE(includedSoFar(row, utc("2025-03-31T23:59:59"), table), 31000.0);
        QCOMPARE(includedSoFar(row, utc("2025-04-01T00:00:00"), table), 1000.0);
    }

    void unreadableTables_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("freeDaily as text")
            << QByteArray(R"({"asOf":"x","paidBaseUSD":0,"metrics":[{"id":"a","freeDaily":"1"}]})");
        QTest::newRow("no asOf") << QByteArray(R"({"paidBaseUSD":0,"metrics":[]})");
        QTest::newRow("no metrics") << QByteArray(R"({"asOf":"x","paidBaseUSD":0})");
        QTest::newRow("entry without id")
            << QByteArray(R"({"asOf":"x","paidBaseUSD":0,"metrics":[{"freeDaily":1}]})");
        QTest::newRow("not json") << QByteArray("nope");
        QTest::newRow("negative price") << QByteArray(
            R"({"asOf":"x","paidBaseUSD":5,"metrics":[{"id":"workerRequests","paidIncluded":1,"paidPriceUSD":-0.3,"paidPricePer":1000000}]})");
        QTest::newRow("negative included amount") << QByteArray(
            R"({"asOf":"x","paidBaseUSD":5,"metrics":[{"id":"kvReads","paidIncluded":-1}]})");
        QTest::newRow("negative monthly allowance") << QByteArray(
            R"({"asOf":"x","paidBaseUSD":5,"metrics":[{"id":"r2ClassA","freeMonthly":-1}]})");
        QTest::newRow("negative base price")
            << QByteArray(R"({"asOf":"x","paidBaseUSD":-5,"metrics":[]})");
    }

    void unreadableTables()
    {
        QFETCH(QByteArray, document);
        QVERIFY(!PriceList::fromJson(document));
    }

    void nullsReadAsAbsent()
    {
        const auto table = PriceList::fromJson(
            R"({"asOf":"x","paidBaseUSD":0,"metrics":[{"id":"a","freeDaily":null,"extra":true}]})");
        QVERIFY(table);
        QVERIFY(!table->metrics.first().freeDaily);
    }
};

QTEST_GUILESS_MAIN(PriceListTest)
#include "tst_pricelist.moc"
