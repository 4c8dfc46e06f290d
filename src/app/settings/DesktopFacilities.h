#pragma once

#include "DesktopSession.h"
#include "LaunchAtLogin.h"
#include "UrlOpener.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <memory>

namespace Tallyglass {

// The desktop facilities the settings and welcome windows use: the browser,
// launch at login and what the session is. The program builds the desktop's own (xdg-open and an
// XDG autostart entry) and gives them to the windows; tests give their own.
class DesktopFacilities : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program builds the desktop's facilities.")

public:
    DesktopFacilities(std::unique_ptr<UrlOpener> opener,
        std::unique_ptr<LaunchAtLogin> launchAtLogin, DesktopSession session,
        QObject *parent = nullptr);
    ~DesktopFacilities() override;

    UrlOpener &urlOpener() const { return *m_opener; }
    LaunchAtLogin &launchAtLogin() const { return *m_launchAtLogin; }
    const DesktopSession &session() const { return m_session; }

private:
    std::unique_ptr<UrlOpener> m_opener;
    std::unique_ptr<LaunchAtLogin> m_launchAtLogin;
    DesktopSession m_session;
};

} // namespace Tallyglass
