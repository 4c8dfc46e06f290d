#include "CompletionScripts.h"

namespace Tallyglass::Cli {

namespace {

// The remembered account IDs: 32 hexadecimal digits on a line of `accounts`.
const QString accountIDs = QStringLiteral("tallyglass-cli accounts 2>/dev/null | grep -oE "
                                          "'[0-9a-f]{32}'");

QString longName(const OptionDeclaration &option)
{
    return QStringLiteral("--") + option.names.last();
}

QString names(const QList<CommandDeclaration> &commands)
{
    QStringList list;
    for (const auto &command : commands)
        list << command.name;
    return list.join(QLatin1Char(' '));
}

// Text between single quotes, for zsh and bash.
QString singleQuoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("'\\''"))
        + QLatin1Char('\'');
}

// Text between single quotes, for fish.
QString fishQuoted(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("\\'"))
        + QLatin1Char('\'');
}

// bash: what follows an option that takes a value.
QString bashValueBranches(const CommandDeclaration &command)
{
    QString text;
    QStringList free;
    for (const auto &option : command.options) {
        if (option.valueName.isEmpty())
            continue;
        if (!option.values.isEmpty())
            text += QStringLiteral(
                "        %1) COMPREPLY=($(compgen -W \"%2\" -- \"$cur\")); return ;;\n")
                        .arg(longName(option), option.values.join(QLatin1Char(' ')));
        else if (!option.fileSuffix.isEmpty())
            text += QStringLiteral("        %1) _filedir %2; return ;;\n")
                        .arg(longName(option), option.fileSuffix);
        else
            free << longName(option);
    }
    if (!free.isEmpty())
        text += QStringLiteral("        %1) return ;;\n").arg(free.join(QStringLiteral(" | ")));
    if (text.isEmpty())
        return text;
    return QStringLiteral("        case $prev in\n") + text + QStringLiteral("        esac\n");
}

QString bashBranch(const CommandDeclaration &command)
{
    QStringList offers = command.words;
    for (const auto &option : command.options)
        offers << longName(option);
    QString text = QStringLiteral("    %1)\n").arg(command.name) + bashValueBranches(command);
    if (command.accountFollowsWord)
        text += QStringLiteral("        if [[ $cword -eq 3 ]]; then\n"
                               "            COMPREPLY=($(compgen -W \"$(%1)\" -- \"$cur\"))\n"
                               "            return\n"
                               "        fi\n")
                    .arg(accountIDs);
    return text
        + QStringLiteral("        COMPREPLY=($(compgen -W \"%1\" -- \"$cur\"))\n        ;;\n")
              .arg(offers.join(QLatin1Char(' ')));
}

// zsh: one _arguments spec per option.
QString zshOption(const CommandDeclaration &command, const OptionDeclaration &option)
{
    QStringList excluded;
    for (const auto &other : command.options) {
        if (&other != &option && option.group > 0 && other.group == option.group)
            excluded << longName(other);
    }
    QString spec = excluded.isEmpty()
        ? QString()
        : QLatin1Char('(') + excluded.join(QLatin1Char(' ')) + QLatin1Char(')');
    spec += longName(option) + QLatin1Char('[') + option.description + QLatin1Char(']');
    if (!option.valueName.isEmpty()) {
        spec += QLatin1Char(':')
            + QString(option.valueName).replace(QLatin1Char(':'), QStringLiteral("\\:"))
            + QLatin1Char(':');
        if (!option.values.isEmpty())
            spec += QLatin1Char('(') + option.values.join(QLatin1Char(' ')) + QLatin1Char(')');
        else if (!option.fileSuffix.isEmpty())
            spec += QStringLiteral("_files -g \"*.%1\"").arg(option.fileSuffix);
    }
    return singleQuoted(spec);
}

QString zshBranch(const CommandDeclaration &command)
{
    QStringList specs;
    for (const auto &option : command.options)
        specs << zshOption(command, option);
    if (!command.words.isEmpty())
        specs << singleQuoted(
            QStringLiteral("1:word:(%1)").arg(command.words.join(QLatin1Char(' '))));
    if (command.accountFollowsWord)
        specs << singleQuoted(QStringLiteral("2:account ID:_tallyglass_cli_accounts"));
    return QStringLiteral("    %1)\n        _arguments -s \\\n            ").arg(command.name)
        + specs.join(QStringLiteral(" \\\n            ")) + QStringLiteral("\n        ;;\n");
}

QString fishLine(const QString &condition, const QString &offer)
{
    return QStringLiteral("complete -c tallyglass-cli -n \"%1\" %2\n").arg(condition, offer);
}

