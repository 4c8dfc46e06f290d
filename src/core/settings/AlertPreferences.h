#pragma once

#include "SettingsSuite.h"

#include <QLatin1String>

namespace Tallyglass {

// The alert options, kept in the application's own preferences (see
// AppPreferences) under the keys below.
struct AlertPreferences
{
    static constexpr QLatin1String enabledKey { "alertsEnabled" }; // bool
    static constexpr QLatin1String thresholdKey { "alertThreshold" }; // number, share of a limit
    static constexpr QLatin1String spikesKey { "spikeAlerts" }; // bool
    static constexpr QLatin1String budgetKey { "chargeBudgetUSD" }; // number; 0 or less: no budget
    // Kept by the alert engine itself.
    static constexpr QLatin1String readingsKey { "alertReadings" }; // data: JSON array
    static constexpr QLatin1String sentKey { "alertsSent" }; // object: note id -> seconds

    bool alertsEnabled = true;
    double alertThreshold = 0.8;
    bool spikeAlerts = true;
    double chargeBudgetUSD = 10;

    friend bool operator==(const AlertPreferences &, const AlertPreferences &) = default;

    // The four options as stored now; a key that is missing or holds a value
    // of another type reads as its default.
    static AlertPreferences read(const SettingsSuite &suite);
};

} // namespace Tallyglass
