/*
 * Carries one HTTP/1.1 request over a socket and turns what comes back into a single result.
 * start() arms the deadline and opens a connection; the request goes out at once on a pooled one,
 * and after the connect or TLS handshake on a new one. Arriving bytes pass through readAnswer()
 * into the parser, and conclude() maps the parser's end state to an answer or an error. Success,
 * timeout, cancellation and socket errors meet in finish(), which acts only the first time: a set
 * m_result marks the exchange as over.
 */
#include "OldHttpExchange.h"

#include "OldNetworkManagers.h"

#include <QSslSocket>

namespace Tallyglass::OldClient {

namespace {

QString sizeText(qint64 bytes)
{
    constexpr qint64 mebibyte = 1024 * 1024;
    // Only whole mebibytes print as MiB: 2097152 gives "2 MiB", 1572864 gives "1572864 bytes".
    if (bytes >= mebibyte && bytes % mebibyte == 0)
        return QStringLiteral("%1 MiB").arg(bytes / mebibyte);
    return QStringLiteral("%1 bytes").arg(bytes);
}

bool isHttps(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

int portOf(const QUrl &url)
{
    return url.port(isHttps(url) ? 443 : 80);
}

// The Host header: the host (bracketed when an IPv6 address) and any port
// other than the scheme's own.
QByteArray hostHeader(const QUrl &url)
{
    // QUrl::host() drops the brackets of an IPv6 address, so a colon in the host tells that they
    // must be put back.
    auto host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1 && url.port() != (isHttps(url) ? 443 : 80))
        host += ':' + QByteArray::number(url.port());
    return host;
}

QString mediaType(const QByteArray &contentType)
{
    // Parameters go and case is levelled: "Application/JSON; charset=utf-8" becomes
    // "application/json".
    return QString::fromLatin1(contentType).section(QLatin1Char(';'), 0, 0).trimmed().toLower();
}

} // namespace

HttpExchange::HttpExchange(HttpTransport::Request request, QByteArray accept, QObject *parent)
    : QObject(parent)
    , m_request(std::move(request))
    , m_accept(std::move(accept))
    , m_place(QStringLiteral("%1://%2:%3")
                  .arg(m_request.url.scheme().toLower(), m_request.url.host().toLower())
                  .arg(portOf(m_request.url)))
    , m_parser(m_request.maxBytes)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        finish(ClientError::transport(QStringLiteral("The request to Cloudflare timed out.")));
    });
}

void HttpExchange::start()
{
    // One deadline from sending to the last byte: an answer that trickles in
    // does not hold the request open any longer than one that never comes.
    m_deadline.start(m_request.timeout);
    open(true);
}

void HttpExchange::abort()
{
    finish(ClientError::transport(QStringLiteral("The request to Cloudflare was cancelled.")));
}

void HttpExchange::open(bool reuse)
{
    auto *socket = reuse ? NetworkManagers::takeIdle(m_place) : nullptr;
    m_reused = socket != nullptr;
    if (!socket) {
        socket = new QSslSocket;
        socket->setReadBufferSize(readChunkBytes);
    }
    // Ownership moves here from the pool (or from nobody), so the socket is deleted with the
    // exchange if that goes first.
    socket->setParent(this);
    m_socket = socket;
    connect(socket, &QIODevice::readyRead, this, &HttpExchange::readAnswer);
    connect(socket, &QAbstractSocket::errorOccurred, this, &HttpExchange::socketFailed);
    connect(socket, &QAbstractSocket::disconnected, this, &HttpExchange::connectionEnded);
    const auto &url = m_request.url;
    // A pooled socket is already connected, and encrypted for HTTPS, so neither signal awaited
    // below would come again.
    if (m_reused) {
        sendRequest();
    } else if (isHttps(url)) {
        connect(socket, &QSslSocket::encrypted, this, &HttpExchange::sendRequest);
        socket->connectToHostEncrypted(url.host(), quint16(portOf(url)));
    } else {
        connect(socket, &QAbstractSocket::connected, this, &HttpExchange::sendRequest);
        socket->connectToHost(url.host(), quint16(portOf(url)));
    }
}

