#pragma once

#include <QByteArrayView>

namespace Tallyglass {

// Draws Qt Quick in software unless the user chose a backend
// (QT_QUICK_BACKEND): the panel and the widgets are small and change rarely,
// and a GL context would cost far more memory than the drawing. Called before
// the application object is made.
void useSoftwareRendering();

// Whether the desktop named in XDG_CURRENT_DESKTOP draws the windows' title
// bars itself on Wayland, so Qt need not.
bool desktopDrawsTitleBars(QByteArrayView currentDesktop);

} // namespace Tallyglass
