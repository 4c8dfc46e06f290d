#include "TokenStore.h"

#include "KeyringJobs.h"
#include "Resources.h"
#include "TokenFile.h"

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

namespace Tallyglass::TokenStore {

namespace {

// Our own description for the store's silence; it has none to give.
QString noAnswerMessage()
{
    return QCoreApplication::translate("TokenStore", "The keyring did not answer in time");
}

// A request failed: unavailable, or, when no store is there at all, say so.
// Awaited values are named before they are tested: GCC 12 leaks the frame of
// a coroutine awaited inside a condition when it finishes without suspending.
QCoro::Task<TokenRead> unreadable()
{
    const bool reachable = co_await KeyringJobs::serviceReachable(requestTimeout);
    if (reachable)
        co_return TokenRead::unavailable();
    co_return TokenRead::secretServiceMissing();
}

QCoro::Task<TokenRead> readSecretStore(QString key)
{
    // While an earlier request waits on the store, a new one would only queue
    // behind it.
    if (KeyringJobs::stalledJobs() > 0)
        co_return TokenRead::unavailable();
    co_await KeyringJobs::forgetReplacedService(requestTimeout);
    const auto reply = co_await KeyringJobs::read(TokenPlace::service(), key, requestTimeout);
    if (!reply.answered)
        co_return TokenRead::unavailable();
    if (reply.error == QKeychain::NoError)
        co_return TokenRead::found(QString::fromUtf8(reply.data));
    if (reply.error != QKeychain::EntryNotFound) {
        auto failed = co_await unreadable();
        co_return failed;
    }
    auto service = TokenPlace::service();
    const bool locked
        = co_await KeyringJobs::lockedItemExists(std::move(service), key, requestTimeout);
    if (locked)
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
    const auto name = TokenPlace::service();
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
    const bool reachable = co_await KeyringJobs::serviceReachable(requestTimeout);
    if (!reachable)
        co_return StoreError::noSecretService();
    co_return StoreError::keyring(reply.error, reply.message);
}

std::optional<StoreError> misconfigured()
{
    return StoreError::configuration(Resources::readInfo().problem);
}

} // namespace

QCoro::Task<TokenRead> read(SettingsSuite shared, QString accountKey)
{
    switch (TokenPlace::location(shared)) {
    case TokenPlace::Location::File:
        co_return TokenFile::read(shared, accountKey);
    case TokenPlace::Location::Misconfigured:
        co_return TokenRead::unavailable();
    case TokenPlace::Location::Keyring:
        break;
    }
    co_return co_await readSecretStore(accountKey);
}

QCoro::Task<std::optional<StoreError>> save(SettingsSuite shared, QString token, QString accountKey)
{
    switch (TokenPlace::location(shared)) {
    case TokenPlace::Location::File:
        co_return co_await TokenFile::save(
            std::move(shared), std::move(token), std::move(accountKey));
    case TokenPlace::Location::Misconfigured:
        co_return misconfigured();
    case TokenPlace::Location::Keyring:
        break;
    }
    co_return co_await saveSecretStore(std::move(token), std::move(accountKey));
}

QCoro::Task<TokenRead> tokenForAccount(SettingsSuite shared, QString accountID)
{
    if (!accountID.isEmpty()) {
        auto own = co_await read(shared, TokenPlace::accountKey(accountID));
        if (own.status == TokenRead::Status::Unavailable || !own.token.isEmpty())
            co_return own;
    }
    co_return co_await read(std::move(shared), TokenPlace::legacyAccountKey());
}

} // namespace Tallyglass::TokenStore
