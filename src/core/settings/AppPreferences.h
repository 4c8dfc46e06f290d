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
// signalled, so that whatever shows the preference can follow it. QML reads
// them as properties; it writes through the controllers, which show failures.
class AppPreferences : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool menuBarShowsPercent READ menuBarShowsPercent NOTIFY menuBarShowsPercentChanged)
    Q_PROPERTY(bool welcomeSeen READ welcomeSeen NOTIFY welcomeSeenChanged)
    Q_PROPERTY(
        bool automaticUpdateChecks READ automaticUpdateChecks NOTIFY automaticUpdateChecksChanged)
    Q_PROPERTY(QDateTime lastUpdateCheck READ lastUpdateCheck NOTIFY lastUpdateCheckChanged)
    Q_PROPERTY(QString announcedUpdateVersion READ announcedUpdateVersion NOTIFY
            announcedUpdateVersionChanged)
    Q_PROPERTY(bool alertsEnabled READ alertsEnabled NOTIFY alertsChanged)
    Q_PROPERTY(double alertThreshold READ alertThreshold NOTIFY alertsChanged)
    Q_PROPERTY(bool spikeAlerts READ spikeAlerts NOTIFY alertsChanged)
    Q_PROPERTY(double chargeBudgetUSD READ chargeBudgetUSD NOTIFY alertsChanged)

public:
    // Over the application's preferences file (Storage::preferences).
    explicit AppPreferences(SettingsSuite suite, QObject *parent = nullptr);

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

    // The alert options (keys and defaults in AlertPreferences); a change to
    // any of them signals alertsChanged.
    AlertPreferences alerts() const;
    bool alertsEnabled() const { return alerts().alertsEnabled; }
    std::optional<StoreError> setAlertsEnabled(bool enabled);
    double alertThreshold() const { return alerts().alertThreshold; }
    std::optional<StoreError> setAlertThreshold(double share);
    bool spikeAlerts() const { return alerts().spikeAlerts; }
    std::optional<StoreError> setSpikeAlerts(bool on);
    // 0 or less: no budget.
    double chargeBudgetUSD() const { return alerts().chargeBudgetUSD; }
    std::optional<StoreError> setChargeBudgetUSD(double budget);

Q_SIGNALS:
    void menuBarShowsPercentChanged();
    void welcomeSeenChanged();
    void automaticUpdateChecksChanged();
    void lastUpdateCheckChanged();
    void announcedUpdateVersionChanged();
    void alertsChanged();

private:
    bool boolValue(const QString &key, bool fallback) const;
    // Writes value under key; on success emits changed.
    std::optional<StoreError> write(
        const QString &key, const QJsonValue &value, void (AppPreferences::*changed)());

    SettingsSuite m_suite;
};

} // namespace Tallyglass
