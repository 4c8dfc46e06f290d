#pragma once

#include "AppWindows.h"

// The windows live in a module of their own, which the tray app loads when it
// first shows one: the app at rest then maps neither Qt Quick nor QML.

namespace Tallyglass::WindowsModule {

inline constexpr char fileName[] = "tallyglass-windows.so";
// The module's one entry: sets up Qt Quick for the running application (the
// style, software rendering, what assistive tools get) and makes the windows
// from parts, which it takes.
inline constexpr char entryName[] = "tallyglassMakeWindows";
using Entry = AppWindows *(*)(AppWindows::Parts &parts);

} // namespace Tallyglass::WindowsModule
