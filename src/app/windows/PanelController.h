#pragma once

#include "DesktopSession.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class QQuickWindow;
class QScreen;

namespace Tallyglass {

class QmlWindowHost;
class UsageStore;

// Shows and hides the panel. Each showing fills the panel afresh and asks the
// store for a refresh unless its snapshot is younger than 300 seconds; hiding
// releases its content and keeps its window for the next showing.
class PanelController : public QObject
{
    Q_OBJECT

public:
    enum class Style {
        Popup, // frameless, next to the tray icon, closed when it loses focus
        Window, // an ordinary window, for desktops without a tray
    };

    PanelController(UsageStore *store, DesktopSession session, QObject *parent = nullptr);
    ~PanelController() override;

    // anchor: where the tray icon is, when known; activationToken: the
    // tray's xdg-activation token for the click that asks (Wayland), which
    // lets the panel take the focus.
    void show(Style style, QRect anchor = {}, const QString &activationToken = {});
    void toggle(QRect anchor, const QString &activationToken = {});
    bool isShown() const;
    QQuickWindow *window() const;

public Q_SLOTS:
    void hide();

Q_SIGNALS:
    void shownChanged(bool shown);
    void openSettingsRequested();
    void dashboardRequested();
    void quitRequested();

private:
    void connectPanel(QQuickWindow *window);
    // The screen the panel opens on: the anchor's, else the primary one.
    static QScreen *screenFor(QRect anchor);
    void place(QQuickWindow *window, QRect anchor);
    // Moves a popup placed by position back next to its anchor.
    void keepPlaced();

    QmlWindowHost *hostFor(Style style) const;
    // The host of the open panel, if one is open.
    QmlWindowHost *openHost() const;

    QPointer<UsageStore> m_store;
    DesktopSession m_session;
    // A window of each style, each kept once made: a window made a
    // layer-shell surface stays one.
    QmlWindowHost *m_popupHost;
    QmlWindowHost *m_windowHost;
    QRect m_anchor;
    // Whether the open panel is a popup placed by position (not anchored by
    // the compositor, not a window the window manager places).
    bool m_placedByPosition = false;
};

} // namespace Tallyglass
