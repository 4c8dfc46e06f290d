#include "AlertNotes.h"

#include "Catalog.h"
#include "Currency.h"
#include "DisplayRules.h"
#include "Formatting.h"
#include "Pace.h"
#include "PriceList.h"
#include "UtcCalendar.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace Tallyglass::AlertNotes {

namespace {

double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

// What the limit is called in the texts of the plan's period; a free
// allowance counted by the month (R2, Vectorize) is named as such.
QString periodName(const MetricValue &value, Plan plan)
{
    if (plan == Plan::Paid)
        return QCoreApplication::translate("AlertNotes", "this month's included amount");
    return value.monthlyLimit
        ? QCoreApplication::translate("AlertNotes", "this month's free allowance")
        : QCoreApplication::translate("AlertNotes", "today's limit");
}

QString thresholdTitle(const MetricValue &value, Plan plan, double fraction)
{
    if (fraction >= 1) {
        const auto text = plan == Plan::Paid
            ? QCoreApplication::translate("AlertNotes", "%1 passed %2")
            : QCoreApplication::translate("AlertNotes", "%1 reached %2");
        return text.arg(value.label, periodName(value, plan));
    }
    return QCoreApplication::translate("AlertNotes", "%1 at %2 of %3")
        .arg(value.label, percentText(fraction), periodName(value, plan));
}

// What the plan does past the limit: the price on paid, the reset on free
// (only for counters, which the reset empties).
QString thresholdSequel(const MetricSpec &row, Plan plan, bool reached, const QDateTime &fetchedAt)
{
    if (plan == Plan::Paid) {
        const auto price = priceText(row);
        if (!price)
            return {};
        return (reached
                ? QCoreApplication::translate("AlertNotes", " Cloudflare bills %1 past it.")
                : QCoreApplication::translate("AlertNotes", " Past it, Cloudflare bills %1."))
            .arg(*price);
    }
    if (isStoredAmount(row))
        return {};
    const auto resetText = formatDuration(secondsBetween(fetchedAt, nextReset(fetchedAt)));
    return (reached
            ? QCoreApplication::translate(
                "AlertNotes", " Cloudflare refuses more until the 00:00 UTC reset, in %1.")
            : QCoreApplication::translate("AlertNotes", " The limit resets at 00:00 UTC, in %1."))
        .arg(resetText);
}

// How the spike goes on: when it reaches the limit within the period, or on
// paid past the included amount, what it costs an hour.
QString spikeSequel(const MetricValue &value, Plan plan, const QDateTime &at, double recent,
    const QDateTime &periodEnd)
{
    const double limit = value.limit.value_or(0);
    const double used = value.planValue(plan).value_or(0);
    if (limit > used) {
        const double seconds = (limit - used) / recent * 3600;
        if (seconds >= secondsBetween(at, periodEnd))
            return {};
        const auto target = plan == Plan::Free
            ? periodName(value, plan)
            : QCoreApplication::translate("AlertNotes", "the included %1")
                  .arg(formatValue(limit, value.unit));
        return QCoreApplication::translate("AlertNotes", " At this pace you'll reach %1 in %2.")
            .arg(target, formatDuration(seconds));
    }
    if (plan != Plan::Paid)
        return {};
    const auto entry = entryFor(value.id);
    if (!entry || !entry->paidPriceUSD || !entry->paidPricePer || *entry->paidPricePer <= 0)
        return {};
    const double cost = recent * *entry->paidPriceUSD / *entry->paidPricePer;
    return QCoreApplication::translate("AlertNotes", " At this pace that's about %1 an hour.")
        .arg(formatUSD(cost));
}

} // namespace

QList<UsageAlerts::Note> thresholdNotes(const UsageSnapshot &snapshot, double threshold)
{
    const auto plan = snapshot.plan;
    QList<UsageAlerts::Note> notes;
    for (const auto &value : rankedValues(snapshot)) {
        const double used = value.planValue(plan).value_or(0);
        const double fraction = used / value.limit.value_or(1);
        if (fraction < threshold)
            continue;
        const auto *row = catalogSpec(value.id);
        if (!row)
            continue;
        const bool reached = fraction >= 1;
        // A monthly free allowance does not reset at midnight.
        const auto sequel = value.monthlyLimit && plan == Plan::Free
            ? QString()
            : thresholdSequel(*row, plan, reached, snapshot.fetchedAt);
        const auto body
            = QCoreApplication::translate("AlertNotes", "%1 of %2.")
                  .arg(formatValue(used, value.unit), formatValue(value.limit, value.unit))
            + sequel;
        const bool monthly = plan == Plan::Paid || value.monthlyLimit;
        const QStringList idParts { snapshot.source.value_or(QString()),
            monthly ? cycleKey(snapshot) : dateKey(snapshot.fetchedAt, false), value.id,
            reached ? QStringLiteral("limit") : QStringLiteral("warning") };
        notes.append(UsageAlerts::Note {
            idParts.join(QLatin1Char('|')), thresholdTitle(value, plan, fraction), body, true });
    }
    return notes;
}

