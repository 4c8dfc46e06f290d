#include "Commands.h"

#include "CloudflareClient.h"
#include "ConnectFlow.h"
#include "ForeignText.h"
#include "LimitsCommand.h"
#include "SharedStore.h"
#include "SnapshotSignal.h"
#include "StatusFormat.h"
#include "TokenCheck.h"
#include "TokenStore.h"
#include "UsageRefresher.h"
#include "UsageSettings.h"

#include <QCoreApplication>
#include <csignal>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace Tallyglass::Cli {

namespace {

const auto notConnected = QStringLiteral("Not connected. Run tallyglass-cli connect.");

void announceChange()
{
    // A running app follows the stored settings on this signal.
    SnapshotSignal::post(SharedStore::snapshotChangedName());
}

QString accountLine(const SavedAccount &account, bool current)
{
    QString line = current ? QStringLiteral("* ") : QStringLiteral("  ");
    line += displayLine(account.name);
    if (account.name != account.id)
        line += QStringLiteral(" (") + displayLine(account.id) + QLatin1Char(')');
    line += QStringLiteral(" \u00b7 ") + planRawValue(account.plan);
    line += account.workerScript.isEmpty()
        ? QStringLiteral(" \u00b7 all Workers")
        : QStringLiteral(" \u00b7 Worker ") + displayLine(account.workerScript);
    return line;
}

// Whether id is a remembered account; says so on standard error when not.
bool checkRemembered(
    const UsageSettings &settings, const QString &id, const char *verb, const Terminal &terminal)
{
    for (const auto &account : settings.savedAccounts) {
        if (account.id == id)
            return true;
    }
    *terminal.err << "accounts " << verb << ": no remembered account has the ID '"
                  << displayLine(id) << "'. Run tallyglass-cli accounts for the list.\n";
    return false;
}

int printAccounts(const UsageSettings &settings, QTextStream &out)
{
    for (const auto &account : settings.savedAccounts)
        out << accountLine(account, account.id == settings.accountID) << '\n';
    return ExitSuccess;
}

QCoro::Task<int> status(Command command, Terminal terminal)
{
    UsageRefresher::Options options;
    const auto result = co_await UsageRefresher::refresh(command.minimumAge, options);
    if (!result.snapshot && !result.problem) {
        *terminal.err << notConnected << '\n';
        co_return ExitNotConnected;
    }
    const auto settings = UsageSettings::loadDocument();
    const StatusContext context { settings.accountID, settings.accountName(), settings.workerScript,
        settings.plan, options.clock() };
    auto &out = *terminal.out;
    switch (command.format) {
    case OutputFormat::Human:
        out << humanStatus(result, context);
        break;
    case OutputFormat::Json:
        out << jsonStatus(result);
        break;
    case OutputFormat::Waybar:
        out << waybarStatus(result);
        break;
    case OutputFormat::Prometheus:
        out << prometheusStatus(result, context);
        break;
    }
    co_return result.problem ? ExitFailure : ExitSuccess;
}

QCoro::Task<int> connectAccount(Command command, Terminal terminal)
{
    const auto token = terminal.readToken().trimmed();
    if (token.isEmpty()) {
        *terminal.err << "connect: no token on standard input.\n";
        co_return ExitUsage;
    }
    if (!isSendableToken(token)) {
        *terminal.err << "connect: " << unsendableTokenText() << '\n';
        co_return ExitUsage;
    }
    const auto outcome = co_await ConnectFlow::connect(
        token, command.argument, false, QDateTime::currentDateTimeUtc());
    if (outcome.needsAccountID && !outcome.error) {
        *terminal.err << "This token can't list its accounts (it's a user token). Pass "
                         "--account-id with your Account ID, or any dashboard URL that contains "
                         "it.\n";
        co_return ExitFailure;
    }
    if (!outcome.connected()) {
        *terminal.err << displayLine(*outcome.error) << '\n';
        co_return ExitFailure;
    }
    announceChange();
    *terminal.out << "Connected:\n";
    co_return printAccounts(UsageSettings::loadDocument(), *terminal.out);
}

// Loads the settings for a change of the current account's options.
QCoro::Task<std::optional<UsageSettings>> connectedSettings(Terminal terminal)
{
    auto settings = co_await UsageSettings::load();
    if (settings.accountID.isEmpty()) {
        *terminal.err << notConnected << '\n';
        co_return std::nullopt;
    }
    co_return settings;
}

QCoro::Task<int> saveAndAnnounce(UsageSettings settings, Terminal terminal)
{
    if (const auto error = co_await UsageSettings::save(settings)) {
        *terminal.err << error->message() << '\n';
        co_return ExitFailure;
    }
    announceChange();
    co_return ExitSuccess;
}

QCoro::Task<int> switchAccount(Command command, Terminal terminal)
{
    auto settings = co_await UsageSettings::load();
    if (!checkRemembered(settings, command.argument, "switch", terminal))
        co_return ExitUsage;
    if (settings.accountID != command.argument) {
        settings = co_await UsageSettings::switchAccount(std::move(settings), command.argument);
        if (const int status = co_await saveAndAnnounce(settings, terminal))
            co_return status;
    }
    co_return printAccounts(UsageSettings::loadDocument(), *terminal.out);
}

QCoro::Task<int> removeAccount(Command command, Terminal terminal)
{
    auto settings = co_await UsageSettings::load();
    if (!checkRemembered(settings, command.argument, "remove", terminal))
        co_return ExitUsage;
    const auto change
        = co_await UsageSettings::removeAccount(std::move(settings), command.argument);
    if (change.error) {
        *terminal.err << change.error->message() << '\n';
        co_return ExitFailure;
    }
    announceChange();
    co_return printAccounts(UsageSettings::loadDocument(), *terminal.out);
}

QCoro::Task<int> setPlan(Command command, Terminal terminal)
{
    auto settings = co_await connectedSettings(terminal);
    if (!settings)
        co_return ExitNotConnected;
    settings->plan = command.plan;
    const int status = co_await saveAndAnnounce(*settings, terminal);
    if (status == ExitSuccess)
        *terminal.out << "Plan: " << planRawValue(command.plan) << '\n';
    co_return status;
}

QCoro::Task<int> setWorker(Command command, Terminal terminal)
{
    auto settings = co_await connectedSettings(terminal);
    if (!settings)
        co_return ExitNotConnected;
    settings->workerScript = command.argument;
    const int status = co_await saveAndAnnounce(*settings, terminal);
    if (status == ExitSuccess)
        *terminal.out << (command.argument.isEmpty()
                ? QStringLiteral("All Workers")
                : QStringLiteral("Worker: ") + displayLine(command.argument))
                      << '\n';
    co_return status;
}

QCoro::Task<int> listWorkers(Terminal terminal)
{
    const auto settings = co_await UsageSettings::load();
    if (!settings.isConfigured()) {
        *terminal.err << (settings.tokenUnavailable() ? TokenStore::unavailableMessage()
                                                      : notConnected)
                      << '\n';
        co_return settings.tokenUnavailable() ? ExitFailure : ExitNotConnected;
    }
    const auto names = co_await CloudflareClient::listWorkers(
        CloudflareClient(settings), QDateTime::currentDateTimeUtc());
    if (!names) {
        *terminal.err << "Couldn't list the Workers: " << displayLine(names.error().message())
                      << '\n';
        co_return ExitFailure;
    }
    for (const auto &name : names.value())
        *terminal.out << displayLine(name) << '\n';
    co_return ExitSuccess;
}

} // namespace

