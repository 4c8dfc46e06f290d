#include "MetricValue.h"

#include "JsonFields.h"

namespace Tallyglass {

QJsonObject MetricValue::toJson() const
{
    QJsonObject json { { QStringLiteral("id"), id }, { QStringLiteral("label"), label },
        { QStringLiteral("unit"), unit } };
    JsonFields::insertIfPresent(json, QStringLiteral("today"), today);
    JsonFields::insertIfPresent(json, QStringLiteral("month"), month);
    JsonFields::insertIfPresent(json, QStringLiteral("error"), error);
    JsonFields::insertIfPresent(json, QStringLiteral("limit"), limit);
    if (monthlyLimit)
        json.insert(QStringLiteral("monthlyLimit"), true);
    if (!daily.isEmpty())
        json.insert(QStringLiteral("daily"), dailyToJson(daily));
    JsonFields::insertIfPresent(json, QStringLiteral("projected"), projected);
    JsonFields::insertIfPresent(json, QStringLiteral("billed"), billed);
    return json;
}

std::optional<MetricValue> MetricValue::fromJson(const QJsonValue &json)
{
    if (!json.isObject())
        return std::nullopt;
    const auto object = json.toObject();
    MetricValue value;
    using namespace JsonFields;
    if (!requiredString(object, QStringLiteral("id"), value.id)
        || !requiredString(object, QStringLiteral("label"), value.label)
        || !requiredString(object, QStringLiteral("unit"), value.unit)
        || !optionalNumber(object, QStringLiteral("today"), value.today)
        || !optionalNumber(object, QStringLiteral("month"), value.month)
        || !optionalString(object, QStringLiteral("error"), value.error)
        || !optionalNumber(object, QStringLiteral("limit"), value.limit)
        || !optionalNumber(object, QStringLiteral("projected"), value.projected)
        || !optionalNumber(object, QStringLiteral("billed"), value.billed))
        return std::nullopt;
    const auto monthly = object.value(QStringLiteral("monthlyLimit"));
    if (!monthly.isUndefined() && !monthly.isBool())
        return std::nullopt;
    value.monthlyLimit = monthly.toBool();
    if (const auto daily = object.value(QStringLiteral("daily")); !daily.isUndefined()) {
        auto series = dailyFromJson(daily);
        if (!series)
            return std::nullopt;
        value.daily = std::move(*series);
    }
    return value;
}

std::optional<double> fraction(const MetricValue &value, Plan plan)
{
    if (!value.limit || *value.limit <= 0)
        return std::nullopt;
    const auto reading = value.planValue(plan);
    if (!reading)
        return std::nullopt;
    return *reading / *value.limit;
}

size_t qHash(const std::optional<double> &value, size_t seed)
{
    return value ? qHashMulti(seed, true, *value) : qHashMulti(seed, false);
}

size_t qHash(const MetricValue &value, size_t seed)
{
    seed = qHashMulti(seed, value.id, value.label, value.unit);
    seed = qHash(value.today, seed);
    seed = qHash(value.month, seed);
    seed = qHash(value.limit, seed);
    seed = qHashMulti(seed, value.monthlyLimit);
    for (const auto &figure : value.daily)
        seed = qHash(figure, seed);
    seed = qHash(value.projected, seed);
    seed = qHash(value.billed, seed);
    return value.error ? qHashMulti(seed, true, *value.error) : qHashMulti(seed, false);
}

} // namespace Tallyglass
