#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

namespace Tallyglass::Resources {

// Where a resource file of this deliverable lives: the folder named by
// TALLYGLASS_RESOURCE_DIR when that is set, else the first of the installed
// share folder next to the program, the configured install folder and the
// source tree that holds the file. Empty when the file is nowhere.
QString filePath(const QString &fileName);

// Info.json, read afresh on every call; empty when missing or unreadable.
QJsonObject info();

// A string value of Info.json; empty when missing or not a string.
QString infoString(const QString &key);

// "CFUAPIBaseURL", default https://api.cloudflare.com.
QUrl apiBaseURL();

// "CFUDashboardURL", default https://dash.cloudflare.com.
QUrl dashboardBaseURL();

} // namespace Tallyglass::Resources
