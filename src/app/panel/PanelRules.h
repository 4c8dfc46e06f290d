#pragma once

#include "SnapshotView.h"

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace Tallyglass {

// What the panel shows beyond the shared display rules, as the QML singleton
// PanelRules.
class PanelRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Paid: "This month so far" or "This month · about $X bill"; free:
    // "Today · resets in 3h 12m", counted from now.
    Q_INVOKABLE static QString subtitle(const Tallyglass::SnapshotView &snapshot, QDateTime now);
    // The prominent values after the headline, as MetricView values.
    Q_INVOKABLE static QVariantList rows(const Tallyglass::SnapshotView &snapshot);
    // The minor values that are neither the headline nor a row.
    Q_INVOKABLE static QVariantList smallMetrics(const Tallyglass::SnapshotView &snapshot);
    // How long ago fetchedAt was (updatedAgoText): "Updated 5 min. ago".
    Q_INVOKABLE static QString updatedText(QDateTime fetchedAt, QDateTime now);
    Q_INVOKABLE static QDateTime currentTime() { return QDateTime::currentDateTimeUtc(); }
};

} // namespace Tallyglass
