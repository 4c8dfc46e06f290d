#include "CommandHelp.h"

#include <QCoreApplication>
#include <algorithm>

namespace Tallyglass::Cli {

namespace {

constexpr qsizetype usageWidth = 100;

const QString program = QStringLiteral("tallyglass-cli");

QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString optionText(const OptionDeclaration &option)
{
    QStringList names;
    for (const auto &name : option.names)
        names << dashed(name);
    auto text = names.join(QStringLiteral(", "));
    if (!option.valueName.isEmpty())
        text += QLatin1Char(' ') + option.valueName;
    return text;
}

// "[--force | --min-age SECONDS] [--json | ...]": the options of one group share brackets.
QStringList usageItems(const CommandDeclaration &command)
{
    QList<QStringList> items;
    QList<int> groups;
    for (const auto &option : command.options) {
        if (option.group < 0)
            continue;
        auto text = dashed(option.names.last());
        if (!option.valueName.isEmpty())
            text += QLatin1Char(' ') + option.valueName;
        const auto group = option.group > 0 ? groups.indexOf(option.group) : -1;
        if (group >= 0) {
            items[group] << text;
        } else {
            groups << option.group;
            items << QStringList { text };
        }
    }
    QStringList texts;
    for (const auto &item : std::as_const(items))
        texts << QLatin1Char('[') + item.join(QStringLiteral(" | ")) + QLatin1Char(']');
    if (!command.arguments.isEmpty())
        texts << command.arguments;
    return texts;
}

QString usageLine(const CommandDeclaration &command)
{
    const QString start
        = QCoreApplication::translate("CommandLine", "Usage: %1 %2").arg(program, command.name);
    const QString indent(start.size() + 1, QLatin1Char(' '));
    QString text = start;
    qsizetype lineStart = 0;
    for (const auto &item : usageItems(command)) {
        if (text.size() - lineStart + 1 + item.size() > usageWidth
            && text.size() > lineStart + indent.size()) {
            text += QLatin1Char('\n');
            lineStart = text.size();
            text += indent + item;
        } else {
            text += QLatin1Char(' ') + item;
        }
    }
    return text + QLatin1Char('\n');
}

} // namespace

QString commandHelp(const CommandDeclaration &command)
{
    QString text = usageLine(command);
    text += QLatin1Char('\n') + command.description;
    qsizetype width = 0;
    for (const auto &option : command.options)
        width = std::max(width, optionText(option).size());
    text += QLatin1Char('\n') + QCoreApplication::translate("CommandLine", "Options:")
        + QLatin1Char('\n');
    for (const auto &option : command.options) {
        text += QStringLiteral("  ") + optionText(option).leftJustified(width + 3)
            + option.description + QLatin1Char('\n');
    }
    if (!command.epilogue.isEmpty())
        text += QLatin1Char('\n') + command.epilogue;
    return text;
}

QString overviewHelp()
{
    QString commands;
    for (const auto &command : commandDeclarations())
        commands += QStringLiteral("  ") + command.name.leftJustified(12) + command.summary
            + QLatin1Char('\n');
    return QCoreApplication::translate("CommandLine",
        "Usage: tallyglass-cli COMMAND [OPTIONS]\n"
        "\n"
        "Cloudflare Workers usage against your plan's limits, today and this month.\n"
        "\n"
        "Commands:\n"
        "%1"
        "\n"
        "Run 'tallyglass-cli COMMAND --help' for a command's options.\n"
        "Settings live under $XDG_CONFIG_HOME/tallyglass; TALLYGLASS_RESOURCE_DIR names another\n"
        "folder holding Info.json and Limits.json.\n")
        .arg(commands);
}

} // namespace Tallyglass::Cli
