#pragma once

#include "Plan.h"

#include <QString>

namespace Tallyglass {

// "accountID|workerScript|plan": tells whether a snapshot belongs to the
// current account, Worker filter and plan.
inline QString scopeKey(const QString &accountID, const QString &workerScript, Plan plan)
{
    return accountID + QLatin1Char('|') + workerScript + QLatin1Char('|') + planRawValue(plan);
}

} // namespace Tallyglass
