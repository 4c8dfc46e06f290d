#pragma once

#include <QColor>

namespace Tallyglass {

// WCAG 2's relative luminance of an opaque colour, from 0 (black) to 1 (white).
double relativeLuminance(const QColor &color);
// WCAG 2's contrast ratio of two opaque colours, from 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);
// The colour seen where color, with its alpha, is drawn over the opaque base.
QColor composite(const QColor &color, const QColor &base);
// Whether text is read from the light end (a dark background): white stands
// out more on it than black does.
bool isDarkBackground(const QColor &background);

} // namespace Tallyglass
