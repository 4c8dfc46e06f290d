#include "BilledFigures.h"

#include <QLoggingCategory>
#include <QSet>

namespace Tallyglass::BilledFigures {

namespace {

Q_LOGGING_CATEGORY(billing, "tallyglass.billing")

} // namespace

void apply(
    UsageSnapshot &snapshot, const AnswerReader::BillableUsage &usage, const PriceList &table)
{
    double cost = 0;
    for (const auto &record : usage.records)
        cost += record.costUSD;
    snapshot.billedUSD = cost;
    snapshot.billedFrom = usage.periodStart;
    snapshot.billedUntil = usage.periodEnd;
    for (auto &value : snapshot.values) {
        const auto entry = table.entryFor(value.id);
        if (!entry || !entry->billedAs)
            continue;
        std::optional<double> quantity;
        for (const auto &record : usage.records) {
            if (record.service.compare(*entry->billedAs, Qt::CaseInsensitive) == 0)
                quantity = quantity.value_or(0) + record.quantity * entry->billedScale.value_or(1);
        }
        value.billed = quantity;
    }
}

void noteProblem(const QString &text)
{
    static QSet<QString> noted;
    if (noted.contains(text))
        return;
    noted.insert(text);
    qCWarning(billing, "Cloudflare's billed figures are left out: %s", qPrintable(text));
}

} // namespace Tallyglass::BilledFigures
