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

QCoro::Task<std::optional<StoreError>> saveSecretStore(QString token, QString key)
{
    if (KeyringJobs::stalledJobs() > 0)
        co_return StoreError::keyring(QKeychain::OtherError, noAnswerMessage());
    co_await KeyringJobs::forgetReplacedService(requestTimeout);
    KeyringReply reply;
    if (token.isEmpty())
        reply = co_await KeyringJobs::remove(service(), key, requestTimeout);
    else
        reply = co_await KeyringJobs::write(service(), key, token, requestTimeout);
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
    const auto token = SharedStore::defaults().string(sharedStoreKey(key));
    return token ? TokenRead::found(*token) : TokenRead::absent();
}

void saveSharedStore(const QString &token, const QString &key)
{
    auto suite = SharedStore::defaults();
    if (token.isEmpty())
        suite.remove(sharedStoreKey(key));
    else
        suite.setValue(sharedStoreKey(key), token);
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

bool chooseFile(bool file)
{
    auto suite = SharedStore::defaults();
    return file ? suite.setValue(choiceKey, QStringLiteral("file")) : suite.remove(choiceKey);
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
        saveSharedStore(token, accountKey);
        co_return std::nullopt;
    case Location::Misconfigured:
        co_return misconfigured();
    case Location::Keyring:
        break;
    }
    co_return co_await saveSecretStore(token, accountKey);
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
