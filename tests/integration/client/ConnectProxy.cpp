#include "ConnectProxy.h"

#include <QRegularExpression>
#include <QTcpSocket>

ConnectProxy::ConnectProxy(Mode mode)
    : m_mode(mode)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ConnectProxy::accept);
    m_server.listen(QHostAddress::LocalHost);
}

void ConnectProxy::accept()
{
    while (auto *client = m_server.nextPendingConnection()) {
        client->setParent(this);
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QTcpSocket::readyRead, this, [this, client] { readHead(client); });
    }
}

void ConnectProxy::readHead(QTcpSocket *client)
{
    auto buffered = client->property("head").toByteArray() + client->readAll();
    m_clientBytes += buffered.mid(client->property("head").toByteArray().size());
    const auto end = buffered.indexOf("\r\n\r\n");
    if (end < 0) {
        client->setProperty("head", buffered);
        return;
    }
    client->disconnect(this);
    const auto head = QString::fromLatin1(buffered.left(end));
    m_heads.append(head);
    static const QRegularExpression connectLine(
        QStringLiteral("^CONNECT [^ ]+:(\\d+) HTTP/1\\.[01]\r\n"));
    const auto match = connectLine.match(head);
    if (m_mode != Mode::Tunnel || !match.hasMatch()) {
        client->write(refusal());
        client->disconnectFromHost();
        return;
    }
    openTunnel(client, quint16(match.captured(1).toUInt()), buffered.mid(end + 4));
}

QByteArray ConnectProxy::refusal() const
{
    switch (m_mode) {
    case Mode::AskSignIn:
        return "HTTP/1.1 407 Proxy Authentication Required\r\n"
               "Proxy-Authenticate: Basic realm=\"test\"\r\n"
               "Content-Length: 0\r\nConnection: close\r\n\r\n";
    case Mode::BadGateway:
        return "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    case Mode::Unavailable:
        return "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n"
               "Connection: close\r\n\r\n";
    case Mode::Tunnel:
        break;
    }
    return "HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

void ConnectProxy::openTunnel(QTcpSocket *client, quint16 port, const QByteArray &early)
{
    auto *upstream = new QTcpSocket(client);
    connect(upstream, &QTcpSocket::connected, client, [client, upstream, early] {
        client->write("HTTP/1.1 200 Connection established\r\n\r\n");
        upstream->write(early);
    });
    connect(client, &QTcpSocket::readyRead, upstream, [this, client, upstream] {
        const auto bytes = client->readAll();
        m_clientBytes += bytes;
        upstream->write(bytes);
    });
    connect(upstream, &QTcpSocket::readyRead, client,
        [client, upstream] { client->write(upstream->readAll()); });
    connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
    connect(upstream, &QTcpSocket::errorOccurred, client, &QTcpSocket::disconnectFromHost);
    connect(client, &QTcpSocket::disconnected, upstream, &QTcpSocket::disconnectFromHost);
    upstream->connectToHost(QHostAddress::LocalHost, port);
}
