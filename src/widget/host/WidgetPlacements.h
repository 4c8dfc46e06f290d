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

// The placed widgets, kept in widgets.json in the settings folder.
namespace WidgetPlacements {

QString filePath();
// Nothing placed when the file is missing or cannot be read; entries that do
// not decode are skipped.
QList<WidgetPlacement> load();
// Replaces the file atomically; false when it could not be written.
bool save(const QList<WidgetPlacement> &placements);

} // namespace WidgetPlacements

} // namespace Tallyglass
