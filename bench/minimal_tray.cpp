// tallyglass-bench-minimal-tray: the least a tray meter can be: a
// QGuiApplication offering one drawn icon with a figure on it, as the tray
// app's icon has, and a one-entry menu to the desktop's tray, through the same
// StatusNotifierItem the tray app uses. The yardstick of
// tallyglass-bench-tray's idle memory.

#include "StatusNotifierItem.h"

#include <QAction>
#include <QDBusConnection>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

using namespace Tallyglass;

namespace {

QImage icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xf3, 0x80, 0x20));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    QFont font;
    font.setBold(true);
    font.setPixelSize(size / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("42%"));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    StatusNotifierItem item(
        QDBusConnection::sessionBus(), QStringLiteral("minimal-tray"), QStringLiteral("Minimal"));
    item.setIcon({ icon(16), icon(22), icon(32) });
    item.setToolTip(QStringLiteral("Minimal"), QString());
    QAction quit(QStringLiteral("Quit"));
    QObject::connect(&quit, &QAction::triggered, &app, &QCoreApplication::quit);
    item.setMenu({ &quit });
    item.start();
    return QGuiApplication::exec();
}
