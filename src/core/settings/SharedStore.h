#pragma once

#include "SettingsSuite.h"
#include "UsageSnapshot.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace Tallyglass::SharedStore {

// "CFUAppGroup" of Info.json, read afresh; empty when missing or not a string.
QString appGroup();

// The group name followed by ".snapshotChanged" (just that with an empty
// group): the name of the cross-process signal, see SnapshotSignal.
QString snapshotChangedName();

// "lastSnapshot": the suite key of the stored snapshot.
QString snapshotKey();

// "widgetRefreshCount": the suite key of how many times the widget's refresh
// button fetched (an integer; missing: none).
QString widgetRefreshCountKey();

// The snapshot stored in the shared suite (Storage::shared); nothing when
// missing or undecodable. Written by SnapshotPublisher.
std::optional<UsageSnapshot> loadSnapshot(const SettingsSuite &shared);

// The account's Workers and Pages page ("/<id>/workers-and-pages" on the
// "CFUDashboardURL" address); the dashboard root for an empty ID. Empty when
// Info.json cannot be used.
QUrl dashboardURL(const QString &accountID);

} // namespace Tallyglass::SharedStore
