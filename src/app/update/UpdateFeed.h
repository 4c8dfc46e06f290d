#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVersionNumber>
#include <optional>

namespace Tallyglass {

// The update feed: a small JSON document signed with the publisher's Ed25519
// key,
//   {"release": "<base64 of the release JSON>",
//    "signature": "<base64 of the Ed25519 signature of those bytes>"}
// whose release JSON is {"version": "1.2.0", "page": "https://…"}: the newest
// version and the page it can be downloaded from. Nothing in it is run.
class UpdateFeed
{
public:
    struct Release
    {
        QVersionNumber version;
        QUrl page; // always an https address
    };

    // The release, or the one line saying why the document is not used.
    struct Reading
    {
        std::optional<Release> release;
        QString problem;
    };

    // A 32-byte Ed25519 public key from its base64 form; nothing when the
    // text is not one.
    static std::optional<QByteArray> publicKey(const QString &base64);

    // Whether signature is publicKey's Ed25519 signature of message.
    static bool verify(
        const QByteArray &message, const QByteArray &signature, const QByteArray &publicKey);

    // The release a feed document announces, only when its signature
    // verifies with publicKey.
    static Reading read(const QByteArray &document, const QByteArray &publicKey);
};

} // namespace Tallyglass