QByteArray HttpExchange::requestBytes() const
{
    const bool post = m_request.method == HttpTransport::Request::Method::Post;
    auto target = m_request.url.toEncoded(
        QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    QByteArray head = (post ? "POST " : "GET ") + target + " HTTP/1.1\r\n";
    head += "Host: " + hostHeader(m_request.url) + "\r\n";
    if (!m_request.token.isEmpty())
        head += "Authorization: Bearer " + m_request.token.toUtf8() + "\r\n";
    head += "Accept: " + m_accept + "\r\n";
    head += "User-Agent: Mozilla/5.0\r\n";
    if (post) {
        head += "Content-Type: application/json\r\n";
        head += "Content-Length: " + QByteArray::number(m_request.body.size()) + "\r\n";
    }
    return head + "\r\n" + (post ? m_request.body : QByteArray());
}

void HttpExchange::sendRequest()
{
    if (m_socket && !isFinished())
        m_socket->write(requestBytes());
}

void HttpExchange::readAnswer()
{
    // The conditions are checked anew each round because conclude() may finish the exchange and
    // clear m_socket.
    while (m_socket && !isFinished() && m_socket->bytesAvailable() > 0) {
        m_parser.feed(m_socket->read(readChunkBytes));
        if (m_parser.finished())
            conclude();
    }
}

void HttpExchange::conclude()
{
    switch (m_parser.state()) {
    case HttpAnswerParser::State::TooLarge:
        finish(
            ClientError::transport(QStringLiteral("The answer from Cloudflare is larger than %1.")
                                       .arg(sizeText(m_request.maxBytes))));
        return;
    case HttpAnswerParser::State::Failed:
        finish(ClientError::transport(oneLine(m_parser.failure())));
        return;
    case HttpAnswerParser::State::Done: {
        // Unread bytes would be taken for the start of the next answer, so a connection that still
        // has some is not kept.
        const bool keep = m_parser.keepAlive() && m_socket
            && m_socket->state() == QAbstractSocket::ConnectedState
            && m_socket->bytesAvailable() == 0;
        HttpTransport::Answer answer { m_parser.status(), m_parser.takeBody(),
            mediaType(m_parser.header("Content-Type")), m_parser.header("Retry-After") };
        finish(std::move(answer), keep);
        return;
    }
    case HttpAnswerParser::State::Head:
    case HttpAnswerParser::State::Body:
        break;
    }
}

void HttpExchange::socketFailed(QAbstractSocket::SocketError error)
{
    if (isFinished())
        return;
    // A close by the server can be the proper end of a body, so connectionEnded() judges it. Any
    // error on a reused connection before the first answer byte goes there too, to be tried on a
    // new one.
    if (error == QAbstractSocket::RemoteHostClosedError || (m_reused && !m_parser.started())) {
        connectionEnded();
        return;
    }
    const auto description = m_socket ? m_socket->errorString() : QString();
    finish(ClientError::transport(oneLine(description)));
}

void HttpExchange::connectionEnded()
{
    // Bytes that arrived just before the close may still be in the socket; they must reach the
    // parser before it is told of the end.
    readAnswer();
    if (isFinished())
        return;
    if (m_reused && !m_parser.started()) {
        // The server had closed (or reset) the kept connection; a new one
        // carries the request instead.
        releaseSocket(false);
        // This sets m_reused to false, so the replacement happens at most once. The deadline from
        // start() keeps running.
        open(false);
        return;
    }
    m_parser.close();
    conclude();
}

void HttpExchange::finish(Result<HttpTransport::Answer> result, bool keepConnection)
{
    if (isFinished())
        return;
    // Stored before the socket is released, so that isFinished() already holds for whatever runs
    // from here on. The signal comes last because its receiver may act on the result at once.
    m_result = std::move(result);
    m_deadline.stop();
    releaseSocket(keepConnection);
    Q_EMIT finished();
}

void HttpExchange::releaseSocket(bool keep)
{
    if (!m_socket)
        return;
    auto *socket = m_socket.data();
    // Cleared and disconnected before abort(), which can emit disconnected() right away and would
    // lead back into connectionEnded().
    m_socket = nullptr;
    socket->disconnect(this);
    if (keep) {
        NetworkManagers::keepIdle(m_place, socket);
        return;
    }
    // This may run inside one of the socket's own signals, so deletion waits for the event loop;
    // without a parent, the socket cannot be deleted earlier along with the exchange.
    socket->setParent(nullptr);
    socket->abort();
    socket->deleteLater();
}

} // namespace Tallyglass::OldClient
