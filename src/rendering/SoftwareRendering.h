#pragma once

namespace Tallyglass {

// Draws Qt Quick in software unless the user chose a backend
// (QT_QUICK_BACKEND), and turns Qt's Wayland title bars off unless the user
// asked for them (leaveTitleBarsToCompositor): the panel and the widgets are
// small and change rarely, and a GL context would cost far more memory than
// the drawing. Called before the application object is made, or, where
// leaveTitleBarsToCompositor was called then, before the first window.
void useSoftwareRendering();

} // namespace Tallyglass
