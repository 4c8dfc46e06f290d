#pragma once

#include "UsageSnapshot.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace Tallyglass {

// The outcome of one refresh (UsageRefresher), or of the stored answer alone.
struct RefreshResult
{
    std::optional<UsageSnapshot> snapshot; // new, or the stored one of the current scope
    std::optional<QString> problem; // one line when the fetch failed
    bool fetched = false; // a new snapshot came from the network (and was stored, see
                          // UsageRefresher::Options)
    // Cloudflare's rate limit was reached: seconds to wait before asking again.
    std::optional<int> rateLimitWait = std::nullopt;

    friend bool operator==(const RefreshResult &, const RefreshResult &) = default;

    // {"snapshot": stored form, "problem": text, "fetched": bool,
    // "retryAfter": seconds}; absent values omitted.
    QJsonObject toJson() const;
};

} // namespace Tallyglass
