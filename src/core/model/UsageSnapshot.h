#pragma once

#include "BillingCycle.h"
#include "MetricValue.h"
#include "Plan.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <optional>

namespace Tallyglass {

// The result of one refresh.
struct UsageSnapshot
{
    QDateTime fetchedAt; // the moment both windows end at (UTC)
    Plan plan = Plan::Free;
    QList<MetricValue> values; // one per catalog row, in catalog order
    // The overage of the month readings so far (estimateOverage), in US
    // dollars; present exactly on the paid plan.
    std::optional<double> estimatedOverageUSD;
    std::optional<QString> source; // scope key of the settings it was fetched with
    // Where the billing cycle of the month readings began (00:00 UTC); read
    // as the UTC month's start from snapshots stored without it.
    QDateTime cycleStart = {};
    // The overage the paid plan's bill reaches at the cycle's end at the
    // recent pace; absent on free and without a projection.
    std::optional<double> projectedOverageUSD = {};
    // What Cloudflare's billing API reports as billed so far, in US dollars,
    // and the billing period it covers; absent where the token may not read
    // billing, on free, or when the billing answer could not be read.
    std::optional<double> billedUSD = {};
    QDateTime billedFrom = {};
    QDateTime billedUntil = {};

    friend bool operator==(const UsageSnapshot &, const UsageSnapshot &) = default;

    // The billing cycle the month readings run over.
    BillingCycle cycle() const;

    QJsonObject toJson() const;
    QByteArray toJsonBytes() const;
    // Nothing when "fetchedAt", "plan" or "values" is missing, the plan is
    // not "free" or "paid", or any key has the wrong type.
    static std::optional<UsageSnapshot> fromJson(const QJsonValue &json);
    static std::optional<UsageSnapshot> fromJsonBytes(const QByteArray &data);
};

// Whether a value is shown to people: always, except a row of a product the
// account does not use (MetricSpec::listedUnused false) while neither window
// has usage and nothing failed.
bool isListed(const MetricValue &value);

// The listed values that can be judged (positive limit, judged reading
// present), fullest first; equal fractions keep catalog order.
QList<MetricValue> rankedValues(const UsageSnapshot &snapshot);

// The first of rankedValues, if any.
std::optional<MetricValue> fullestValue(const UsageSnapshot &snapshot);

size_t qHash(const UsageSnapshot &snapshot, size_t seed = 0);

} // namespace Tallyglass
