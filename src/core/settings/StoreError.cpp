#include "StoreError.h"

#include "TokenPlace.h"

#include <QCoreApplication>
#include <cstring>

namespace Tallyglass {

QString StoreError::message() const
{
    if (m_kind == Kind::NoSecretService)
        return TokenPlace::noSecretServiceMessage();
    if (m_kind == Kind::Configuration)
        return m_detail;
    if (m_kind == Kind::File) {
        return QCoreApplication::translate("StoreError", "Couldn't write %1: %2.")
            .arg(m_detail, QString::fromLocal8Bit(std::strerror(m_status)));
    }
    // Store messages may span lines (D-Bus errors sometimes do); ours is one line.
    auto detail = m_detail.simplified();
    if (detail.isEmpty())
        detail = QCoreApplication::translate("StoreError", "error %1").arg(m_status);
    return QCoreApplication::translate("StoreError", "Couldn't save the token in the keyring: %1")
        .arg(detail);
}

} // namespace Tallyglass
