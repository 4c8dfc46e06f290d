/*
 * Checks how an HTTP/1.1 answer is taken apart into status, headers and body, with raw bytes going
 * in and the parser's state coming out. Each table row holds an input, a body cap, whether the
 * connection ends, and the outcome to expect. The rows go through one helper that builds a parser,
 * feeds it and may close it, once with the input whole and once byte by byte, so the outcome must
 * not depend on how the reads fall. A last test feeds a large chunked body in pieces and looks at
 * the state between feeds.
 */
#include "HttpAnswerParser.h"

#include <QTest>

using namespace Tallyglass;

using State = HttpAnswerParser::State;
// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace. It lets State be a column type.
Q_DECLARE_METATYPE(HttpAnswerParser::State)

namespace {

// Feeds input whole or one byte at a time, then the connection's end if closed.
HttpAnswerParser parse(const QByteArray &input, qint64 cap, bool closed, bool bytewise)
{
    HttpAnswerParser parser(cap);
    if (bytewise) {
        for (qsizetype i = 0; i < input.size(); ++i)
            parser.feed(QByteArrayView(input).sliced(i, 1));
    } else {
        parser.feed(input);
    }
    if (closed)
        parser.close();
    return parser;
}

// Ends after the status line, not after the headers: a row that adds a line end at once has an
// empty header block.
const QByteArray ok = "HTTP/1.1 200 OK\r\n";

} // namespace

