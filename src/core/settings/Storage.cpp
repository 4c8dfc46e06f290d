/*
 * Turns a folder and a group name into the full set of settings paths; fromEnvironment only picks
 * those two and goes through inFolder, so every Storage built here has the same layout.
 */
#include "Storage.h"

#include "SharedStore.h"

#include <QStandardPaths>

namespace Tallyglass {

namespace {

SettingsSuite groupSuite(const QString &folder, const QString &group)
{
    // Encoding keeps a slash in the group from leading out of the folder.
    return SettingsSuite(folder + QStringLiteral("/group.") + SettingsSuite::safeFileName(group)
        + QStringLiteral(".json"));
}

} // namespace

Storage Storage::inFolder(const QString &folder, const QString &group)
{
    // Filled by position: the five suites share one type, so swapping two would still compile and
    // mix up their files.
    return Storage { folder, group, groupSuite(folder, group),
        groupSuite(folder, group + QStringLiteral(".history")),
        groupSuite(folder, group + QStringLiteral(".scopes")),
        groupSuite(folder, group + QStringLiteral(".refresh")),
        SettingsSuite(folder + QStringLiteral("/tallyglass.json")),
        folder + QStringLiteral("/widgets.json") };
}

Storage Storage::fromEnvironment()
{
    return inFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/tallyglass"),
        SharedStore::appGroup());
}

bool Storage::ensureFolder() const
{
    return SettingsSuite::ensureFolder(folder);
}

} // namespace Tallyglass
