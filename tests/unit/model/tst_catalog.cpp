#include "Catalog.h"

#include <QTest>

using namespace Tallyglass;

class CatalogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orderAndSize()
    {
        const auto &rows = catalog();
        QCOMPARE(rows.size(), 12);
        QCOMPARE(rows.first().id, QStringLiteral("workerRequests"));
        QCOMPARE(rows.last().id, QStringLiteral("aiNeurons"));
        QSet<QString> ids;
        for (const auto &row : rows)
            ids.insert(row.id);
        QCOMPARE(ids.size(), 12);
    }

    void rows_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("dataset");
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("byScript");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("scale");
        using F = MetricSpec::TimeFilter;
        auto row = [](const char *id, const char *dataset, F filter, bool byScript,
                       const char *unit, double scale) {
            QTest::newRow(id) << QString::fromLatin1(id) << QString::fromLatin1(dataset)
                              << int(filter) << byScript << QString::fromLatin1(unit) << scale;
        };
        row("workerRequests", "workersInvocationsAdaptive", F::Datetime, true, "count", 1);
        row("workerCPUTime", "workersInvocationsAdaptive", F::Datetime, true, "ms", 0.001);
        row("doRowsRead", "durableObjectsPeriodicGroups", F::DatetimeHour, false, "count", 1);
        row("doRowsWritten", "durableObjectsPeriodicGroups", F::DatetimeHour, false, "count", 1);
        row("doStorage", "durableObjectsStorageGroups", F::Date, false, "bytes", 1);
        row("d1RowsRead", "d1AnalyticsAdaptiveGroups", F::DatetimeHour, false, "count", 1);
        row("d1RowsWritten", "d1AnalyticsAdaptiveGroups", F::DatetimeHour, false, "count", 1);
        row("aiNeurons", "aiInferenceAdaptiveGroups", F::Datetime, false, "neurons", 1);
    }

    void rows()
    {
        QFETCH(QString, id);
        const auto *spec = catalogSpec(id);
        QVERIFY(spec);
        QTEST(spec->dataset, "dataset");
        QTEST(int(spec->timeFilter), "filter");
        QTEST(spec->byScript, "byScript");
        QTEST(unitName(spec->unit), "unit");
        QTEST(spec->scale, "scale");
    }

    void kvActionTypes()
    {
        QCOMPARE(catalogSpec(QStringLiteral("kvReads"))->actionTypes,
            QStringList { QStringLiteral("read") });
        QCOMPARE(catalogSpec(QStringLiteral("kvWrites"))->actionTypes,
            (QStringList {
                QStringLiteral("write"), QStringLiteral("delete"), QStringLiteral("list") }));
        QVERIFY(!catalogSpec(QStringLiteral("workerRequests"))->actionTypes);
        QCOMPARE(catalogSpec(QStringLiteral("doStorage"))->aggregate, QStringLiteral("max"));
    }

    void unknownIdIsNull() { QVERIFY(!catalogSpec(QStringLiteral("nope"))); }

    void equalityAndHash()
    {
        auto a = catalog().at(7);
        auto b = a;
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        b.actionTypes = std::nullopt;
        QVERIFY(a != b);
    }
};

QTEST_GUILESS_MAIN(CatalogTest)
#include "tst_catalog.moc"
