#include "PriceList.h"

#include "Catalog.h"
#include "JsonFields.h"
#include "Resources.h"
#include "UtcCalendar.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace Tallyglass {

namespace {

std::optional<PriceList::Entry> entryFromJson(const QJsonValue &json)
{
    if (!json.isObject())
        return std::nullopt;
    const auto object = json.toObject();
    using namespace JsonFields;
    PriceList::Entry entry;
    if (!requiredString(object, QStringLiteral("id"), entry.id)
        || !optionalNumber(object, QStringLiteral("freeDaily"), entry.freeDaily)
        || !optionalNumber(object, QStringLiteral("freeMonthly"), entry.freeMonthly)
        || !optionalNumber(object, QStringLiteral("paidIncluded"), entry.paidIncluded)
        || !optionalString(object, QStringLiteral("paidIncludedPer"), entry.paidIncludedPer)
        || !optionalNumber(object, QStringLiteral("paidPriceUSD"), entry.paidPriceUSD)
        || !optionalNumber(object, QStringLiteral("paidPricePer"), entry.paidPricePer)
        || !optionalString(object, QStringLiteral("source"), entry.source)
        || !optionalString(object, QStringLiteral("billedAs"), entry.billedAs)
        || !optionalNumber(object, QStringLiteral("billedScale"), entry.billedScale))
        return std::nullopt;
    // A negative amount or price would turn charges into credits.
    for (const auto &number : { entry.freeDaily, entry.freeMonthly, entry.paidIncluded,
             entry.paidPriceUSD, entry.paidPricePer }) {
        if (number && *number < 0)
            return std::nullopt;
    }
    return entry;
}

bool isDaily(const PriceList::Entry &entry)
{
    return entry.paidIncludedPer == QStringLiteral("day");
}

PriceList loadPriceList()
{
    QFile file(Resources::filePath(QStringLiteral("Limits.json")));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return PriceList::fromJson(file.readAll()).value_or(PriceList {});
}

} // namespace

std::optional<PriceList> PriceList::fromJson(const QByteArray &data)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const auto object = document.object();
    PriceList table;
    if (!JsonFields::requiredString(object, QStringLiteral("asOf"), table.asOf)
        || !JsonFields::requiredNumber(object, QStringLiteral("paidBaseUSD"), table.paidBaseUSD)
        || table.paidBaseUSD < 0)
        return std::nullopt;
    const auto metrics = object.value(QStringLiteral("metrics"));
    if (!metrics.isArray())
        return std::nullopt;
    for (const auto &json : metrics.toArray()) {
        auto entry = entryFromJson(json);
        if (!entry)
            return std::nullopt;
        table.metrics.append(std::move(*entry));
    }
    return table;
}

std::optional<PriceList::Entry> PriceList::entryFor(const QString &id) const
{
    const auto found = std::find_if(
        metrics.cbegin(), metrics.cend(), [&id](const Entry &entry) { return entry.id == id; });
    if (found == metrics.cend())
        return std::nullopt;
    return *found;
}

const PriceList &priceList()
{
    static const PriceList table = loadPriceList();
    return table;
}

std::optional<PriceList::Entry> entryFor(const QString &id)
{
    return priceList().entryFor(id);
}

std::optional<double> limitFor(
    const MetricSpec &spec, Plan plan, const BillingCycle &cycle, const PriceList &table)
{
    const auto entry = table.entryFor(spec.id);
    if (!entry)
        return std::nullopt;
    if (plan == Plan::Free)
        return entry->freeDaily ? entry->freeDaily : entry->freeMonthly;
    if (!entry->paidIncluded)
        return std::nullopt;
    if (!isDaily(*entry))
        return entry->paidIncluded;
    return *entry->paidIncluded * cycle.days();
}

bool freeLimitIsMonthly(const MetricSpec &spec, const PriceList &table)
{
    const auto entry = table.entryFor(spec.id);
    return entry && !entry->freeDaily && entry->freeMonthly;
}

std::optional<double> includedSoFar(
    const MetricSpec &spec, const BillingCycle &cycle, const QDateTime &now, const PriceList &table)
{
    const auto entry = table.entryFor(spec.id);
    if (!entry || !entry->paidIncluded)
        return std::nullopt;
    if (!isDaily(*entry))
        return entry->paidIncluded;
    return *entry->paidIncluded * std::clamp(cycle.dayNumber(now), 1, cycle.days());
}

double estimateOverage(const QList<MetricValue> &values, const BillingCycle &cycle,
    const QDateTime &now, const PriceList &table)
{
    double total = 0;
    for (const auto &value : values) {
        const auto *spec = catalogSpec(value.id);
        if (!spec)
            continue;
        const auto entry = table.entryFor(value.id);
        if (!entry || !entry->paidPriceUSD || !entry->paidPricePer || *entry->paidPricePer <= 0)
            continue;
        const auto included = includedSoFar(*spec, cycle, now, table);
        if (!included || !value.month)
            continue;
        total += std::max(*value.month - *included, 0.0)
            * (*entry->paidPriceUSD / *entry->paidPricePer);
    }
    return total;
}

std::optional<double> limitFor(
    const MetricSpec &spec, Plan plan, const QDateTime &now, const PriceList &table)
{
    return limitFor(spec, plan, BillingCycle::containing(now, 1), table);
}

std::optional<double> includedSoFar(
    const MetricSpec &spec, const QDateTime &now, const PriceList &table)
{
    return includedSoFar(spec, BillingCycle::containing(now, 1), now, table);
}

double estimateOverage(
    const QList<MetricValue> &values, const QDateTime &now, const PriceList &table)
{
    return estimateOverage(values, BillingCycle::containing(now, 1), now, table);
}

} // namespace Tallyglass
