#pragma once

#include <QByteArray>

namespace Tallyglass::Test {

// A figure of /proc/self/status in KiB ("VmRSS:", "VmHWM:"), or -1.
long memoryKiB(const QByteArray &field);

// Starts the peak (VmHWM) over from the resident memory now; false where
// /proc/self/clear_refs cannot be written.
bool resetPeakMemory();

} // namespace Tallyglass::Test
