#pragma once

#include "CommandDeclarations.h"

// The shells' completions for tallyglass-cli, written from the command
// declarations when the program is built.
namespace Tallyglass::Cli {

QString bashCompletion(const QList<CommandDeclaration> &commands);
QString zshCompletion(const QList<CommandDeclaration> &commands);
QString fishCompletion(const QList<CommandDeclaration> &commands);

} // namespace Tallyglass::Cli
