#pragma once

#include "Plan.h"

#include <QString>

namespace Tallyglass {

// "accountID|workerScript|plan", and "|cycleDay" for a billing cycle that
// does not start on the 1st: tells whether a snapshot belongs to the current
// account, Worker filter, plan and cycle. Snapshots stored before cycles keep
// their scope.
inline QString scopeKey(
    const QString &accountID, const QString &workerScript, Plan plan, int cycleDay = 1)
{
    auto key = accountID + QLatin1Char('|') + workerScript + QLatin1Char('|') + planRawValue(plan);
    if (cycleDay != 1)
        key += QLatin1Char('|') + QString::number(cycleDay);
    return key;
}

} // namespace Tallyglass
