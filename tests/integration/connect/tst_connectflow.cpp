#include "AccountStore.h"
#include "ConnectFlow.h"
#include "FakeCloudflare.h"
#include "Network.h"
#include "SharedStore.h"
#include "Storage.h"
#include "TestClock.h"
#include "TokenCheck.h"
#include "UsageSettings.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::FakeCloudflare;

namespace {

const QString accountB = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");

} // namespace

class ConnectFlowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;
    Network m_network;

    ConnectFlow::Outcome connectToken(
        const QString &token, const QString &accountIDText, bool needsAccountID = false)
    {
        return QCoro::waitFor(ConnectFlow::connect(&m_network, Storage::fromEnvironment().shared,
            token, accountIDText, needsAccountID, Test::utc("2025-03-14T09:26:53"),
            std::chrono::seconds(5)));
    }

    bool useKeyring(bool keyring)
    {
        return m_fake->useResourceFolder(m_scratch.path() + QStringLiteral("/res"),
            QStringLiteral("dev.tallyglass.connect"),
            keyring ? QStringLiteral("dev.tallyglass.connect") : QString());
    }

    bool noAccountsListed()
    {
        return m_fake->answerAccounts(FakeCloudflare::Answer::json(
            QJsonObject { { "success", true }, { "result", QJsonArray() } }));
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        m_fake = FakeCloudflare::start(error);
        QVERIFY2(m_fake, qPrintable(error));
        QVERIFY(useKeyring(false));
        QFile::remove(Storage::fromEnvironment().shared.filePath());
    }

    void cleanup() { m_fake.reset(); }

    void storesTheTrimmedToken()
    {
        const auto outcome = connectToken(QStringLiteral("  pasted-token \n"), {});
        QVERIFY(outcome.connected());
        QVERIFY(!outcome.error);
        const auto settings = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        QCOMPARE(settings.accountID, FakeCloudflare::defaultAccountID());
        QCOMPARE(settings.apiToken, QStringLiteral("pasted-token"));
        QCOMPARE(settings.accountName(), QStringLiteral("Fake Account"));
    }

    void emptyTokenChangesNothing_data()
    {
        QTest::addColumn<bool>("needsAccountID");
        QTest::newRow("first step") << false;
        QTest::newRow("asking for an ID") << true;
    }

    void emptyTokenChangesNothing()
    {
        QFETCH(bool, needsAccountID);
        const auto outcome = connectToken(QStringLiteral(" \n"), accountB, needsAccountID);
        QVERIFY(!outcome.connected());
        QVERIFY(!outcome.error);
        QCOMPARE(outcome.needsAccountID, needsAccountID);
        QCOMPARE(m_fake->requests().size(), 0);
    }

    void unsendableTokenChangesNothing()
    {
        const auto outcome = connectToken(QStringLiteral("tok\r\nX-Injected: 1"), accountB, true);
        QVERIFY(!outcome.connected());
        QCOMPARE(outcome.error, unsendableTokenText());
        QVERIFY(outcome.needsAccountID);
        QCOMPARE(m_fake->requests().size(), 0);
        QVERIFY(!QFile::exists(Storage::fromEnvironment().shared.filePath()));
    }

    void failures_data()
    {
        QTest::addColumn<bool>("listsAccounts");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("accountIDText");
        QTest::addColumn<bool>("needsBefore");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("needsAfter");
        QTest::newRow("listing fails, question kept")
            << true << 500 << QString() << true << "Couldn't connect: Cloudflare answered HTTP 500."
            << true;
        QTest::newRow("the ID can't be read")
            << false << 403 << accountB << false
            << "Couldn't connect: Cloudflare answered HTTP 403." << true;
        QTest::newRow("no ID in the text")
            << false << 200 << QStringLiteral("my account") << false
            << "That doesn't contain a 32-character account ID." << true;
    }

    void failures()
    {
        QFETCH(bool, listsAccounts);
        QFETCH(int, status);
        QFETCH(QString, accountIDText);
        QFETCH(bool, needsBefore);
        if (listsAccounts)
            QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::withStatus(status)));
        else {
            QVERIFY(noAccountsListed());
            QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(status)));
        }
        const auto outcome = connectToken(QStringLiteral("token"), accountIDText, needsBefore);
        QVERIFY(!outcome.connected());
        QTEST(outcome.error.value_or(QString()), "error");
        QTEST(outcome.needsAccountID, "needsAfter");
        QVERIFY(!QFile::exists(Storage::fromEnvironment().shared.filePath()));
    }

    void failedTokenSaveStoresNothing()
    {
        // A keychain group with no Secret Service on the (disabled) bus.
        QVERIFY(useKeyring(true));
        const auto outcome = connectToken(QStringLiteral("token"), {});
        QVERIFY(!outcome.connected());
        QCOMPARE(*outcome.error,
            QStringLiteral("Couldn't connect: No keyring (Secret Service) can be reached in this "
                           "session."));
        QVERIFY(!outcome.error->contains(QLatin1Char('\n')));
        QVERIFY(!outcome.needsAccountID);
        QVERIFY(UsageSettings::loadDocument(Storage::fromEnvironment().shared).accountID.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ConnectFlowTest)
#include "tst_connectflow.moc"
