#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <memory>

namespace Tallyglass {

class PanelController;
class QmlWindowHost;
class TrayIcon;
class UrlOpener;
class UsageStore;
class WelcomeWindow;

// The tray application around the one store of the process: the tray icon,
// the panel, the settings window, and the window fallback on desktops
// without a tray.
class TallyglassApp : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        std::chrono::milliseconds trayRetryInterval = std::chrono::seconds(10);
        int trayRetries = 18; // keep looking for a tray for three minutes
    };

    // store: created first and kept by the caller for the life of the process.
    TallyglassApp(UsageStore *store, std::unique_ptr<UrlOpener> opener, Options options,
        QObject *parent = nullptr);
    ~TallyglassApp() override;

    // Shows the tray icon, or the panel as a window when there is no tray
    // (and keeps looking for one for a while).
    void start();

    // Whether the variable TALLYGLASS_TEST_HARNESS is set (to anything, even
    // empty): the app then starts no updater and no first-run window.
    static bool underTestHarness();

    PanelController *panel() const { return m_panel; }
    TrayIcon *tray() const { return m_tray; }
    QmlWindowHost *settingsWindow() const { return m_settings; }
    WelcomeWindow *welcome() const { return m_welcome; }
    // The updater the settings window offers (isAvailable, automaticChecks,
    // checkNow()); null: no update row.
    void setUpdater(QObject *updater);

public Q_SLOTS:
    // The panel next to the tray icon, or as a window without a tray.
    void showPanel();
    void togglePanel();
    void openSettings();
    void openDashboard();

Q_SIGNALS:
    void quitRequested();

private:
    void retryTray();

    UsageStore *m_store;
    std::unique_ptr<UrlOpener> m_opener;
    Options m_options;
    TrayIcon *m_tray;
    PanelController *m_panel;
    QmlWindowHost *m_settings;
    WelcomeWindow *m_welcome;
    QPointer<QObject> m_updater;
    QTimer m_trayRetry;
    int m_trayRetriesLeft = 0;
};

} // namespace Tallyglass
