#pragma once

#include "UsageSnapshot.h"

namespace Tallyglass {

// The paid-plan snapshot the gallery's previews show, and nothing else (a
// placed widget never draws made-up figures): built on first use, then the
// same for the life of the process.
const UsageSnapshot &sampleSnapshot();

} // namespace Tallyglass
