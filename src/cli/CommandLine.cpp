#include "CommandLine.h"

#include <cmath>

namespace Tallyglass::Cli {

namespace {

using Result = std::variant<Command, UsageError>;

struct CommandHelp
{
    const char *name;
    const char *text;
};

const CommandHelp helps[] = {
    { "status",
        "Usage: tallyglass-cli status [--force | --min-age SECONDS] [--json | --waybar | "
        "--prometheus]\n"
        "                             [--plan free|paid] [--worker NAME]\n"
        "\n"
        "Shows today's and this month's usage of the current account against its plan.\n"
        "A stored reading younger than --min-age seconds (default 840) is shown without asking\n"
        "Cloudflare; --force always asks.\n"
        "\n"
        "  --json         the refresh result as one JSON document\n"
        "  --waybar       one line of JSON for a status bar's custom module\n"
        "  --prometheus   Prometheus text format, for node_exporter's textfile collector\n"
        "  --plan, --worker   judge against this plan, measure this Worker, for this run only\n"
        "\n"
        "CLOUDFLARE_API_TOKEN and CLOUDFLARE_ACCOUNT_ID in the environment, when set, are used\n"
        "for this run instead of the connected account; they are never saved.\n"
        "\n"
        "Exit status:\n"
        "  0   fine\n"
        "  1   the refresh failed (network, Cloudflare's answer, the keyring, configuration)\n"
        "  2   not connected\n"
        "  64  bad usage\n" },
    { "connect",
        "Usage: tallyglass-cli connect [--account-id TEXT]\n"
        "\n"
        "Reads a Cloudflare API token (Account Analytics, read) from standard input, finds the\n"
        "accounts it can see and remembers them. A token that cannot list its accounts needs\n"
        "--account-id with the Account ID, or any dashboard URL that contains it.\n" },
    { "accounts",
        "Usage: tallyglass-cli accounts [switch ID | remove ID]\n"
        "\n"
        "Lists the remembered accounts (the current one marked with *), makes another one "
        "current,\n"
        "or forgets one and its token.\n" },
    { "plan",
        "Usage: tallyglass-cli plan free|paid\n\nSets the Workers plan usage is judged "
        "against.\n" },
    { "worker",
        "Usage: tallyglass-cli worker NAME | worker --all\n"
        "\n"
        "Measures the Worker metrics for one Worker only, or for all Workers again.\n" },
    { "workers",
        "Usage: tallyglass-cli workers\n\nLists the current account's Workers of the last seven "
        "days, busiest first.\n"
        "CLOUDFLARE_API_TOKEN and CLOUDFLARE_ACCOUNT_ID work as for status.\n" },
    { "tokens",
        "Usage: tallyglass-cli tokens [keyring | file]\n"
        "\n"
        "Says where API tokens are kept, or chooses: the desktop's keyring (Secret Service, the\n"
        "default), or a file in the settings folder that only you can read, for machines\n"
        "without a keyring. No token moves; connect again after a change.\n" },
    { "limits",
        "Usage: tallyglass-cli limits\n\nShows the limits and prices usage is judged by.\n" },
};

QString helpFor(const QString &name)
{
    for (const auto &help : helps) {
        if (name == QLatin1String(help.name))
            return QString::fromLatin1(help.text);
    }
    return overviewHelp();
}

bool isHelp(const QString &word)
{
    return word == QLatin1String("--help") || word == QLatin1String("-h");
}

Command helpCommand(const QString &text)
{
    Command command;
    command.kind = Command::Kind::Help;
    command.helpText = text;
    return command;
}

UsageError unexpected(const QString &command, const QString &word)
{
    return UsageError { QStringLiteral(
        "%1: unexpected argument '%2'. See 'tallyglass-cli %1 --help'.")
                            .arg(command, word) };
}

Result parseStatus(QStringList words)
{
    Command command;
    command.kind = Command::Kind::Status;
    bool ageGiven = false;
    bool formatGiven = false;
    while (!words.isEmpty()) {
        auto word = words.takeFirst();
        QString value;
        if (word.startsWith(QLatin1String("--min-age="))) {
            value = word.mid(10);
            word = QStringLiteral("--min-age");
        } else if (word == QLatin1String("--min-age")) {
            if (words.isEmpty())
                return UsageError { QStringLiteral(
                    "status: --min-age needs a number of seconds.") };
            value = words.takeFirst();
        }
        if (word == QLatin1String("--force") || word == QLatin1String("--min-age")) {
            if (ageGiven)
                return UsageError { QStringLiteral("status: give --force or --min-age once.") };
            ageGiven = true;
            if (word == QLatin1String("--force")) {
                command.minimumAge = 0;
                continue;
            }
            bool ok = false;
            command.minimumAge = value.toDouble(&ok);
            if (!ok || !std::isfinite(command.minimumAge) || command.minimumAge < 0)
                return UsageError { QStringLiteral("status: --min-age needs a number of seconds, "
                                                   "0 or more, not '%1'.")
                                        .arg(value) };
            continue;
        }
        static const QStringList formats { QStringLiteral("--json"), QStringLiteral("--waybar"),
            QStringLiteral("--prometheus") };
        if (word == QLatin1String("--plan") || word == QLatin1String("--worker")) {
            if (words.isEmpty() || words.first().isEmpty())
                return UsageError { QStringLiteral("status: %1 needs a value.").arg(word) };
            const auto value = words.takeFirst();
            if (word == QLatin1String("--worker")) {
                command.runWorker = value;
                continue;
            }
            command.runPlan = planFromRawValue(value);
            if (!command.runPlan)
                return UsageError {
                    QStringLiteral("status: unknown plan '%1'; use free or paid.").arg(value)
                };
            continue;
        }
        if (formats.contains(word)) {
            if (formatGiven)
                return UsageError { QStringLiteral(
                    "status: choose one of --json, --waybar and --prometheus.") };
            formatGiven = true;
            command.format = OutputFormat(formats.indexOf(word) + 1);
            continue;
        }
        return unexpected(QStringLiteral("status"), word);
    }
    return command;
}

Result parseConnect(QStringList words)
{
    Command command;
    command.kind = Command::Kind::Connect;
    while (!words.isEmpty()) {
        const auto word = words.takeFirst();
        if (word.startsWith(QLatin1String("--account-id=")) && !command.hasArgument) {
            command.argument = word.mid(13);
        } else if (word == QLatin1String("--account-id") && !command.hasArgument) {
            if (words.isEmpty())
                return UsageError { QStringLiteral("connect: --account-id needs the Account ID.") };
            command.argument = words.takeFirst();
        } else {
            // Never echo the word: it may be a token pasted in the wrong place.
            return UsageError { QStringLiteral("connect: the only option is --account-id; the "
                                               "token is read from standard input.") };
        }
        command.hasArgument = true;
    }
    return command;
}

Result parseAccounts(const QStringList &words)
{
    Command command;
    command.kind = Command::Kind::Accounts;
    if (words.isEmpty())
        return command;
    const auto action = words.first();
    if (action != QLatin1String("switch") && action != QLatin1String("remove"))
        return unexpected(QStringLiteral("accounts"), action);
    if (words.size() < 2 || words.at(1).isEmpty())
        return UsageError {
            QStringLiteral("accounts %1: which account? Give its ID.").arg(action)
        };
    if (words.size() > 2)
        return unexpected(QStringLiteral("accounts"), words.at(2));
    command.kind = action == QLatin1String("switch") ? Command::Kind::SwitchAccount
                                                     : Command::Kind::RemoveAccount;
    command.argument = words.at(1);
    command.hasArgument = true;
    return command;
}

Result parsePlan(const QStringList &words)
{
    if (words.size() != 1)
        return UsageError { QStringLiteral("plan: give one plan, free or paid.") };
    const auto plan = planFromRawValue(words.first());
    if (!plan)
        return UsageError {
            QStringLiteral("plan: unknown plan '%1'; use free or paid.").arg(words.first())
        };
    Command command;
    command.kind = Command::Kind::SetPlan;
    command.plan = *plan;
    return command;
}

Result parseWorker(const QStringList &words)
{
    if (words.size() != 1 || words.first().isEmpty())
        return UsageError { QStringLiteral("worker: give one Worker name, or --all.") };
    Command command;
    command.kind = Command::Kind::SetWorker;
    if (words.first() != QLatin1String("--all")) {
        command.argument = words.first();
        command.hasArgument = true;
    }
    return command;
}

Result parseTokens(const QStringList &words)
{
    Command command;
    command.kind = Command::Kind::Tokens;
    if (words.isEmpty())
        return command;
    if (words.size() > 1)
        return unexpected(QStringLiteral("tokens"), words.at(1));
    if (words.first() != QLatin1String("keyring") && words.first() != QLatin1String("file"))
        return UsageError { QStringLiteral("tokens: choose keyring or file.") };
    command.argument = words.first();
    command.hasArgument = true;
    return command;
}

Result parseBare(Command::Kind kind, const QString &name, const QStringList &words)
{
    if (!words.isEmpty())
        return unexpected(name, words.first());
    Command command;
    command.kind = kind;
    return command;
}

} // namespace

QString overviewHelp()
{
    return QStringLiteral(
        "Usage: tallyglass-cli COMMAND [OPTIONS]\n"
        "\n"
        "Cloudflare Workers usage against your plan's limits, today and this month.\n"
        "\n"
        "Commands:\n"
        "  status      show usage (--json, --waybar, --prometheus; --force to refetch)\n"
        "  connect     connect an account with an API token read from standard input\n"
        "  accounts    list, switch or remove remembered accounts\n"
        "  plan        set the plan: free or paid\n"
        "  worker      measure one Worker, or --all\n"
        "  workers     list the Workers of the last seven days\n"
        "  limits      show the limits and prices\n"
        "  tokens      keep API tokens in the keyring or in a file only you can read\n"
        "\n"
        "Run 'tallyglass-cli COMMAND --help' for a command's options.\n"
        "Settings live under $XDG_CONFIG_HOME/tallyglass; TALLYGLASS_RESOURCE_DIR names another\n"
        "folder holding Info.json and Limits.json.\n");
}

std::variant<Command, UsageError> parseCommandLine(const QStringList &arguments)
{
    if (arguments.isEmpty() || isHelp(arguments.first())
        || arguments.first() == QLatin1String("help"))
        return helpCommand(arguments.size() > 1 ? helpFor(arguments.at(1)) : overviewHelp());
    if (arguments.first() == QLatin1String("--version")
        || arguments.first() == QLatin1String("-V")) {
        Command command;
        command.kind = Command::Kind::Version;
        return command;
    }
    const auto name = arguments.first();
    const auto words = arguments.mid(1);
    if (words.contains(QStringLiteral("--help")) || words.contains(QStringLiteral("-h")))
        return helpCommand(helpFor(name));
    if (name == QLatin1String("status"))
        return parseStatus(words);
    if (name == QLatin1String("connect"))
        return parseConnect(words);
    if (name == QLatin1String("accounts"))
        return parseAccounts(words);
    if (name == QLatin1String("plan"))
        return parsePlan(words);
    if (name == QLatin1String("worker"))
        return parseWorker(words);
    if (name == QLatin1String("workers"))
        return parseBare(Command::Kind::Workers, name, words);
    if (name == QLatin1String("limits"))
        return parseBare(Command::Kind::Limits, name, words);
    if (name == QLatin1String("tokens"))
        return parseTokens(words);
    return UsageError {
        QStringLiteral("Unknown command '%1'. Run 'tallyglass-cli --help' for the list.").arg(name)
    };
}

} // namespace Tallyglass::Cli
