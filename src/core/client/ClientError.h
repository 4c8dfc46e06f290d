#pragma once

#include <QString>
#include <optional>

namespace Tallyglass {

// A failure of the Cloudflare client, carrying one user-facing sentence.
// Transport and JSON failures carry Qt's own description of the failure.
class ClientError
{
public:
    enum class Kind { Http, GraphQL, NotConfigured, BadAccountID, Transport, RateLimited };

    // How long to wait after Cloudflare's rate limit without a word on it:
    // its GraphQL quota is counted over five minutes.
    static constexpr int defaultRateLimitWait = 300;
    // A longer wait asked for is cut to this, so a wrong header cannot stop
    // refreshing for days.
    static constexpr int maxRateLimitWait = 3600;

    static ClientError http(int status) { return ClientError(Kind::Http, {}, status); }
    static ClientError graphQL(QString message)
    {
        return ClientError(Kind::GraphQL, std::move(message));
    }
    static ClientError notConfigured() { return ClientError(Kind::NotConfigured); }
    static ClientError badAccountID() { return ClientError(Kind::BadAccountID); }
    static ClientError transport(QString description)
    {
        return ClientError(Kind::Transport, std::move(description));
    }
    // A transport failure: the request was given up before its answer.
    static ClientError cancelled();
    // Cloudflare's rate limit was reached: HTTP 429 or a GraphQL error saying
    // so. waitSeconds is what Cloudflare asked for, when it did.
    static ClientError rateLimited(std::optional<int> waitSeconds);

    Kind kind() const { return m_kind; }
    int status() const { return m_status; }
    // RateLimited: seconds to wait before asking again (1 to maxRateLimitWait).
    int waitSeconds() const { return m_status; }

    // Cloudflare's rate limit or the network, not the answer of one dataset:
    // what the other requests of the same refresh got cannot be shown alone.
    bool failsWholeRefresh() const
    {
        return m_kind == Kind::RateLimited || m_kind == Kind::Transport;
    }

    // The text shown to the user.
    QString message() const;

    friend bool operator==(const ClientError &, const ClientError &) = default;

private:
    explicit ClientError(Kind kind, QString text = {}, int status = 0)
        : m_kind(kind)
        , m_text(std::move(text))
        , m_status(status)
    { }

    Kind m_kind;
    QString m_text;
    int m_status; // the HTTP status, or the wait of RateLimited
};

// "Cloudflare's rate limit was reached; trying again in N min.", N the wait
// in whole minutes, rounded up, at least 1.
QString rateLimitText(double waitSeconds);

} // namespace Tallyglass
