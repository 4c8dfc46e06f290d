#pragma once

#include "StoreError.h"
#include "TokenPlace.h"
#include "TokenRead.h"

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <optional>

namespace Tallyglass {

// The Cloudflare API tokens, one per account key, read afresh on every call,
// in the place TokenPlace::location() names.
//
// The operations are coroutines on the main thread's event loop; shared is the
// shared suite (Storage::shared), which says where the tokens are and holds
// them in the plain-file mode. Every request
// to the secret store has a time-out of a few seconds; a store that does not
// answer in time reads as Unavailable.
namespace TokenStore {

// How long one request to the secret store may take.
constexpr std::chrono::milliseconds requestTimeout { 5000 };

// Never fails. Token bytes that are not UTF-8 read with replacement characters.
// A locked store reads as Unavailable, not as Absent; one that cannot be
// reached at all also says so (noSecretService).
QCoro::Task<TokenRead> read(SettingsSuite shared, QString accountKey);

// Stores the token, replacing any earlier one; an empty token deletes the
// item (a missing item is fine). A failed write keeps the earlier token and
// is reported, in either mode.
QCoro::Task<std::optional<StoreError>> save(
    SettingsSuite shared, QString token, QString accountKey);

// The account's own token, else the legacy one (also for an empty ID). An
// account whose own token is Unavailable gives Unavailable without trying the
// legacy token, which may belong to another account.
QCoro::Task<TokenRead> tokenForAccount(SettingsSuite shared, QString accountID);

} // namespace TokenStore

} // namespace Tallyglass
