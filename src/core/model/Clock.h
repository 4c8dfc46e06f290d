#pragma once

#include <QDateTime>
#include <functional>

namespace Tallyglass {

// Where "now" comes from; tests pass their own.
using Clock = std::function<QDateTime()>;

// The system's UTC time.
Clock systemClock();

} // namespace Tallyglass
