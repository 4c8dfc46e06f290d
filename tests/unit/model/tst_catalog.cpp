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
        QStringList ids;
        for (const auto &row : rows)
            ids.append(row.id);
        // The first twelve keep their order; each product's new rows follow it.
        QCOMPARE(ids,
            QStringList({ "workerRequests", "workerCPUTime", "workerErrors", "doRequests",
                "doRowsRead", "doRowsWritten", "doStorage", "kvReads", "kvWrites", "kvDeletes",
                "kvLists", "kvStorage", "d1RowsRead", "d1RowsWritten", "d1Storage", "aiNeurons" }));
        QCOMPARE(catalogSpec("kvDeletes")->label, QStringLiteral("KV deletes"));
        QCOMPARE(catalogSpec("kvLists")->label, QStringLiteral("KV lists"));
        QCOMPARE(catalogSpec("kvStorage")->label, QStringLiteral("KV storage"));
        QCOMPARE(catalogSpec("d1Storage")->label, QStringLiteral("D1 storage"));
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
        row("kvStorage", "kvStorageAdaptiveGroups", F::Date, false, "bytes", 1);
        row("d1Storage", "d1StorageAdaptiveGroups", F::Date, false, "bytes", 1);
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
            QStringList { QStringLiteral("write") });
        QCOMPARE(catalogSpec(QStringLiteral("kvDeletes"))->actionTypes,
            QStringList { QStringLiteral("delete") });
        QCOMPARE(catalogSpec(QStringLiteral("kvLists"))->actionTypes,
            QStringList { QStringLiteral("list") });
        QVERIFY(!catalogSpec(QStringLiteral("workerRequests"))->actionTypes);
        QCOMPARE(catalogSpec(QStringLiteral("doStorage"))->aggregate, QStringLiteral("max"));
    }

    // Storage rows take the largest figure of each namespace or database and
    // add them; the rest combine all rows at once.
    void groupedRows_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("groupBy");
        QTest::newRow("KV storage") << "kvStorage"
                                    << "namespaceId";
        QTest::newRow("D1 storage") << "d1Storage"
                                    << "databaseId";
        QTest::newRow("key-value DO storage") << "doStorage"
                                              << "";
        QTest::newRow("KV writes") << "kvWrites"
                                   << "";
    }

    void groupedRows()
    {
        QFETCH(QString, id);
        QTEST(catalogSpec(id)->groupBy, "groupBy");
        QCOMPARE(catalogSpec(id)->aggregate,
            QString::fromLatin1(
                unitName(catalogSpec(id)->unit) == QLatin1String("bytes") ? "max" : "sum"));
    }

    // The rows made of more than one query, with and without a Worker filter.
    void queryParts_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<QStringList>("datasets");
        QTest::addColumn<QStringList>("groupBy");
        const QStringList workerDatasets { "workersInvocationsAdaptive",
            "pagesFunctionsInvocationsAdaptiveGroups" };
        QTest::newRow("Worker requests")
            << "workerRequests" << false << workerDatasets << QStringList { "", "" };
        QTest::newRow("one Worker's requests")
            << "workerRequests" << true << QStringList { "workersInvocationsAdaptive" }
            << QStringList { "" };
        const QStringList storage { "durableObjectsStorageGroups",
            "durableObjectsSqlStorageGroups" };
        QTest::newRow("DO storage")
            << "doStorage" << false << storage << QStringList { "", "namespaceId" };
        QTest::newRow("DO storage, one Worker")
            << "doStorage" << true << storage << QStringList { "", "namespaceId" };
        QTest::newRow("Worker errors")
            << "workerErrors" << false << QStringList { "workersInvocationsAdaptive" }
            << QStringList { "" };
    }

    void queryParts()
    {
        QFETCH(QString, id);
        QFETCH(bool, filtered);
        QFETCH(QStringList, datasets);
        QFETCH(QStringList, groupBy);
        const auto &spec = *catalogSpec(id);
        const auto parts = Tallyglass::queryParts(spec, filtered);
        QStringList partDatasets;
        QStringList partGroups;
        for (const auto &part : parts) {
            partDatasets << part.dataset;
            partGroups << part.groupBy;
            QVERIFY(part.addends.isEmpty());
            QCOMPARE(part.id, spec.id);
            QCOMPARE(part.unit, spec.unit);
            QCOMPARE(part.timeFilter, parts.first().timeFilter);
        }
        QCOMPARE(partDatasets, datasets);
        QCOMPARE(partGroups, groupBy);
        QCOMPARE(parts.first().byScript, spec.byScript);
        for (const auto &part : parts.mid(1))
            QVERIFY(!part.byScript && !part.actionTypes);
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
        auto c = *catalogSpec(QStringLiteral("doStorage"));
        auto d = c;
        QCOMPARE(qHash(c), qHash(d));
        d.addends.first().groupBy.clear();
        QVERIFY(c != d);
        QVERIFY(qHash(c) != qHash(d));
    }
};

QTEST_GUILESS_MAIN(CatalogTest)
#include "tst_catalog.moc"
