#include "SchemeColors.h"

#include "Contrast.h"

#include <algorithm>

namespace Tallyglass {

namespace {

struct Roles
{
    QColor window, text, base, alternateBase, button, highlight, highlightedText, link, placeholder,
        toolTip;
};

const Roles lightRoles { QColor(0xf7, 0xf7, 0xf7), QColor(0x1c, 0x1c, 0x1e), Qt::white,
    QColor(0xf0, 0xf0, 0xf0), QColor(0xee, 0xee, 0xee), QColor(0x2f, 0x6f, 0xd0), Qt::white,
    QColor(0x1f, 0x5f, 0xbf), QColor(0x6e, 0x6e, 0x73), QColor(0xff, 0xff, 0xf0) };
const Roles darkRoles { QColor(0x1f, 0x1f, 0x21), QColor(0xf2, 0xf2, 0xf4),
    QColor(0x2a, 0x2a, 0x2d), QColor(0x30, 0x30, 0x33), QColor(0x33, 0x33, 0x36),
    QColor(0x2f, 0x6b, 0xc4), Qt::white, QColor(0x7c, 0xb4, 0xff), QColor(0x9a, 0x9a, 0xa0),
    QColor(0x30, 0x30, 0x33) };

// The level colours' starting points; readable() adjusts them to the window.
QColor baseLevel(LevelColor level, bool dark)
{
    switch (level) {
    case LevelColor::Red:
        return dark ? QColor(0xff, 0x7a, 0x7f) : QColor(0xc4, 0x26, 0x2e);
    case LevelColor::Orange:
        return dark ? QColor(0xff, 0xa9, 0x4d) : QColor(0xa3, 0x4c, 0x00);
    case LevelColor::Green:
        break;
    }
    return dark ? QColor(0x4c, 0xcf, 0x80) : QColor(0x1d, 0x7a, 0x46);
}

QColor mix(const QColor &from, const QColor &to, double amount)
{
    auto towards = to;
    towards.setAlphaF(float(amount));
    return composite(towards, from);
}

} // namespace

SchemeColors::SchemeColors(bool dark)
    : m_dark(dark)
{ }

SchemeColors SchemeColors::light()
{
    return SchemeColors(false);
}

SchemeColors SchemeColors::dark()
{
    return SchemeColors(true);
}

SchemeColors SchemeColors::forBackground(const QColor &window)
{
    return SchemeColors(isDarkBackground(window));
}

QPalette SchemeColors::palette() const
{
    const auto &roles = m_dark ? darkRoles : lightRoles;
    QPalette palette(roles.button, roles.window);
    palette.setColor(QPalette::WindowText, roles.text);
    palette.setColor(QPalette::Text, roles.text);
    palette.setColor(QPalette::ButtonText, roles.text);
    palette.setColor(QPalette::BrightText, m_dark ? Qt::white : Qt::black);
    palette.setColor(QPalette::Base, roles.base);
    palette.setColor(QPalette::AlternateBase, roles.alternateBase);
    palette.setColor(QPalette::Highlight, roles.highlight);
    palette.setColor(QPalette::HighlightedText, roles.highlightedText);
    palette.setColor(QPalette::Link, roles.link);
    palette.setColor(QPalette::LinkVisited, roles.link);
    palette.setColor(QPalette::PlaceholderText, roles.placeholder);
    palette.setColor(QPalette::ToolTipBase, roles.toolTip);
    palette.setColor(QPalette::ToolTipText, roles.text);
    palette.setColor(QPalette::Light, roles.button.lighter(m_dark ? 130 : 150));
    palette.setColor(QPalette::Midlight, roles.button.lighter(115));
    palette.setColor(QPalette::Mid, roles.button.darker(m_dark ? 120 : 130));
    palette.setColor(QPalette::Dark, roles.button.darker(m_dark ? 150 : 200));
    palette.setColor(QPalette::Shadow, Qt::black);
    // Disabled controls: their text halfway to the background.
    const auto faded = mix(roles.text, roles.window, 0.45);
    for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, faded);
    palette.setColor(
        QPalette::Disabled, QPalette::Highlight, mix(roles.highlight, roles.window, 0.5));
    return palette;
}

QColor SchemeColors::surface(const QColor &window, const QColor &text)
{
    auto over = text;
    over.setAlphaF(float(surfaceOpacity));
    return composite(over, window);
}

QColor SchemeColors::level(LevelColor level, const QColor &window, const QColor &text) const
{
    return readable(baseLevel(level, m_dark), { window, surface(window, text) }, textContrast);
}

QColor SchemeColors::gradientTop(const QColor &base, const QColor &window, const QColor &text) const
{
    return readable(base.lighter(118), { window, surface(window, text) }, graphicContrast);
}

QColor SchemeColors::focusMark(const QColor &window, const QColor &text) const
{
    const QColor blue = m_dark ? QColor(0x99, 0xc1, 0xf1) : QColor(0x1a, 0x5f, 0xb4);
    return readable(blue, { window, surface(window, text) }, graphicContrast);
}

QColor SchemeColors::readable(
    QColor base, std::initializer_list<QColor> backgrounds, double ratio) const
{
    const QColor end = m_dark ? Qt::white : Qt::black;
    const auto least = [&backgrounds](const QColor &color) {
        double ratio = 21;
        for (const auto &background : backgrounds)
            ratio = std::min(ratio, contrastRatio(color, background));
        return ratio;
    };
    // Small steps keep the hue as far as the ratio allows.
    for (int step = 0; step < 40 && least(base) < ratio; ++step)
        base = mix(base, end, 0.05);
    return base;
}

} // namespace Tallyglass
