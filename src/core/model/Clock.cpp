#include "Clock.h"

namespace Tallyglass {

Clock systemClock()
{
    return [] { return QDateTime::currentDateTimeUtc(); };
}

} // namespace Tallyglass
