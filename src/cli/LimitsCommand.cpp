#include "LimitsCommand.h"

#include "Catalog.h"
#include "Currency.h"
#include "DisplayLocale.h"
#include "Formatting.h"
#include "PriceList.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <cmath>

namespace Tallyglass::Cli {

namespace {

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
        text = displayLocale().toString(qint64(per));
    if (unit == MetricSpec::Unit::Milliseconds)
        return text + QStringLiteral(" ms");
    if (unit == MetricSpec::Unit::Neurons)
        return QCoreApplication::translate("LimitsCommand", "%1 neurons").arg(text);
    if (unit == MetricSpec::Unit::GbSeconds)
        return text + QStringLiteral(" GB-s");
    if (unit == MetricSpec::Unit::Hours)
        return per == 1 ? QCoreApplication::translate("LimitsCommand", "hour")
                        : QCoreApplication::translate("LimitsCommand", "%1 hours").arg(text);
    return text;
}

QString priceText(const MetricSpec &spec)
{
    const auto entry = entryFor(spec.id);
    if (!entry || !entry->paidPriceUSD || !entry->paidPricePer || *entry->paidPricePer <= 0)
        return QStringLiteral("\u2014");
    return QCoreApplication::translate("LimitsCommand", "%1 per %2")
        .arg(formatUSD(*entry->paidPriceUSD, 2, 6), pricedAmount(*entry->paidPricePer, spec.unit));
}

// Cloudflare bills stored bytes averaged over the month; the analytics give
// only each window's largest figure, so the estimate can only err high.
QString storageNote()
{
    QStringList labels;
    for (const auto &spec : catalog()) {
        if (spec.unit == MetricSpec::Unit::Bytes && isStoredAmount(spec))
            labels.append(spec.label);
    }
    const auto last = labels.isEmpty() ? QString() : labels.takeLast();
    const auto named = labels.isEmpty() ? last
                                        : QCoreApplication::translate("LimitsCommand", "%1 and %2")
                                              .arg(labels.join(QStringLiteral(", ")), last);
    return QCoreApplication::translate("LimitsCommand",
        "%1 are measured as the largest size seen;\nCloudflare bills the average over the month, "
        "so their overage is an upper bound.")
        .arg(named);
}

// The pricing pages the table names, each with the rows read from it.
QString sourcesNote(const PriceList &table)
{
    QStringList pages;
    QHash<QString, QStringList> labels;
    for (const auto &spec : catalog()) {
        const auto entry = table.entryFor(spec.id);
        if (!entry || !entry->source)
            continue;
        if (!labels.contains(*entry->source))
            pages.append(*entry->source);
        labels[*entry->source].append(spec.label);
    }
    if (pages.isEmpty())
        return {};
    auto text = QCoreApplication::translate("LimitsCommand", "From Cloudflare's pricing pages:")
        + QLatin1Char('\n');
    for (const auto &page : pages)
        text += QStringLiteral("  ") + labels.value(page).join(QStringLiteral(", "))
            + QStringLiteral(": ") + page + QLatin1Char('\n');
    return text;
}

} // namespace

int printLimits(QTextStream &out, const QDateTime &now)
{
    const auto &table = priceList();
    const auto perMonth = QCoreApplication::translate("LimitsCommand", "/mo");
    out << QCoreApplication::translate(
        "LimitsCommand", "Limits and prices as of %1 (Workers Paid: %2 a month)")
               .arg(formatMonth(table.asOf), formatUSD(table.paidBaseUSD))
        << "\n\n";
    out << qSetFieldWidth(20) << Qt::left << QCoreApplication::translate("LimitsCommand", "Metric")
        << qSetFieldWidth(12) << Qt::right
        << QCoreApplication::translate("LimitsCommand", "Free/day")
        << QCoreApplication::translate("LimitsCommand", "Paid/month") << qSetFieldWidth(0) << "  "
        << QCoreApplication::translate("LimitsCommand", "Past included") << '\n';
    for (const auto &spec : catalog()) {
        const auto unit = unitName(spec.unit);
        auto free = formatValue(limitFor(spec, Plan::Free, now), unit);
        if (freeLimitIsMonthly(spec))
            free += perMonth;
        out << qSetFieldWidth(20) << Qt::left << spec.label << qSetFieldWidth(12) << Qt::right
            << free << formatValue(limitFor(spec, Plan::Paid, now), unit) << qSetFieldWidth(0)
            << "  " << priceText(spec) << '\n';
    }
    out << '\n' << storageNote() << '\n';
    out << QCoreApplication::translate("LimitsCommand", "%1: the free allowance is per month.")
               .arg(perMonth)
        << '\n';
    if (const auto sources = sourcesNote(table); !sources.isEmpty())
        out << sources;
    return 0;
}

} // namespace Tallyglass::Cli
