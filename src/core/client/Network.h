#pragma once

#include "HttpTransport.h"
#include "Result.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkRequest;

namespace Tallyglass {

class Cancellation;

// The network of one program, built in its main and passed to everything
// that sends a request. HTTPS goes through one manager: on HTTP/2 (offered
// over ALPN) a refresh shares one connection, through the proxy the system
// names. Plain HTTP, which only reaches this machine (tests), goes through
// another that never uses a proxy. Deleting it ends every request still
// under way, each with a cancellation.
class Network : public QObject
{
    Q_OBJECT

public:
    explicit Network(QObject *parent = nullptr);
    ~Network() override;

    // Sends the request carrying its bearer token and waits for the whole
    // answer: HTTP/2 where the server offers it, the system's proxy,
    // compression. Nothing is sent when HttpTransport::refusal() objects or
    // the token is not sendable (TokenCheck.h). Redirects are not followed (a
    // 3xx comes back as an answer); no cookies are kept. Fails with Transport
    // on a network, proxy or TLS failure (one line), when the whole answer
    // has not arrived within the timeout of sending, or as soon as the body
    // announces or passes maxBytes once decompressed (0: no cap), or when the
    // answers under way on its budget together pass it; with a cancellation
    // once its handle is cancelled, or without a network.
    static QCoro::Task<Result<HttpTransport::Answer>> send(
        QPointer<Network> network, HttpTransport::Request request);

    // A GET without credentials, under the same rules as send(): HTTPS, or
    // plain HTTP to a loopback host; no redirects; the timeout and the cap.
    static QCoro::Task<Result<HttpTransport::Answer>> fetch(QPointer<Network> network, QUrl url,
        qint64 maxBytes, std::chrono::milliseconds timeout,
        std::shared_ptr<Cancellation> cancellation = {});

    // The requests sent whose answers have not been read yet, of every
    // operation.
    int requestsUnderWay() const { return m_underWay; }

private:
    QNetworkAccessManager *managerFor(const QUrl &url) const;

    static QCoro::Task<Result<HttpTransport::Answer>> exchange(
        QPointer<Network> network, HttpTransport::Request request, QByteArray accept);
    static QCoro::Task<std::pair<Result<HttpTransport::Answer>, bool>> attempt(
        QPointer<Network> network, HttpTransport::Request request, QNetworkRequest outgoing);

    QNetworkAccessManager *m_secure = nullptr;
    QNetworkAccessManager *m_loopback = nullptr;
    int m_underWay = 0;
    bool m_closing = false;
};

} // namespace Tallyglass
