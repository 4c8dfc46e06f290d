#pragma once

#include <QStringList>

class QQuickWindow;

namespace Tallyglass::Test {

// What a window's item tree shows of its texts that does not fit: a text cut
// (elided or past its lines), one drawn outside the window, and two texts
// drawn over each other, one line each. Of a text inside a scrolling view
// only what the view shows counts: scrolled out of it is not cut.
QStringList textFaults(QQuickWindow *window);

} // namespace Tallyglass::Test