QString fishCommand(const CommandDeclaration &command)
{
    const auto seen = QStringLiteral("__fish_seen_subcommand_from ") + command.name;
    QString text;
    for (const auto &option : command.options) {
        QString offer = QStringLiteral("-l ") + option.names.last();
        if (!option.fileSuffix.isEmpty())
            offer += QStringLiteral(" -r -F");
        else if (!option.valueName.isEmpty())
            offer += QStringLiteral(" -x");
        if (!option.values.isEmpty())
            offer += QStringLiteral(" -a ") + fishQuoted(option.values.join(QLatin1Char(' ')));
        text += fishLine(seen, offer + QStringLiteral(" -d ") + fishQuoted(option.description));
    }
    if (!command.words.isEmpty()) {
        const auto words = command.words.join(QLatin1Char(' '));
        const auto condition = command.accountFollowsWord
            ? seen + QStringLiteral("; and not __fish_seen_subcommand_from ") + words
            : seen;
        text += fishLine(condition, QStringLiteral("-a ") + fishQuoted(words));
        if (command.accountFollowsWord)
            text += fishLine(seen + QStringLiteral("; and __fish_seen_subcommand_from ") + words,
                QStringLiteral("-a '(tallyglass-cli accounts 2>/dev/null | string match -ar "
                               "\"[0-9a-f]{32}\")'"));
    }
    return text;
}

} // namespace

QString bashCompletion(const QList<CommandDeclaration> &commands)
{
    QString branches;
    for (const auto &command : commands)
        branches += bashBranch(command);
    return QStringLiteral("# bash completion for tallyglass-cli, written from its declarations\n"
                          "\n"
                          "_tallyglass_cli()\n"
                          "{\n"
                          "    local cur prev words cword\n"
                          "    _init_completion || return\n"
                          "\n"
                          "    local commands=\"%1\"\n"
                          "    if [[ $cword -eq 1 ]]; then\n"
                          "        COMPREPLY=($(compgen -W \"$commands --help --version\" -- "
                          "\"$cur\"))\n"
                          "        return\n"
                          "    fi\n"
                          "    case ${words[1]} in\n"
                          "%2"
                          "    esac\n"
                          "}\n"
                          "complete -F _tallyglass_cli tallyglass-cli\n")
        .arg(names(commands), branches);
}

QString zshCompletion(const QList<CommandDeclaration> &commands)
{
    QString described;
    QString branches;
    for (const auto &command : commands) {
        described += QStringLiteral("        ")
            + singleQuoted(command.name + QLatin1Char(':')
                + QString(command.summary).replace(QLatin1Char(':'), QStringLiteral("\\:")))
            + QLatin1Char('\n');
        branches += zshBranch(command);
    }
    return QStringLiteral("#compdef tallyglass-cli\n"
                          "# zsh completion for tallyglass-cli, written from its declarations\n"
                          "\n"
                          "_tallyglass_cli_accounts() {\n"
                          "    local -a ids\n"
                          "    ids=(${(f)\"$(%1)\"})\n"
                          "    _describe 'account ID' ids\n"
                          "}\n"
                          "\n"
                          "_tallyglass_cli() {\n"
                          "    local -a commands\n"
                          "    commands=(\n"
                          "%2"
                          "    )\n"
                          "    if (( CURRENT == 2 )); then\n"
                          "        _describe 'command' commands\n"
                          "        compadd -- --help --version\n"
                          "        return\n"
                          "    fi\n"
                          "    case $words[2] in\n"
                          "%3"
                          "    esac\n"
                          "}\n"
                          "\n"
                          "_tallyglass_cli \"$@\"\n")
        .arg(accountIDs, described, branches);
}

QString fishCompletion(const QList<CommandDeclaration> &commands)
{
    const auto top = QStringLiteral("not __fish_seen_subcommand_from $commands");
    QString text = QStringLiteral("# fish completion for tallyglass-cli, written from its "
                                  "declarations\n"
                                  "\n"
                                  "set -l commands %1\n"
                                  "complete -c tallyglass-cli -f\n")
                       .arg(names(commands));
    text += fishLine(top, QStringLiteral("-l help -d 'show the commands'"));
    text += fishLine(top, QStringLiteral("-l version -d 'show the version'"));
    for (const auto &command : commands)
        text += fishLine(
            top, QStringLiteral("-a %1 -d %2").arg(command.name, fishQuoted(command.summary)));
    for (const auto &command : commands)
        text += QLatin1Char('\n') + fishCommand(command);
    return text;
}

} // namespace Tallyglass::Cli
