#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>

// Serves one document to every GET on loopback and counts the requests.
class FeedServer : public QObject
{
    Q_OBJECT

public:
    FeedServer();

    QUrl url() const;

    QByteArray body;
    int status = 200;
    int requests = 0;

private:
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
};
