#include "KeyringJobs.h"
#include "SharedStore.h"
#include "TestResources.h"
#include "TokenStore.h"

#include <QDir>
#include <QTest>
#include <qcorotask.h>

using namespace Tallyglass;

Q_DECLARE_METATYPE(Tallyglass::TokenRead)

namespace {

const QString idA = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString idB = QStringLiteral("fedcba9876543210fedcba9876543210");

TokenRead readNow(const QString &accountKey)
{
    return QCoro::waitFor(TokenStore::read(accountKey));
}

std::optional<StoreError> saveNow(const QString &token, const QString &accountKey)
{
    return QCoro::waitFor(TokenStore::save(token, accountKey));
}

} // namespace

// The token store in the plain-file mode, and in the secret-store mode on a
// machine without a session bus (a command over SSH): no Secret Service at all.
class TokenStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QDir(SettingsSuite::folder()).removeRecursively();
        QVERIFY(Test::useKeychainGroup(QString()));
    }

    void accessGroupChoosesTheMode()
    {
        QCOMPARE(TokenStore::accessGroup(), QString());
        QVERIFY(Test::useKeychainGroup(QStringLiteral("dev.tallyglass")));
        QCOMPARE(TokenStore::accessGroup(), QStringLiteral("dev.tallyglass"));
        QVERIFY(Test::useInfo({ { "CFUKeychainGroup", 7 } }));
        QCOMPARE(TokenStore::accessGroup(), QString());
    }

    void plainFileKeys_data()
    {
        QTest::addColumn<QString>("accountKey");
        QTest::addColumn<QString>("suiteKey");
        QTest::newRow("per account")
            << TokenStore::accountKey(idA) << QStringLiteral("apiToken.cloudflare:") + idA;
        QTest::newRow("legacy") << TokenStore::legacyAccountKey() << QStringLiteral("apiToken");
        QTest::newRow("empty ID") << TokenStore::accountKey(QString())
                                  << QStringLiteral("apiToken.cloudflare:");
    }

    void plainFileKeys()
    {
        QFETCH(QString, accountKey);
        QFETCH(QString, suiteKey);
        QCOMPARE(saveNow(QStringLiteral("secret"), accountKey), std::nullopt);
        const auto suite = SharedStore::defaults();
        QCOMPARE(suite.values().keys(), QStringList { suiteKey });
        QCOMPARE(suite.string(suiteKey), QStringLiteral("secret"));
        QCOMPARE(readNow(accountKey), TokenRead::found(QStringLiteral("secret")));
    }

    void plainFileSaveOverwriteDelete()
    {
        const auto key = TokenStore::accountKey(idA);
        QCOMPARE(readNow(key), TokenRead::absent());
        QCOMPARE(saveNow(QStringLiteral("one"), key), std::nullopt);
        QCOMPARE(saveNow(QStringLiteral("two"), key), std::nullopt);
        QCOMPARE(readNow(key), TokenRead::found(QStringLiteral("two")));
        QCOMPARE(saveNow(QString(), key), std::nullopt);
        QCOMPARE(readNow(key), TokenRead::absent());
        QCOMPARE(readNow(key).token, QString());
        // Deleting what is not there is fine.
        QCOMPARE(saveNow(QString(), key), std::nullopt);
    }

    void plainFileNonStringReadsAbsent()
    {
        SharedStore::defaults().setValue(QStringLiteral("apiToken"), 12);
        QCOMPARE(readNow(TokenStore::legacyAccountKey()), TokenRead::absent());
    }

    void tokenForAccount_data()
    {
        QTest::addColumn<QString>("ownToken");
        QTest::addColumn<QString>("legacyToken");
        QTest::addColumn<QString>("accountID");
        QTest::addColumn<TokenRead>("expected");
        const auto own = QStringLiteral("own");
        const auto legacy = QStringLiteral("legacy");
        QTest::newRow("own token") << own << legacy << idA << TokenRead::found(own);
        QTest::newRow("own token only") << own << QString() << idA << TokenRead::found(own);
        QTest::newRow("another account falls back")
            << own << legacy << idB << TokenRead::found(legacy);
        QTest::newRow("empty ID falls back")
            << own << legacy << QString() << TokenRead::found(legacy);
        QTest::newRow("nothing") << QString() << QString() << idA << TokenRead::absent();
        QTest::newRow("empty ID, nothing") << own << QString() << QString() << TokenRead::absent();
    }

    void tokenForAccount()
    {
        QFETCH(QString, ownToken);
        QFETCH(QString, legacyToken);
        QFETCH(QString, accountID);
        QVERIFY(!saveNow(ownToken, TokenStore::accountKey(idA)));
        QVERIFY(!saveNow(legacyToken, TokenStore::legacyAccountKey()));
        QTEST(QCoro::waitFor(TokenStore::tokenForAccount(accountID)), "expected");
    }

    void noSecretServiceSaveFailsAtOnce()
    {
        QVERIFY(Test::useKeychainGroup(QStringLiteral("dev.tallyglass")));
        const auto error = saveNow(QStringLiteral("secret"), TokenStore::accountKey(idA));
        QVERIFY(error);
        const auto message = error->message();
        qInfo("%s", qPrintable(message));
        QVERIFY(message.startsWith(QLatin1String("Couldn't save the token in the keyring: ")));
        QVERIFY(!message.contains(QLatin1Char('\n')));
        QVERIFY(!message.contains(QLatin1String("secret")));
        // The store's own answer, not our time-out: nothing waits on it.
        QVERIFY(!error->storeMessage().isEmpty());
        QVERIFY(!message.contains(QLatin1String("did not answer")));
        QCOMPARE(KeyringJobs::stalledJobs(), 0);
        // And the plain-file mode was not used instead.
        QVERIFY(SharedStore::defaults().values().isEmpty());
    }

    void noSecretServiceReadsUnavailable()
    {
        QVERIFY(!saveNow(QStringLiteral("legacy"), TokenStore::legacyAccountKey()));
        QVERIFY(Test::useKeychainGroup(QStringLiteral("dev.tallyglass")));
        QCOMPARE(readNow(TokenStore::accountKey(idA)), TokenRead::unavailable());
        // The token in the settings file is not the secret store's.
        QCOMPARE(readNow(TokenStore::legacyAccountKey()), TokenRead::unavailable());
        QCOMPARE(QCoro::waitFor(TokenStore::tokenForAccount(idA)), TokenRead::unavailable());
        QCOMPARE(KeyringJobs::stalledJobs(), 0);
    }

    void errorMessages_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("storeMessage");
        QTest::addColumn<QString>("expected");
        const auto prefix = QStringLiteral("Couldn't save the token in the keyring: ");
        QTest::newRow("store's message")
            << 7 << QStringLiteral("Cannot create an item in a locked collection")
            << prefix + QStringLiteral("Cannot create an item in a locked collection");
        QTest::newRow("no message")
            << -25308 << QString() << prefix + QStringLiteral("error -25308");
        QTest::newRow("blank message")
            << 5 << QStringLiteral(" \n") << prefix + QStringLiteral("error 5");
        QTest::newRow("message over lines")
            << 7 << QStringLiteral("first\nsecond ") << prefix + QStringLiteral("first second");
    }

    void errorMessages()
    {
        QFETCH(int, status);
        QFETCH(QString, storeMessage);
        QTEST(StoreError::keyring(status, storeMessage).message(), "expected");
    }
};

QTEST_GUILESS_MAIN(TokenStoreTest)
#include "tst_tokenstore.moc"
