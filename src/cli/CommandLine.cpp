#include "CommandLine.h"

#include "BillingCycle.h"
#include "CommandHelp.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <functional>

namespace Tallyglass::Cli {

namespace {

using Result = std::variant<Command, UsageError>;

const QString program = QStringLiteral("tallyglass-cli");

QString helpFor(const QString &name)
{
    const auto *command = commandDeclaration(name);
    return command ? commandHelp(*command) : overviewHelp();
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
    return UsageError { QCoreApplication::translate(
        "CommandLine", "%1: unexpected argument '%2'. See 'tallyglass-cli %1 --help'.")
                            .arg(command, word) };
}

const OptionDeclaration *optionNamed(const CommandDeclaration &command, const QString &name)
{
    for (const auto &option : command.options) {
        if (option.names.contains(name))
            return &option;
    }
    return nullptr;
}

// The words of one command, parsed against its declaration.
class ParsedWords
{
public:
    explicit ParsedWords(const CommandDeclaration &command)
        : m_command(command)
    { }

    // A usage problem, else nothing. A value that is missing, or is the next
    // option (`--worker --json`), is said by missingValue.
    std::optional<UsageError> parse(
        const QStringList &words, const std::function<QString(const QString &option)> &missingValue)
    {
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (words.at(i) == QLatin1String("--"))
                break;
            const auto *option = words.at(i).startsWith(QLatin1String("--"))
                ? optionNamed(m_command, words.at(i).mid(2))
                : nullptr;
            if (!option || option->valueName.isEmpty())
                continue;
            if (i + 1 == words.size() || words.at(i + 1).startsWith(QLatin1String("--")))
                return UsageError { m_command.name + QStringLiteral(": ")
                    + missingValue(words.at(i)) };
            ++i;
        }
        for (const auto &declared : m_command.options) {
            QCommandLineOption option(declared.names, declared.description, declared.valueName);
            m_parser.addOption(option);
        }
        if (!m_parser.parse(QStringList { program } + words)) {
            // Unknown options, or a value given to a switch: the first such word.
            return unexpected(m_command.name, firstUnexpected(words));
        }
        return std::nullopt;
    }

    bool isSet(const char *name) const { return m_parser.isSet(QLatin1String(name)); }
    QString value(const char *name) const { return m_parser.value(QLatin1String(name)); }
    QStringList positional() const { return m_parser.positionalArguments(); }
    // How often options of these names were given.
    qsizetype count(const QStringList &names) const
    {
        const auto given = m_parser.optionNames();
        return std::count_if(
            given.begin(), given.end(), [&](const QString &name) { return names.contains(name); });
    }

private:
    QString firstUnexpected(const QStringList &words) const
    {
        for (qsizetype i = 0; i < words.size(); ++i) {
            const auto &word = words.at(i);
            if (word == QLatin1String("--"))
                break;
            if (!word.startsWith(QLatin1Char('-')) || word.size() == 1)
                continue;
            const bool longForm = word.startsWith(QLatin1String("--"));
            const auto body = word.mid(longForm ? 2 : 1);
            const auto assigned = body.indexOf(QLatin1Char('='));
            const auto name = assigned < 0 ? body : body.left(assigned);
            const auto *option = optionNamed(m_command, name);
            const bool known = option
                && (longForm ? name.size() > 1 : name.size() == 1 && assigned < 0)
                && (assigned < 0 || !option->valueName.isEmpty());
            if (!known)
                return word;
            if (assigned < 0 && !option->valueName.isEmpty())
                ++i;
        }
        return words.value(0);
    }

