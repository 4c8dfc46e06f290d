#include "AppController.h"

namespace Tallyglass {

AppController::AppController(QObject *parent)
    : QObject(parent)
{ }

void AppController::setStore(UsageStore *store)
{
    if (m_store)
        m_store->disconnect(this);
    m_store = store;
    attachStore();
    Q_EMIT storeChanged();
}

void AppController::setPreferences(AppPreferences *preferences)
{
    if (m_preferences)
        m_preferences->disconnect(this);
    m_preferences = preferences;
    attachPreferences();
    Q_EMIT preferencesChanged();
}

void AppController::setDesktop(DesktopFacilities *desktop)
{
    m_desktop = desktop;
    attachDesktop();
    Q_EMIT desktopChanged();
}

std::optional<Storage> AppController::storage() const
{
    if (!m_store)
        return std::nullopt;
    return m_store->storage();
}

void AppController::openInBrowser(const QUrl &url) const
{
    if (m_desktop)
        m_desktop->urlOpener().open(url);
}

bool AppController::launchesAtLogin() const
{
    return m_desktop && m_desktop->launchAtLogin().isEnabled();
}

std::optional<QString> AppController::setLaunchesAtLogin(bool enabled) const
{
    if (!m_desktop)
        return std::nullopt;
    return m_desktop->launchAtLogin().setEnabled(enabled);
}

} // namespace Tallyglass
