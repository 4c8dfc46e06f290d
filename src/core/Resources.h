#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

namespace Tallyglass::Resources {

// Where a resource file of this deliverable lives: the folder named by
// TALLYGLASS_RESOURCE_DIR when that is set, else the first of the installed
// share folder next to the program (in bin), the
// configured install folder and the source tree that holds an entry of that
// name (a folder in its place counts, so that it is reported rather than
// skipped). When the name is nowhere, the path it was first looked for at.
QString filePath(const QString &fileName);

// The same search without TALLYGLASS_RESOURCE_DIR, for the files that ship
// with the programs rather than configure them (the autostart templates).
QString bundledFilePath(const QString &fileName);

// Info.json as read now: its values, or the one line saying why it cannot be
// used.
struct InfoFile
{
    QString path;
    QJsonObject values; // empty when problem is set
    QString problem; // "Couldn't use <path>: <reason>", empty when fine

    bool ok() const { return problem.isEmpty(); }
};

// Reads Info.json afresh. A file that is missing, unreadable, not a JSON
// object, holds a known key of the wrong type, an address key that is not an
// http or https URL, or no "CFUKeychainGroup" has a problem; configuration is
// never guessed.
InfoFile readInfo();

// Info.json's values; empty when readInfo() has a problem.
QJsonObject info();

// A string value of Info.json; empty when missing, not a string, or the file
// has a problem.
QString infoString(const QString &key);

// "CFUAPIBaseURL", default https://api.cloudflare.com when the key is missing
// or empty; an empty QUrl (nothing is sent) when Info.json has a problem.
QUrl apiBaseURL();

// "CFUDashboardURL", default https://dash.cloudflare.com, as above.
QUrl dashboardBaseURL();

// "CFUSourceURL" and "CFUSponsorURL": the project's source and sponsor pages;
// empty when not given (there is no default) or Info.json has a problem.
QUrl sourceURL();
QUrl sponsorURL();

} // namespace Tallyglass::Resources
