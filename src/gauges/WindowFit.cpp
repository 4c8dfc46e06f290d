#include "WindowFit.h"

#include "DesktopSession.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace Tallyglass {

QSize WindowFit::room(QWindow *window) const
{
    auto *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

int WindowFit::fit(int wanted, int minimum, int room) const
{
    const int size = std::max(wanted, minimum);
    return room > 0 ? std::min(size, room) : size;
}

qreal WindowFit::pixelSize(const QFont &font) const
{
    return QFontInfo(font).pixelSize();
}

int WindowFit::resizableEdges(QSize minimum, QSize maximum) const
{
    Qt::Edges edges;
    if (minimum.width() < maximum.width())
        edges |= Qt::LeftEdge | Qt::RightEdge;
    if (minimum.height() < maximum.height())
        edges |= Qt::TopEdge | Qt::BottomEdge;
    return int(edges.toInt());
}

bool WindowFit::ownTitleBars() const
{
    // Read here, not given: the engine makes this singleton for each window.
    return DesktopSession::fromEnvironment().windowsDrawOwnTitleBars();
}

} // namespace Tallyglass
