#include "TrayIconImage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace Tallyglass {

namespace {

const QColor glyphColor(0xfa, 0xfa, 0xfa);
const QColor outlineColor(0x14, 0x14, 0x14);

QString symbolFile(TrayLabel::Symbol symbol)
{
    return symbol == TrayLabel::Symbol::WarningCloud
        ? QStringLiteral(":/qt/qml/Tallyglass/Gauges/icons/cloud-warning.svg")
        : QStringLiteral(":/qt/qml/Tallyglass/Gauges/icons/cloud.svg");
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
    auto image = blank(size, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(margin, margin, size - 2 * margin, size - 2 * margin);
    QSvgRenderer symbol(symbolFile(label.symbol));
    if (label.text.isEmpty()) {
        symbol.render(&painter, area);
    } else {
        const qreal textHeight = area.height() * 0.5;
        const qreal cloudSide = area.height() - textHeight + 1;
        symbol.render(&painter,
            QRectF(area.center().x() - cloudSide / 2, area.top() - 1, cloudSide, cloudSide));
        painter.setFont(fittingFont(label.text, area.width(), textHeight));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), area.bottom() - textHeight, area.width(), textHeight),
            Qt::AlignHCenter | Qt::AlignBottom, label.text);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(0, 0, size, size), glyphColor);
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
