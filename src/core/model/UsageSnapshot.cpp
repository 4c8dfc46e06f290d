#include "UsageSnapshot.h"

#include "Catalog.h"
#include "JsonFields.h"
#include "ReferenceDate.h"
#include "UtcCalendar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace Tallyglass {

BillingCycle UsageSnapshot::cycle() const
{
    return BillingCycle::startingAt(
        cycleStart.isValid() ? cycleStart : UtcCalendar::startOfMonth(fetchedAt));
}

QJsonObject UsageSnapshot::toJson() const
{
    QJsonArray jsonValues;
    for (const auto &value : values)
        jsonValues.append(value.toJson());
    QJsonObject json { { QStringLiteral("fetchedAt"), toReferenceSeconds(fetchedAt) },
        { QStringLiteral("plan"), planRawValue(plan) }, { QStringLiteral("values"), jsonValues } };
    JsonFields::insertIfPresent(json, QStringLiteral("estimatedOverageUSD"), estimatedOverageUSD);
    JsonFields::insertIfPresent(json, QStringLiteral("source"), source);
    if (cycleStart.isValid())
        json.insert(QStringLiteral("cycleStart"), toReferenceSeconds(cycleStart));
    JsonFields::insertIfPresent(json, QStringLiteral("projectedOverageUSD"), projectedOverageUSD);
    JsonFields::insertIfPresent(json, QStringLiteral("billedUSD"), billedUSD);
    if (billedFrom.isValid())
        json.insert(QStringLiteral("billedFrom"), toReferenceSeconds(billedFrom));
    if (billedUntil.isValid())
        json.insert(QStringLiteral("billedUntil"), toReferenceSeconds(billedUntil));
    return json;
}

QByteArray UsageSnapshot::toJsonBytes() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

std::optional<UsageSnapshot> UsageSnapshot::fromJson(const QJsonValue &json)
{
    if (!json.isObject())
        return std::nullopt;
    const auto object = json.toObject();
    using namespace JsonFields;
    UsageSnapshot snapshot;

    double seconds = 0;
    if (!requiredNumber(object, QStringLiteral("fetchedAt"), seconds))
        return std::nullopt;
    snapshot.fetchedAt = fromReferenceSeconds(seconds);
    if (!snapshot.fetchedAt.isValid())
        return std::nullopt;

    QString planText;
    if (!requiredString(object, QStringLiteral("plan"), planText))
        return std::nullopt;
    const auto plan = planFromRawValue(planText);
    if (!plan)
        return std::nullopt;
    snapshot.plan = *plan;

    const auto jsonValues = object.value(QStringLiteral("values"));
    if (!jsonValues.isArray())
        return std::nullopt;
    for (const auto &jsonValue : jsonValues.toArray()) {
        auto value = MetricValue::fromJson(jsonValue);
        if (!value)
            return std::nullopt;
        snapshot.values.append(std::move(*value));
    }

    if (!optionalNumber(object, QStringLiteral("estimatedOverageUSD"), snapshot.estimatedOverageUSD)
        || !optionalString(object, QStringLiteral("source"), snapshot.source)
        || !optionalNumber(
            object, QStringLiteral("projectedOverageUSD"), snapshot.projectedOverageUSD)
        || !optionalNumber(object, QStringLiteral("billedUSD"), snapshot.billedUSD))
        return std::nullopt;
    for (const auto &[key, moment] :
        { std::pair { QStringLiteral("billedFrom"), &snapshot.billedFrom },
            std::pair { QStringLiteral("billedUntil"), &snapshot.billedUntil } }) {
        std::optional<double> at;
        if (!optionalNumber(object, key, at))
            return std::nullopt;
        if (at)
            *moment = fromReferenceSeconds(*at);
    }
    std::optional<double> cycleSeconds;
    if (!optionalNumber(object, QStringLiteral("cycleStart"), cycleSeconds))
        return std::nullopt;
    if (cycleSeconds) {
        snapshot.cycleStart = fromReferenceSeconds(*cycleSeconds);
        if (!snapshot.cycleStart.isValid())
            return std::nullopt;
    }
    return snapshot;
}

std::optional<UsageSnapshot> UsageSnapshot::fromJsonBytes(const QByteArray &data)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}

bool isListed(const MetricValue &value)
{
    const auto *spec = catalogSpec(value.id);
    const auto used = [](const std::optional<double> &reading) { return reading && *reading > 0; };
    return !spec || spec->listedUnused || used(value.today) || used(value.month) || value.error;
}

QList<MetricValue> rankedValues(const UsageSnapshot &snapshot)
{
    QList<MetricValue> kept;
    for (const auto &value : snapshot.values) {
        if (isListed(value) && fraction(value, snapshot.plan))
            kept.append(value);
    }
    std::stable_sort(
        kept.begin(), kept.end(), [plan = snapshot.plan](const auto &a, const auto &b) {
            return *fraction(a, plan) > *fraction(b, plan);
        });
    return kept;
}

std::optional<MetricValue> fullestValue(const UsageSnapshot &snapshot)
{
    const auto ranked = rankedValues(snapshot);
    if (ranked.isEmpty())
        return std::nullopt;
    return ranked.first();
}

size_t qHash(const UsageSnapshot &snapshot, size_t seed)
{
    seed = qHashMulti(seed, snapshot.fetchedAt, int(snapshot.plan));
    for (const auto &value : snapshot.values)
        seed = qHash(value, seed);
    seed = qHash(snapshot.estimatedOverageUSD, seed);
    seed = qHash(snapshot.projectedOverageUSD, seed);
    seed = qHash(snapshot.billedUSD, seed);
    seed = qHashMulti(seed, snapshot.billedFrom, snapshot.billedUntil);
    seed = qHashMulti(seed, snapshot.cycleStart);
    return snapshot.source ? qHashMulti(seed, true, *snapshot.source) : qHashMulti(seed, false);
}

} // namespace Tallyglass
