#include "ClientError.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace Tallyglass {

ClientError ClientError::rateLimited(std::optional<int> waitSeconds)
{
    const int wait = std::clamp(waitSeconds.value_or(defaultRateLimitWait), 1, maxRateLimitWait);
    return ClientError(Kind::RateLimited, {}, wait);
}

ClientError ClientError::cancelled()
{
    return transport(
        QCoreApplication::translate("ClientError", "The request to Cloudflare was cancelled."));
}

QString rateLimitText(double waitSeconds)
{
    const double minutes = std::isfinite(waitSeconds) ? std::ceil(waitSeconds / 60) : 1;
    const int shown = int(std::clamp(minutes, 1.0, 1e6));
    return QCoreApplication::translate("ClientError",
        "Cloudflare's rate limit was reached; trying again in %n min.", nullptr, shown);
}

QString ClientError::message() const
{
    switch (m_kind) {
    case Kind::Http:
        return QCoreApplication::translate("ClientError", "Cloudflare answered HTTP %1.")
            .arg(m_status);
    case Kind::NotConfigured:
        return QCoreApplication::translate(
            "ClientError", "Connect your Cloudflare account in Tallyglass.");
    case Kind::BadAccountID:
        return QCoreApplication::translate(
            "ClientError", "The account ID should be 32 hex characters.");
    case Kind::RateLimited:
        return rateLimitText(m_status);
    case Kind::GraphQL:
    case Kind::Transport:
        return m_text;
    }
    return m_text;
}

} // namespace Tallyglass
