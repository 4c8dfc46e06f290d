#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <optional>

namespace Tallyglass {

// One row of the metric catalog: how a Cloudflare usage metric is queried,
// combined, scaled and matched with its limits.
struct MetricSpec
{
    enum class Unit { Count, Bytes, Neurons, Milliseconds };

    // Which window filter keys the dataset takes.
    enum class TimeFilter {
        Datetime, // "datetime_geq" / "datetime_lt", ISO 8601 date-times
        Date, // "date_geq" / "date_leq", whole UTC days
        DatetimeHour, // "datetimeHour_geq" / "datetimeHour_lt", ISO 8601 date-times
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

    friend bool operator==(const MetricSpec &, const MetricSpec &) = default;
};

// "count", "bytes", "neurons" or "ms".
QString unitName(MetricSpec::Unit unit);

size_t qHash(const MetricSpec &spec, size_t seed = 0);

} // namespace Tallyglass
