#include "HttpTransport.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace Tallyglass {

namespace {

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

QString shownAddress(const QUrl &url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemovePath);
}

} // namespace

QString oneLine(const QString &text)
{
    return text.simplified();
}

QByteArray HttpTransport::userAgent()
{
    return QByteArrayLiteral("Tallyglass/" TALLYGLASS_VERSION);
}

QString HttpTransport::refusal(const QUrl &url, bool withToken)
{
    const bool valid = url.isValid() && !url.host().isEmpty();
    const auto scheme = url.scheme().toLower();
    if (valid
        && (scheme == QLatin1String("https")
            || (scheme == QLatin1String("http") && isLoopbackHost(url.host()))))
        return {};
    if (!withToken)
        return QCoreApplication::translate(
            "HttpTransport", "Refusing to fetch %1: not an HTTPS address.")
            .arg(shownAddress(url));
    if (!valid)
        return QCoreApplication::translate(
            "HttpTransport", "The Cloudflare API address is not a valid web address.");
    if (scheme == QLatin1String("http")) {
        return QCoreApplication::translate(
            "HttpTransport", "Refusing to send the API token over plain HTTP to %1.")
            .arg(url.host());
    }
    return QCoreApplication::translate(
        "HttpTransport", "Refusing to send the API token to %1, which is not an HTTPS address.")
        .arg(shownAddress(url));
}

} // namespace Tallyglass
