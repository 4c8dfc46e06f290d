#pragma once

#include "UsageSnapshot.h"

namespace Tallyglass {

// The paid-plan snapshot the widget shows as a placeholder and in the gallery:
// built on first use, then the same for the life of the process.
const UsageSnapshot &sampleSnapshot();

} // namespace Tallyglass
