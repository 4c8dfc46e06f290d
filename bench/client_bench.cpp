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
//     the process's peak resident memory over it. Last, 30 answers of 256 KiB
//     each, within the cap of all a refresh's answers, whose trees are many
//     times their size, measured after one such refresh: read one at a time,
//     each freed once read, they peak at about 30 MiB under the sanitizers;
//     the trees of all 30 held at once took 300.
// (3b) A busy client: 24 endless chunked answers at a 64 KiB cap, under way
//     while the client's event loop is blocked for 2 s; the peak resident
//     memory over it. Nothing reads an answer ahead of the client, so the
//     answers wait in the network: about the 24 caps and read buffers, where
//     a read-ahead takes hundreds of MiB.
//
// (4) The transport over TLS to a local HTTP/2 server (nghttpx in front of
//     the fake) and to the fake's own HTTP/1.1: a refresh's 30 requests at
//     once, cold (no connection open) and warm; wall time, CPU time of this
//     process (Qt's HTTP threads included) and connections opened.
// (5) The transport against hostile answers: a refresh's 30 requests, every
//     answer oversized, each body dropped as it arrives; the peak resident
//     memory over it, each case in a process of its own.
//
// (6) Dense compressed answers over HTTP/2: a refresh's answers each
//     deflated about 25:1 from 6 MiB (under the ratio at which Qt stops a
//     decompression, over the 4 MiB cap), all arriving at once on one
//     connection through nghttpx; the process's peak resident memory over it,
//     in a process of its own.
//
// Run by hand: tallyglass-bench-client [--transports] [runs]; --transports
// runs (4) and (5) alone, --dense-http2 runs (6) alone, --busy (3b) alone. Prints medians in
// milliseconds.

#include "AnswerReader.h"
#include "Catalog.h"
#include "CloudflareClient.h"
#include "FakeCloudflare.h"
#include "Http2Front.h"
#include "Network.h"
#include "ProcessMemory.h"
#include "TestAuthority.h"
#include "TestClock.h"
#include "UsageQueries.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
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

CloudflareClient benchClient(Network *network, const QUrl &endpoint)
{
    UsageSettings settings;
    settings.accountID = FakeCloudflare::defaultAccountID();
    settings.apiToken = QStringLiteral("bench-token");
    settings.plan = Plan::Paid;
    return CloudflareClient(network, settings, endpoint);
}

CloudflareClient benchClient(Network *network, const FakeCloudflare &fake)
{
    return benchClient(network, fake.graphqlUrl());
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

void benchRefresh(Network *network, FakeCloudflare &fake, int runs)
{
    const auto client = benchClient(network, fake);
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
                "(Qt's six HTTP/1.1 connections at a time; HTTP/2 in (4))\n",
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
            { "dimensions",
                QJsonObject { { "scriptName", QString("worker-%1").arg(i % 50) },
                    { "date", QDate(2025, 3, 1).addDays(i % 31).toString(Qt::ISODate) } } } });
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

void benchBigAnswer(Network *network, FakeCloudflare &fake, int runs)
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
                = AnswerReader::graphQLData({ 200, body, QStringLiteral("application/json"), {} });
            sum += AnswerReader::metricReading(spec, data.value()).value().total;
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
    const auto client = benchClient(network, fake);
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
    // Measured after one refresh of the same answers, so that the figure
    // leaves out the freed memory the allocator (the sanitizers' quarantine
    // above all) keeps from it.
    bool warmed = false;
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
        { "nested arrays under the cap", FakeCloudflare::Answer::rawBody(nestedArrays(cap)) },
        { "nested arrays of 256 KiB", FakeCloudflare::Answer::rawBody(nestedArrays(256 * 1024)),
            true } };
}

