#include "AppPreferences.h"

namespace Tallyglass {

namespace {

const auto percentKey = QStringLiteral("menuBarShowsPercent");
const auto welcomeSeenKey = QStringLiteral("welcomeSeen");
const auto automaticUpdatesKey = QStringLiteral("automaticUpdateChecks");
const auto lastUpdateCheckKey = QStringLiteral("lastUpdateCheck");
const auto announcedUpdateKey = QStringLiteral("announcedUpdateVersion");

} // namespace

AppPreferences::AppPreferences(SettingsSuite suite, QObject *parent)
    : QObject(parent)
    , m_suite(std::move(suite))
{ }

bool AppPreferences::boolValue(const QString &key, bool fallback) const
{
    const auto value = m_suite.value(key);
    return value.isBool() ? value.toBool() : fallback;
}

std::optional<StoreError> AppPreferences::write(
    const QString &key, const QJsonValue &value, void (AppPreferences::*changed)())
{
    auto error = m_suite.setValue(key, value);
    if (!error)
        Q_EMIT(this->*changed)();
    return error;
}

bool AppPreferences::menuBarShowsPercent() const
{
    return boolValue(percentKey, true);
}

std::optional<StoreError> AppPreferences::setMenuBarShowsPercent(bool shows)
{
    return write(percentKey, shows, &AppPreferences::menuBarShowsPercentChanged);
}

bool AppPreferences::welcomeSeen() const
{
    return boolValue(welcomeSeenKey, false);
}

std::optional<StoreError> AppPreferences::setWelcomeSeen(bool seen)
{
    return write(welcomeSeenKey, seen, &AppPreferences::welcomeSeenChanged);
}

bool AppPreferences::automaticUpdateChecks() const
{
    return boolValue(automaticUpdatesKey, true);
}

std::optional<StoreError> AppPreferences::setAutomaticUpdateChecks(bool on)
{
    return write(automaticUpdatesKey, on, &AppPreferences::automaticUpdateChecksChanged);
}

QDateTime AppPreferences::lastUpdateCheck() const
{
    return QDateTime::fromString(
        m_suite.string(lastUpdateCheckKey).value_or(QString()), Qt::ISODate);
}

std::optional<StoreError> AppPreferences::setLastUpdateCheck(const QDateTime &at)
{
    return write(
        lastUpdateCheckKey, at.toString(Qt::ISODate), &AppPreferences::lastUpdateCheckChanged);
}

QString AppPreferences::announcedUpdateVersion() const
{
    return m_suite.string(announcedUpdateKey).value_or(QString());
}

std::optional<StoreError> AppPreferences::setAnnouncedUpdateVersion(const QString &version)
{
    return write(announcedUpdateKey, version, &AppPreferences::announcedUpdateVersionChanged);
}

AlertPreferences AppPreferences::alerts() const
{
    return AlertPreferences::read(m_suite);
}

std::optional<StoreError> AppPreferences::setAlertsEnabled(bool enabled)
{
    return write(AlertPreferences::enabledKey, enabled, &AppPreferences::alertsChanged);
}

std::optional<StoreError> AppPreferences::setAlertThreshold(double share)
{
    return write(AlertPreferences::thresholdKey, share, &AppPreferences::alertsChanged);
}

std::optional<StoreError> AppPreferences::setSpikeAlerts(bool on)
{
    return write(AlertPreferences::spikesKey, on, &AppPreferences::alertsChanged);
}

std::optional<StoreError> AppPreferences::setChargeBudgetUSD(double budget)
{
    return write(AlertPreferences::budgetKey, budget, &AppPreferences::alertsChanged);
}

} // namespace Tallyglass
