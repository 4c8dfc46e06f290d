#pragma once

#include "Clock.h"

#include <QCoroTask>
#include <QString>

namespace Tallyglass {

// The widget's refresh button: always fetches, and counts each fetch in
// "widgetRefreshCount" so that the button's symbol turns once per refresh.
class RefreshUsageIntent
{
public:
    static QString title();
    // Finishes once the fetch and the count are done; nothing to show.
    static QCoro::Task<> perform(Clock clock = systemClock());
};

} // namespace Tallyglass
