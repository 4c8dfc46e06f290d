#pragma once

#include "DisplayRules.h"

#include <QColor>
#include <QPalette>

namespace Tallyglass {

// The colours of one scheme, light or dark: the palette of our own that the
// programs use where the desktop gives only its preference, and the level
// colours, chosen against the background they are drawn on so that a figure
// drawn in one reads at least textContrast against it, and a bar or ring at
// least graphicContrast.
class SchemeColors
{
public:
    static constexpr double textContrast = 4.5;
    static constexpr double graphicContrast = 3.0;
    // A card on the window: the text colour at this opacity over the window.
    static constexpr double surfaceOpacity = 0.12;

    static SchemeColors light();
    static SchemeColors dark();
    // The scheme whose text reads on this window colour.
    static SchemeColors forBackground(const QColor &window);

    bool isDark() const { return m_dark; }
    // The whole palette of our own, for every colour group.
    QPalette palette() const;

    // The card colour on window, whose text is text.
    static QColor surface(const QColor &window, const QColor &text);
    // The level's colour for figures on window and on its cards.
    QColor level(LevelColor level, const QColor &window, const QColor &text) const;
    // The top of the subtle top-to-bottom gradient of base on window and its
    // cards: lighter than base, yet still a bar's contrast against them.
    QColor gradientTop(const QColor &base, const QColor &window, const QColor &text) const;

    // The keyboard focus mark on window and its cards: a blue at a
    // graphic's contrast against both.
    QColor focusMark(const QColor &window, const QColor &text) const;

private:
    explicit SchemeColors(bool dark);
    // base, moved towards the scheme's text end until it reaches ratio
    // against every one of the backgrounds.
    QColor readable(QColor base, std::initializer_list<QColor> backgrounds, double ratio) const;

    bool m_dark;
};

} // namespace Tallyglass
