#pragma once

#include <QList>
#include <QObject>

class QNetworkAccessManager;
class QUrl;

namespace Tallyglass {

// The network access managers of the calling thread and the requests under
// way on them.
//
// HTTPS goes through one manager: on HTTP/2 (offered over ALPN) a refresh
// shares one connection, through the proxy the system names. Plain HTTP,
// which only reaches this machine (tests), never goes through a proxy; Qt
// opens at most six HTTP/1.1 connections per manager and host, so those
// requests are spread over several managers and a whole refresh goes out at
// once. The set lives as long as the thread's application object (main
// thread) or the thread itself.
class NetworkManagers : public QObject
{
public:
    // Qt opens six HTTP/1.1 connections per manager and host; plain-HTTP
    // managers are added while every one is busy, up to maxLoopbackManagers
    // (enough for a whole refresh at once).
    static constexpr int connectionsPerManager = 6;
    static constexpr int maxLoopbackManagers = 16;

    // The manager to carry a request to url. Never null while an application
    // object exists.
    static QNetworkAccessManager *managerFor(const QUrl &url);

    // The object that owns this thread's requests under way.
    static QObject *owner();

    // Aborts every request of this thread still in flight; each waiting call
    // then finishes at once with a cancellation.
    static void abortAll();

    // Aborts this thread's requests and deletes its managers now, so their
    // connections and threads end in order. A later request gets a new set.
    // Runs by itself for the main thread when the application object goes.
    static void releaseThreadSet();

    // Counts the abortAll() calls of this thread, so a caller can tell its
    // request was cancelled rather than timed out.
    static quint64 abortGeneration();

private:
    QNetworkAccessManager *addLoopbackManager();
    explicit NetworkManagers(QObject *parent);
    static NetworkManagers *threadSet();

    QNetworkAccessManager *m_secure = nullptr;
    QList<QNetworkAccessManager *> m_loopback;
};

} // namespace Tallyglass
