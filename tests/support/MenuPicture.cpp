#include "MenuPicture.h"

#include <QRect>

namespace Tallyglass::Test {

QList<QPoint> menuLabels(const QImage &before, const QImage &after)
{
    QRect menu;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x, y))
                menu |= QRect(x, y, 1, 1);
        }
    }
    QList<QPoint> labels;
    int top = -1;
    for (int y = menu.top(); y <= menu.bottom() + 1; ++y) {
        bool ink = false;
        int ground = -1;
        for (int x = menu.left(); y <= menu.bottom() && x < menu.center().x() && !ink; ++x) {
            const int gray = qGray(after.pixel(x, y));
            if (ground < 0 && gray > 230)
                ground = x;
            ink = ground >= 0 && gray < 96;
        }
        if (ink && top < 0)
            top = y;
        if (!ink && top >= 0) {
            labels.append(QPoint(menu.center().x(), (top + y - 1) / 2));
            top = -1;
        }
    }
    return labels;
}

} // namespace Tallyglass::Test
