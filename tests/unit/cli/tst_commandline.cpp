#include "CommandLine.h"

#include <QTest>

using namespace Tallyglass;
using namespace Tallyglass::Cli;

class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valid_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("minimumAge");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("argument");
        using K = Command::Kind;
        using F = OutputFormat;
        auto row = [](const char *name, QStringList args, K kind, double age = 840,
                       F format = F::Human, QString argument = {}) {
            QTest::newRow(name) << args << int(kind) << age << int(format) << argument;
        };
        row("bare", {}, K::Help);
        row("help word", { "help", "status" }, K::Help);
        row("version", { "--version" }, K::Version);
        row("status", { "status" }, K::Status);
        row("status forced json", { "status", "--force", "--json" }, K::Status, 0, F::Json);
        row("status min age", { "status", "--min-age", "300", "--waybar" }, K::Status, 300,
            F::Waybar);
        row("status min age joined", { "status", "--min-age=0", "--prometheus" }, K::Status, 0,
            F::Prometheus);
        row("status help", { "status", "--help" }, K::Help);
        row("connect", { "connect" }, K::Connect);
        row("connect with id", { "connect", "--account-id", "https://x/abc" }, K::Connect, 840,
            F::Human, "https://x/abc");
        row("accounts", { "accounts" }, K::Accounts);
        row("switch", { "accounts", "switch", "abc" }, K::SwitchAccount, 840, F::Human, "abc");
        row("remove", { "accounts", "remove", "abc" }, K::RemoveAccount, 840, F::Human, "abc");
        row("plan", { "plan", "paid" }, K::SetPlan);
        row("worker", { "worker", "api" }, K::SetWorker, 840, F::Human, "api");
        row("all workers", { "worker", "--all" }, K::SetWorker);
        row("workers", { "workers" }, K::Workers);
        row("limits", { "limits" }, K::Limits);
        row("tokens", { "tokens" }, K::Tokens);
        row("tokens file", { "tokens", "file" }, K::Tokens, 840, F::Human, "file");
        row("tokens keyring", { "tokens", "keyring" }, K::Tokens, 840, F::Human, "keyring");
        row("status for one run", { "status", "--plan", "paid", "--worker", "api" }, K::Status);
    }

    void valid()
    {
        QFETCH(QStringList, arguments);
        const auto parsed = parseCommandLine(arguments);
        QVERIFY(std::holds_alternative<Command>(parsed));
        const auto command = std::get<Command>(parsed);
        QTEST(int(command.kind), "kind");
        if (command.kind == Command::Kind::Status) {
            QTEST(command.minimumAge, "minimumAge");
            QTEST(int(command.format), "format");
        }
        QTEST(command.argument, "argument");
        if (QTest::currentDataTag() == QLatin1String("status for one run")) {
            QCOMPARE(command.runPlan, Plan::Paid);
            QCOMPARE(command.runWorker, QStringLiteral("api"));
        }
        if (command.kind == Command::Kind::Help)
            QVERIFY(command.helpText.startsWith(QStringLiteral("Usage: tallyglass-cli")));
    }

    void invalid_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown command") << QStringList { "frobnicate" };
        QTest::newRow("unknown option") << QStringList { "status", "--verbose" };
        QTest::newRow("two formats") << QStringList { "status", "--json", "--waybar" };
        QTest::newRow("force and min age") << QStringList { "status", "--force", "--min-age", "3" };
        QTest::newRow("negative age") << QStringList { "status", "--min-age", "-1" };
        QTest::newRow("age not a number") << QStringList { "status", "--min-age", "soon" };
        QTest::newRow("age missing") << QStringList { "status", "--min-age" };
        QTest::newRow("infinite age") << QStringList { "status", "--min-age", "inf" };
        QTest::newRow("unknown plan") << QStringList { "plan", "team" };
        QTest::newRow("plan missing") << QStringList { "plan" };
        QTest::newRow("worker missing") << QStringList { "worker" };
        QTest::newRow("two workers") << QStringList { "worker", "a", "b" };
        QTest::newRow("switch without id") << QStringList { "accounts", "switch" };
        QTest::newRow("accounts verb") << QStringList { "accounts", "rename", "x" };
        QTest::newRow("token as argument") << QStringList { "connect", "secret-token" };
        QTest::newRow("workers extra") << QStringList { "workers", "x" };
        QTest::newRow("tokens elsewhere") << QStringList { "tokens", "cloud" };
        QTest::newRow("tokens twice") << QStringList { "tokens", "file", "file" };
        QTest::newRow("run plan unknown") << QStringList { "status", "--plan", "team" };
        QTest::newRow("run worker missing") << QStringList { "status", "--worker" };
    }

    void invalid()
    {
        QFETCH(QStringList, arguments);
        const auto parsed = parseCommandLine(arguments);
        QVERIFY(std::holds_alternative<UsageError>(parsed));
        const auto message = std::get<UsageError>(parsed).message;
        QVERIFY(!message.isEmpty());
        QVERIFY(!message.contains(QLatin1Char('\n')));
        QVERIFY(!message.contains(QStringLiteral("secret-token")));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
