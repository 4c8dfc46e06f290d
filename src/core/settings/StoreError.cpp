#include "StoreError.h"

#include "TokenPlace.h"

#include <cstring>

namespace Tallyglass {

QString StoreError::message() const
{
    if (m_kind == Kind::NoSecretService)
        return TokenPlace::noSecretServiceMessage();
    if (m_kind == Kind::Configuration)
        return m_detail;
    if (m_kind == Kind::File) {
        return QStringLiteral("Couldn't write ") + m_detail + QStringLiteral(": ")
            + QString::fromLocal8Bit(std::strerror(m_status)) + QLatin1Char('.');
    }
    // Store messages may span lines (D-Bus errors sometimes do); ours is one line.
    auto detail = m_detail.simplified();
    if (detail.isEmpty())
        detail = QStringLiteral("error ") + QString::number(m_status);
    return QStringLiteral("Couldn't save the token in the keyring: ") + detail;
}

} // namespace Tallyglass
