/*
 * Opens the welcome window through a QML host and ties its closing to the stored "seen" flag. At
 * launch the flag is checked first, then the account, and only then is a window created. The
 * host's released signal leads back to markSeen, so no close handler is needed in the window
 * itself.
 */
#include "WelcomeWindow.h"

#include "AppPreferences.h"
#include "DesktopFacilities.h"
#include "QmlWindowHost.h"
#include "UsageAlerts.h"
#include "UsageStore.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

namespace Tallyglass {

WelcomeWindow::WelcomeWindow(UsageStore *store, AppPreferences *preferences, UsageAlerts *alerts,
    DesktopFacilities *desktop, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_preferences(preferences)
    , m_alerts(alerts)
    , m_desktop(desktop)
    , m_host(new QmlWindowHost(
          QStringLiteral("Tallyglass.Welcome"), QStringLiteral("WelcomeDialog"), this))
{
    connect(m_host, &QmlWindowHost::released, this, &WelcomeWindow::markSeen);
}

WelcomeWindow::~WelcomeWindow() = default;

bool WelcomeWindow::seen() const
{
    // Without preferences this is false, so the window counts as not yet seen.
    return m_preferences && m_preferences->welcomeSeen();
}

void WelcomeWindow::markSeen()
{
    if (!m_preferences)
        return;
    if (const auto error = m_preferences->setWelcomeSeen(true))
        qWarning(
            "Couldn't record that the welcome window was seen: %s", qPrintable(error->message()));
}

void WelcomeWindow::showIfNeeded()
{
    if (seen())
        return;
    if (m_store && m_store->settings().isConnected()) {
        // Recorded now, so disconnecting the account later does not bring the window up at a
        // following launch.
        markSeen();
        return;
    }
    show();
}

void WelcomeWindow::show()
{
    if (auto *open = m_host->window()) {
        open->raise();
        open->requestActivate();
        return;
    }
    const bool configured = m_store && m_store->settings().isConnected();
    auto *window
        = m_host->create({ { QStringLiteral("store"), QVariant::fromValue(m_store.data()) },
            { QStringLiteral("preferences"), QVariant::fromValue<QObject *>(m_preferences.data()) },
            { QStringLiteral("alerts"), QVariant::fromValue<QObject *>(m_alerts.data()) },
            { QStringLiteral("desktop"), QVariant::fromValue<QObject *>(m_desktop.data()) },
            { QStringLiteral("initialStep"), configured ? 1 : 0 } });
    if (!window)
        return;
    if (const auto *screen = QGuiApplication::primaryScreen()) {
        const auto area = screen->availableGeometry();
        // With a free area of 1920 by 1040 at the origin, the centre is (959, 519), and a 480 by
        // 400 window goes to (719, 319). This is set before show, so the window does not open
        // elsewhere and then jump.
        window->setPosition(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->show();
    window->raise();
    window->requestActivate();
}

} // namespace Tallyglass
