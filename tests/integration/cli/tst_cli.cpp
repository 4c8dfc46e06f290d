#include "BillingCycle.h"
#include "Catalog.h"
#include "Commands.h"
#include "FakeCloudflare.h"
#include "Formatting.h"
#include "PrometheusParser.h"
#include "QuickStatus.h"
#include "ReferenceDate.h"
#include "ScratchMount.h"
#include "SharedStore.h"
#include "SnapshotPublisher.h"
#include "UsageSettings.h"
#include "UsageSnapshot.h"
#include "UtcCalendar.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::FakeCloudflare;

namespace {

const QString accountA = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
const QString accountB = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
const QString token = QStringLiteral("cli-secret-token");
const QString envToken = QStringLiteral("environment-secret-token");

// An environment variable of this process set for a scope; empty is unset.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QString &value)
        : m_name(name)
    {
        if (!value.isEmpty())
            qputenv(m_name, value.toUtf8());
    }
    ~ScopedVariable() { qunsetenv(m_name); }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *m_name;
};

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// A cycle start day whose cycle holds at least two complete UTC days before
// today, so that month readings have a pace.
int cycleDayWithPace()
{
    const auto today = QDateTime::currentDateTimeUtc().date();
    return std::min(today.addDays(-3).day(), BillingCycle::lastStartDay);
}

QString catalogIDs()
{
    QStringList ids;
    for (const auto &spec : catalog())
        ids << spec.id;
    return ids.join(QStringLiteral(", "));
}

QString isoDay(int daysFromToday)
{
    return QDateTime::currentDateTimeUtc().date().addDays(daysFromToday).toString(Qt::ISODate);
}

