#pragma once

#include "CommandLine.h"
#include "Storage.h"

#include <QTextStream>
#include <optional>

namespace Tallyglass::Cli::QuickStatus {

// status answered from the stored files (those of storage) alone, exactly as the command's full
// path answers it, without setting up the keyring, the bus or the network, in
// the one common case: no --force, nothing for this run only
// (givesSettingsForThisRun, the rule the full path follows too),
// Info.json and the stored settings fine, tokens in the plain file holding
// the current account's own token, and a stored snapshot of the current scope
// younger than the minimum age. Writes the answer to out and gives the exit
// status. In every other case, a read problem included, writes nothing and
// gives nothing: the full path answers.
std::optional<int> answer(const Storage &storage, const Command &command, QTextStream &out);

} // namespace Tallyglass::Cli::QuickStatus
