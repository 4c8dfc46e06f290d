#include "ClientError.h"

namespace Tallyglass {

QString ClientError::message() const
{
    switch (m_kind) {
    case Kind::Http:
        return QStringLiteral("Cloudflare answered HTTP %1.").arg(m_status);
    case Kind::NotConfigured:
        return QStringLiteral("Connect your Cloudflare account in Tallyglass.");
    case Kind::BadAccountID:
        return QStringLiteral("The account ID should be 32 hex characters.");
    case Kind::GraphQL:
    case Kind::Transport:
        return m_text;
    }
    return m_text;
}

} // namespace Tallyglass
