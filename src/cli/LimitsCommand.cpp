#include "LimitsCommand.h"

#include "Catalog.h"
#include "Formatting.h"
#include "PriceList.h"

#include <QLocale>
#include <cmath>

namespace Tallyglass::Cli {

namespace {

// Dollars with cents, and more digits only where the price has them: "0.30", "0.011".
QString dollars(double amount)
{
    auto text = QString::number(amount, 'f', 6);
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3)
        text.chop(1);
    return QLatin1Char('$') + text;
}

// The quantity a price is for: "1M", "1M ms", "GB", "1,000 neurons".
QString pricedAmount(double per, MetricSpec::Unit unit)
{
    if (unit == MetricSpec::Unit::Bytes) {
        auto text = formatValue(per, unitName(unit));
        return text.startsWith(QLatin1String("1 ")) ? text.mid(2) : text;
    }
    QString text;
    if (per >= 1e6 && std::fmod(per, 1e6) == 0)
        text = per >= 1e9 && std::fmod(per, 1e9) == 0
            ? QString::number(per / 1e9) + QLatin1Char('B')
            : QString::number(per / 1e6) + QLatin1Char('M');
    else
        text = QLocale(QLocale::English, QLocale::UnitedStates).toString(qint64(per));
    if (unit == MetricSpec::Unit::Milliseconds)
        return text + QStringLiteral(" ms");
    if (unit == MetricSpec::Unit::Neurons)
        return text + QStringLiteral(" neurons");
    if (unit == MetricSpec::Unit::GbSeconds)
        return text + QStringLiteral(" GB-s");
    return text;
}

QString priceText(const MetricSpec &spec)
{
    const auto entry = entryFor(spec.id);
    if (!entry || !entry->paidPriceUSD || !entry->paidPricePer || *entry->paidPricePer <= 0)
        return QStringLiteral("\u2014");
    return dollars(*entry->paidPriceUSD) + QStringLiteral(" per ")
        + pricedAmount(*entry->paidPricePer, spec.unit);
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
    out << "Limits and prices as of " << table.asOf
        << " (Workers Paid: " << dollars(table.paidBaseUSD) << " a month)\n\n";
    out << qSetFieldWidth(20) << Qt::left << "Metric" << qSetFieldWidth(12) << Qt::right
        << "Free/day"
        << "Paid/month" << qSetFieldWidth(0) << "  Past included\n";
    for (const auto &spec : catalog()) {
        const auto unit = unitName(spec.unit);
        auto free = formatValue(limitFor(spec, Plan::Free, now), unit);
        if (freeLimitIsMonthly(spec))
            free += QStringLiteral("/mo");
        out << qSetFieldWidth(20) << Qt::left << spec.label << qSetFieldWidth(12) << Qt::right
            << free << formatValue(limitFor(spec, Plan::Paid, now), unit) << qSetFieldWidth(0)
            << "  " << priceText(spec) << '\n';
    }
    out << '\n' << storageNote() << '\n';
    out << "/mo: the free allowance is per month.\n";
    return 0;
}

} // namespace Tallyglass::Cli
