#pragma once

#include <QString>

namespace Tallyglass {

// A failure of the Cloudflare client, carrying one user-facing sentence.
// Transport and JSON failures carry Qt's own description of the failure.
class ClientError
{
public:
    enum class Kind { Http, GraphQL, NotConfigured, BadAccountID, Transport };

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

    Kind kind() const { return m_kind; }
    int status() const { return m_status; }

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
    int m_status;
};

} // namespace Tallyglass
