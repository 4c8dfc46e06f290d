#include "Commands.h"

#include "AccountStore.h"
#include "CloudflareClient.h"
#include "ConnectFlow.h"
#include "DisplayLine.h"
#include "Formatting.h"
#include "HistoryFormat.h"
#include "LimitsCommand.h"
#include "Resources.h"
#include "RunSettings.h"
#include "ServeCommand.h"
#include "SharedStore.h"
#include "SnapshotSignal.h"
#include "StatusFormat.h"
#include "StatusReport.h"
#include "TokenCheck.h"
#include "TokenPlace.h"
#include "TokensCommand.h"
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

QString notConnected()
{
    return QCoreApplication::translate("Commands", "Not connected. Run tallyglass-cli connect.");
}

QCoro::Task<> announceChange(Storage storage)
{
    // A running app follows the stored settings on this signal.
    co_await SnapshotSignal::post(std::move(storage.folder), SharedStore::snapshotChangedName());
}

QString accountLine(const SavedAccount &account, bool current)
{
    QString line = current ? QStringLiteral("* ") : QStringLiteral("  ");
    line += displayLine(account.name);
    if (account.name != account.id)
        line += QStringLiteral(" (") + displayLine(account.id) + QLatin1Char(')');
    line += QStringLiteral(" \u00b7 ") + planRawValue(account.plan);
    line += QStringLiteral(" \u00b7 ")
        + (account.workerScript.isEmpty() ? QCoreApplication::translate("Commands", "all Workers")
                                          : QCoreApplication::translate("Commands", "Worker %1")
                                                .arg(displayLine(account.workerScript)));
    if (account.cycleDay != BillingCycle::firstStartDay)
        line += QStringLiteral(" \u00b7 ")
            + QCoreApplication::translate("Commands", "cycle from day %1").arg(account.cycleDay);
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
    *terminal.err << QCoreApplication::translate("Commands",
        "accounts %1: no remembered account has the ID '%2'. Run tallyglass-cli accounts for the "
        "list.")
                         .arg(QLatin1String(verb), displayLine(id))
                  << '\n';
    return false;
}

int printAccounts(const UsageSettings &settings, const Terminal &terminal)
{
    if (settings.savedAccounts.isEmpty()) {
        *terminal.err << notConnected() << '\n';
        return ExitNotConnected;
    }
    for (const auto &account : settings.savedAccounts)
        *terminal.out << accountLine(account, account.id == settings.accountID) << '\n';
    return ExitSuccess;
}

// A status that has no result to show: the bar still gets its line.
int statusFailure(
    const Command &command, const QString &problem, int exitStatus, const Terminal &terminal)
{
    if (command.format == OutputFormat::Waybar)
        *terminal.out << waybarStatus(UsageRefresher::Result { std::nullopt, problem, false });
    else
        *terminal.err << problem << '\n';
    return exitStatus;
}

// A reading as status takes it, with the settings it was taken with; or,
// when there is none to show, the exit status after saying why.
struct Reading
{
    RefreshResult result;
    StatusContext context;
    std::optional<int> failure;
};

QCoro::Task<Reading> takeReading(
    Network *network, Storage storage, Command command, Terminal terminal)
{
    const auto run = co_await runSettings(network, storage, command);
    if (!run.error.isEmpty())
        co_return Reading { {}, {}, statusFailure(command, run.error, run.status, terminal) };
    UsageRefresher::Options options;
    options.network = network;
    options.settings = run.settings;
    auto result = co_await UsageRefresher::refresh(storage, command.minimumAge, options);
    if (!result.snapshot && !result.problem) {
        if (command.format == OutputFormat::Waybar)
            *terminal.out << waybarDisconnected(notConnected());
        else
            *terminal.err << notConnected() << '\n';
        co_return Reading { {}, {}, ExitNotConnected };
    }
    const auto settings
        = run.settings ? *run.settings : UsageSettings::loadDocument(storage.shared);
    co_return Reading { std::move(result), StatusContext::of(settings, options.clock()), {} };
}

QCoro::Task<int> status(Network *network, Storage storage, Command command, Terminal terminal)
{
    auto reading = co_await takeReading(network, std::move(storage), command, terminal);
    if (reading.failure)
        co_return *reading.failure;
    co_return writeStatus(
        command.format, std::move(reading.result), reading.context, *terminal.out);
}

QCoro::Task<int> history(Network *network, Storage storage, Command command, Terminal terminal)
{
    auto reading = co_await takeReading(network, std::move(storage), command, terminal);
    if (reading.failure)
        co_return *reading.failure;
    auto &result = reading.result;
    if (result.problem)
        result.problem = explained(*result.problem);
    const auto history
        = result.snapshot ? History::of(*result.snapshot, command.argument) : std::nullopt;
    const auto missing = history ? history->missingDays() : std::nullopt;
    if (!history || missing) {
        if (missing)
            *terminal.err << "history: " << *missing << '\n';
        else if (result.snapshot)
            *terminal.err << QCoreApplication::translate("Commands",
                "history: the stored reading has no such row; 'tallyglass-cli history --force' "
                "fetches every row.")
                          << '\n';
        if (result.problem)
            *terminal.err << problemLine(*result.problem);
        co_return ExitFailure;
    }
    if (command.format == OutputFormat::Json)
        *terminal.out << jsonHistory(*history, result);
    else
        *terminal.out << humanHistory(*history, result, reading.context);
    co_return result.problem ? ExitFailure : ExitSuccess;
}

