#pragma once

#include "SettingsSuite.h"
#include "StoreError.h"
#include "UsageSnapshot.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace Tallyglass::DailyHistory {

// The daily figures kept per account and Worker filter, in a file of their
// own beside the shared suite: the last 35 UTC days up to the latest fetch,
// for at most 16 scopes (the least recently updated go first). A scope holds
// at most a day per catalog row and day, so the file stays under a few
// hundred kilobytes.
constexpr int keptDays = 35;
constexpr int keptScopes = 16;

// "accountID|workerScript" of a snapshot's source: the plan and the cycle
// judge the figures but do not change them.
QString scopeOf(const UsageSnapshot &snapshot);

// The history document with the snapshot's daily figures merged in: within
// the window it measured (its cycle's start to its fetch day) its figures
// replace the stored ones, a day it has no figure for had no usage; a row
// whose month reading failed keeps its stored days. Days older than keptDays
// or after the fetch day, and scopes beyond keptScopes, are dropped.
void merge(QJsonObject &history, const UsageSnapshot &snapshot);

// The snapshot with each value's daily figures taken from the history
// document's days of its scope.
UsageSnapshot withHistory(UsageSnapshot snapshot, const QJsonObject &history);

// Merges the snapshot into the stored history (Storage::history) and
// returns it with the stored days, with the error when the history could not
// be written (the snapshot then keeps the days it was fetched with).
struct Recorded
{
    UsageSnapshot snapshot;
    std::optional<StoreError> error;
};
QCoro::Task<Recorded> record(SettingsSuite history, UsageSnapshot snapshot);

} // namespace Tallyglass::DailyHistory
