#pragma once

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <optional>

namespace Tallyglass {

// One metric's figure over one UTC day, in the metric's scaled unit: the
// day's sum, or its largest reading for a stored amount.
struct DailyFigure
{
    QDate date;
    double value = 0;

    friend bool operator==(const DailyFigure &, const DailyFigure &) = default;
};

// A series as stored: {"2026-12-01": 1200, ...}.
QJsonObject dailyToJson(const QList<DailyFigure> &series);
// Oldest first; nothing when a key is not a date or a value not a number.
std::optional<QList<DailyFigure>> dailyFromJson(const QJsonValue &json);

size_t qHash(const DailyFigure &figure, size_t seed = 0);

} // namespace Tallyglass
