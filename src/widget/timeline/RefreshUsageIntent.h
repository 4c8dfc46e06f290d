#pragma once

#include "Clock.h"
#include "Storage.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

namespace Tallyglass {

class Network;

// The widget's refresh button: always fetches, and counts each fetch in
// "widgetRefreshCount" so that the button's symbol turns once per refresh.
class RefreshUsageIntent
{
public:
    static QString title();
    // Finishes once the fetch (through network) and the count (in storage's
    // shared suite) are done; nothing to show.
    static QCoro::Task<> perform(
        QPointer<Network> network, Storage storage, Clock clock = systemClock());
};

} // namespace Tallyglass
