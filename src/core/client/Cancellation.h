#pragma once

#include <QObject>

namespace Tallyglass {

class ReplyReader;

// What the caller of one operation (a refresh, a listing, an update check)
// holds to stop it: cancel() ends every request sent under it at once, each
// with a cancellation, and any request sent under it later ends so before
// it is sent. The requests of other operations go on.
class Cancellation : public QObject
{
    Q_OBJECT

public:
    void cancel();
    bool isCancelled() const { return m_cancelled; }

    // The requests sent under it, and those whose answers have not been
    // read yet.
    quint64 requestsSent() const { return m_sent; }
    int requestsUnderWay() const { return m_underWay; }

    // Counts a request just sent, until its reader finishes, and ends it on
    // cancel().
    void watch(ReplyReader *reader);

Q_SIGNALS:
    void cancelled();

private:
    bool m_cancelled = false;
    quint64 m_sent = 0;
    int m_underWay = 0;
};

} // namespace Tallyglass
