#include "Catalog.h"
#include "CommandLine.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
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
        row("history", { "history" }, K::History);
        row("history of a row", { "history", "kvReads" }, K::History, 840, F::Human, "kvReads");
        row("history json forced", { "history", "--force", "--json", "d1RowsRead" }, K::History, 0,
            F::Json, "d1RowsRead");
        row("history min age", { "history", "aiNeurons", "--min-age=60" }, K::History, 60, F::Human,
            "aiNeurons");
        row("worker", { "worker", "api" }, K::SetWorker, 840, F::Human, "api");
        row("all workers", { "worker", "--all" }, K::SetWorker);
        row("workers", { "workers" }, K::Workers);
        row("limits", { "limits" }, K::Limits);
        row("tokens", { "tokens" }, K::Tokens);
        row("tokens file", { "tokens", "file" }, K::Tokens, 840, F::Human, "file");
        row("tokens keyring", { "tokens", "keyring" }, K::Tokens, 840, F::Human, "keyring");
        row("status for one run", { "status", "--plan", "paid", "--worker", "api" }, K::Status);
        row("status for one run joined", { "status", "--plan=paid", "--worker=api" }, K::Status);
        row("connect with id joined", { "connect", "--account-id=abc" }, K::Connect, 840, F::Human,
            "abc");
    }

    void valid()
    {
        QFETCH(QStringList, arguments);
        const auto parsed = parseCommandLine(arguments);
        QVERIFY(std::holds_alternative<Command>(parsed));
        const auto command = std::get<Command>(parsed);
        QTEST(int(command.kind), "kind");
        if (command.kind == Command::Kind::Status || command.kind == Command::Kind::History) {
            QTEST(command.minimumAge, "minimumAge");
            QTEST(int(command.format), "format");
        }
        QTEST(command.argument, "argument");
        if (QTest::currentDataTag() == QLatin1String("status for one run")
            || QTest::currentDataTag() == QLatin1String("status for one run joined")) {
            QCOMPARE(command.runPlan, Plan::Paid);
            QCOMPARE(command.runWorker, QStringLiteral("api"));
        }
        if (command.kind == Command::Kind::Help)
            QVERIFY(command.helpText.startsWith(QStringLiteral("Usage: tallyglass-cli")));
    }

    // The plan, the cycle's start day, or both; what is not given stays.
    void plan_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("plan"); // -1: kept
        QTest::addColumn<int>("cycleDay"); // 0: kept
        const int free = int(Plan::Free);
        const int paid = int(Plan::Paid);
        QTest::newRow("plan") << QStringList { "plan", "free" } << free << 0;
        QTest::newRow("cycle day") << QStringList { "plan", "--cycle-day", "17" } << -1 << 17;
        QTest::newRow("both") << QStringList { "plan", "paid", "--cycle-day", "17" } << paid << 17;
        QTest::newRow("option first")
            << QStringList { "plan", "--cycle-day=28", "paid" } << paid << 28;
        QTest::newRow("first day") << QStringList { "plan", "--cycle-day", "1" } << -1 << 1;
    }

    void plan()
    {
        QFETCH(QStringList, arguments);
        const auto parsed = parseCommandLine(arguments);
        QVERIFY(std::holds_alternative<Command>(parsed));
        const auto command = std::get<Command>(parsed);
        QCOMPARE(command.kind, Command::Kind::SetPlan);
        QTEST(command.plan ? int(*command.plan) : -1, "plan");
        QTEST(command.cycleDay.value_or(0), "cycleDay");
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
        QTest::newRow("run worker is the next option")
            << QStringList { "status", "--worker", "--json" };
        QTest::newRow("run plan is the next option")
            << QStringList { "status", "--plan", "--force" };
        QTest::newRow("run worker empty") << QStringList { "status", "--worker=" };
        QTest::newRow("value for a switch") << QStringList { "status", "--force=1" };
        QTest::newRow("format twice") << QStringList { "status", "--json", "--json" };
        QTest::newRow("single dash word") << QStringList { "status", "-json" };
        QTest::newRow("worker option") << QStringList { "worker", "--frobnicate" };
        QTest::newRow("worker and all") << QStringList { "worker", "api", "--all" };
        QTest::newRow("token as option") << QStringList { "connect", "--secret-token" };
        QTest::newRow("token as joined option") << QStringList { "connect", "--x=secret-token" };
        QTest::newRow("cycle day 0") << QStringList { "plan", "--cycle-day", "0" };
        QTest::newRow("cycle day 29") << QStringList { "plan", "--cycle-day", "29" };
        QTest::newRow("cycle day 31") << QStringList { "plan", "paid", "--cycle-day=31" };
        QTest::newRow("cycle day negative") << QStringList { "plan", "--cycle-day", "-3" };
        QTest::newRow("cycle day fraction") << QStringList { "plan", "--cycle-day", "17.5" };
        QTest::newRow("cycle day word") << QStringList { "plan", "--cycle-day", "first" };
        QTest::newRow("cycle day missing") << QStringList { "plan", "--cycle-day" };
        QTest::newRow("cycle day is the next option")
            << QStringList { "plan", "--cycle-day", "--help=x" };
        QTest::newRow("cycle day twice")
            << QStringList { "plan", "--cycle-day", "3", "--cycle-day", "4" };
        QTest::newRow("two plans") << QStringList { "plan", "paid", "free" };
        QTest::newRow("cycle day for status") << QStringList { "status", "--cycle-day", "3" };
        QTest::newRow("unknown row") << QStringList { "history", "requests" };
        QTest::newRow("row in the wrong case") << QStringList { "history", "workerrequests" };
        QTest::newRow("two rows") << QStringList { "history", "kvReads", "kvWrites" };
        QTest::newRow("history for a bar") << QStringList { "history", "--waybar" };
        QTest::newRow("history json twice") << QStringList { "history", "--json", "--json" };
        QTest::newRow("history force and min age")
            << QStringList { "history", "--force", "--min-age=3" };
        QTest::newRow("history run plan unknown") << QStringList { "history", "--plan", "team" };
        QTest::newRow("account id twice")
            << QStringList { "connect", "--account-id", "a", "--account-id", "secret-token" };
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

    // The messages that name what was wrong.
    void invalidSays_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("worker is the next option")
            << QStringList { "status", "--worker", "--json" } << "status: --worker needs a value.";
        QTest::newRow("unknown option")
            << QStringList { "status", "--json", "--verbose" }
            << "status: unexpected argument '--verbose'. See 'tallyglass-cli status --help'.";
        QTest::newRow("age") << QStringList { "status", "--min-age=soon" }
                             << "status: --min-age needs a number of seconds, 0 or more, not "
                                "'soon'.";
        QTest::newRow("age missing") << QStringList { "status", "--min-age" }
                                     << "status: --min-age needs a number of seconds.";
        QTest::newRow("plan") << QStringList { "status", "--plan=team" }
                              << "status: unknown plan 'team'; use free or paid.";
        QTest::newRow("cycle day") << QStringList { "plan", "--cycle-day",
            "31" } << "plan: --cycle-day needs a day of the month from 1 to 28, not '31'.";
        QTest::newRow("cycle day missing") << QStringList { "plan", "paid",
            "--cycle-day" } << "plan: --cycle-day needs a day of the month from 1 to 28.";
        QTest::newRow("nothing to set")
            << QStringList { "plan" }
            << "plan: give one plan, free or paid, or --cycle-day DAY, or both.";
        QTest::newRow("history age") << QStringList { "history", "--min-age=soon" }
                                     << "history: --min-age needs a number of seconds, 0 or "
                                        "more, not 'soon'.";
        QTest::newRow("unknown row")
            << QStringList { "history", "requests" }
            << "history: unknown row 'requests'; use one of workerRequests, workerCPUTime, "
               "workerErrors, doRequests, doDuration, doRowsRead, doRowsWritten, doStorage, "
               "kvReads, kvWrites, kvDeletes, kvLists, kvStorage, d1RowsRead, d1RowsWritten, "
               "d1Storage, aiNeurons, r2Storage, r2ClassA, r2ClassB, queueOperations, "
               "vectorizeQueried, vectorizeStored, workflowSteps, workflowStorage, browserHours, "
               "containerEgress.";
        QTest::newRow("token") << QStringList { "connect", "secret-token" }
                               << "connect: the only option is --account-id; the token is read "
                                  "from standard input.";
    }

    void invalidSays()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const auto parsed = parseCommandLine(arguments);
        QVERIFY(std::holds_alternative<UsageError>(parsed));
        QCOMPARE(std::get<UsageError>(parsed).message, message);
    }

    // The help is built from the declarations the parser uses.
    void helpNamesEveryOption()
    {
        for (const auto &command : commandDeclarations()) {
            const auto parsed = parseCommandLine({ command.name, QStringLiteral("--help") });
            QVERIFY(std::holds_alternative<Command>(parsed));
            const auto help = std::get<Command>(parsed).helpText;
            QVERIFY2(help.startsWith(QStringLiteral("Usage: tallyglass-cli ") + command.name),
                qPrintable(help));
            for (const auto &option : command.options)
                QVERIFY2(help.contains(QStringLiteral("--") + option.names.last()),
                    qPrintable(command.name + QLatin1Char(' ') + option.names.last()));
            QVERIFY(overviewHelp().contains(QStringLiteral("  ") + command.name));
        }
        const auto status = std::get<Command>(parseCommandLine({ "help", "status" })).helpText;
        QVERIFY2(status.startsWith(QStringLiteral(
                     "Usage: tallyglass-cli status [--force | --min-age SECONDS] [--json | "
                     "--waybar | --prometheus]\n"
                     "                             [--plan free|paid] [--worker NAME]\n")),
            qPrintable(status));
        // history's help names every row it takes.
        const auto history = std::get<Command>(parseCommandLine({ "history", "-h" })).helpText;
        for (const auto &spec : catalog())
            QVERIFY2(history.contains(QStringLiteral("  ") + spec.id + QStringLiteral("   ")),
                qPrintable(spec.id));
    }

    // Each shell completes the commands, options and words the parser knows, and no other.
    void completionsFollowTheDeclarations_data()
    {
        QTest::addColumn<QString>("shell");
        QTest::newRow("bash") << "bash";
        QTest::newRow("zsh") << "zsh";
        QTest::newRow("fish") << "fish";
    }

    void completionsFollowTheDeclarations()
    {
        QFETCH(QString, shell);
        const Completions completions = Completions::read(shell);
        QVERIFY2(completions.ok, qPrintable(shell));
        QStringList names;
        for (const auto &command : commandDeclarations())
            names << command.name;
        QCOMPARE(completions.commands, names);
        QCOMPARE(sorted(completions.topOptions), (QStringList { "--help", "--version" }));
        for (const auto &command : commandDeclarations()) {
            QSet<QString> options;
            QSet<QString> words(command.words.begin(), command.words.end());
            for (const auto &option : command.options) {
                options << QStringLiteral("--") + option.names.last();
                for (const auto &value : option.values)
                    words << value;
            }
            const auto block = completions.blocks.value(command.name, completions.otherwise);
            QCOMPARE(sorted(optionsIn(block)), sorted(options));
            for (const auto &word : std::as_const(words))
                QVERIFY2(wordsIn(block).contains(word),
                    qPrintable(command.name + QLatin1Char(' ') + word));
        }
    }

