#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace Tallyglass::JsonFields {

// Strict readers for stored documents: a present key of the wrong type fails
// (returns false); a missing key, or null, reads as absent for optional fields.

inline bool requiredString(const QJsonObject &object, const QString &key, QString &out)
{
    const auto value = object.value(key);
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

inline bool optionalString(
    const QJsonObject &object, const QString &key, std::optional<QString> &out)
{
    const auto value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        out.reset();
        return true;
    }
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

inline bool optionalNumber(
    const QJsonObject &object, const QString &key, std::optional<double> &out)
{
    const auto value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        out.reset();
        return true;
    }
    if (!value.isDouble())
        return false;
    out = value.toDouble();
    return true;
}

inline bool requiredNumber(const QJsonObject &object, const QString &key, double &out)
{
    const auto value = object.value(key);
    if (!value.isDouble())
        return false;
    out = value.toDouble();
    return true;
}

inline void insertIfPresent(
    QJsonObject &object, const QString &key, const std::optional<double> &value)
{
    if (value)
        object.insert(key, *value);
}

inline void insertIfPresent(
    QJsonObject &object, const QString &key, const std::optional<QString> &value)
{
    if (value)
        object.insert(key, *value);
}

} // namespace Tallyglass::JsonFields
