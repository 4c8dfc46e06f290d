#include "UpdateFeed.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <openssl/evp.h>

namespace Tallyglass {

namespace {

constexpr qsizetype keyBytes = 32;
constexpr qsizetype signatureBytes = 64;

std::optional<QByteArray> base64(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(
        value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

UpdateFeed::Reading refused(const char *why)
{
    return UpdateFeed::Reading { std::nullopt, QString::fromLatin1(why) };
}

UpdateFeed::Reading release(const QByteArray &json)
{
    const auto values = QJsonDocument::fromJson(json).object();
    const auto version
        = QVersionNumber::fromString(values.value(QLatin1String("version")).toString());
    const QUrl page(values.value(QLatin1String("page")).toString(), QUrl::StrictMode);
    if (version.isNull())
        return refused("The update feed names no version.");
    if (!page.isValid() || page.scheme() != QLatin1String("https") || page.host().isEmpty())
        return refused("The update feed's download page is not an https address.");
    return UpdateFeed::Reading { UpdateFeed::Release { version, page }, {} };
}

} // namespace

std::optional<QByteArray> UpdateFeed::publicKey(const QString &base64Text)
{
    const auto key = base64(QJsonValue(base64Text));
    if (!key || key->size() != keyBytes)
        return std::nullopt;
    return key;
}

bool UpdateFeed::verify(
    const QByteArray &message, const QByteArray &signature, const QByteArray &publicKey)
{
    if (publicKey.size() != keyBytes || signature.size() != signatureBytes)
        return false;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
            reinterpret_cast<const unsigned char *>(publicKey.constData()), keyBytes),
        &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(
        EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!key || !context
        || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(),
               reinterpret_cast<const unsigned char *>(signature.constData()), signatureBytes,
               reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()))
        == 1;
}

UpdateFeed::Reading UpdateFeed::read(const QByteArray &document, const QByteArray &publicKey)
{
    const auto values = QJsonDocument::fromJson(document).object();
    const auto signedRelease = base64(values.value(QLatin1String("release")));
    const auto signature = base64(values.value(QLatin1String("signature")));
    if (!signedRelease || !signature)
        return refused("The update feed is not a signed release.");
    if (!verify(*signedRelease, *signature, publicKey))
        return refused("The update feed's signature does not verify.");
    return release(*signedRelease);
}

} // namespace Tallyglass
