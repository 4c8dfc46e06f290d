#include "DailyFigure.h"

#include <QHashFunctions>

namespace Tallyglass {

QJsonObject dailyToJson(const QList<DailyFigure> &series)
{
    QJsonObject json;
    for (const auto &figure : series)
        json.insert(figure.date.toString(Qt::ISODate), figure.value);
    return json;
}

std::optional<QList<DailyFigure>> dailyFromJson(const QJsonValue &json)
{
    if (!json.isObject())
        return std::nullopt;
    const auto object = json.toObject();
    QList<DailyFigure> series;
    series.reserve(object.size());
    // QJsonObject keeps its keys sorted, and ISO dates sort by date.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto date = QDate::fromString(it.key(), Qt::ISODate);
        if (!date.isValid() || !it.value().isDouble())
            return std::nullopt;
        series.append({ date, it.value().toDouble() });
    }
    return series;
}

size_t qHash(const DailyFigure &figure, size_t seed)
{
    return qHashMulti(seed, figure.date, figure.value);
}

} // namespace Tallyglass
