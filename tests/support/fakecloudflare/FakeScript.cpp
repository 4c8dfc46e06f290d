#include "FakeScript.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Tallyglass::Fake {

namespace {

// Any JSON value as compact text (Qt's writer takes only objects and arrays).
QByteArray jsonText(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    const auto wrapped = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

QJsonObject rowsAnswer(const QJsonArray &rows)
{
    return QJsonObject { { "data",
                             QJsonObject { { "viewer",
                                 QJsonObject { { "accounts",
                                     QJsonArray { QJsonObject { { "rows", rows } } } } } } } },
        { "errors", QJsonValue::Null } };
}

bool matches(const QString &text, const QString &contains)
{
    return contains.isEmpty() || text.contains(contains);
}

} // namespace

QByteArray FakeScript::defaultGraphQLBody()
{
    return jsonText(rowsAnswer({}));
}

QByteArray FakeScript::defaultAccountsBody()
{
    const QJsonObject account { { "id", "0123456789abcdef0123456789abcdef" },
        { "name", "Fake Account" } };
    return jsonText(QJsonObject { { "success", true }, { "errors", QJsonArray() },
        { "messages", QJsonArray() }, { "result", QJsonArray { account } },
        { "result_info",
            QJsonObject {
                { "page", 1 }, { "per_page", 50 }, { "count", 1 }, { "total_count", 1 } } } });
}

QByteArray FakeScript::defaultBillingBody()
{
    const QJsonObject error { { "code", 9109 },
        { "message", "Unauthorized to access requested resource" } };
    return jsonText(QJsonObject { { "success", false }, { "errors", QJsonArray { error } },
        { "messages", QJsonArray() }, { "result", QJsonValue::Null } });
}

std::optional<FakeScript> FakeScript::fromJson(const QJsonObject &json, QString *error)
{
    FakeScript script;
    script.m_defaultDelayMs = json.value("defaultDelayMs").toInt(0);
    const auto hold = json.value("hold").toObject();
    script.m_holdCount = hold.value("count").toInt(0);
    script.m_holdCapMs = hold.value("capMs").toInt(5000);
    auto graphql = rulesFromJson(json.value("graphql"), true, script.m_defaultDelayMs, error);
    auto accounts = rulesFromJson(json.value("accounts"), false, script.m_defaultDelayMs, error);
    auto billing = rulesFromJson(json.value("billing"), false, script.m_defaultDelayMs, error);
    if (!graphql || !accounts || !billing)
        return std::nullopt;
    script.m_graphql = *graphql;
    script.m_accounts = *accounts;
    script.m_billing = *billing;
    return script;
}

std::optional<QList<FakeScript::Rule>> FakeScript::rulesFromJson(
    const QJsonValue &json, bool graphql, int defaultDelay, QString *error)
{
    QList<Rule> rules;
    if (json.isUndefined() || json.isNull())
        return rules;
    if (!json.isArray()) {
        *error = QStringLiteral("rules must be a list");
        return std::nullopt;
    }
    for (const auto &element : json.toArray()) {
        const auto rule = ruleFromJson(element.toObject(), graphql, defaultDelay, error);
        if (!rule)
            return std::nullopt;
        rules.append(*rule);
    }
    return rules;
}

std::optional<FakeScript::Rule> FakeScript::ruleFromJson(
    const QJsonObject &json, bool graphql, int defaultDelay, QString *error)
{
    Rule rule;
    rule.dataset = json.value("dataset").toString();
    rule.contains = json.value("queryContains").toString();
    auto &answer = rule.answer;
    answer.status = json.value("status").toInt(200);
    answer.delayMs = json.value("delayMs").toInt(defaultDelay);
    answer.drop = json.value("drop").toBool(false);
    answer.dripMs = json.value("dripMs").toInt(0);
    answer.chunkedBytes = qint64(json.value("chunkedBytes").toDouble(0));
    if (json.contains("raw"))
        answer.body = json.value("raw").toString().toUtf8();
    else if (json.contains("rawBase64"))
        answer.body = QByteArray::fromBase64(json.value("rawBase64").toString().toLatin1());
    else if (json.contains("body"))
        answer.body = jsonText(json.value("body"));
    else if (json.contains("rows"))
        answer.body = jsonText(rowsAnswer(json.value("rows").toArray()));
    else
        answer.body = graphql ? defaultGraphQLBody() : defaultAccountsBody();
    const auto headers = json.value("headers").toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it)
        answer.headers.append({ it.key().toUtf8(), it.value().toString().toUtf8() });
    if (answer.status < 100 || answer.status > 999) {
        *error = QStringLiteral("status out of range");
        return std::nullopt;
    }
    return rule;
}

FakeAnswer FakeScript::graphqlAnswer(const QString &query) const
{
    for (const auto &rule : m_graphql) {
        const auto named = rule.dataset.isEmpty()
            || query.contains(QStringLiteral("rows: ") + rule.dataset + QLatin1Char('('));
        if (named && matches(query, rule.contains))
            return rule.answer;
    }
    return FakeAnswer { 200, defaultGraphQLBody(), {}, m_defaultDelayMs, false, 0, 0 };
}

FakeAnswer FakeScript::accountsAnswer(const QString &urlQuery) const
{
    for (const auto &rule : m_accounts) {
        if (matches(urlQuery, rule.contains))
            return rule.answer;
    }
    return FakeAnswer { 200, defaultAccountsBody(), {}, m_defaultDelayMs, false, 0, 0 };
}

FakeAnswer FakeScript::billingAnswer(const QString &urlQuery) const
{
    for (const auto &rule : m_billing) {
        if (matches(urlQuery, rule.contains))
            return rule.answer;
    }
    return FakeAnswer { 403, defaultBillingBody(), {}, m_defaultDelayMs, false, 0, 0 };
}

} // namespace Tallyglass::Fake
