#include "FakeCloudflare.h"
#include "ProcessMemory.h"
#include "PrometheusParser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace Tallyglass;
using Tallyglass::Test::FakeCloudflare;

namespace {

const QString freeID = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
const QString paidID = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
const QString refusedID = QStringLiteral("cccccccccccccccccccccccccccccccc");
const QString limitedID = QStringLiteral("dddddddddddddddddddddddddddddddd");
const QString freeToken = QStringLiteral("free-account-token");
const QString paidToken = QStringLiteral("paid-account-token");
const QString refusedToken = QStringLiteral("refused-account-token");
// How long Cloudflare asks the rate-limited account to wait.
constexpr int rateLimitSeconds = 240;

// The idle connections opened beside the scrapes: more than the exporter's slots.
constexpr int idleClients = 40;

struct HttpAnswer
{
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

// A cycle start day whose cycle holds at least two complete UTC days before
// today, so that the paid account's readings have a pace.
int cycleDayWithPace()
{
    return std::min(QDateTime::currentDateTimeUtc().date().addDays(-3).day(), 28);
}

QJsonArray requestRows(const QList<std::pair<int, int>> &days)
{
    QJsonArray rows;
    for (const auto &[day, requests] : days) {
        const auto date = QDateTime::currentDateTimeUtc().date().addDays(day);
        rows.append(QJsonObject { { "sum",
                                      QJsonObject { { "requests", requests },
                                          { "cpuTimeUs", 2000.0 * requests }, { "errors", 0 } } },
            { "dimensions", QJsonObject { { "date", date.toString(Qt::ISODate) } } } });
    }
    return rows;
}

// What Prometheus's query API answers: each series' labels and value.
struct Series
{
    QMap<QString, QString> labels;
    double value = 0;
};

// The factor from a snapshot's unit to the exported base unit.
double baseFactor(const QString &unit)
{
    if (unit == QLatin1String("ms"))
        return 0.001;
    if (unit == QLatin1String("hours"))
        return 3600;
    if (unit == QLatin1String("GB-s"))
        return 1073741824.0;
    return 1;
}

bool writePrivateFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(data);
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class ExporterTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_scratch { QDir::homePath() + QStringLiteral("/exporter-XXXXXX") };
    std::unique_ptr<FakeCloudflare> m_fake;
    QProcess m_exporter;
    QProcess m_prometheus;
    quint16 m_exporterPort = 0;
    quint16 m_prometheusPort = 0;
    QNetworkAccessManager m_network;
    QList<QTcpSocket *> m_hostile;
    QTcpSocket *m_slowReader = nullptr;
    QTimer m_slowReads;
    qint64 m_slowBytes = 0;

    QString path(const QString &name) const { return m_scratch.filePath(name); }

