#pragma once

#include "SettingsSuite.h"
#include "StoreError.h"
#include "TokenRead.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace Tallyglass {

// Where the Cloudflare API tokens are kept and what they are called, without
// reaching either place (TokenStore reads and writes them).
//
// They live in the desktop's secret store (the Secret Service, through
// QtKeychain) under the service "dev.tallyglass.apiToken", or in the plain-file
// mode in the shared settings suite (see TokenFile). The plain file is used
// only by an explicit choice: an empty "CFUKeychainGroup" in Info.json
// (tests), or the user's own choice kept in the shared suite (headless
// machines). A secret store that is missing, locked or refuses never sends a
// token to the file instead.
namespace TokenPlace {

// "CFUKeychainGroup" of Info.json, read afresh; empty when missing or not a string.
QString accessGroup();

// Where tokens are kept, decided afresh on every call; shared is the shared
// suite (Storage::shared).
enum class Location {
    Keyring,
    File, // the shared settings suite
    Misconfigured, // Info.json cannot be used: no token is read or written
};
Location location(const SettingsSuite &shared);

// The user's own choice of the plain file over the keyring, kept in the
// shared suite under "tokenStorage" ("file"; missing: the keyring). Moves no
// token. The error when the choice could not be written.
bool fileChosen(const SettingsSuite &shared);
QCoro::Task<std::optional<StoreError>> chooseFile(SettingsSuite shared, bool file);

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

} // namespace TokenPlace

} // namespace Tallyglass
