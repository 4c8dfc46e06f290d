#pragma once

#include "CommandDeclarations.h"

namespace Tallyglass::Cli {

// The overview printed by --help and on a bare invocation.
QString overviewHelp();

// A command's help, built from its declaration.
QString commandHelp(const CommandDeclaration &command);

} // namespace Tallyglass::Cli
