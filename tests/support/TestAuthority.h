#pragma once

#include <QString>
#include <QStringList>

namespace Tallyglass::Test {

// Makes, with openssl in folder, a throwaway certificate authority (ca.pem)
// and a certificate it signed for the given host names only (server.pem,
// server.key). Returns openssl's error output, or empty.
QString makeCertificates(
    const QString &folder, const QStringList &names = { QStringLiteral("localhost") });

} // namespace Tallyglass::Test
