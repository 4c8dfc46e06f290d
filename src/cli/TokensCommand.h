#pragma once

#include "CommandLine.h"

#include <QCoroTask>
#include <QTextStream>

namespace Tallyglass::Cli {

// "tokens": says where API tokens are kept; "tokens keyring" and "tokens file"
// record the user's choice in the shared settings. No token moves.
QCoro::Task<int> tokensCommand(Command command, QTextStream *out, QTextStream *err);

} // namespace Tallyglass::Cli
