#pragma once

#include "SettingsSuite.h"
#include "StoreError.h"
#include "UsageSnapshot.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace Tallyglass::ScopeSnapshots {

// The snapshots of scopes that are not the current one (another account,
// Worker or plan given for one run), in a file of their own beside the
// shared suite (Storage::scopes), so that a status bar watching a second account reuses its
// reading within the minimum age. At most keptScopes, the least recently
// stored dropped first.
constexpr int keptScopes = 8;

// The stored snapshot of scope; nothing when none is kept or it cannot be read.
std::optional<UsageSnapshot> load(const SettingsSuite &suite, const QString &scope);

// Stores the snapshot under its source scope, replacing that scope's one.
QCoro::Task<std::optional<StoreError>> save(SettingsSuite suite, UsageSnapshot snapshot);

} // namespace Tallyglass::ScopeSnapshots
