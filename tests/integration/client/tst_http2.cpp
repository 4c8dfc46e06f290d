#include "ClientFixture.h"
#include "Http2Front.h"
#include "HttpTransport.h"
#include "TestAuthority.h"
#include "TestClock.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

using namespace Tallyglass;
using namespace ClientFixture;

// The client against a server that speaks HTTP/2 over TLS (nghttpx in front
// of the fake, with a certificate of a throwaway authority).
class Http2Test : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<FakeCloudflare> m_fake;
    std::unique_ptr<Test::Http2Front> m_front;
    std::unique_ptr<Network> m_network;
    QSslConfiguration m_systemDefault;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const auto error = Test::makeCertificates(m_folder.path());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_systemDefault = QSslConfiguration::defaultConfiguration();
        auto configuration = m_systemDefault;
        configuration.setCaCertificates(configuration.caCertificates()
            + QSslCertificate::fromPath(m_folder.filePath(QStringLiteral("ca.pem"))));
        QSslConfiguration::setDefaultConfiguration(configuration);
        QString fakeError;
        m_fake = FakeCloudflare::start(fakeError);
        QVERIFY2(m_fake, qPrintable(fakeError));
        m_front = std::make_unique<Test::Http2Front>(m_fake->port(),
            m_folder.filePath(QStringLiteral("server.pem")),
            m_folder.filePath(QStringLiteral("server.key")));
        QVERIFY2(m_front->isRunning(), qPrintable(m_front->errorString()));
    }

    void cleanupTestCase()
    {
        m_network.reset();
        m_front.reset();
        QSslConfiguration::setDefaultConfiguration(m_systemDefault);
    }

    // A refresh from cold: its 48 requests go out at once on one HTTP/2
    // connection (Qt may open a second while the first negotiates), each
    // naming the program and offering the encodings Qt decodes. The fake
    // holds every answer until 48 requests have arrived; had the client
    // queued any request behind another, the cap would release them.
    void refreshSharesOneConnection()
    {
        m_network = std::make_unique<Network>();
        QVERIFY(m_fake->holdUntil(48, 5000));
        const auto result = run(CloudflareClient::fetchUsage(
            CloudflareClient(m_network.get(), settings(), m_front->graphqlUrl()),
            Test::utc("2025-03-14T09:26:53")));
        QVERIFY2(result.ok(), qPrintable(result.ok() ? QString() : result.error().message()));
        const auto stats = m_fake->stats();
        QCOMPARE(stats.value("holdReleasedBy").toString(), QStringLiteral("count"));
        QCOMPARE(stats.value("maxInFlight").toInt(), 48);
        QCOMPARE(stats.value("requests").toInt(), 48);

        const auto log = m_front->log();
        QCOMPARE(log.size(), 48);
        for (const auto &logged : log) {
            QCOMPARE(logged.protocol, QStringLiteral("h2"));
            QCOMPARE(logged.userAgent, QStringLiteral("Tallyglass/" TALLYGLASS_VERSION));
        }
        qInfo("%lld connection(s)", static_cast<long long>(m_front->connections()));
        QVERIFY(m_front->connections() <= 2);
        for (const auto &request : m_fake->requests()) {
            QCOMPARE(request.header(QStringLiteral("Authorization")), "Bearer " + token);
            QVERIFY(request.header(QStringLiteral("Accept-Encoding")).contains("gzip"));
        }
    }
};

QTEST_GUILESS_MAIN(Http2Test)
#include "tst_http2.moc"
