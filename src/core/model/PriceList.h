#pragma once

#include "BillingCycle.h"
#include "MetricSpec.h"
#include "MetricValue.h"
#include "Plan.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace Tallyglass {

// The limits and prices table shipped as Limits.json.
struct PriceList
{
    // One metric's limits and prices, in the metric's scaled unit.
    struct Entry
    {
        QString id;
        std::optional<double> freeDaily;
        // The free allowance per UTC month, for products whose free tier is
        // monthly (R2, Vectorize); used on free only without freeDaily.
        std::optional<double> freeMonthly;
        std::optional<double> paidIncluded;
        std::optional<QString> paidIncludedPer; // "day": a daily allowance
        std::optional<double> paidPriceUSD; // per block of paidPricePer units
        std::optional<double> paidPricePer;
        std::optional<QString> source; // the pricing page the figures are from
        // The ServiceName Cloudflare's billing API reports the row's usage
        // under, and the factor from its ConsumedQuantity to the row's unit.
        std::optional<QString> billedAs;
        std::optional<double> billedScale;

        friend bool operator==(const Entry &, const Entry &) = default;
    };

    QString asOf = QStringLiteral("unknown");
    double paidBaseUSD = 0;
    QList<Entry> metrics;

    friend bool operator==(const PriceList &, const PriceList &) = default;

    // Nothing when the document is not an object, lacks a required key, has
    // a key of the wrong type or a negative amount or price; optional keys may
    // be missing or null.
    static std::optional<PriceList> fromJson(const QByteArray &data);

    // The first entry with this id, or nothing.
    std::optional<Entry> entryFor(const QString &id) const;
};

// The process-wide table: Limits.json from the resource folder, loaded once on
// first use (thread-safe); the default table when it is missing or unreadable.
const PriceList &priceList();

// The first entry of priceList() with this id.
std::optional<PriceList::Entry> entryFor(const QString &id);

// The limit a value carries: the daily figure on free, or the monthly one when
// the free tier is monthly; the cycle's included amount on paid (a daily
// allowance times the cycle's days).
std::optional<double> limitFor(const MetricSpec &spec, Plan plan, const BillingCycle &cycle,
    const PriceList &table = priceList());

// limitFor over the UTC calendar month of now (a cycle starting on the 1st).
std::optional<double> limitFor(
    const MetricSpec &spec, Plan plan, const QDateTime &now, const PriceList &table = priceList());

// Whether the free plan's limit of this row is a monthly allowance (no daily
// figure, a monthly one), so free judges it by the month's reading.
bool freeLimitIsMonthly(const MetricSpec &spec, const PriceList &table = priceList());

// The paid included amount accrued from the cycle's start up to and including
// the day of now.
std::optional<double> includedSoFar(const MetricSpec &spec, const BillingCycle &cycle,
    const QDateTime &now, const PriceList &table = priceList());

// includedSoFar over the UTC calendar month of now.
std::optional<double> includedSoFar(
    const MetricSpec &spec, const QDateTime &now, const PriceList &table = priceList());

// Cycle-to-date overage in US dollars of the values' month readings: the
// exact total, never negative per metric.
double estimateOverage(const QList<MetricValue> &values, const BillingCycle &cycle,
    const QDateTime &now, const PriceList &table = priceList());

// estimateOverage over the UTC calendar month of now.
double estimateOverage(
    const QList<MetricValue> &values, const QDateTime &now, const PriceList &table = priceList());

} // namespace Tallyglass
