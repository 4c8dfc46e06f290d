#include "AlertPreferences.h"

namespace Tallyglass {

namespace {

bool boolValue(const QJsonObject &values, QLatin1String key, bool fallback)
{
    const auto value = values.value(key);
    return value.isBool() ? value.toBool() : fallback;
}

double numberValue(const QJsonObject &values, QLatin1String key, double fallback)
{
    const auto value = values.value(key);
    return value.isDouble() ? value.toDouble() : fallback;
}

} // namespace

AlertPreferences AlertPreferences::read(const SettingsSuite &suite)
{
    const auto values = suite.values();
    const AlertPreferences defaults;
    return AlertPreferences {
        boolValue(values, enabledKey, defaults.alertsEnabled),
        numberValue(values, thresholdKey, defaults.alertThreshold),
        boolValue(values, spikesKey, defaults.spikeAlerts),
        numberValue(values, budgetKey, defaults.chargeBudgetUSD),
    };
}

} // namespace Tallyglass