QCoro::Task<int> connectAccount(
    Network *network, Storage storage, Command command, Terminal terminal)
{
    const auto token = terminal.readToken().trimmed();
    if (token.isEmpty()) {
        *terminal.err << QCoreApplication::translate(
            "Commands", "connect: no token on standard input.")
                      << '\n';
        co_return ExitUsage;
    }
    if (!isSendableToken(token)) {
        *terminal.err << "connect: " << unsendableTokenText() << '\n';
        co_return ExitUsage;
    }
    const bool damaged
        = UsageSettings::loadDocument(storage.shared).stored == UsageSettings::Stored::Damaged;
    const auto outcome = co_await ConnectFlow::connect(
        network, storage.shared, token, command.argument, false, QDateTime::currentDateTimeUtc());
    if (outcome.needsAccountID && !outcome.error) {
        *terminal.err << QCoreApplication::translate("Commands",
            "This token can't list its accounts (it's a user token). Pass --account-id with your "
            "Account ID, or any dashboard URL that contains it.")
                      << '\n';
        co_return ExitFailure;
    }
    if (!outcome.connected()) {
        *terminal.err << explained(displayLine(*outcome.error)) << '\n';
        co_return ExitFailure;
    }
    co_await announceChange(storage);
    const auto copies = storage.shared.damagedCopies();
    if (damaged && !copies.isEmpty())
        *terminal.err << QCoreApplication::translate(
            "Commands", "The damaged settings file was kept as %1.")
                             .arg(copies.last())
                      << '\n';
    *terminal.out << QCoreApplication::translate("Commands", "Connected:") << '\n';
    co_return printAccounts(UsageSettings::loadDocument(storage.shared), terminal);
}

// Loads the settings for a change of the current account's options.
QCoro::Task<std::optional<UsageSettings>> connectedSettings(Storage storage, Terminal terminal)
{
    auto settings = co_await AccountStore::load(std::move(storage.shared));
    if (settings.accountID.isEmpty()) {
        *terminal.err << notConnected() << '\n';
        co_return std::nullopt;
    }
    co_return settings;
}

QCoro::Task<int> saveAndAnnounce(Storage storage, UsageSettings settings, Terminal terminal)
{
    if (const auto error = co_await AccountStore::save(storage.shared, settings)) {
        *terminal.err << explained(error->message()) << '\n';
        co_return ExitFailure;
    }
    co_await announceChange(std::move(storage));
    co_return ExitSuccess;
}

QCoro::Task<int> switchAccount(Storage storage, Command command, Terminal terminal)
{
    auto settings = co_await AccountStore::load(storage.shared);
    if (!checkRemembered(settings, command.argument, "switch", terminal))
        co_return ExitUsage;
    if (settings.accountID != command.argument) {
        settings = co_await AccountStore::switchAccount(
            storage.shared, std::move(settings), command.argument);
        if (const int status = co_await saveAndAnnounce(storage, settings, terminal))
            co_return status;
    }
    co_return printAccounts(UsageSettings::loadDocument(storage.shared), terminal);
}

QCoro::Task<int> removeAccount(Storage storage, Command command, Terminal terminal)
{
    auto settings = co_await AccountStore::load(storage.shared);
    if (!checkRemembered(settings, command.argument, "remove", terminal))
        co_return ExitUsage;
    const auto change = co_await AccountStore::removeAccount(
        storage.shared, std::move(settings), command.argument);
    if (change.error) {
        *terminal.err << explained(change.error->message()) << '\n';
        co_return ExitFailure;
    }
    co_await announceChange(storage);
    const auto left = UsageSettings::loadDocument(storage.shared);
    if (left.savedAccounts.isEmpty())
        co_return ExitSuccess;
    co_return printAccounts(left, terminal);
}

QCoro::Task<int> setPlan(Storage storage, Command command, Terminal terminal)
{
    auto settings = co_await connectedSettings(storage, terminal);
    if (!settings)
        co_return ExitNotConnected;
    settings->plan = command.plan.value_or(settings->plan);
    settings->cycleDay = command.cycleDay.value_or(settings->cycleDay);
    const int status = co_await saveAndAnnounce(std::move(storage), *settings, terminal);
    if (status != ExitSuccess)
        co_return status;
    if (command.plan)
        *terminal.out
            << QCoreApplication::translate("Commands", "Plan: %1").arg(planRawValue(*command.plan))
            << '\n';
    if (command.cycleDay) {
        const auto next = settings->cycle(QDateTime::currentDateTimeUtc()).endDate();
        *terminal.out << QCoreApplication::translate(
            "Commands", "Billing cycle: from day %1 of each month (the next one starts %2)")
                             .arg(QString::number(*command.cycleDay), formatShortDate(next))
                      << '\n';
    }
    co_return status;
}

