#include "NetworkManagers.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>

namespace Tallyglass {

NetworkManagers::NetworkManagers(QObject *parent)
    : QObject(parent)
{
    for (auto &manager : m_managers)
        manager = new QNetworkAccessManager(this);
}

namespace {
thread_local QPointer<NetworkManagers> threadSet;
thread_local quint64 aborts = 0;
} // namespace

quint64 NetworkManagers::abortGeneration()
{
    return aborts;
}

void NetworkManagers::abortAll()
{
    ++aborts;
    if (!threadSet)
        return;
    for (auto *manager : threadSet->m_managers) {
        for (auto *reply : manager->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly)) {
            if (!reply->isFinished())
                reply->abort();
        }
    }
}

void NetworkManagers::releaseThreadSet()
{
    abortAll();
    delete threadSet.data();
}

QNetworkAccessManager *NetworkManagers::next()
{
    auto &set = threadSet;
    if (!set) {
        auto *thread = QThread::currentThread();
        auto *app = QCoreApplication::instance();
        const bool mainThread = app && app->thread() == thread;
        set = new NetworkManagers(mainThread ? app : nullptr);
        if (!mainThread)
            connect(thread, &QThread::finished, set.data(), &QObject::deleteLater);
        // Ends the main thread's connections first thing when the application
        // object goes, in order, rather than among its children.
        static const bool released = (qAddPostRoutine(&NetworkManagers::releaseThreadSet), true);
        Q_UNUSED(released)
    }
    auto *manager = set->m_managers[set->m_next];
    set->m_next = (set->m_next + 1) % count;
    return manager;
}

} // namespace Tallyglass
