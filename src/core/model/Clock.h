#pragma once

#include <QDateTime>
#include <functional>

namespace Tallyglass {

// Where "now" comes from; tests pass their own.
using Clock = std::function<QDateTime()>;

inline Clock systemClock()
{
    return [] { return QDateTime::currentDateTimeUtc(); };
}

} // namespace Tallyglass
