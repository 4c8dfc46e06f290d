#include "ClientFixture.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Tallyglass;
using namespace ClientFixture;

namespace {

const QString anyQuery = QStringLiteral("{ viewer { accounts { rows: anyDataset(limit: 1) } } }");
constexpr qint64 cap = 64 * 1024;

// A server that answers every request with the same bytes and then keeps the
// connection open: an answer that has not ended by itself ends only when the
// client ends it.
class HangingServer : public QObject
{
public:
    explicit HangingServer(QByteArray answer)
        : m_answer(std::move(answer))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (auto *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const auto head = socket->property("head").toByteArray() + socket->readAll();
                    socket->setProperty("head", head);
                    if (head.contains("\r\n\r\n") && !socket->property("answered").toBool()) {
                        socket->setProperty("answered", true);
                        socket->write(m_answer);
                    }
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url() const
    {
        return QUrl(
            QStringLiteral("http://127.0.0.1:%1/client/v4/graphql").arg(m_server.serverPort()));
    }

private:
    QTcpServer m_server;
    QByteArray m_answer;
};

// The body in zlib's format, as HTTP's "deflate" coding sends it.
QByteArray deflated(const QByteArray &body)
{
    return qCompress(body, 9).mid(4); // without Qt's length prefix
}

QByteArray chunk(const QByteArray &bytes)
{
    return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
}

} // namespace

// The cap counts the answer's bytes as the client reads them, decompressed:
// an answer announcing more is refused before its body, one that passes it
// is stopped there, neither waits for the answer's end.
class AnswerCapTest : public QObject
{
    Q_OBJECT

    Network m_network;

private Q_SLOTS:
    void refused_data()
    {
        QTest::addColumn<QByteArray>("answer");
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        QTest::newRow("announced over the cap, no body yet")
            << head + "Content-Length: " + QByteArray::number(cap + 1) + "\r\n\r\n";
        QTest::newRow("compressed, announced over the cap")
            << head + "Content-Encoding: deflate\r\nContent-Length: 104857600\r\n\r\n";
        QTest::newRow("unannounced, past the cap, not ended")
            << head + "Transfer-Encoding: chunked\r\n\r\n" + chunk(QByteArray(cap + 1, ' '));
        QTest::newRow("compressed past the cap, not ended") << head
                + "Content-Encoding: deflate\r\nTransfer-Encoding: chunked\r\n\r\n"
                + chunk(deflated(QByteArray(8 << 20, ' ')));
    }

    void refused()
    {
        QFETCH(QByteArray, answer);
        HangingServer server(answer);
        auto capped = CloudflareClient(&m_network, settings(), server.url());
        capped.setMaxAnswerBytes(cap);
        const auto result = run(CloudflareClient::runQuery(capped, anyQuery));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().message(),
            QStringLiteral("The answer from Cloudflare is larger than 65536 bytes."));
    }

    // What Qt decodes arrives decoded, and counts as such.
    void compressedAnswerIsRead()
    {
        const auto body = "{\"data\":{\"pad\":\"" + QByteArray(cap - 40, ' ') + "\"}}";
        const auto compressed = deflated(body);
        HangingServer server("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                             "Content-Encoding: deflate\r\nContent-Length: "
            + QByteArray::number(compressed.size()) + "\r\n\r\n" + compressed);
        auto capped = CloudflareClient(&m_network, settings(), server.url());
        capped.setMaxAnswerBytes(cap);
        const auto result = run(CloudflareClient::runQuery(capped, anyQuery));
        QVERIFY2(result.ok(), qPrintable(result.ok() ? QString() : result.error().message()));
        QCOMPARE(result.value().value("pad").toString().size(), cap - 40);
    }

    // Each answer under its own cap, together past the refresh's: the refresh
    // fails as soon as they pass it, without waiting for any to end. Six
    // answers at once (one manager's connections to a host) pass it.
    void answersTogetherAreBounded()
    {
        HangingServer server("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                             "Content-Encoding: deflate\r\nTransfer-Encoding: chunked\r\n\r\n"
            + chunk(deflated(QByteArray(3 << 20, ' '))));
        auto client = CloudflareClient(&m_network, settings(), server.url());
        client.setTimeout(std::chrono::seconds(60));
        client.setRefreshAnswerBytes(16 << 20);
        const auto result
            = run(CloudflareClient::fetchUsage(client, QDateTime::currentDateTimeUtc()));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind(), ClientError::Kind::Transport);
        QCOMPARE(result.error().message(),
            QStringLiteral("The answers from Cloudflare are larger than 16 MiB in all."));
    }
};

QTEST_GUILESS_MAIN(AnswerCapTest)
#include "tst_answercap.moc"
