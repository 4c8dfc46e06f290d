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
    // The entries of the icon's menu; separators are actions too. The actions
    // stay owned by the caller and must outlive this item.
    virtual void setMenu(const QList<QAction *> &actions) = 0;

Q_SIGNALS:
    // A tray took the icon, or there is none (any more). The first answer
    // after start() comes even when no tray shows the icon.
    void shownChanged(bool shown);
    // The icon was clicked; position: where on the screen in the tray's
    // coordinates, (0, 0) when the tray does not say.
    void activated(QPoint position);
};

} // namespace Tallyglass
