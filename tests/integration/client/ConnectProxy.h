#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

// A small HTTP proxy on 127.0.0.1 for tests. It either tunnels CONNECT
// requests to the asked port of this machine, whatever host they name, or
// refuses each: asks every client to sign in (407), or says it could not
// reach the host (502, 503). It records what clients send.
class ConnectProxy : public QObject
{
public:
    enum class Mode { Tunnel, AskSignIn, BadGateway, Unavailable };

    explicit ConnectProxy(Mode mode);

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }

    // The heads of the requests clients sent to the proxy itself, in order.
    QStringList heads() const { return m_heads; }
    // Every byte clients sent, heads and tunnelled bytes alike.
    QByteArray clientBytes() const { return m_clientBytes; }

private:
    void accept();
    void readHead(class QTcpSocket *client);
    QByteArray refusal() const;
    void openTunnel(QTcpSocket *client, quint16 port, const QByteArray &early);

    Mode m_mode;
    QTcpServer m_server;
    QStringList m_heads;
    QByteArray m_clientBytes;
};
