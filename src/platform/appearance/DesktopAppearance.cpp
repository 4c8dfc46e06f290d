#include "DesktopAppearance.h"

#include "ColorSchemeSource.h"
#include "Contrast.h"
#include "SchemeColors.h"

#include <QGuiApplication>

namespace Tallyglass {

DesktopAppearance::DesktopAppearance(ColorSchemeSource *scheme, QObject *parent)
    : QObject(parent)
    , m_scheme(scheme)
    , m_desktop(QGuiApplication::palette())
{
    connect(m_scheme, &ColorSchemeSource::colorSchemeChanged, this, &DesktopAppearance::apply);
    apply();
}

bool DesktopAppearance::isDark() const
{
    return isDarkBackground(QGuiApplication::palette().color(QPalette::Window));
}

void DesktopAppearance::apply()
{
    const auto preferred = m_scheme->colorScheme();
    const bool desktopDark = isDarkBackground(m_desktop.color(QPalette::Window));
    const bool wantDark = preferred == ColorScheme::Dark;
    const auto palette = preferred == ColorScheme::NoPreference || wantDark == desktopDark
        ? m_desktop
        : (wantDark ? SchemeColors::dark() : SchemeColors::light()).palette();
    if (palette != QGuiApplication::palette()
        || palette.resolveMask() != QGuiApplication::palette().resolveMask())
        QGuiApplication::setPalette(palette);
    Q_EMIT paletteApplied();
}

} // namespace Tallyglass
