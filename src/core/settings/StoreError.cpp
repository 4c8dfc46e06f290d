#include "StoreError.h"

#include "TokenStore.h"

namespace Tallyglass {

QString StoreError::message() const
{
    if (m_kind == Kind::NoSecretService)
        return TokenStore::noSecretServiceMessage();
    if (m_kind == Kind::Configuration)
        return m_storeMessage;
    // Store messages may span lines (D-Bus errors sometimes do); ours is one line.
    auto detail = m_storeMessage.simplified();
    if (detail.isEmpty())
        detail = QStringLiteral("error ") + QString::number(m_status);
    return QStringLiteral("Couldn't save the token in the keyring: ") + detail;
}

} // namespace Tallyglass
