#include "TrayIconImage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>

namespace Tallyglass {

namespace {

QString symbolFile(TrayLabel::Symbol symbol)
{
    return symbol == TrayLabel::Symbol::WarningCloud
        ? QStringLiteral(":/qt/qml/Tallyglass/Gauges/icons/cloud-warning.svg")
        : QStringLiteral(":/qt/qml/Tallyglass/Gauges/icons/cloud.svg");
}

// The symbol in one colour, drawn into rect.
void drawSymbol(QPainter &painter, TrayLabel::Symbol symbol, const QRectF &rect, QColor color)
{
    QImage mask(rect.size().toSize() * painter.device()->devicePixelRatioF(),
        QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(painter.device()->devicePixelRatioF());
    mask.fill(Qt::transparent);
    {
        QPainter maskPainter(&mask);
        QSvgRenderer(symbolFile(symbol)).render(&maskPainter, QRectF(QPointF(), rect.size()));
        maskPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        maskPainter.fillRect(QRectF(QPointF(), rect.size()), color);
    }
    painter.drawImage(rect.topLeft(), mask);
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

} // namespace

QImage trayIconImage(const TrayLabel &label, int size, QColor color, qreal devicePixelRatio)
{
    QImage image(QSize(size, size) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (label.text.isEmpty()) {
        drawSymbol(painter, label.symbol, QRectF(0, 0, size, size), color);
        return image;
    }
    const qreal textHeight = size * 0.5;
    const qreal cloudSide = size - textHeight + 1;
    drawSymbol(
        painter, label.symbol, QRectF((size - cloudSide) / 2, -1, cloudSide, cloudSide), color);
    const QRectF textRect(0, size - textHeight, size, textHeight);
    painter.setFont(fittingFont(label.text, size, textHeight));
    painter.setPen(color);
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignBottom, label.text);
    return image;
}

} // namespace Tallyglass
