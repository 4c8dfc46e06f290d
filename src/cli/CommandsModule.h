#pragma once

#include "CommandLine.h"
#include "Storage.h"

// The commands live in a module of their own, which tallyglass-cli loads only
// when the quick status cannot answer: the keyring, the bus, the network and
// the exporter's HTTP server, and the libraries they bring, are then loaded
// only by the runs that use them.

namespace Tallyglass::Cli::CommandsModule {

inline constexpr char fileName[] = "tallyglass-cli-commands.so";
// The module's one entry: runs command on storage to its end in the running
// QCoreApplication, writing to standard output and error; gives the exit
// status.
inline constexpr char entryName[] = "tallyglassRunCommand";
using Entry = int (*)(const Storage &storage, const Command &command);

} // namespace Tallyglass::Cli::CommandsModule
