#pragma once

#include "DesktopSession.h"
#include "TrayLabel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <memory>

class QAction;

namespace Tallyglass {

class AppPreferences;
class TrayItem;
class UsageStore;

// The tray icon: its image, label and tooltip follow the store, a click asks
// for the panel, a middle click for a refresh, and its menu offers the panel
// first (hosts that open the menu on a left click leave the panel one click
// away), then refresh, settings, the dashboard and quit.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    // preferences: whether the percentage shows, followed as it changes;
    // item: the desktop's tray icon, kept here; session: where the click
    // positions the tray sends are measured.
    TrayIcon(UsageStore *store, AppPreferences *preferences, std::unique_ptr<TrayItem> item,
        DesktopSession session, QObject *parent = nullptr);
    ~TrayIcon() override;

    // Offers the icon to the desktop's tray; shownChanged tells when one
    // takes it (and when there is none).
    void show();
    bool isShown() const;

    // What the icon shows now, with the percentage when the preferences say so.
    TrayLabel label() const;
    // Where the icon was last clicked, in the application's coordinates;
    // empty when unknown.
    QRect anchor() const { return m_clickedAt; }
    // The token the tray gave for the window its click opens, once: empty
    // when it gave none since the last call.
    QString takeActivationToken();

public Q_SLOTS:
    void redraw();

Q_SIGNALS:
    void shownChanged(bool shown);
    void activated();
    void showRequested();
    void refreshRequested();
    void settingsRequested();
    void dashboardRequested();
    void quitRequested();

private:
    void addAction(const QString &text, void (TrayIcon::*signal)());
    void clicked(QPoint position);
    void noteClick(QPoint position);

    QPointer<UsageStore> m_store;
    QPointer<AppPreferences> m_preferences;
    std::unique_ptr<TrayItem> m_item;
    DesktopSession m_session;
    QList<QAction *> m_actions;
    QRect m_clickedAt;
    QString m_activationToken;
};

} // namespace Tallyglass