QCoro::Task<int> setWorker(Storage storage, Command command, Terminal terminal)
{
    auto settings = co_await connectedSettings(storage, terminal);
    if (!settings)
        co_return ExitNotConnected;
    settings->workerScript = command.argument;
    const int status = co_await saveAndAnnounce(std::move(storage), *settings, terminal);
    if (status == ExitSuccess)
        *terminal.out << (command.argument.isEmpty()
                ? QCoreApplication::translate("Commands", "All Workers")
                : QCoreApplication::translate("Commands", "Worker: %1")
                      .arg(displayLine(command.argument)))
                      << '\n';
    co_return status;
}

QCoro::Task<int> listWorkers(Network *network, Storage storage, Command command, Terminal terminal)
{
    const auto run = co_await runSettings(network, storage, std::move(command));
    if (!run.error.isEmpty()) {
        *terminal.err << run.error << '\n';
        co_return run.status;
    }
    UsageSettings settings;
    if (run.settings)
        settings = *run.settings;
    else
        settings = co_await AccountStore::load(std::move(storage.shared));
    if (!settings.isConfigured()) {
        *terminal.err << (settings.tokenUnavailable()
                ? explained(TokenPlace::problemOf(settings.loadedToken.read))
                : notConnected())
                      << '\n';
        co_return settings.tokenUnavailable() ? ExitFailure : ExitNotConnected;
    }
    const auto names = co_await CloudflareClient::listWorkers(
        CloudflareClient(network, settings), QDateTime::currentDateTimeUtc());
    if (!names) {
        *terminal.err << QCoreApplication::translate("Commands", "Couldn't list the Workers: %1")
                             .arg(displayLine(names.error().message()))
                      << '\n';
        co_return ExitFailure;
    }
    if (names.value().isEmpty())
        *terminal.out << QCoreApplication::translate(
            "Commands", "No Worker had requests in the last seven days.")
                      << '\n';
    for (const auto &name : names.value())
        *terminal.out << displayLine(name) << '\n';
    co_return ExitSuccess;
}

} // namespace

QCoro::Task<int> runCommand(Network *network, Storage storage, Command command, Terminal terminal)
{
    using K = Command::Kind;
    if (command.kind != K::Help && command.kind != K::Version && command.kind != K::Limits) {
        // Nothing is guessed from a configuration that cannot be used.
        if (const auto info = Resources::readInfo(); !info.ok())
            co_return statusFailure(command, info.problem, ExitFailure, terminal);
    }
    // Damaged or unreadable stored settings are said in one line; connect
    // keeps such a file aside before it writes a new one.
    if (command.kind != K::Help && command.kind != K::Version && command.kind != K::Limits
        && command.kind != K::Connect && command.kind != K::Serve) {
        const auto stored = UsageSettings::loadDocument(storage.shared);
        if (stored.stored != UsageSettings::Stored::Fine)
            co_return statusFailure(command, stored.storedProblem, ExitFailure, terminal);
    }
    switch (command.kind) {
    case K::Help:
        *terminal.out << command.helpText;
        co_return ExitSuccess;
    case K::Version:
        *terminal.out << "tallyglass-cli " << QCoreApplication::applicationVersion() << '\n';
        co_return ExitSuccess;
    case K::Status:
        co_return co_await status(network, std::move(storage), std::move(command), terminal);
    case K::History:
        co_return co_await history(network, std::move(storage), std::move(command), terminal);
    case K::Connect:
        co_return co_await connectAccount(
            network, std::move(storage), std::move(command), terminal);
    case K::Accounts:
        co_return printAccounts(UsageSettings::loadDocument(storage.shared), terminal);
    case K::SwitchAccount:
        co_return co_await switchAccount(std::move(storage), std::move(command), terminal);
    case K::RemoveAccount:
        co_return co_await removeAccount(std::move(storage), std::move(command), terminal);
    case K::SetPlan:
        co_return co_await setPlan(std::move(storage), std::move(command), terminal);
    case K::SetWorker:
        co_return co_await setWorker(std::move(storage), std::move(command), terminal);
    case K::Workers:
        co_return co_await listWorkers(network, std::move(storage), std::move(command), terminal);
    case K::Limits:
        co_return printLimits(*terminal.out, QDateTime::currentDateTimeUtc());
    case K::Tokens:
        co_return co_await tokensCommand(
            std::move(storage), std::move(command), terminal.out, terminal.err);
    case K::Serve:
        co_return co_await Exporter::serve(network, std::move(storage), command.configFile,
            command.listen, terminal.out, terminal.err);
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
    std::cerr << QCoreApplication::translate("Commands", "Paste your Cloudflare API token: ")
                     .toLocal8Bit()
                     .constData()
              << std::flush;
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
