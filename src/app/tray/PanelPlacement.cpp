#include "PanelPlacement.h"

#include <algorithm>

namespace Tallyglass {

namespace {

constexpr int margin = 8;

int clamped(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

QPoint panelPosition(QSize panel, QRect anchor, QRect screen, QRect available)
{
    const int left = available.left() + margin;
    const int right = available.right() + 1 - margin - panel.width();
    const int top = available.top() + margin;
    const int bottom = available.bottom() + 1 - margin - panel.height();
    if (anchor.isValid()) {
        const int x = anchor.center().x() - panel.width() / 2;
        const bool upper = anchor.center().y() < screen.center().y();
        const int y = upper ? anchor.bottom() + 1 + margin : anchor.top() - margin - panel.height();
        return { clamped(x, left, std::max(left, right)), clamped(y, top, std::max(top, bottom)) };
    }
    const bool taskbarLeft = available.left() > screen.left();
    const bool taskbarBottom
        = available.bottom() < screen.bottom() && available.top() == screen.top();
    return { taskbarLeft ? left : std::max(left, right),
        taskbarBottom ? std::max(top, bottom) : top };
}

} // namespace Tallyglass
