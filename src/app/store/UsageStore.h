#pragma once

#include "Clock.h"
#include "SettingsView.h"
#include "SnapshotView.h"
#include "Storage.h"
#include "UsageRefresher.h"
#include "UsageSettings.h"
#include "UsageSnapshot.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <memory>
#include <optional>

namespace Tallyglass {

class Cancellation;
class Network;
class SnapshotSignal;
class SystemClocks;
class UsageAlerts;
class WakeMonitor;

// The application's single source of truth: the snapshot shown, the last
// refresh's problem, whether a refresh runs, and the current settings. It
// refreshes at start, every 15 minutes (counting suspended time) and after a
// wake, one refresh at a time, and hands every newer snapshot to the alerts.
// Lives on the main thread.
class UsageStore : public QObject
{
    Q_OBJECT
    // The face the views bind to; each change signal fires on a real change only.
    Q_PROPERTY(Tallyglass::SnapshotView snapshot READ snapshotView NOTIFY snapshotChanged)
    Q_PROPERTY(bool hasProblem READ hasProblem NOTIFY problemChanged)
    Q_PROPERTY(QString problem READ problemText NOTIFY problemChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(Tallyglass::SettingsView settings READ settingsView NOTIFY settingsValueChanged)

public:
    struct Options
    {
        UsageRefresher::Options refresher;
        UsageAlerts *alerts = nullptr; // not owned; null: no alert evaluation
        std::shared_ptr<const SystemClocks> clocks; // null: the real clocks
        QDBusConnection logindBus = QDBusConnection(QStringLiteral("tallyglass-no-bus"));
        QDBusConnection sessionBus = QDBusConnection(QStringLiteral("tallyglass-no-bus"));
        std::chrono::milliseconds tickInterval = std::chrono::minutes(1);
        double passInterval = 900; // seconds between periodic passes
        double loopMinimumAge = 840;
        double wakeMinimumAge = 300;
    };

    // The application's options: real clocks, the system and session buses,
    // the program's network and the given alert engine.
    static Options applicationOptions(Network *network, UsageAlerts *alerts);

    // Shows the stored snapshot of the stored settings' scope at once, then
    // starts the periodic loop (first pass now) and the observers. Reads and
    // writes the files of storage.
    UsageStore(Storage storage, Options options, QObject *parent = nullptr);
    ~UsageStore() override;

    // The files the store works on, for the controllers that change them.
    const Storage &storage() const { return m_storage; }
    const std::optional<UsageSnapshot> &snapshot() const { return m_snapshot; }
    const std::optional<QString> &problem() const { return m_problem; }
    bool refreshing() const { return m_refreshing; }
    // A refresh, or the repeat noted for it, is still on its way.
    bool hasRunningTasks() const { return m_runningTasks > 0; }
    const UsageSettings &settings() const { return m_settings; }
    // The program's network, which its refreshes use; null without one.
    Network *network() const { return m_options.refresher.network; }
    // The fullest metric of the shown snapshot.
    std::optional<MetricValue> fullestValue() const;

    SnapshotView snapshotView() const { return SnapshotView(m_snapshot); }
    bool hasProblem() const { return m_problem.has_value(); }
    QString problemText() const { return m_problem.value_or(QString()); }
    SettingsView settingsView() const { return SettingsView(m_settings); }

    // A view binding may change the observed settings; nothing is saved.
    void setSettings(const UsageSettings &settings);

    // Refreshes unless a stored snapshot is younger than minimumAge seconds.
    // While a refresh runs, a forced request (0) is noted for one repeat and
    // any other is dropped; the task then finishes at once. After Cloudflare's
    // rate limit was reached nothing is sent until the wait it asked for has
    // passed (counted on the boot-time clock); a request meanwhile only says
    // how long is left, and the loop's next pass comes when the wait ends.
    QCoro::Task<> refresh(double minimumAge);

    // refresh() and selectAccount() for views: started, not awaited.
    Q_INVOKABLE void startRefresh(double minimumAge);
    Q_INVOKABLE void startSelectAccount(const QString &accountID);

    // Re-reads the settings another component just saved and refreshes.
    void settingsChanged();

    // Makes a remembered account current, saves, and follows the change.
    QCoro::Task<> selectAccount(QString accountID);

    // Stops the loop and the observers, cancels the refresh under way and
    // waits until no task of the store runs any more. Call it before deleting the
    // store; a task that outlives the store only returns.
    QCoro::Task<> shutdown();

Q_SIGNALS:
    void snapshotChanged();
    void problemChanged();
    void refreshingChanged();
    void settingsValueChanged();
    // No task of the store runs any more.
    void idle();

public Q_SLOTS:
    // The cross-process signal arrived.
    void snapshotChangedElsewhere();

private:
    class TaskScope;
    using Self = QPointer<UsageStore>;

    // The store's tasks hold it weakly: each returns as soon as the store is gone.
    static QCoro::Task<> refreshTask(Self store, double minimumAge);
    static QCoro::Task<> runRefresh(Self store, double minimumAge);
    static QCoro::Task<> loopPass(Self store);
    static QCoro::Task<> followSettings(Self store);
    static QCoro::Task<> followSnapshotSignal(Self store);
    static QCoro::Task<> refreshAfterWake(Self store);
    static QCoro::Task<> selectAccountTask(Self store, QString accountID);
    enum class Load {
        Dropped, // a newer load was applied meanwhile, or the store is gone or stopping
        Applied,
        NewToken, // applied, and the same account's token changed since the last load
    };
    // Loads the settings with their token.
    static QCoro::Task<Load> loadSettings(Self store);

    void showStoredSnapshotOfScope();
    void onTick(double bootTime);
    void adopt(const UsageSnapshot &snapshot);
    void setSnapshot(const std::optional<UsageSnapshot> &snapshot);
    void setProblem(const std::optional<QString> &problem);
    void setRefreshing(bool refreshing);
    void reloadWidgetTimelines();
    double bootTime() const;
    // Seconds left of Cloudflare's rate-limit wait, if one runs.
    std::optional<double> rateLimitLeft() const;
    void waitForRateLimit(int seconds);

    Storage m_storage;
    Options m_options;
    std::optional<UsageSnapshot> m_snapshot;
    std::optional<QString> m_problem;
    bool m_refreshing = false;
    bool m_refreshAgain = false;
    bool m_busy = false; // a refresh holds the one-at-a-time guard
    std::shared_ptr<Cancellation> m_refreshCancellation; // the refresh under way's
    UsageSettings m_settings;
    QPointer<UsageAlerts> m_alerts;
    std::unique_ptr<WakeMonitor> m_wake;
    std::unique_ptr<SnapshotSignal> m_signal;
    double m_nextPassAt = 0;
    double m_rateLimitedUntil = 0; // boot-time seconds
    bool m_passRunning = false;
    bool m_stopping = false;
    int m_runningTasks = 0;
    quint64 m_settingsLoadsStarted = 0;
    quint64 m_settingsLoadApplied = 0;
    bool m_tokenLoaded = false; // a load with the token was applied
};

} // namespace Tallyglass
