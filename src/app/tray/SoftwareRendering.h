#pragma once

namespace Tallyglass {

// Draws Qt Quick in software unless the user chose a backend
// (QT_QUICK_BACKEND): the panel is small and shown briefly, and a GL context
// would cost far more memory than the drawing. Called before the application
// object is made.
void useSoftwareRendering();

} // namespace Tallyglass