    const CommandDeclaration &m_command;
    QCommandLineParser m_parser;
};

// "--worker needs a value.": an option given without its value.
QString needsValue(const QString &option)
{
    return QCoreApplication::translate("CommandLine", "%1 needs a value.").arg(option);
}

std::optional<UsageError> parseRunWords(ParsedWords &parsed, const QStringList &words)
{
    return parsed.parse(words, [](const QString &option) {
        return option == QLatin1String("--min-age")
            ? QCoreApplication::translate("CommandLine", "--min-age needs a number of seconds.")
            : needsValue(option);
    });
}

// --force or --min-age, --plan and --worker: how status and history take their reading.
std::optional<UsageError> readRunOptions(
    const CommandDeclaration &declaration, const ParsedWords &parsed, Command &command)
{
    const auto &name = declaration.name;
    if (parsed.count({ QStringLiteral("force"), QStringLiteral("min-age") }) > 1)
        return UsageError { QCoreApplication::translate(
            "CommandLine", "%1: give --force or --min-age once.")
                                .arg(name) };
    if (parsed.isSet("force"))
        command.minimumAge = 0;
    if (parsed.isSet("min-age")) {
        const auto value = parsed.value("min-age");
        bool ok = false;
        command.minimumAge = value.toDouble(&ok);
        if (!ok || !std::isfinite(command.minimumAge) || command.minimumAge < 0)
            return UsageError { QCoreApplication::translate(
                "CommandLine", "%1: --min-age needs a number of seconds, 0 or more, not '%2'.")
                                    .arg(name, value) };
    }
    for (const char *option : { "plan", "worker" }) {
        if (parsed.isSet(option) && parsed.value(option).isEmpty())
            return UsageError { QCoreApplication::translate(
                "CommandLine", "%1: --%2 needs a value.")
                                    .arg(name, QLatin1String(option)) };
    }
    if (parsed.isSet("worker"))
        command.runWorker = parsed.value("worker");
    if (parsed.isSet("plan")) {
        const auto value = parsed.value("plan");
        command.runPlan = planFromRawValue(value);
        if (!command.runPlan)
            return UsageError { QCoreApplication::translate(
                "CommandLine", "%1: unknown plan '%2'; use free or paid.")
                                    .arg(name, value) };
    }
    return std::nullopt;
}

Result parseStatus(const CommandDeclaration &declaration, const QStringList &words)
{
    ParsedWords parsed(declaration);
    if (auto error = parseRunWords(parsed, words))
        return *error;
    if (!parsed.positional().isEmpty())
        return unexpected(declaration.name, parsed.positional().first());
    Command command;
    command.kind = Command::Kind::Status;
    if (auto error = readRunOptions(declaration, parsed, command))
        return *error;
    const QStringList formats { QStringLiteral("json"), QStringLiteral("waybar"),
        QStringLiteral("prometheus") };
    if (parsed.count(formats) > 1)
        return UsageError { QCoreApplication::translate(
            "CommandLine", "status: choose one of --json, --waybar and --prometheus.") };
    for (qsizetype i = 0; i < formats.size(); ++i) {
        if (parsed.isSet(formats.at(i).toLatin1().constData()))
            command.format = OutputFormat(i + 1);
    }
    return command;
}

Result parseHistory(const CommandDeclaration &declaration, const QStringList &words)
{
    ParsedWords parsed(declaration);
    if (auto error = parseRunWords(parsed, words))
        return *error;
    const auto rows = parsed.positional();
    if (rows.size() > 1)
        return unexpected(declaration.name, rows.at(1));
    Command command;
    command.kind = Command::Kind::History;
    if (auto error = readRunOptions(declaration, parsed, command))
        return *error;
    if (parsed.count({ QStringLiteral("json") }) > 1)
        return UsageError { QCoreApplication::translate(
            "CommandLine", "history: give --json once.") };
    if (parsed.isSet("json"))
        command.format = OutputFormat::Json;
    if (!rows.isEmpty()) {
        if (!declaration.words.contains(rows.first()))
            return UsageError { QCoreApplication::translate(
                "CommandLine", "history: unknown row '%1'; use one of %2.")
                                    .arg(rows.first(),
                                        declaration.words.join(QStringLiteral(", "))) };
        command.argument = rows.first();
        command.hasArgument = true;
    }
    return command;
}

Result parseConnect(const CommandDeclaration &declaration, const QStringList &words)
{
    // Never echo a word: it may be a token pasted in the wrong place.
    const auto needsID
        = QCoreApplication::translate("CommandLine", "--account-id needs the Account ID.");
    const UsageError onlyOption { QCoreApplication::translate("CommandLine",
        "connect: the only option is --account-id; the token is read from standard input.") };
    ParsedWords parsed(declaration);
    if (const auto error = parsed.parse(words, [&needsID](const QString &) { return needsID; })) {
        if (error->message.endsWith(needsID))
            return *error;
        return onlyOption;
    }
    if (!parsed.positional().isEmpty() || parsed.count({ QStringLiteral("account-id") }) > 1)
        return onlyOption;
    Command command;
    command.kind = Command::Kind::Connect;
    if (parsed.isSet("account-id")) {
        command.argument = parsed.value("account-id");
        command.hasArgument = true;
    }
    return command;
}

// Words only: the commands whose one option is --help (or worker's --all).
std::variant<QStringList, UsageError> positionalWords(const QStringList &words, ParsedWords &parsed)
{
    if (auto error = parsed.parse(words, [](const QString &option) { return needsValue(option); }))
        return *error;
    return parsed.positional();
}

Result parseAccounts(const CommandDeclaration &declaration, const QStringList &arguments)
{
    ParsedWords parsed(declaration);
    const auto result = positionalWords(arguments, parsed);
    if (const auto *error = std::get_if<UsageError>(&result))
        return *error;
    const auto words = std::get<QStringList>(result);
    Command command;
    command.kind = Command::Kind::Accounts;
    if (words.isEmpty())
        return command;
    const auto action = words.first();
    if (!declaration.words.contains(action))
        return unexpected(declaration.name, action);
    if (words.size() < 2 || words.at(1).isEmpty())
        return UsageError { QCoreApplication::translate(
            "CommandLine", "accounts %1: which account? Give its ID.")
                                .arg(action) };
    if (words.size() > 2)
        return unexpected(declaration.name, words.at(2));
    command.kind = action == QLatin1String("switch") ? Command::Kind::SwitchAccount
                                                     : Command::Kind::RemoveAccount;
    command.argument = words.at(1);
    command.hasArgument = true;
    return command;
}

Result parsePlan(const CommandDeclaration &declaration, const QStringList &arguments)
{
    const auto first = QString::number(BillingCycle::firstStartDay);
    const auto last = QString::number(BillingCycle::lastStartDay);
    ParsedWords parsed(declaration);
    if (auto error = parsed.parse(arguments, [&first, &last](const QString &option) {
            return option == QLatin1String("--cycle-day") ? QCoreApplication::translate(
                       "CommandLine", "--cycle-day needs a day of the month from %1 to %2.")
                                                                .arg(first, last)
                                                          : needsValue(option);
        }))
        return *error;
    const auto words = parsed.positional();
    const qsizetype days = parsed.count({ QStringLiteral("cycle-day") });
    if (words.size() > 1 || (words.isEmpty() && days == 0))
        return UsageError { QCoreApplication::translate(
            "CommandLine", "plan: give one plan, free or paid, or --cycle-day DAY, or both.") };
    if (days > 1)
        return UsageError { QCoreApplication::translate(
            "CommandLine", "plan: give --cycle-day once.") };
    Command command;
    command.kind = Command::Kind::SetPlan;
    if (!words.isEmpty()) {
        command.plan = planFromRawValue(words.first());
        if (!command.plan)
            return UsageError { QCoreApplication::translate(
                "CommandLine", "plan: unknown plan '%1'; use free or paid.")
                                    .arg(words.first()) };
    }
    if (days == 1) {
        const auto value = parsed.value("cycle-day");
        bool ok = false;
        const int day = value.trimmed().toInt(&ok);
        if (!ok || BillingCycle::validStartDay(day) != day)
            return UsageError { QCoreApplication::translate("CommandLine",
                "plan: --cycle-day needs a day of the month from %1 to %2, not '%3'.")
                                    .arg(first, last, value) };
        command.cycleDay = day;
    }
    return command;
}

Result parseWorker(const CommandDeclaration &declaration, const QStringList &arguments)
{
    const UsageError oneWorker { QCoreApplication::translate(
        "CommandLine", "worker: give one Worker name, or --all.") };
    ParsedWords parsed(declaration);
    const auto result = positionalWords(arguments, parsed);
    if (const auto *error = std::get_if<UsageError>(&result))
        return *error;
    const auto *words = std::get_if<QStringList>(&result);
    const bool all = parsed.count({ QStringLiteral("all") }) == 1 && words->isEmpty();
    const bool one = !parsed.isSet("all") && words->size() == 1 && !words->first().isEmpty();
    if (!all && !one)
        return oneWorker;
    Command command;
    command.kind = Command::Kind::SetWorker;
    if (one) {
        command.argument = words->first();
        command.hasArgument = true;
    }
    return command;
}

Result parseTokens(const CommandDeclaration &declaration, const QStringList &arguments)
{
    ParsedWords parsed(declaration);
    const auto result = positionalWords(arguments, parsed);
    if (const auto *error = std::get_if<UsageError>(&result))
        return *error;
    const auto words = std::get<QStringList>(result);
    Command command;
    command.kind = Command::Kind::Tokens;
    if (words.isEmpty())
        return command;
    if (words.size() > 1)
        return unexpected(declaration.name, words.at(1));
    if (!declaration.words.contains(words.first()))
        return UsageError { QCoreApplication::translate(
            "CommandLine", "tokens: choose keyring or file.") };
    command.argument = words.first();
    command.hasArgument = true;
    return command;
}

Result parseServe(const CommandDeclaration &declaration, const QStringList &words)
{
    ParsedWords parsed(declaration);
    if (auto error = parsed.parse(words, needsValue))
        return *error;
    if (!parsed.positional().isEmpty())
        return unexpected(declaration.name, parsed.positional().first());
    if (parsed.value("config").isEmpty())
        return UsageError { QCoreApplication::translate(
            "CommandLine", "serve: give the configuration with --config FILE.") };
    Command command;
    command.kind = Command::Kind::Serve;
    command.configFile = parsed.value("config");
    command.listen = parsed.value("listen");
    return command;
}

Result parseBare(
    Command::Kind kind, const CommandDeclaration &declaration, const QStringList &arguments)
{
    ParsedWords parsed(declaration);
    const auto result = positionalWords(arguments, parsed);
    if (const auto *error = std::get_if<UsageError>(&result))
        return *error;
    const auto words = std::get<QStringList>(result);
    if (!words.isEmpty())
        return unexpected(declaration.name, words.first());
    Command command;
    command.kind = kind;
    return command;
}

} // namespace

