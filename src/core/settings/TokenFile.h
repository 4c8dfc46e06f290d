#pragma once

#include "SettingsSuite.h"
#include "StoreError.h"
#include "TokenRead.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace Tallyglass {

// The plain-file token mode: tokens in the shared settings suite (readable by
// the user only) under "apiToken" (the legacy key) and "apiToken." followed by
// the account key. Used only where TokenPlace::location() says File.
namespace TokenFile {

// The shared-suite key of an account key.
QString suiteKey(const QString &accountKey);

// The token stored under the account key in the shared suite, read now. A suite file that cannot
// be read or decoded reads as Unavailable.
TokenRead read(const SettingsSuite &shared, const QString &accountKey);

// Stores the token, replacing any earlier one; an empty token deletes it. A
// failed write keeps the earlier token and is reported.
QCoro::Task<std::optional<StoreError>> save(
    SettingsSuite shared, QString token, QString accountKey);

} // namespace TokenFile

} // namespace Tallyglass
