#pragma once

#include "MetricView.h"
#include "PlanStatusView.h"
#include "SnapshotView.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace Tallyglass {

// The shared display rules for QML, as the singleton Rules. Plans are their
// raw values ("free", "paid"); an unknown plan reads as free.
class QmlDisplayRules : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Rules)
    QML_SINGLETON

public:
    enum Level { Green, Orange, Red };
    Q_ENUM(Level)

    using QObject::QObject;

    // Whether the metric has a fraction on the plan, and the fraction (0 without one).
    Q_INVOKABLE bool hasFraction(const Tallyglass::MetricView &metric, const QString &plan) const;
    Q_INVOKABLE double fraction(const Tallyglass::MetricView &metric, const QString &plan) const;
    Q_INVOKABLE Tallyglass::QmlDisplayRules::Level levelColor(double fraction) const;
    Q_INVOKABLE QString percentText(double fraction) const;
    // The level's colour in the scheme of the window colour, for figures on
    // the window and on its cards (SchemeColors).
    Q_INVOKABLE QColor levelShade(
        Tallyglass::QmlDisplayRules::Level level, const QColor &window, const QColor &text) const;
    // The keyboard focus mark in the scheme of the window colour.
    Q_INVOKABLE QColor focusMarkColor(const QColor &window, const QColor &text) const;
    // A card's fill on the window.
    Q_INVOKABLE QColor surfaceColor(const QColor &window, const QColor &text) const;
    // The top of base's subtle top-to-bottom gradient on the window.
    Q_INVOKABLE QColor gradientTop(
        const QColor &base, const QColor &window, const QColor &text) const;
    Q_INVOKABLE QString usageText(
        const Tallyglass::MetricView &metric, const QString &plan, const QString &separator) const;
    // formatValue of the plan's reading.
    Q_INVOKABLE QString planValueText(
        const Tallyglass::MetricView &metric, const QString &plan) const;
    // The font with tabular digits (the OpenType feature "tnum"), so figures
    // keep their width as they change. Qt offers font features from 6.7;
    // before, the font comes back as it is.
    Q_INVOKABLE QFont tabularFont(QFont font) const;
    // partialFailureNote of the metric's partial failure; empty when its
    // figures are whole.
    Q_INVOKABLE QString partialNote(const Tallyglass::MetricView &metric) const;
    // A positive "workerErrors" reading, which the compact list shows in orange.
    Q_INVOKABLE bool flagsReading(const Tallyglass::MetricView &metric, const QString &plan) const;
    // spokenText of the metric, with its pace in the snapshot when one is given.
    Q_INVOKABLE QString spokenText(const Tallyglass::MetricView &metric, const QString &plan,
        const Tallyglass::SnapshotView &snapshot = {}) const;
    // The snapshot's fullest metric; an invalid view when there is none.
    Q_INVOKABLE Tallyglass::MetricView fullestValue(const Tallyglass::SnapshotView &snapshot) const;
    // MetricView lists.
    Q_INVOKABLE QVariantList prominentValues(const Tallyglass::SnapshotView &snapshot) const;
    Q_INVOKABLE QVariantList minorValues(const Tallyglass::SnapshotView &snapshot) const;
    Q_INVOKABLE Tallyglass::PlanStatusView planStatus(
        const Tallyglass::SnapshotView &snapshot) const;
    // The metric's pace text in the snapshot (PaceRules); empty when the
    // projection does not change its verdict, or without a snapshot.
    Q_INVOKABLE QString paceText(
        const Tallyglass::MetricView &metric, const Tallyglass::SnapshotView &snapshot) const;
    // The level of the metric's projection, which colours its pace text.
    Q_INVOKABLE Tallyglass::QmlDisplayRules::Level paceLevel(
        const Tallyglass::MetricView &metric) const;
    // The paid bill's pace text; empty when there is none.
    Q_INVOKABLE QString billPaceText(const Tallyglass::SnapshotView &snapshot) const;
    // Cloudflare's billed figure beside the estimate (billedText); empty
    // without one.
    Q_INVOKABLE QString billedText(const Tallyglass::SnapshotView &snapshot) const;
    // The row's line when Cloudflare's billed figure and the estimate differ
    // by more than 10 % (billedDifferenceText); empty otherwise.
    Q_INVOKABLE QString billedNote(const Tallyglass::MetricView &metric) const;
    // The metric's sparkline as of the snapshot's fetch: sparklineDays numbers
    // from 0 to 1, oldest first; empty without daily figures or a snapshot.
    Q_INVOKABLE QVariantList sparkline(
        const Tallyglass::MetricView &metric, const Tallyglass::SnapshotView &snapshot) const;
};

} // namespace Tallyglass
