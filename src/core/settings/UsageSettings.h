#pragma once

#include "BillingCycle.h"
#include "Plan.h"
#include "SavedAccount.h"
#include "SettingsSuite.h"
#include "TokenRead.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace Tallyglass {

// What the token store gave for one account when a settings value took its token.
struct LoadedToken
{
    QString accountID;
    TokenRead read;

    friend bool operator==(const LoadedToken &, const LoadedToken &) = default;
};

// The current connection: which account, which Worker, which plan, and the
// remembered accounts. The token is never part of the stored document;
// AccountStore loads and saves the settings with their tokens.
struct UsageSettings
{
    QString accountID;
    QString apiToken;
    QString workerScript; // empty: all Workers
    Plan plan = Plan::Free;
    QList<SavedAccount> savedAccounts; // in the order first remembered
    int cycleDay = 1; // the day of the month the billing cycle starts on, 1 to 28

    // Where apiToken came from; set by AccountStore.
    // Not a setting: never stored, and left out of equality and hashing, so two
    // values with the same six settings are equal whatever the store said.
    LoadedToken loadedToken = {};

    // Whether the stored settings could be taken as they are; set by
    // loadDocument(), and like loadedToken not a setting. A value loaded from
    // damaged or unreadable settings holds the defaults.
    enum class Stored {
        Fine, // read, or nothing stored
        Damaged, // the file or its settings document does not decode
        Unreadable, // the file exists but cannot be read
    };
    Stored stored = Stored::Fine;
    // One line naming the file, unless stored is Fine.
    QString storedProblem = {};

    // The six settings, field by field (savedAccounts in order).
    friend bool operator==(const UsageSettings &a, const UsageSettings &b);

    // Both the account ID and the token are set.
    bool isConfigured() const { return !accountID.isEmpty() && !apiToken.isEmpty(); }

    // There is an account, and its token was found, could not be read, or
    // has not been read yet: everything but an account without a stored token.
    // The views show such an account as connected, never asking to connect again.
    bool isConnected() const;

    // There is an account, and its token could not be read because the secret
    // store was locked, did not answer or is missing (apiToken is then empty).
    bool tokenUnavailable() const;

    // The name of the first remembered account with the current ID, else the ID.
    QString accountName() const;

    // "accountID|workerScript|plan", with "|cycleDay" unless the cycle
    // starts on the 1st.
    QString scopeKey() const;

    // The billing cycle holding now.
    BillingCycle cycle(const QDateTime &now) const;

    // The settings document: every key but the token, always written.
    QByteArray toDocument() const;
    // Missing keys read as defaults; a wrong type, an unknown plan or an
    // incomplete saved account fails the whole document. apiToken is empty.
    static std::optional<UsageSettings> fromDocument(const QByteArray &data);

    // The stored settings without a token, at once: the document under
    // "settings" of the shared suite (Storage::shared), or the defaults when it is missing,
    // damaged or unreadable (stored and storedProblem then say which). A
    // document from before remembered accounts comes back with its current
    // account remembered. Writes nothing.
    static UsageSettings loadDocument(const SettingsSuite &shared);

    // Remembers the current account with its Worker filter and plan (adding
    // an entry named by its ID when there is none). Nothing without an account.
    void rememberCurrentAccount();

    // The remembered account with that ID; null when there is none.
    SavedAccount *findSavedAccount(const QString &id);

    // The shared-suite key of the settings document.
    static QString suiteKey();
    // A settings value in the suite's values that is there but does not decode.
    static bool damagedIn(const QJsonObject &suiteValues);
};

size_t qHash(const UsageSettings &settings, size_t seed = 0);

} // namespace Tallyglass
