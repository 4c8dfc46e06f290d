// The stored snapshot, read back from the shared suite. What decodes must
// encode and decode again to an equal snapshot, and the ranking must hold.
#include "FuzzCheck.h"
#include "UsageSnapshot.h"

#include <cmath>

using namespace Tallyglass;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto snapshot = UsageSnapshot::fromJsonBytes(
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!snapshot)
        return 0;
    const auto again = UsageSnapshot::fromJsonBytes(snapshot->toJsonBytes());
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->toJsonBytes() == snapshot->toJsonBytes());
    const auto ranked = rankedValues(*snapshot);
    FUZZ_CHECK(ranked.size() <= snapshot->values.size());
    fullestValue(*snapshot);
    qHash(*snapshot);
    return 0;
}
