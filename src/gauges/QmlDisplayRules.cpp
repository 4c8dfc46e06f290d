#include "QmlDisplayRules.h"

#include "DisplayRules.h"
#include "Formatting.h"

namespace Tallyglass {

namespace {

Plan planOf(const QString &raw)
{
    return planFromRawValue(raw).value_or(Plan::Free);
}

QVariantList viewsOf(const QList<MetricValue> &values)
{
    QVariantList views;
    for (const auto &value : values)
        views.append(QVariant::fromValue(MetricView(value)));
    return views;
}

} // namespace

bool QmlDisplayRules::hasFraction(const MetricView &metric, const QString &plan) const
{
    return metric.isValid() && Tallyglass::fraction(metric.value(), planOf(plan)).has_value();
}

double QmlDisplayRules::fraction(const MetricView &metric, const QString &plan) const
{
    return Tallyglass::fraction(metric.value(), planOf(plan)).value_or(0);
}

QmlDisplayRules::Level QmlDisplayRules::levelColor(double fraction) const
{
    switch (Tallyglass::levelColor(fraction)) {
    case LevelColor::Red:
        return Red;
    case LevelColor::Orange:
        return Orange;
    case LevelColor::Green:
        break;
    }
    return Green;
}

QString QmlDisplayRules::percentText(double fraction) const
{
    return Tallyglass::percentText(fraction);
}

QString QmlDisplayRules::usageText(
    const MetricView &metric, const QString &plan, const QString &separator) const
{
    return Tallyglass::usageText(metric.value(), planOf(plan), separator);
}

QString QmlDisplayRules::planValueText(const MetricView &metric, const QString &plan) const
{
    return formatValue(metric.value().planValue(planOf(plan)), metric.unit());
}

QFont QmlDisplayRules::tabularFont(QFont font) const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    font.setFeature("tnum", 1);
#endif
    return font;
}

QString QmlDisplayRules::partialNote(const MetricView &metric) const
{
    const auto failure = partialFailure(metric.value());
    return failure ? partialFailureNote(*failure) : QString();
}

bool QmlDisplayRules::flagsReading(const MetricView &metric, const QString &plan) const
{
    const auto reading = metric.value().planValue(planOf(plan));
    return metric.id() == QLatin1String("workerErrors") && reading && *reading > 0;
}

MetricView QmlDisplayRules::fullestValue(const SnapshotView &snapshot) const
{
    if (!snapshot.isValid())
        return {};
    const auto fullest = Tallyglass::fullestValue(*snapshot.snapshot());
    return fullest ? MetricView(*fullest) : MetricView();
}

QVariantList QmlDisplayRules::prominentValues(const SnapshotView &snapshot) const
{
    return snapshot.isValid() ? viewsOf(Tallyglass::prominentValues(*snapshot.snapshot()))
                              : QVariantList();
}

QVariantList QmlDisplayRules::minorValues(const SnapshotView &snapshot) const
{
    return snapshot.isValid() ? viewsOf(Tallyglass::minorValues(*snapshot.snapshot()))
                              : QVariantList();
}

PlanStatusView QmlDisplayRules::planStatus(const SnapshotView &snapshot) const
{
    if (!snapshot.isValid())
        return {};
    return PlanStatusView(Tallyglass::planStatus(*snapshot.snapshot()));
}

} // namespace Tallyglass
