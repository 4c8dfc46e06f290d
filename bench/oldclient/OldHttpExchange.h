#pragma once

#include "HttpTransport.h"
#include "OldHttpAnswerParser.h"

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>

class QSslSocket;

namespace Tallyglass::OldClient {

// One HTTP/1.1 request and its answer, on the main thread's event loop: on a
// kept connection to the same place when there is one, else on a new one
// (TLS with the system's certificate authorities for HTTPS). The socket reads
// at most readChunkBytes ahead of the parser, so an answer never holds more
// than its cap plus that. No redirect is followed. A kept connection that
// closes before any byte of the answer is replaced once by a new one.
class HttpExchange : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 readChunkBytes = 64 * 1024;

    HttpExchange(HttpTransport::Request request, QByteArray accept, QObject *parent);

    // Sends the request; finished() follows, perhaps before this returns.
    void start();
    // Ends the exchange now with a cancellation.
    void abort();

    bool isFinished() const { return m_result.has_value(); }
    Result<HttpTransport::Answer> result() const { return *m_result; }

Q_SIGNALS:
    void finished();

private:
    void open(bool reuse);
    QByteArray requestBytes() const;
    void sendRequest();
    void readAnswer();
    void conclude();
    void socketFailed(QAbstractSocket::SocketError error);
    void connectionEnded();
    void finish(Result<HttpTransport::Answer> result, bool keepConnection = false);
    void releaseSocket(bool keep);

    HttpTransport::Request m_request;
    QByteArray m_accept;
    QString m_place;
    QPointer<QSslSocket> m_socket;
    bool m_reused = false;
    HttpAnswerParser m_parser;
    QTimer m_deadline;
    std::optional<Result<HttpTransport::Answer>> m_result;
};

} // namespace Tallyglass::OldClient
