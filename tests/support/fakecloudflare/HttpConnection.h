#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class QTcpSocket;

namespace Tallyglass::Fake {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One HTTP/1.1 request as it arrived.
struct HttpRequest
{
    QByteArray method;
    QString path;
    QString query; // without the "?"
    HeaderList headers; // in arrival order, names as sent
    QByteArray body;

    // The first header of this name (case-insensitive), or empty.
    QByteArray header(const QByteArray &name) const;
};

// One client connection speaking HTTP/1.1 with keep-alive. Requests are
// handed out one at a time: the next is read only after the current one was
// answered, so answers leave in order.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    HttpConnection(QTcpSocket *socket, int id, QObject *parent);

    int id() const { return m_id; }

    // Answers the current request and goes on with the next one.
    void respond(int status, const QByteArray &body, const HeaderList &headers = {});

    // Answers with a Content-Length body written one byte every intervalMs.
    void drip(int status, const QByteArray &body, const HeaderList &headers, int intervalMs);

    // Answers with a chunked body of totalBytes spaces, written only as fast
    // as the client reads it; stops when the client goes away.
    void stream(int status, qint64 totalBytes, const HeaderList &headers);

    // Closes the connection without answering.
    void drop();

Q_SIGNALS:
    void requestReceived(
        Tallyglass::Fake::HttpConnection *connection, const Tallyglass::Fake::HttpRequest &request);
    // Body bytes of a streamed answer handed to the socket.
    void streamed(qint64 bytes);

private:
    QByteArray head(int status, const HeaderList &headers, const QByteArray &framing) const;
    void finishAnswer();
    void streamMore();

    void processBuffer();
    bool readHead();
    void refuse(int status, const QByteArray &message);

    QTcpSocket *m_socket;
    int m_id;
    QByteArray m_buffer;
    HttpRequest m_current;
    qint64 m_bodyLength = -1; // -1: the head is not read yet
    bool m_busy = false; // a request is waiting for its answer
    bool m_closeAfterAnswer = false;
    qint64 m_streamLeft = -1; // body bytes of a streamed answer still to write; -1: none
};

} // namespace Tallyglass::Fake
