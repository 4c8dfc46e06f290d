#include "ClientFixture.h"
#include "Network.h"
#include "TestAuthority.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

using namespace Tallyglass;
using namespace ClientFixture;

namespace {

const QString anyQuery = QStringLiteral("{ viewer { accounts { rows: anyDataset(limit: 1) } } }");

template<typename T> QString failureOf(const Result<T> &result)
{
    return result.ok() ? QString() : result.error().message();
}

CloudflareClient tlsClient(Network *network, const FakeCloudflare &fake, const QString &host)
{
    return CloudflareClient(network, settings(), fake.tlsGraphqlUrl(host));
}

} // namespace

// The client over TLS against the fake serving a certificate of a throwaway
// authority: trusted only when that authority is among the default ones, and
// only for the name the certificate carries.
class TlsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<FakeCloudflare> m_fake;
    std::unique_ptr<Network> m_network;
    QSslConfiguration m_systemDefault;
    QList<QSslCertificate> m_authority;

    // The default configuration of new sockets: the system's authorities,
    // and the test's when trusted. No connection of an earlier case is kept.
    void trustTestAuthority(bool trusted)
    {
        auto configuration = m_systemDefault;
        if (trusted)
            configuration.setCaCertificates(configuration.caCertificates() + m_authority);
        QSslConfiguration::setDefaultConfiguration(configuration);
        m_network = std::make_unique<Network>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The certificate names the server "localhost", so the tests reach it by that name.
        const auto localhost = QHostInfo::fromName(QStringLiteral("localhost")).addresses();
        QVERIFY2(std::any_of(localhost.begin(), localhost.end(),
                     [](const QHostAddress &address) { return address.isLoopback(); }),
            "\"localhost\" does not resolve to a loopback address: add it to /etc/hosts");
        QVERIFY(m_folder.isValid());
        const auto error = Test::makeCertificates(m_folder.path());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_authority = QSslCertificate::fromPath(m_folder.filePath(QStringLiteral("ca.pem")));
        QCOMPARE(m_authority.size(), 1);
        m_systemDefault = QSslConfiguration::defaultConfiguration();
        m_fake = std::make_unique<FakeCloudflare>(
            FakeCloudflare::TlsFiles { m_folder.filePath(QStringLiteral("server.pem")),
                m_folder.filePath(QStringLiteral("server.key")) });
        QVERIFY2(m_fake->isRunning(), qPrintable(m_fake->errorString()));
        QVERIFY(!m_fake->tlsGraphqlUrl().isEmpty());
    }

    void init() { QVERIFY(m_fake->reset()); }

    void cleanupTestCase()
    {
        m_network.reset();
        QSslConfiguration::setDefaultConfiguration(m_systemDefault);
    }

    void certificates_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("trusted authority") << true << "localhost" << true;
        QTest::newRow("unknown authority") << false << "localhost" << false;
        QTest::newRow("name not on the certificate") << true << "127.0.0.1" << false;
    }

    // A certificate that does not check out fails in one line, before the
    // request (and its token) is sent.
    void certificates()
    {
        QFETCH(bool, trusted);
        QFETCH(QString, host);
        QFETCH(bool, succeeds);
        trustTestAuthority(trusted);
        const auto result
            = run(CloudflareClient::runQuery(tlsClient(m_network.get(), *m_fake, host), anyQuery));
        const auto requests = m_fake->requests();
        if (succeeds) {
            QVERIFY2(result.ok(), qPrintable(failureOf(result)));
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.first().header(QStringLiteral("Authorization")),
                QStringLiteral("Bearer ") + token);
            return;
        }
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind(), ClientError::Kind::Transport);
        const auto message = result.error().message();
        qInfo("%s", qPrintable(message));
        QVERIFY(!message.isEmpty());
        QVERIFY(!message.contains(QLatin1Char('\n')));
        QVERIFY(!message.contains(token));
        QVERIFY(requests.isEmpty());
    }

    // One handshake serves requests one after another.
    void connectionIsReused()
    {
        trustTestAuthority(true);
        for (int i = 0; i < 5; ++i) {
            const auto result = run(CloudflareClient::runQuery(
                tlsClient(m_network.get(), *m_fake, "localhost"), anyQuery));
            QVERIFY2(result.ok(), qPrintable(failureOf(result)));
        }
        QSet<int> connections;
        for (const auto &request : m_fake->requests())
            connections.insert(request.connection);
        QCOMPARE(connections.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TlsTest)
#include "tst_tls.moc"
