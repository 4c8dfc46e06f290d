#include "AnswerReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMap>
#include <algorithm>
#include <optional>
#include <variant>

namespace Tallyglass::AnswerReader {

namespace {

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

// The body's JSON value, or Qt's description of why it is not JSON.
std::variant<QJsonValue, QString> parse(const QByteArray &body)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError) {
        return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    }
    // Qt's reader takes only an object or an array at the top; a lone scalar
    // is JSON too. Inside brackets it parses as a one-element array.
    const auto wrapped = QJsonDocument::fromJson('[' + body + ']');
    if (wrapped.isArray() && wrapped.array().size() == 1)
        return wrapped.array().first();
    return oneLine(error.errorString());
}

// The value as a list of objects, or nothing when it is not an array or holds
// anything but objects.
std::optional<QJsonArray> objectList(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    auto array = value.toArray();
    for (const auto &element : std::as_const(array)) {
        if (!element.isObject())
            return std::nullopt;
    }
    return array;
}

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// viewer.accounts[0].rows, or nothing when a step is missing or mistyped.
std::optional<QJsonArray> accountRows(const QJsonObject &data)
{
    const auto viewer = data.value(key("viewer"));
    if (!viewer.isObject())
        return std::nullopt;
    const auto accounts = objectList(viewer.toObject().value(key("accounts")));
    if (!accounts || accounts->isEmpty())
        return std::nullopt;
    return objectList(accounts->first().toObject().value(key("rows")));
}

bool countsForActionTypes(const MetricSpec &spec, const QJsonObject &row)
{
    if (!spec.actionTypes)
        return true;
    const auto dimensions = row.value(key("dimensions")).toObject();
    const auto actionType = dimensions.value(key("actionType")).toString().toLower();
    return spec.actionTypes->contains(actionType);
}

// The row's number at aggregate.field, or nothing when it has none.
std::optional<double> rowNumber(const MetricSpec &spec, const QJsonObject &row)
{
    const auto number = row.value(spec.aggregate).toObject().value(spec.field);
    if (!number.isDouble())
        return std::nullopt;
    return number.toDouble();
}

double combine(bool takeMax, std::optional<double> sofar, double value)
{
    if (!sofar)
        return value;
    return takeMax ? std::max(*sofar, value) : *sofar + value;
}

// Rows combined per value of the spec's groupBy dimension, the groups added.
double groupedReading(const MetricSpec &spec, const QJsonArray &rows)
{
    const bool takeMax = spec.aggregate == QLatin1String("max");
    QMap<QString, double> groups;
    for (const auto &element : rows) {
        const auto row = element.toObject();
        const auto number = rowNumber(spec, row);
        if (!countsForActionTypes(spec, row) || !number)
            continue;
        const auto group = row.value(key("dimensions")).toObject().value(spec.groupBy).toString();
        const auto found = groups.constFind(group);
        groups.insert(group,
            combine(takeMax, found == groups.cend() ? std::nullopt : std::optional<double>(*found),
                *number));
    }
    double total = 0;
    for (const auto value : std::as_const(groups))
        total += value;
    return total;
}

} // namespace

Result<QJsonObject> graphQLData(const HttpTransport::Answer &answer)
{
    if (!isSuccess(answer.status))
        return ClientError::http(answer.status);
    const auto parsed = parse(answer.body);
    if (const auto *error = std::get_if<QString>(&parsed))
        return ClientError::transport(*error);
    const auto top = std::get<QJsonValue>(parsed).toObject();
    const auto errors = objectList(top.value(key("errors")));
    if (errors && !errors->isEmpty()) {
        QStringList messages;
        for (const auto &error : *errors) {
            const auto message = error.toObject().value(key("message"));
            if (message.isString())
                messages.append(message.toString());
        }
        return ClientError::graphQL(
            messages.isEmpty() ? key("GraphQL error") : messages.join(key("; ")));
    }
    return top.value(key("data")).toObject();
}

Result<double> metricReading(const MetricSpec &spec, const QJsonObject &data)
{
    const auto rows = accountRows(data);
    if (!rows)
        return ClientError::graphQL(QStringLiteral("Unexpected response for ") + spec.dataset);
    if (!spec.groupBy.isEmpty())
        return groupedReading(spec, *rows) * spec.scale;
    const bool takeMax = spec.aggregate == QLatin1String("max");
    double combined = 0;
    bool first = true;
    for (const auto &element : *rows) {
        const auto row = element.toObject();
        if (!countsForActionTypes(spec, row))
            continue;
        const auto number = row.value(spec.aggregate).toObject().value(spec.field);
        if (!number.isDouble())
            continue;
        const auto value = number.toDouble();
        if (takeMax)
            combined = first ? value : std::max(combined, value);
        else
            combined += value;
        first = false;
    }
    return combined * spec.scale;
}

QStringList workerNames(const QJsonObject &data)
{
    QStringList names;
    const auto rows = accountRows(data);
    if (!rows)
        return names;
    for (const auto &row : *rows) {
        const auto name
            = row.toObject().value(key("dimensions")).toObject().value(key("scriptName"));
        if (name.isString() && name.toString() != QLatin1String("__unknown__"))
            names.append(name.toString());
    }
    return names;
}

Result<QList<CloudflareClient::Account>> accounts(const HttpTransport::Answer &answer)
{
    const auto parsed = parse(answer.body);
    const auto *value = std::get_if<QJsonValue>(&parsed);
    const auto top = value ? value->toObject() : QJsonObject();
    const auto errors = objectList(top.value(key("errors")));
    if (errors && !errors->isEmpty()) {
        const auto message = errors->first().toObject().value(key("message"));
        if (message.isString())
            return ClientError::graphQL(message.toString());
    }
    if (!isSuccess(answer.status))
        return ClientError::http(answer.status);
    QList<CloudflareClient::Account> result;
    for (const auto &element : objectList(top.value(key("result"))).value_or(QJsonArray())) {
        const auto object = element.toObject();
        const auto id = object.value(key("id"));
        if (!id.isString())
            continue;
        const auto name = object.value(key("name"));
        result.append({ id.toString(), name.isString() ? name.toString() : id.toString() });
    }
    return result;
}

} // namespace Tallyglass::AnswerReader
