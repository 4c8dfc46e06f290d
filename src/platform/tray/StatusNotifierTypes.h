#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>

namespace Tallyglass {

// The structures of org.kde.StatusNotifierItem.

// One size of an icon: (iiay), 32-bit ARGB pixels, not premultiplied, in
// network byte order, row by row.
struct StatusNotifierPixmap
{
    int width = 0;
    int height = 0;
    QByteArray pixels;

    static StatusNotifierPixmap of(const QImage &image);
};

// (sa(iiay)ss): icon name, icon, title, text.
struct StatusNotifierToolTip
{
    QString iconName;
    QList<StatusNotifierPixmap> icon;
    QString title;
    QString text;
};

QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierPixmap &pixmap);
const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierPixmap &pixmap);
QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierToolTip &tip);
const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierToolTip &tip);

// Makes the types above known to Qt's D-Bus; must run before the item's
// object is exported. Safe to call again.
void registerStatusNotifierTypes();

} // namespace Tallyglass

Q_DECLARE_METATYPE(Tallyglass::StatusNotifierPixmap)
Q_DECLARE_METATYPE(Tallyglass::StatusNotifierToolTip)
