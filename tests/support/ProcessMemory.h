#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace Tallyglass::Test {

// A figure of this process's /proc/self/status in KiB ("VmRSS:", "VmHWM:"),
// or -1.
long memoryKiB(const QByteArray &field);
// The same figure of another process.
long memoryKiB(qint64 pid, const QByteArray &field);

// Starts the peak (VmHWM) over from the resident memory now; false where
// /proc/self/clear_refs cannot be written.
bool resetPeakMemory();

} // namespace Tallyglass::Test
