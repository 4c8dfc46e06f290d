#include "AccountStore.h"

#include "TokenStore.h"

#include <cerrno>

namespace Tallyglass {

namespace {

QCoro::Task<UsageSettings> withToken(SettingsSuite shared, UsageSettings settings)
{
    const auto read = co_await TokenStore::tokenForAccount(std::move(shared), settings.accountID);
    settings.apiToken = read.token;
    settings.loadedToken = { settings.accountID, read };
    co_return settings;
}

// Writes token under the account's key unless the store holds it already.
QCoro::Task<std::optional<StoreError>> storeToken(
    SettingsSuite shared, QString accountID, QString token, LoadedToken loaded)
{
    const auto key = TokenPlace::accountKey(accountID);
    const bool loadedForAccount = loaded.accountID == accountID;
    if (token.isEmpty()) {
        // Only a token that was there to see is deleted: an empty one from a
        // read that found nothing, or could not read, says nothing about it.
        if (loadedForAccount && loaded.read.status != TokenRead::Status::Found)
            co_return std::nullopt;
        co_return co_await TokenStore::save(shared, QString(), key);
    }
    const auto stored = co_await TokenStore::read(shared, key);
    if (stored == TokenRead::found(token))
        co_return std::nullopt;
    // A store that cannot be read now is left alone as long as the token is
    // the one loaded from it.
    if (stored.status == TokenRead::Status::Unavailable && loadedForAccount
        && loaded.read == TokenRead::found(token))
        co_return std::nullopt;
    co_return co_await TokenStore::save(shared, token, key);
}

} // namespace

QCoro::Task<UsageSettings> AccountStore::load(SettingsSuite shared)
{
    auto settings = UsageSettings::loadDocument(shared);
    co_return co_await withToken(std::move(shared), std::move(settings));
}

QCoro::Task<std::optional<StoreError>> AccountStore::save(
    SettingsSuite shared, UsageSettings settings)
{
    auto error
        = co_await storeToken(shared, settings.accountID, settings.apiToken, settings.loadedToken);
    if (error)
        co_return error;
    settings.rememberCurrentAccount();
    const auto stored = shared.read();
    if (stored.state == SettingsSuite::State::Read && UsageSettings::damagedIn(stored.values)
        && !shared.keepCopyAside())
        co_return StoreError::file(errno ? errno : EIO, shared.filePath());
    auto value = SettingsSuite::encodeData(settings.toDocument());
    co_return co_await SettingsSuite::writeValue(
        std::move(shared), UsageSettings::suiteKey(), std::move(value));
}

QCoro::Task<UsageSettings> AccountStore::switchAccount(
    SettingsSuite shared, UsageSettings settings, QString id)
{
    settings.rememberCurrentAccount();
    const auto account = settings.findSavedAccount(id);
    if (!account)
        co_return settings;
    settings.accountID = id;
    settings.workerScript = account->workerScript;
    settings.plan = account->plan;
    settings.cycleDay = account->cycleDay;
    co_return co_await withToken(std::move(shared), std::move(settings));
}

QCoro::Task<AccountChange> AccountStore::addListedAccounts(
    SettingsSuite shared, UsageSettings settings, QList<SavedAccount> listed, QString token)
{
    if (listed.isEmpty())
        co_return AccountChange { settings, std::nullopt };
    for (const auto &account : listed) {
        auto error = co_await TokenStore::save(shared, token, TokenPlace::accountKey(account.id));
        if (error)
            co_return AccountChange { settings, error };
    }
    settings.rememberCurrentAccount();
    bool currentListed = false;
    for (const auto &account : listed) {
        currentListed = currentListed || account.id == settings.accountID;
        if (auto known = settings.findSavedAccount(account.id))
            known->name = account.name;
        else
            settings.savedAccounts.append(
                SavedAccount { account.id, account.name, QString(), settings.plan });
    }
    const auto current = currentListed ? settings.accountID : listed.first().id;
    // Not folded into the braces below: GCC 12 frees the awaited value too
    // early when a co_await sits inside a braced initializer.
    auto switched = co_await switchAccount(std::move(shared), std::move(settings), current);
    co_return AccountChange { std::move(switched), std::nullopt };
}

QCoro::Task<AccountChange> AccountStore::removeAccount(
    SettingsSuite shared, UsageSettings settings, QString id)
{
    const auto before = settings;
    const auto key = TokenPlace::accountKey(id);
    const auto ownToken = co_await TokenStore::read(shared, key);
    if (auto deleted = co_await TokenStore::save(shared, QString(), key))
        co_return AccountChange { before, deleted };
    settings.savedAccounts.removeIf(
        [&id](const SavedAccount &account) { return account.id == id; });
    TokenRead legacyToken;
    if (settings.savedAccounts.isEmpty()) {
        legacyToken = co_await TokenStore::read(shared, TokenPlace::legacyAccountKey());
        // Failures are ignored: the settings are reset either way.
        co_await TokenStore::save(shared, QString(), TokenPlace::legacyAccountKey());
        settings = UsageSettings();
    } else if (settings.accountID == id) {
        // Not remembered again on the way out.
        settings.accountID.clear();
        const auto next = settings.savedAccounts.first().id;
        settings = co_await switchAccount(shared, std::move(settings), next);
    }
    auto error = co_await save(shared, settings);
    if (!error)
        co_return AccountChange { std::move(settings), std::nullopt };
    // The account stays remembered, so it keeps its token.
    if (ownToken.status == TokenRead::Status::Found)
        co_await TokenStore::save(shared, ownToken.token, key);
    if (legacyToken.status == TokenRead::Status::Found)
        co_await TokenStore::save(shared, legacyToken.token, TokenPlace::legacyAccountKey());
    co_return AccountChange { before, std::move(error) };
}

} // namespace Tallyglass
