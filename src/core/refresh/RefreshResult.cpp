/*
 * Writes a refresh outcome as JSON; "fetched" is always present, the other keys only when set, so
 * readers must test for them.
 */
#include "RefreshResult.h"

namespace Tallyglass {

QJsonObject RefreshResult::toJson() const
{
    QJsonObject json { { QStringLiteral("fetched"), fetched } };
    if (snapshot)
        json.insert(QStringLiteral("snapshot"), snapshot->toJson());
    if (problem)
        json.insert(QStringLiteral("problem"), *problem);
    if (rateLimitWait)
        json.insert(QStringLiteral("retryAfter"), *rateLimitWait);
    return json;
}

} // namespace Tallyglass
