#pragma once

#include "AlertPreferences.h"
#include "SettingsSuite.h"
#include "StoreError.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>

namespace Tallyglass {

// The application's own preferences, each with its key and default written
// once, here: a typed getter and setter per preference over the application's
// preferences file (SettingsSuite).
//
// Every getter reads the file afresh, so a change another process made is
// seen at once; a key that is missing or holds a value of another type reads
// as its default. Every setter writes at once and returns why the file could
// not be written (nothing changed then); a change that was written is
// signalled, so that whatever shows the preference can follow it.
class AppPreferences : public QObject
{
    Q_OBJECT

public:
    // The application's preferences file under $XDG_CONFIG_HOME/tallyglass.
    explicit AppPreferences(QObject *parent = nullptr);
    // Another file with the same keys (for tests).
    explicit AppPreferences(SettingsSuite suite, QObject *parent = nullptr);

    // The file itself, for the alert engine's own bookkeeping.
    const SettingsSuite &suite() const { return m_suite; }

    // "menuBarShowsPercent": the tray shows the fullest metric's percentage
    // beside its icon. Default: on.
    bool menuBarShowsPercent() const;
    std::optional<StoreError> setMenuBarShowsPercent(bool shows);

    // "welcomeSeen": the welcome window was closed once. Default: no.
    bool welcomeSeen() const;
    std::optional<StoreError> setWelcomeSeen(bool seen);

    // "automaticUpdateChecks". Default: on.
    bool automaticUpdateChecks() const;
    std::optional<StoreError> setAutomaticUpdateChecks(bool on);
    // "lastUpdateCheck", an ISO 8601 time; invalid when never checked.
    QDateTime lastUpdateCheck() const;
    std::optional<StoreError> setLastUpdateCheck(const QDateTime &at);
    // "announcedUpdateVersion": the release the last notification announced;
    // empty when none.
    QString announcedUpdateVersion() const;
    std::optional<StoreError> setAnnouncedUpdateVersion(const QString &version);

    // The alert options (keys and defaults in AlertPreferences).
    AlertPreferences alerts() const;
    std::optional<StoreError> setAlertsEnabled(bool enabled);
    std::optional<StoreError> setAlertThreshold(double share);
    std::optional<StoreError> setSpikeAlerts(bool on);
    // 0 or less: no budget.
    std::optional<StoreError> setChargeBudgetUSD(double budget);

Q_SIGNALS:
    void menuBarShowsPercentChanged();
    void alertsChanged();

private:
    bool boolValue(const QString &key, bool fallback) const;
    // Writes value under key; on success emits changed (when given).
    std::optional<StoreError> write(
        const QString &key, const QJsonValue &value, void (AppPreferences::*changed)() = nullptr);

    SettingsSuite m_suite;
};

} // namespace Tallyglass
