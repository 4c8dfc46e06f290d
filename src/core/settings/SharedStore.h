#pragma once

#include "SettingsSuite.h"
#include "UsageSnapshot.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace Tallyglass::SharedStore {

// "CFUAppGroup" of Info.json, read afresh; empty when missing or not a string.
QString appGroup();

// The settings suite shared by the app, the widget and the command line.
SettingsSuite defaults();

// The group name followed by ".snapshotChanged".
QString snapshotChangedName();

// The stored "lastSnapshot"; nothing when missing or undecodable.
std::optional<UsageSnapshot> loadSnapshot();

// Writes "lastSnapshot" and posts the snapshotChangedName signal.
void saveSnapshot(const UsageSnapshot &snapshot);

// The account's Workers and Pages page; the dashboard root for an empty ID.
QUrl dashboardURL(const QString &accountID);

} // namespace Tallyglass::SharedStore
