#include "DesktopStyle.h"

#include <QDir>
#include <QLibraryInfo>

namespace Tallyglass::DesktopStyle {

namespace {

const auto kdeStyle = QStringLiteral("org.kde.desktop");

} // namespace

QString automatic()
{
    const QDir qml(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
    return qml.exists(QStringLiteral("org/kde/desktop")) ? kdeStyle : QStringLiteral("Fusion");
}

bool needsWidgets()
{
    const auto chosen = qEnvironmentVariable("QT_QUICK_CONTROLS_STYLE");
    return (chosen.isEmpty() ? automatic() : chosen) == kdeStyle;
}

} // namespace Tallyglass::DesktopStyle
