#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <chrono>

class QSslSocket;

namespace Tallyglass::OldClient {

// The HTTP connections of the calling thread: the exchanges under way, and
// connections kept open after an answer for the next request to the same
// place, so that a refresh does not open (and negotiate TLS for) a connection
// per request. At most maxIdle are kept, each for idleLifetime. The set lives
// as long as the thread's application object (main thread) or the thread
// itself.
class NetworkManagers : public QObject
{
public:
    // A refresh sends up to 30 requests at once; that many may be kept.
    static constexpr int maxIdle = 32;
    static constexpr std::chrono::seconds idleLifetime { 60 };

    // The object that owns this thread's exchanges. Never null while an
    // application object exists.
    static QObject *owner();

    // A kept connection to place (scheme, host and port), or null. The caller
    // owns it from now on.
    static QSslSocket *takeIdle(const QString &place);
    // Keeps an open connection with nothing left to read for the next
    // request to place; closes it when the set is full.
    static void keepIdle(const QString &place, QSslSocket *socket);

    // Aborts every request of this thread still in flight; each waiting call
    // then finishes at once with a cancellation.
    static void abortAll();

    // Aborts this thread's requests and closes its connections now. A later
    // request gets a new set. Runs by itself for the main thread when the
    // application object goes.
    static void releaseThreadSet();

    // Counts the abortAll() calls of this thread, so a caller can tell its
    // request was cancelled rather than timed out.
    static quint64 abortGeneration();

private:
    struct Idle
    {
        QString place;
        QSslSocket *socket;
        QDeadlineTimer expiry;
    };

    explicit NetworkManagers(QObject *parent);
    static NetworkManagers *threadSet();
    void drop(QSslSocket *socket);

    QList<Idle> m_idle;
};

} // namespace Tallyglass::OldClient
