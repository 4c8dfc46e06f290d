#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>

namespace Tallyglass {

class AnswerBudget;
class Cancellation;

// What one HTTP exchange sends and gets back (Network carries it), and the
// rule of where a request may go.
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
        QString token; // empty: no Authorization header
        QByteArray body;
        std::chrono::milliseconds timeout { 20000 };
        qint64 maxBytes = 0;
        // Shared by the requests of one refresh; null: no bound beyond maxBytes.
        std::shared_ptr<AnswerBudget> budget = {};
        // The operation's handle, which ends the request when cancelled; null:
        // the request runs to its end.
        std::shared_ptr<Cancellation> cancellation = {};
    };

    // An HTTP answer, whatever its status.
    struct Answer
    {
        int status = 0;
        QByteArray body;
        QString contentType; // the media type, lower case, without parameters
        QByteArray retryAfter = {}; // the Retry-After header as sent, empty when absent
    };

    // Why nothing may be sent to this URL, the API token or (withToken
    // false) a plain request, in one line without the token; or empty when
    // it may: HTTPS, or plain HTTP to a loopback host (tests).
    static QString refusal(const QUrl &url, bool withToken = true);

    // The User-Agent of every request: "Tallyglass/<version>".
    static QByteArray userAgent();
};

// Qt's descriptions are one line already; this makes sure of it.
QString oneLine(const QString &text);

} // namespace Tallyglass
