#include "AnswerReader.h"

#include "DisplayLine.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>
#include <algorithm>
#include <optional>

namespace Tallyglass::AnswerReader {

namespace {

bool isHexDigit(QChar c)
{
    const char16_t code = c.unicode();
    return (code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'f')
        || (code >= u'A' && code <= u'F');
}

// Exactly 32 hex digits: anything else from a listing could reach file paths,
// web addresses and queries.
bool isAccountID(const QString &text)
{
    return text.size() == 32 && std::all_of(text.begin(), text.end(), isHexDigit);
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

// The body's JSON value, or nothing when it is not JSON.
std::optional<QJsonValue> parse(const QByteArray &body)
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
    return std::nullopt;
}

bool isJsonType(const QString &contentType)
{
    return contentType.isEmpty() || contentType == QLatin1String("application/json")
        || contentType.endsWith(QLatin1String("+json"));
}

// Why an answer that is not JSON cannot be read, in words a user can act on:
// a JSON answer that is broken, or another kind of document altogether (an
// error page of a proxy, a captive portal).
ClientError notJson(const HttpTransport::Answer &answer)
{
    if (isJsonType(answer.contentType))
        return ClientError::transport(
            QCoreApplication::translate("AnswerReader", "Cloudflare's answer was not valid JSON."));
    return ClientError::transport(
        QCoreApplication::translate(
            "AnswerReader", "Cloudflare answered HTTP %1 with %2 instead of JSON.")
            .arg(QString::number(answer.status), displayLine(answer.contentType.left(80))));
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

// An error's "message" made one line, or empty when it has none worth
// showing (missing, not a string, blank).
QString messageOf(const QJsonObject &error)
{
    const auto message = displayLine(error.value(key("message")).toString());
    return message.trimmed().isEmpty() ? QString() : message;
}

constexpr int tooManyRequests = 429;

// Whether a GraphQL error message says Cloudflare's rate limit was reached
// ("Rate limiter budget depleted. Please try again after 5 minutes.").
bool saysRateLimited(const QString &message)
{
    const auto text = message.toLower();
    return text.contains(QLatin1String("rate limit"))
        || text.contains(QLatin1String("budget depleted"))
        || text.contains(QLatin1String("too many requests"));
}

// The wait a rate-limit message names ("after 5 minutes", "in 30 seconds").
std::optional<int> waitInMessage(const QString &message)
{
    static const QRegularExpression pattern(QStringLiteral("(\\d{1,6})\\s*(minute|min|second|sec)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(message);
    if (!match.hasMatch())
        return std::nullopt;
    const int amount = match.captured(1).toInt();
    return match.captured(2).startsWith(QLatin1Char('m'), Qt::CaseInsensitive) ? amount * 60
                                                                               : amount;
}

ClientError rateLimited(const HttpTransport::Answer &answer, std::optional<int> named = {})
{
    const auto header = retryAfterSeconds(answer.retryAfter, QDateTime::currentDateTimeUtc());
    return ClientError::rateLimited(header ? header : named);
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

// Rows combined per day and group (the value of the catalog row's groupBy
// dimension, or one group without it); the window's figure and each day's are
// the groups added, the window's groups combined over the days. Rows come
// ordered by day, so the day last seen is kept at hand.
class Combiner
{
public:
    explicit Combiner(const MetricSpec &spec)
        : m_takeMax(spec.aggregate == QLatin1String("max"))
        , m_peakDay(spec.peakDay)
    { }

    void add(const QString &day, const QString &group, double value)
    {
        if (!m_current || day != m_currentDay) {
            m_current = &m_days[day];
            m_currentDay = day;
        }
        combineInto(*m_current, group, value);
    }

    MetricReading reading(double scale) const
    {
        MetricReading result;
        Groups window;
        double peak = 0;
        result.daily.reserve(m_days.size());
        for (auto it = m_days.cbegin(); it != m_days.cend(); ++it) {
            for (auto group = it->cbegin(); group != it->cend(); ++group)
                combineInto(window, group.key(), group.value());
            peak = std::max(peak, added(it.value()));
            const auto date = QDate::fromString(it.key(), Qt::ISODate);
            if (date.isValid())
                result.daily.append({ date, added(it.value()) * scale });
        }
        result.total = (m_peakDay ? peak : added(window)) * scale;
        return result;
    }

private:
    using Groups = QHash<QString, double>;

    void combineInto(Groups &groups, const QString &group, double value) const
    {
        const auto found = groups.find(group);
        if (found == groups.end())
            groups.insert(group, value);
        else
            *found = m_takeMax ? std::max(*found, value) : *found + value;
    }

    static double added(const Groups &groups)
    {
        double total = 0;
        for (const auto value : groups)
            total += value;
        return total;
    }

    bool m_takeMax;
    bool m_peakDay;
    QMap<QString, Groups> m_days; // ISO dates sort as dates; "" holds rows without one
    QString m_currentDay;
    Groups *m_current = nullptr;
};

} // namespace

std::optional<int> retryAfterSeconds(const QByteArray &header, const QDateTime &now)
{
    const auto text = header.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool number = false;
    const auto seconds = text.toLongLong(&number);
    if (number)
        return seconds < 0 ? std::nullopt
                           : std::optional<int>(int(std::min<qint64>(seconds, 1 << 30)));
    // An HTTP date ends in "GMT", which Qt's RFC 2822 reading does not take.
    auto date = QString::fromLatin1(text);
    if (date.endsWith(QLatin1String(" GMT")))
        date = date.chopped(4) + QStringLiteral(" +0000");
    const auto when = QDateTime::fromString(date, Qt::RFC2822Date);
    if (!when.isValid())
        return std::nullopt;
    return int(std::clamp<qint64>(now.secsTo(when), 0, 1 << 30));
}

Result<QJsonObject> graphQLData(const HttpTransport::Answer &answer)
{
    if (answer.status == tooManyRequests)
        return rateLimited(answer);
    if (!isSuccess(answer.status))
        return ClientError::http(answer.status);
    const auto parsed = parse(answer.body);
    if (!parsed)
        return notJson(answer);
    const auto top = parsed->toObject();
    const auto errors = objectList(top.value(key("errors")));
    if (errors && !errors->isEmpty()) {
        QStringList messages;
        for (const auto &error : *errors) {
            const auto message = messageOf(error.toObject());
            if (saysRateLimited(message))
                return rateLimited(answer, waitInMessage(message));
            if (!message.isEmpty())
                messages.append(message);
        }
        return ClientError::graphQL(messages.isEmpty()
                ? QCoreApplication::translate("AnswerReader", "GraphQL error")
                : messages.join(key("; ")));
    }
    return top.value(key("data")).toObject();
}

Result<MetricReading> metricReading(const MetricSpec &spec, const QJsonObject &data)
{
    const auto rows = accountRows(data);
    if (!rows)
        return ClientError::graphQL(
            QCoreApplication::translate("AnswerReader", "Unexpected response for %1")
                .arg(spec.dataset));
    Combiner combiner(spec);
    for (const auto &element : *rows) {
        const auto row = element.toObject();
        const auto number = rowNumber(spec, row);
        if (!number || !countsForActionTypes(spec, row))
            continue;
        const auto dimensions = row.value(QLatin1String("dimensions")).toObject();
        const auto group
            = spec.groupBy.isEmpty() ? QString() : dimensions.value(spec.groupBy).toString();
        combiner.add(dimensions.value(QLatin1String("date")).toString(), group, *number);
    }
    return combiner.reading(spec.scale);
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
        if (names.size() == CloudflareClient::workersListLimit)
            break;
    }
    return names;
}

Result<QList<CloudflareClient::Account>> accounts(
    const HttpTransport::Answer &answer, qsizetype pageSize)
{
    if (answer.status == tooManyRequests)
        return rateLimited(answer);
    const auto parsed = parse(answer.body);
    const auto top = parsed ? parsed->toObject() : QJsonObject();
    const auto errors = objectList(top.value(key("errors")));
    if (errors && !errors->isEmpty()) {
        if (const auto message = messageOf(errors->first().toObject()); !message.isEmpty())
            return ClientError::graphQL(message);
    }
    if (!isSuccess(answer.status))
        return ClientError::http(answer.status);
    if (!parsed)
        return notJson(answer);
    const auto listing = objectList(top.value(key("result")));
    if (!listing)
        return ClientError::transport(QCoreApplication::translate(
            "AnswerReader", "Cloudflare's answer held no account list."));
    QList<CloudflareClient::Account> result;
    QSet<QString> seen;
    for (const auto &element : *listing) {
        if (result.size() >= pageSize)
            break;
        const auto object = element.toObject();
        const auto id = object.value(key("id")).toString();
        if (!isAccountID(id) || seen.contains(id.toLower()))
            continue;
        seen.insert(id.toLower());
        const auto name = object.value(key("name"));
        result.append({ id, name.isString() ? displayLine(name.toString()) : id });
    }
    // Accounts were listed, none of them usable: not the empty listing of a
    // user token.
    if (result.isEmpty() && !listing->isEmpty())
        return ClientError::transport(QCoreApplication::translate(
            "AnswerReader", "Cloudflare's answer listed no account with a valid ID."));
    return result;
}

namespace {

constexpr int forbidden = 403;

// 9109 "Unauthorized to access requested resource", 10000 "Authentication
// error": the token lacks Billing Read.
bool saysNotPermitted(const std::optional<QJsonArray> &errors)
{
    if (!errors)
        return false;
    return std::any_of(errors->begin(), errors->end(), [](const QJsonValue &error) {
        const auto code = error.toObject().value(key("code")).toInt();
        return code == 9109 || code == 10000;
    });
}

QDateTime isoMoment(const QJsonValue &value)
{
    auto moment = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime(
            QDate::fromString(value.toString(), Qt::ISODate), QTime(0, 0), QTimeZone::utc());
    return moment.toUTC();
}

ClientError unknownBillingShape()
{
    return ClientError::transport(QCoreApplication::translate(
        "AnswerReader", "Cloudflare's billing answer was not in a known shape."));
}

} // namespace

Result<std::optional<BillableUsage>> billableUsage(const HttpTransport::Answer &answer)
{
    if (answer.status == tooManyRequests)
        return rateLimited(answer);
    const auto parsed = parse(answer.body);
    const auto top = parsed ? parsed->toObject() : QJsonObject();
    const auto errors = objectList(top.value(key("errors")));
    if (answer.status == forbidden || saysNotPermitted(errors))
        return std::optional<BillableUsage>();
    if (errors && !errors->isEmpty()) {
        const auto message = messageOf(errors->first().toObject());
        return ClientError::graphQL(message.isEmpty() ? QCoreApplication::translate(
                                        "AnswerReader", "Cloudflare's billing answer was an error.")
                                                      : message);
    }
    if (!isSuccess(answer.status))
        return ClientError::http(answer.status);
    if (!parsed)
        return notJson(answer);
    const auto records = objectList(top.value(key("result")));
    if (!records)
        return unknownBillingShape();
    BillableUsage usage;
    for (const auto &element : *records) {
        const auto record = element.toObject();
        const auto service = record.value(key("ServiceName"));
        const auto quantity = record.value(key("ConsumedQuantity"));
        // The first published shape had only ContractedCost.
        auto cost = record.value(key("BilledCost"));
        if (cost.isUndefined())
            cost = record.value(key("ContractedCost"));
        const auto start = isoMoment(record.value(key("BillingPeriodStart")));
        if (!service.isString() || !quantity.isDouble() || !cost.isDouble() || !start.isValid())
            return unknownBillingShape();
        const auto end = isoMoment(record.value(key("BillingPeriodEnd")));
        const auto chargeEnd = isoMoment(record.value(key("ChargePeriodEnd")));
        if (!usage.periodStart.isValid() || start < usage.periodStart)
            usage.periodStart = start;
        for (const auto &until : { end, chargeEnd }) {
            if (until.isValid() && (!usage.periodEnd.isValid() || until > usage.periodEnd))
                usage.periodEnd = until;
        }
        usage.records.append(
            { displayLine(service.toString()), quantity.toDouble(), cost.toDouble() });
    }
    return std::optional<BillableUsage>(std::move(usage));
}

} // namespace Tallyglass::AnswerReader
