#include "WindowsModule.h"

#include "ButtonKeys.h"
#include "QuickWindows.h"
#include "SecretTextAccessible.h"
#include "SoftwareRendering.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_PanelPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_WelcomePlugin)

using namespace Tallyglass;

namespace {

// KDE's own Qt Quick style where it is installed, else Fusion, which takes
// the desktop's palette; a style the user chose stays.
void useDesktopStyle()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        return;
    const QDir qml(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
    QQuickStyle::setStyle(qml.exists(QStringLiteral("org/kde/desktop"))
            ? QStringLiteral("org.kde.desktop")
            : QStringLiteral("Fusion"));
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
