#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace Tallyglass::Bench {

// Whether this run is the one rerunScratched() started.
bool inScratchSession();
// Runs this program again with arguments inside dbus-run-session (with the
// test suite's bus configuration), in a scratch HOME with its own XDG
// folders and no display, so nothing of the user's is touched; its exit code.
// TALLYGLASS_BENCH_KEEP keeps the scratch folder.
int rerunScratched(const QStringList &arguments);

// User plus system CPU time of the process so far, in seconds.
double cpuSeconds(qint64 pid);
double median(std::vector<double> values);

} // namespace Tallyglass::Bench