    HttpAnswer get(const QUrl &url, const QByteArray &accept = {}, int timeoutMs = 10000)
    {
        QNetworkRequest request(url);
        if (!accept.isEmpty())
            request.setRawHeader("Accept", accept);
        request.setTransferTimeout(timeoutMs);
        std::unique_ptr<QNetworkReply> reply(m_network.get(request));
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, timeoutMs + 1000))
            return {};
        return { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray() };
    }

    QUrl exporterUrl(const QString &route = QStringLiteral("/metrics")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_exporterPort).arg(route));
    }

    HttpAnswer scrape(const QByteArray &accept = {}) { return get(exporterUrl(), accept); }

    QList<Test::PrometheusSample> scrapedSamples()
    {
        QList<Test::PrometheusSample> samples;
        QString error;
        const auto answer = scrape();
        if (answer.status != 200
            || !Test::parsePrometheus(QString::fromUtf8(answer.body), samples, error))
            return {};
        return samples;
    }

    // Prometheus's instant query; nothing when it did not answer "success".
    std::optional<QList<Series>> query(const QString &expression)
    {
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1/api/v1/query").arg(m_prometheusPort)));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
            QByteArrayLiteral("application/x-www-form-urlencoded"));
        request.setTransferTimeout(10000);
        std::unique_ptr<QNetworkReply> reply(
            m_network.post(request, "query=" + QUrl::toPercentEncoding(expression)));
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 11000))
            return std::nullopt;
        const auto json = QJsonDocument::fromJson(reply->readAll()).object();
        if (json.value("status").toString() != QLatin1String("success"))
            return std::nullopt;
        QList<Series> series;
        for (const auto &result : json.value("data").toObject().value("result").toArray()) {
            const auto object = result.toObject();
            Series one;
            const auto metric = object.value("metric").toObject();
            for (auto it = metric.begin(); it != metric.end(); ++it)
                one.labels.insert(it.key(), it.value().toString());
            one.value = object.value("value").toArray().at(1).toString().toDouble();
            series.append(one);
        }
        return series;
    }

    // Waits for the query to give at least count series.
    QList<Series> waitForSeries(const QString &expression, int count, int timeoutMs = 60000)
    {
        QList<Series> found;
        std::ignore = QTest::qWaitFor(
            [&] {
                found = query(expression).value_or(QList<Series> {});
                return found.size() >= count;
            },
            timeoutMs);
        return found;
    }

    // The API requests about an account: its queries, and its billing's.
    int apiRequestsFor(const QString &accountID)
    {
        int count = 0;
        for (const auto &request : m_fake->requests())
            count += request.path == QLatin1String("/client/v4/graphql")
                ? request.graphqlQuery().contains(accountID)
                : request.path.contains(accountID);
        return count;
    }

    // Its queries, and the paid plan's one billing request.
    static int requestsPerRefresh()
    {
        return QDateTime::currentDateTimeUtc().date().day() == 1 ? 25 : 49;
    }

    void startHostileClients()
    {
        for (int i = 0; i < idleClients; ++i) {
            auto *idle = new QTcpSocket(this);
            idle->connectToHost(QHostAddress::LocalHost, m_exporterPort);
            m_hostile.append(idle);
        }
        // A request line of a megabyte, sent as fast as the exporter takes it.
        auto *flood = new QTcpSocket(this);
        flood->connectToHost(QHostAddress::LocalHost, m_exporterPort);
        flood->write("GET /" + QByteArray(1024 * 1024, 'a') + " HTTP/1.1\r\n");
        m_hostile.append(flood);
        // A scrape read a byte at a time.
        m_slowReader = new QTcpSocket(this);
        m_slowReader->setReadBufferSize(1);
        m_slowReader->connectToHost(QHostAddress::LocalHost, m_exporterPort);
        m_slowReader->write("GET /metrics HTTP/1.1\r\nHost: localhost\r\n\r\n");
        m_slowReads.setInterval(20);
        connect(&m_slowReads, &QTimer::timeout, this, [this] {
            char byte = 0;
            m_slowBytes += m_slowReader->read(&byte, 1);
        });
        m_slowReads.start();
    }

    bool startExporter()
    {
        const auto tokens = path(QStringLiteral("tokens"));
        const auto credentials = path(QStringLiteral("credentials"));
        QDir().mkpath(tokens);
        QDir().mkpath(credentials);
        if (!writePrivateFile(tokens + QStringLiteral("/free"), freeToken.toUtf8() + '\n')
            || !writePrivateFile(tokens + QStringLiteral("/refused"), refusedToken.toUtf8())
            || !writePrivateFile(tokens + QStringLiteral("/limited"), refusedToken.toUtf8())
            || !writePrivateFile(
                credentials + QStringLiteral("/tallyglass_paid"), paidToken.toUtf8()))
            return false;
        const QJsonObject config { { "intervalSeconds", 300 },
            { "accounts",
                QJsonArray { QJsonObject { { "id", freeID }, { "name", "Acme" }, { "plan", "free" },
                                 { "tokenFile", tokens + QStringLiteral("/free") } },
                    QJsonObject { { "id", paidID }, { "name", "Beta" }, { "plan", "paid" },
                        { "cycleDay", cycleDayWithPace() }, { "budgetUSD", 1 },
                        { "tokenCredential", "tallyglass_paid" } },
                    QJsonObject { { "id", refusedID }, { "name", "Gamma" },
                        { "tokenFile", "tokens/refused" } },
                    QJsonObject { { "id", limitedID }, { "name", "Delta" },
                        { "tokenFile", "tokens/limited" } } } } };
        QFile file(path(QStringLiteral("exporter.json")));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QJsonDocument(config).toJson());
        file.close();

        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CREDENTIALS_DIRECTORY"), credentials);
        m_exporter.setProcessEnvironment(environment);
        m_exporter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_exporter.start(QStringLiteral(TALLYGLASS_CLI_PATH),
            { "serve", "--config", file.fileName(), "--listen", "127.0.0.1:0" });
        static const QRegularExpression serving(
            QStringLiteral("^Serving http://127\\.0\\.0\\.1:(\\d+)/metrics$"));
        QByteArray line;
        std::ignore = QTest::qWaitFor(
            [&] {
                if (m_exporter.canReadLine())
                    line = m_exporter.readLine().trimmed();
                return !line.isEmpty() || m_exporter.state() == QProcess::NotRunning;
            },
            30000);
        const auto match = serving.match(QString::fromUtf8(line));
        m_exporterPort = match.hasMatch() ? match.captured(1).toUShort() : 0;
        return m_exporterPort != 0;
    }

    bool startPrometheus()
    {
        m_prometheusPort = freePort();
        const auto config = QStringLiteral("global:\n"
                                           "  scrape_interval: 1s\n"
                                           "  scrape_timeout: 1s\n"
                                           "  evaluation_interval: 1s\n"
                                           "rule_files:\n"
                                           "  - %1/prometheus/tallyglass-rules.yml\n"
                                           "scrape_configs:\n"
                                           "  - job_name: tallyglass\n"
                                           "    static_configs:\n"
                                           "      - targets: ['127.0.0.1:%2']\n")
                                .arg(QStringLiteral(TALLYGLASS_DIST_DIR))
                                .arg(m_exporterPort);
        QFile file(path(QStringLiteral("prometheus.yml")));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(config.toUtf8());
        file.close();
        m_prometheus.setProcessChannelMode(QProcess::MergedChannels);
        m_prometheus.setStandardOutputFile(path(QStringLiteral("prometheus.log")));
        m_prometheus.start(QStringLiteral("prometheus"),
            { QStringLiteral("--config.file=") + file.fileName(),
                QStringLiteral("--storage.tsdb.path=") + path(QStringLiteral("prometheus-data")),
                QStringLiteral("--web.listen-address=127.0.0.1:%1").arg(m_prometheusPort) });
        const QUrl ready(QStringLiteral("http://127.0.0.1:%1/-/ready").arg(m_prometheusPort));
        return QTest::qWaitFor(
            [&] {
                return m_prometheus.state() == QProcess::Running
                    && get(ready, {}, 1000).status == 200;
            },
            60000);
    }

    static void stop(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
    }

    // The series status --prometheus gives for an account, by the same token.
    QList<Test::PrometheusSample> statusSeries(
        const QString &id, const QString &token, const QString &plan, const QStringList &format)
    {
        const int sentBefore = apiRequestsFor(id);
        QProcess status;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CLOUDFLARE_API_TOKEN"), token);
        environment.insert(QStringLiteral("CLOUDFLARE_ACCOUNT_ID"), id);
        status.setProcessEnvironment(environment);
        status.start(QStringLiteral(TALLYGLASS_CLI_PATH),
            QStringList { "status", "--force", "--plan", plan } + format);
        status.waitForFinished(60000);
        m_lastStatusOutput = status.readAllStandardOutput();
        m_sentByStatus[id] += apiRequestsFor(id) - sentBefore;
        QList<Test::PrometheusSample> samples;
        QString error;
        if (format.contains(QStringLiteral("--prometheus")))
            Test::parsePrometheus(QString::fromUtf8(m_lastStatusOutput), samples, error);
        return samples;
    }
    QByteArray m_lastStatusOutput;
    QMap<QString, int> m_sentByStatus; // the status commands' own requests, by account
    QMap<QString, int> m_firstRefreshes; // the exporter's requests once every account refreshed

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        QString error;
        m_fake = FakeCloudflare::start(error, path(QStringLiteral("resources")));
        QVERIFY2(m_fake, qPrintable(error));
        // Answers take a while, so the first refreshes run beside the hostile clients.
        QVERIFY(m_fake->setDefaultDelay(100));
        QVERIFY(m_fake->answerGraphQL(QString(),
            FakeCloudflare::Answer::errors({ QStringLiteral("Authentication error") }, 403),
            refusedID));
        auto limited = FakeCloudflare::Answer::withStatus(429);
        limited.headers.append(
            { QStringLiteral("Retry-After"), QString::number(rateLimitSeconds) });
        QVERIFY(m_fake->answerGraphQL(QString(), limited, limitedID));
        // The free account past its daily request limit; the paid one with a pace.
        QVERIFY(m_fake->answerGraphQL(QStringLiteral("workersInvocationsAdaptive"),
            FakeCloudflare::Answer::withRows(requestRows({ { 0, 150000 } })), freeID));
        QVERIFY(m_fake->answerGraphQL(QStringLiteral("workersInvocationsAdaptive"),
            FakeCloudflare::Answer::withRows(
                requestRows({ { -3, 9000000 }, { -2, 9000000 }, { -1, 9000000 }, { 0, 1000000 } })),
            paidID));
        QVERIFY(startExporter());
        startHostileClients();
        QVERIFY2(startPrometheus(), qPrintable(path(QStringLiteral("prometheus.log"))));
    }

    void cleanupTestCase()
    {
        m_slowReads.stop();
        qDeleteAll(m_hostile);
        m_hostile.clear();
        stop(m_prometheus);
        stop(m_exporter);
        m_fake.reset();
    }

    // Every account is refreshed in the background while hostile clients
    // hold connections, and scrapes are answered meanwhile.
    void refreshesFinishBesideHostileClients()
    {
        QElapsedTimer slowest;
        qint64 longestScrape = 0;
        const bool refreshed = QTest::qWaitFor(
            [&] {
                slowest.start();
                const auto samples = scrapedSamples();
                longestScrape = std::max(longestScrape, slowest.elapsed());
                int done = 0;
                for (const auto &sample : samples)
                    done += sample.name == QLatin1String("tallyglass_cloudflare_queries_total")
                        && sample.value > 0;
                return done == 4;
            },
            60000);
        QVERIFY(refreshed);
        QVERIFY2(longestScrape < 5000, qPrintable(QString::number(longestScrape)));
        for (const auto &id : { freeID, paidID, refusedID, limitedID })
            m_firstRefreshes.insert(id, apiRequestsFor(id));
        QCOMPARE(m_exporter.state(), QProcess::Running);
    }

    // Prometheus holds every series status --prometheus gives for the same
    // account, with the same value, and the usage status --json gives.
    void prometheusMatchesStatus_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("plan");
        QTest::newRow("free") << freeID << freeToken << "free";
        QTest::newRow("paid") << paidID << paidToken << "paid";
    }

    void prometheusMatchesStatus()
    {
        QFETCH(QString, id);
        QFETCH(QString, token);
        QFETCH(QString, plan);
        const auto stored = waitForSeries(
            QStringLiteral("{account_id=\"%1\",__name__=~\"tallyglass_.*\"}").arg(id), 40);
        QVERIFY(!stored.isEmpty());
        auto key = [](const QString &name, const QMap<QString, QString> &labels) {
            QStringList parts { name };
            for (const char *label : { "metric", "window", "plan" })
                parts << labels.value(QLatin1String(label));
            return parts.join(QLatin1Char('|'));
        };
        QMap<QString, double> inPrometheus;
        for (const auto &series : stored)
            inPrometheus.insert(key(series.labels.value("__name__"), series.labels), series.value);

        // status's own account name is its ID: the labels compared are the others.
        const auto samples = statusSeries(id, token, plan, { "--prometheus" });
        QVERIFY(samples.size() > 40);
        for (const auto &sample : samples) {
            if (sample.name == QLatin1String("tallyglass_last_success_timestamp_seconds"))
                continue; // fetched at another moment
            const auto found = inPrometheus.find(key(sample.name, sample.labels));
            QVERIFY2(found != inPrometheus.end(), qPrintable(key(sample.name, sample.labels)));
            // A projection moves with the moment it was made at.
            if (sample.name == QLatin1String("tallyglass_limit_projected_ratio")
                || sample.name == QLatin1String("tallyglass_projected_overage_dollars"))
                QVERIFY2(std::abs(*found - sample.value) <= 1e-4 * std::abs(sample.value),
                    qPrintable(key(sample.name, sample.labels)));
            else
                QVERIFY2(*found == sample.value, qPrintable(key(sample.name, sample.labels)));
        }

        statusSeries(id, token, plan, { "--json" });
        const auto snapshot
            = QJsonDocument::fromJson(m_lastStatusOutput).object().value("snapshot").toObject();
        const auto values = snapshot.value("values").toArray();
        QVERIFY(!values.isEmpty());
        for (const auto &entry : values) {
            const auto value = entry.toObject();
            for (const auto &[field, window] :
                { std::pair { "today", "day" }, { "month", "cycle" } }) {
                if (!value.contains(QLatin1String(field)))
                    continue;
                const auto unit = value.value("unit").toString();
                const auto suffix = unit == QLatin1String("ms") || unit == QLatin1String("hours")
                    ? QStringLiteral("_seconds")
                    : unit == QLatin1String("bytes") ? QStringLiteral("_bytes")
                    : unit == QLatin1String("GB-s")  ? QStringLiteral("_byte_seconds")
                                                     : QString();
                const auto name = QStringLiteral("tallyglass_usage") + suffix;
                const auto found = inPrometheus.find(key(name,
                    { { "metric", value.value("id").toString() },
                        { "window", QLatin1String(window) } }));
                QVERIFY2(found != inPrometheus.end(), qPrintable(value.value("id").toString()));
                QCOMPARE(*found, value.value(QLatin1String(field)).toDouble() * baseFactor(unit));
            }
        }
        if (plan == QLatin1String("paid")) {
            const auto overage = query(
                QStringLiteral("tallyglass_estimated_overage_dollars{account_id=\"%1\"}").arg(id));
            QVERIFY(overage && overage->size() == 1);
            QCOMPARE(overage->first().value, snapshot.value("estimatedOverageUSD").toDouble());
        }
    }

    // The refused token and the rate limit show in their own accounts'
    // series; the others go on.
    void refusedTokenShowsInItsSeries()
    {
        const auto health = waitForSeries(QStringLiteral("tallyglass_last_refresh_success"), 4);
        QCOMPARE(health.size(), 4);
        for (const auto &series : health) {
            const auto id = series.labels.value("account_id");
            QCOMPARE(series.value, id == refusedID || id == limitedID ? 0.0 : 1.0);
        }
        const auto usage = query(
            QStringLiteral("{__name__=~\"tallyglass_usage.*\",account_id=\"%1\"}").arg(refusedID));
        QVERIFY(usage);
        QVERIFY(usage->isEmpty());
        const auto info
            = query(QStringLiteral("tallyglass_account_info{account_id=\"%1\"}").arg(refusedID));
        QVERIFY(info && info->size() == 1);
        QCOMPARE(info->first().labels.value("account"), QStringLiteral("Gamma"));
    }

    // Cloudflare's rate limit shows with its end, and fires its alert.
    void rateLimitShowsWithItsEnd()
    {
        const auto limited = waitForSeries(QStringLiteral("tallyglass_rate_limited == 1"), 1);
        QCOMPARE(limited.size(), 1);
        QCOMPARE(limited.first().labels.value("account_id"), limitedID);
        const auto until
            = query(QStringLiteral("tallyglass_rate_limit_until_timestamp_seconds - time()"));
        QVERIFY(until && until->size() == 1);
        QVERIFY2(until->first().value > 0 && until->first().value <= rateLimitSeconds,
            qPrintable(QString::number(until->first().value)));
        const auto firing = waitForSeries(
            QStringLiteral("ALERTS{alertname=\"TallyglassRateLimited\",alertstate=\"firing\"}"), 1);
        QCOMPARE(firing.size(), 1);
        QCOMPARE(firing.first().labels.value("account"), QStringLiteral("Delta"));
    }

    // promtool finds nothing to say about the exporter's series or status's.
    void seriesPassPromtool_data()
    {
        QTest::addColumn<bool>("exporter");
        QTest::newRow("exporter") << true;
        QTest::newRow("status --prometheus") << false;
    }

    void seriesPassPromtool()
    {
        QFETCH(bool, exporter);
        QByteArray text;
        if (exporter) {
            text = scrape().body;
        } else {
            statusSeries(paidID, paidToken, QStringLiteral("paid"), { "--prometheus" });
            text = m_lastStatusOutput;
        }
        QVERIFY(text.contains("tallyglass_usage"));
        QProcess promtool;
        promtool.setProcessChannelMode(QProcess::MergedChannels);
        promtool.start(QStringLiteral("promtool"), { "check", "metrics" });
        promtool.write(text);
        promtool.closeWriteChannel();
        QVERIFY(promtool.waitForFinished(30000));
        const auto said = promtool.readAll();
        QVERIFY2(said.trimmed().isEmpty(), said.constData());
        QCOMPARE(promtool.exitCode(), 0);
    }

    // OpenMetrics when the scraper asks for it: counters by their family,
    // and the closing # EOF; only GET and HEAD; a page at /.
    void formatsAndMethods()
    {
        const auto open = scrape("application/openmetrics-text;version=1.0.0");
        QCOMPARE(open.status, 200);
        QVERIFY(open.contentType.startsWith("application/openmetrics-text"));
        QVERIFY(open.body.endsWith("# EOF\n"));
        QVERIFY(open.body.contains("# TYPE tallyglass_cloudflare_queries counter\n"));
        const auto text = scrape();
        QVERIFY(text.contentType.startsWith("text/plain; version=0.0.4"));
        QVERIFY(text.body.contains("# TYPE tallyglass_cloudflare_queries_total counter\n"));
        const auto page = get(exporterUrl(QStringLiteral("/")));
        QCOMPARE(page.status, 200);
        QVERIFY(page.body.contains("href=\"/metrics\""));
        QCOMPARE(get(exporterUrl(QStringLiteral("/other"))).status, 404);

        QNetworkRequest request(exporterUrl());
        std::unique_ptr<QNetworkReply> head(m_network.head(request));
        QVERIFY(QTest::qWaitFor([&] { return head->isFinished(); }, 10000));
        QCOMPARE(head->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QVERIFY(head->readAll().isEmpty());
        QVERIFY(head->header(QNetworkRequest::ContentLengthHeader).toLongLong() > 0);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain"));
        std::unique_ptr<QNetworkReply> post(m_network.post(request, QByteArray("x")));
        QVERIFY(QTest::qWaitFor([&] { return post->isFinished(); }, 10000));
        QCOMPARE(post->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 405);
    }

    // Every PromQL expression of the dashboard, and its account variable's
    // query, gives data from this Prometheus.
    void dashboardExpressionsReturnData()
    {
        QFile file(QStringLiteral(TALLYGLASS_DIST_DIR "/grafana/tallyglass-dashboard.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto dashboard = QJsonDocument::fromJson(file.readAll()).object();
        QStringList expressions;
        for (const auto &panel : dashboard.value("panels").toArray()) {
            for (const auto &target : panel.toObject().value("targets").toArray())
                expressions << target.toObject().value("expr").toString();
        }
        QVERIFY(expressions.size() > 10);
        static const QRegularExpression labelValues(
            QStringLiteral("^label_values\\((.+), *(\\w+)\\)$"));
        QStringList accounts;
        for (const auto &variable :
            dashboard.value("templating").toObject().value("list").toArray()) {
            const auto query
                = variable.toObject().value("query").toObject().value("query").toString();
            const auto match = labelValues.match(query);
            if (!match.hasMatch())
                continue;
            for (const auto &series : waitForSeries(match.captured(1), 4))
                accounts << series.labels.value(match.captured(2));
        }
        accounts.sort();
        QCOMPARE(accounts, (QStringList { "Acme", "Beta", "Delta", "Gamma" }));
        for (auto expression : std::as_const(expressions)) {
            expression.replace(QStringLiteral("$__rate_interval"), QStringLiteral("1m"));
            expression.replace(QStringLiteral("$account"), accounts.join(QLatin1Char('|')));
            QVERIFY2(!waitForSeries(expression, 1, 30000).isEmpty(), qPrintable(expression));
        }
    }

    // The rules load; the free account past its daily limit fires the alert.
    void rulesLoadAndFire()
    {
        const QUrl rules(QStringLiteral("http://127.0.0.1:%1/api/v1/rules").arg(m_prometheusPort));
        const auto groups = QJsonDocument::fromJson(get(rules).body)
                                .object()
                                .value("data")
                                .toObject()
                                .value("groups")
                                .toArray();
        QCOMPARE(groups.size(), 1);
        const auto loaded = groups.first().toObject().value("rules").toArray();
        QCOMPARE(loaded.size(), 5);
        // Other accounts may reach a limit too; the free one's is the one set up.
        const auto firing = waitForSeries(
            QStringLiteral("ALERTS{alertname=\"TallyglassLimitReached\","
                           "alertstate=\"firing\",account=\"Acme\",metric=\"workerRequests\"}"),
            1);
        QVERIFY(!firing.isEmpty());
        QCOMPARE(firing.first().labels.value("account"), QStringLiteral("Acme"));
        QCOMPARE(firing.first().labels.value("metric"), QStringLiteral("workerRequests"));
        for (const auto &rule : loaded)
            QCOMPARE(rule.toObject().value("health").toString(), QStringLiteral("ok"));
    }

    // A minute of scrapes every second, with the hostile clients still at it,
    // sends Cloudflare nothing past the first refresh of each account, never
    // fails a scrape and keeps the exporter's memory in its bound.
    void scrapingForAMinuteSendsNoQueries()
    {
        const auto &before = m_firstRefreshes;
        QCOMPARE(before.size(), 4);
        for (auto it = before.begin(); it != before.end(); ++it)
            QVERIFY2(*it > 0 && *it <= requestsPerRefresh(), qPrintable(it.key()));
        const auto counters = query(QStringLiteral("tallyglass_cloudflare_queries_total"));
        QVERIFY(counters && counters->size() == 4);
        for (const auto &counter : *counters)
            QCOMPARE(int(counter.value), before.value(counter.labels.value("account_id")));
        const long memoryBefore = Test::memoryKiB(m_exporter.processId(), "VmRSS:");

        // More of each hostile kind, while Prometheus scrapes for a minute.
        startHostileClients();
        // Every scrape so far, as the window reaches back past the test's start.
        const QString scrapeCount = QStringLiteral("count_over_time(up{job=\"tallyglass\"}[1h])");
        const auto scrapesAtStart = query(scrapeCount);
        QVERIFY(scrapesAtStart && scrapesAtStart->size() == 1);
        const double startCount = scrapesAtStart->first().value;
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto now = query(scrapeCount);
                return now && now->size() == 1 && now->first().value >= startCount + 60;
            },
            120000));
        const auto up = query(QStringLiteral("min_over_time(up{job=\"tallyglass\"}[1m])"));
        QVERIFY(up && up->size() == 1);
        QCOMPARE(up->first().value, 1.0);
        const auto scrapes = query(QStringLiteral("count_over_time(up{job=\"tallyglass\"}[1m])"));
        QVERIFY(scrapes && scrapes->size() == 1);
        QVERIFY2(scrapes->first().value >= 55, qPrintable(QString::number(scrapes->first().value)));

        for (auto it = before.begin(); it != before.end(); ++it)
            QCOMPARE(apiRequestsFor(it.key()), *it + m_sentByStatus.value(it.key()));
        QVERIFY(m_slowBytes > 0);
        const long memoryAfter = Test::memoryKiB(m_exporter.processId(), "VmRSS:");
        QVERIFY(memoryBefore > 0 && memoryAfter > 0);
        // Sixteen connections of at most 96 KiB buffered each, and the answers.
        QVERIFY2(memoryAfter - memoryBefore < 32 * 1024,
            qPrintable(QStringLiteral("%1 KiB, then %2 KiB").arg(memoryBefore).arg(memoryAfter)));
        QCOMPARE(m_exporter.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(ExporterTest)
#include "tst_exporter.moc"
