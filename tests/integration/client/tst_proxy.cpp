#include "ClientFixture.h"
#include "ConnectProxy.h"
#include "Network.h"
#include "TestAuthority.h"
#include "TestClock.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ConnectProxy::Mode)

using namespace Tallyglass;
using namespace ClientFixture;

namespace {

const QString anyQuery = QStringLiteral("{ viewer { accounts { rows: anyDataset(limit: 1) } } }");
// A name no resolver knows: a request to it arrives only through the proxy.
const QString apiHost = QStringLiteral("api.tallyglass.test");

template<typename T> QString failureOf(const Result<T> &result)
{
    return result.ok() ? QString() : result.error().message();
}

} // namespace

// Requests to Cloudflare go through the proxy the environment names, as a
// CONNECT tunnel, so the token never travels in the clear to the proxy; its
// failures name the proxy.
class ProxyTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<FakeCloudflare> m_fake;
    std::unique_ptr<Network> m_network;
    QSslConfiguration m_systemDefault;

    CloudflareClient tlsClient(const QString &host) const
    {
        return CloudflareClient(m_network.get(), settings(), m_fake->tlsGraphqlUrl(host));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const auto error = Test::makeCertificates(m_folder.path(), { "localhost", apiHost });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_systemDefault = QSslConfiguration::defaultConfiguration();
        auto configuration = m_systemDefault;
        configuration.setCaCertificates(configuration.caCertificates()
            + QSslCertificate::fromPath(m_folder.filePath(QStringLiteral("ca.pem"))));
        QSslConfiguration::setDefaultConfiguration(configuration);
        m_fake = std::make_unique<FakeCloudflare>(
            FakeCloudflare::TlsFiles { m_folder.filePath(QStringLiteral("server.pem")),
                m_folder.filePath(QStringLiteral("server.key")) });
        QVERIFY2(m_fake->isRunning(), qPrintable(m_fake->errorString()));
    }

    void init()
    {
        QVERIFY(m_fake->reset());
        m_network = std::make_unique<Network>();
    }

    void cleanup()
    {
        for (const char *name : { "https_proxy", "HTTPS_PROXY", "no_proxy" })
            qunsetenv(name);
    }

    void cleanupTestCase()
    {
        m_network.reset();
        QSslConfiguration::setDefaultConfiguration(m_systemDefault);
    }

    void refreshGoesThroughTheProxy_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("https_proxy") << QByteArray("https_proxy");
        QTest::newRow("HTTPS_PROXY") << QByteArray("HTTPS_PROXY");
    }

    void refreshGoesThroughTheProxy()
    {
        QFETCH(QByteArray, variable);
        ConnectProxy proxy(ConnectProxy::Mode::Tunnel);
        QVERIFY(proxy.isListening());
        qputenv(variable, "http://127.0.0.1:" + QByteArray::number(proxy.port()));
        const auto result = run(
            CloudflareClient::fetchUsage(tlsClient(apiHost), Test::utc("2025-03-14T09:26:53")));
        QVERIFY2(result.ok(), qPrintable(failureOf(result)));
        const auto requests = m_fake->requests();
        QCOMPARE(requests.size(), 48);
        for (const auto &request : requests)
            QCOMPARE(request.header(QStringLiteral("Authorization")), "Bearer " + token);
        const auto tunnel = QStringLiteral("CONNECT %1:%2 HTTP/1.1\r\n")
                                .arg(apiHost)
                                .arg(m_fake->tlsGraphqlUrl().port());
        QVERIFY(!proxy.heads().isEmpty());
        for (const auto &head : proxy.heads()) {
            QVERIFY2(head.startsWith(tunnel), qPrintable(head));
            QVERIFY(!head.contains(QLatin1String("Authorization"), Qt::CaseInsensitive));
        }
        QVERIFY(!proxy.clientBytes().contains(token.toUtf8()));
    }

    void hostsInNoProxyGoDirect()
    {
        ConnectProxy proxy(ConnectProxy::Mode::Tunnel);
        qputenv("https_proxy", "http://127.0.0.1:" + QByteArray::number(proxy.port()));
        qputenv("no_proxy", "localhost");
        const auto result = run(CloudflareClient::runQuery(tlsClient("localhost"), anyQuery));
        QVERIFY2(result.ok(), qPrintable(failureOf(result)));
        QCOMPARE(m_fake->requests().size(), 1);
        QVERIFY(proxy.heads().isEmpty());
    }

    void proxyFailures_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<ConnectProxy::Mode>("mode");
        QTest::addColumn<QString>("error");
        QTest::newRow("asks for a sign-in") << true << ConnectProxy::Mode::AskSignIn
                                            << "The proxy at 127.0.0.1:%1 asks for a sign-in.";
        QTest::newRow("unreachable") << false << ConnectProxy::Mode::AskSignIn
                                     << "The proxy at 127.0.0.1:%1 could not be reached.";
        // Reached, but it could not reach Cloudflare.
        QTest::newRow("502 to CONNECT") << true << ConnectProxy::Mode::BadGateway
                                        << "The proxy at 127.0.0.1:%1 could not reach Cloudflare.";
        QTest::newRow("503 to CONNECT") << true << ConnectProxy::Mode::Unavailable
                                        << "The proxy at 127.0.0.1:%1 could not reach Cloudflare.";
    }

    // One line that names the proxy, not Cloudflare, and nothing reaches
    // Cloudflare.
    void proxyFailures()
    {
        QFETCH(bool, reachable);
        QFETCH(ConnectProxy::Mode, mode);
        QFETCH(QString, error);
        ConnectProxy proxy(mode);
        quint16 port = proxy.port();
        if (!reachable) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }
        qputenv("https_proxy", "http://127.0.0.1:" + QByteArray::number(port));
        const auto result = run(CloudflareClient::runQuery(tlsClient(apiHost), anyQuery));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind(), ClientError::Kind::Transport);
        QCOMPARE(result.error().message(), error.arg(port));
        QVERIFY(m_fake->requests().isEmpty());
        QVERIFY(!proxy.clientBytes().contains(token.toUtf8()));
    }
};

QTEST_GUILESS_MAIN(ProxyTest)
#include "tst_proxy.moc"
