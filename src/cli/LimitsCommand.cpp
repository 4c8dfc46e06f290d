#include "LimitsCommand.h"

#include "Catalog.h"
#include "Formatting.h"
#include "PriceList.h"

namespace Tallyglass::Cli {

namespace {

QString priceText(const MetricSpec &spec)
{
    const auto entry = entryFor(spec.id);
    if (!entry || !entry->paidPriceUSD || !entry->paidPricePer || *entry->paidPricePer <= 0)
        return QStringLiteral("\u2014");
    return QStringLiteral("$%1 per %2")
        .arg(QString::number(*entry->paidPriceUSD, 'g', 6),
            formatValue(*entry->paidPricePer, unitName(spec.unit)));
}

// Cloudflare bills stored bytes averaged over the month; the analytics give
// only each window's largest figure, so the estimate can only err high.
QString storageNote()
{
    QStringList labels;
    for (const auto &spec : catalog()) {
        if (spec.unit == MetricSpec::Unit::Bytes)
            labels.append(spec.label);
    }
    const auto last = labels.isEmpty() ? QString() : labels.takeLast();
    const auto named = labels.isEmpty()
        ? last
        : labels.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    return named
        + QStringLiteral(" are measured as the largest size seen;\nCloudflare bills the "
                         "average over the month, so their overage is an upper bound.");
}

} // namespace

int printLimits(QTextStream &out, const QDateTime &now)
{
    const auto &table = priceList();
    out << "Limits and prices as of " << table.asOf << " (Workers Paid: $"
        << QString::number(table.paidBaseUSD, 'g', 6) << " a month)\n\n";
    out << qSetFieldWidth(20) << Qt::left << "Metric" << qSetFieldWidth(12) << Qt::right
        << "Free/day"
        << "Paid/month" << qSetFieldWidth(0) << "  Past included\n";
    for (const auto &spec : catalog()) {
        const auto unit = unitName(spec.unit);
        out << qSetFieldWidth(20) << Qt::left << spec.label << qSetFieldWidth(12) << Qt::right
            << formatValue(limitFor(spec, Plan::Free, now), unit)
            << formatValue(limitFor(spec, Plan::Paid, now), unit) << qSetFieldWidth(0) << "  "
            << priceText(spec) << '\n';
    }
    out << '\n' << storageNote() << '\n';
    return 0;
}

} // namespace Tallyglass::Cli
