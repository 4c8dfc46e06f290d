#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace Tallyglass::Test {

// nghttpx on 127.0.0.1 in front of a plain HTTP/1.1 server on this machine
// (the fake): HTTP/2 over TLS where the client offers it (ALPN), HTTP/1.1
// otherwise, with the given certificate. Started by the constructor, stopped
// by the destructor. Its access log tells which client connection carried
// each request.
class Http2Front
{
public:
    // One request in the access log.
    struct Logged
    {
        QString connection; // the client's port: one per client connection
        QString protocol; // "h2" or "http/1.1"
        int status = 0;
        QString userAgent;
    };

    Http2Front(quint16 backendPort, const QString &certificate, const QString &key);
    ~Http2Front();
    Http2Front(const Http2Front &) = delete;
    Http2Front &operator=(const Http2Front &) = delete;

    bool isRunning() const { return m_port != 0; }
    QString errorString() const { return m_error; }

    // https://<host>:<port>/client/v4/graphql
    QUrl graphqlUrl(const QString &host = QStringLiteral("localhost")) const;

    // The requests answered so far, in order.
    QList<Logged> log() const;
    // How many client connections carried the requests logged after the
    // first skip ones.
    qsizetype connections(qsizetype skip = 0) const;

private:
    bool start(quint16 port, quint16 backendPort, const QString &certificate, const QString &key);

    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace Tallyglass::Test
