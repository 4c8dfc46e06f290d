#pragma once

#include "ColorSchemeSource.h"
#include "PortalColorScheme.h"

namespace Tallyglass {

// The desktop's preference as the programs follow it: the portal's where it
// states one, else the platform theme's (Qt's style hints, from Qt 6.5; Qt
// 6.4 does not know the preference).
class DesktopColorScheme : public ColorSchemeSource
{
    Q_OBJECT

public:
    explicit DesktopColorScheme(QDBusConnection bus, QObject *parent = nullptr);

    ColorScheme colorScheme() const override;

private:
    void changed();

    PortalColorScheme m_portal;
    ColorScheme m_last;
};

} // namespace Tallyglass
