#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace Tallyglass::Exporter {

// Counts the requests this thread sends to Cloudflare while it watches:
// every request's reader is made a child of NetworkManagers::owner(), which
// also holds the network access managers themselves.
class RequestCounter : public QObject
{
public:
    explicit RequestCounter(QObject *parent = nullptr);

    void start();
    // The requests sent since start().
    quint64 stop();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QObject> m_owner;
    QList<QPointer<QObject>> m_added;
};

} // namespace Tallyglass::Exporter
