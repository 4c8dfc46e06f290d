#include "HttpConnection.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace Tallyglass::Fake {

namespace {

constexpr qsizetype maxHeadBytes = 64 * 1024;
constexpr qint64 maxBodyBytes = 256 * 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 411:
        return "Length Required";
    case 413:
        return "Content Too Large";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

QByteArray HttpRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

HttpConnection::HttpConnection(QTcpSocket *socket, int id, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_id(id)
{
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this] {
        m_buffer += m_socket->readAll();
        processBuffer();
    });
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
}

QByteArray HttpConnection::head(
    int status, const HeaderList &headers, const QByteArray &framing) const
{
    QByteArray head
        = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    bool hasContentType = false;
    for (const auto &[name, value] : headers) {
        hasContentType |= name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        head += name + ": " + value + "\r\n";
    }
    if (!hasContentType)
        head += "Content-Type: application/json\r\n";
    head += framing + "\r\n";
    head += m_closeAfterAnswer ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    return head;
}

void HttpConnection::respond(int status, const QByteArray &body, const HeaderList &headers)
{
    if (!m_busy)
        return;
    m_socket->write(head(status, headers, "Content-Length: " + QByteArray::number(body.size())));
    m_socket->write(body);
    finishAnswer();
}

void HttpConnection::finishAnswer()
{
    m_busy = false;
    if (m_closeAfterAnswer) {
        m_socket->disconnectFromHost();
        return;
    }
    // Further requests are read from the event loop, never from inside the
    // handler that answered.
    QTimer::singleShot(0, this, &HttpConnection::processBuffer);
}

void HttpConnection::drip(
    int status, const QByteArray &body, const HeaderList &headers, int intervalMs)
{
    if (!m_busy)
        return;
    m_socket->write(head(status, headers, "Content-Length: " + QByteArray::number(body.size())));
    auto *timer = new QTimer(this);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, this, [this, timer, body, sent] {
        if (*sent < body.size())
            m_socket->write(body.mid((*sent)++, 1));
        if (*sent == body.size()) {
            timer->deleteLater();
            finishAnswer();
        }
    });
    timer->start(intervalMs);
}

void HttpConnection::stream(int status, qint64 totalBytes, const HeaderList &headers)
{
    if (!m_busy)
        return;
    m_socket->write(head(status, headers, "Transfer-Encoding: chunked"));
    m_streamLeft = totalBytes;
    connect(m_socket, &QTcpSocket::bytesWritten, this, &HttpConnection::streamMore,
        Qt::UniqueConnection);
    streamMore();
}

void HttpConnection::streamMore()
{
    constexpr qint64 chunkBytes = 64 * 1024;
    static const QByteArray chunk(chunkBytes, ' ');
    if (m_streamLeft < 0 || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    while (m_streamLeft > 0 && m_socket->bytesToWrite() < 4 * chunkBytes) {
        const auto size = std::min(m_streamLeft, chunkBytes);
        m_socket->write(QByteArray::number(size, 16) + "\r\n" + chunk.left(size) + "\r\n");
        m_streamLeft -= size;
        Q_EMIT streamed(size);
    }
    if (m_streamLeft == 0) {
        m_streamLeft = -1;
        m_socket->write("0\r\n\r\n");
        finishAnswer();
    }
}

void HttpConnection::drop()
{
    m_busy = false;
    m_socket->abort();
    deleteLater();
}

void HttpConnection::refuse(int status, const QByteArray &message)
{
    m_busy = true;
    m_closeAfterAnswer = true;
    respond(status, "{\"error\":\"" + message + "\"}");
}

void HttpConnection::processBuffer()
{
    while (!m_busy && m_socket->state() == QAbstractSocket::ConnectedState) {
        if (m_bodyLength < 0 && !readHead())
            return;
        if (m_buffer.size() < m_bodyLength)
            return;
        m_current.body = m_buffer.left(m_bodyLength);
        m_buffer.remove(0, m_bodyLength);
        m_bodyLength = -1;
        m_busy = true;
        Q_EMIT requestReceived(this, m_current);
    }
}

// Reads the request line and headers once they are complete; false while
// they are not, or when the request was refused and the connection closes.
bool HttpConnection::readHead()
{
    const auto end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_buffer.size() > maxHeadBytes)
            refuse(431, "request head too large");
        return false;
    }
    const auto lines = m_buffer.left(end).split('\n');
    m_buffer.remove(0, end + 4);
    const auto requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        refuse(400, "malformed request line");
        return false;
    }
    m_current = HttpRequest();
    m_current.method = requestLine[0];
    const auto target = QString::fromUtf8(requestLine[1]);
    const auto mark = target.indexOf(QLatin1Char('?'));
    m_current.path = mark < 0 ? target : target.left(mark);
    m_current.query = mark < 0 ? QString() : target.mid(mark + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const auto colon = lines[i].indexOf(':');
        if (colon > 0)
            m_current.headers.append(
                { lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed() });
    }
    const auto connection = m_current.header("Connection").toLower();
    m_closeAfterAnswer
        = requestLine[2] == "HTTP/1.0" ? connection != "keep-alive" : connection == "close";
    if (!m_current.header("Transfer-Encoding").isEmpty()) {
        refuse(411, "send a Content-Length");
        return false;
    }
    bool valid = true;
    const auto length = m_current.header("Content-Length");
    m_bodyLength = length.isEmpty() ? 0 : length.toLongLong(&valid);
    if (!valid || m_bodyLength < 0 || m_bodyLength > maxBodyBytes) {
        m_bodyLength = -1;
        refuse(413, "bad Content-Length");
        return false;
    }
    if (m_current.header("Expect").toLower() == "100-continue" && m_buffer.size() < m_bodyLength)
        m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    return true;
}

} // namespace Tallyglass::Fake