// One hostile case in this process, so that its peak memory is its own.
int runHostileCase(std::size_t index)
{
    FakeCloudflare fake;
    Network network;
    const auto hostile = hostileCases().at(index);
    // One ordinary refresh first, so the figure leaves out what any refresh needs.
    QCoro::waitFor(CloudflareClient::fetchUsage(
        benchClient(&network, fake), Test::utc("2025-03-14T09:26:53")));
    fake.answerGraphQL({}, hostile.answer);
    if (hostile.warmed) {
        QCoro::waitFor(CloudflareClient::fetchUsage(
            benchClient(&network, fake), Test::utc("2025-03-14T09:26:53")));
    }
    const long before = memoryKiB("VmRSS:");
    resetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    const auto result = QCoro::waitFor(CloudflareClient::fetchUsage(
        benchClient(&network, fake), Test::utc("2025-03-14T09:26:53")));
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

// The busy client of (3b), in this process, so that its peak memory is its own.
int runBusyClientCase()
{
    constexpr int answers = 24;
    FakeCloudflare fake;
    FakeCloudflare::Answer endless;
    endless.chunkedBytes = qint64(8) << 30;
    fake.answerGraphQL({}, endless);
    Network network;
    auto capped = benchClient(&network, fake);
    capped.setMaxAnswerBytes(64 * 1024);
    const QString query = QStringLiteral("{ viewer { accounts { rows: anyDataset(limit: 1) } } }");
    // One request first, so the figure leaves out what any request needs.
    QCoro::waitFor(CloudflareClient::runQuery(capped, query));
    const long before = memoryKiB("VmRSS:");
    resetPeakMemory();
    const int sent = fake.stats().value("requests").toInt();
    std::vector<QCoro::Task<Result<QJsonObject>>> requests;
    for (int i = 0; i < answers; ++i)
        requests.push_back(CloudflareClient::runQuery(capped, query));
    while (fake.stats().value("requests").toInt() < sent + answers)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The answers are under way; the client is busy.
    QThread::sleep(2);
    int refused = 0;
    for (auto &request : requests)
        refused += QCoro::waitFor(std::move(request)).ok() ? 0 : 1;
    const long peak = memoryKiB("VmHWM:");
    std::printf("(3b) a busy client, %d endless answers at a 64 KiB cap: peak %.1f MiB, %+.1f MiB "
                "over the %.1f MiB before; %d refused\n",
        answers, double(peak) / 1024, double(peak - before) / 1024, double(before) / 1024, refused);
    return 0;
}

void benchBusyClient(const char *program)
{
    std::fflush(stdout);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QString::fromLocal8Bit(program), { QStringLiteral("--busy") });
    child.waitForFinished(120000);
}

double cpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &time) {
        return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

QStringList refreshQueryTexts(const CloudflareClient &client)
{
    UsageQueries queries(client);
    for (const auto &spec : catalog()) {
        queries.add(spec, Test::utc("2025-03-14T00:00:00"), Test::utc("2025-03-14T09:26:53"));
        queries.add(spec, Test::utc("2025-03-01T00:00:00"), Test::utc("2025-03-14T09:26:53"));
    }
    return queries.texts();
}

// One request of a refresh; the answer is dropped as soon as it is judged.
QCoro::Task<bool> sendOne(Network *network, QUrl url, QString query)
{
    HttpTransport::Request request;
    request.method = HttpTransport::Request::Method::Post;
    request.url = std::move(url);
    request.token = QStringLiteral("bench-token");
    request.body = QJsonDocument(QJsonObject { { "query", query } }).toJson(QJsonDocument::Compact);
    request.maxBytes = CloudflareClient::defaultMaxAnswerBytes;
    const auto answer = co_await Network::send(network, std::move(request));
    co_return answer.ok() && answer->status == 200;
}

// A refresh's requests at once through network; how many failed.
int refreshThrough(Network *network, const QUrl &url, const QStringList &queries)
{
    std::vector<QCoro::Task<bool>> tasks;
    for (const auto &query : queries)
        tasks.push_back(sendOne(network, url, query));
    int failures = 0;
    for (auto &task : tasks)
        failures += QCoro::waitFor(std::move(task)) ? 0 : 1;
    return failures;
}

struct Timing
{
    double wallMs = 0;
    double cpuMs = 0;
    qsizetype connections = 0;
    int failures = 0;
};

// A server and how it counts the client connections it has seen.
struct Server
{
    const char *name;
    QUrl url;
    std::function<QSet<QString>()> connections;
};

Timing timedRefresh(Network *network, const Server &server, const QStringList &queries)
{
    const auto before = server.connections();
    QElapsedTimer wall;
    const double cpu = cpuMs();
    wall.start();
    Timing timing;
    timing.failures = refreshThrough(network, server.url, queries);
    timing.wallMs = double(wall.nsecsElapsed()) / 1e6;
    timing.cpuMs = cpuMs() - cpu;
    timing.connections = (server.connections() - before).size();
    return timing;
}

void benchTransports(FakeCloudflare &fake, int runs)
{
    QTemporaryDir folder;
    const auto error = Test::makeCertificates(folder.path());
    if (!error.isEmpty()) {
        std::printf("(4) skipped: %s\n", qPrintable(error));
        return;
    }
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(configuration.caCertificates()
        + QSslCertificate::fromPath(folder.filePath(QStringLiteral("ca.pem"))));
    QSslConfiguration::setDefaultConfiguration(configuration);
    FakeCloudflare tlsFake(FakeCloudflare::TlsFiles { folder.filePath(QStringLiteral("server.pem")),
        folder.filePath(QStringLiteral("server.key")) });
    if (!tlsFake.isRunning()) {
        std::printf("(4) skipped: %s\n", qPrintable(tlsFake.errorString()));
        return;
    }
    Test::Http2Front front(fake.port(), folder.filePath(QStringLiteral("server.pem")),
        folder.filePath(QStringLiteral("server.key")));
    if (!front.isRunning()) {
        std::printf("(4) skipped: %s\n", qPrintable(front.errorString()));
        return;
    }
    fake.setDefaultDelay(delayMs);
    tlsFake.setDefaultDelay(delayMs);
    const auto queries = refreshQueryTexts(benchClient(nullptr, fake));
    std::printf("(4) a refresh's %lld requests at once over TLS, every answer delayed %d ms; "
                "warm: median of %d\n",
        static_cast<long long>(queries.size()), delayMs, runs);
    const std::vector<Server> servers {
        { "HTTP/2 server (nghttpx)", front.graphqlUrl(),
            [&front] {
                QSet<QString> ports;
                for (const auto &logged : front.log())
                    ports.insert(logged.connection);
                return ports;
            } },
        { "HTTP/1.1 fake", tlsFake.tlsGraphqlUrl(),
            [&tlsFake] {
                QSet<QString> numbers;
                for (const auto &request : tlsFake.requests())
                    numbers.insert(QString::number(request.connection));
                return numbers;
            } },
    };
    for (const auto &server : servers) {
        // A network of its own: cold means no connection open.
        Network network;
        const auto cold = timedRefresh(&network, server, queries);
        std::vector<Timing> warm;
        for (int i = 0; i < runs; ++i)
            warm.push_back(timedRefresh(&network, server, queries));
        std::sort(warm.begin(), warm.end(),
            [](const Timing &a, const Timing &b) { return a.wallMs < b.wallMs; });
        qsizetype warmConnections = 0;
        int failures = cold.failures;
        std::vector<double> cpus;
        for (const auto &timing : warm) {
            warmConnections += timing.connections;
            failures += timing.failures;
            cpus.push_back(timing.cpuMs);
        }
        std::sort(cpus.begin(), cpus.end());
        std::printf("    %-24s cold %7.1f ms wall %6.1f ms CPU %3lld connections; "
                    "warm %7.1f ms wall %6.1f ms CPU %5.1f connections each%s\n",
            server.name, cold.wallMs, cold.cpuMs, static_cast<long long>(cold.connections),
            warm[warm.size() / 2].wallMs, cpus[cpus.size() / 2], double(warmConnections) / runs,
            failures ? qPrintable(QStringLiteral("   %1 FAILED").arg(failures)) : "");
        std::fflush(stdout);
    }
    fake.setDefaultDelay(0);
}

std::vector<HostileCase> transportHostileCases()
{
    auto cases = hostileCases();
    // The nested arrays are a matter of the JSON reader, not the transport.
    cases.erase(cases.end() - 2, cases.end());
    return cases;
}

// One hostile case through the transport in this process.
int runTransportHostileCase(std::size_t index)
{
    FakeCloudflare fake;
    Network network;
    const auto hostile = transportHostileCases().at(index);
    const auto queries = refreshQueryTexts(benchClient(&network, fake));
    refreshThrough(&network, fake.graphqlUrl(), queries);
    fake.answerGraphQL({}, hostile.answer);
    const long before = memoryKiB("VmRSS:");
    resetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    const int failures = refreshThrough(&network, fake.graphqlUrl(), queries);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const long peak = memoryKiB("VmHWM:");
    std::printf("    %+7.1f MiB over the %.1f MiB before; %5.0f ms; %d of %lld refused; "
                "fake streamed %.1f MiB\n",
        double(peak - before) / 1024, double(before) / 1024, ms, failures,
        static_cast<long long>(queries.size()),
        fake.stats().value("streamedBytes").toDouble() / (1 << 20));
    return 0;
}

void benchTransportHostileAnswers(const char *program)
{
    std::printf("(5) a refresh's requests through the transport, all answers hostile; peak "
                "resident memory; each case in a process of its own\n");
    std::fflush(stdout);
    for (std::size_t i = 0; i < transportHostileCases().size(); ++i) {
        std::printf("  %s\n", transportHostileCases().at(i).name);
        std::fflush(stdout);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(program),
            { QStringLiteral("--transport-hostile"), QString::number(i) });
        child.waitForFinished(180000);
    }
}

