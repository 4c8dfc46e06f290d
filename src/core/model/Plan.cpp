/*
 * Maps a plan to its JSON word and back; the match is exact and case-sensitive, so "Paid" gives
 * nothing rather than a default.
 */
#include "Plan.h"

namespace Tallyglass {

QString planRawValue(Plan plan)
{
    return plan == Plan::Paid ? QStringLiteral("paid") : QStringLiteral("free");
}

std::optional<Plan> planFromRawValue(const QString &raw)
{
    if (raw == QLatin1String("free"))
        return Plan::Free;
    if (raw == QLatin1String("paid"))
        return Plan::Paid;
    return std::nullopt;
}

QList<Plan> allPlans()
{
    return { Plan::Free, Plan::Paid };
}

} // namespace Tallyglass
