#pragma once

#include "Plan.h"
#include "SavedAccount.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace Tallyglass {

// The current connection: which account, which Worker, which plan, and the
// remembered accounts. The token is never part of the stored document.
struct UsageSettings
{
    QString accountID;
    QString apiToken;
    QString workerScript; // empty: all Workers
    Plan plan = Plan::Free;
    QList<SavedAccount> savedAccounts; // in the order first remembered

    friend bool operator==(const UsageSettings &, const UsageSettings &) = default;

    // Both the account ID and the token are set.
    bool isConfigured() const { return !accountID.isEmpty() && !apiToken.isEmpty(); }

    // The name of the first remembered account with the current ID, else the ID.
    QString accountName() const;

    // "accountID|workerScript|plan".
    QString scopeKey() const;

    // The settings document: every key but the token, always written.
    QByteArray toDocument() const;
    // Missing keys read as defaults; a wrong type, an unknown plan or an
    // incomplete saved account fails the whole document. apiToken is empty.
    static std::optional<UsageSettings> fromDocument(const QByteArray &data);
};

size_t qHash(const UsageSettings &settings, size_t seed = 0);

} // namespace Tallyglass
