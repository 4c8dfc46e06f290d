#pragma once

#include "Plan.h"
#include "SavedAccount.h"
#include "StoreError.h"
#include "TokenStore.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace Tallyglass {

struct AccountChange;

// What the token store gave for one account when a settings value took its token.
struct LoadedToken
{
    QString accountID;
    TokenRead read;

    friend bool operator==(const LoadedToken &, const LoadedToken &) = default;
};

// The current connection: which account, which Worker, which plan, and the
// remembered accounts. The token is never part of the stored document.
//
// Loading, saving and the account operations are coroutines on the main
// thread that take a value and give one back; they hold nothing between calls
// and read the shared suite and the token store afresh each time.
struct UsageSettings
{
    QString accountID;
    QString apiToken;
    QString workerScript; // empty: all Workers
    Plan plan = Plan::Free;
    QList<SavedAccount> savedAccounts; // in the order first remembered

    // Where apiToken came from; set by load(), switchAccount() and addAccounts().
    // Not a setting: never stored, and left out of equality and hashing, so two
    // values with the same five settings are equal whatever the store said.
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

    // The five settings, field by field (savedAccounts in order).
    friend bool operator==(const UsageSettings &a, const UsageSettings &b);

    // Both the account ID and the token are set.
    bool isConfigured() const { return !accountID.isEmpty() && !apiToken.isEmpty(); }

    // There is an account, and its token could not be read because the secret
    // store was locked, did not answer or is missing (apiToken is then empty).
    bool tokenUnavailable() const;

    // The name of the first remembered account with the current ID, else the ID.
    QString accountName() const;

    // "accountID|workerScript|plan".
    QString scopeKey() const;

    // The settings document: every key but the token, always written.
    QByteArray toDocument() const;
    // Missing keys read as defaults; a wrong type, an unknown plan or an
    // incomplete saved account fails the whole document. apiToken is empty.
    static std::optional<UsageSettings> fromDocument(const QByteArray &data);

    // The stored settings without a token, at once: the document under
    // "settings" of the shared suite, or the defaults when it is missing,
    // damaged or unreadable (stored and storedProblem then say which). A
    // document from before remembered accounts comes back with its current
    // account remembered. Writes nothing.
    static UsageSettings loadDocument();

    // loadDocument() with the current account's token attached: its own, else
    // the legacy one. Never fails; when the token cannot be read apiToken is
    // empty and tokenUnavailable() is true. Writes nothing.
    static QCoro::Task<UsageSettings> load();

    // Stores the token under the current account when the store does not hold
    // it already (a token loaded from the legacy key is so stored under the
    // account's own key), then writes the document with the current account
    // remembered. An emptied token deletes the account's item, but a token that
    // was never read (the store was unavailable) is left alone. When the token
    // cannot be stored, nothing is written and the error comes back; so does
    // a failed write of the document, which then stays as it was. Damaged
    // stored settings are kept aside (SettingsSuite::damagedCopyPath) first.
    static QCoro::Task<std::optional<StoreError>> save(UsageSettings settings);

    // Remembers the current account with its Worker filter and plan (adding
    // an entry named by its ID when there is none). Nothing without an account.
    void rememberCurrentAccount();

    // Remembers the account being left, then makes the remembered account id
    // current with its Worker filter, plan and token. An unknown id changes
    // only the remembering.
    static QCoro::Task<UsageSettings> switchAccount(UsageSettings settings, QString id);

    // Stores token under every listed account (Account: CloudflareClient::Account,
    // or anything with id and name), remembers them (renaming known entries,
    // adding new ones with no Worker filter and the current plan), and keeps
    // the current account if listed, else switches to the first listed one.
    // On a failed store the settings come back unchanged with the error.
    // Saves nothing; the caller saves.
    template<typename Account>
    static QCoro::Task<AccountChange> addAccounts(
        UsageSettings settings, QList<Account> accounts, QString token)
    {
        QList<SavedAccount> listed;
        for (const auto &account : accounts)
            listed.append(SavedAccount { account.id, account.name, {}, Plan::Free });
        return addListedAccounts(std::move(settings), std::move(listed), std::move(token));
    }

    // Deletes the account's token and forgets the account. A removed current
    // account hands over to the first remaining one; removing the last one
    // also deletes the legacy token and resets to the defaults. Then saves.
    // When the token cannot be deleted, or the settings cannot be saved (the
    // deleted tokens are then stored again), the settings come back unchanged
    // with the error.
    static QCoro::Task<AccountChange> removeAccount(UsageSettings settings, QString id);

private:
    static QCoro::Task<AccountChange> addListedAccounts(
        UsageSettings settings, QList<SavedAccount> listed, QString token);
};

// The settings after an account operation, and the error it met, if any.
struct AccountChange
{
    UsageSettings settings;
    std::optional<StoreError> error;
};

size_t qHash(const UsageSettings &settings, size_t seed = 0);

} // namespace Tallyglass
