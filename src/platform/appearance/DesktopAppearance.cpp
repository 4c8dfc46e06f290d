#include "DesktopAppearance.h"

#include "ColorSchemeSource.h"
#include "Contrast.h"
#include "SchemeColors.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace Tallyglass {

DesktopAppearance::DesktopAppearance(ColorSchemeSource *scheme, QObject *parent)
    : QObject(parent)
    , m_scheme(scheme)
    , m_desktop(QGuiApplication::palette())
{
    connect(m_scheme, &ColorSchemeSource::colorSchemeChanged, this, &DesktopAppearance::apply);
    apply();
    QCoreApplication::instance()->installEventFilter(this);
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
    const bool own = preferred != ColorScheme::NoPreference && wantDark != desktopDark;
    const auto palette
        = own ? (wantDark ? SchemeColors::dark() : SchemeColors::light()).palette() : m_desktop;
    if (palette != QGuiApplication::palette()
        || palette.resolveMask() != QGuiApplication::palette().resolveMask())
        QGuiApplication::setPalette(palette);
    Q_EMIT paletteApplied();
}

bool DesktopAppearance::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWindowType()) {
        QEvent change(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(watched, &change);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Tallyglass
