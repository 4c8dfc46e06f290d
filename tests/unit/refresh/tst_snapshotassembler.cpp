#include "DailyHistory.h"
#include "SettingsSuite.h"
#include "SnapshotAssembler.h"
#include "Storage.h"
#include "TestClock.h"
#include "TestTypes.h"

#include <QCoroTask>
#include <QDir>
#include <QTest>

using namespace Tallyglass;

Q_DECLARE_METATYPE(QList<Tallyglass::DailyFigure>)

namespace {

QDate day(int month, int dayOfMonth)
{
    return QDate(2026, month, dayOfMonth);
}

// A paid account's readings at noon on March 10, its cycle from the 1st,
// with one workerRequests row of 13 million so far.
UsageReadings readingsWith(QList<DailyFigure> daily)
{
    UsageReadings readings;
    readings.fetchedAt = Test::utc("2026-03-10T12:00:00");
    readings.plan = Plan::Paid;
    readings.cycle = BillingCycle::containing(readings.fetchedAt, 1);
    readings.source = QStringLiteral("a|w|paid");
    readings.rows = { { QStringLiteral("workerRequests"), 1e6, 13e6, std::nullopt, daily } };
    return readings;
}

// The last cycle's days, as the history keeps them.
const QList<DailyFigure> february { { day(2, 26), 1e6 }, { day(2, 27), 1e6 }, { day(2, 28), 1e6 } };

const QList<DailyFigure> march { { day(3, 7), 2e6 }, { day(3, 8), 4e6 }, { day(3, 9), 6e6 },
    { day(3, 10), 1e6 } };

// Seven complete days (March 3 to 9) of 12 million, 21.5 days to go by.
constexpr double marchProjection = 13e6 + 12e6 / 7 * 21.5;

QJsonObject historyOf(const QList<DailyFigure> &days)
{
    UsageSnapshot stored;
    stored.fetchedAt = Test::utc("2026-02-28T20:00:00");
    stored.cycleStart = Test::utc("2026-02-01T00:00:00");
    stored.source = QStringLiteral("a|w|paid");
    MetricValue value;
    value.id = QStringLiteral("workerRequests");
    value.month = 3e6;
    value.daily = days;
    stored.values = { value };
    QJsonObject history;
    DailyHistory::merge(history, stored);
    return history;
}

} // namespace

class SnapshotAssemblerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QDir(Storage::fromEnvironment().folder).removeRecursively(); }

    // The projection runs over the merged days, and reads only the cycle's:
    // days kept from the last cycle give no pace to an answer without days.
    void theProjectionReadsTheCycleOfTheMergedDays_data()
    {
        QTest::addColumn<QList<DailyFigure>>("fetched");
        QTest::addColumn<QList<DailyFigure>>("daily");
        QTest::addColumn<std::optional<double>>("projected");

        QTest::newRow("an answer with days")
            << march << february + march << std::optional(marchProjection);
        QTest::newRow("an answer without days")
            << QList<DailyFigure> {} << february << std::optional<double>();
    }

    void theProjectionReadsTheCycleOfTheMergedDays()
    {
        QFETCH(QList<DailyFigure>, fetched);
        QFETCH(std::optional<double>, projected);
        auto history = historyOf(february);
        const auto snapshot = SnapshotAssembler::assemble(readingsWith(fetched), history);
        const auto &value = snapshot.values.first();
        QTEST(value.daily, "daily");
        QCOMPARE(value.projected.has_value(), projected.has_value());
        if (projected)
            QVERIFY(qFuzzyCompare(*value.projected, *projected));
        QCOMPARE(snapshot.projectedOverageUSD.has_value(), projected.has_value());
        QVERIFY(snapshot.estimatedOverageUSD);
        QCOMPARE(DailyHistory::withHistory(snapshot, history), snapshot);
    }

    // A history that cannot be written still gives a whole snapshot: the
    // fetch's days, projected.
    void aFailedHistoryWriteStillProjects()
    {
        QVERIFY(Storage::fromEnvironment().ensureFolder());
        // A folder where the file should be: it cannot be written.
        QVERIFY(QDir().mkpath(Storage::fromEnvironment().history.filePath()));
        const auto assembled = QCoro::waitFor(SnapshotAssembler::assembleStored(
            Storage::fromEnvironment().history, readingsWith(march)));
        QVERIFY(assembled.error);
        const auto &value = assembled.snapshot.values.first();
        QCOMPARE(value.daily, march);
        QVERIFY(value.projected);
        QVERIFY(qFuzzyCompare(*value.projected, marchProjection));
    }
};

QTEST_GUILESS_MAIN(SnapshotAssemblerTest)
#include "tst_snapshotassembler.moc"
