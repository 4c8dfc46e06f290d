#include "XdgUrlOpener.h"

#include <QProcess>

namespace Tallyglass {

bool XdgUrlOpener::open(const QUrl &url)
{
    if (!isWebURL(url))
        return false;
    return QProcess::startDetached(
        QStringLiteral("xdg-open"), { url.toString(QUrl::FullyEncoded) });
}

} // namespace Tallyglass
