#pragma once

#include "ExporterConfig.h"
#include "SettingsSuite.h"

#include <QCoroTask>
#include <QString>

namespace Tallyglass::Exporter {

// An account's API token as read from its source, or why it could not be.
struct AccountToken
{
    QString token;
    QString problem; // one line without the token; empty when token holds it

    // A token file must be a regular file of this user that nobody else may
    // read; a credential one that nobody else may read.
    static AccountToken readFile(const QString &path, bool credential);

    // Reads the account's token now (the keyring through TokenStore, which
    // the shared suite configures).
    static QCoro::Task<AccountToken> read(SettingsSuite shared, ExporterAccount account);

    // The file a credential is read from: $CREDENTIALS_DIRECTORY/<name>;
    // empty without that variable.
    static QString credentialPath(const QString &name);
};

} // namespace Tallyglass::Exporter
