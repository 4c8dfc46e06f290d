#include "PrometheusParser.h"
#include "StatusFormat.h"
#include "TestClock.h"
#include "TestTypes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <algorithm>

using namespace Tallyglass;
using namespace Tallyglass::Cli;
using Tallyglass::Test::utc;

Q_DECLARE_METATYPE(Tallyglass::RefreshResult)

namespace {

const QString account = QStringLiteral("0123456789abcdef0123456789abcdef");

MetricValue value(const char *id, const char *unit, std::optional<double> today,
    std::optional<double> month, std::optional<double> limit)
{
    return MetricValue { QString::fromLatin1(id), QString::fromLatin1(id), today, month, {}, limit,
        QString::fromLatin1(unit) };
}

UsageSnapshot snapshot(Plan plan, QList<MetricValue> values)
{
    std::optional<double> estimate;
    if (plan == Plan::Paid)
        estimate = 12.5;
    return UsageSnapshot { utc("2025-03-14T09:26:53"), plan, std::move(values), estimate,
        account + QStringLiteral("|api|") + planRawValue(plan) };
}

StatusContext context(Plan plan)
{
    return StatusContext { account, QStringLiteral("Acme \"Prod\"\\ops"), QStringLiteral("api"),
        plan, utc("2025-03-14T09:31:53") };
}

QJsonObject waybar(const RefreshResult &result)
{
    const auto text = waybarStatus(result);
    const auto lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    Q_ASSERT(lines.size() == 1);
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

class StatusFormatTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void human()
    {
        RefreshResult result { snapshot(Plan::Free,
                                   { value("workerRequests", "count", 45600, 1200000, 100000),
                                       value("doStorage", "bytes", 0, 1500000, std::nullopt) }),
            QStringLiteral("Cloudflare answered HTTP 500."), false };
        const auto text = humanStatus(result, context(Plan::Free));
        QVERIFY2(text.contains(QStringLiteral("\u00b7 Workers Free \u00b7 Worker api")),
            qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(
                     QStringLiteral("workerRequests +46k +1\\.2M +100k +46%\n"))),
            qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("doStorage +0 B +1\\.5 MB\n"))),
            qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Within plan\n")));
        QVERIFY(text.contains(QStringLiteral("Updated 2025-03-14 09:26 UTC (5 min ago)\n")));
        QVERIFY(text.endsWith(QStringLiteral("Couldn't refresh: Cloudflare answered HTTP 500.\n")));
    }

    // A failed part is said under its row; a whole failure too, each once.
    void failuresUnderTheirRows()
    {
        auto halfFailed = value("workerRequests", "count", 45600, 1200000, 100000);
        halfFailed.error = QStringLiteral("Cloudflare answered HTTP 500.");
        auto failed = value("kvReads", "count", std::nullopt, std::nullopt, 100000);
        failed.error = QStringLiteral("Timed out.");
        const RefreshResult result {
            snapshot(Plan::Free, { halfFailed, failed, value("kvWrites", "count", 1, 1, 1000) }),
            std::nullopt, true
        };
        const auto text = humanStatus(result, context(Plan::Free));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral(
                     "workerRequests +46k +1\\.2M +100k +46%\n  Part of this figure could not be "
                     "read: Cloudflare answered HTTP 500\\.\nkvReads [^\n]*\n  Timed out\\.\n"
                     "kvWrites [^\n]*\n\n"))),
            qPrintable(text));
    }

    // A product the account does not use is left out; R2's monthly free
    // allowance is judged by the month on the free plan.
    void humanListsUsedProductsOnly()
    {
        auto r2 = value("r2ClassB", "count", 0, 2000000, 1e7);
        r2.monthlyLimit = true;
        RefreshResult result { snapshot(Plan::Free,
                                   { value("kvDeletes", "count", 0, 0, 1000),
                                       value("doDuration", "GB-s", 0, 0, 13000), r2 }),
            std::nullopt, true };
        const auto text = humanStatus(result, context(Plan::Free));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("kvDeletes +0 +0 +1\\.0k +0%\n"))),
            qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("doDuration")), qPrintable(text));
        QVERIFY2(text.contains(
                     QRegularExpression(QStringLiteral("r2ClassB +0 +2\\.0M +10\\.0M +20%\n"))),
            qPrintable(text));
    }

    void jsonIsTheResult()
    {
        RefreshResult result { snapshot(Plan::Paid, {}), std::nullopt, true };
        const auto json = QJsonDocument::fromJson(jsonStatus(result).toUtf8()).object();
        QCOMPARE(json.keys(), (QStringList { "fetched", "snapshot", "updated" }));
        QCOMPARE(UsageSnapshot::fromJson(json.value(QStringLiteral("snapshot"))), result.snapshot);
        QCOMPARE(json.value(QStringLiteral("fetched")).toBool(), true);
        // Seconds since 2001 in the snapshot, RFC 3339 beside it.
        QCOMPARE(json.value("snapshot").toObject().value("fetchedAt").toDouble(), 763637213.0);
        QCOMPARE(json.value("updated").toString(), QStringLiteral("2025-03-14T09:26:53Z"));
        const auto bare = QJsonDocument::fromJson(
            jsonStatus({ std::nullopt, QStringLiteral("offline"), false }).toUtf8())
                              .object();
        QCOMPARE(bare.keys(), (QStringList { "fetched", "problem" }));
        RefreshResult waiting { std::nullopt, QStringLiteral("limit"), false, 120 };
        QCOMPARE(QJsonDocument::fromJson(jsonStatus(waiting).toUtf8())
                     .object()
                     .value(QStringLiteral("retryAfter"))
                     .toInt(),
            120);
    }

    void waybarDisconnectedKeepsTheModule()
    {
        const auto text = waybarDisconnected(QStringLiteral("Not connected."));
        QCOMPARE(text.count(QLatin1Char('\n')), 1);
        const auto json = QJsonDocument::fromJson(text.toUtf8()).object();
        QCOMPARE(json.value("text").toString(), QStringLiteral(" "));
        QCOMPARE(json.value("class").toString(), QStringLiteral("disconnected"));
        QCOMPARE(json.value("tooltip").toString(), QStringLiteral("Not connected."));
    }

    void waybar_data()
    {
        QTest::addColumn<RefreshResult>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cssClass");
        QTest::addColumn<int>("percentage");
        QTest::addColumn<int>("tooltipLines");
        auto free = [](double today) {
            return snapshot(Plan::Free,
                { value("workerRequests", "count", today, today, 100000),
                    value("kvReads", "count", 10, 10, 100000),
                    value("workerErrors", "count", 3, 3, std::nullopt) });
        };
        QTest::newRow("green") << RefreshResult { free(45000), {}, true } << "45%"
                               << "ok" << 45 << 2;
        QTest::newRow("warning") << RefreshResult { free(60000), {}, false } << "60%"
                                 << "warning" << 60 << 2;
        QTest::newRow("critical") << RefreshResult { free(150000), {}, false } << "150%"
                                  << "critical" << 150 << 2;
        QTest::newRow("tiny") << RefreshResult { free(400), {}, false } << "<1%"
                              << "ok" << 0 << 2;
        QTest::newRow("problem with data")
            << RefreshResult { free(150000), QStringLiteral("offline"), false } << "150%"
            << "problem" << 150 << 3;
        // The text is never empty, so the bar never drops the module.
        QTest::newRow("problem without data")
            << RefreshResult { std::nullopt, QStringLiteral("offline"), false } << "!"
            << "problem" << 0 << 1;
        QTest::newRow("problem, nothing ranked")
            << RefreshResult { snapshot(Plan::Free, {}), QStringLiteral("offline"), false } << "!"
            << "problem" << 0 << 1;
        QTest::newRow("nothing ranked")
            << RefreshResult { snapshot(Plan::Free, {}), {}, false } << "\u2013"
            << "ok" << 0 << 0;
        auto withUnused = free(45000);
        withUnused.values << value("queueOperations", "count", 0, 0, 10000)
                          << value("r2Storage", "bytes", 0, 0, 1e10);
        QTest::newRow("unused products left out")
            << RefreshResult { withUnused, {}, false } << "45%"
            << "ok" << 45 << 2;
    }

    void waybar()
    {
        QFETCH(RefreshResult, result);
        const auto json = ::waybar(result);
        QTEST(json.value(QStringLiteral("text")).toString(), "text");
        QTEST(json.value(QStringLiteral("class")).toString(), "cssClass");
        QTEST(json.value(QStringLiteral("percentage")).toInt(), "percentage");
        const auto tooltip = json.value(QStringLiteral("tooltip")).toString();
        QTEST(int(tooltip.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()), "tooltipLines");
    }

    void prometheus()
    {
        RefreshResult result { snapshot(Plan::Paid,
                                   { value("workerCPUTime", "ms", 1500, 2500, 30000000),
                                       value("doStorage", "bytes", 10, 20, 5e9),
                                       value("kvReads", "count", std::nullopt, 7, std::nullopt) }),
            QStringLiteral("offline"), false };
        auto ctx = context(Plan::Paid);
        ctx.workerScript = QStringLiteral("a\"b\\c\nd");
        const auto text = prometheusStatus(result, ctx);
        QList<Test::PrometheusSample> samples;
        QString error;
        QVERIFY2(Test::parsePrometheus(text, samples, error),
            qPrintable(error + QLatin1Char('\n') + text));

        auto find = [&](const QString &name, const QString &metric, const QString &window) {
            for (const auto &s : samples) {
                if (s.name == name && s.labels.value(QStringLiteral("metric")) == metric
                    && s.labels.value(QStringLiteral("window")) == window)
                    return std::optional<Test::PrometheusSample>(s);
            }
            return std::optional<Test::PrometheusSample>();
        };
        QCOMPARE(find("tallyglass_usage_seconds", "workerCPUTime", "month")->value, 2.5);
        QCOMPARE(find("tallyglass_limit_seconds", "workerCPUTime", "month")->value, 30000.0);
        QVERIFY(!find("tallyglass_limit_seconds", "workerCPUTime", "today"));
        QCOMPARE(find("tallyglass_usage_bytes", "doStorage", "today")->value, 10.0);
        QCOMPARE(find("tallyglass_limit_used_ratio", "doStorage", "month")->value, 20 / 5e9);
        QVERIFY(!find("tallyglass_usage", "kvReads", "today"));
        QCOMPARE(find("tallyglass_usage", "kvReads", "month")->value, 7.0);
        const auto usage = *find("tallyglass_usage", "kvReads", "month");
        QCOMPARE(usage.labels.value(QStringLiteral("worker")), ctx.workerScript);
        QCOMPARE(usage.labels.value(QStringLiteral("account_id")), account);
        QCOMPARE(usage.labels.value(QStringLiteral("plan")), QStringLiteral("paid"));
        QCOMPARE(find("tallyglass_estimated_overage_dollars", {}, {})->value, 12.5);
        QCOMPARE(find("tallyglass_problem", {}, {})->value, 1.0);
        QCOMPARE(find("tallyglass_last_fetch_timestamp_seconds", {}, {})->value,
            double(utc("2025-03-14T09:26:53").toSecsSinceEpoch()));
    }

    // Every row is exported, used or not; a monthly free allowance is judged
    // on the month window.
    void prometheusJudgesMonthlyAllowancesByMonth()
    {
        auto r2 = value("r2ClassA", "count", 10, 500000, 1e6);
        r2.monthlyLimit = true;
        RefreshResult result { snapshot(
                                   Plan::Free, { r2, value("doDuration", "GB-s", 0, 0, 13000) }),
            std::nullopt, true };
        const auto text = prometheusStatus(result, context(Plan::Free));
        QList<Test::PrometheusSample> samples;
        QString error;
        QVERIFY2(Test::parsePrometheus(text, samples, error), qPrintable(error));
        auto has = [&](const char *name, const char *metric, const char *window, double amount) {
            return std::any_of(samples.begin(), samples.end(), [&](const auto &s) {
                return s.name == QLatin1String(name)
                    && s.labels.value(QStringLiteral("metric")) == QLatin1String(metric)
                    && s.labels.value(QStringLiteral("window")) == QLatin1String(window)
                    && s.value == amount;
            });
        };
        QVERIFY2(has("tallyglass_limit_used_ratio", "r2ClassA", "month", 0.5), qPrintable(text));
        QVERIFY2(has("tallyglass_limit", "r2ClassA", "month", 1e6), qPrintable(text));
        QVERIFY2(has("tallyglass_limit", "doDuration", "today", 13000), qPrintable(text));
        QVERIFY2(has("tallyglass_usage", "doDuration", "month", 0), qPrintable(text));
    }

    void prometheusWithoutSnapshot()
    {
        const auto text = prometheusStatus(
            { std::nullopt, QStringLiteral("offline"), false }, context(Plan::Free));
        QList<Test::PrometheusSample> samples;
        QString error;
        QVERIFY2(Test::parsePrometheus(text, samples, error), qPrintable(error));
        QCOMPARE(samples.size(), 1);
        QCOMPARE(samples.first().name, QStringLiteral("tallyglass_problem"));
    }

    void parserIsStrict_data()
    {
        QTest::addColumn<QString>("text");
        const QString head = QStringLiteral("# HELP m h\n# TYPE m gauge\n");
        QTest::newRow("no type") << QStringLiteral("# HELP m h\nm 1\n");
        QTest::newRow("bad escape") << head + QStringLiteral("m{a=\"\\x\"} 1\n");
        QTest::newRow("repeated series") << head + QStringLiteral("m{a=\"1\"} 1\nm{a=\"1\"} 2\n");
        QTest::newRow("bad value") << head + QStringLiteral("m one\n");
        QTest::newRow("total on a gauge")
            << QStringLiteral("# HELP m_total h\n# TYPE m_total gauge\nm_total 1\n");
        QTest::newRow("no final newline") << head + QStringLiteral("m 1");
        QTest::newRow("split family")
            << head + QStringLiteral("m 1\n# HELP n h\n# TYPE n gauge\nn 1\nm{a=\"2\"} 1\n");
    }

    void parserIsStrict()
    {
        QFETCH(QString, text);
        QList<Test::PrometheusSample> samples;
        QString error;
        QVERIFY(!Test::parsePrometheus(text, samples, error));
    }
};

QTEST_GUILESS_MAIN(StatusFormatTest)
#include "tst_statusformat.moc"
