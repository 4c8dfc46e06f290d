#include "PanelPlacement.h"

#include <algorithm>

namespace Tallyglass {

namespace {

int clamped(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

QPoint panelPosition(QSize panel, QRect anchor, QRect screen, QRect available)
{
    const int left = available.left() + panelMargin;
    const int right = available.right() + 1 - panelMargin - panel.width();
    const int top = available.top() + panelMargin;
    const int bottom = available.bottom() + 1 - panelMargin - panel.height();
    if (anchor.isValid()) {
        const int x = anchor.center().x() - panel.width() / 2;
        const bool upper = anchor.center().y() < screen.center().y();
        const int y = upper ? anchor.bottom() + 1 + panelMargin
                            : anchor.top() - panelMargin - panel.height();
        return { clamped(x, left, std::max(left, right)), clamped(y, top, std::max(top, bottom)) };
    }
    const auto corner = panelCorner(anchor, screen, available);
    return { corner & Qt::LeftEdge ? left : std::max(left, right),
        corner & Qt::BottomEdge ? std::max(top, bottom) : top };
}

int panelHeightLimit(QRect screen, QRect available)
{
    const int bars = available == screen ? 2 * barAllowance : 0;
    return std::max(0, available.height() - 2 * panelMargin - bars);
}

QMargins panelLayerMargins(QSize panel, QRect anchor, QRect screen)
{
    QMargins margins(panelMargin, panelMargin, panelMargin, panelMargin);
    if (!anchor.isValid())
        return margins;
    const int x = panelPosition(panel, anchor, screen, screen).x();
    margins.setLeft(x - screen.left());
    margins.setRight(screen.right() + 1 - x - panel.width());
    return margins;
}

Qt::Edges panelCorner(QRect anchor, QRect screen, QRect available)
{
    if (anchor.isValid()) {
        const auto centre = anchor.center();
        return (centre.x() < screen.center().x() ? Qt::LeftEdge : Qt::RightEdge)
            | (centre.y() < screen.center().y() ? Qt::TopEdge : Qt::BottomEdge);
    }
    const bool taskbarLeft = available.left() > screen.left();
    const bool taskbarBottom
        = available.bottom() < screen.bottom() && available.top() == screen.top();
    return (taskbarLeft ? Qt::LeftEdge : Qt::RightEdge)
        | (taskbarBottom ? Qt::BottomEdge : Qt::TopEdge);
}

} // namespace Tallyglass
