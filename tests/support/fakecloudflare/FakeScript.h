#pragma once

#include "HttpConnection.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace Tallyglass::Fake {

// What the fake sends back for one request.
struct FakeAnswer
{
    int status = 200;
    QByteArray body;
    HeaderList headers;
    int delayMs = 0;
    bool drop = false; // close the connection instead of answering
    int dripMs = 0; // > 0: the body goes out one byte every dripMs
    qint64 chunkedBytes = 0; // > 0: a chunked body of so many spaces instead
};

// The scripted behaviour: answer rules for the GraphQL endpoint and the
// accounts listing, a default delay and the hold option. The JSON form is
// described in tests/support/FakeCloudflare.h.
class FakeScript
{
public:
    // Nothing (with a reason) when the script is malformed.
    static std::optional<FakeScript> fromJson(const QJsonObject &json, QString *error);

    // The first graphql rule whose dataset and substring match the query text,
    // else 200 with one account and no rows.
    FakeAnswer graphqlAnswer(const QString &query) const;

    // The first accounts rule whose substring matches the URL query, else 200
    // with one account.
    FakeAnswer accountsAnswer(const QString &urlQuery) const;

    // The first billing rule whose substring matches the URL query, else 403
    // with error 9109: a token without Billing Read.
    FakeAnswer billingAnswer(const QString &urlQuery) const;

    // Hold API answers until this many API requests arrived (0: no hold), but
    // no longer than holdCapMs after the first one.
    int holdCount() const { return m_holdCount; }
    int holdCapMs() const { return m_holdCapMs; }

    static QByteArray defaultGraphQLBody();
    static QByteArray defaultAccountsBody();
    static QByteArray defaultBillingBody();

private:
    struct Rule
    {
        QString dataset; // empty: any
        QString contains; // empty: any
        FakeAnswer answer;
    };

    static std::optional<QList<Rule>> rulesFromJson(
        const QJsonValue &json, bool graphql, int defaultDelay, QString *error);
    static std::optional<Rule> ruleFromJson(
        const QJsonObject &json, bool graphql, int defaultDelay, QString *error);

    QList<Rule> m_graphql;
    QList<Rule> m_accounts;
    QList<Rule> m_billing;
    int m_defaultDelayMs = 0;
    int m_holdCount = 0;
    int m_holdCapMs = 0;
};

} // namespace Tallyglass::Fake
