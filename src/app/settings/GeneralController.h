#pragma once

#include "AppController.h"

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

namespace Tallyglass {

// The settings window's general section: the tray percentage, launch at
// login, and the window's last failure, whichever section met it.
class GeneralController : public AppController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool menuBarShowsPercent READ menuBarShowsPercent WRITE setMenuBarShowsPercent NOTIFY
            menuBarShowsPercentChanged)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY launchAtLoginChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    explicit GeneralController(QObject *parent = nullptr);

    bool menuBarShowsPercent() const;
    void setMenuBarShowsPercent(bool shows);
    bool launchAtLogin() const { return m_launchAtLogin; }
    QString message() const { return m_message; }

    // Asks the desktop to start the app at login, or not, then shows the
    // state the desktop reports.
    Q_INVOKABLE void setLaunchAtLogin(bool enabled);
    // Reads the desktop's state again (it may have been changed by hand).
    Q_INVOKABLE void refreshLaunchAtLogin();
    // Shows a failure another part of the window met, as its own are shown.
    Q_INVOKABLE void showFailure(const QString &message);

Q_SIGNALS:
    void menuBarShowsPercentChanged();
    void launchAtLoginChanged();
    void messageChanged();

protected:
    void attachPreferences() override;
    void attachDesktop() override;

private:
    bool m_launchAtLogin = false;
    QString m_message;
};

} // namespace Tallyglass
