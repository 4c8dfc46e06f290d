#include "Currency.h"
#include "PaceRules.h"
#include "PriceList.h"
#include "TestClock.h"
#include "TestTypes.h"
#include "UtcCalendar.h"

#include <QTest>
#include <limits>

Q_DECLARE_METATYPE(Tallyglass::DailyFigure)

using namespace Tallyglass;
using Tallyglass::Test::utc;

namespace {

const QDateTime fetchedAt = utc("2026-12-18T09:00:00");

// A row judged by the month: its reading, limit and projection.
MetricValue monthRow(
    std::optional<double> month, std::optional<double> limit, std::optional<double> projected)
{
    MetricValue value;
    value.id = QStringLiteral("workerRequests");
    value.label = QStringLiteral("Worker requests");
    value.today = 0;
    value.month = month;
    value.limit = limit;
    value.unit = QStringLiteral("count");
    value.projected = projected;
    return value;
}

UsageSnapshot snapshotOf(Plan plan, const QDateTime &cycleStart = utc("2026-12-01T00:00:00"))
{
    UsageSnapshot snapshot;
    snapshot.fetchedAt = fetchedAt;
    snapshot.plan = plan;
    snapshot.cycleStart = cycleStart;
    return snapshot;
}

QList<DailyFigure> figures(std::initializer_list<std::pair<const char *, double>> days)
{
    QList<DailyFigure> series;
    for (const auto &[date, value] : days)
        series.append({ QDate::fromString(QLatin1String(date), Qt::ISODate), value });
    return series;
}

// 30 days of zeros but for these days (0 is the first day, 29 the fetch day).
QList<double> series(std::initializer_list<std::pair<int, double>> days)
{
    QList<double> out(sparklineDays, 0.0);
    for (const auto &[index, value] : days)
        out[index] = value;
    return out;
}

} // namespace

class PaceRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paceText_data()
    {
        QTest::addColumn<UsageSnapshot>("snapshot");
        QTest::addColumn<MetricValue>("value");
        QTest::addColumn<QString>("text"); // empty: none
        const auto paid = snapshotOf(Plan::Paid);
        QTest::newRow("green to red")
            << paid << monthRow(50, 100, 135) << "On pace for 135% by Jan 1";
        QTest::newRow("green to orange")
            << paid << monthRow(30, 100, 70) << "On pace for 70% by Jan 1";
        QTest::newRow("orange to red")
            << paid << monthRow(70, 100, 85) << "On pace for 85% by Jan 1";
        QTest::newRow("stays green") << paid << monthRow(20, 100, 59.9) << "";
        QTest::newRow("stays orange") << paid << monthRow(60, 100, 84) << "";
        QTest::newRow("already red") << paid << monthRow(90, 100, 400) << "";
        QTest::newRow("already over") << paid << monthRow(120, 100, 300) << "";
        QTest::newRow("no projection") << paid << monthRow(50, 100, std::nullopt) << "";
        QTest::newRow("no limit") << paid << monthRow(50, std::nullopt, 135) << "";
        QTest::newRow("zero limit") << paid << monthRow(50, 0, 135) << "";
        QTest::newRow("no reading") << paid << monthRow(std::nullopt, 100, 135) << "";
        QTest::newRow("a cycle from the 15th")
            << snapshotOf(Plan::Paid, utc("2026-12-15T00:00:00")) << monthRow(50, 100, 135)
            << "On pace for 135% by Jan 15";
        auto allowance = monthRow(40, 100, 90);
        allowance.monthlyLimit = true;
        QTest::newRow("free, monthly allowance")
            << snapshotOf(Plan::Free) << allowance << "On pace for 90% by Jan 1";
    }

    void paceText()
    {
        QFETCH(UsageSnapshot, snapshot);
        QFETCH(MetricValue, value);
        QFETCH(QString, text);
        QCOMPARE(Tallyglass::paceText(value, snapshot).value_or(QString()), text);
    }

    void billPaceText_data()
    {
        QTest::addColumn<UsageSnapshot>("snapshot");
        QTest::addColumn<QString>("text"); // empty: none
        const auto paid = [](std::optional<double> overage) {
            auto snapshot = snapshotOf(Plan::Paid);
            snapshot.estimatedOverageUSD = 0;
            snapshot.projectedOverageUSD = overage;
            return snapshot;
        };
        // The bill: the overage and the Workers Paid subscription.
        const double base = priceList().paidBaseUSD;
        QTest::newRow("about $14") << paid(13.6 - base) << "On pace for about $14 by Jan 1";
        QTest::newRow("no overage: the subscription") << paid(
            0) << QStringLiteral("On pace for about %1 by Jan 1").arg(formatUSD(base, 0, 0));
        QTest::newRow("no projection") << paid(std::nullopt) << "";
        QTest::newRow("grouped") << paid(1234.4 - base) << "On pace for about $1,234 by Jan 1";
        auto free = snapshotOf(Plan::Free);
        free.projectedOverageUSD = 20;
        QTest::newRow("free") << free << "";
    }

    void billPaceText()
    {
        QFETCH(UsageSnapshot, snapshot);
        QFETCH(QString, text);
        QCOMPARE(Tallyglass::billPaceText(snapshot).value_or(QString()), text);
    }

    // One pace line for every view: the bill on paid, else the fullest
    // row's pace, which speaks only when it worsens the row's verdict.
    void paceLine_data()
    {
        QTest::addColumn<UsageSnapshot>("snapshot");
        QTest::addColumn<QString>("text"); // empty: none
        QTest::addColumn<bool>("isBill");
        const auto with = [](Plan plan, QList<MetricValue> values) {
            auto snapshot = snapshotOf(plan);
            snapshot.values = std::move(values);
            return snapshot;
        };
        auto quiet = monthRow(10, 1000, 900);
        quiet.id = quiet.label = QStringLiteral("vectorizeQueried");
        auto billed = with(Plan::Paid, { monthRow(50, 100, 135) });
        billed.projectedOverageUSD = 13.6 - priceList().paidBaseUSD;
        QTest::newRow("paid: the bill") << billed << "On pace for about $14 by Jan 1" << true;
        QTest::newRow("paid without a projected bill: the fullest row")
            << with(Plan::Paid, { monthRow(50, 100, 135) }) << "On pace for 135% by Jan 1" << false;
        QTest::newRow("the fullest row, not the highest projection")
            << with(Plan::Paid, { monthRow(50, 100, 135), quiet }) << "On pace for 135% by Jan 1"
            << false;
        QTest::newRow("the fullest keeps its verdict: none")
            << with(Plan::Paid, { monthRow(50, 100, 55), quiet }) << "" << false;
        QTest::newRow("already red: none")
            << with(Plan::Paid, { monthRow(90, 100, 150) }) << "" << false;
        QTest::newRow("no rows") << with(Plan::Free, {}) << "" << false;
    }

    void paceLine()
    {
        QFETCH(UsageSnapshot, snapshot);
        QFETCH(QString, text);
        QFETCH(bool, isBill);
        const auto line = Tallyglass::paceLine(snapshot);
        QCOMPARE(line.has_value(), !text.isEmpty());
        if (line) {
            QCOMPARE(line->text, text);
            QCOMPARE(line->isBill, isBill);
        }
    }

    void sparkline_data()
    {
        QTest::addColumn<QList<DailyFigure>>("daily");
        QTest::addColumn<QDateTime>("fetchedAt");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("no daily figure") << QList<DailyFigure>() << fetchedAt << QList<double>();
        QTest::newRow("gaps are 0")
            << figures({ { "2026-12-01", 20 }, { "2026-12-10", 40 }, { "2026-12-18", 10 } })
            << fetchedAt << series({ { 12, 0.5 }, { 21, 1 }, { 29, 0.25 } });
        QTest::newRow("a spike scales the rest down")
            << figures({ { "2026-12-15", 10 }, { "2026-12-16", 200 }, { "2026-12-17", 10 } })
            << fetchedAt << series({ { 26, 0.05 }, { 27, 1 }, { 28, 0.05 } });
        QTest::newRow("days outside the 30 left out") << figures(
            { { "2026-11-18", 500 }, { "2026-11-19", 4 }, { "2026-12-18", 8 },
                { "2026-12-19", 900 } }) << fetchedAt << series({ { 0, 0.5 }, { 29, 1 } });
        QTest::newRow("only days without usage")
            << figures({ { "2026-12-17", 0 } }) << fetchedAt << series({});
        // 23:30 UTC is the next day at UTC+2: the UTC day counts.
        QTest::newRow("the fetch's UTC day")
            << figures({ { "2026-12-18", 5 }, { "2026-12-19", 7 } })
            << utc("2026-12-18T23:30:00").toOffsetFromUtc(2 * 3600) << series({ { 29, 1 } });
    }

    void sparkline()
    {
        QFETCH(QList<DailyFigure>, daily);
        QFETCH(QDateTime, fetchedAt);
        QFETCH(QList<double>, expected);
        auto value = monthRow(1, 100, std::nullopt);
        value.daily = daily;
        QCOMPARE(sparklineSeries(value, fetchedAt), expected);
    }

    // The window is the caller's: a week ends on the fetch's day too.
    void sparklineWindow()
    {
        auto value = monthRow(1, 100, std::nullopt);
        value.daily = figures({ { "2026-12-01", 500 }, { "2026-12-12", 2 }, { "2026-12-18", 8 } });
        QCOMPARE(sparklineSeries(value, fetchedAt, 7), (QList<double> { 0.25, 0, 0, 0, 0, 0, 1 }));
    }

    // Every day of the window, figures of one day summed; the shares count
    // figures below zero or not finite as 0.
    void everyDayAndShares()
    {
        const auto days = everyDay(figures({ { "2026-12-02", 3 }, { "2026-12-04", 1 },
                                       { "2026-12-04", 2 }, { "2026-12-09", 7 } }),
            QDate(2026, 12, 1), QDate(2026, 12, 5));
        QCOMPARE(days,
            figures({ { "2026-12-01", 0 }, { "2026-12-02", 3 }, { "2026-12-03", 0 },
                { "2026-12-04", 3 }, { "2026-12-05", 0 } }));
        QCOMPARE(sparklineShares(figures({ { "2026-12-01", -4 },
                     { "2026-12-02", std::numeric_limits<double>::infinity() },
                     { "2026-12-03", qQNaN() }, { "2026-12-04", 4 }, { "2026-12-05", 2 } })),
            (QList<double> { 0, 0, 0, 1, 0.5 }));
    }
};

QTEST_GUILESS_MAIN(PaceRulesTest)
#include "tst_pacerules.moc"
