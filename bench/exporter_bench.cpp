// tallyglass-bench-exporter: what a scrape of tallyglass-cli serve costs with
// 1, 10 and 100 accounts (latency, median and 99th percentile, and the
// exporter's resident memory), beside one run of `tallyglass-cli status
// --prometheus` (the textfile way, a process and a refresh per account and
// run), against the local fake Cloudflare server; and the queries the
// exporter sends Cloudflare while scraped every second.
//
// Run by hand: tallyglass-bench-exporter [scrapes] [seconds]. It runs itself
// again in a scratch HOME, so nothing of the user's is touched. Prints the
// figures and the ratios.

#include "BenchSupport.h"
#include "FakeCloudflare.h"
#include "ProcessMemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

using namespace Tallyglass;
using Tallyglass::Test::FakeCloudflare;

namespace {

struct Figures
{
    double medianMs = 0;
    double p99Ms = 0;
    long residentKiB = 0;
};

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto index = std::min(values.size() - 1, size_t(share * double(values.size())));
    return values.at(index);
}

QString accountID(int n)
{
    return QStringLiteral("%1").arg(n, 32, 16, QLatin1Char('0'));
}

int graphqlRequests(FakeCloudflare &fake)
{
    int count = 0;
    for (const auto &request : fake.requests())
        count += request.path == QLatin1String("/client/v4/graphql");
    return count;
}

class ExporterRun
{
public:
    // Accounts first to first + accounts - 1, so that no run finds another's
    // stored readings.
    ExporterRun(int first, int accounts, const QString &folder)
    {
        QDir().mkpath(folder);
        QJsonArray list;
        for (int i = 0; i < accounts; ++i) {
            const auto token = folder + QStringLiteral("/token-%1").arg(i);
            QFile file(token);
            file.open(QIODevice::WriteOnly);
            file.write("bench-token");
            file.close();
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            list.append(QJsonObject { { "id", accountID(first + i) },
                { "name", QStringLiteral("Account %1").arg(i + 1) },
                { "plan", i % 2 ? "paid" : "free" }, { "tokenFile", token } });
        }
        QFile config(folder + QStringLiteral("/exporter.json"));
        config.open(QIODevice::WriteOnly);
        config.write(QJsonDocument(QJsonObject { { "accounts", list } }).toJson());
        config.close();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(TALLYGLASS_CLI_PATH),
            { "serve", "--config", config.fileName(), "--listen", "127.0.0.1:0" });
        QByteArray line;
        std::ignore = QTest::qWaitFor(
            [&] {
                if (m_process.canReadLine())
                    line = m_process.readLine();
                return !line.isEmpty() || m_process.state() == QProcess::NotRunning;
            },
            30000);
        static const QRegularExpression port(QStringLiteral(":(\\d+)/metrics"));
        m_url = QUrl(QStringLiteral("http://127.0.0.1:%1/metrics")
                         .arg(port.match(QString::fromUtf8(line)).captured(1)));
        m_accounts = accounts;
    }

    ~ExporterRun()
    {
        m_process.terminate();
        m_process.waitForFinished(10000);
    }

    QByteArray scrape()
    {
        std::unique_ptr<QNetworkReply> reply(m_network.get(QNetworkRequest(m_url)));
        if (!reply->isFinished()) {
            QEventLoop loop;
            QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return reply->readAll();
    }

    // Waits until every account has been refreshed once.
    bool refreshed()
    {
        return QTest::qWaitFor(
            [&] {
                static const QRegularExpression sent(
                    QStringLiteral("^tallyglass_last_refresh_success\\{.*\\} 1$"),
                    QRegularExpression::MultilineOption);
                return QString::fromUtf8(scrape()).count(sent) == m_accounts;
            },
            600000);
    }

    Figures measure(int scrapes)
    {
        std::vector<double> times;
        for (int i = 0; i < scrapes; ++i) {
            QElapsedTimer timer;
            timer.start();
            scrape();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        return { Bench::median(times), percentile(times, 0.99),
            Test::memoryKiB(m_process.processId(), "VmRSS:") };
    }

private:
    QProcess m_process;
    QNetworkAccessManager m_network;
    QUrl m_url;
    int m_accounts = 0;
};

Figures statusRuns(int runs, const QStringList &arguments)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess status;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CLOUDFLARE_API_TOKEN"), QStringLiteral("bench-token"));
        environment.insert(QStringLiteral("CLOUDFLARE_ACCOUNT_ID"), accountID(1));
        status.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        status.start(QStringLiteral(TALLYGLASS_CLI_PATH), arguments);
        status.waitForFinished(60000);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return { Bench::median(times), percentile(times, 0.99), usage.ru_maxrss };
}

int measure(int scrapes, int seconds)
{
    QString error;
    const auto scratch = QDir::homePath() + QStringLiteral("/bench");
    auto fake = FakeCloudflare::start(error, scratch + QStringLiteral("/resources"));
    if (!fake) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const int runs = std::max(5, scrapes / 20);
    const auto refreshing = statusRuns(runs, { "status", "--prometheus", "--force" });
    std::printf("status --prometheus --force, 1 account: median %.1f ms, p99 %.1f ms (a process "
                "and a refresh each run)\n",
        refreshing.medianMs, refreshing.p99Ms);
    const auto status = statusRuns(runs, { "status", "--prometheus" });
    std::printf("status --prometheus, 1 account: median %.1f ms, p99 %.1f ms (a process, the "
                "stored reading); peak resident of both %.1f MiB\n",
        status.medianMs, status.p99Ms, double(status.residentKiB) / 1024);
    int first = 1000;
    for (const int accounts : { 1, 10, 100 }) {
        fake->reset();
        ExporterRun run(first, accounts, scratch + QStringLiteral("/run-%1").arg(accounts));
        first += accounts;
        if (!run.refreshed()) {
            std::fprintf(stderr, "the exporter did not refresh %d accounts\n", accounts);
            return 1;
        }
        const int afterRefresh = graphqlRequests(*fake);
        // The first scrape after a change writes the exposition; the others send it.
        QElapsedTimer first;
        first.start();
        run.scrape();
        const double firstMs = double(first.nsecsElapsed()) / 1e6;
        const auto figures = run.measure(scrapes);
        std::printf("serve, %3d accounts: scrape median %.2f ms, p99 %.2f ms, first after a "
                    "refresh %.2f ms, %zu bytes; resident %.1f MiB; scrape/status median %.4f\n",
            accounts, figures.medianMs, figures.p99Ms, firstMs, size_t(run.scrape().size()),
            double(figures.residentKiB) / 1024, figures.medianMs / status.medianMs);
        if (accounts == 1) {
            QElapsedTimer clock;
            clock.start();
            int extra = 0;
            while (clock.elapsed() < seconds * 1000) {
                run.scrape();
                ++extra;
                QTest::qWait(1000 - int(clock.elapsed() % 1000));
            }
            const int sent = graphqlRequests(*fake);
            std::printf("serve, 1 account scraped every second for %d s (%d scrapes): %d "
                        "queries at the start, %d during the scrapes; at the 300 s interval "
                        "that is %d queries per account per five minutes\n",
                seconds, extra, afterRefresh, sent - afterRefresh, afterRefresh);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int scrapes = argc > 1 ? std::max(10, QByteArray(argv[1]).toInt()) : 1000;
    const int seconds = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 60;
    if (Bench::inScratchSession())
        return measure(scrapes, seconds);
    return Bench::rerunScratched({ QString::number(scrapes), QString::number(seconds) });
}
