#pragma once

#include <QImage>
#include <QList>
#include <QPoint>

namespace Tallyglass::Test {

// The labels of a menu a desktop showed between two pictures of the screen,
// top to bottom: the middle of each row of dark text on the menu's light
// ground (its separators are light), where what changed is the menu.
QList<QPoint> menuLabels(const QImage &before, const QImage &after);

} // namespace Tallyglass::Test
