#pragma once

#include "EntryView.h"
#include "SnapshotView.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace Tallyglass {

// What the widget's views show beyond the shared display rules, as the QML
// singleton WidgetRules.
class WidgetRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Family { Small, Medium, Large };
    Q_ENUM(Family)

    using QObject::QObject;

    // "small", "medium" and "large"; anything else is drawn large.
    Q_INVOKABLE static Tallyglass::WidgetRules::Family family(const QString &size);
    // The setup view's text: the problem, or how to connect.
    Q_INVOKABLE static QString setupMessage(const Tallyglass::EntryView &entry);
    // Compact with a snapshot: "Today" on Free, the fetch's abbreviated month
    // on Paid; otherwise "Tallyglass".
    Q_INVOKABLE static QString title(const Tallyglass::EntryView &entry, bool compact);
    // Compact: the fetch's time of day; otherwise "Today" or "This month".
    Q_INVOKABLE static QString subtitle(const Tallyglass::EntryView &entry, bool compact);
    // The fetch's time of day, hours and minutes.
    Q_INVOKABLE static QString fetchTime(const Tallyglass::SnapshotView &snapshot);
    // The ranked values after the fullest, at most count, as MetricView values.
    Q_INVOKABLE static QVariantList rows(const Tallyglass::SnapshotView &snapshot, int count);
    // The minor values that are neither the fullest nor one of rows(count).
    Q_INVOKABLE static QVariantList underOnePercent(
        const Tallyglass::SnapshotView &snapshot, int count);
    // The snapshot's pace line (PaceRules' paceLine); empty without one.
    Q_INVOKABLE static QString paceLine(const Tallyglass::SnapshotView &snapshot);
    // What a screen reader calls the widget: "Tallyglass, small widget".
    Q_INVOKABLE static QString spokenName(Tallyglass::WidgetRules::Family family);
    // Whether paceLine is the bill's.
    Q_INVOKABLE static bool paceLineIsBill(const Tallyglass::SnapshotView &snapshot);
};

} // namespace Tallyglass
