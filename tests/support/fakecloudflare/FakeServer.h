#pragma once

#include "FakeScript.h"
#include "HttpConnection.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSslServer>
#include <QTcpServer>
#include <QTimer>
#include <optional>

namespace Tallyglass::Fake {

// A local stand-in for Cloudflare's API: POST /client/v4/graphql and
// GET /client/v4/accounts answered from a script, every other request
// recorded, and a control interface under /__fake/. Everything runs on the
// event loop of the thread it lives in; delays and holds are timers.
class FakeServer : public QObject
{
    Q_OBJECT

public:
    explicit FakeServer(QObject *parent = nullptr);

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool listen(quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

    // Also serves the API over TLS on 127.0.0.1 with this certificate and
    // key (PEM files); port 0 picks a free one. False with errorText.
    bool listenTls(
        quint16 port, const QString &certificateFile, const QString &keyFile, QString *errorText);
    quint16 tlsPort() const { return m_tlsServer.serverPort(); }

private:
    struct Entry
    {
        HttpRequest request;
        int connection = 0;
        double arrivedMs = 0;
        std::optional<double> answeredMs;
        std::optional<int> status;
    };

    struct Pending
    {
        QPointer<HttpConnection> connection;
        qsizetype entry = 0;
        FakeAnswer answer;
        bool counted = false; // an API request, counted in flight
    };

    void acceptConnections(QTcpServer *server);
    void handle(HttpConnection *connection, const HttpRequest &request);
    void handleControl(HttpConnection *connection, const HttpRequest &request);
    void handleApi(HttpConnection *connection, const HttpRequest &request);
    void schedule(Pending pending);
    void deliver(const Pending &pending);
    void releaseHeld(const QString &reason);
    void reset();
    double nowMs() const;
    QJsonArray recordJson() const;
    QJsonObject statsJson() const;

    QTcpServer m_server;
    QSslServer m_tlsServer;
    QElapsedTimer m_clock;
    int m_nextConnection = 1;
    FakeScript m_script;
    QList<Entry> m_record;
    QList<Pending> m_held;
    QTimer m_holdCap;
    int m_arrivedSinceScript = 0;
    QString m_holdReleasedBy;
    int m_inFlight = 0;
    int m_maxInFlight = 0;
    qint64 m_streamedBytes = 0;
    QSet<int> m_apiConnections;
};

} // namespace Tallyglass::Fake
