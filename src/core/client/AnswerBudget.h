#pragma once

#include <QObject>

namespace Tallyglass {

// The bytes that the answers of one refresh may hold at once, across all of
// its requests: each answer has a cap of its own, but a refresh sends dozens
// at once, and over HTTP/2 they all arrive together. Readers take from it as
// answer bytes arrive and give back when they finish; the first take that
// does not fit exhausts it, and every reader on it then stops. An answer
// over its own cap exhausts it too.
class AnswerBudget : public QObject
{
    Q_OBJECT

public:
    explicit AnswerBudget(qint64 bytes)
        : m_left(bytes)
        , m_total(bytes)
    { }

    qint64 total() const { return m_total; }
    bool isExhausted() const { return m_exhausted; }

    // False, and exhausted() once, when bytes do not fit what is left.
    bool take(qint64 bytes);
    void giveBack(qint64 bytes) { m_left += bytes; }
    // Stops every reader on it now: one answer failed in a way that fails
    // the whole refresh, so what the others hold is of no use.
    void exhaust();

Q_SIGNALS:
    void exhausted();

private:
    qint64 m_left;
    qint64 m_total;
    bool m_exhausted = false;
};

} // namespace Tallyglass