private:
    // What one completion file offers: the commands, the options before a
    // command, and the text that completes each command's words.
    struct Completions
    {
        bool ok = false;
        QStringList commands;
        QSet<QString> topOptions;
        QMap<QString, QString> blocks;
        QString otherwise; // for a command without its own block

        static Completions read(const QString &shell)
        {
            const QMap<QString, QString> files { { "bash", "tallyglass-cli.bash" },
                { "zsh", "_tallyglass-cli" }, { "fish", "tallyglass-cli.fish" } };
            QFile file(QStringLiteral(TALLYGLASS_COMPLETIONS_DIR "/") + files.value(shell));
            Completions completions;
            if (!file.open(QIODevice::ReadOnly))
                return completions;
            const auto text = QString::fromUtf8(file.readAll());
            if (shell == QLatin1String("fish"))
                completions.readFish(text);
            else
                completions.readCase(text, shell == QLatin1String("zsh"));
            completions.ok = !completions.commands.isEmpty();
            return completions;
        }

        // bash and zsh: a case branch per command.
        void readCase(const QString &text, bool zsh)
        {
            static const QRegularExpression bashCommands(
                QStringLiteral("local commands=\"([^\"]*)\""));
            static const QRegularExpression zshCommand(
                QStringLiteral("^        '([a-z]+):"), QRegularExpression::MultilineOption);
            if (zsh) {
                for (auto it = zshCommand.globalMatch(text); it.hasNext();)
                    commands << it.next().captured(1);
            } else {
                commands = bashCommands.match(text).captured(1).split(QLatin1Char(' '));
            }
            const auto branches = text.indexOf(QStringLiteral("case "));
            // zsh describes the commands first; their descriptions are no offers.
            const auto top = zsh ? text.indexOf(QStringLiteral("_describe 'command'")) : 0;
            for (const auto &option : optionsIn(text.mid(top, branches - top)))
                topOptions << option;
            static const QRegularExpression branch(
                QStringLiteral("^    ([a-z*]+)\\)"), QRegularExpression::MultilineOption);
            auto it = branch.globalMatch(text, branches);
            QRegularExpressionMatch previous;
            const auto store = [this, &text](const QRegularExpressionMatch &match, qsizetype end) {
                const auto body = text.mid(match.capturedStart(), end - match.capturedStart());
                if (match.captured(1) == QLatin1String("*"))
                    otherwise = body;
                else
                    blocks.insert(match.captured(1), body);
            };
            while (it.hasNext()) {
                const auto match = it.next();
                if (previous.hasMatch())
                    store(previous, match.capturedStart());
                previous = match;
            }
            if (previous.hasMatch())
                store(
                    previous, text.indexOf(QStringLiteral("\n    esac"), previous.capturedStart()));
        }

        // fish: a line per option or word, named by the command it follows.
        void readFish(const QString &text)
        {
            static const QRegularExpression list(
                QStringLiteral("^set -l commands (.*)$"), QRegularExpression::MultilineOption);
            commands = list.match(text).captured(1).split(QLatin1Char(' '));
            static const QRegularExpression line(
                QStringLiteral("-n \"([^\"]*)\"(.*)$"), QRegularExpression::MultilineOption);
            QString everyCommand;
            for (auto it = line.globalMatch(text); it.hasNext();) {
                const auto match = it.next();
                const auto condition = match.captured(1);
                const auto rest = fishOffers(match.captured(2));
                if (condition.startsWith(
                        QLatin1String("not __fish_seen_subcommand_from $commands")))
                    topOptions.unite(optionsIn(rest));
                else if (condition == QLatin1String("__fish_seen_subcommand_from $commands"))
                    everyCommand += rest;
                else if (condition.startsWith(QLatin1String("__fish_seen_subcommand_from ")))
                    blocks[condition.mid(28).section(QLatin1Char(';'), 0, 0)] += rest;
            }
            for (auto &block : blocks)
                block += everyCommand;
            otherwise = everyCommand;
        }

        // "-l force -d '...'" as "--force", "-a 'free paid'" as its words.
        static QString fishOffers(const QString &line)
        {
            static const QRegularExpression longOption(QStringLiteral("-l ([a-z-]+)"));
            static const QRegularExpression words(QStringLiteral("-a '([^'(]*)'"));
            QString offers;
            for (auto it = longOption.globalMatch(line); it.hasNext();)
                offers += QStringLiteral(" --") + it.next().captured(1);
            for (auto it = words.globalMatch(line); it.hasNext();)
                offers += QLatin1Char(' ') + it.next().captured(1);
            return offers + QLatin1Char('\n');
        }
    };

    // The options a piece of a completion file offers; descriptions in
    // brackets are not offers.
    static QSet<QString> optionsIn(QString text)
    {
        static const QRegularExpression description(QStringLiteral("\\[[^\\]]*\\]"));
        static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*"));
        text.remove(description);
        QSet<QString> options;
        for (auto it = option.globalMatch(text); it.hasNext();)
            options << it.next().captured();
        return options;
    }

    static QStringList sorted(const QSet<QString> &set)
    {
        QStringList list(set.begin(), set.end());
        list.sort();
        return list;
    }

    static QSet<QString> wordsIn(const QString &text)
    {
        static const QRegularExpression word(QStringLiteral("[A-Za-z0-9]+"));
        QSet<QString> words;
        for (auto it = word.globalMatch(text); it.hasNext();)
            words << it.next().captured();
        return words;
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
