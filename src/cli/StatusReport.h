#pragma once

#include "CommandLine.h"
#include "RefreshResult.h"
#include "StatusFormat.h"

#include <QString>
#include <QTextStream>

namespace Tallyglass::Cli {

// A problem as the command line says it: without a keyring, with the ways out.
QString explained(const QString &problem);

// Writes status's answer for a result that has a snapshot or a problem, in the
// format asked for, and gives the exit status: failure with a problem, else
// success. The same from the full path and from the quick status.
int writeStatus(
    OutputFormat format, RefreshResult result, const StatusContext &context, QTextStream &out);

} // namespace Tallyglass::Cli
