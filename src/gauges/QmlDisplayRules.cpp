#include "QmlDisplayRules.h"

#include "DisplayRules.h"
#include "Formatting.h"
#include "PaceRules.h"
#include "SchemeColors.h"

namespace Tallyglass {

namespace {

Plan planOf(const QString &raw)
{
    return planFromRawValue(raw).value_or(Plan::Free);
}

QmlDisplayRules::Level levelOf(double fraction)
{
    switch (Tallyglass::levelColor(fraction)) {
    case LevelColor::Red:
        return QmlDisplayRules::Red;
    case LevelColor::Orange:
        return QmlDisplayRules::Orange;
    case LevelColor::Green:
        break;
    }
    return QmlDisplayRules::Green;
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
    return levelOf(fraction);
}

QColor QmlDisplayRules::levelShade(Level level, const QColor &window, const QColor &text) const
{
    const auto color = level == Red ? LevelColor::Red
        : level == Orange           ? LevelColor::Orange
                                    : LevelColor::Green;
    return SchemeColors::forBackground(window).level(color, window, text);
}

QColor QmlDisplayRules::focusMarkColor(const QColor &window, const QColor &text) const
{
    return SchemeColors::forBackground(window).focusMark(window, text);
}

QColor QmlDisplayRules::surfaceColor(const QColor &window, const QColor &text) const
{
    return SchemeColors::surface(window, text);
}

QColor QmlDisplayRules::gradientTop(
    const QColor &base, const QColor &window, const QColor &text) const
{
    return SchemeColors::forBackground(window).gradientTop(base, window, text);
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

QString QmlDisplayRules::spokenText(
    const MetricView &metric, const QString &plan, const SnapshotView &snapshot) const
{
    if (!metric.isValid())
        return {};
    return Tallyglass::spokenText(metric.value(), planOf(plan),
        snapshot.isValid() ? Tallyglass::paceText(metric.value(), *snapshot.snapshot())
                           : std::nullopt);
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
    return snapshot.isValid() ? metricViews(Tallyglass::prominentValues(*snapshot.snapshot()))
                              : QVariantList();
}

QVariantList QmlDisplayRules::minorValues(const SnapshotView &snapshot) const
{
    return snapshot.isValid() ? metricViews(Tallyglass::minorValues(*snapshot.snapshot()))
                              : QVariantList();
}

PlanStatusView QmlDisplayRules::planStatus(const SnapshotView &snapshot) const
{
    if (!snapshot.isValid())
        return {};
    return PlanStatusView(Tallyglass::planStatus(*snapshot.snapshot()));
}

QString QmlDisplayRules::paceText(const MetricView &metric, const SnapshotView &snapshot) const
{
    if (!metric.isValid() || !snapshot.isValid())
        return {};
    return Tallyglass::paceText(metric.value(), *snapshot.snapshot()).value_or(QString());
}

QmlDisplayRules::Level QmlDisplayRules::paceLevel(const MetricView &metric) const
{
    return levelOf(projectedFraction(metric.value()).value_or(0));
}

QString QmlDisplayRules::billPaceText(const SnapshotView &snapshot) const
{
    if (!snapshot.isValid())
        return {};
    return Tallyglass::billPaceText(*snapshot.snapshot()).value_or(QString());
}

QString QmlDisplayRules::billedText(const SnapshotView &snapshot) const
{
    return snapshot.isValid() ? Tallyglass::billedText(*snapshot.snapshot()) : QString();
}

QString QmlDisplayRules::billedNote(const MetricView &metric) const
{
    return metric.isValid() ? billedDifferenceText(metric.value()) : QString();
}

QVariantList QmlDisplayRules::sparkline(
    const MetricView &metric, const SnapshotView &snapshot) const
{
    QVariantList series;
    if (!metric.isValid() || !snapshot.isValid())
        return series;
    for (const double day : sparklineSeries(metric.value(), snapshot.fetchedAt(), sparklineDays))
        series.append(day);
    return series;
}

} // namespace Tallyglass
