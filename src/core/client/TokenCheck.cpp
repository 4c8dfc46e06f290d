#include "TokenCheck.h"

#include <QCoreApplication>
#include <algorithm>

namespace Tallyglass {

bool isSendableToken(const QString &token)
{
    return std::all_of(token.begin(), token.end(), [](QChar c) {
        const char16_t code = c.unicode();
        return code == u'\t' || (code >= 0x20 && code < 0x7f);
    });
}

QString unsendableTokenText()
{
    return QCoreApplication::translate("TokenCheck",
        "The token holds control characters or non-ASCII text; paste the token exactly as "
        "Cloudflare shows it.");
}

} // namespace Tallyglass
