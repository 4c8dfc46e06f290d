#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

class QAction;

namespace Tallyglass {

// The application's icon in the desktop's tray, as one desktop offers it.
// The tray may take the icon at once, later, or never, and may go away and
// come back while the application runs.
class TrayItem : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts offering the icon to the desktop's tray.
    virtual void start() = 0;
    // Whether a tray shows the icon now.
    virtual bool isShown() const = 0;

    // The icon in several sizes.
    virtual void setIcon(const QList<QImage> &sizes) = 0;
    virtual void setToolTip(const QString &title, const QString &text) = 0;
    // A short text the trays that can draw one show beside the icon; guide:
    // the longest text it takes, so that the tray keeps its width steady.
    virtual void setLabel(const QString &label, const QString &guide) = 0;
    // The entries of the icon's menu; separators are actions too. The actions
    // stay owned by the caller and must outlive this item.
    virtual void setMenu(const QList<QAction *> &actions) = 0;

Q_SIGNALS:
    // A tray took the icon, or there is none (any more). The first answer
    // after start() comes even when no tray shows the icon.
    void shownChanged(bool shown);
    // The icon was clicked (activated: the primary button; secondary: the
    // middle one; menuRequested: a tray that does not show the menu itself
    // asks the application to); position: where on the screen in the tray's
    // coordinates, (0, 0) when the tray does not say.
    void activated(QPoint position);
    void secondaryActivated(QPoint position);
    void menuRequested(QPoint position);
    // The tray's token for the window the next click opens (Wayland's
    // xdg-activation), which lets that window take the focus.
    void activationTokenProvided(const QString &token);
};

} // namespace Tallyglass
