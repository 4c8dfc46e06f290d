#pragma once

#include "CommandDeclarations.h"
#include "CommandHelp.h"
#include "Plan.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace Tallyglass::Cli {

// Exit statuses of every command.
enum ExitStatus {
    ExitSuccess = 0,
    ExitFailure = 1, // network, Cloudflare's answer, the secret store, no usable account ID
    ExitNotConnected = 2,
    ExitUsage = 64,
};

enum class OutputFormat { Human, Json, Waybar, Prometheus };

// One parsed invocation.
struct Command
{
    enum class Kind {
        Help,
        Version,
        Status,
        History,
        Connect,
        Accounts,
        SwitchAccount,
        RemoveAccount,
        SetPlan,
        SetWorker,
        Workers,
        Limits,
        Tokens,
        Serve,
    };

    Kind kind = Kind::Help;
    QString helpText; // Help: what to print
    double minimumAge = 840; // Status, History
    OutputFormat format = OutputFormat::Human; // Status, History
    // Account ID, Worker name, --account-id text, Tokens' place, or History's row id
    QString argument;
    bool hasArgument = false;
    std::optional<Plan> plan; // SetPlan: nothing keeps the plan
    std::optional<int> cycleDay; // SetPlan: --cycle-day
    std::optional<Plan> runPlan; // Status, History: --plan, for this run only
    std::optional<QString> runWorker; // Status, History: --worker, for this run only
    QString configFile; // Serve: --config
    QString listen; // Serve: --listen, HOST:PORT; empty: the exporter's default
};

// What went wrong with the words of a command: one line, exit status 64.
struct UsageError
{
    QString message;
};

// Parses the arguments after the program name. Never touches any state.
std::variant<Command, UsageError> parseCommandLine(const QStringList &arguments);

// A variable of the environment for this run: blanks count as unset.
QString runEnvironment(const char *name);

// Whether a command gives anything for this run only: --plan or --worker, or
// CLOUDFLARE_API_TOKEN or CLOUDFLARE_ACCOUNT_ID in the environment.
bool givesSettingsForThisRun(const Command &command);

} // namespace Tallyglass::Cli
