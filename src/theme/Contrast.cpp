#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace Tallyglass {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &color)
{
    const auto rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor composite(const QColor &color, const QColor &base)
{
    const auto over = color.toRgb();
    const auto under = base.toRgb();
    const double alpha = over.alphaF();
    const auto mix
        = [alpha](double top, double bottom) { return alpha * top + (1 - alpha) * bottom; };
    return QColor::fromRgbF(float(mix(over.redF(), under.redF())),
        float(mix(over.greenF(), under.greenF())), float(mix(over.blueF(), under.blueF())));
}

bool isDarkBackground(const QColor &background)
{
    return contrastRatio(background, Qt::white) > contrastRatio(background, Qt::black);
}

} // namespace Tallyglass
