#pragma once

#include "Clock.h"
#include "Storage.h"

#include <QCoroTask>
#include <QString>

namespace Tallyglass {

// The widget's refresh button: always fetches, and counts each fetch in
// "widgetRefreshCount" so that the button's symbol turns once per refresh.
class RefreshUsageIntent
{
public:
    static QString title();
    // Finishes once the fetch and the count (in storage's shared suite) are
    // done; nothing to show.
    static QCoro::Task<> perform(Storage storage, Clock clock = systemClock());
};

} // namespace Tallyglass
