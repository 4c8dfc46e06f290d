#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

namespace Tallyglass::OldClient {

// Reads one HTTP/1.1 answer from the bytes of a connection as they arrive:
// the status line and headers (at most maxHeadBytes together), then a body
// framed by Content-Length, by chunked transfer coding, or by the end of the
// connection. Interim 1xx answers are skipped. The body is refused as soon as
// it announces or reaches more than its cap, so no more than the cap (plus part of
// one piece) is ever held; what has not been parsed yet is at most one line.
class HttpAnswerParser
{
public:
    enum class State { Head, Body, Done, TooLarge, Failed };

    static constexpr qsizetype maxHeadBytes = 64 * 1024;
    static constexpr qsizetype pieceBytes = 64 * 1024;

    // maxBodyBytes 0: no cap.
    explicit HttpAnswerParser(qint64 maxBodyBytes = 0);

    // Takes the next bytes of the connection. Bytes after the end of the
    // answer are a fault: nothing was asked for them.
    void feed(QByteArrayView bytes);
    // The connection ended: the body ran to here when framed by the end of
    // the connection, else the answer was cut short.
    void close();

    State state() const { return m_state; }
    bool finished() const { return m_state != State::Head && m_state != State::Body; }
    // Whether any byte of an answer arrived.
    bool started() const { return m_started; }

    int status() const { return m_status; }
    // The first header of this name (any case), trimmed; empty when absent.
    QByteArray header(QByteArrayView name) const;
    // Whether the connection may carry another request after this answer.
    bool keepAlive() const { return m_state == State::Done && m_keepAlive; }
    // The body, once Done.
    QByteArray takeBody();
    // Why the answer could not be read (Failed), one line.
    QString failure() const { return m_failure; }

private:
    enum class Framing { Length, Chunked, UntilClose, None };
    enum class ChunkPart { Size, Data, DataEnd, Trailer };

    bool parseHead();
    bool parseStatusLine(QByteArrayView line);
    bool parseHeaderLine(QByteArrayView line);
    bool startBody();
    void parseLengthBody();
    bool parseChunked();
    bool takeBodyBytes(qint64 count);
    void dropBody();
    qsizetype lineEnd() const;
    bool fail(QString why);

    qint64 m_maxBody;
    State m_state = State::Head;
    bool m_started = false;
    QByteArray m_pending;
    qsizetype m_headBytes = 0;
    int m_status = 0;
    bool m_http11 = false;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    Framing m_framing = Framing::None;
    ChunkPart m_chunkPart = ChunkPart::Size;
    qint64 m_left = 0; // body bytes still due (Length) or left of the current chunk
    bool m_keepAlive = false;
    // The body as it arrives, in pieces of pieceBytes: growing one buffer
    // would copy it again and again and leave the heap with room for twice
    // the cap.
    QList<QByteArray> m_pieces;
    qint64 m_bodyBytes = 0;
    QString m_failure;
};

} // namespace Tallyglass::OldClient
