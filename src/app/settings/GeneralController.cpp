#include "GeneralController.h"

#include "AppPreferences.h"

namespace Tallyglass {

GeneralController::GeneralController(QObject *parent)
    : AppController(parent)
{ }

void GeneralController::attachDesktop()
{
    refreshLaunchAtLogin();
}

void GeneralController::attachPreferences()
{
    if (preferences()) {
        connect(preferences(), &AppPreferences::menuBarShowsPercentChanged, this,
            &GeneralController::menuBarShowsPercentChanged);
    }
    Q_EMIT menuBarShowsPercentChanged();
}

bool GeneralController::menuBarShowsPercent() const
{
    return preferences() && preferences()->menuBarShowsPercent();
}

void GeneralController::setMenuBarShowsPercent(bool shows)
{
    if (!preferences())
        return;
    if (const auto error = preferences()->setMenuBarShowsPercent(shows)) {
        showFailure(error->message());
        // The switch shows the stored value again.
        Q_EMIT menuBarShowsPercentChanged();
    }
}

void GeneralController::refreshLaunchAtLogin()
{
    m_launchAtLogin = launchesAtLogin();
    Q_EMIT launchAtLoginChanged();
}

void GeneralController::setLaunchAtLogin(bool enabled)
{
    if (const auto error = setLaunchesAtLogin(enabled))
        showFailure(*error);
    refreshLaunchAtLogin();
}

void GeneralController::showFailure(const QString &message)
{
    m_message = message;
    Q_EMIT messageChanged();
}

} // namespace Tallyglass
