#include "TokenStore.h"

#include "KeyringJobs.h"
#include "Resources.h"
#include "SharedStore.h"

#include <qt6keychain/keychain.h>

namespace Tallyglass::TokenStore {

namespace {

// Our own description for the store's silence; it has none to give.
QString noAnswerMessage()
{
    return QStringLiteral("The keyring did not answer in time");
}

const auto choiceKey = QStringLiteral("tokenStorage");

// A request failed: unavailable, or, when no store is there at all, say so.
TokenRead unreadable()
{
    if (KeyringJobs::serviceReachable(requestTimeout))
        return TokenRead::unavailable();
    return TokenRead::secretServiceMissing();
}

QCoro::Task<TokenRead> readSecretStore(QString key)
{
    // While an earlier request waits on the store, a new one would only queue
    // behind it.
    if (KeyringJobs::stalledJobs() > 0)
        co_return TokenRead::unavailable();
    co_await KeyringJobs::forgetReplacedService(requestTimeout);
    const auto reply = co_await KeyringJobs::read(service(), key, requestTimeout);
    if (!reply.answered)
        co_return TokenRead::unavailable();
    if (reply.error == QKeychain::NoError)
        co_return TokenRead::found(QString::fromUtf8(reply.data));
    if (reply.error != QKeychain::EntryNotFound)
        co_return unreadable();
    if (co_await KeyringJobs::lockedItemExists(service(), key, requestTimeout))
        co_return TokenRead::unavailable();
    co_return TokenRead::absent();
}

// How to put back what read found, should a change reported as failed land later.
KeyringUndo undoFor(const TokenRead &earlier)
{
    switch (earlier.status) {
    case TokenRead::Status::Found:
        return KeyringUndo::restore(earlier.token);
    case TokenRead::Status::Absent:
        return KeyringUndo::erase();
    case TokenRead::Status::Unavailable:
        break;
    }
    return {};
}

QCoro::Task<std::optional<StoreError>> saveSecretStore(QString token, QString key)
{
    // What is there now, so that a change that answers too late is undone.
    const auto earlier = co_await readSecretStore(key);
    if (KeyringJobs::stalledJobs() > 0)
        co_return StoreError::keyring(QKeychain::OtherError, noAnswerMessage());
    auto undo = undoFor(earlier);
    const auto name = service();
    KeyringReply reply;
    if (token.isEmpty())
        reply = co_await KeyringJobs::remove(name, key, requestTimeout, std::move(undo));
    else
        reply = co_await KeyringJobs::write(name, key, token, requestTimeout, std::move(undo));
    if (!reply.answered)
        co_return StoreError::keyring(QKeychain::OtherError, noAnswerMessage());
    if (reply.error == QKeychain::NoError
        || (token.isEmpty() && reply.error == QKeychain::EntryNotFound))
        co_return std::nullopt;
    if (!KeyringJobs::serviceReachable(requestTimeout))
        co_return StoreError::noSecretService();
    co_return StoreError::keyring(reply.error, reply.message);
}

TokenRead readSharedStore(const QString &key)
{
    const auto document = SharedStore::defaults().read();
    if (document.state == SettingsSuite::State::Unreadable
        || document.state == SettingsSuite::State::Undecodable)
        return TokenRead::unavailable();
    const auto token = document.values.value(sharedStoreKey(key));
    return token.isString() ? TokenRead::found(token.toString()) : TokenRead::absent();
}

QCoro::Task<std::optional<StoreError>> saveSharedStore(QString token, QString key)
{
    auto suite = SharedStore::defaults();
    auto suiteKey = sharedStoreKey(key);
    if (token.isEmpty())
        co_return co_await SettingsSuite::removeValue(std::move(suite), std::move(suiteKey));
    QJsonValue value(token);
    co_return co_await SettingsSuite::writeValue(
        std::move(suite), std::move(suiteKey), std::move(value));
}

std::optional<StoreError> misconfigured()
{
    return StoreError::configuration(Resources::readInfo().problem);
}

} // namespace

QString accessGroup()
{
    return Resources::infoString(QStringLiteral("CFUKeychainGroup"));
}

Location location()
{
    const auto info = Resources::readInfo();
    if (!info.ok())
        return Location::Misconfigured;
    if (info.values.value(QStringLiteral("CFUKeychainGroup")).toString().isEmpty())
        return Location::File;
    return fileChosen() ? Location::File : Location::Keyring;
}

bool fileChosen()
{
    return SharedStore::defaults().string(choiceKey) == QStringLiteral("file");
}

QCoro::Task<std::optional<StoreError>> chooseFile(bool file)
{
    auto suite = SharedStore::defaults();
    QString key = choiceKey;
    if (!file)
        co_return co_await SettingsSuite::removeValue(std::move(suite), std::move(key));
    QJsonValue value(QStringLiteral("file"));
    co_return co_await SettingsSuite::writeValue(
        std::move(suite), std::move(key), std::move(value));
}

QString unavailableMessage()
{
    return QStringLiteral("Couldn't read the token from the keyring.");
}

QString noSecretServiceMessage()
{
    return QStringLiteral("No keyring (Secret Service) can be reached in this session.");
}

QString problemOf(const TokenRead &read)
{
    if (read.status != TokenRead::Status::Unavailable)
        return {};
    if (const auto info = Resources::readInfo(); !info.ok())
        return info.problem;
    return read.noSecretService ? noSecretServiceMessage() : unavailableMessage();
}

QString service()
{
    return QStringLiteral("dev.tallyglass.apiToken");
}

QString accountKey(const QString &accountID)
{
    return QStringLiteral("cloudflare:") + accountID;
}

QString legacyAccountKey()
{
    return QStringLiteral("cloudflare");
}

QString sharedStoreKey(const QString &accountKey)
{
    if (accountKey == legacyAccountKey())
        return QStringLiteral("apiToken");
    return QStringLiteral("apiToken.") + accountKey;
}

QCoro::Task<TokenRead> read(QString accountKey)
{
    switch (location()) {
    case Location::File:
        co_return readSharedStore(accountKey);
    case Location::Misconfigured:
        co_return TokenRead::unavailable();
    case Location::Keyring:
        break;
    }
    co_return co_await readSecretStore(accountKey);
}

QCoro::Task<std::optional<StoreError>> save(QString token, QString accountKey)
{
    switch (location()) {
    case Location::File:
        co_return co_await saveSharedStore(std::move(token), std::move(accountKey));
    case Location::Misconfigured:
        co_return misconfigured();
    case Location::Keyring:
        break;
    }
    co_return co_await saveSecretStore(std::move(token), std::move(accountKey));
}

QCoro::Task<TokenRead> tokenForAccount(QString accountID)
{
    if (!accountID.isEmpty()) {
        auto own = co_await read(accountKey(accountID));
        if (own.status == TokenRead::Status::Unavailable || !own.token.isEmpty())
            co_return own;
    }
    co_return co_await read(legacyAccountKey());
}

} // namespace Tallyglass::TokenStore
