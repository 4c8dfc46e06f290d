#pragma once

#include "CommandLine.h"
#include "Storage.h"

#include <QCoroTask>
#include <QTextStream>

namespace Tallyglass::Cli {

// "tokens": says where API tokens are kept; "tokens keyring" and "tokens file"
// record the user's choice in the shared settings (storage's). No token moves.
QCoro::Task<int> tokensCommand(
    Storage storage, Command command, QTextStream *out, QTextStream *err);

} // namespace Tallyglass::Cli
