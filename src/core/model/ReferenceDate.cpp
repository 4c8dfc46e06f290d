#include "ReferenceDate.h"

#include "UtcCalendar.h"

#include <cmath>

namespace Tallyglass {

namespace {
// 2001-01-01T00:00:00Z in milliseconds since the Unix epoch.
constexpr qint64 referenceEpochMs = 978307200000LL;
// Keeps conversions well inside QDateTime's range and away from undefined
// float-to-integer casts.
constexpr double maxAbsSeconds = 1.0e13;
} // namespace

double toReferenceSeconds(const QDateTime &moment)
{
    return double(moment.toMSecsSinceEpoch() - referenceEpochMs) / 1000.0;
}

QDateTime fromReferenceSeconds(double seconds)
{
    if (!std::isfinite(seconds) || std::fabs(seconds) > maxAbsSeconds)
        return {};
    const auto ms = qint64(std::llround(seconds * 1000.0));
    return UtcCalendar::fromMSecsSinceEpoch(referenceEpochMs + ms);
}

} // namespace Tallyglass
