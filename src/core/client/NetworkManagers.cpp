#include "NetworkManagers.h"

#include "ReplyReader.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QUrl>

namespace Tallyglass {

NetworkManagers::NetworkManagers(QObject *parent)
    : QObject(parent)
{
    // The environment's https_proxy and no_proxy and, through libproxy, the
    // desktop's setting.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // Qt warns of every HTTP/2 stream that ends in an error; the caller
    // already gets each as a failure, and a lost connection would print one
    // line per request. QT_LOGGING_RULES still turns them on.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.network.http2.warning=false"));
    m_secure = new QNetworkAccessManager(this);
    addLoopbackManager();
}

QNetworkAccessManager *NetworkManagers::addLoopbackManager()
{
    auto *manager = new QNetworkAccessManager(this);
    manager->setProxy(QNetworkProxy::NoProxy);
    m_loopback.append(manager);
    return manager;
}

namespace {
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
    QList<QPointer<ReplyReader>> readers;
    for (auto *reader : currentSet->findChildren<ReplyReader *>(Qt::FindDirectChildrenOnly))
        readers.append(reader);
    for (const auto &reader : std::as_const(readers)) {
        if (reader)
            reader->abort();
    }
}

void NetworkManagers::releaseThreadSet()
{
    abortAll();
    delete currentSet.data();
}

NetworkManagers *NetworkManagers::threadSet()
{
    auto &set = currentSet;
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
    return set;
}

QObject *NetworkManagers::owner()
{
    return threadSet();
}

QNetworkAccessManager *NetworkManagers::managerFor(const QUrl &url)
{
    auto *set = threadSet();
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return set->m_secure;
    // The first manager with a connection to spare, so that requests one
    // after another share one; else a new one, or at the limit the least
    // busy.
    QNetworkAccessManager *leastBusy = nullptr;
    qsizetype fewest = 0;
    for (auto *manager : std::as_const(set->m_loopback)) {
        const auto replies = manager->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly);
        const auto busy = std::count_if(replies.cbegin(), replies.cend(),
            [](const QNetworkReply *reply) { return !reply->isFinished(); });
        if (busy < connectionsPerManager)
            return manager;
        if (!leastBusy || busy < fewest) {
            leastBusy = manager;
            fewest = busy;
        }
    }
    if (set->m_loopback.size() < maxLoopbackManagers)
        return set->addLoopbackManager();
    return leastBusy;
}

} // namespace Tallyglass
