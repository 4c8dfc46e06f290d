#include "Currency.h"
#include "DisplayRules.h"
#include "PriceList.h"
#include "TestClock.h"
#include "TestTypes.h"

#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::utc;

namespace {

MetricValue value(const char *id, std::optional<double> today, std::optional<double> limit)
{
    MetricValue value;
    value.id = value.label = QString::fromLatin1(id);
    value.today = value.month = today;
    value.limit = limit;
    value.unit = QStringLiteral("count");
    return value;
}

QStringList ids(const QList<MetricValue> &values)
{
    QStringList out;
    for (const auto &v : values)
        out << v.id;
    return out;
}

UsageSnapshot snapshotOf(Plan plan, QList<MetricValue> values, std::optional<double> estimate)
{
    UsageSnapshot snapshot;
    snapshot.fetchedAt = utc("2025-03-14T09:00:00");
    snapshot.plan = plan;
    snapshot.values = std::move(values);
    snapshot.estimatedOverageUSD = estimate;
    return snapshot;
}

UsageSnapshot freeSnapshot(QList<MetricValue> values)
{
    return snapshotOf(Plan::Free, std::move(values), std::nullopt);
}

} // namespace

class DisplayRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void percentAndLevel_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<int>("level");
        QTest::newRow("zero") << 0.0 << "0%" << int(LevelColor::Green);
        QTest::newRow("under one percent") << 0.004 << "<1%" << int(LevelColor::Green);
        QTest::newRow("one percent") << 0.01 << "1%" << int(LevelColor::Green);
        QTest::newRow("just green") << 0.5999 << "60%" << int(LevelColor::Green);
        QTest::newRow("orange") << 0.6 << "60%" << int(LevelColor::Orange);
        QTest::newRow("red") << 0.85 << "85%" << int(LevelColor::Red);
        QTest::newRow("overrun") << 1.234 << "123%" << int(LevelColor::Red);
        QTest::newRow("double") << 2.0 << "200%" << int(LevelColor::Red);
    }

    void percentAndLevel()
    {
        QFETCH(double, fraction);
        QTEST(percentText(fraction), "percent");
        QTEST(int(levelColor(fraction)), "level");
    }

    void usageText_data()
    {
        QTest::addColumn<MetricValue>("metric");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with limit") << value("a", 45600, 100000) << "46k / 100k";
        QTest::newRow("no reading") << value("a", std::nullopt, 100000) << "\u2014 / 100k";
        QTest::newRow("no limit") << value("a", 12, std::nullopt) << "12";
    }

    void usageText()
    {
        QFETCH(MetricValue, metric);
        QTEST(Tallyglass::usageText(metric, Plan::Free, QStringLiteral(" / ")), "expected");
    }

    void spokenText_data()
    {
        QTest::addColumn<MetricValue>("metric");
        QTest::addColumn<int>("plan");
        QTest::addColumn<QString>("pace");
        QTest::addColumn<QString>("expected");
        auto requests = value("requests", 72000, 100000);
        requests.label = QStringLiteral("Worker requests");
        QTest::newRow("free day") << requests << int(Plan::Free) << QString()
                                  << "Worker requests: 72% of today's limit, 72k of 100k";
        QTest::newRow("paid month")
            << requests << int(Plan::Paid) << QString()
            << "Worker requests: 72% of this month's included amount, 72k of 100k";
        auto storage = value("R2 storage", 4, 10);
        storage.monthlyLimit = true;
        QTest::newRow("monthly limit on free") << storage << int(Plan::Free) << QString()
                                               << "R2 storage: 40% of this month's limit, 4 of 10";
        QTest::newRow("under one percent") << value("a", 3, 1000) << int(Plan::Free) << QString()
                                           << "a: under 1% of today's limit, 3 of 1.0k";
        QTest::newRow("over the limit") << value("a", 1500, 1000) << int(Plan::Free) << QString()
                                        << "a: 150% of today's limit, 1.5k of 1.0k";
        QTest::newRow("no reading") << value("a", std::nullopt, 1000) << int(Plan::Free)
                                    << QString() << "a: not read, limit 1.0k";
        QTest::newRow("no limit") << value("a", 12, std::nullopt) << int(Plan::Free) << QString()
                                  << "a: 12";
        QTest::newRow("with pace")
            << requests << int(Plan::Paid) << QStringLiteral("On pace for 130k by Apr 1")
            << "Worker requests: 72% of this month's included amount, 72k of 100k. "
               "On pace for 130k by Apr 1";
        auto partial = requests;
        partial.error = QStringLiteral("HTTP 500");
        auto billed = requests;
        billed.billed = 100000;
        QTest::newRow("billed apart")
            << billed << int(Plan::Paid) << QString()
            << "Worker requests: 72% of this month's included amount, 72k of 100k. "
               "Cloudflare billed 100k, 39% above this estimate.";
        QTest::newRow("half failed") << partial << int(Plan::Free) << QString()
                                     << "Worker requests: 72% of today's limit, 72k of 100k. "
                                        "Part of this figure could not be read: HTTP 500";
    }

    void spokenText()
    {
        QFETCH(MetricValue, metric);
        QFETCH(int, plan);
        QFETCH(QString, pace);
        const auto given = pace.isEmpty() ? std::nullopt : std::optional<QString>(pace);
        QTEST(Tallyglass::spokenText(metric, Plan(plan), given), "expected");
    }

    void selections()
    {
        const auto snapshot = freeSnapshot({
            value("big", 900, 1000),
            value("tiny", 1, 1000),
            value("zeroWithLimit", 0, 1000),
            value("unlimited", 3, std::nullopt),
            value("unlimitedZero", 0, std::nullopt),
            value("zeroLimit", 5, 0),
            value("noReading", std::nullopt, 1000),
            value("half", 500, 1000),
        });
        QCOMPARE(ids(prominentValues(snapshot)), (QStringList { "big", "half" }));
        QCOMPARE(ids(minorValues(snapshot)), (QStringList { "tiny", "unlimited" }));
    }

    // The small metrics: the minor values that are neither the fullest nor
    // one of the rows the view shows above them.
    void smallValues()
    {
        const auto snapshot = freeSnapshot({ value("big", 900, 1000), value("tiny", 1, 1000),
            value("unlimited", 3, std::nullopt), value("half", 500, 1000) });
        QCOMPARE(ids(Tallyglass::smallValues(snapshot, {})), (QStringList { "tiny", "unlimited" }));
        QCOMPARE(ids(Tallyglass::smallValues(snapshot, { value("tiny", 1, 1000) })),
            QStringList { "unlimited" });
        // Only the fullest: it is never small.
        const auto alone = freeSnapshot({ value("tiny", 1, 1000) });
        QCOMPARE(ids(Tallyglass::smallValues(alone, {})), QStringList());
    }

    void bill()
    {
        const double base = priceList().paidBaseUSD;
        QCOMPARE(billUSD(2.5), 2.5 + base);
        QCOMPARE(estimatedBillUSD(snapshotOf(Plan::Paid, {}, 4)), std::optional(4 + base));
        QCOMPARE(estimatedBillUSD(snapshotOf(Plan::Paid, {}, std::nullopt)), std::nullopt);
    }

    void ageBetween_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("count");
        QTest::newRow("later") << -30 << int(Age::Unit::Now) << 0;
        QTest::newRow("59 s") << 59 << int(Age::Unit::Now) << 0;
        QTest::newRow("1 min") << 60 << int(Age::Unit::Minutes) << 1;
        QTest::newRow("59 min") << 3599 << int(Age::Unit::Minutes) << 59;
        QTest::newRow("1 h") << 3600 << int(Age::Unit::Hours) << 1;
        QTest::newRow("23 h") << 86399 << int(Age::Unit::Hours) << 23;
        QTest::newRow("1 day") << 86400 << int(Age::Unit::Days) << 1;
        QTest::newRow("3 days") << 3 * 86400 + 5 << int(Age::Unit::Days) << 3;
    }

    void ageBetween()
    {
        QFETCH(int, seconds);
        const auto now = utc("2025-03-14T09:00:00");
        const auto age = Tallyglass::ageBetween(now.addSecs(-seconds), now);
        QTEST(int(age.unit), "unit");
        QTEST(age.count, "count");
    }

    // Durable Object duration, R2, Queues and Vectorize are left out while
    // the account does not use them; the first rows keep their rule (ranked
    // at 0 %, not listed as minor). R2's monthly free allowance is judged by
    // the month on the free plan.
    void unusedProductsHidden()
    {
        auto r2 = value("r2ClassA", 0, 1e6);
        r2.month = 5;
        r2.monthlyLimit = true;
        auto failed = value("queueOperations", std::nullopt, 1e4);
        failed.error = QStringLiteral("Cloudflare answered HTTP 500.");
        const auto snapshot = freeSnapshot({ value("kvDeletes", 0, 1000),
            value("doDuration", 0, 13000), r2, failed, value("vectorizeStored", 0, std::nullopt),
            value("vectorizeQueried", std::nullopt, 3e7) });
        QCOMPARE(ids(rankedValues(snapshot)), (QStringList { "r2ClassA", "kvDeletes" }));
        QCOMPARE(ids(prominentValues(snapshot)), QStringList());
        QCOMPARE(ids(minorValues(snapshot)), QStringList { "r2ClassA" });
        QCOMPARE(Tallyglass::usageText(r2, Plan::Free, QStringLiteral(" / ")),
            QStringLiteral("5 / 1.0M"));
        QVERIFY(isListed(failed));
        QVERIFY(isListed(snapshot.values.first()));
        QVERIFY(!isListed(snapshot.values.at(1)));
        QVERIFY(!isListed(snapshot.values.at(4)));
        QVERIFY(!isListed(snapshot.values.at(5)));
        auto used = snapshot.values.at(1);
        used.today = 0.5;
        QVERIFY(isListed(used));
    }

    void planStatus_data()
    {
        QTest::addColumn<UsageSnapshot>("snapshot");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        auto paid = [](double estimate) { return snapshotOf(Plan::Paid, {}, estimate); };
        using K = PlanStatusLine::Kind;
        QTest::newRow("paid, tiny estimate") << paid(0.004) << int(K::WithinPlan) << "Within plan";
        QTest::newRow("paid, half a cent") << paid(0.005) << int(K::Over) << "$0.01 over";
        QTest::newRow("paid, over") << paid(12.5) << int(K::Over) << "$12.50 over";
        QTest::newRow("free at limit")
            << freeSnapshot({ value("a", 100, 100) }) << int(K::LimitReached) << "Limit reached";
        QTest::newRow("free at 99%")
            << freeSnapshot({ value("a", 99, 100) }) << int(K::WithinPlan) << "Within plan";
    }

    void planStatus()
    {
        QFETCH(UsageSnapshot, snapshot);
        const auto line = Tallyglass::planStatus(snapshot);
        QTEST(int(line.kind), "kind");
        QTEST(line.text, "text");
        QCOMPARE(line.tooltip.isEmpty(), !snapshot.estimatedOverageUSD.has_value());
    }

    void planStatusTooltip()
    {
        // The shipped table's Workers Paid subscription is $5 a month.
        const auto paid = snapshotOf(Plan::Paid, {}, 12.5);
        QCOMPARE(Tallyglass::planStatus(paid).tooltip,
            QStringLiteral("Estimated bill this month: about $17.50, including the $5.00 Workers "
                           "Paid subscription."));
    }

    void currency_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("minDigits");
        QTest::addColumn<int>("maxDigits");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        const QLocale c(QLocale::C);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("C reads as US") << 1.5 << 2 << 2 << c << "$1.50";
        QTest::newRow("price, two digits") << 0.3 << 2 << 3 << us << "$0.30";
        QTest::newRow("price, three digits") << 0.011 << 2 << 3 << us << "$0.011";
        QTest::newRow("budget, whole") << 10.0 << 0 << 0 << us << "$10";
        QTest::newRow("grouping") << 1234.5 << 2 << 2 << us << "$1,234.50";
        QTest::newRow("german") << 1.5 << 2 << 2 << QLocale(QLocale::German, QLocale::Germany)
                                << "1,50\u00a0US$";
        QTest::newRow("C budget, whole") << 10.0 << 0 << 0 << c << "$10";
        QTest::newRow("japanese") << 5.0 << 2 << 2 << QLocale(QLocale::Japanese, QLocale::Japan)
                                  << "US$5.00";
        QTest::newRow("french") << 5.0 << 2 << 2 << QLocale(QLocale::French, QLocale::France)
                                << "5,00\u00a0US$";
    }

    void currency()
    {
        QFETCH(double, amount);
        QFETCH(int, minDigits);
        QFETCH(int, maxDigits);
        QFETCH(QLocale, locale);
        QTEST(formatUSD(amount, minDigits, maxDigits, locale), "expected");
    }
};

QTEST_GUILESS_MAIN(DisplayRulesTest)
#include "tst_displayrules.moc"
