#include "UpdateFeed.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <memory>
#include <openssl/evp.h>
#include <openssl/opensslv.h>

namespace Tallyglass {

namespace {

constexpr qsizetype keyBytes = 32;
constexpr qsizetype signatureBytes = 64;

// The parts of libcrypto a verification needs, loaded at the first one: an
// app at rest, which checks for updates once a day if at all, does not map
// and initialise the library at start.
struct Crypto
{
    decltype(&EVP_PKEY_new_raw_public_key) newPublicKey = nullptr;
    decltype(&EVP_PKEY_free) freeKey = nullptr;
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_DigestVerifyInit) verifyInit = nullptr;
    decltype(&EVP_DigestVerify) verify = nullptr;

    bool complete() const
    {
        return newPublicKey && freeKey && newContext && freeContext && verifyInit && verify;
    }
};

template<typename Function> void resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
}

// Null when libcrypto or one of its functions is missing.
const Crypto *loadCrypto()
{
    static const Crypto crypto = [] {
        QLibrary library(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
        Crypto loaded;
        resolve(library, "EVP_PKEY_new_raw_public_key", loaded.newPublicKey);
        resolve(library, "EVP_PKEY_free", loaded.freeKey);
        resolve(library, "EVP_MD_CTX_new", loaded.newContext);
        resolve(library, "EVP_MD_CTX_free", loaded.freeContext);
        resolve(library, "EVP_DigestVerifyInit", loaded.verifyInit);
        resolve(library, "EVP_DigestVerify", loaded.verify);
        return loaded;
    }();
    return crypto.complete() ? &crypto : nullptr;
}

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
    const auto *crypto = loadCrypto();
    if (!crypto || publicKey.size() != keyBytes || signature.size() != signatureBytes)
        return false;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        crypto->newPublicKey(EVP_PKEY_ED25519, nullptr,
            reinterpret_cast<const unsigned char *>(publicKey.constData()), keyBytes),
        crypto->freeKey);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(
        crypto->newContext(), crypto->freeContext);
    if (!key || !context
        || crypto->verifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return crypto->verify(context.get(),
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
