#pragma once

#include "TrayLabel.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace Tallyglass {

class UsageStore;

// The tray icon: its image and tooltip follow the store, a click asks for
// the panel, and its menu offers refresh, settings, the dashboard and quit.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit TrayIcon(UsageStore *store, QObject *parent = nullptr);
    ~TrayIcon() override;

    // Whether the desktop shows tray icons now.
    static bool isAvailable();
    // Shows the icon; false when the desktop has no tray.
    bool show();
    bool isShown() const;

    // What the icon shows now, with the stored "menuBarShowsPercent" (default on).
    TrayLabel label() const;
    // Where the desktop says the icon is, or where it was last clicked on X11;
    // empty when unknown.
    QRect anchor() const;

public Q_SLOTS:
    void redraw();

Q_SIGNALS:
    void activated();
    void refreshRequested();
    void settingsRequested();
    void dashboardRequested();
    void quitRequested();

private:
    QPointer<UsageStore> m_store;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    QRect m_clickedAt;
};

// The stored "menuBarShowsPercent" preference; on when never set.
bool trayShowsPercent();

} // namespace Tallyglass
