#pragma once

#include "SettingsSuite.h"
#include "StoreError.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <optional>

namespace Tallyglass::RateLimitWait {

// Cloudflare's rate-limit wait, shared by every program of the group: the
// end of each account's wait on the wall clock, under this key of the
// refresh state suite (Storage::refresh), as
// {"<account ID>": "2025-03-14T09:31:53Z"}.
QString key();

// Whole seconds left (at least 1) of the wait stored for accountID at now;
// nothing when none runs, or when its end lies further ahead than any wait
// Cloudflare may ask for (the clock was set back since it was stored).
std::optional<int> secondsLeft(
    const SettingsSuite &suite, const QString &accountID, const QDateTime &now);

// Stores the end of a wait of seconds from now; the ends of other accounts'
// waits that passed already are dropped.
QCoro::Task<std::optional<StoreError>> start(
    SettingsSuite suite, QString accountID, QDateTime now, int seconds);

} // namespace Tallyglass::RateLimitWait
