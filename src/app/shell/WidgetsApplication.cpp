#include "WidgetsApplication.h"

#include <QApplication>

using namespace Tallyglass;

extern "C" Q_DECL_EXPORT QGuiApplication *tallyglassMakeWidgetsApplication(int &argc, char **argv)
{
    // Checked against the type the app calls through.
    [[maybe_unused]] WidgetsApplication::Entry checked = &tallyglassMakeWidgetsApplication;
    return new QApplication(argc, argv);
}
