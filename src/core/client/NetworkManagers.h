#pragma once

#include <QObject>
#include <array>

class QNetworkAccessManager;

namespace Tallyglass {

// The network access managers of the calling thread, handed out in turn.
//
// Qt opens at most six HTTP/1.1 connections per host and manager; spreading
// requests over five managers lets a whole refresh (30 requests) go out at
// once instead of in rounds. Each manager keeps its connections open for reuse
// (HTTP/2 where the server offers it). The set lives as long as the thread's
// application object (main thread) or the thread itself.
class NetworkManagers : public QObject
{
public:
    static constexpr int count = 5;

    // The next manager of this thread's set. Never null while an application
    // object exists.
    static QNetworkAccessManager *next();

    // Aborts every request of this thread's set still in flight; each waiting
    // call then finishes at once with a cancellation.
    static void abortAll();

    // Aborts this thread's requests and deletes its managers now, so their
    // connections and threads end in order. A later request gets a new set.
    // Runs by itself for the main thread when the application object goes.
    static void releaseThreadSet();

    // Counts the abortAll() calls of this thread, so a caller can tell its
    // request was cancelled rather than timed out.
    static quint64 abortGeneration();

private:
    explicit NetworkManagers(QObject *parent);

    std::array<QNetworkAccessManager *, count> m_managers {};
    int m_next = 0;
};

} // namespace Tallyglass
