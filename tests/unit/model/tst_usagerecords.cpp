#include "ReferenceDate.h"
#include "TestClock.h"
#include "TestTypes.h"
#include "UsageSnapshot.h"

#include <QJsonDocument>
#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::utc;

namespace {

MetricValue value(const char *id, std::optional<double> today, std::optional<double> month,
    std::optional<double> limit)
{
    return MetricValue { QString::fromLatin1(id), QString::fromLatin1(id), today, month,
        std::nullopt, limit, QStringLiteral("count") };
}

QStringList ids(const QList<MetricValue> &values)
{
    QStringList out;
    for (const auto &v : values)
        out << v.id;
    return out;
}

} // namespace

class UsageRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fraction_data()
    {
        QTest::addColumn<MetricValue>("metric");
        QTest::addColumn<int>("plan");
        QTest::addColumn<std::optional<double>>("expected");
        QTest::newRow("free half") << value("a", 50000, std::nullopt, 100000) << int(Plan::Free)
                                   << std::optional<double>(0.5);
        QTest::newRow("paid without month") << value("a", 50000, std::nullopt, 100000)
                                            << int(Plan::Paid) << std::optional<double>();
        QTest::newRow("zero limit")
            << value("a", 5, 5, 0) << int(Plan::Free) << std::optional<double>();
        QTest::newRow("negative limit")
            << value("a", 5, 5, -1) << int(Plan::Paid) << std::optional<double>();
        QTest::newRow("no limit") << value("a", 5, 5, std::nullopt) << int(Plan::Free)
                                  << std::optional<double>();
        QTest::newRow("past limit")
            << value("a", 150, 0, 100) << int(Plan::Free) << std::optional<double>(1.5);
    }

    void fraction()
    {
        QFETCH(MetricValue, metric);
        QFETCH(int, plan);
        QTEST(Tallyglass::fraction(metric, Plan(plan)), "expected");
    }

    void ranking_data()
    {
        QTest::addColumn<QList<MetricValue>>("values");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("fullest first") << QList<MetricValue> { value("a", 10, 0, 100),
            value("b", 150, 0, 100), value("c", 100, 0, 100) }
                                       << QStringList { "b", "c", "a" };
        QTest::newRow("ties keep catalog order") << QList<MetricValue> { value("a", 5, 0, 10),
            value("b", 50, 0, 100), value("c", 1, 0, 2) }
                                                 << QStringList { "a", "b", "c" };
        QTest::newRow("zero limit and missing reading left out") << QList<MetricValue> {
            value("a", 500, 0, 0), value("b", std::nullopt, 0, 10), value("c", 1, 0, 10)
        } << QStringList { "c" };
        QTest::newRow("nothing judged")
            << QList<MetricValue> { value("a", 5, 5, std::nullopt) } << QStringList {};
    }

    void ranking()
    {
        QFETCH(QList<MetricValue>, values);
        QFETCH(QStringList, expected);
        UsageSnapshot snapshot { utc("2025-03-14T09:00:00"), Plan::Free, values, {}, {} };
        QCOMPARE(ids(rankedValues(snapshot)), expected);
        const auto fullest = fullestValue(snapshot);
        QCOMPARE(bool(fullest), !expected.isEmpty());
        if (fullest)
            QCOMPARE(fullest->id, expected.first());
    }

    void bareValueJson()
    {
        MetricValue bare { QStringLiteral("kvReads"), QStringLiteral("KV reads"), {}, {}, {}, {},
            QStringLiteral("count") };
        const auto json = bare.toJson();
        QCOMPARE(json.keys(), (QStringList { "id", "label", "unit" }));
        QCOMPARE(MetricValue::fromJson(json), bare);
    }

    void snapshotRoundTrip_data()
    {
        QTest::addColumn<UsageSnapshot>("snapshot");
        const auto fetched = fromReferenceSeconds(763629413.123);
        MetricValue full { QStringLiteral("workerRequests"), QStringLiteral("Worker requests"),
            1234.5, 98765, QStringLiteral("Cloudflare answered HTTP 500."), 1e7,
            QStringLiteral("count") };
        QTest::newRow("paid") << UsageSnapshot { fetched, Plan::Paid, { full }, 1.25,
            QStringLiteral("abc|api|paid") };
        QTest::newRow("free, nothing optional")
            << UsageSnapshot { fetched, Plan::Free, {}, {}, {} };
    }

    void snapshotRoundTrip()
    {
        QFETCH(UsageSnapshot, snapshot);
        const auto decoded = UsageSnapshot::fromJsonBytes(snapshot.toJsonBytes());
        QVERIFY(decoded);
        QCOMPARE(*decoded, snapshot);
        QCOMPARE(qHash(*decoded), qHash(snapshot));
        QCOMPARE(snapshot.toJson().contains(QStringLiteral("estimatedOverageUSD")),
            snapshot.plan == Plan::Paid);
    }

    void referenceDateEncoding()
    {
        UsageSnapshot snapshot { utc("2001-01-01T00:01:40"), Plan::Free, {}, {}, {} };
        QCOMPARE(snapshot.toJson().value(QStringLiteral("fetchedAt")).toDouble(), 100.0);
    }

    void undecodableDocuments_data()
    {
        QTest::addColumn<QByteArray>("document");
        const QByteArray values = R"("values":[])";
        QTest::newRow("no fetchedAt") << QByteArray(R"({"plan":"free",)" + values + "}");
        QTest::newRow("no plan") << QByteArray(R"({"fetchedAt":1,)" + values + "}");
        QTest::newRow("no values") << QByteArray(R"({"fetchedAt":1,"plan":"free"})");
        QTest::newRow("team plan") << QByteArray(R"({"fetchedAt":1,"plan":"team",)" + values + "}");
        QTest::newRow("fetchedAt text")
            << QByteArray(R"({"fetchedAt":"1","plan":"free",)" + values + "}");
        QTest::newRow("value without unit")
            << QByteArray(R"({"fetchedAt":1,"plan":"free","values":[{"id":"a","label":"A"}]})");
        QTest::newRow("today as text") << QByteArray(
            R"({"fetchedAt":1,"plan":"free","values":[{"id":"a","label":"A","unit":"count","today":"3"}]})");
        QTest::newRow("source as number")
            << QByteArray(R"({"fetchedAt":1,"plan":"free","source":3,)" + values + "}");
        QTest::newRow("not json") << QByteArray("{");
        QTest::newRow("array") << QByteArray("[]");
    }

    void undecodableDocuments()
    {
        QFETCH(QByteArray, document);
        QVERIFY(!UsageSnapshot::fromJsonBytes(document));
    }

    void equalityCoversEveryField()
    {
        UsageSnapshot a { utc("2025-03-14T09:00:00"), Plan::Paid, { value("a", 1, 2, 3) }, 0,
            QStringLiteral("x||paid") };
        auto b = a;
        QCOMPARE(a, b);
        b.values[0].error = QStringLiteral("e");
        QVERIFY(a != b);
        b = a;
        b.source.reset();
        QVERIFY(a != b);
        b = a;
        b.estimatedOverageUSD.reset();
        QVERIFY(a != b);
    }
};

QTEST_GUILESS_MAIN(UsageRecordsTest)
#include "tst_usagerecords.moc"
