#include "WindowsModule.h"

#include "ButtonKeys.h"
#include "DesktopStyle.h"
#include "QuickWindows.h"
#include "SecretTextAccessible.h"
#include "SoftwareRendering.h"

#include <QCoreApplication>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_PanelPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_WelcomePlugin)

using namespace Tallyglass;

namespace {

// A style the user chose stays.
void useDesktopStyle()
{
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        QQuickStyle::setStyle(DesktopStyle::automatic());
}

} // namespace

extern "C" Q_DECL_EXPORT AppWindows *tallyglassMakeWindows(AppWindows::Parts &parts)
{
    // Checked against the type the app calls through.
    [[maybe_unused]] WindowsModule::Entry checked = &tallyglassMakeWindows;
    useSoftwareRendering();
    SecretTextAccessible::install();
    QCoreApplication::instance()->installEventFilter(new ButtonKeys(QCoreApplication::instance()));
    useDesktopStyle();
    return new QuickWindows(parts);
}