QJsonObject accountsAnswer(const QList<QPair<QString, QString>> &accounts)
{
    QJsonArray result;
    for (const auto &[id, name] : accounts)
        result.append(QJsonObject { { "id", id }, { "name", name } });
    return QJsonObject { { "success", true }, { "result", result } };
}

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;

    Run cli(const QStringList &arguments, const QByteArray &input = {},
        const QMap<QString, QString> &environment = {})
    {
        return run(QStringLiteral(TALLYGLASS_CLI_PATH), arguments, input, environment);
    }

    Run run(const QString &program, const QStringList &arguments, const QByteArray &input = {},
        const QMap<QString, QString> &environment = {})
    {
        QProcess process;
        auto env = QProcessEnvironment::systemEnvironment();
        for (auto it = environment.begin(); it != environment.end(); ++it)
            env.insert(it.key(), it.value());
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        if (!process.waitForStarted(10000))
            return {};
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        Run run { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()) };
        // The token never shows in anything the command prints.
        if (run.out.contains(token) || run.err.contains(token) || run.out.contains(envToken)
            || run.err.contains(envToken))
            run.status = -2;
        return run;
    }

    QByteArray settingsFile() const
    {
        QFile file(SharedStore::defaults().filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int graphqlRequests()
    {
        int count = 0;
        for (const auto &request : m_fake->requests())
            count += request.path == QLatin1String("/client/v4/graphql");
        return count;
    }

    // One request per distinct query: on the 1st of a UTC month today's and
    // the month's windows are the same.
    static int requestsPerRefresh()
    {
        return QDateTime::currentDateTimeUtc().date().day() == 1 ? 24 : 48;
    }

    void connectTwoAccounts()
    {
        QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::json(accountsAnswer(
            { { accountA, QStringLiteral("Acme") }, { accountB, QStringLiteral("Beta") } }))));
        const auto run = cli({ "connect" }, token.toUtf8() + "\n");
        QCOMPARE(run.status, 0);
    }

    QString resourceFolder() const { return m_scratch.path() + QStringLiteral("/res"); }

    // Tokens in the keyring, as shipped; the tests run without a session bus.
    void useKeyring()
    {
        QVERIFY(m_fake->useResourceFolder(resourceFolder(), QStringLiteral("dev.tallyglass.cli"),
            QStringLiteral("dev.tallyglass")));
    }

    QByteArray infoFile() const
    {
        QFile file(resourceFolder() + QStringLiteral("/Info.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QJsonObject statusJson(const QStringList &extra = {})
    {
        const auto run = cli(QStringList { "status", "--json" } + extra);
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }

    // Worker requests on two days with none between them: the day before
    // yesterday and today.
    void answerRequestsWithAGap()
    {
        QJsonArray rows;
        for (const auto &[day, requests] : { std::pair { -2, 1200 }, std::pair { 0, 300 } }) {
            rows.append(QJsonObject {
                { "sum",
                    QJsonObject { { "requests", requests }, { "cpuTimeUs", 0 }, { "errors", 0 } } },
                { "dimensions", QJsonObject { { "date", isoDay(day) } } } });
        }
        QVERIFY(m_fake->answerGraphQL(
            QStringLiteral("workersInvocationsAdaptive"), FakeCloudflare::Answer::withRows(rows)));
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        m_fake
            = FakeCloudflare::start(error, resourceFolder(), QStringLiteral("dev.tallyglass.cli"));
        QVERIFY2(m_fake, qPrintable(error));
        QFile::remove(SharedStore::defaults().filePath());
    }

    void cleanup() { m_fake.reset(); }

    void notConnected()
    {
        const auto run = cli({ "status" });
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, QStringLiteral("Not connected. Run tallyglass-cli connect.\n"));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(cli({ "plan", "paid" }).status, 2);
        QCOMPARE(cli({ "workers" }).status, 2);
        const auto accounts = cli({ "accounts" });
        QCOMPARE(accounts.status, 2);
        QCOMPARE(accounts.err, run.err);
        QVERIFY(accounts.out.isEmpty());
        // The bar keeps its module, with the sentence as its tooltip.
        const auto bar = cli({ "status", "--waybar" });
        QCOMPARE(bar.status, 2);
        QCOMPARE(bar.out.count(QLatin1Char('\n')), 1);
        const auto json = QJsonDocument::fromJson(bar.out.toUtf8()).object();
        QCOMPARE(json.value("class").toString(), QStringLiteral("disconnected"));
        QCOMPARE(json.value("text").toString(), QStringLiteral(" "));
        QCOMPARE(json.value("tooltip").toString(),
            QStringLiteral("Not connected. Run tallyglass-cli connect."));
    }

    // No Secret Service in this session (DBUS_SESSION_BUS_ADDRESS=disabled:).
    void headlessConnectNamesTheWayOut()
    {
        useKeyring();
        const auto shipped = infoFile();
        const auto refused = cli({ "connect" }, token.toUtf8());
        QCOMPARE(refused.status, 1);
        QCOMPARE(refused.err,
            QStringLiteral("No keyring (Secret Service) can be reached in this session. Run "
                           "'tallyglass-cli tokens file' to keep tokens in a file only you can "
                           "read, or pass the token in CLOUDFLARE_API_TOKEN.\n"));
        QVERIFY(!settingsFile().contains(token.toUtf8()));

        const auto chosen = cli({ "tokens", "file" });
        QCOMPARE(chosen.status, 0);
        QCOMPARE(chosen.out,
            QStringLiteral("Tokens are kept in %1, readable by you only.\n")
                .arg(SharedStore::defaults().filePath()));
        QCOMPARE(cli({ "connect" }, token.toUtf8()).status, 0);
        QVERIFY(settingsFile().contains(token.toUtf8()));
        const auto permissions = QFile::permissions(SharedStore::defaults().filePath());
        QCOMPARE(permissions & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QCOMPARE(cli({ "status", "--force" }).status, 0);
        // The installed configuration was not touched.
        QCOMPARE(infoFile(), shipped);

        // Back to the keyring: the choice is the user's, and no token follows.
        QCOMPARE(cli({ "tokens", "keyring" }).out,
            QStringLiteral("Tokens are kept in the keyring (Secret Service).\n"));
        const auto status = cli({ "status" });
        QCOMPARE(status.status, 1);
        QVERIFY2(status.out.contains(QStringLiteral(
                     "Couldn't refresh: No keyring (Secret Service) can be reached in this "
                     "session. Run 'tallyglass-cli tokens file'")),
            qPrintable(status.out));
        // The stored reading of this scope stays on the bar, marked as a problem.
        const auto bar = QJsonDocument::fromJson(cli({ "status", "--waybar" }).out.toUtf8());
        QCOMPARE(bar.object().value("text").toString(), QStringLiteral("0%"));
        QCOMPARE(bar.object().value("class").toString(), QStringLiteral("problem"));
    }

    void environmentTokenForOneRun_data()
    {
        QTest::addColumn<bool>("withAccountID");
        QTest::newRow("token and account ID") << true;
        QTest::newRow("token alone, one account") << false;
    }

    void environmentTokenForOneRun()
    {
        QFETCH(bool, withAccountID);
        useKeyring();
        QMap<QString, QString> env { { "CLOUDFLARE_API_TOKEN", envToken + "\n" } };
        if (withAccountID)
            env.insert("CLOUDFLARE_ACCOUNT_ID", accountB);
        const auto account = withAccountID ? accountB : FakeCloudflare::defaultAccountID();
        const auto run = cli({ "status", "--json", "--plan", "paid", "--worker", "api" }, {}, env);
        QCOMPARE(run.status, 0);
        const auto json = QJsonDocument::fromJson(run.out.toUtf8()).object();
        const auto snapshot = UsageSnapshot::fromJson(json.value("snapshot"));
        QVERIFY(snapshot);
        QCOMPARE(snapshot->source, account + QStringLiteral("|api|paid"));
        for (const auto &request : m_fake->requests())
            QCOMPARE(request.header(QStringLiteral("Authorization")),
                QStringLiteral("Bearer ") + envToken);
        // Nothing of it was saved: no settings, no token, no snapshot.
        QVERIFY(settingsFile().isEmpty());
        QCOMPARE(cli({ "status" }).status, 2);

        QJsonArray rows;
        rows.append(QJsonObject { { "dimensions", QJsonObject { { "scriptName", "api" } } } });
        QVERIFY(m_fake->answerGraphQL(
            QStringLiteral("workersInvocationsAdaptive"), FakeCloudflare::Answer::withRows(rows)));
        const auto workers = cli({ "workers" }, {}, env);
        QCOMPARE(workers.status, 0);
        QCOMPARE(workers.out, QStringLiteral("api\n"));
        QVERIFY(settingsFile().isEmpty());
    }

    void environmentMistakes_data()
    {
        QTest::addColumn<QString>("accountID");
        QTest::addColumn<QString>("apiToken");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("control character in the token")
            << accountA << "abc\u0007def" << 64
            << "CLOUDFLARE_API_TOKEN holds characters a token cannot have.";
        QTest::newRow("not an account ID")
            << "my-account" << envToken << 64
            << "CLOUDFLARE_ACCOUNT_ID is not a 32-character account ID.";
        QTest::newRow("account without a stored token")
            << accountA << QString() << 2 << "Not connected. Run tallyglass-cli connect.";
    }

    void environmentMistakes()
    {
        QFETCH(QString, accountID);
        QFETCH(QString, apiToken);
        QFETCH(int, status);
        QFETCH(QString, message);
        const auto run = cli({ "status" }, {},
            { { "CLOUDFLARE_ACCOUNT_ID", accountID }, { "CLOUDFLARE_API_TOKEN", apiToken } });
        QCOMPARE(run.status, status);
        QCOMPARE(run.err, message + QLatin1Char('\n'));
        QCOMPARE(m_fake->requests().size(), 0);
    }

    void tokenSeeingSeveralAccountsNeedsAnID()
    {
        QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::json(accountsAnswer(
            { { accountA, QStringLiteral("Acme") }, { accountB, QStringLiteral("Beta") } }))));
        const auto run = cli({ "status" }, {}, { { "CLOUDFLARE_API_TOKEN", envToken } });
        QCOMPARE(run.status, 64);
        QCOMPARE(run.err,
            QStringLiteral("CLOUDFLARE_API_TOKEN sees 2 accounts; set CLOUDFLARE_ACCOUNT_ID to "
                           "choose one.\n"));
    }

    void brokenInfoIsAnError_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::newRow("not JSON") << QByteArray("{");
        QTest::newRow("no keychain group") << QByteArray(R"({"CFUAppGroup": "dev.tallyglass"})");
        QTest::newRow("API address not a URL")
            << QByteArray(R"({"CFUKeychainGroup": "", "CFUAPIBaseURL": "not a url"})");
    }

    void brokenInfoIsAnError()
    {
        QFETCH(QByteArray, info);
        QFile file(resourceFolder() + QStringLiteral("/Info.json"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(info);
        file.close();
        for (const auto &arguments : { QStringList { "status" }, QStringList { "connect" } }) {
            const auto run = cli(arguments, token.toUtf8());
            QCOMPARE(run.status, 1);
            QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
            QVERIFY2(run.err.startsWith(QStringLiteral("Couldn't use ") + file.fileName() + ": "),
                qPrintable(run.err));
        }
        const auto bar = cli({ "status", "--waybar" });
        QCOMPARE(bar.status, 1);
        QCOMPARE(QJsonDocument::fromJson(bar.out.toUtf8()).object().value("class").toString(),
            QStringLiteral("problem"));
        QCOMPARE(m_fake->requests().size(), 0);
        // The token went nowhere.
        const QDir folder(SettingsSuite::folder());
        for (const auto &name : folder.entryList(QDir::Files)) {
            QFile stored(folder.filePath(name));
            QVERIFY(stored.open(QIODevice::ReadOnly));
            QVERIFY(!stored.readAll().contains(token.toUtf8()));
        }
    }

    void connectFromStandardInput()
    {
        const auto run = cli({ "connect" }, "  " + token.toUtf8() + " \n");
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(
                     QStringLiteral("* Fake Account (") + FakeCloudflare::defaultAccountID()),
            qPrintable(run.out));
        const auto requests = m_fake->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().path, QStringLiteral("/client/v4/accounts"));
        QCOMPARE(requests.first().header(QStringLiteral("Authorization")),
            QStringLiteral("Bearer ") + token);
        QVERIFY(!settingsFile().contains("apiToken\":") || settingsFile().contains("apiToken."));
        QCOMPARE(cli({ "accounts" }).out.count(QLatin1Char('\n')), 1);
    }

    void connectWithoutListing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no account ID")
            << QStringList { "connect" } << 1
            << "This token can't list its accounts (it's a user token). "
               "Pass --account-id with your Account ID, or any dashboard URL "
               "that contains it.\n";
        QTest::newRow("31 digits") << QStringList { "connect", "--account-id", accountB.left(31) }
                                   << 1 << "That doesn't contain a 32-character account ID.\n";
        QTest::newRow("dashboard address") << QStringList { "connect", "--account-id",
            "https://dash.cloudflare.com/" + accountB.toUpper() + "/workers-and-pages" }
                                           << 0 << QString();
    }

    void connectWithoutListing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::json(accountsAnswer({}))));
        const auto run = cli(arguments, token.toUtf8());
        QCOMPARE(run.status, status);
        QCOMPARE(run.err, message);
        if (status == 0) {
            QVERIFY(run.out.contains(QStringLiteral("* ") + accountB));
            // The ID was proven with a Worker listing before anything was stored.
            QCOMPARE(
                m_fake->requests().last().dataset(), QStringLiteral("workersInvocationsAdaptive"));
        } else {
            QVERIFY(cli({ "accounts" }).out.isEmpty());
        }
    }

    void failedListing()
    {
        QVERIFY(m_fake->answerAccounts(
            FakeCloudflare::Answer::errors({ QStringLiteral("Invalid API Token") }, 400)));
        const auto run = cli({ "connect" }, token.toUtf8());
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, QStringLiteral("Couldn't connect: Invalid API Token\n"));
        QVERIFY(settingsFile().isEmpty());
    }

    // A token that could not travel in a header as it is never reaches the
    // server nor the store.
    void unsendableTokenIsUsage_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("header injection") << QByteArray("tok\r\nX-Injected: 1\n");
        QTest::newRow("NUL") << QByteArray("tok\0en\n", 7);
        QTest::newRow("escape sequence") << QByteArray("tok\x1b[31men\n");
        QTest::newRow("non-ASCII") << QByteArray("t\xc3\xb6ken\n");
    }

    void unsendableTokenIsUsage()
    {
        QFETCH(QByteArray, input);
        const auto run = cli({ "connect" }, input);
        QCOMPARE(run.status, 64);
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(run.err.startsWith(QStringLiteral("connect: The token holds control characters")),
            qPrintable(run.err));
        QCOMPARE(m_fake->requests().size(), 0);
        QVERIFY(settingsFile().isEmpty());
    }

    // Names and messages from the server reach the terminal on one line,
    // with no control character left to retitle it or forge lines.
    void serverTextIsShownOnOneLine()
    {
        const auto hostile
            = QStringLiteral("Acme\u001b]0;owned\u0007\n* Forged (%1)").arg(accountB);
        QVERIFY(m_fake->answerAccounts(
            FakeCloudflare::Answer::json(accountsAnswer({ { accountA, hostile } }))));
        const auto shown = QStringLiteral("Acme\ufffd]0;owned\ufffd * Forged (%1)").arg(accountB);
        const auto connected = cli({ "connect" }, token.toUtf8());
        QCOMPARE(connected.status, 0);
        QCOMPARE(connected.out,
            QStringLiteral("Connected:\n* %1 (%2) \u00b7 free \u00b7 all Workers\n")
                .arg(shown, accountA));
        QCOMPARE(cli({ "accounts" }).out,
            QStringLiteral("* %1 (%2) \u00b7 free \u00b7 all Workers\n").arg(shown, accountA));

        QVERIFY(m_fake->answerGraphQL(
            {}, FakeCloudflare::Answer::errors({ QStringLiteral("quota\r\n\u001b[2Jgone") })));
        const auto status = cli({ "status", "--force" });
        QCOMPARE(status.status, 1);
        QVERIFY2(status.out.startsWith(shown + QStringLiteral(" \u00b7 Workers Free")),
            qPrintable(status.out));
        QVERIFY2(status.out.endsWith(QStringLiteral("Couldn't refresh: quota  \ufffd[2Jgone\n")),
            qPrintable(status.out));
        for (const QChar c : connected.out + status.out + status.err)
            QVERIFY(c == QLatin1Char('\n') || (c.unicode() >= 0x20 && c.unicode() != 0x7f));
    }

    // An answer that is no JSON at all (a portal's or proxy's page) says so,
    // rather than blaming the token.
    void htmlListingIsNotAUserToken()
    {
        auto page = FakeCloudflare::Answer::rawBody("<!DOCTYPE html><html>Sign in</html>");
        page.headers = { { "Content-Type", "text/html; charset=UTF-8" } };
        QVERIFY(m_fake->answerAccounts(page));
        const auto run = cli({ "connect" }, token.toUtf8());
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err,
            QStringLiteral("Couldn't connect: Cloudflare answered HTTP 200 with text/html instead "
                           "of JSON.\n"));
        QVERIFY(settingsFile().isEmpty());
    }

    void emptyTokenIsUsage()
    {
        QCOMPARE(cli({ "connect" }, "  \n").status, 64);
        QCOMPARE(m_fake->requests().size(), 0);
    }

    void statusForms()
    {
        connectTwoAccounts();
        const auto forced = statusJson({ "--force" });
        QCOMPARE(forced.value("fetched").toBool(), true);
        QCOMPARE(graphqlRequests(), requestsPerRefresh());
        const auto snapshot = UsageSnapshot::fromJson(forced.value("snapshot"));
        QVERIFY(snapshot);
        QCOMPARE(snapshot->source, accountA + QStringLiteral("||free"));
        QCOMPARE(SharedStore::loadSnapshot(), snapshot);
        QCOMPARE(QDateTime::fromString(forced.value("updated").toString(), Qt::ISODate),
            snapshot->fetchedAt.addMSecs(-snapshot->fetchedAt.time().msec()));
        QVERIFY(forced.value("updated").toString().endsWith(QLatin1Char('Z')));

        // A fresh cache answers every form without a request.
        const auto human = cli({ "status" });
        QCOMPARE(human.status, 0);
        QVERIFY2(
            human.out.startsWith(QStringLiteral("Acme \u00b7 Workers Free \u00b7 all Workers\n")),
            qPrintable(human.out));
        QVERIFY(human.out.contains(QStringLiteral("Within plan\n")));
        const auto waybar = cli({ "status", "--waybar" });
        QCOMPARE(waybar.status, 0);
        QCOMPARE(waybar.out.count(QLatin1Char('\n')), 1);
        const auto bar = QJsonDocument::fromJson(waybar.out.toUtf8()).object();
        QCOMPARE(bar.value("class").toString(), QStringLiteral("ok"));
        QCOMPARE(bar.value("text").toString(), QStringLiteral("0%"));
        const auto prometheus = cli({ "status", "--prometheus" });
        QCOMPARE(prometheus.status, 0);
        QList<Test::PrometheusSample> samples;
        QString error;
        QVERIFY2(Test::parsePrometheus(prometheus.out, samples, error), qPrintable(error));
        QVERIFY(samples.size() > 24);
        QCOMPARE(graphqlRequests(), requestsPerRefresh());
        QCOMPARE(statusJson().value("fetched").toBool(), false);
    }

    // The new rows and Cloudflare's billed figures, end to end: a token that
    // may read billing sees them in every form of status.
    void billedFiguresInEveryForm()
    {
        connectTwoAccounts();
        QCOMPARE(cli({ "plan", "paid" }).status, 0);
        using A = FakeCloudflare::Answer;
        QVERIFY(m_fake->answerGraphQL("workflowsAdaptiveGroups",
            A::withRows({ QJsonObject {
                { "sum", QJsonObject { { "stepCount", 600000 }, { "storageRate", 2e8 } } } } })));
        QVERIFY(m_fake->answerBilling(A::json(FakeCloudflare::documentedBillingAnswer())));
        const auto json = statusJson({ "--force" });
        QCOMPARE(json.value("billedPeriod").toObject().value("from").toString(),
            QStringLiteral("2025-03-01T00:00:00Z"));
        const auto snapshot = UsageSnapshot::fromJson(json.value("snapshot"));
        QVERIFY(snapshot);
        QCOMPARE(snapshot->billedUSD, std::optional(1.4));
        const auto steps = std::find_if(snapshot->values.begin(), snapshot->values.end(),
            [](const MetricValue &value) { return value.id == QLatin1String("workflowSteps"); });
        QVERIFY(steps != snapshot->values.end());
        QCOMPARE(steps->month, std::optional(600000.0));
        QCOMPARE(steps->billed, std::optional(600000.0));
        const auto requests = m_fake->requests();
        const auto billing = std::count_if(
            requests.begin(), requests.end(), [](const FakeCloudflare::Request &request) {
                return request.path.endsWith(QLatin1String("/billable-usage"));
            });
        QCOMPARE(billing, 1);

        const auto human = cli({ "status" });
        QCOMPARE(human.status, 0);
        QVERIFY2(
            human.out.contains(QRegularExpression(QStringLiteral("Workflows steps +\\S+ +600k"))),
            qPrintable(human.out));
        QVERIFY2(
            human.out.contains(QStringLiteral("Cloudflare billed $1.40 for Mar 1 \u2013 Mar 31\n")),
            qPrintable(human.out));
        const auto prometheus = cli({ "status", "--prometheus" });
        QCOMPARE(prometheus.status, 0);
        QList<Test::PrometheusSample> samples;
        QString error;
        QVERIFY2(Test::parsePrometheus(prometheus.out, samples, error), qPrintable(error));
        QStringList names;
        for (const auto &sample : samples) {
            if (sample.labels.value("metric") == QLatin1String("workflowSteps")
                || sample.name == QLatin1String("tallyglass_billed_dollars"))
                names.append(sample.name + QLatin1Char(' ') + sample.labels.value("window"));
        }
        names.sort();
        QCOMPARE(names,
            (QStringList { "tallyglass_billed ", "tallyglass_billed_dollars ",
                "tallyglass_limit cycle", "tallyglass_limit_used_ratio cycle",
                "tallyglass_usage cycle", "tallyglass_usage day" }));
    }

    void failingServer()
    {
        connectTwoAccounts();
        QCOMPARE(cli({ "status", "--force" }).status, 0);
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500)));
        const auto human = cli({ "status", "--force" });
        QCOMPARE(human.status, 1);
        QVERIFY(human.out.endsWith(
            QStringLiteral("Couldn't refresh: Cloudflare answered HTTP 500.\n")));
        const auto json = statusJson({ "--force" });
        QCOMPARE(json.value("problem").toString(), QStringLiteral("Cloudflare answered HTTP 500."));
        QVERIFY(json.contains("snapshot"));
        const auto bar
            = QJsonDocument::fromJson(cli({ "status", "--waybar", "--force" }).out.toUtf8())
                  .object();
        QCOMPARE(bar.value("class").toString(), QStringLiteral("problem"));
    }

    void changesShowInTheNextScope()
    {
        connectTwoAccounts();
        QCOMPARE(cli({ "plan", "paid" }).status, 0);
        QCOMPARE(cli({ "worker", "api" }).status, 0);
        auto snapshot = UsageSnapshot::fromJson(statusJson().value("snapshot"));
        QCOMPARE(snapshot->source, accountA + QStringLiteral("|api|paid"));
        QVERIFY(snapshot->estimatedOverageUSD);
        // Worker rows carry the filter; the other rows never do.
        int filtered = 0;
        for (const auto &request : m_fake->requests())
            filtered += request.graphqlQuery().contains(QStringLiteral("scriptName: \"api\""));
        QCOMPARE(filtered, 6);

        const auto switched = cli({ "accounts", "switch", accountB });
        QCOMPARE(switched.status, 0);
        QVERIFY(switched.out.contains(QStringLiteral("* Beta")));
        snapshot = UsageSnapshot::fromJson(statusJson().value("snapshot"));
        QCOMPARE(snapshot->source, accountB + QStringLiteral("||free"));

        // Back to A: its Worker filter and plan were remembered.
        QCOMPARE(cli({ "accounts", "switch", accountA }).status, 0);
        QCOMPARE(UsageSnapshot::fromJson(statusJson().value("snapshot"))->source,
            accountA + QStringLiteral("|api|paid"));
        QCOMPARE(cli({ "worker", "--all" }).status, 0);
        QCOMPARE(UsageSnapshot::fromJson(statusJson().value("snapshot"))->source,
            accountA + QStringLiteral("||paid"));
    }

    void removeAccounts()
    {
        connectTwoAccounts();
        const auto removed = cli({ "accounts", "remove", accountA });
        QCOMPARE(removed.status, 0);
        QCOMPARE(removed.out,
            QStringLiteral("* Beta (") + accountB
                + QStringLiteral(") \u00b7 free \u00b7 all Workers\n"));
        QCOMPARE(cli({ "accounts", "remove", accountB }).status, 0);
        QCOMPARE(cli({ "status" }).status, 2);
        QVERIFY(!settingsFile().contains(token.toUtf8()));
    }

    void workers()
    {
        connectTwoAccounts();
        QJsonArray rows;
        for (const auto *name : { "api", "__unknown__", "cron-job" })
            rows.append(QJsonObject { { "dimensions", QJsonObject { { "scriptName", name } } } });
        QVERIFY(m_fake->answerGraphQL(
            QStringLiteral("workersInvocationsAdaptive"), FakeCloudflare::Answer::withRows(rows)));
        const auto run = cli({ "workers" });
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("api\ncron-job\n"));
        QVERIFY(m_fake->reset());
        const auto none = cli({ "workers" });
        QCOMPARE(none.status, 0);
        QCOMPARE(none.out, QStringLiteral("No Worker had requests in the last seven days.\n"));
    }

    void badInputChangesNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown command") << QStringList { "frobnicate" };
        QTest::newRow("unknown plan") << QStringList { "plan", "team" };
        QTest::newRow("cycle day past 28") << QStringList { "plan", "paid", "--cycle-day", "31" };
        QTest::newRow("cycle day not a number") << QStringList { "plan", "--cycle-day", "first" };
        QTest::newRow("unknown row") << QStringList { "history", "requests" };
        QTest::newRow("missing worker") << QStringList { "worker" };
        QTest::newRow("unknown account") << QStringList { "accounts", "switch", "nope" };
        QTest::newRow("unknown account to remove") << QStringList { "accounts", "remove", "nope" };
        QTest::newRow("token as an argument") << QStringList { "connect", token };
    }

    void badInputChangesNothing()
    {
        QFETCH(QStringList, arguments);
        connectTwoAccounts();
        const auto before = settingsFile();
        const auto requestsBefore = m_fake->requests().size();
        QProcess process;
        process.start(QStringLiteral(TALLYGLASS_CLI_PATH), arguments);
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 64);
        const auto err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY(!err.contains(token));
        QCOMPARE(settingsFile(), before);
        QCOMPARE(m_fake->requests().size(), requestsBefore);
    }

    void failedWritesChangeNothing_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withToken");
        const QList<QPair<const char *, QStringList>> commands {
            { "plan", { "plan", "paid" } },
            { "cycle day", { "plan", "--cycle-day", "9" } },
            { "worker", { "worker", "api" } },
            { "switch", { "accounts", "switch", accountB } },
            { "remove", { "accounts", "remove", accountB } },
            { "connect", { "connect" } },
            { "status", { "status", "--force" } },
        };
        for (const bool readOnly : { false, true }) {
            for (const auto &[name, arguments] : commands) {
                QTest::addRow("%s, %s", readOnly ? "read-only" : "full disk", name)
                    << readOnly << arguments << (arguments.first() == QLatin1String("connect"));
            }
        }
    }

    // The settings folder on a file system that is full, or read-only: a
    // fault that root cannot write past either.
    void failedWritesChangeNothing()
    {
        QFETCH(bool, readOnly);
        QFETCH(QStringList, arguments);
        QFETCH(bool, withToken);
        Test::ScratchMount mount;
        if (!mount.mount(SettingsSuite::folder(), 256 * 1024))
            QSKIP(qPrintable(mount.errorText()));
        connectTwoAccounts();
        const auto before = settingsFile();
        QVERIFY(readOnly ? mount.setReadOnly(true) : mount.fill());
        const auto run = cli(arguments, withToken ? token.toUtf8() + "\n" : QByteArray());
        QCOMPARE(run.status, 1);
        // One line naming the file: on standard error, or as the status's problem line.
        const bool isStatus = arguments.first() == QLatin1String("status");
        const auto said = isStatus
            ? run.out.split(QLatin1Char('\n')).filter(QStringLiteral("Couldn't"))
            : run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(said.size(), 1);
        qInfo("%s", qPrintable(said.first()));
        QVERIFY2(said.first().contains(SharedStore::defaults().filePath()), qPrintable(run.err));
        QVERIFY(!run.out.contains(QStringLiteral("Connected")));
        QVERIFY(!run.out.contains(QStringLiteral("Plan:")));
        QVERIFY(!run.out.contains(QStringLiteral("Billing cycle:")));
        QCOMPARE(settingsFile(), before);
        // Space freed, or writable again: still connected, and writes work.
        QVERIFY(readOnly ? mount.setReadOnly(false) : mount.unfill());
        QCOMPARE(cli({ "accounts" }).out.count(QLatin1Char('\n')), 2);
        QCOMPARE(cli({ "plan", "paid" }).status, 0);
    }

    void settingsPathIsAFolder()
    {
        QVERIFY(QDir().mkpath(SharedStore::defaults().filePath()));
        QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::json(
            accountsAnswer({ { accountA, QStringLiteral("Acme") } }))));
        for (const auto &arguments :
            { QStringList { "connect" }, QStringList { "status" }, QStringList { "accounts" } }) {
            const auto run = cli(arguments, token.toUtf8() + "\n");
            QCOMPARE(run.status, 1);
            QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
            QVERIFY2(run.err.contains(SharedStore::defaults().filePath()), qPrintable(run.err));
            QVERIFY(run.out.isEmpty());
        }
        QVERIFY(QFileInfo(SharedStore::defaults().filePath()).isDir());
        QVERIFY(QDir(SharedStore::defaults().filePath()).removeRecursively());
    }

    void damagedSettingsAreReportedThenKeptAside()
    {
        connectTwoAccounts();
        auto full = settingsFile();
        const auto damaged = full.left(full.size() / 2);
        QFile file(SharedStore::defaults().filePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        const auto problem = QStringLiteral("The settings file %1 is damaged: it is not a JSON "
                                            "object.\n")
                                 .arg(file.fileName());
        for (const auto &arguments : { QStringList { "status" }, QStringList { "accounts" },
                 QStringList { "plan", "paid" }, QStringList { "accounts", "remove", accountA } }) {
            const auto run = cli(arguments);
            QCOMPARE(run.status, 1);
            QCOMPARE(run.err, problem);
            QVERIFY(run.out.isEmpty());
        }
        QCOMPARE(settingsFile(), damaged);
        // Connecting starts anew, and says where the damaged file went.
        const auto run = cli({ "connect" }, token.toUtf8() + "\n");
        QCOMPARE(run.status, 0);
        const auto copies = SharedStore::defaults().damagedCopies();
        QCOMPARE(copies.size(), 1);
        QCOMPARE(run.err,
            QStringLiteral("The damaged settings file was kept as %1.\n").arg(copies.first()));
        QFile copy(copies.first());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), damaged);
        QCOMPARE(cli({ "accounts" }).status, 0);
    }

    // The cycle's start day is the current account's, remembered with it; the
    // plan stays unless given.
    void planCycleDay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<int>("cycleDay");
        QTest::addColumn<QString>("said");
        QTest::newRow("day alone") << QStringList { "plan", "--cycle-day", "17" } << "free" << 17
                                   << "Billing cycle: from day 17 of each month";
        QTest::newRow("plan and day")
            << QStringList { "plan", "paid", "--cycle-day=28" } << "paid" << 28
            << "Plan: paid\nBilling cycle: from day 28 of each month";
        QTest::newRow("plan alone")
            << QStringList { "plan", "paid" } << "paid" << 1 << "Plan: paid";
    }

    void planCycleDay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, plan);
        QFETCH(int, cycleDay);
        QFETCH(QString, said);
        connectTwoAccounts();
        const auto run = cli(arguments);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(said), qPrintable(run.out));
        if (said.contains(QStringLiteral("Billing cycle"))) {
            const auto next = BillingCycle::containing(QDateTime::currentDateTimeUtc(), cycleDay);
            QVERIFY2(run.out.endsWith(QStringLiteral(" (the next one starts %1)\n")
                                          .arg(formatShortDate(next.endDate()))),
                qPrintable(run.out));
        }
        auto stored = UsageSettings::loadDocument();
        QCOMPARE(planRawValue(stored.plan), plan);
        QCOMPARE(stored.cycleDay, cycleDay);
        QCOMPARE(stored.findSavedAccount(accountA)->cycleDay, cycleDay);
        QCOMPARE(stored.findSavedAccount(accountB)->cycleDay, 1);

        // Each account keeps its own day.
        QCOMPARE(cli({ "accounts", "switch", accountB }).status, 0);
        QCOMPARE(UsageSettings::loadDocument().cycleDay, 1);
        const auto accounts = cli({ "accounts", "switch", accountA });
        QCOMPARE(accounts.status, 0);
        QCOMPARE(UsageSettings::loadDocument().cycleDay, cycleDay);
        QCOMPARE(accounts.out.contains(QStringLiteral(" \u00b7 cycle from day %1\n").arg(cycleDay)),
            cycleDay != 1);
    }

    // Settings stored before billing cycles read as cycles from the 1st, and
    // the day set reaches the next refresh.
    void olderSettingsCycleFromTheFirst()
    {
        connectTwoAccounts();
        const QJsonObject older { { "accountID", accountA }, { "workerScript", "" },
            { "plan", "paid" },
            { "savedAccounts",
                QJsonArray { QJsonObject { { "id", accountA }, { "name", "Acme" },
                    { "workerScript", "" }, { "plan", "paid" } } } } };
        QVERIFY(!SharedStore::defaults().setData(
            UsageSettings::suiteKey(), QJsonDocument(older).toJson(QJsonDocument::Compact)));
        QCOMPARE(UsageSettings::loadDocument().cycleDay, 1);
        QCOMPARE(cli({ "accounts" }).out,
            QStringLiteral("* Acme (%1) \u00b7 paid \u00b7 all Workers\n").arg(accountA));
        auto snapshot = UsageSnapshot::fromJson(statusJson({ "--force" }).value("snapshot"));
        QVERIFY(snapshot);
        QCOMPARE(snapshot->cycle(), BillingCycle::containing(snapshot->fetchedAt, 1));

        const int day = cycleDayWithPace();
        QCOMPARE(cli({ "plan", "--cycle-day", QString::number(day) }).status, 0);
        QCOMPARE(UsageSettings::loadDocument().plan, Plan::Paid);
        snapshot = UsageSnapshot::fromJson(statusJson({ "--force" }).value("snapshot"));
        QVERIFY(snapshot);
        QCOMPARE(snapshot->cycle(), BillingCycle::containing(snapshot->fetchedAt, day));
    }

    // Where the month is headed, in each form, once the cycle has days
    // enough for a pace: here no usage at all, so the bill is the subscription.
    void statusPace()
    {
        connectTwoAccounts();
        QCOMPARE(
            cli({ "plan", "paid", "--cycle-day", QString::number(cycleDayWithPace()) }).status, 0);
        const auto json = statusJson({ "--force" });
        const auto snapshot = UsageSnapshot::fromJson(json.value("snapshot"));
        QVERIFY(snapshot);
        QCOMPARE(json.value("snapshot").toObject().value("projectedOverageUSD").toDouble(-1), 0.0);
        QCOMPARE(json.value("snapshot").toObject().value("estimatedOverageUSD").toDouble(-1), 0.0);
        int projected = 0; // rows with a limit to reach
        for (const auto &value : json.value("snapshot").toObject().value("values").toArray())
            projected += value.toObject().contains(QStringLiteral("projected"))
                && value.toObject().value(QStringLiteral("limit")).toDouble() > 0;
        QVERIFY(projected > 0);

        const auto human = cli({ "status" });
        QCOMPARE(human.status, 0);
        QVERIFY2(human.out.contains(QStringLiteral("\nOn pace for about $5 by %1\nUpdated ")
                                        .arg(formatShortDate(snapshot->cycle().endDate()))),
            qPrintable(human.out));

        const auto prometheus = cli({ "status", "--prometheus" });
        QList<Test::PrometheusSample> samples;
        QString error;
        QVERIFY2(Test::parsePrometheus(prometheus.out, samples, error), qPrintable(error));
        int ratios = 0;
        bool bill = false;
        for (const auto &sample : std::as_const(samples)) {
            if (sample.name == QLatin1String("tallyglass_limit_projected_ratio")) {
                ++ratios;
                QCOMPARE(sample.value, 0.0);
                QCOMPARE(sample.labels.value("window"), QStringLiteral("cycle"));
            }
            if (sample.name == QLatin1String("tallyglass_projected_overage_dollars")) {
                bill = true;
                QCOMPARE(sample.value, *snapshot->projectedOverageUSD);
            }
        }
        QCOMPARE(ratios, projected);
        QVERIFY(bill);
    }

    // Every day of the cycle so far, a day without usage as 0, with the share
    // of the free plan's daily limit, and a sparkline over them.
    void historyShowsEveryDay()
    {
        connectTwoAccounts();
        const int day = cycleDayWithPace();
        QCOMPARE(cli({ "plan", "--cycle-day", QString::number(day) }).status, 0);
        answerRequestsWithAGap();
        const auto run = cli({ "history", "workerRequests", "--force" });
        QCOMPARE(run.status, 0);
        const auto lines = run.out.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("Acme \u00b7 Workers Free \u00b7 all Workers"));
        QVERIFY2(lines.contains(QStringLiteral("Day        Worker requests   Used")),
            qPrintable(run.out));
        for (const auto &[days, figure] : { std::pair { -2, "1\\.2k +1%" },
                 std::pair { -1, "0 +0%" }, std::pair { 0, "300 +<1%" } }) {
            const QRegularExpression line(isoDay(days) + QStringLiteral(" +") + figure);
            QVERIFY2(lines.indexOf(line) > 0, qPrintable(run.out));
        }
        // From the cycle's first day to today, one block each.
        const auto cycle = BillingCycle::containing(QDateTime::currentDateTimeUtc(), day);
        const auto dayCount = cycle.dayNumber(QDateTime::currentDateTimeUtc());
        const auto spark = lines.indexOf(QRegularExpression(QStringLiteral("[\u2581-\u2588]+")));
        QVERIFY2(spark > 0, qPrintable(run.out));
        QCOMPARE(lines.at(spark).size(), dayCount);
        QVERIFY(lines.at(spark).endsWith(QStringLiteral("\u2588\u2581\u2583")));
        QVERIFY(lines.at(spark + 1).startsWith(QStringLiteral("Updated ")));

        // The same days as JSON, from the stored reading.
        const int before = graphqlRequests();
        const auto json = cli({ "history", "--json", "workerRequests" });
        QCOMPARE(json.status, 0);
        QCOMPARE(graphqlRequests(), before);
        const auto document = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(document.value("id").toString(), QStringLiteral("workerRequests"));
        QCOMPARE(document.value("label").toString(), QStringLiteral("Worker requests"));
        QCOMPARE(document.value("unit").toString(), QStringLiteral("count"));
        QCOMPARE(document.value("limit").toDouble(), 100000.0);
        QCOMPARE(document.value("limitWindow").toString(), QStringLiteral("day"));
        const auto days = document.value("days").toArray();
        QCOMPARE(days.size(), dayCount);
        QCOMPARE(days.first().toObject().value("date").toString(),
            UtcCalendar::date(cycle.start).toString(Qt::ISODate));
        QCOMPARE(days.last().toObject(), (QJsonObject { { "date", isoDay(0) }, { "value", 300 } }));
        QCOMPARE(days.at(days.size() - 2).toObject(),
            (QJsonObject { { "date", isoDay(-1) }, { "value", 0 } }));
    }

    void historyRefusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("not connected") << "none" << QStringList { "history" } << 2
                                       << "Not connected. Run tallyglass-cli connect.";
        QTest::newRow("unknown row")
            << "connected" << QStringList { "history", "workerRequest" } << 64
            << "history: unknown row 'workerRequest'; use one of " + catalogIDs() + ".";
        QTest::newRow("stored without daily figures")
            << "older snapshot" << QStringList { "history" } << 1
            << "history: the stored reading has no daily figures for Worker requests; "
               "'tallyglass-cli history --force' fetches them.";
        QTest::newRow("failed refresh, nothing stored")
            << "failing" << QStringList { "history", "kvReads" } << 1
            << "Couldn't refresh: Cloudflare answered HTTP 500.";
    }

    void historyRefusals()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        if (setup != QLatin1String("none"))
            connectTwoAccounts();
        if (setup == QLatin1String("older snapshot")) {
            QJsonArray values;
            values.append(QJsonObject { { "id", "workerRequests" }, { "label", "Worker requests" },
                { "today", 1600 }, { "month", 90000 }, { "limit", 100000 }, { "unit", "count" } });
            const QJsonObject stored { { "fetchedAt",
                                           toReferenceSeconds(QDateTime::currentDateTimeUtc()) },
                { "plan", "free" }, { "values", values }, { "source", accountA + "||free" } };
            QVERIFY(!QCoro::waitFor(SnapshotPublisher::save(*UsageSnapshot::fromJson(stored))));
        }
        if (setup == QLatin1String("failing"))
            QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500)));
        const auto run = cli(arguments);
        QCOMPARE(run.status, status);
        QCOMPARE(run.err, message + QLatin1Char('\n'));
        QVERIFY(run.out.isEmpty());
    }

    void helpAndVersion()
    {
        const auto help = cli({ "--help" });
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(QStringLiteral("Commands:")));
        for (const auto *command : { "status", "history", "connect", "accounts", "plan", "worker",
                 "workers", "limits", "tokens" })
            QVERIFY(cli({ QString::fromLatin1(command), "--help" })
                        .out.startsWith(QStringLiteral("Usage: tallyglass-cli ")));
        QVERIFY(cli({ "--version" }).out.startsWith(QStringLiteral("tallyglass-cli ")));
        const auto statusHelp = cli({ "status", "--help" }).out;
        for (const auto *line :
            { "  0   fine", "  1   the refresh failed", "  2   not connected", "  64  bad usage" })
            QVERIFY2(statusHelp.contains(QLatin1String(line)), line);
        const auto limits = cli({ "limits" });
        QCOMPARE(limits.status, 0);
        QVERIFY(limits.out.contains(QStringLiteral("Worker requests")));
        // Prices as a price list writes them.
        for (const auto *price :
            { "$0.30 per 1M\n", "$0.20 per GB\n", "$0.02 per 1M ms\n", "$0.011 per 1,000 neurons\n",
                "(Workers Paid: $5.00 a month)", "$12.50 per 1M GB-s\n", "$0.015 per GB\n",
                "$4.50 per 1M\n", "$0.36 per 1M\n", "$0.40 per 1M\n", "$0.01 per 1M\n",
                "$0.05 per 100M\n", "     1.0M/mo", "/mo: the free allowance is per month.\n" })
            QVERIFY2(limits.out.contains(QLatin1String(price)), qPrintable(limits.out));
    }

    // Storage is billed on the month's average, of which the analytics show
    // only the largest figure.
    void limitsNameTheStorageUpperBound()
    {
        const auto limits = cli({ "limits" });
        QCOMPARE(limits.status, 0);
        QVERIFY2(limits.out.contains(QStringLiteral(
                     "From Cloudflare's pricing pages:\n  Workflows steps, Workflows storage: "
                     "https://developers.cloudflare.com/workflows/reference/pricing/\n")),
            qPrintable(limits.out));
        QVERIFY2(
            limits.out.contains(QStringLiteral(
                "  Containers egress: https://developers.cloudflare.com/containers/pricing/\n")),
            qPrintable(limits.out));
        for (const auto &spec : catalog())
            QVERIFY2(limits.out.contains(spec.label), qPrintable(spec.label));
        QVERIFY2(limits.out.contains(QStringLiteral(
                     "DO storage, KV storage, D1 storage, R2 storage and Workflows storage are "
                     "measured as the largest size seen;\nCloudflare bills the average over the "
                     "month, so their overage is an upper bound.\n")),
            qPrintable(limits.out));
    }

    // A snapshot stored before KV operations were split and the storage rows
    // were added still decodes and shows; the new rows come with the next
    // refresh.
    void olderSnapshotShowsUntilTheNextRefresh()
    {
        connectTwoAccounts();
        QJsonArray values;
        const QList<std::pair<const char *, const char *>> rows {
            { "workerRequests", "Worker requests" }, { "workerCPUTime", "Worker CPU ms" },
            { "workerErrors", "Worker errors" }, { "doRequests", "DO requests" },
            { "doRowsRead", "DO rows read" }, { "doRowsWritten", "DO rows written" },
            { "doStorage", "DO storage" }, { "kvReads", "KV reads" }, { "kvWrites", "KV writes" },
            { "d1RowsRead", "D1 rows read" }, { "d1RowsWritten", "D1 rows written" },
            { "aiNeurons", "Workers AI neurons" }
        };
        for (const auto &[id, label] : rows) {
            values.append(QJsonObject { { "id", id }, { "label", label }, { "today", 1600 },
                { "month", 1600 }, { "limit", 1000 }, { "unit", "count" } });
        }
        const QJsonObject stored { { "fetchedAt",
                                       toReferenceSeconds(QDateTime::currentDateTimeUtc()) },
            { "plan", "free" }, { "values", values }, { "source", accountA + "||free" } };
        const auto snapshot = UsageSnapshot::fromJson(stored);
        QVERIFY(snapshot);
        SnapshotPublisher::save(*snapshot);

        const auto cached = cli({ "status" });
        QCOMPARE(cached.status, 0);
        QCOMPARE(graphqlRequests(), 0);
        QVERIFY2(cached.out.contains(QStringLiteral("KV writes ")), qPrintable(cached.out));
        QVERIFY(!cached.out.contains(QStringLiteral("KV deletes")));
        QVERIFY(!cached.out.contains(QStringLiteral("D1 storage")));

        const auto fetched = cli({ "status", "--force" });
        QCOMPARE(fetched.status, 0);
        QVERIFY2(fetched.out.contains(QStringLiteral("KV deletes ")), qPrintable(fetched.out));
        QVERIFY(fetched.out.contains(QStringLiteral("D1 storage ")));
    }

    // A plain status from a fresh stored snapshot in the plain-file mode is
    // answered from the stored files alone, exactly as the full path answers
    // it; every other run takes the full path. The program's answer is
    // compared with both paths called in this process.
    void quickStatusAnswersAsTheFullPath_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("environmentToken");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<bool>("fetches");
        QTest::newRow("human") << QStringList { "status" } << ""
                               << "" << true << false;
        QTest::newRow("json") << QStringList { "status", "--json" } << ""
                              << "" << true << false;
        QTest::newRow("waybar") << QStringList { "status", "--waybar" } << ""
                                << "" << true << false;
        QTest::newRow("prometheus") << QStringList { "status", "--prometheus" } << ""
                                    << "" << true << false;
        QTest::newRow("min-age") << QStringList { "status", "--min-age", "100000" } << ""
                                 << "" << true << false;
        // Paid, in a cycle with days enough for a pace.
        QTest::newRow("pace, human") << QStringList { "status" } << "pace"
                                     << "" << true << false;
        QTest::newRow("pace, json") << QStringList { "status", "--json" } << "pace"
                                    << "" << true << false;
        QTest::newRow("pace, prometheus") << QStringList { "status", "--prometheus" } << "pace"
                                          << "" << true << false;
        QTest::newRow("stale snapshot") << QStringList { "status" } << "stale"
                                        << "" << false << true;
        QTest::newRow("force") << QStringList { "status", "--force" } << ""
                               << "" << false << true;
        // The clock was set back after the last fetch.
        QTest::newRow("snapshot from the future") << QStringList { "status" } << "future"
                                                  << "" << false << true;
        QTest::newRow("force, snapshot from the future")
            << QStringList { "status", "--force" } << "future"
            << "" << false << true;
        QTest::newRow("plan for this run") << QStringList { "status", "--plan", "paid" } << ""
                                           << "" << false << true;
        QTest::newRow("keyring mode") << QStringList { "status" } << "keyring"
                                      << "" << false << false;
        QTest::newRow("token in the environment")
            << QStringList { "status", "--json" } << "" << envToken << false << false;
        // Blanks are no token, for the quick status as for the full path.
        QTest::newRow("blank token in the environment") << QStringList { "status" } << ""
                                                        << "  " << true << false;
        QTest::newRow("not status") << QStringList { "accounts" } << ""
                                    << "" << false << false;
    }

    void quickStatusAnswersAsTheFullPath()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, setup);
        QFETCH(QString, environmentToken);
        QFETCH(bool, quick);
        QFETCH(bool, fetches);
        connectTwoAccounts();
        if (setup == QLatin1String("pace"))
            QCOMPARE(
                cli({ "plan", "paid", "--cycle-day", QString::number(cycleDayWithPace()) }).status,
                0);
        QCOMPARE(cli({ "status", "--force" }).status, 0);
        if (setup == QLatin1String("stale") || setup == QLatin1String("future")) {
            auto snapshot = SharedStore::loadSnapshot();
            QVERIFY(snapshot);
            snapshot->fetchedAt
                = snapshot->fetchedAt.addSecs(setup == QLatin1String("stale") ? -3600 : 3600);
            QVERIFY(!SharedStore::defaults().setData(
                SharedStore::snapshotKey(), snapshot->toJsonBytes()));
        }
        if (setup == QLatin1String("keyring"))
            useKeyring();
        QMap<QString, QString> environment;
        if (!environmentToken.isEmpty())
            environment.insert(QStringLiteral("CLOUDFLARE_API_TOKEN"), environmentToken);
        const int requestsBefore = int(m_fake->requests().size());
        const int graphqlBefore = graphqlRequests();

        const auto program = cli(arguments, {}, environment);
        QCOMPARE(graphqlRequests() > graphqlBefore, fetches);
        // The full path asks which accounts the token sees.
        QCOMPARE(int(m_fake->requests().size()) > requestsBefore,
            fetches || !environmentToken.trimmed().isEmpty());
        if (fetches)
            return;

        const ScopedVariable variable("CLOUDFLARE_API_TOKEN", environmentToken);
        const auto parsed = Cli::parseCommandLine(arguments);
        QVERIFY(std::holds_alternative<Cli::Command>(parsed));
        const auto &command = std::get<Cli::Command>(parsed);
        QString quickOut;
        QTextStream quickStream(&quickOut);
        const auto quickStatus = Cli::QuickStatus::answer(command, quickStream);
        quickStream.flush();
        QCOMPARE(quickStatus.has_value(), quick);
        QString fullOut;
        QString fullErr;
        QTextStream outStream(&fullOut);
        QTextStream errStream(&fullErr);
        const int fullStatus
            = QCoro::waitFor(Cli::runCommand(command, { &outStream, &errStream, {} }));
        outStream.flush();
        errStream.flush();
        QCOMPARE(program.status, fullStatus);
        QCOMPARE(program.out, fullOut);
        QCOMPARE(program.err, fullErr);
        if (setup == QLatin1String("pace"))
            QVERIFY2(fullOut.contains(QRegularExpression(QStringLiteral(
                         "On pace for about|projectedOverageUSD|tallyglass_projected_"
                         "overage_dollars"))),
                qPrintable(fullOut));
        if (quick) {
            QCOMPARE(*quickStatus, fullStatus);
            QCOMPARE(quickOut, fullOut);
            QVERIFY(!fullOut.isEmpty());
        }
    }

    // Every row shows, at zero too, except the products the account does not
    // use (Durable Object duration, R2, Queues, Vectorize), which come with
    // their first usage.
    void statusShowsEveryRowInUse()
    {
        connectTwoAccounts();
        const auto human = cli({ "status", "--force" });
        QCOMPARE(human.status, 0);
        for (const auto &spec : catalog())
            QVERIFY2(human.out.contains(spec.label + QLatin1Char(' ')) == spec.listedUnused,
                qPrintable(human.out));
        QVERIFY(m_fake->answerGraphQL(QStringLiteral("r2OperationsAdaptiveGroups"),
            FakeCloudflare::Answer::withRows(
                { QJsonObject { { "sum", QJsonObject { { "requests", 2500 } } },
                    { "dimensions", QJsonObject { { "actionType", "GetObject" } } } } })));
        const auto used = cli({ "status", "--force" });
        QVERIFY2(used.out.contains(QRegularExpression(
                     QStringLiteral("R2 Class B ops +2\\.5k +2\\.5k +10\\.0M +<1%\n"))),
            qPrintable(used.out));
        QVERIFY(!used.out.contains(QStringLiteral("R2 Class A ops")));
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
