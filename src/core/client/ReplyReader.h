#pragma once

#include "AnswerBudget.h"
#include "HttpTransport.h"

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

namespace Tallyglass {

// Reads one reply of a network access manager, on the calling thread: takes
// its body as it arrives, refuses it the moment it announces or delivers more
// than the cap (decompressed bytes), and ends it at the deadline. Redirects
// come back as answers; a failure is one line without the request's headers.
class ReplyReader : public QObject
{
    Q_OBJECT

public:
    // Qt's HTTP thread keeps at most this much of an answer unread; the rest
    // waits in the network.
    static constexpr qint64 readChunkBytes = 64 * 1024;

    // reply has just been sent; its manager keeps owning it. maxBytes 0: no
    // cap. The answer's bytes are taken from budget too, when given.
    ReplyReader(QNetworkReply *reply, qint64 maxBytes, std::chrono::milliseconds timeout,
        QObject *parent, std::shared_ptr<AnswerBudget> budget = nullptr);

    // Ends the request now with a cancellation.
    void abort();

    bool isFinished() const { return m_result.has_value(); }
    // The request failed before the server began to process it: it may be
    // sent again.
    bool neverProcessed() const { return m_neverProcessed; }
    Result<HttpTransport::Answer> result() const { return *m_result; }

Q_SIGNALS:
    void finished();

private:
    void checkAnnounced();
    void take();
    void conclude();
    void failed(QNetworkReply::NetworkError error);
    Result<HttpTransport::Answer> tooLarge() const;
    Result<HttpTransport::Answer> tooLargeInAll() const;
    Result<HttpTransport::Answer> failure();
    HttpTransport::Answer answer();
    void finish(Result<HttpTransport::Answer> result);

    QPointer<QNetworkReply> m_reply;
    qint64 m_maxBytes;
    QTimer m_deadline;
    // The body as it arrives: growing one buffer would copy it again and
    // again and leave the heap with room for twice the cap.
    QList<QByteArray> m_pieces;
    qint64 m_bodyBytes = 0;
    std::shared_ptr<AnswerBudget> m_budget;
    std::optional<Result<HttpTransport::Answer>> m_result;
    bool m_neverProcessed = false;
    bool m_answerBegan = false;
};

} // namespace Tallyglass
