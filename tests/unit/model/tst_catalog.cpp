#include "Catalog.h"

#include <QTest>

using namespace Tallyglass;

Q_DECLARE_METATYPE(Tallyglass::MetricSpec)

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

    // Every row, every field, in catalog order: a typo in a label, a dataset or
    // a field would break that metric on every refresh.
    void rows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<MetricSpec>("expected");
        using F = MetricSpec::TimeFilter;
        using U = MetricSpec::Unit;
        const std::optional<QStringList> all;
        int index = 0;
        auto row = [&index](const char *id, const char *label, const char *dataset,
                       const char *aggregate, const char *field, F filter, bool byScript,
                       std::optional<QStringList> actionTypes, U unit, double scale) {
            QTest::newRow(id) << index++
                              << MetricSpec { QString::fromLatin1(id), QString::fromLatin1(label),
                                     QString::fromLatin1(dataset), QString::fromLatin1(aggregate),
                                     QString::fromLatin1(field), filter, byScript,
                                     std::move(actionTypes), unit, scale };
        };
        row("workerRequests", "Worker requests", "workersInvocationsAdaptive", "sum", "requests",
            F::Datetime, true, all, U::Count, 1);
        row("workerCPUTime", "Worker CPU ms", "workersInvocationsAdaptive", "sum", "cpuTimeUs",
            F::Datetime, true, all, U::Milliseconds, 0.001);
        row("workerErrors", "Worker errors", "workersInvocationsAdaptive", "sum", "errors",
            F::Datetime, true, all, U::Count, 1);
        row("doRequests", "DO requests", "durableObjectsInvocationsAdaptiveGroups", "sum",
            "requests", F::Datetime, false, all, U::Count, 1);
        row("doRowsRead", "DO rows read", "durableObjectsPeriodicGroups", "sum", "rowsRead",
            F::DatetimeHour, false, all, U::Count, 1);
        row("doRowsWritten", "DO rows written", "durableObjectsPeriodicGroups", "sum",
            "rowsWritten", F::DatetimeHour, false, all, U::Count, 1);
        row("doStorage", "DO storage", "durableObjectsStorageGroups", "max", "storedBytes", F::Date,
            false, all, U::Bytes, 1);
        row("kvReads", "KV reads", "kvOperationsAdaptiveGroups", "sum", "requests", F::Datetime,
            false, QStringList { "read" }, U::Count, 1);
        row("kvWrites", "KV writes", "kvOperationsAdaptiveGroups", "sum", "requests", F::Datetime,
            false, QStringList { "write", "delete", "list" }, U::Count, 1);
        row("d1RowsRead", "D1 rows read", "d1AnalyticsAdaptiveGroups", "sum", "rowsRead",
            F::DatetimeHour, false, all, U::Count, 1);
        row("d1RowsWritten", "D1 rows written", "d1AnalyticsAdaptiveGroups", "sum", "rowsWritten",
            F::DatetimeHour, false, all, U::Count, 1);
        row("aiNeurons", "Workers AI neurons", "aiInferenceAdaptiveGroups", "sum", "totalNeurons",
            F::Datetime, false, all, U::Neurons, 1);
    }

    void rows()
    {
        QFETCH(int, index);
        QFETCH(MetricSpec, expected);
        QVERIFY(index < catalog().size());
        const auto &spec = catalog().at(index);
        QCOMPARE(spec.id, expected.id);
        QCOMPARE(spec.label, expected.label);
        QCOMPARE(spec.dataset, expected.dataset);
        QCOMPARE(spec.aggregate, expected.aggregate);
        QCOMPARE(spec.field, expected.field);
        QCOMPARE(int(spec.timeFilter), int(expected.timeFilter));
        QCOMPARE(spec.byScript, expected.byScript);
        QCOMPARE(spec.actionTypes, expected.actionTypes);
        QCOMPARE(unitName(spec.unit), unitName(expected.unit));
        QCOMPARE(spec.scale, expected.scale);
        QCOMPARE(spec, expected);
        QCOMPARE(catalogSpec(expected.id), &spec);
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
