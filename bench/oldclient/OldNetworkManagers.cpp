/*
 * Keeps one object per thread, made on first use, that is the parent of running exchanges and
 * holds a list of idle sockets. takeIdle() and keepIdle() move sockets between that list and an
 * exchange, and drop() closes those that can no longer serve. The state is thread-local, so it
 * needs no lock, and a socket stays with the thread that opened it.
 */
#include "OldNetworkManagers.h"

#include "OldHttpExchange.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSslSocket>
#include <QThread>

namespace Tallyglass::OldClient {

NetworkManagers::NetworkManagers(QObject *parent)
    : QObject(parent)
{ }

namespace {
// Becomes null by itself when the set is deleted, which makes threadSet() build another.
thread_local QPointer<NetworkManagers> currentSet;
thread_local quint64 aborts = 0;
} // namespace

quint64 NetworkManagers::abortGeneration()
{
    return aborts;
}

void NetworkManagers::abortAll()
{
    ++aborts;
    if (!currentSet)
        return;
    // Each abort resumes its waiting caller, which may start other requests.
    QList<QPointer<HttpExchange>> exchanges;
    // Guarded pointers, since a resumed caller may delete exchanges further along the list.
    for (auto *exchange : currentSet->findChildren<HttpExchange *>(Qt::FindDirectChildrenOnly))
        exchanges.append(exchange);
    for (const auto &exchange : std::as_const(exchanges)) {
        if (exchange)
            exchange->abort();
    }
}

void NetworkManagers::releaseThreadSet()
{
    abortAll();
    if (!currentSet)
        return;
    for (const auto &idle : std::as_const(currentSet->m_idle))
        idle.socket->abort();
    delete currentSet.data();
}

NetworkManagers *NetworkManagers::threadSet()
{
    auto &set = currentSet;
    if (!set) {
        auto *thread = QThread::currentThread();
        auto *app = QCoreApplication::instance();
        const bool mainThread = app && app->thread() == thread;
        // The application object owns the main thread's set; another thread's set has no parent
        // and is deleted when that thread finishes.
        set = new NetworkManagers(mainThread ? app : nullptr);
        if (!mainThread)
            connect(thread, &QThread::finished, set.data(), &QObject::deleteLater);
        // Ends the main thread's connections first thing when the application
        // object goes, in order, rather than among its children.
        static const bool released = (qAddPostRoutine(&NetworkManagers::releaseThreadSet), true);
        Q_UNUSED(released)
    }
    return set;
}

QObject *NetworkManagers::owner()
{
    return threadSet();
}

QSslSocket *NetworkManagers::takeIdle(const QString &place)
{
    auto *set = threadSet();
    // Backwards, so the most recently kept connection is tried first and removing entry i does not
    // shift those still to be visited.
    for (qsizetype i = set->m_idle.size() - 1; i >= 0; --i) {
        const auto idle = set->m_idle.at(i);
        if (idle.place != place)
            continue;
        if (idle.expiry.hasExpired() || idle.socket->state() != QAbstractSocket::ConnectedState) {
            set->drop(idle.socket);
            continue;
        }
        set->m_idle.removeAt(i);
        // Without this, the first bytes of the next answer would trigger the drop handler set in
        // keepIdle().
        idle.socket->disconnect(set);
        return idle.socket;
    }
    return nullptr;
}

void NetworkManagers::keepIdle(const QString &place, QSslSocket *socket)
{
    auto *set = threadSet();
    // Entries are appended, so the first is the one kept longest.
    if (set->m_idle.size() >= maxIdle) {
        set->drop(set->m_idle.constFirst().socket);
    }
    socket->setParent(set);
    set->m_idle.append({ place, socket, QDeadlineTimer(idleLifetime) });
    // A kept connection that the server closes, or that receives bytes
    // nobody asked for, is not used again.
    auto drop = [set, socket] { set->drop(socket); };
    connect(socket, &QAbstractSocket::disconnected, set, drop);
    connect(socket, &QAbstractSocket::readyRead, set, drop);
    connect(socket, &QAbstractSocket::errorOccurred, set, drop);
}

void NetworkManagers::drop(QSslSocket *socket)
{
    // Leaving the list comes first: a further signal from the same socket then finds no entry and
    // returns.
    const auto kept = m_idle.removeIf([socket](const Idle &idle) { return idle.socket == socket; });
    if (kept == 0)
        return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

} // namespace Tallyglass::OldClient
