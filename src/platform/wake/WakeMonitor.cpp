/*
 * Reports waking from suspend through logind's PrepareForSleep signal and through a timer that
 * compares two clocks. Both paths share m_lastDrift, the lead of boot time over monotonic time,
 * which grows while the machine is suspended.
 */
#include "WakeMonitor.h"

#include "SystemClocks.h"

namespace Tallyglass {

namespace {
const auto logindService = QStringLiteral("org.freedesktop.login1");
const auto logindPath = QStringLiteral("/org/freedesktop/login1");
const auto logindInterface = QStringLiteral("org.freedesktop.login1.Manager");
const auto prepareForSleepSignal = QStringLiteral("PrepareForSleep");
} // namespace

WakeMonitor::WakeMonitor(std::shared_ptr<const SystemClocks> clocks, QDBusConnection logindBus,
    std::chrono::milliseconds tickInterval, QObject *parent)
    : QObject(parent)
    , m_clocks(std::move(clocks))
    , m_logindBus(std::move(logindBus))
    , m_lastDrift(m_clocks->bootTime() - m_clocks->monotonic())
{
    if (m_logindBus.isConnected())
        m_logindBus.connect(logindService, logindPath, logindInterface, prepareForSleepSignal, this,
            SLOT(prepareForSleep(bool)));
    m_timer.setInterval(tickInterval);
    connect(&m_timer, &QTimer::timeout, this, &WakeMonitor::check);
    m_timer.start();
}

WakeMonitor::~WakeMonitor()
{
    if (m_logindBus.isConnected())
        m_logindBus.disconnect(logindService, logindPath, logindInterface, prepareForSleepSignal,
            this, SLOT(prepareForSleep(bool)));
}

double WakeMonitor::bootTime() const
{
    return m_clocks->bootTime();
}

void WakeMonitor::check()
{
    const double boot = m_clocks->bootTime();
    const double drift = boot - m_clocks->monotonic();
    // A drift of 100 s at the last tick and 400 s now means 300 s of sleep, to be held against
    // sleepThreshold. Storing the new drift makes one sleep count once.
    const bool slept = drift - m_lastDrift > sleepThreshold;
    m_lastDrift = drift;
    Q_EMIT tick(boot);
    if (slept)
        Q_EMIT woke();
}

void WakeMonitor::prepareForSleep(bool sleeping)
{
    // logind sends true before the suspend and false after it; only the latter is a wake.
    if (sleeping)
        return;
    // Resynchronise so the clock check does not report the same wake again.
    m_lastDrift = m_clocks->bootTime() - m_clocks->monotonic();
    Q_EMIT woke();
}

} // namespace Tallyglass
