#pragma once

namespace Tallyglass {

// Draws Qt Quick in software unless the user chose a backend
// (QT_QUICK_BACKEND), and turns Qt's Wayland title bars off unless the user
// asked for them (QT_WAYLAND_DISABLE_WINDOWDECORATION): the panel and the
// widgets are small and change rarely, and a GL context would cost far more
// memory than the drawing. Called before the application object is made.
void useSoftwareRendering();

} // namespace Tallyglass
