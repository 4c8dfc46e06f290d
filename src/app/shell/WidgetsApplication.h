#pragma once

class QGuiApplication;

// The QApplication KDE's Qt Quick style needs is made in a module of its own,
// which the tray app loads at start only where that style is used: elsewhere
// the app runs on a QGuiApplication and does not map QtWidgets.

namespace Tallyglass::WidgetsApplication {

inline constexpr char fileName[] = "tallyglass-widgets-application.so";
// The module's one entry: a new QApplication on argc and argv, which must
// outlive it.
inline constexpr char entryName[] = "tallyglassMakeWidgetsApplication";
using Entry = QGuiApplication *(*)(int &argc, char **argv);

} // namespace Tallyglass::WidgetsApplication