// About 25:1 under deflate: runs of one letter, of random lengths.
QByteArray denseJson(qint64 bytes)
{
    QByteArray body = R"({"data":{"viewer":{"accounts":[{"rows":[]}]}},"pad":")";
    quint32 state = 12345;
    while (body.size() < bytes - 4) {
        state = state * 1664525u + 1013904223u;
        body.append(qsizetype(1 + (state >> 8) % 96), char('a' + (state >> 20) % 16));
    }
    body.truncate(bytes - 3);
    return body + "\"}";
}

int runDenseHttp2Case()
{
    QTemporaryDir folder;
    if (const auto error = Test::makeCertificates(folder.path()); !error.isEmpty()) {
        std::printf("(6) skipped: %s\n", qPrintable(error));
        return 1;
    }
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(configuration.caCertificates()
        + QSslCertificate::fromPath(folder.filePath(QStringLiteral("ca.pem"))));
    QSslConfiguration::setDefaultConfiguration(configuration);
    FakeCloudflare fake;
    Test::Http2Front front(fake.port(), folder.filePath(QStringLiteral("server.pem")),
        folder.filePath(QStringLiteral("server.key")));
    Network network;
    const auto client = benchClient(&network, front.graphqlUrl());
    const auto now = Test::utc("2025-03-14T09:26:53");
    QCoro::waitFor(CloudflareClient::fetchUsage(client, now));
    const auto plain = denseJson(6 << 20);
    const auto deflated = qCompress(plain, 9).mid(4);
    auto answer = FakeCloudflare::Answer::rawBody(deflated);
    answer.headers.append({ QStringLiteral("Content-Encoding"), QStringLiteral("deflate") });
    answer.headers.append({ QStringLiteral("Content-Type"), QStringLiteral("application/json") });
    fake.answerGraphQL({}, answer);
    fake.holdUntil(42, 5000);
    const long before = memoryKiB("VmRSS:");
    resetPeakMemory();
    const auto result = QCoro::waitFor(CloudflareClient::fetchUsage(client, now));
    const long peak = memoryKiB("VmHWM:");
    std::printf("(6) %lld answers of %.1f MiB deflated %.0f:1 at once over HTTP/2: peak %.1f MiB "
                "resident, %+.1f MiB over the %.1f MiB before\n    %s\n",
        static_cast<long long>(fake.requests().size() / 2), double(plain.size()) / (1 << 20),
        double(plain.size()) / double(deflated.size()), double(peak) / 1024,
        double(peak - before) / 1024, double(before) / 1024,
        result ? "the refresh succeeded" : qPrintable(result.error().message()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--dense-http2")
        return runDenseHttp2Case();
    if (argc > 1 && QByteArray(argv[1]) == "--busy")
        return runBusyClientCase();
    if (argc > 2 && QByteArray(argv[1]) == "--hostile")
        return runHostileCase(std::size_t(QByteArray(argv[2]).toUInt()));
    if (argc > 2 && QByteArray(argv[1]) == "--transport-hostile")
        return runTransportHostileCase(std::size_t(QByteArray(argv[2]).toUInt()));
    const bool transportsOnly = argc > 1 && QByteArray(argv[1]) == "--transports";
    const int runs = argc > 1 + int(transportsOnly)
        ? std::max(1, QByteArray(argv[1 + int(transportsOnly)]).toInt())
        : 9;
    FakeCloudflare fake;
    if (!fake.isRunning()) {
        std::fprintf(stderr, "the fake did not start: %s\n", qPrintable(fake.errorString()));
        return 1;
    }
    if (transportsOnly) {
        benchTransports(fake, runs);
        benchTransportHostileAnswers(argv[0]);
        return 0;
    }
    Network network;
    benchRefresh(&network, fake, runs);
    benchBigAnswer(&network, fake, runs);
    benchHostileAnswers(argv[0]);
    benchBusyClient(argv[0]);
    benchTransports(fake, runs);
    benchTransportHostileAnswers(argv[0]);
    return 0;
}
