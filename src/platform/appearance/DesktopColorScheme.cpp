#include "DesktopColorScheme.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace Tallyglass {

namespace {

ColorScheme platformScheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark:
        return ColorScheme::Dark;
    case Qt::ColorScheme::Light:
        return ColorScheme::Light;
    case Qt::ColorScheme::Unknown:
        break;
    }
#endif
    return ColorScheme::NoPreference;
}

} // namespace

DesktopColorScheme::DesktopColorScheme(QDBusConnection bus, QObject *parent)
    : ColorSchemeSource(parent)
    , m_portal(std::move(bus))
    , m_last(colorScheme())
{
    connect(&m_portal, &ColorSchemeSource::colorSchemeChanged, this, &DesktopColorScheme::changed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
        &DesktopColorScheme::changed);
#endif
}

ColorScheme DesktopColorScheme::colorScheme() const
{
    const auto stated = m_portal.colorScheme();
    return stated != ColorScheme::NoPreference ? stated : platformScheme();
}

void DesktopColorScheme::changed()
{
    const auto now = colorScheme();
    if (now == m_last)
        return;
    m_last = now;
    Q_EMIT colorSchemeChanged();
}

} // namespace Tallyglass
