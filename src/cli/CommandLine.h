#pragma once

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
        Connect,
        Accounts,
        SwitchAccount,
        RemoveAccount,
        SetPlan,
        SetWorker,
        Workers,
        Limits,
        Tokens,
    };

    Kind kind = Kind::Help;
    QString helpText; // Help: what to print
    double minimumAge = 840; // Status
    OutputFormat format = OutputFormat::Human; // Status
    QString argument; // account ID, Worker name, --account-id text, or Tokens' place
    bool hasArgument = false;
    Plan plan = Plan::Free; // SetPlan
    std::optional<Plan> runPlan; // Status: --plan, for this run only
    std::optional<QString> runWorker; // Status: --worker, for this run only
};

// What went wrong with the words of a command: one line, exit status 64.
struct UsageError
{
    QString message;
};

// Parses the arguments after the program name. Never touches any state.
std::variant<Command, UsageError> parseCommandLine(const QStringList &arguments);

// The overview printed by --help and on a bare invocation.
QString overviewHelp();

} // namespace Tallyglass::Cli
