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

    // Closes the connection without answering.
    void drop();

Q_SIGNALS:
    void requestReceived(
        Tallyglass::Fake::HttpConnection *connection, const Tallyglass::Fake::HttpRequest &request);

private:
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
};

} // namespace Tallyglass::Fake
