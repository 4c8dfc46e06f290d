#include "ExporterConfig.h"
#include "ServeCommand.h"

#include <QTest>

using namespace Tallyglass;
using namespace Tallyglass::Exporter;

class ExporterConfigTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads()
    {
        const auto parsed = ExporterConfig::parse(R"({
  "intervalSeconds": 600,
  "accounts": [
    {"id": "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "name": "Acme", "plan": "paid",
     "worker": "api", "cycleDay": 5, "budgetUSD": 20, "tokenFile": "tokens/acme"},
    {"id": "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "tokenCredential": "tallyglass_beta"},
    {"id": "cccccccccccccccccccccccccccccccc", "tokenKeyring": true}
  ]
})",
            QStringLiteral("/etc/tallyglass/exporter.json"));
        if (const auto *fault = std::get_if<QString>(&parsed))
            QFAIL(qPrintable(*fault));
        const auto &config = std::get<ExporterConfig>(parsed);
        QCOMPARE(config.intervalSeconds, 600.0);
        QCOMPARE(config.accounts.size(), 3);
        const auto &acme = config.accounts.at(0);
        QCOMPARE(acme.id, QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"));
        QCOMPARE(acme.name, QStringLiteral("Acme"));
        QCOMPARE(acme.plan, Plan::Paid);
        QCOMPARE(acme.worker, QStringLiteral("api"));
        QCOMPARE(acme.cycleDay, 5);
        QCOMPARE(*acme.budgetUSD, 20.0);
        QCOMPARE(acme.token.kind, TokenSource::Kind::File);
        QCOMPARE(acme.token.name, QStringLiteral("/etc/tallyglass/tokens/acme"));
        const auto &beta = config.accounts.at(1);
        QCOMPARE(beta.name, beta.id);
        QCOMPARE(beta.plan, Plan::Free);
        QCOMPARE(beta.token.kind, TokenSource::Kind::Credential);
        QCOMPARE(beta.token.name, QStringLiteral("tallyglass_beta"));
        QCOMPARE(config.accounts.at(2).token.kind, TokenSource::Kind::Keyring);
        QVERIFY(!config.accounts.at(2).budgetUSD);
    }

    // One line: the file, the line of the value at fault, and what is wrong.
    void faults_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("fault");
        const QByteArray id = R"("id": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")";
        QTest::newRow("not JSON") << QByteArray("{\n  \"accounts\": [\n    {,\n  ]\n}")
                                  << "c.json:3: not JSON: ";
        QTest::newRow("not an object") << QByteArray("[]") << "c.json:1: the configuration is not";
        QTest::newRow("unknown key")
            << QByteArray("{\n\"interval\": 300}") << "c.json:2: interval is not a key";
        QTest::newRow("interval too short")
            << QByteArray("{\"accounts\": [],\n \"intervalSeconds\": 60}")
            << "c.json:2: intervalSeconds is below 300";
        QTest::newRow("no accounts")
            << QByteArray("{\n\"accounts\": []}") << "c.json:2: accounts is not a list";
        QTest::newRow("a token") << QByteArray(
            "{\"accounts\": [\n {" + id + ",\n  \"token\": \"secret\"}]}")
                                 << "c.json:3: accounts[0].token holds a token";
        QTest::newRow("bad ID") << QByteArray(
            "{\"accounts\": [\n {\"id\": \"acme\", \"tokenKeyring\": true}]}")
                                << "c.json:2: accounts[0].id is not a 32-character account ID.";
        QTest::newRow("bad plan") << QByteArray(
            "{\"accounts\": [{" + id + ",\n \"tokenKeyring\": true,\n \"plan\": \"pro\"}]}")
                                  << "c.json:3: accounts[0].plan is not free or paid.";
        QTest::newRow("two token sources") << QByteArray("{\"accounts\": [{" + id + "},\n {" + id
            + ", \"tokenKeyring\": true, \"tokenFile\": \"t\"}]}")
                                           << "c.json:1: accounts[0] needs exactly one of";
        QTest::newRow("second account's fault")
            << QByteArray("{\"accounts\": [\n {" + id + ", \"tokenKeyring\": true},\n {" + id
                   + ",\n  \"worker\": \"api\",\n  \"cycleDay\": 31, \"tokenKeyring\": true}]}")
            << "c.json:5: accounts[1].cycleDay is not a day";
        QTest::newRow("repeated account") << QByteArray("{\"accounts\": [\n {" + id
            + ", \"tokenKeyring\": true},\n {" + id + ", \"tokenKeyring\": true}]}")
                                          << "c.json:3: accounts[1] repeats an account";
        QTest::newRow("credential with a path")
            << QByteArray("{\"accounts\": [{" + id + ",\n \"tokenCredential\": \"../x\"}]}")
            << "c.json:2: accounts[0].tokenCredential is not a credential's name.";
    }

    void faults()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, fault);
        const auto parsed = ExporterConfig::parse(text, QStringLiteral("c.json"));
        QVERIFY(std::holds_alternative<QString>(parsed));
        const auto said = std::get<QString>(parsed);
        QVERIFY2(said.startsWith(fault), qPrintable(said));
        QVERIFY(!said.contains(QLatin1Char('\n')));
        QVERIFY(!said.contains(QStringLiteral("secret")));
    }

    void listenAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address"); // empty: refused
        QTest::addColumn<int>("port");
        QTest::newRow("IPv4") << "0.0.0.0:10150"
                              << "0.0.0.0" << 10150;
        QTest::newRow("IPv6") << "[::1]:9000"
                              << "::1" << 9000;
        QTest::newRow("port only") << ":8080"
                                   << "127.0.0.1" << 8080;
        QTest::newRow("localhost") << "localhost:10150"
                                   << "127.0.0.1" << 10150;
        QTest::newRow("any port") << "127.0.0.1:0"
                                  << "127.0.0.1" << 0;
        QTest::newRow("no port") << "127.0.0.1"
                                 << "" << 0;
        QTest::newRow("port too large") << "127.0.0.1:70000"
                                        << "" << 0;
        QTest::newRow("a host name") << "example.com:80"
                                     << "" << 0;
    }

    void listenAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, address);
        QFETCH(int, port);
        const auto parsed = ListenAddress::parse(text);
        QCOMPARE(bool(parsed), !address.isEmpty());
        if (parsed) {
            QCOMPARE(parsed->address, QHostAddress(address));
            QCOMPARE(int(parsed->port), port);
        }
    }
};

QTEST_GUILESS_MAIN(ExporterConfigTest)
#include "tst_exporterconfig.moc"