// The client's reading of an HTTP/1.1 answer, from bytes as they arrive.
class HttpAnswerParserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A cap of 0 means no limit, and is written 0ll because QTest wants a cell's type to match its
    // column, here qint64. Rows with closed set to false must reach their state from the bytes
    // alone.
    void answers_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<State>("state");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("keepAlive");

        QTest::newRow("Content-Length")
            << ok + "Content-Type: application/json\r\nContent-Length: 4\r\n\r\n{}{}" << 0ll
            << false << State::Done << 200 << QByteArray("{}{}") << true;
        // Sizes are hexadecimal: 3 brings abc, A brings the ten digits and 0 ends the body, 13
        // bytes in all. Neither the extension x=y nor the trailer T reaches the body.
        QTest::newRow("chunked, extension and trailer")
            << ok
                + "Transfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\nA\r\n0123456789\r\n0\r\nT: "
                  "1\r\n\r\n"
            << 0ll << false << State::Done << 200 << QByteArray("abc0123456789") << true;
        // QTest would store a bare literal as a QString, which doesn't fit this column, so the
        // QByteArray is spelled out.
        QTest::newRow("bare LF line ends")
            << QByteArray("HTTP/1.1 404 Not Found\nContent-Length: 2\n\nno") << 0ll << false
            << State::Done << 404 << QByteArray("no") << true;
        QTest::newRow("Connection: close")
            << ok + "Connection: close\r\nContent-Length: 1\r\n\r\nx" << 0ll << false << State::Done
            << 200 << QByteArray("x") << false;
        QTest::newRow("HTTP/1.0") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nx")
                                  << 0ll << false << State::Done << 200 << QByteArray("x") << false;
        // With neither a length nor chunks, only the close marks the end, so the connection can't
        // be kept.
        QTest::newRow("until the connection ends")
            << ok + "\r\nall of it" << 0ll << true << State::Done << 200 << QByteArray("all of it")
            << false;
        QTest::newRow("interim answer skipped")
            << "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 0\r\n\r\n"
            << 0ll << false << State::Done << 200 << QByteArray() << true;
        QTest::newRow("204 has no body") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << 0ll
                                         << false << State::Done << 204 << QByteArray() << true;
        // The y belongs to no answer, so the parser is Done but the connection can't be reused.
        // Byte by byte, y arrives after Done and must still clear keepAlive.
        QTest::newRow("bytes after the answer")
            << ok + "Content-Length: 1\r\n\r\nxy" << 0ll << false << State::Done << 200
            << QByteArray("x") << false;
        QTest::newRow("at the cap") << ok + "Content-Length: 4\r\n\r\nabcd" << 4ll << false
                                    << State::Done << 200 << QByteArray("abcd") << true;
        QTest::newRow("announced over the cap")
            << ok + "Content-Length: 5\r\n\r\n"
            << 4ll << false << State::TooLarge << 200 << QByteArray() << false;
        // 3 + 2 = 5 passes the cap of 4 on the second size line, before that chunk's data come.
        // The three bytes already read are not handed out.
        QTest::newRow("chunk over the cap")
            << ok + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\n"
            << 4ll << false << State::TooLarge << 200 << QByteArray() << false;
        QTest::newRow("close-delimited over the cap")
            << ok + "\r\nabcde" << 4ll << false << State::TooLarge << 200 << QByteArray() << false;
        QTest::newRow("cut short") << ok + "Content-Length: 10\r\n\r\nabc" << 0ll << true
                                   << State::Failed << 200 << QByteArray() << false;
        // About 11 TB is announced and three bytes come, so the announced length is no ground for
        // reserving space.
        QTest::newRow("no cap, a huge length announced, cut short")
            << ok + "Content-Length: 11111111111110\r\n\r\nabc" << 0ll << true << State::Failed
            << 200 << QByteArray() << false;
        QTest::newRow("no answer at all")
            << QByteArray() << 0ll << true << State::Failed << 0 << QByteArray() << false;
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n") << 0ll << false
                                  << State::Failed << 0 << QByteArray() << false;
        QTest::newRow("switching protocols")
            << QByteArray("HTTP/1.1 101 Switching Protocols\r\nUpgrade: h2c\r\n\r\n") << 0ll
            << false << State::Failed << 0 << QByteArray() << false;
        QTest::newRow("malformed header")
            << ok + "No colon here\r\n\r\n"
            << 0ll << false << State::Failed << 200 << QByteArray() << false;
        QTest::newRow("folded header")
            << ok + "A: 1\r\n  continued\r\n\r\n"
            << 0ll << false << State::Failed << 200 << QByteArray() << false;
        QTest::newRow("conflicting lengths")
            << ok + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nx" << 0ll << false
            << State::Failed << 200 << QByteArray() << false;
        QTest::newRow("negative length")
            << ok + "Content-Length: -1\r\n\r\n"
            << 0ll << false << State::Failed << 200 << QByteArray() << false;
        QTest::newRow("bad chunk size")
            << ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\n"
            << 0ll << false << State::Failed << 200 << QByteArray() << false;
        // Eighteen f digits are 72 bits, more than a qint64 holds.
        QTest::newRow("chunk size that would overflow")
            << ok + "Transfer-Encoding: chunked\r\n\r\nffffffffffffffffff\r\n"
            << 0ll << false << State::Failed << 200 << QByteArray() << false;
        QTest::newRow("unknown transfer coding")
            << ok + "Transfer-Encoding: gzip\r\n\r\n"
            << 0ll << false << State::Failed << 200 << QByteArray() << false;
        QTest::newRow("headers over 64 KiB")
            << ok + "X: " + QByteArray(64 * 1024, 'a') << 0ll << false << State::Failed << 200
            << QByteArray() << false;
        // Fed whole, the line's end is already there, yet its length alone must fail it, just as
        // it does byte by byte.
        QTest::newRow("chunk-size line over 1 KiB, ended")
            << ok + "Transfer-Encoding: chunked\r\n\r\n1;" + QByteArray(2048, 'x')
                + "\r\na\r\n0\r\n\r\n"
            << 0ll << false << State::Failed << 200 << QByteArray() << false;
        // The limit on size lines doesn't apply to trailers: more than 2048 bytes here still end
        // in Done.
        QTest::newRow("trailer over 1 KiB")
            << ok + "Transfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\nX: " + QByteArray(2048, 'y')
                + "\r\n\r\n"
            << 0ll << false << State::Done << 200 << QByteArray("a") << true;
        // The value stays 0 however many digits come, so only the line's length can stop it.
        QTest::newRow("endless chunk-size line")
            << ok + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray(2048, '0') << 0ll << false
            << State::Failed << 200 << QByteArray() << false;
    }

    void answers()
    {
        QFETCH(QByteArray, input);
        QFETCH(qint64, cap);
        QFETCH(bool, closed);
        QFETCH(State, state);
        for (const bool bytewise : { false, true }) {
            auto parser = parse(input, cap, closed, bytewise);
            QCOMPARE(parser.state(), state);
            // The status cell of a Failed row is not compared; the parser must give a reason
            // instead.
            if (state == State::Failed)
                QVERIFY(!parser.failure().isEmpty());
            else
                QTEST(parser.status(), "status");
            QTEST(parser.keepAlive(), "keepAlive");
            QTEST(parser.takeBody(), "body");
        }
    }

    // A body in many reads comes back whole; the header lookup ignores case.
    void bodyInPieces()
    {
        const QByteArray data(200 * 1024 + 7, 'd');
        HttpAnswerParser parser(1 << 20);
        parser.feed(ok + "content-type: Application/JSON; charset=utf-8\r\n"
            + "Transfer-Encoding: chunked\r\n\r\n");
        for (qsizetype at = 0; at < data.size(); at += 1000) {
            const auto piece = data.mid(at, 1000);
            parser.feed(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
        }
        // All the data is in by now, but only the zero chunk ends the body.
        QCOMPARE(parser.state(), State::Body);
        parser.feed("0\r\n\r\n");
        QCOMPARE(parser.state(), State::Done);
        QCOMPARE(parser.header("Content-Type"), QByteArray("Application/JSON; charset=utf-8"));
        QCOMPARE(parser.takeBody(), data);
    }
};

QTEST_GUILESS_MAIN(HttpAnswerParserTest)
#include "tst_httpanswerparser.moc"
