#include "CommandDeclarations.h"

#include "Catalog.h"

#include <QCoreApplication>
#include <algorithm>

namespace Tallyglass::Cli {

namespace {

OptionDeclaration helpOption()
{
    return { { QStringLiteral("h"), QStringLiteral("help") }, {},
        QCoreApplication::translate("CommandLine", "show this help"), {}, -1 };
}

// The options of the commands that show a refresh: status and history.
QList<OptionDeclaration> ageOptions()
{
    return {
        { { QStringLiteral("force") }, {},
            QCoreApplication::translate("CommandLine", "always ask Cloudflare"), {}, 1 },
        { { QStringLiteral("min-age") }, QStringLiteral("SECONDS"),
            QCoreApplication::translate(
                "CommandLine", "show a stored reading younger than this (default 840)"),
            {}, 1 },
    };
}

QList<OptionDeclaration> runOptions()
{
    return {
        { { QStringLiteral("plan") }, QStringLiteral("free|paid"),
            QCoreApplication::translate(
                "CommandLine", "judge against this plan, for this run only"),
            { QStringLiteral("free"), QStringLiteral("paid") }, 0 },
        { { QStringLiteral("worker") }, QStringLiteral("NAME"),
            QCoreApplication::translate("CommandLine", "measure this Worker, for this run only"),
            {}, 0 },
    };
}

QString runEpilogue()
{
    return QCoreApplication::translate("CommandLine",
        "CLOUDFLARE_API_TOKEN and CLOUDFLARE_ACCOUNT_ID in the environment, when set, are used\n"
        "for this run instead of the connected account; they are never saved.\n"
        "\n"
        "Exit status:\n"
        "  0   fine\n"
        "  1   the refresh failed (network, Cloudflare's answer, the keyring, configuration)\n"
        "  2   not connected\n"
        "  64  bad usage\n");
}

QStringList catalogIDs()
{
    QStringList ids;
    for (const auto &spec : catalog())
        ids << spec.id;
    return ids;
}

// "  workerRequests     Worker requests" for every row.
QString catalogList()
{
    qsizetype width = 0;
    for (const auto &spec : catalog())
        width = std::max(width, spec.id.size());
    QString text;
    for (const auto &spec : catalog())
        text += QStringLiteral("  ") + spec.id.leftJustified(width + 3) + spec.label
            + QLatin1Char('\n');
    return text;
}

CommandDeclaration statusDeclaration()
{
    auto options = ageOptions();
    options << OptionDeclaration { { QStringLiteral("json") }, {},
        QCoreApplication::translate("CommandLine", "the refresh result as one JSON document"), {},
        2 }
            << OptionDeclaration { { QStringLiteral("waybar") }, {},
                   QCoreApplication::translate(
                       "CommandLine", "one line of JSON for a status bar's custom module"),
                   {}, 2 }
            << OptionDeclaration { { QStringLiteral("prometheus") }, {},
                   QCoreApplication::translate("CommandLine",
                       "Prometheus text format, for node_exporter's textfile collector"),
                   {}, 2 };
    options << runOptions();
    return { QStringLiteral("status"),
        QCoreApplication::translate(
            "CommandLine", "show usage (--json, --waybar, --prometheus; --force to refetch)"),
        options, {}, {},
        QCoreApplication::translate("CommandLine",
            "Shows today's and this month's usage of the current account against its plan,\n"
            "and where the bill or the fullest metric is headed by the billing cycle's end.\n"
            "A stored reading younger than --min-age seconds (default 840) is shown without "
            "asking\n"
            "Cloudflare; --force always asks.\n"),
        runEpilogue() };
}

CommandDeclaration historyDeclaration()
{
    auto options = ageOptions();
    options << OptionDeclaration { { QStringLiteral("json") }, {},
        QCoreApplication::translate("CommandLine", "the days as one JSON document"), {}, 0 };
    options << runOptions();
    return { QStringLiteral("history"),
        QCoreApplication::translate("CommandLine", "one metric's figure for each day"), options,
        QStringLiteral("[ROW]"), catalogIDs(),
        QCoreApplication::translate("CommandLine",
            "Shows one metric's figure for each UTC day, from the billing cycle's start (or the\n"
            "first day the stored readings hold) to today, and a sparkline of them. On the free\n"
            "plan each day's share of the daily limit is shown too. ROW is one of the ids below;\n"
            "without it, the metric closest to its limit. The reading is taken as status takes "
            "it.\n"),
        QCoreApplication::translate("CommandLine", "Rows:") + QLatin1Char('\n') + catalogList()
            + QLatin1Char('\n') + runEpilogue() };
}

CommandDeclaration planDeclaration()
{
    return { QStringLiteral("plan"),
        QCoreApplication::translate("CommandLine", "set the plan and the billing cycle's start"),
        { { { QStringLiteral("cycle-day") }, QStringLiteral("DAY"),
            QCoreApplication::translate(
                "CommandLine", "the day of the month the billing cycle starts on, 1 to 28"),
            {}, 0 } },
        QStringLiteral("[free|paid]"), { QStringLiteral("free"), QStringLiteral("paid") },
        QCoreApplication::translate("CommandLine",
            "Sets the Workers plan usage is judged against, the day of the month the account's\n"
            "billing cycle starts on (the day its Workers Paid subscription began; default 1),\n"
            "or both. The month's readings and the pace run over that cycle. Without free or\n"
            "paid the plan stays as it is.\n"),
        {} };
}

QList<CommandDeclaration> declarations()
{
    QList<CommandDeclaration> commands {
        statusDeclaration(),
        historyDeclaration(),
        { QStringLiteral("connect"),
            QCoreApplication::translate(
                "CommandLine", "connect an account with an API token read from standard input"),
            { { { QStringLiteral("account-id") }, QStringLiteral("TEXT"),
                QCoreApplication::translate(
                    "CommandLine", "the Account ID, or a dashboard URL that contains it"),
                {}, 0 } },
            {}, {},
            QCoreApplication::translate("CommandLine",
                "Reads a Cloudflare API token (Account Analytics, read) from standard input, "
                "finds the\n"
                "accounts it can see and remembers them. A token that cannot list its accounts "
                "needs\n"
                "--account-id with the Account ID, or any dashboard URL that contains it. "
                "Billing, read\n"
                "is optional: with it, the paid plan's status shows what Cloudflare has "
                "billed too.\n"),
            {} },
        { QStringLiteral("accounts"),
            QCoreApplication::translate(
                "CommandLine", "list, switch or remove remembered accounts"),
            {}, QStringLiteral("[switch ID | remove ID]"),
            { QStringLiteral("switch"), QStringLiteral("remove") },
            QCoreApplication::translate("CommandLine",
                "Lists the remembered accounts (the current one marked with *), "
                "makes another one current,\n"
                "or forgets one and its token.\n"),
            {}, true },
        planDeclaration(),
        { QStringLiteral("worker"),
            QCoreApplication::translate("CommandLine", "measure one Worker, or --all"),
            { { { QStringLiteral("all") }, {},
                QCoreApplication::translate("CommandLine", "measure all Workers again"), {}, -1 } },
            QStringLiteral("NAME | worker --all"), {},
            QCoreApplication::translate("CommandLine",
                "Measures the Worker metrics for one Worker only, or for all Workers again.\n"),
            {} },
        { QStringLiteral("workers"),
            QCoreApplication::translate("CommandLine", "list the Workers of the last seven days"),
            {}, {}, {},
            QCoreApplication::translate("CommandLine",
                "Lists the current account's Workers of the last seven days, busiest first.\n"
                "CLOUDFLARE_API_TOKEN and CLOUDFLARE_ACCOUNT_ID work as for status.\n"),
            {} },
        { QStringLiteral("limits"),
            QCoreApplication::translate("CommandLine", "show the limits and prices"), {}, {}, {},
            QCoreApplication::translate(
                "CommandLine", "Shows the limits and prices usage is judged by.\n"),
            {} },
        { QStringLiteral("tokens"),
            QCoreApplication::translate(
                "CommandLine", "keep API tokens in the keyring or in a file only you can read"),
            {}, QStringLiteral("[keyring | file]"),
            { QStringLiteral("keyring"), QStringLiteral("file") },
            QCoreApplication::translate("CommandLine",
                "Says where API tokens are kept, or chooses: the desktop's keyring "
                "(Secret Service, the\n"
                "default), or a file in the settings folder that only you can read, for machines\n"
                "without a keyring. No token moves; connect again after a change.\n"),
            {} },
        { QStringLiteral("serve"),
            QCoreApplication::translate("CommandLine", "serve many accounts' usage to Prometheus"),
            { { { QStringLiteral("config") }, QStringLiteral("FILE"),
                  QCoreApplication::translate("CommandLine", "the accounts to measure (JSON)"), {},
                  0, QStringLiteral("json") },
                { { QStringLiteral("listen") }, QStringLiteral("HOST:PORT"),
                    QCoreApplication::translate(
                        "CommandLine", "where to listen (default 127.0.0.1:10150)"),
                    {}, 0 } },
            {}, {},
            QCoreApplication::translate("CommandLine",
                "Serves the usage of the configuration's accounts at /metrics for Prometheus,\n"
                "refreshing each in the background at the configured interval. A scrape never\n"
                "queries Cloudflare. See the README's section for teams for the file's keys.\n"),
            {} },
    };
    for (auto &command : commands)
        command.options.append(helpOption());
    return commands;
}

} // namespace

const QList<CommandDeclaration> &commandDeclarations()
{
    static const QList<CommandDeclaration> commands = declarations();
    return commands;
}

const CommandDeclaration *commandDeclaration(const QString &name)
{
    for (const auto &command : commandDeclarations()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

} // namespace Tallyglass::Cli
