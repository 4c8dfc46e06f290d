#include "Catalog.h"
#include "DailyHistory.h"
#include "SettingsSuite.h"
#include "Storage.h"
#include "TestClock.h"
#include "TestTypes.h"

#include <QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTest>

using namespace Tallyglass;

Q_DECLARE_METATYPE(QList<Tallyglass::DailyFigure>)

namespace {

QDate day(int month, int dayOfMonth)
{
    return QDate(2026, month, dayOfMonth);
}

// A paid snapshot of scope "a|w" fetched at noon on December 10, its cycle
// from the 1st, with one workerRequests value.
UsageSnapshot snapshotWith(std::optional<double> month, QList<DailyFigure> daily,
    const QString &source = QStringLiteral("a|w|paid"),
    QDateTime fetchedAt = Test::utc("2026-12-10T12:00:00"))
{
    UsageSnapshot snapshot;
    snapshot.fetchedAt = fetchedAt;
    snapshot.cycleStart = Test::utc("2026-12-01T00:00:00");
    snapshot.plan = Plan::Paid;
    snapshot.source = source;
    MetricValue value;
    value.id = QStringLiteral("workerRequests");
    value.unit = QStringLiteral("count");
    value.month = month;
    value.daily = std::move(daily);
    snapshot.values = { value };
    return snapshot;
}

QList<DailyFigure> storedDays(const QJsonObject &history, const QString &scope)
{
    const auto days = history.value(scope)
                          .toObject()
                          .value(QStringLiteral("metrics"))
                          .toObject()
                          .value(QStringLiteral("workerRequests"));
    return dailyFromJson(days).value_or(QList<DailyFigure> {});
}

QJsonObject historyOf(const QList<DailyFigure> &days)
{
    QJsonObject history;
    if (!days.isEmpty())
        history.insert(QStringLiteral("a|w"),
            QJsonObject { { QStringLiteral("updatedAt"), 0 },
                { QStringLiteral("metrics"),
                    QJsonObject { { QStringLiteral("workerRequests"), dailyToJson(days) } } } });
    return history;
}

} // namespace

class DailyHistoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QDir(Storage::fromEnvironment().folder).removeRecursively(); }

    void merge_data()
    {
        QTest::addColumn<QList<DailyFigure>>("stored");
        QTest::addColumn<UsageSnapshot>("snapshot");
        QTest::addColumn<QList<DailyFigure>>("kept");

        const QList<DailyFigure> earlier { { day(11, 20), 5 }, { day(12, 2), 1 },
            { day(12, 5), 9 } };
        QTest::newRow("the cycle's figures replace the stored ones")
            << earlier << snapshotWith(7, { { day(12, 2), 3 }, { day(12, 10), 4 } })
            << QList<DailyFigure> { { day(11, 20), 5 }, { day(12, 2), 3 }, { day(12, 10), 4 } };
        QTest::newRow("a failed month reading keeps the stored days")
            << earlier << snapshotWith(std::nullopt, {}) << earlier;
        QTest::newRow("35 days up to the fetch day")
            << QList<DailyFigure> { { day(11, 5), 1 }, { day(11, 6), 2 } } << snapshotWith(0, {})
            << QList<DailyFigure> { { day(11, 6), 2 } };
        QTest::newRow("days after the fetch day go (the clock was set back)")
            << QList<DailyFigure> { { day(11, 30), 2 }, { day(12, 12), 1 } } << snapshotWith(0, {})
            << QList<DailyFigure> { { day(11, 30), 2 } };
        QTest::newRow("a first fetch")
            << QList<DailyFigure> {} << snapshotWith(3, { { day(12, 9), 3 } })
            << QList<DailyFigure> { { day(12, 9), 3 } };
    }

    void merge()
    {
        QFETCH(QList<DailyFigure>, stored);
        QFETCH(UsageSnapshot, snapshot);
        auto history = historyOf(stored);
        DailyHistory::merge(history, snapshot);
        QTEST(storedDays(history, QStringLiteral("a|w")), "kept");
        // The plan and the cycle do not split the history of an account and Worker.
        QCOMPARE(DailyHistory::scopeOf(snapshotWith(0, {}, QStringLiteral("a|w|free|17"))),
            QStringLiteral("a|w"));
    }

    void theFileIsBounded()
    {
        // Every row, 40 days, for more scopes than are kept.
        QJsonObject history;
        const auto first = Test::utc("2026-11-01T12:00:00");
        for (int scope = 0; scope < DailyHistory::keptScopes + 4; ++scope) {
            UsageSnapshot snapshot = snapshotWith(0, {},
                QStringLiteral("account%1||paid").arg(scope), first.addDays(39).addSecs(scope));
            snapshot.cycleStart = first.addDays(-1);
            snapshot.values.clear();
            for (const auto &row : catalog()) {
                MetricValue value;
                value.id = row.id;
                value.month = 1;
                for (int i = 0; i < 40; ++i)
                    value.daily.append({ first.date().addDays(i), 123456789.125 + i });
                snapshot.values.append(value);
            }
            DailyHistory::merge(history, snapshot);
        }
        QCOMPARE(history.size(), DailyHistory::keptScopes);
        QVERIFY(!history.contains(QStringLiteral("account0|")));
        QVERIFY(history.contains(QStringLiteral("account19|")));
        for (const auto &scope : history) {
            const auto metrics = scope.toObject().value(QStringLiteral("metrics")).toObject();
            QCOMPARE(metrics.size(), catalog().size());
            for (const auto &days : metrics)
                QCOMPARE(days.toObject().size(), DailyHistory::keptDays);
        }
        const auto bytes = QJsonDocument(history).toJson(QJsonDocument::Compact).size();
        qInfo("a full history file: %lld KiB", qlonglong(bytes / 1024));
        QVERIFY(bytes < 1024 * 1024);
    }

    void recordKeepsDaysBeforeTheCycle()
    {
        auto november = snapshotWith(30, { { day(11, 29), 10 }, { day(11, 30), 20 } },
            QStringLiteral("a|w|paid"), Test::utc("2026-11-30T20:00:00"));
        november.cycleStart = Test::utc("2026-11-01T00:00:00");
        auto stored
            = QCoro::waitFor(DailyHistory::record(Storage::fromEnvironment().history, november));
        QCOMPARE(stored.error, std::nullopt);
        QVERIFY(QFileInfo::exists(Storage::fromEnvironment().history.filePath()));

        const auto december = snapshotWith(4, { { day(12, 1), 4 } });
        stored = QCoro::waitFor(DailyHistory::record(Storage::fromEnvironment().history, december));
        QCOMPARE(stored.error, std::nullopt);
        const QList<DailyFigure> expected { { day(11, 29), 10 }, { day(11, 30), 20 },
            { day(12, 1), 4 } };
        QCOMPARE(stored.snapshot.values.first().daily, expected);
        QCOMPARE(storedDays(Storage::fromEnvironment().history.values(), QStringLiteral("a|w")),
            expected);
        QCOMPARE(QFileInfo(Storage::fromEnvironment().history.filePath()).permissions()
                & (QFile::ReadGroup | QFile::ReadOther),
            QFile::Permissions());
    }

    void aFailedWriteKeepsTheFetchedDays()
    {
        QVERIFY(Storage::fromEnvironment().ensureFolder());
        // A folder where the file should be: it cannot be written.
        QVERIFY(QDir().mkpath(Storage::fromEnvironment().history.filePath()));
        const auto snapshot = snapshotWith(4, { { day(12, 1), 4 } });
        const auto stored
            = QCoro::waitFor(DailyHistory::record(Storage::fromEnvironment().history, snapshot));
        QVERIFY(stored.error);
        QCOMPARE(stored.snapshot, snapshot);
    }
};

QTEST_GUILESS_MAIN(DailyHistoryTest)
#include "tst_dailyhistory.moc"
