#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace Tallyglass {

// One row of the metric catalog: how a Cloudflare usage metric is queried,
// combined, scaled and matched with its limits.
struct MetricSpec
{
    enum class Unit { Count, Bytes, Neurons, Milliseconds, GbSeconds, Hours };

    // Which window filter keys the dataset takes.
    enum class TimeFilter {
        Datetime, // "datetime_geq" / "datetime_lt", ISO 8601 date-times
        Date, // "date_geq" / "date_leq", whole UTC days
        DatetimeHour, // "datetimeHour_geq" / "datetimeHour_lt", ISO 8601 date-times
    };

    // A further query whose figure adds to the row's own, read and combined
    // like the row itself (same unit and scale, no action types).
    struct Addend
    {
        QString dataset;
        QString aggregate;
        QString field;
        TimeFilter timeFilter = TimeFilter::Datetime;
        QString groupBy;
        bool unfilteredOnly = false; // left out while a Worker filter is set

        friend bool operator==(const Addend &, const Addend &) = default;
    };

    QString id;
    QString label;
    QString dataset;
    QString aggregate; // "sum" or "max"
    QString field;
    TimeFilter timeFilter = TimeFilter::Datetime;
    bool byScript = false;
    std::optional<QStringList> actionTypes;
    Unit unit = Unit::Count;
    double scale = 1;
    // A dimension to group by: rows are combined per value of it, then the
    // groups are added (the largest stored bytes of each namespace, summed).
    QString groupBy;
    QList<Addend> addends;
    // Further fields of the same dataset the query asks for, so that rows
    // reading one dataset over one window share one request.
    QStringList queriedWith = {};
    // The window's figure is its largest day's, the day's rows added: a
    // stored amount the dataset reports per day as a sum.
    bool peakDay = false;
    // False for a product many accounts never use: its row is listed only
    // once either window has usage (isListed).
    bool listedUnused = true;

    friend bool operator==(const MetricSpec &, const MetricSpec &) = default;
};

// "count", "bytes", "neurons", "ms", "GB-s" or "hours".
QString unitName(MetricSpec::Unit unit);

// Whether the row measures an amount held (storage) rather than one used up:
// its window's figure is a peak, not a total, so it has no pace.
bool isStoredAmount(const MetricSpec &spec);

// The queries a row needs for one window, as rows of their own: the row
// without its addends first, then each addend that applies (with or without a
// Worker filter).
QList<MetricSpec> queryParts(const MetricSpec &spec, bool workerFiltered);

size_t qHash(const MetricSpec::Addend &addend, size_t seed = 0);
size_t qHash(const MetricSpec &spec, size_t seed = 0);

} // namespace Tallyglass
