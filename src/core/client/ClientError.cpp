#include "ClientError.h"

#include <algorithm>
#include <cmath>

namespace Tallyglass {

ClientError ClientError::rateLimited(std::optional<int> waitSeconds)
{
    const int wait = std::clamp(waitSeconds.value_or(defaultRateLimitWait), 1, maxRateLimitWait);
    return ClientError(Kind::RateLimited, {}, wait);
}

QString rateLimitText(double waitSeconds)
{
    const double minutes = std::isfinite(waitSeconds) ? std::ceil(waitSeconds / 60) : 1;
    return QStringLiteral("Cloudflare's rate limit was reached; trying again in %1 min.")
        .arg(qint64(std::clamp(minutes, 1.0, 1e6)));
}

QString ClientError::message() const
{
    switch (m_kind) {
    case Kind::Http:
        return QStringLiteral("Cloudflare answered HTTP %1.").arg(m_status);
    case Kind::NotConfigured:
        return QStringLiteral("Connect your Cloudflare account in Tallyglass.");
    case Kind::BadAccountID:
        return QStringLiteral("The account ID should be 32 hex characters.");
    case Kind::RateLimited:
        return rateLimitText(m_status);
    case Kind::GraphQL:
    case Kind::Transport:
        return m_text;
    }
    return m_text;
}

} // namespace Tallyglass
