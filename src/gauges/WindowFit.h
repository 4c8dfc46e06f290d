#pragma once

#include <QObject>
#include <QSize>
#include <QWindow>
#include <QtQml/qqml.h>

namespace Tallyglass {

// How big a window may be, for QML as the singleton WindowFit: never larger
// than the room its screen leaves for windows, so that its content scrolls
// instead of running off the screen.
class WindowFit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether windows draw title bars of their own (TitleBar): on Wayland where
    // neither the desktop nor Qt draws them.
    Q_PROPERTY(bool ownTitleBars READ ownTitleBars CONSTANT)

public:
    using QObject::QObject;

    // The size of the window's screen's available geometry (the primary
    // screen's when it has none yet).
    Q_INVOKABLE QSize room(QWindow *window) const;
    // wanted, raised to minimum, and lowered to room when room is smaller.
    Q_INVOKABLE int fit(int wanted, int minimum, int room) const;
    // The pixel size a font is drawn at on this desktop: its point size at the
    // desktop's font resolution, or its pixel size.
    Q_INVOKABLE qreal pixelSize(const QFont &font) const;
    // The edges a user may drag to resize a window of these limits, as
    // Qt::Edges: left and right where its width may change, top and bottom
    // where its height may.
    Q_INVOKABLE int resizableEdges(QSize minimum, QSize maximum) const;
    bool ownTitleBars() const;
};

} // namespace Tallyglass
