#include "TrayIconImage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace Tallyglass {

namespace {

const QColor glyphColor(0xfa, 0xfa, 0xfa);
// From 85%: amber, which stands out from the light glyph on either bar.
const QColor warningColor(0xff, 0xa8, 0x00);
const QColor outlineColor(0x14, 0x14, 0x14);
// The smallest text drawn, in device pixels: its digits stand 6 or more
// pixels tall. Smaller ones are a smear, and the label beside the icon
// (where the tray draws one) and the tooltip give the figure.
constexpr int smallestTextPixels = 9;

QString symbolFile(TrayLabel::Symbol symbol)
{
    return symbol == TrayLabel::Symbol::WarningCloud
        ? QStringLiteral(":/tallyglass/trayicon/cloud-warning.svg")
        : QStringLiteral(":/tallyglass/trayicon/cloud.svg");
}

QFont fittingFont(const QString &text, qreal width, qreal height)
{
    QFont font;
    font.setBold(true);
    font.setPixelSize(std::max(1, int(height)));
    for (int pixels = int(height); pixels > 5; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

// The text as drawn at its size: without its per cent sign where the whole
// would be too small to read, and not at all where even that would be.
std::pair<QString, QFont> readableText(
    const QString &text, qreal width, qreal height, qreal devicePixelRatio)
{
    auto bare = text;
    bare.remove(QLatin1Char('%'));
    for (const auto &candidate : { text, bare.trimmed() }) {
        const auto font = fittingFont(candidate, width, height);
        if (font.pixelSize() * devicePixelRatio >= smallestTextPixels
            && QFontMetricsF(font).horizontalAdvance(candidate) <= width)
            return { candidate, font };
    }
    return {};
}

QImage blank(int size, qreal devicePixelRatio)
{
    QImage image(QSize(size, size) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

// The glyph and text in one colour, inset by margin so its outline fits.
QImage shape(const TrayLabel &label, int size, qreal margin, qreal devicePixelRatio)
{
    const auto fill = label.symbol == TrayLabel::Symbol::WarningCloud ? warningColor : glyphColor;
    auto image = blank(size, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(margin, margin, size - 2 * margin, size - 2 * margin);
    QSvgRenderer symbol(symbolFile(label.symbol));
    const qreal textHeight = area.height() * 0.5;
    const auto [text, font] = readableText(label.text, area.width(), textHeight, devicePixelRatio);
    if (text.isEmpty()) {
        symbol.render(&painter, area);
    } else {
        const qreal cloudSide = area.height() - textHeight + 1;
        symbol.render(&painter,
            QRectF(area.center().x() - cloudSide / 2, area.top() - 1, cloudSide, cloudSide));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), area.bottom() - textHeight, area.width(), textHeight),
            Qt::AlignHCenter | Qt::AlignBottom, text);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(0, 0, size, size), fill);
    return image;
}

QImage tinted(QImage image, QColor color)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(), image.deviceIndependentSize()), color);
    return image;
}

} // namespace

QImage trayIconImage(const TrayLabel &label, int size, qreal devicePixelRatio)
{
    // About a twentieth of the icon, and at least a device pixel.
    const qreal outline = std::max(1 / devicePixelRatio, std::round(size / 20.0));
    const auto glyph = shape(label, size, outline, devicePixelRatio);
    const auto dark = tinted(glyph, outlineColor);
    auto image = blank(size, devicePixelRatio);
    QPainter painter(&image);
    // The outline: the glyph moved around a circle of its width.
    for (int step = 0; step < 16; ++step) {
        const qreal angle = step * M_PI / 8;
        painter.drawImage(QPointF(outline * std::cos(angle), outline * std::sin(angle)), dark);
    }
    painter.drawImage(QPointF(), glyph);
    return image;
}

} // namespace Tallyglass
