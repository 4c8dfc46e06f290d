#include "RequestCounter.h"

#include "NetworkManagers.h"

#include <QChildEvent>
#include <QNetworkAccessManager>

namespace Tallyglass::Exporter {

RequestCounter::RequestCounter(QObject *parent)
    : QObject(parent)
{ }

void RequestCounter::start()
{
    m_added.clear();
    m_owner = NetworkManagers::owner();
    m_owner->installEventFilter(this);
}

quint64 RequestCounter::stop()
{
    if (m_owner)
        m_owner->removeEventFilter(this);
    // A child is still being made when it is added, so what it is shows only
    // now: a manager stays, a request's reader is a reader or already gone.
    quint64 requests = 0;
    for (const auto &child : std::as_const(m_added))
        requests += !qobject_cast<QNetworkAccessManager *>(child.data());
    m_added.clear();
    return requests;
}

bool RequestCounter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_owner && event->type() == QEvent::ChildAdded)
        m_added.append(static_cast<QChildEvent *>(event)->child());
    return QObject::eventFilter(watched, event);
}

} // namespace Tallyglass::Exporter
