// tallyglass-bench-client: how long a refresh takes against the local fake.
//
// (1) fetchUsage with every answer held back 100 ms, against one request's
//     round trip (the physical limit of a refresh is 1.0 of it) and against
//     the same requests (one per distinct query, 30) sent one after another.
// (2) A 10,000-row answer: reading it (parse, walk and sum) against parsing
//     the JSON alone.
//
// (3) Hostile answers: one fetchUsage whose 30 answers are all oversized at
//     once (endless chunked streams; bodies just under the cap; bodies
//     announcing 60 MB; JSON under the cap that parses to a huge tree), with
//     the process's peak resident memory over it.
//
// Run by hand: tallyglass-bench-client [runs]. Prints medians in milliseconds.

#include "AnswerReader.h"
#include "Catalog.h"
#include "CloudflareClient.h"
#include "FakeCloudflare.h"
#include "ProcessMemory.h"
#include "TestClock.h"
#include "UsageQueries.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Tallyglass;
using Tallyglass::Test::FakeCloudflare;
using Tallyglass::Test::memoryKiB;
using Tallyglass::Test::resetPeakMemory;

namespace {

constexpr int delayMs = 100;
constexpr int rowCount = 10000;

// The median of runs timed runs, after one untimed warm-up run.
double medianMs(int runs, const std::function<void()> &work)
{
    work();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

CloudflareClient benchClient(const FakeCloudflare &fake)
{
    UsageSettings settings;
    settings.accountID = FakeCloudflare::defaultAccountID();
    settings.apiToken = QStringLiteral("bench-token");
    settings.plan = Plan::Paid;
    return CloudflareClient(settings, fake.graphqlUrl());
}

QCoro::Task<int> sendOneAfterAnother(CloudflareClient client, QStringList queries)
{
    int failures = 0;
    for (const auto &query : queries) {
        const auto result = co_await CloudflareClient::runQuery(client, query);
        failures += result.ok() ? 0 : 1;
    }
    co_return failures;
}

void benchRefresh(FakeCloudflare &fake, int runs)
{
    const auto client = benchClient(fake);
    const auto now = Test::utc("2025-03-14T09:26:53");
    UsageQueries refreshQueries(client);
    for (const auto &spec : catalog()) {
        refreshQueries.add(spec, Test::utc("2025-03-14T00:00:00"), now);
        refreshQueries.add(spec, Test::utc("2025-03-01T00:00:00"), now);
    }
    const auto queries = refreshQueries.texts();
    const int count = int(queries.size());
    fake.setDefaultDelay(delayMs);

    QElapsedTimer cold;
    cold.start();
    const bool coldOk = QCoro::waitFor(CloudflareClient::fetchUsage(client, now)).ok();
    const double coldMs = double(cold.nsecsElapsed()) / 1e6;

    const double single = medianMs(
        runs, [&] { QCoro::waitFor(CloudflareClient::runQuery(client, queries.first())); });
    const double refresh = medianMs(runs, [&] {
        if (!QCoro::waitFor(CloudflareClient::fetchUsage(client, now)).ok())
            std::printf("  fetchUsage failed\n");
    });
    const double sequential = medianMs(std::max(1, runs / 2), [&] {
        if (QCoro::waitFor(sendOneAfterAnother(client, queries)) != 0)
            std::printf("  a sequential request failed\n");
    });
    fake.setDefaultDelay(0);
    const auto stats = fake.stats();

    std::printf("(1) fetchUsage, every answer delayed %d ms, HTTP/1.1 on loopback, median of %d\n",
        delayMs, runs);
    std::printf("  one request round trip      %8.1f ms\n", single);
    std::printf("  fetchUsage (%d requests)    %8.1f ms   ratio to one round trip %.2f "
                "(limit 1.0, goal <= 1.5)\n",
        count, refresh, refresh / single);
    std::printf("  first fetchUsage (cold)     %8.1f ms   ratio %.2f%s\n", coldMs, coldMs / single,
        coldOk ? "" : "   FAILED");
    std::printf(
        "  %d requests one by one      %8.1f ms   fetchUsage takes %.3f of it (%.1fx faster)\n",
        count, sequential, refresh / sequential, sequential / refresh);
    std::printf("  fake: %d connections carried API requests, at most %d in flight\n",
        stats.value("connections").toInt(), stats.value("maxInFlight").toInt());
}

QByteArray bigAnswer()
{
    QJsonArray rows;
    for (int i = 0; i < rowCount; ++i) {
        rows.append(QJsonObject { { "sum",
                                      QJsonObject { { "requests", i % 1000 }, { "errors", i % 7 },
                                          { "cpuTimeUs", 1000 + i } } },
            { "dimensions", QJsonObject { { "scriptName", QString("worker-%1").arg(i % 50) } } } });
    }
    const QJsonObject answer {
        { "data",
            QJsonObject { { "viewer",
                QJsonObject {
                    { "accounts", QJsonArray { QJsonObject { { "rows", rows } } } } } } } },
        { "errors", QJsonValue::Null }
    };
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

void benchBigAnswer(FakeCloudflare &fake, int runs)
{
    const auto body = bigAnswer();
    const auto spec = *catalogSpec("workerRequests");
    double sum = 0;
    // Alternated, so that load from elsewhere on the machine weighs on both alike.
    std::vector<double> parseTimes;
    std::vector<double> readTimes;
    for (int i = 0; i <= runs * 4; ++i) {
        QElapsedTimer timer;
        timer.start();
        sum += QJsonDocument::fromJson(body).isObject() ? 1 : 0;
        const double parse = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        { // the parsed answer is freed inside the timed region, as above
            const auto data
                = AnswerReader::graphQLData({ 200, body, QStringLiteral("application/json") });
            sum += AnswerReader::metricReading(spec, data.value()).value();
        }
        const double read = double(timer.nsecsElapsed()) / 1e6;
        if (i > 0) { // the first round warms up
            parseTimes.push_back(parse);
            readTimes.push_back(read);
        }
    }
    std::sort(parseTimes.begin(), parseTimes.end());
    std::sort(readTimes.begin(), readTimes.end());
    const double parseOnly = parseTimes[parseTimes.size() / 2];
    const double readAll = readTimes[readTimes.size() / 2];
    fake.answerGraphQL({}, FakeCloudflare::Answer::rawBody(body));
    const auto client = benchClient(fake);
    const double overHttp = medianMs(runs, [&] {
        sum += QCoro::waitFor(
            CloudflareClient::fetchMetricWindow(
                client, spec, Test::utc("2025-03-14T00:00:00"), Test::utc("2025-03-14T09:26:53")))
                   .value();
    });
    std::printf("(2) a %d-row answer (%.1f KiB), median of %d\n", rowCount,
        double(body.size()) / 1024, runs * 4);
    std::printf("  parse the JSON alone        %8.2f ms\n", parseOnly);
    std::printf(
        "  parse, walk and sum         %8.2f ms   ratio %.2f\n", readAll, readAll / parseOnly);
    std::printf("  fetchMetricWindow over HTTP %8.2f ms   (median of %d; checksum %.0f)\n",
        overHttp, runs, sum);
}

struct HostileCase
{
    const char *name;
    FakeCloudflare::Answer answer;
};

// Just under bytes of valid JSON that parses to a tree many times its size:
// a "data" object holding a list of one-element lists.
QByteArray nestedArrays(qint64 bytes)
{
    QByteArray body = R"({"data":{"viewer":{"accounts":[{"rows":[]}]},"pad":[[0])";
    while (body.size() + 8 < bytes)
        body += ",[0]";
    return body + "]}}";
}

std::vector<HostileCase> hostileCases()
{
    const auto cap = CloudflareClient::defaultMaxAnswerBytes;
    FakeCloudflare::Answer endless;
    endless.chunkedBytes = qint64(1) << 30;
    const auto pad = QByteArray(cap - 32, 'x');
    return { { "endless chunked (1 GiB each)", endless },
        { "just under the cap",
            FakeCloudflare::Answer::rawBody("{\"data\":{},\"pad\":\"" + pad + "\"}") },
        { "announcing 60 MB", FakeCloudflare::Answer::rawBody(QByteArray(60 * 1000 * 1000, ' ')) },
        { "nested arrays under the cap", FakeCloudflare::Answer::rawBody(nestedArrays(cap)) } };
}

// One hostile case in this process, so that its peak memory is its own.
int runHostileCase(std::size_t index)
{
    FakeCloudflare fake;
    const auto hostile = hostileCases().at(index);
    // One ordinary refresh first, so the figure leaves out what any refresh needs.
    QCoro::waitFor(
        CloudflareClient::fetchUsage(benchClient(fake), Test::utc("2025-03-14T09:26:53")));
    fake.answerGraphQL({}, hostile.answer);
    const long before = memoryKiB("VmRSS:");
    resetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    const auto result = QCoro::waitFor(
        CloudflareClient::fetchUsage(benchClient(fake), Test::utc("2025-03-14T09:26:53")));
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const long peak = memoryKiB("VmHWM:");
    std::printf("  %-30s peak %6.1f MiB, %+6.1f MiB over the %.1f MiB before; %5.0f ms; "
                "fake streamed %.1f MiB\n    %s\n",
        hostile.name, double(peak) / 1024, double(peak - before) / 1024, double(before) / 1024, ms,
        fake.stats().value("streamedBytes").toDouble() / (1 << 20),
        result.ok() ? "snapshot" : qPrintable(result.error().message()));
    return 0;
}

void benchHostileAnswers(const char *program)
{
    std::printf("(3) one fetchUsage, all 30 answers hostile at once; answer cap %lld KiB; each "
                "case in a process of its own\n",
        static_cast<long long>(CloudflareClient::defaultMaxAnswerBytes / 1024));
    std::fflush(stdout);
    for (std::size_t i = 0; i < hostileCases().size(); ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(
            QString::fromLocal8Bit(program), { QStringLiteral("--hostile"), QString::number(i) });
        child.waitForFinished(120000);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--hostile")
        return runHostileCase(std::size_t(QByteArray(argv[2]).toUInt()));
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 9;
    FakeCloudflare fake;
    if (!fake.isRunning()) {
        std::fprintf(stderr, "the fake did not start: %s\n", qPrintable(fake.errorString()));
        return 1;
    }
    benchRefresh(fake, runs);
    benchBigAnswer(fake, runs);
    benchHostileAnswers(argv[0]);
    return 0;
}