QCoro::Task<int> runCommand(Command command, Terminal terminal)
{
    using K = Command::Kind;
    switch (command.kind) {
    case K::Help:
        *terminal.out << command.helpText;
        co_return ExitSuccess;
    case K::Version:
        *terminal.out << "tallyglass-cli " << QCoreApplication::applicationVersion() << '\n';
        co_return ExitSuccess;
    case K::Status:
        co_return co_await status(std::move(command), terminal);
    case K::Connect:
        co_return co_await connectAccount(std::move(command), terminal);
    case K::Accounts:
        co_return printAccounts(UsageSettings::loadDocument(), *terminal.out);
    case K::SwitchAccount:
        co_return co_await switchAccount(std::move(command), terminal);
    case K::RemoveAccount:
        co_return co_await removeAccount(std::move(command), terminal);
    case K::SetPlan:
        co_return co_await setPlan(std::move(command), terminal);
    case K::SetWorker:
        co_return co_await setWorker(std::move(command), terminal);
    case K::Workers:
        co_return co_await listWorkers(terminal);
    case K::Limits:
        co_return printLimits(*terminal.out, QDateTime::currentDateTimeUtc());
    }
    co_return ExitUsage;
}

namespace {

termios savedTerminal {};

// Puts echo back when the prompt is interrupted, then dies of the signal.
void restoreTerminalAndExit(int signal)
{
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

std::string readHiddenLine()
{
    std::string line;
    std::cerr << "Paste your Cloudflare API token: " << std::flush;
    const bool hidden = tcgetattr(STDIN_FILENO, &savedTerminal) == 0;
    if (hidden) {
        for (int signal : { SIGINT, SIGTERM, SIGHUP, SIGQUIT })
            ::signal(signal, restoreTerminalAndExit);
        termios quiet = savedTerminal;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::getline(std::cin, line);
    if (hidden) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
        for (int signal : { SIGINT, SIGTERM, SIGHUP, SIGQUIT })
            ::signal(signal, SIG_DFL);
    }
    std::cerr << '\n';
    return line;
}

} // namespace

QString readTokenFromStandardInput()
{
    constexpr std::size_t maxBytes = 64 * 1024;
    std::string text;
    if (isatty(STDIN_FILENO)) {
        text = readHiddenLine();
    } else {
        char buffer[4096];
        std::size_t got = 0;
        while ((got = fread(buffer, 1, sizeof buffer, stdin)) > 0 && text.size() < maxBytes)
            text.append(buffer, got);
    }
    if (text.size() > maxBytes)
        text.resize(maxBytes);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace Tallyglass::Cli
