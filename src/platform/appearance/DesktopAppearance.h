#pragma once

#include <QObject>
#include <QPalette>

namespace Tallyglass {

class ColorSchemeSource;

// Keeps the application's palette on the desktop's colour scheme, live: the
// desktop's own palette while it matches the preference (or there is none),
// else the palette of our own for the preferred scheme. The views draw over
// the application's palette, so they follow it.
class DesktopAppearance : public QObject
{
    Q_OBJECT

public:
    // The application's palette at construction is taken as the desktop's.
    explicit DesktopAppearance(ColorSchemeSource *scheme, QObject *parent = nullptr);

    // Whether the palette in use is dark.
    bool isDark() const;

Q_SIGNALS:
    void paletteApplied();

private:
    void apply();

    ColorSchemeSource *m_scheme;
    QPalette m_desktop;
};

} // namespace Tallyglass
