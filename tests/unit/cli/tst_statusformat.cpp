#include "DisplayRules.h"
#include "HistoryFormat.h"
#include "PriceList.h"
#include "PrometheusParser.h"
#include "StatusFormat.h"
#include "TestClock.h"
#include "TestTypes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <algorithm>

using namespace Tallyglass;
using namespace Tallyglass::Cli;
using Tallyglass::Test::utc;

Q_DECLARE_METATYPE(Tallyglass::RefreshResult)
Q_DECLARE_METATYPE(QList<Tallyglass::DailyFigure>)

namespace {

const QString account = QStringLiteral("0123456789abcdef0123456789abcdef");

MetricValue value(const char *id, const char *unit, std::optional<double> today,
    std::optional<double> month, std::optional<double> limit)
{
    MetricValue value;
    value.id = value.label = QString::fromLatin1(id);
    value.today = today;
    value.month = month;
    value.limit = limit;
    value.unit = QString::fromLatin1(unit);
    return value;
}

UsageSnapshot snapshot(Plan plan, QList<MetricValue> values)
{
    std::optional<double> estimate;
    if (plan == Plan::Paid)
        estimate = 12.5;
    UsageSnapshot snapshot;
    snapshot.fetchedAt = utc("2025-03-14T09:26:53");
    snapshot.plan = plan;
    snapshot.values = std::move(values);
    snapshot.estimatedOverageUSD = estimate;
    snapshot.source = account + QStringLiteral("|api|") + planRawValue(plan);
    return snapshot;
}

StatusContext context(Plan plan)
{
    return StatusContext { account, QStringLiteral("Acme \"Prod\"\\ops"), QStringLiteral("api"),
        plan, utc("2025-03-14T09:31:53") };
}

// March 2025's days by their number.
QList<DailyFigure> march(const QList<std::pair<int, double>> &days)
{
    QList<DailyFigure> series;
    for (const auto &[day, figure] : days)
        series.append({ QDate(2025, 3, day), figure });
    return series;
}

// A paid snapshot whose requests are projected past their included amount.
UsageSnapshot projectedPaid()
{
    auto requests = value("workerRequests", "count", 400000, 6000000, 10000000);
    requests.projected = 13500000;
    auto reads = value("kvReads", "count", 10, 100, 10000000);
    auto snapshot = ::snapshot(Plan::Paid, { requests, reads });
    snapshot.projectedOverageUSD = 9.2;
    return snapshot;
}

QList<Test::PrometheusSample> samplesOf(const QString &text)
{
    QList<Test::PrometheusSample> samples;
    QString error;
    if (!Test::parsePrometheus(text, samples, error))
        qWarning("%s\n%s", qPrintable(error), qPrintable(text));
    return samples;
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
        QCOMPARE(find("tallyglass_usage_seconds", "workerCPUTime", "cycle")->value, 2.5);
        QCOMPARE(find("tallyglass_limit_seconds", "workerCPUTime", "cycle")->value, 30000.0);
        QVERIFY(!find("tallyglass_limit_seconds", "workerCPUTime", "day"));
        QCOMPARE(find("tallyglass_usage_bytes", "doStorage", "day")->value, 10.0);
        QCOMPARE(find("tallyglass_limit_used_ratio", "doStorage", "cycle")->value, 20 / 5e9);
        // A reading that failed is absent, beside a series saying so.
        QVERIFY(!find("tallyglass_usage", "kvReads", "day"));
        QCOMPARE(find("tallyglass_usage_fetch_failed", "kvReads", "day")->value, 1.0);
        QVERIFY(!find("tallyglass_usage_fetch_failed", "kvReads", "cycle"));
        QCOMPARE(find("tallyglass_usage", "kvReads", "cycle")->value, 7.0);
        const auto usage = *find("tallyglass_usage", "kvReads", "cycle");
        QCOMPARE(usage.labels.value(QStringLiteral("worker")), ctx.workerScript);
        QCOMPARE(usage.labels.value(QStringLiteral("account_id")), account);
        QCOMPARE(find("tallyglass_account_info", {}, {})->labels.value(QStringLiteral("plan")),
            QStringLiteral("paid"));
        QCOMPARE(find("tallyglass_estimated_overage_dollars", {}, {})->value, 12.5);
        QCOMPARE(find("tallyglass_last_refresh_success", {}, {})->value, 0.0);
        QCOMPARE(find("tallyglass_rate_limited", {}, {})->value, 0.0);
        QVERIFY(!find("tallyglass_cloudflare_queries_total", {}, {}));
        QCOMPARE(find("tallyglass_cycle_start_timestamp_seconds", {}, {})->value,
            double(result.snapshot->cycle().start.toSecsSinceEpoch()));
        QCOMPARE(find("tallyglass_cycle_end_timestamp_seconds", {}, {})->value,
            double(result.snapshot->cycle().end.toSecsSinceEpoch()));
        QCOMPARE(find("tallyglass_last_success_timestamp_seconds", {}, {})->value,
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
        QVERIFY2(has("tallyglass_limit_used_ratio", "r2ClassA", "cycle", 0.5), qPrintable(text));
        QVERIFY2(has("tallyglass_limit", "r2ClassA", "cycle", 1e6), qPrintable(text));
        QVERIFY2(has("tallyglass_limit_byte_seconds", "doDuration", "day", 13000 * 1073741824.0),
            qPrintable(text));
        QVERIFY2(has("tallyglass_usage_byte_seconds", "doDuration", "cycle", 0), qPrintable(text));
    }

    void prometheusWithoutSnapshot()
    {
        const auto text = prometheusStatus(
            { std::nullopt, QStringLiteral("offline"), false }, context(Plan::Free));
        QList<Test::PrometheusSample> samples;
        QString error;
        QVERIFY2(Test::parsePrometheus(text, samples, error), qPrintable(error));
        QStringList names;
        for (const auto &sample : std::as_const(samples))
            names << sample.name;
        QCOMPARE(names,
            (QStringList { "tallyglass_account_info", "tallyglass_last_refresh_success",
                "tallyglass_rate_limited" }));
        QCOMPARE(samples.at(1).value, 0.0);
    }

    // Cloudflare's rate limit shows with the moment it ends.
    void prometheusRateLimit()
    {
        RefreshResult result { std::nullopt, QStringLiteral("rate limited"), false, 90 };
        const auto ctx = context(Plan::Free);
        const auto samples = samplesOf(prometheusStatus(result, ctx));
        QMap<QString, double> values;
        for (const auto &sample : samples)
            values.insert(sample.name, sample.value);
        QCOMPARE(values.value("tallyglass_rate_limited"), 1.0);
        QCOMPARE(values.value("tallyglass_rate_limit_until_timestamp_seconds"),
            double(ctx.now.addSecs(90).toSecsSinceEpoch()));
    }

    // One pace line under the plan status, naming the cycle's end: the bill
    // on paid, else the fullest row's when its projection looks worse.
    void pace_data()
    {
        QTest::addColumn<UsageSnapshot>("snapshot");
        QTest::addColumn<QString>("line");
        QCOMPARE(priceList().paidBaseUSD, 5.0);
        QTest::newRow("paid: the bill with the subscription")
            << projectedPaid() << "On pace for about $14 by Apr 1";
        auto cycle = projectedPaid();
        cycle.cycleStart = utc("2025-03-03T00:00:00");
        QTest::newRow("paid, cycle from the 3rd") << cycle << "On pace for about $14 by Apr 3";
        auto ended = projectedPaid();
        ended.cycleStart = utc("2025-02-14T00:00:00");
        QTest::newRow("paid, the cycle ended since") << ended << QString();

        auto r2 = value("r2ClassA", "count", 10, 500000, 1000000);
        r2.monthlyLimit = true;
        r2.projected = 1350000;
        auto vectors = value("vectorizeQueried", "count", 10, 100, 1000);
        vectors.monthlyLimit = true;
        vectors.projected = 900;
        const auto free = snapshot(
            Plan::Free, { value("workerRequests", "count", 45600, 1200000, 100000), vectors, r2 });
        QTest::newRow("free: the fullest projected row") << free << "On pace for 135% by Apr 1";
        auto unused = value("r2ClassB", "count", 0, 0, 1e7);
        unused.monthlyLimit = true;
        unused.projected = 2e7; // not listed: never the one shown
        auto quiet = snapshot(Plan::Free, { vectors, unused });
        QTest::newRow("free: listed rows only") << quiet << "On pace for 90% by Apr 1";
        // The fullest row's pace, as the panel and the widget show it: a
        // higher projection elsewhere does not speak for the account.
        auto steady = r2;
        steady.projected = 550000;
        QTest::newRow("free: the fullest keeps its verdict")
            << snapshot(Plan::Free, { vectors, steady }) << QString();
        QTest::newRow("no projection")
            << snapshot(Plan::Free, { value("workerRequests", "count", 45600, 1200000, 100000) })
            << QString();
    }

    void pace()
    {
        QFETCH(UsageSnapshot, snapshot);
        QFETCH(QString, line);
        const auto text = humanStatus({ snapshot, std::nullopt, false }, context(snapshot.plan));
        const auto lines = text.split(QLatin1Char('\n'));
        const auto updated = lines.indexOf(QRegularExpression(QStringLiteral("Updated .*")));
        QVERIFY2(updated > 1, qPrintable(text));
        if (line.isEmpty()) {
            QVERIFY2(!text.contains(QStringLiteral("On pace")), qPrintable(text));
        } else {
            QCOMPARE(lines.at(updated - 1), line);
            QCOMPARE(lines.at(updated - 2), planStatus(snapshot).text);
        }
    }

    // The projections travel in the stored form: per row and for the bill,
    // beside the overage so far.
    void jsonCarriesProjections()
    {
        const auto json
            = QJsonDocument::fromJson(jsonStatus({ projectedPaid(), std::nullopt, true }).toUtf8())
                  .object()
                  .value(QStringLiteral("snapshot"))
                  .toObject();
        QCOMPARE(json.value("estimatedOverageUSD").toDouble(), 12.5);
        QCOMPARE(json.value("projectedOverageUSD").toDouble(), 9.2);
        const auto values = json.value("values").toArray();
        QCOMPARE(values.at(0).toObject().value("projected").toDouble(), 13500000.0);
        QVERIFY(!values.at(1).toObject().contains(QStringLiteral("projected")));
    }

    void prometheusProjections()
    {
        const auto paid = samplesOf(
            prometheusStatus({ projectedPaid(), std::nullopt, false }, context(Plan::Paid)));
        QVERIFY(!paid.isEmpty());
        auto named = [](const QList<Test::PrometheusSample> &samples, const char *name) {
            QList<Test::PrometheusSample> found;
            for (const auto &sample : samples) {
                if (sample.name == QLatin1String(name))
                    found << sample;
            }
            return found;
        };
        const auto ratios = named(paid, "tallyglass_limit_projected_ratio");
        QCOMPARE(ratios.size(), 1);
        QCOMPARE(ratios.first().value, 1.35);
        // The labels of the ratio used so far.
        const auto used = named(paid, "tallyglass_limit_used_ratio");
        QCOMPARE(ratios.first().labels, used.first().labels);
        QCOMPARE(ratios.first().labels.value("window"), QStringLiteral("cycle"));
        const auto overage = named(paid, "tallyglass_projected_overage_dollars");
        QCOMPARE(overage.size(), 1);
        QCOMPARE(overage.first().value, 9.2);

        const auto free = samplesOf(prometheusStatus(
            { snapshot(Plan::Free, { value("workerRequests", "count", 1, 1, 100000) }),
                std::nullopt, false },
            context(Plan::Free)));
        QVERIFY(!free.isEmpty());
        QVERIFY(named(free, "tallyglass_limit_projected_ratio").isEmpty());
        QVERIFY(named(free, "tallyglass_projected_overage_dollars").isEmpty());
    }

    // Cloudflare's billed figure beside the estimate: the period and its
    // dollars under the table, a row off by more than 10 % says so on a line
    // of its own; JSON carries "billed" per row and the period; Prometheus
    // the same in base units.
    void billedFigures()
    {
        auto requests = value("workerRequests", "count", 400000, 10000000, 10000000);
        requests.billed = 12000000;
        auto browser = value("browserHours", "hours", 0.5, 12, 10);
        browser.billed = 12.5;
        auto snapshot = ::snapshot(Plan::Paid, { requests, browser });
        snapshot.billedUSD = 1.4;
        snapshot.billedFrom = utc("2025-03-01T00:00:00");
        snapshot.billedUntil = utc("2025-04-01T00:00:00");
        const RefreshResult result { snapshot, std::nullopt, true };

        const auto text = humanStatus(result, context(Plan::Paid));
        QVERIFY2(text.contains(QRegularExpression(
                     QStringLiteral("workerRequests +400k +10\\.0M +10\\.0M +100%\n"
                                    "  Cloudflare billed 12\\.0M, 20% above this estimate\\.\n"
                                    "browserHours +0\\.5 +12 +10 +120%\n"))),
            qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Cloudflare billed $1.40 for Mar 1 \u2013 Mar 31\n")),
            qPrintable(text));

        const auto json = QJsonDocument::fromJson(jsonStatus(result).toUtf8()).object();
        QCOMPARE(json.value("billedPeriod").toObject(),
            (QJsonObject {
                { "from", "2025-03-01T00:00:00Z" }, { "until", "2025-04-01T00:00:00Z" } }));
        const auto stored = json.value("snapshot").toObject();
        QCOMPARE(stored.value("billedUSD").toDouble(), 1.4);
        QCOMPARE(
            stored.value("values").toArray().at(0).toObject().value("billed").toDouble(), 12e6);
        QCOMPARE(
            stored.value("values").toArray().at(1).toObject().value("billed").toDouble(), 12.5);

        const auto samples = samplesOf(prometheusStatus(result, context(Plan::Paid)));
        QVERIFY(!samples.isEmpty());
        QMap<QString, double> billed;
        for (const auto &sample : samples) {
            if (sample.name.startsWith(QLatin1String("tallyglass_billed")))
                billed.insert(
                    sample.name + QLatin1Char(':') + sample.labels.value("metric"), sample.value);
        }
        QCOMPARE(billed,
            (QMap<QString, double> { { "tallyglass_billed:workerRequests", 12e6 },
                { "tallyglass_billed_seconds:browserHours", 45000 },
                { "tallyglass_billed_dollars:", 1.4 } }));

        // Without Billing Read nothing of it shows.
        const RefreshResult plain { ::snapshot(Plan::Paid, { requests }), std::nullopt, true };
        auto unbilled = plain;
        unbilled.snapshot->values[0].billed = std::nullopt;
        QVERIFY(!humanStatus(unbilled, context(Plan::Paid)).contains(QStringLiteral("billed")));
        QVERIFY(!jsonStatus(unbilled).contains(QStringLiteral("billed")));
    }

    // Every day of the cycle so far (and the stored days before it) in the
    // table, a day without usage as 0; the share of the daily limit on free.
    void historyTable_data()
    {
        QTest::addColumn<int>("plan");
        QTest::addColumn<bool>("monthlyLimit");
        QTest::addColumn<QList<DailyFigure>>("daily");
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QString>("sparkline");
        const auto series = march({ { 11, 1200 }, { 13, 46000 }, { 14, 500 } });
        QTest::newRow("free, a day without usage")
            << int(Plan::Free) << false << series
            << QStringList { "Day        workerRequests   Used", "2025-03-11           1.2k     1%",
                   "2025-03-12              0     0%", "2025-03-13            46k    46%",
                   "2025-03-14            500    <1%" }
            << "\u2581\u2581\u2588\u2581";
        QTest::newRow("paid: no daily limit")
            << int(Plan::Paid) << false << series
            << QStringList { "Day        workerRequests", "2025-03-11           1.2k",
                   "2025-03-12              0", "2025-03-13            46k",
                   "2025-03-14            500" }
            << "\u2581\u2581\u2588\u2581";
        QTest::newRow("free, a monthly allowance")
            << int(Plan::Free) << true << march({ { 12, 700 }, { 13, 1400 } })
            << QStringList { "Day        workerRequests", "2025-03-11              0",
                   "2025-03-12            700", "2025-03-13           1.4k",
                   "2025-03-14              0" }
            << "\u2581\u2585\u2588\u2581";
        QTest::newRow("stored days before the cycle")
            << int(Plan::Free) << false << march({ { 9, 80000 }, { 14, 20000 } })
            << QStringList { "Day        workerRequests   Used", "2025-03-09            80k    80%",
                   "2025-03-10              0     0%", "2025-03-11              0     0%",
                   "2025-03-12              0     0%", "2025-03-13              0     0%",
                   "2025-03-14            20k    20%" }
            << "\u2588\u2581\u2581\u2581\u2581\u2583";
        QTest::newRow("no usage yet")
            << int(Plan::Free) << false << QList<DailyFigure>()
            << QStringList { "Day        workerRequests   Used", "2025-03-11              0     0%",
                   "2025-03-12              0     0%", "2025-03-13              0     0%",
                   "2025-03-14              0     0%" }
            << "\u2581\u2581\u2581\u2581";
    }

    void historyTable()
    {
        QFETCH(int, plan);
        QFETCH(bool, monthlyLimit);
        QFETCH(QList<DailyFigure>, daily);
        QFETCH(QStringList, table);
        QFETCH(QString, sparkline);
        double month = 0;
        for (const auto &day : daily)
            month += day.value;
        auto requests = value("workerRequests", "count", 0, month, 100000);
        requests.monthlyLimit = monthlyLimit;
        requests.daily = daily;
        auto snapshot = ::snapshot(Plan(plan), { requests });
        snapshot.cycleStart = utc("2025-03-11T00:00:00");
        const auto history = History::of(snapshot, QStringLiteral("workerRequests"));
        QVERIFY(history);
        QVERIFY(!history->missingDays());
        const RefreshResult result { snapshot, QStringLiteral("offline"), false };
        const auto text = humanHistory(*history, result, context(Plan(plan)));
        const QString expected
            = QStringLiteral("Acme \"Prod\"\\ops \u00b7 %1 \u00b7 Worker api\n\n")
                  .arg(plan == int(Plan::Paid) ? "Workers Paid" : "Workers Free")
            + table.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + sparkline
            + QStringLiteral("\nUpdated 2025-03-14 09:26 UTC (5 min ago)\n"
                             "Couldn't refresh: offline\n");
        QCOMPARE(text, expected);
    }

    void sparkline_data()
    {
        QTest::addColumn<QList<DailyFigure>>("days");
        QTest::addColumn<QString>("line");
        QTest::newRow("nothing") << QList<DailyFigure>() << QString();
        QTest::newRow("every level") << march(
            { { 1, 0 }, { 2, 1 }, { 3, 2 }, { 4, 3 }, { 5, 4 }, { 6, 5 }, { 7, 6 }, { 8, 7 } })
                                     << "\u2581\u2582\u2583\u2584\u2585\u2586\u2587\u2588";
        QTest::newRow("all zero") << march({ { 1, 0 }, { 2, 0 } }) << "\u2581\u2581";
        QTest::newRow("one day") << march({ { 1, 0.5 } }) << "\u2588";
        QTest::newRow("a negative figure") << march({ { 1, -3 }, { 2, 3 } }) << "\u2581\u2588";
    }

    void sparkline()
    {
        QFETCH(QList<DailyFigure>, days);
        QTEST(Cli::sparkline(days), "line");
    }

    // Without a row named, the fullest; a row the snapshot lacks is nothing.
    void historyPicksItsRow()
    {
        const auto snapshot = ::snapshot(Plan::Free,
            { value("workerRequests", "count", 500, 500, 100000),
                value("kvWrites", "count", 900, 900, 1000) });
        QCOMPARE(History::of(snapshot, {})->value.id, QStringLiteral("kvWrites"));
        QCOMPARE(History::of(snapshot, QStringLiteral("workerRequests"))->value.id,
            QStringLiteral("workerRequests"));
        QVERIFY(!History::of(snapshot, QStringLiteral("d1RowsRead")));
        const auto unjudged = ::snapshot(Plan::Free,
            { value("workerErrors", "count", 3, 3, std::nullopt),
                value("kvReads", "count", 1, 1, std::nullopt) });
        QCOMPARE(History::of(unjudged, {})->value.id, QStringLiteral("workerErrors"));
    }

    void historyWithoutDays_data()
    {
        QTest::addColumn<MetricValue>("value");
        QTest::addColumn<QString>("missing");
        auto failed = value("kvReads", "count", std::nullopt, std::nullopt, 1000);
        failed.error = QStringLiteral("Timed out.");
        QTest::newRow("reading failed") << failed << "kvReads could not be read: Timed out.";
        QTest::newRow("stored without days")
            << value("kvReads", "count", 5, 50, 1000)
            << "the stored reading has no daily figures for kvReads; 'tallyglass-cli history "
               "--force' fetches them.";
        QTest::newRow("no usage") << value("kvReads", "count", 0, 0, 1000) << QString();
    }

    void historyWithoutDays()
    {
        QFETCH(MetricValue, value);
        QFETCH(QString, missing);
        const auto history = History::of(snapshot(Plan::Free, { value }), value.id);
        QVERIFY(history);
        QCOMPARE(history->missingDays().value_or(QString()), missing);
    }

    void historyJson_data()
    {
        QTest::addColumn<int>("plan");
        QTest::addColumn<bool>("monthlyLimit");
        QTest::addColumn<std::optional<double>>("limit");
        QTest::addColumn<QString>("limitWindow");
        QTest::newRow("free") << int(Plan::Free) << false << std::optional<double>(1000) << "day";
        QTest::newRow("free, monthly allowance")
            << int(Plan::Free) << true << std::optional<double>(1e6) << "month";
        QTest::newRow("paid") << int(Plan::Paid) << false << std::optional<double>(1e7) << "month";
        QTest::newRow("no limit") << int(Plan::Free) << false << std::optional<double>()
                                  << QString();
    }

    void historyJson()
    {
        QFETCH(int, plan);
        QFETCH(bool, monthlyLimit);
        QFETCH(std::optional<double>, limit);
        QFETCH(QString, limitWindow);
        auto reads = value("kvReads", "count", 5, 50, limit);
        reads.label = QStringLiteral("KV reads");
        reads.monthlyLimit = monthlyLimit;
        reads.daily = march({ { 12, 20 }, { 14, 5 } });
        auto snapshot = ::snapshot(Plan(plan), { reads });
        snapshot.cycleStart = utc("2025-03-12T00:00:00");
        const auto history = History::of(snapshot, {});
        QVERIFY(history);
        const auto json = QJsonDocument::fromJson(
            jsonHistory(*history, { snapshot, std::nullopt, true }).toUtf8())
                              .object();
        QCOMPARE(json.value("id").toString(), QStringLiteral("kvReads"));
        QCOMPARE(json.value("label").toString(), QStringLiteral("KV reads"));
        QCOMPARE(json.value("unit").toString(), QStringLiteral("count"));
        QCOMPARE(json.value("plan").toString(), planRawValue(Plan(plan)));
        QCOMPARE(json.contains("limit"), limit.has_value());
        if (limit)
            QCOMPARE(json.value("limit").toDouble(), *limit);
        QCOMPARE(json.value("limitWindow").toString(), limitWindow);
        QCOMPARE(json.value("fetched").toBool(), true);
        QCOMPARE(json.value("updated").toString(), QStringLiteral("2025-03-14T09:26:53Z"));
        QVERIFY(!json.contains("problem"));
        const QJsonArray days { QJsonObject { { "date", "2025-03-12" }, { "value", 20 } },
            QJsonObject { { "date", "2025-03-13" }, { "value", 0 } },
            QJsonObject { { "date", "2025-03-14" }, { "value", 5 } } };
        QCOMPARE(json.value("days").toArray(), days);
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
