#pragma once

#include "SettingsSuite.h"

#include <QString>

namespace Tallyglass {

// The files every program of an application group keeps its state in, all in
// one folder. Each program's main (and the widget plug-in's entry) builds it
// once and passes it to whatever reads or writes them; nothing else finds
// these files by itself.
struct Storage
{
    QString folder; // made private to its owner when first written to
    // The application group the shared files are named after: any name, the
    // empty one included, gives files of its own inside the folder.
    QString group;
    // "group.<group>.json": the settings, the stored snapshot, the tokens in
    // the plain-file mode; read by every program.
    SettingsSuite shared;
    // "group.<group>.history.json": DailyHistory.
    SettingsSuite history;
    // "group.<group>.scopes.json": ScopeSnapshots.
    SettingsSuite scopes;
    // "group.<group>.refresh.json": RefreshLease outcomes and RateLimitWait.
    SettingsSuite refresh;
    // "tallyglass.json": the application's own preferences (AppPreferences,
    // UsageAlerts).
    SettingsSuite preferences;
    // "widgets.json": where the widget host placed its widgets
    // (WidgetPlacements).
    QString widgetPlacements;

    // The files of group in folder.
    static Storage inFolder(const QString &folder, const QString &group);
    // $XDG_CONFIG_HOME/tallyglass (default ~/.config/tallyglass) and the
    // group Info.json names ("CFUAppGroup"), as they are now. For the
    // programs' entries and the tests' fixtures.
    static Storage fromEnvironment();

    // Creates folder if needed, private to its owner; false when that fails.
    bool ensureFolder() const;
};

} // namespace Tallyglass
