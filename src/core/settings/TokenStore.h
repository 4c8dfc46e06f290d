#pragma once

#include "StoreError.h"

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <optional>

namespace Tallyglass {

// What a read of the token store found.
struct TokenRead
{
    enum class Status {
        Found, // token holds the stored text
        Absent, // nothing is stored under the key
        Unavailable, // the store was locked, did not answer in time, or is missing
    };

    Status status = Status::Absent;
    QString token; // empty unless Found
    bool noSecretService = false; // Unavailable because no Secret Service can be reached

    friend bool operator==(const TokenRead &, const TokenRead &) = default;

    static TokenRead found(QString token) { return { Status::Found, std::move(token) }; }
    static TokenRead absent() { return {}; }
    static TokenRead unavailable() { return { Status::Unavailable, {}, false }; }
    static TokenRead secretServiceMissing() { return { Status::Unavailable, {}, true }; }
};

// The Cloudflare API tokens, one per account key, read afresh on every call.
//
// They live in the desktop's secret store (the Secret Service, through
// QtKeychain) under the service "dev.tallyglass.apiToken", or in the plain-file
// mode in the shared settings suite (readable by the user only) under
// "apiToken" (the legacy key) and "apiToken." followed by the account key. The
// plain file is used only by an explicit choice: an empty "CFUKeychainGroup"
// in Info.json (tests), or the user's own choice kept in the shared suite
// (headless machines). A secret store that is missing, locked or refuses never
// sends a token to the file instead.
//
// The operations are coroutines on the main thread's event loop. Every request
// to the secret store has a time-out of a few seconds; a store that does not
// answer in time reads as Unavailable.
namespace TokenStore {

// How long one request to the secret store may take.
constexpr std::chrono::milliseconds requestTimeout { 5000 };

// "CFUKeychainGroup" of Info.json, read afresh; empty when missing or not a string.
QString accessGroup();

// Where tokens are kept, decided afresh on every call.
enum class Location {
    Keyring,
    File, // the shared settings suite
    Misconfigured, // Info.json cannot be used: no token is read or written
};
Location location();

// The user's own choice of the plain file over the keyring, kept in the
// shared suite under "tokenStorage" ("file"; missing: the keyring). Moves no
// token. The error when the choice could not be written.
bool fileChosen();
QCoro::Task<std::optional<StoreError>> chooseFile(bool file);

// What to show instead of data when the current account's token could not be
// read: "Couldn't read the token from the keyring."
QString unavailableMessage();

// "No keyring (Secret Service) can be reached in this session."
QString noSecretServiceMessage();

// The message for a read that gave no token; empty for Found and Absent.
QString problemOf(const TokenRead &read);

// The secret store's service name of every token item.
QString service();

// "cloudflare:" followed by the account ID.
QString accountKey(const QString &accountID);

// "cloudflare": the single token kept before tokens were kept per account.
QString legacyAccountKey();

// The shared-suite key of an account key in the plain-file mode.
QString sharedStoreKey(const QString &accountKey);

// Never fails. Token bytes that are not UTF-8 read with replacement characters.
// A locked store reads as Unavailable, not as Absent; one that cannot be
// reached at all also says so (noSecretService).
QCoro::Task<TokenRead> read(QString accountKey);

// Stores the token, replacing any earlier one; an empty token deletes the
// item (a missing item is fine). A failed write keeps the earlier token and
// is reported, in either mode.
QCoro::Task<std::optional<StoreError>> save(QString token, QString accountKey);

// The account's own token, else the legacy one (also for an empty ID). An
// account whose own token is Unavailable gives Unavailable without trying the
// legacy token, which may belong to another account.
QCoro::Task<TokenRead> tokenForAccount(QString accountID);

} // namespace TokenStore

} // namespace Tallyglass
