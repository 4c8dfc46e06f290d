#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The commands and their options, declared once: the parser, the help and the
// shell completions read them.
namespace Tallyglass::Cli {

// One option of a command, as parsed, shown in the help and completed by the shells.
struct OptionDeclaration
{
    QStringList names; // without dashes; a one-letter name is a short option
    QString valueName; // empty: a switch
    QString description;
    QStringList values; // the values a shell offers, when they are few
    int group = 0; // options of one group exclude each other; 0: none, -1: not in the usage line
    QString fileSuffix {}; // the value is a file of this kind, for the shells
};

// One command: its options, the words it takes after them, its help.
struct CommandDeclaration
{
    QString name;
    QString summary; // its line in the overview
    QList<OptionDeclaration> options;
    QString arguments; // the usage line's words after the options
    QStringList words; // the first word's choices, when they are few
    QString description; // the help's text after the usage line
    QString epilogue; // the help's text after the options
    bool accountFollowsWord = false; // the first word takes a remembered account's ID
};

// Every command, in the overview's order.
const QList<CommandDeclaration> &commandDeclarations();

// The command of this name, or null.
const CommandDeclaration *commandDeclaration(const QString &name);

} // namespace Tallyglass::Cli
