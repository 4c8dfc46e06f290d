#pragma once

#include "CommandLine.h"
#include "Storage.h"

#include <QCoroTask>
#include <QTextStream>

namespace Tallyglass {
class Network;
}

namespace Tallyglass::Cli {

// Where a command writes, and how it reads the token.
struct Terminal
{
    QTextStream *out;
    QTextStream *err;
    // Reads the token from standard input, without echo on a terminal.
    std::function<QString()> readToken;
};

// Runs one parsed command on the files of storage to its end and gives its
// exit status; its requests go through network, the program's.
QCoro::Task<int> runCommand(Network *network, Storage storage, Command command, Terminal terminal);

// Reads a secret from standard input: one line without echo when it is a
// terminal (the prompt goes to standard error), otherwise all of it.
QString readTokenFromStandardInput();

} // namespace Tallyglass::Cli