std::optional<UsageAlerts::Note> budgetNote(const UsageSnapshot &snapshot, double budgetUSD)
{
    const auto estimate = snapshot.estimatedOverageUSD;
    if (snapshot.plan != Plan::Paid || !(budgetUSD > 0) || !estimate || *estimate < budgetUSD)
        return std::nullopt;
    const QStringList idParts { snapshot.source.value_or(QString()), cycleKey(snapshot),
        QStringLiteral("budget"), decimalText(budgetUSD) };
    return UsageAlerts::Note { idParts.join(QLatin1Char('|')),
        QCoreApplication::translate("AlertNotes", "Estimated charges passed %1")
            .arg(formatUSD(budgetUSD, 0, 0)),
        QCoreApplication::translate("AlertNotes",
            "About %1 past your plan's included usage this month, by Tallyglass's "
            "estimate.")
            .arg(formatUSD(*estimate)),
        true };
}

std::optional<UsageAlerts::Note> paceNote(const UsageSnapshot &snapshot, double budgetUSD)
{
    if (!(budgetUSD > 0))
        return std::nullopt;
    const auto crossing = Pace::budgetCrossing(snapshot, budgetUSD);
    if (!crossing)
        return std::nullopt;
    const QStringList idParts { snapshot.source.value_or(QString()), cycleKey(snapshot),
        QStringLiteral("pace"), decimalText(budgetUSD) };
    return UsageAlerts::Note { idParts.join(QLatin1Char('|')),
        QCoreApplication::translate("AlertNotes", "Charges on pace to pass %1")
            .arg(formatUSD(budgetUSD, 0, 0)),
        QCoreApplication::translate(
            "AlertNotes", "At this pace, charges pass your %1 budget around %2.")
            .arg(formatUSD(budgetUSD, 0, 0), formatShortDate(*crossing)),
        true };
}

QString cycleKey(const UsageSnapshot &snapshot)
{
    const auto start = snapshot.cycle().start;
    const auto day = UtcCalendar::date(start);
    return day.day() == 1 ? dateKey(start, true) : day.toString(Qt::ISODate);
}

std::optional<QString> priceText(const MetricSpec &row)
{
    const auto entry = entryFor(row.id);
    if (!entry || !entry->paidPriceUSD || !entry->paidPricePer || *entry->paidPricePer <= 0)
        return std::nullopt;
    if (row.unit == MetricSpec::Unit::Hours)
        return QCoreApplication::translate("AlertNotes", "%1 per hour")
            .arg(formatUSD(*entry->paidPriceUSD / *entry->paidPricePer, 2, 3));
    const bool neurons = row.unit == MetricSpec::Unit::Neurons;
    const double block = neurons ? 1000 : 1000000;
    const double price = *entry->paidPriceUSD / *entry->paidPricePer * block;
    return (neurons ? QCoreApplication::translate("AlertNotes", "%1 per thousand")
                    : QCoreApplication::translate("AlertNotes", "%1 per million"))
        .arg(formatUSD(price, 2, 3));
}

UsageAlerts::Note spikeNote(const MetricValue &value, Plan plan, const QDateTime &at, double recent,
    double baseRate, const QDateTime &periodEnd)
{
    const auto rate = formatValue(recent, value.unit);
    QString body;
    if (baseRate > 0) {
        // The whole multiple, written in full however large.
        const auto times = QString::number(std::trunc(recent / baseRate), 'f', 0);
        body = QCoreApplication::translate(
            "AlertNotes", "About %1 an hour, %2× its rate over the last day.")
                   .arg(rate, times);
    } else {
        body = QCoreApplication::translate(
            "AlertNotes", "About %1 an hour, up from none over the last day.")
                   .arg(rate);
    }
    body += spikeSequel(value, plan, at, recent, periodEnd);
    const auto id = QStringLiteral("spike|") + value.id + QLatin1Char('|')
        + QString::number(at.toSecsSinceEpoch());
    return { id, QCoreApplication::translate("AlertNotes", "Unusual spike in %1").arg(value.label),
        body, false };
}

QString decimalText(double number)
{
    auto text = QString::number(number, 'f', QLocale::FloatingPointShortest);
    if (std::isfinite(number) && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

} // namespace Tallyglass::AlertNotes
