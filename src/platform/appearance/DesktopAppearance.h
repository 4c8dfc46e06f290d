#pragma once

#include <QObject>
#include <QPalette>

namespace Tallyglass {

class ColorSchemeSource;

// Keeps the application's palette on the desktop's colour scheme, live: the
// desktop's own palette while it matches the preference (or there is none),
// else the palette of our own for the preferred scheme. The views draw over
// the application's palette, so they follow it. (Qt Quick Controls give a
// window made after a change the palette of before it until the window is
// told of the change: each window is told so as it is shown.)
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    ColorSchemeSource *m_scheme;
    QPalette m_desktop;
};

} // namespace Tallyglass
