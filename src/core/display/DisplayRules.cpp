#include "DisplayRules.h"

#include "Currency.h"
#include "Formatting.h"
#include "PriceList.h"
#include "UtcCalendar.h"

#include <QCoreApplication>
#include <QSet>
#include <cmath>

namespace Tallyglass {

LevelColor levelColor(double fraction)
{
    if (fraction >= 0.85)
        return LevelColor::Red;
    if (fraction >= 0.6)
        return LevelColor::Orange;
    return LevelColor::Green;
}

QString percentText(double fraction)
{
    if (fraction > 0 && fraction < 0.01)
        return QStringLiteral("<1%");
    return QString::asprintf("%.0f%%", fraction * 100);
}

std::optional<QString> partialFailure(const MetricValue &value)
{
    // A query that fails whole leaves its reading out; with both readings
    // there, the error can only be that of one part.
    if (value.error && value.today && value.month)
        return value.error;
    return std::nullopt;
}

QString partialFailureNote(const QString &failure)
{
    return QCoreApplication::translate("DisplayRules", "Part of this figure could not be read: %1")
        .arg(failure);
}

QString usageText(const MetricValue &value, Plan plan, const QString &separator)
{
    auto text = formatValue(value.planValue(plan), value.unit);
    if (value.limit)
        text += separator + formatValue(value.limit, value.unit);
    return text;
}

QString spokenText(const MetricValue &value, Plan plan, const std::optional<QString> &pace)
{
    const auto reading = formatValue(value.planValue(plan), value.unit);
    const auto share = fraction(value, plan);
    QString text;
    if (!value.limit) {
        text = QCoreApplication::translate("DisplayRules", "%1: %2").arg(value.label, reading);
    } else if (!share) {
        text = QCoreApplication::translate("DisplayRules", "%1: not read, limit %2")
                   .arg(value.label, formatValue(value.limit, value.unit));
    } else {
        // "<1%" reads badly aloud.
        const auto percent = *share > 0 && *share < 0.01
            ? QCoreApplication::translate("DisplayRules", "under 1%")
            : percentText(*share);
        const char *sentence = plan == Plan::Paid
            ? QT_TRANSLATE_NOOP("DisplayRules", "%1: %2 of this month's included amount, %3 of %4")
            : value.monthlyLimit
            ? QT_TRANSLATE_NOOP("DisplayRules", "%1: %2 of this month's limit, %3 of %4")
            : QT_TRANSLATE_NOOP("DisplayRules", "%1: %2 of today's limit, %3 of %4");
        text = QCoreApplication::translate("DisplayRules", sentence)
                   .arg(value.label, percent, reading, formatValue(value.limit, value.unit));
    }
    if (pace && !pace->isEmpty())
        text = QCoreApplication::translate("DisplayRules", "%1. %2").arg(text, *pace);
    if (const auto failure = partialFailure(value))
        text = QCoreApplication::translate("DisplayRules", "%1. %2")
                   .arg(text, partialFailureNote(*failure));
    if (const auto billed = billedDifferenceText(value); !billed.isEmpty())
        text = QCoreApplication::translate("DisplayRules", "%1. %2").arg(text, billed);
    return text;
}

QList<MetricValue> prominentValues(const UsageSnapshot &snapshot)
{
    QList<MetricValue> kept;
    for (const auto &value : rankedValues(snapshot)) {
        if (*fraction(value, snapshot.plan) >= 0.01)
            kept.append(value);
    }
    return kept;
}

QList<MetricValue> minorValues(const UsageSnapshot &snapshot)
{
    QList<MetricValue> candidates;
    for (const auto &value : rankedValues(snapshot)) {
        if (*fraction(value, snapshot.plan) < 0.01)
            candidates.append(value);
    }
    for (const auto &value : snapshot.values) {
        if (!value.limit && isListed(value))
            candidates.append(value);
    }
    QList<MetricValue> kept;
    for (const auto &value : candidates) {
        const auto reading = value.planValue(snapshot.plan);
        if (reading && *reading > 0)
            kept.append(value);
    }
    return kept;
}

QList<MetricValue> smallValues(const UsageSnapshot &snapshot, const QList<MetricValue> &rows)
{
    QSet<QString> shown;
    if (const auto fullest = fullestValue(snapshot))
        shown.insert(fullest->id);
    for (const auto &value : rows)
        shown.insert(value.id);
    QList<MetricValue> small;
    for (const auto &value : minorValues(snapshot)) {
        if (!shown.contains(value.id))
            small.append(value);
    }
    return small;
}

double billUSD(double overageUSD)
{
    return overageUSD + priceList().paidBaseUSD;
}

std::optional<double> estimatedBillUSD(const UsageSnapshot &snapshot)
{
    if (!snapshot.estimatedOverageUSD)
        return std::nullopt;
    return billUSD(*snapshot.estimatedOverageUSD);
}

Age ageBetween(const QDateTime &then, const QDateTime &now)
{
    const qint64 seconds = then.secsTo(now);
    if (seconds < 60)
        return { Age::Unit::Now, 0 };
    if (seconds < 3600)
        return { Age::Unit::Minutes, int(seconds / 60) };
    if (seconds < 86400)
        return { Age::Unit::Hours, int(seconds / 3600) };
    return { Age::Unit::Days, int(seconds / 86400) };
}

QString updatedAgoText(const QDateTime &fetchedAt, const QDateTime &now)
{
    const auto age = ageBetween(fetchedAt, now);
    switch (age.unit) {
    case Age::Unit::Now:
        return QCoreApplication::translate("DisplayRules", "Updated now");
    case Age::Unit::Minutes:
        return QCoreApplication::translate(
            "DisplayRules", "Updated %n min. ago", nullptr, age.count);
    case Age::Unit::Hours:
        return QCoreApplication::translate(
            "DisplayRules", "Updated %n hr. ago", nullptr, age.count);
    case Age::Unit::Days:
        break;
    }
    if (age.count == 1)
        return QCoreApplication::translate("DisplayRules", "Updated yesterday");
    return QCoreApplication::translate("DisplayRules", "Updated %n days ago", nullptr, age.count);
}

QString shortAgeText(const QDateTime &then, const QDateTime &now)
{
    const auto age = ageBetween(then, now);
    switch (age.unit) {
    case Age::Unit::Now:
        break;
    case Age::Unit::Minutes:
        return QCoreApplication::translate("DisplayRules", "%n min ago", nullptr, age.count);
    case Age::Unit::Hours:
        return QCoreApplication::translate("DisplayRules", "%n h ago", nullptr, age.count);
    case Age::Unit::Days:
        return QCoreApplication::translate("DisplayRules", "%n d ago", nullptr, age.count);
    }
    return QCoreApplication::translate("DisplayRules", "just now");
}

PlanStatusLine planStatus(const UsageSnapshot &snapshot)
{
    PlanStatusLine line { PlanStatusLine::Kind::WithinPlan,
        QCoreApplication::translate("DisplayRules", "Within plan"), {} };
    const auto estimate = snapshot.estimatedOverageUSD;
    if (const auto bill = estimatedBillUSD(snapshot)) {
        line.tooltip = QCoreApplication::translate("DisplayRules",
            "Estimated bill this month: about %1, including the %2 "
            "Workers Paid subscription.")
                           .arg(formatUSD(*bill), formatUSD(priceList().paidBaseUSD));
    }
    if (estimate && *estimate >= 0.005) {
        line.kind = PlanStatusLine::Kind::Over;
        line.text
            = QCoreApplication::translate("DisplayRules", "%1 over").arg(formatUSD(*estimate));
        return line;
    }
    if (snapshot.plan == Plan::Free) {
        const auto fullest = fullestValue(snapshot);
        if (fullest && *fraction(*fullest, snapshot.plan) >= 1) {
            line.kind = PlanStatusLine::Kind::LimitReached;
            line.text = QCoreApplication::translate("DisplayRules", "Limit reached");
        }
    }
    return line;
}

QString billedText(const UsageSnapshot &snapshot)
{
    if (!snapshot.billedUSD)
        return {};
    const auto amount = formatUSD(*snapshot.billedUSD, 2, 2);
    if (!snapshot.billedFrom.isValid() || !snapshot.billedUntil.isValid())
        return QCoreApplication::translate("DisplayRules", "Cloudflare billed %1").arg(amount);
    // The period's end is exclusive: the last day it covers is the one before.
    const auto last = UtcCalendar::date(snapshot.billedUntil.addSecs(-1));
    return QCoreApplication::translate("DisplayRules", "Cloudflare billed %1 for %2 \u2013 %3")
        .arg(
            amount, formatShortDate(UtcCalendar::date(snapshot.billedFrom)), formatShortDate(last));
}

QString billedDifferenceText(const MetricValue &value)
{
    constexpr double tolerance = 0.1;
    if (!value.billed || !value.month)
        return {};
    const double estimate = *value.month;
    const double billed = *value.billed;
    if (estimate == 0 ? billed == 0 : std::fabs(billed - estimate) <= tolerance * estimate)
        return {};
    const auto figure = formatValue(billed, value.unit);
    if (estimate == 0)
        return QCoreApplication::translate(
            "DisplayRules", "Cloudflare billed %1; this estimate is 0.")
            .arg(figure);
    const auto share = percentText(std::fabs(billed - estimate) / estimate);
    return (billed > estimate ? QCoreApplication::translate(
                "DisplayRules", "Cloudflare billed %1, %2 above this estimate.")
                              : QCoreApplication::translate(
                                  "DisplayRules", "Cloudflare billed %1, %2 below this estimate."))
        .arg(figure, share);
}

} // namespace Tallyglass
