#pragma once

#include <QList>
#include <QPoint>
#include <QString>

namespace Tallyglass {

// One widget on the desktop.
struct WidgetPlacement
{
    QString id; // stable across restarts
    QString kind; // the plug-in's kind
    QString size; // "small", "medium" or "large"
    QPoint position; // top-left corner on the desktop

    friend bool operator==(const WidgetPlacement &, const WidgetPlacement &) = default;
};

// The placed widgets, kept in a file of their own (Storage::widgetPlacements).
namespace WidgetPlacements {

// Nothing placed when the file is missing or cannot be read; entries that do
// not decode are skipped.
QList<WidgetPlacement> load(const QString &filePath);
// Replaces the file atomically, creating its folder private to its owner if
// needed; false when it could not be written.
bool save(const QString &filePath, const QList<WidgetPlacement> &placements);

} // namespace WidgetPlacements

} // namespace Tallyglass