QString runEnvironment(const char *name)
{
    return qEnvironmentVariable(name).trimmed();
}

bool givesSettingsForThisRun(const Command &command)
{
    return command.runPlan || command.runWorker || !runEnvironment("CLOUDFLARE_API_TOKEN").isEmpty()
        || !runEnvironment("CLOUDFLARE_ACCOUNT_ID").isEmpty();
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
    const auto *declaration = commandDeclaration(name);
    if (!declaration)
        return UsageError { QCoreApplication::translate(
            "CommandLine", "Unknown command '%1'. Run 'tallyglass-cli --help' for the list.")
                                .arg(name) };
    if (words.contains(QStringLiteral("--help")) || words.contains(QStringLiteral("-h")))
        return helpCommand(commandHelp(*declaration));
    using K = Command::Kind;
    if (name == QLatin1String("status"))
        return parseStatus(*declaration, words);
    if (name == QLatin1String("history"))
        return parseHistory(*declaration, words);
    if (name == QLatin1String("connect"))
        return parseConnect(*declaration, words);
    if (name == QLatin1String("accounts"))
        return parseAccounts(*declaration, words);
    if (name == QLatin1String("plan"))
        return parsePlan(*declaration, words);
    if (name == QLatin1String("worker"))
        return parseWorker(*declaration, words);
    if (name == QLatin1String("tokens"))
        return parseTokens(*declaration, words);
    if (name == QLatin1String("serve"))
        return parseServe(*declaration, words);
    return parseBare(
        name == QLatin1String("workers") ? K::Workers : K::Limits, *declaration, words);
}

} // namespace Tallyglass::Cli
