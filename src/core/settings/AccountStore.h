#pragma once

#include "StoreError.h"
#include "UsageSettings.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace Tallyglass {

// The settings after an account operation, and the error it met, if any.
struct AccountChange
{
    UsageSettings settings;
    std::optional<StoreError> error;
};

// The stored settings together with their tokens (TokenStore).
//
// Loading, saving and the account operations are coroutines on the main
// thread that take a value and give one back; they hold nothing between calls
// and read the shared suite they are given (Storage::shared) and the token
// store afresh each time.
class AccountStore
{
public:
    // UsageSettings::loadDocument() with the current account's token
    // attached: its own, else the legacy one. Never fails; when the token
    // cannot be read apiToken is empty and tokenUnavailable() is true. Writes
    // nothing.
    static QCoro::Task<UsageSettings> load(SettingsSuite shared);

    // Stores the token under the current account when the store does not hold
    // it already (a token loaded from the legacy key is so stored under the
    // account's own key), then writes the document with the current account
    // remembered. An emptied token deletes the account's item, but a token that
    // was never read (the store was unavailable) is left alone. When the token
    // cannot be stored, nothing is written and the error comes back; so does
    // a failed write of the document, which then stays as it was. Damaged
    // stored settings are kept aside (SettingsSuite::damagedCopyPath) first.
    static QCoro::Task<std::optional<StoreError>> save(
        SettingsSuite shared, UsageSettings settings);

    // Remembers the account being left, then makes the remembered account id
    // current with its Worker filter, plan and token. An unknown id changes
    // only the remembering.
    static QCoro::Task<UsageSettings> switchAccount(
        SettingsSuite shared, UsageSettings settings, QString id);

    // Stores token under every listed account (Account: CloudflareClient::Account,
    // or anything with id and name), remembers them (renaming known entries,
    // adding new ones with no Worker filter and the current plan), and keeps
    // the current account if listed, else switches to the first listed one.
    // On a failed store the settings come back unchanged with the error.
    // Saves nothing; the caller saves.
    template<typename Account>
    static QCoro::Task<AccountChange> addAccounts(
        SettingsSuite shared, UsageSettings settings, QList<Account> accounts, QString token)
    {
        QList<SavedAccount> listed;
        for (const auto &account : accounts)
            listed.append(SavedAccount { account.id, account.name, {}, Plan::Free });
        return addListedAccounts(
            std::move(shared), std::move(settings), std::move(listed), std::move(token));
    }

    // Deletes the account's token and forgets the account. A removed current
    // account hands over to the first remaining one; removing the last one
    // also deletes the legacy token and resets to the defaults. Then saves.
    // When the token cannot be deleted, or the settings cannot be saved (the
    // deleted tokens are then stored again), the settings come back unchanged
    // with the error.
    static QCoro::Task<AccountChange> removeAccount(
        SettingsSuite shared, UsageSettings settings, QString id);

private:
    static QCoro::Task<AccountChange> addListedAccounts(
        SettingsSuite shared, UsageSettings settings, QList<SavedAccount> listed, QString token);
};

} // namespace Tallyglass
