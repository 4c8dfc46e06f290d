#pragma once

#include "Result.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>

namespace Tallyglass {

class AnswerBudget;

// One HTTP exchange with the Cloudflare API carrying the bearer token.
class HttpTransport
{
public:
    // What to send. A GET has no body and no Content-Type; a POST sends the
    // body as application/json.
    struct Request
    {
        enum class Method { Get, Post };

        Method method = Method::Get;
        QUrl url;
        QString token;
        QByteArray body;
        std::chrono::milliseconds timeout { 20000 };
        qint64 maxBytes = 0;
        // Shared by the requests of one refresh; null: no bound beyond maxBytes.
        std::shared_ptr<AnswerBudget> budget = {};
    };

    // An HTTP answer, whatever its status.
    struct Answer
    {
        int status = 0;
        QByteArray body;
        QString contentType; // the media type, lower case, without parameters
        QByteArray retryAfter = {}; // the Retry-After header as sent, empty when absent
    };

    // Why the token may not be sent to this URL (one line, without the
    // token), or empty when it may: HTTPS, or plain HTTP to a loopback host.
    static QString refusal(const QUrl &url);

    // Sends the request with Qt's network access manager of this thread
    // (NetworkManagers: HTTP/2 where the server offers it, the system's proxy,
    // compression) and waits for the whole answer. Nothing is sent when
    // refusal() objects or the token is not sendable (TokenCheck.h).
    // Redirects are not followed (a 3xx comes back as an answer); no cookies
    // are kept. Fails with Transport on a network, proxy or TLS failure (one
    // line), when the whole answer has not arrived within the timeout of
    // sending, or as soon as the body announces or passes maxBytes once
    // decompressed (0: no cap), or when the answers under way on its budget
    // together pass it.
    static QCoro::Task<Result<Answer>> send(Request request);

    // The User-Agent of every request: "Tallyglass/<version>".
    static QByteArray userAgent();

    // A GET without credentials, under the same rules as send(): HTTPS, or
    // plain HTTP to a loopback host; no redirects; the timeout and the cap.
    static QCoro::Task<Result<Answer>> fetch(
        QUrl url, qint64 maxBytes, std::chrono::milliseconds timeout);
};

// Qt's descriptions are one line already; this makes sure of it.
QString oneLine(const QString &text);

} // namespace Tallyglass
