#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>

namespace Tallyglass {

class SystemClocks;

// Ticks once a minute on the boot-time clock (which counts suspended time,
// unlike Qt's timers) and tells when the machine woke from sleep: from
// logind's PrepareForSleep(false), or from the boot-time and monotonic clocks
// drifting apart between two ticks.
class WakeMonitor : public QObject
{
    Q_OBJECT

public:
    // logindBus is normally the system bus; it may be disconnected.
    WakeMonitor(std::shared_ptr<const SystemClocks> clocks, QDBusConnection logindBus,
        std::chrono::milliseconds tickInterval = std::chrono::minutes(1),
        QObject *parent = nullptr);
    ~WakeMonitor() override;

    // Seconds on the boot-time clock now.
    double bootTime() const;

    // How much more the boot-time clock must advance than the monotonic one
    // between two ticks to count as a sleep.
    static constexpr double sleepThreshold = 5.0;

Q_SIGNALS:
    // Every tick, with the boot-time seconds.
    void tick(double bootTime);
    // The machine woke from sleep.
    void woke();

public Q_SLOTS:
    // Checks the clocks at once (the timer calls this).
    void check();

private Q_SLOTS:
    void prepareForSleep(bool sleeping);

private:
    std::shared_ptr<const SystemClocks> m_clocks;
    QDBusConnection m_logindBus;
    QTimer m_timer;
    double m_lastDrift;
};

} // namespace Tallyglass
