#pragma once

#include <QDateTime>
#include <QTextStream>

namespace Tallyglass::Cli {

// Prints the shipped limits and prices for both plans, as judged at now.
int printLimits(QTextStream &out, const QDateTime &now);

} // namespace Tallyglass::Cli
