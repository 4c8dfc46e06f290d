/*
 * Checks where an API token is kept, how it is read back and how it is deleted, by running the
 * token store against a settings file in a test folder. The keychain group in Info.json picks the
 * mode: an empty one means the settings file, a non-empty one the keyring, and an unusable
 * Info.json means neither. Tests set a mode, call readNow and saveNow, then compare the outcome
 * with what the shared settings hold. init goes back to an empty folder and the plain-file mode,
 * so a test that needs the keyring mode has to ask for it itself.
 */
#include "KeyringJobs.h"
#include "Resources.h"
#include "SharedStore.h"
#include "Storage.h"
#include "TestResources.h"
#include "TokenStore.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <qcorotask.h>

using namespace Tallyglass;

// Makes the type usable in QTest's data tables; tokenForAccount_data has a column of it.
Q_DECLARE_METATYPE(Tallyglass::TokenRead)

namespace {

// Two different IDs, so that a token can be stored for idA and then asked for with idB, an account
// that has none of its own.
const QString idA = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString idB = QStringLiteral("fedcba9876543210fedcba9876543210");

// Blocks until the read coroutine has finished, with the event loop running meanwhile. It takes a
// full key from TokenPlace, not a bare account ID, and looks under that key without the fallback
// of tokenForAccount.
TokenRead readNow(const QString &accountKey)
{
    return QCoro::waitFor(TokenStore::read(Storage::fromEnvironment().shared, accountKey));
}

// Runs the save to its end in the same way. No value in the result means success. An empty token
// asks for deletion, so this one helper both stores and clears.
std::optional<StoreError> saveNow(const QString &token, const QString &accountKey)
{
    return QCoro::waitFor(TokenStore::save(Storage::fromEnvironment().shared, token, accountKey));
}

} // namespace

// The token store in the plain-file mode, and in the secret-store mode on a
// machine without a session bus (a command over SSH): no Secret Service at all.
class TokenStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before every test function and again for every data row, so no row sees a
    // token left by another.
    void init()
    {
        QDir(Storage::fromEnvironment().folder).removeRecursively();
        QVERIFY(Test::useKeychainGroup(QString()));
    }

    // Steps through the modes in one run: no group gives File, a group gives Keyring, and the
    // user's choice of the file then wins over the group. Withdrawing that choice must bring
    // Keyring back, as the group itself has not changed.
    void accessGroupChoosesTheMode()
    {
        QCOMPARE(TokenPlace::accessGroup(), QString());
        QCOMPARE(
            TokenPlace::location(Storage::fromEnvironment().shared), TokenPlace::Location::File);
        QVERIFY(Test::useKeychainGroup(QStringLiteral("dev.tallyglass")));
        QCOMPARE(TokenPlace::accessGroup(), QStringLiteral("dev.tallyglass"));
        QCOMPARE(
            TokenPlace::location(Storage::fromEnvironment().shared), TokenPlace::Location::Keyring);
        // The user's own choice, kept in the shared settings, not in Info.json.
        QCOMPARE(QCoro::waitFor(TokenPlace::chooseFile(Storage::fromEnvironment().shared, true)),
            std::nullopt);
        QCOMPARE(
            TokenPlace::location(Storage::fromEnvironment().shared), TokenPlace::Location::File);
        QCOMPARE(Storage::fromEnvironment().shared.string("tokenStorage"), QStringLiteral("file"));
        QCOMPARE(QCoro::waitFor(TokenPlace::chooseFile(Storage::fromEnvironment().shared, false)),
            std::nullopt);
        QCOMPARE(
            TokenPlace::location(Storage::fromEnvironment().shared), TokenPlace::Location::Keyring);
        // Withdrawing the choice removes the tokenStorage key rather than storing an opposite
        // value, so nothing is left in the shared settings.
        QVERIFY(Storage::fromEnvironment().shared.values().isEmpty());
    }

    // Only an explicit choice puts tokens in the plain file: a missing or
    // broken Info.json stores and reads nothing.
    void brokenInfoNeverUsesTheFile_data()
    {
        QTest::addColumn<QByteArray>("info"); // "folder": a folder in its place; empty: no file
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "no such file.";
        QTest::newRow("folder") << QByteArray("folder") << "it is a folder, not a file.";
        // The text is 21 bytes long: the brace, the 18 bytes of the quoted name, the colon and a
        // space. The error is therefore placed at the very end of the input.
        QTest::newRow("not JSON") << QByteArray("{\"CFUKeychainGroup\": ")
                                  << "not valid JSON (unterminated object at byte 21).";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "not a JSON object.";
        // A missing group is an error, while an empty one is a valid choice of the settings file.
        // If the two were treated alike, an incomplete Info.json would send tokens to the plain
        // file.
        QTest::newRow("no keychain group")
            << QByteArray("{\"CFUAppGroup\": \"dev.tallyglass\"}")
            << "\"CFUKeychainGroup\" is missing (\"\" keeps tokens in the settings file).";
        QTest::newRow("keychain group a number")
            << QByteArray("{\"CFUKeychainGroup\": 7}") << "\"CFUKeychainGroup\" is not a string.";
        // The group is valid here and in the next row, and would select the settings file. One bad
        // address is enough to make the whole Info.json unusable.
        QTest::newRow("API address not a URL")
            << QByteArray("{\"CFUKeychainGroup\": \"\", \"CFUAPIBaseURL\": \"api cloudflare com\"}")
            << "\"CFUAPIBaseURL\" is not an http or https address.";
        QTest::newRow("dashboard not http")
            << QByteArray("{\"CFUKeychainGroup\": \"\", \"CFUDashboardURL\": \"ftp://dash\"}")
            << "\"CFUDashboardURL\" is not an http or https address.";
    }

    void brokenInfoNeverUsesTheFile()
    {
        QFETCH(QByteArray, info);
        QFETCH(QString, reason);
        // Starts from a working Info.json, so that there is a path to ask for and a file to remove
        // before the row's own content takes its place.
        QVERIFY(Test::useKeychainGroup(QStringLiteral("dev.tallyglass")));
        const auto path = Resources::readInfo().path;
        QVERIFY(QFile::remove(path));
        if (info == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (!info.isEmpty()) {
            // The file object ends with this block, which closes it and writes out its buffer
            // before readInfo opens the same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(info);
        }
        const auto read = Resources::readInfo();
        QCOMPARE(read.problem, QStringLiteral("Couldn't use %1: %2").arg(path, reason));
        QCOMPARE(TokenPlace::location(Storage::fromEnvironment().shared),
            TokenPlace::Location::Misconfigured);
        // A save must be refused with the same text that readInfo reports, so the user learns
        // about Info.json and not about a keyring.
        const auto error = saveNow(QStringLiteral("secret"), TokenPlace::accountKey(idA));
        QVERIFY(error);
        QCOMPARE(error->kind(), StoreError::Kind::Configuration);
        QCOMPARE(error->message(), read.problem);
        QCOMPARE(readNow(TokenPlace::accountKey(idA)), TokenRead::unavailable());
        QCOMPARE(TokenPlace::problemOf(TokenRead::unavailable()), read.problem);
        // The refused save must not even have created the settings file.
        QVERIFY(!QFile::exists(Storage::fromEnvironment().shared.filePath()));
        QCOMPARE(Resources::apiBaseURL(), QUrl());
        // Removes the directory made by the "folder" row, which would otherwise stand where the
        // next test needs its Info.json.
        QDir(path).removeRecursively();
    }

    void plainFileKeys_data()
    {
        // Pairs an account key with the name it gets in the settings file. An empty ID still keeps
        // the "apiToken.cloudflare:" prefix, so it cannot collide with the legacy name "apiToken".
        QTest::addColumn<QString>("accountKey");
        QTest::addColumn<QString>("suiteKey");
        QTest::newRow("per account")
            << TokenPlace::accountKey(idA) << QStringLiteral("apiToken.cloudflare:") + idA;
        QTest::newRow("legacy") << TokenPlace::legacyAccountKey() << QStringLiteral("apiToken");
        QTest::newRow("empty ID") << TokenPlace::accountKey(QString())
                                  << QStringLiteral("apiToken.cloudflare:");
    }

    // Compares the whole list of keys, so a save that wrote anything besides the token would fail
    // here too.
    void plainFileKeys()
    {
        QFETCH(QString, accountKey);
        QFETCH(QString, suiteKey);
        QCOMPARE(saveNow(QStringLiteral("secret"), accountKey), std::nullopt);
        const auto suite = Storage::fromEnvironment().shared;
        QCOMPARE(suite.values().keys(), QStringList { suiteKey });
        QCOMPARE(suite.string(suiteKey), QStringLiteral("secret"));
        QCOMPARE(readNow(accountKey), TokenRead::found(QStringLiteral("secret")));
    }

    // Follows one key through its life: absent, stored, overwritten, deleted. Deletion is a save
    // with an empty token, after which the read gives absent and not a found empty string.
    void plainFileSaveOverwriteDelete()
    {
        const auto key = TokenPlace::accountKey(idA);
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

    // A number under a token's key is not turned into the text "12"; it counts as no token.
    void plainFileNonStringReadsAbsent()
    {
        Storage::fromEnvironment().shared.setValue(QStringLiteral("apiToken"), 12);
        QCOMPARE(readNow(TokenPlace::legacyAccountKey()), TokenRead::absent());
    }

    void tokenForAccount_data()
    {
        // ownToken is stored for idA and legacyToken under the legacy key, then accountID is
        // looked up. With idB, nothing is under its own key, so the result is "legacy".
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
        // The token of idA exists in this row but must not be handed out for an empty ID.
        QTest::newRow("empty ID, nothing") << own << QString() << QString() << TokenRead::absent();
    }

    void tokenForAccount()
    {
        QFETCH(QString, ownToken);
        QFETCH(QString, legacyToken);
        QFETCH(QString, accountID);
        // Rows with an empty token go through the same calls: deleting a token that is not there
        // succeeds.
        QVERIFY(!saveNow(ownToken, TokenPlace::accountKey(idA)));
        QVERIFY(!saveNow(legacyToken, TokenPlace::legacyAccountKey()));
        QTEST(QCoro::waitFor(
                  TokenStore::tokenForAccount(Storage::fromEnvironment().shared, accountID)),
            "expected");
    }

    // Holds where no Secret Service can be reached, so the outcome depends on the session the test
    // runs in. No stalled job may remain, which tells an immediate refusal from a wait that ran
    // out.
    void noSecretServiceSaveFailsAtOnce()
    {
        QVERIFY(Test::useKeychainGroup(QStringLiteral("dev.tallyglass")));
        const auto error = saveNow(QStringLiteral("secret"), TokenPlace::accountKey(idA));
        QVERIFY(error);
        // Said as such, not as D-Bus's words, and not as our time-out.
        QCOMPARE(error->kind(), StoreError::Kind::NoSecretService);
        QCOMPARE(error->message(),
            QStringLiteral("No keyring (Secret Service) can be reached in this session."));
        QCOMPARE(KeyringJobs::stalledJobs(), 0);
        // And the plain-file mode was not used instead.
        QVERIFY(Storage::fromEnvironment().shared.values().isEmpty());
    }

    void noSecretServiceReadsUnavailable()
    {
        // Stored while still in the plain-file mode, so a token is really there to be wrongly
        // found after the switch.
        QVERIFY(!saveNow(QStringLiteral("legacy"), TokenPlace::legacyAccountKey()));
        QVERIFY(Test::useKeychainGroup(QStringLiteral("dev.tallyglass")));
        QCOMPARE(readNow(TokenPlace::accountKey(idA)), TokenRead::secretServiceMissing());
        // The token in the settings file is not the secret store's.
        QCOMPARE(readNow(TokenPlace::legacyAccountKey()), TokenRead::secretServiceMissing());
        // The lookup must pass on the missing service. Reporting absent would make an unreachable
        // token look like one that was never stored.
        QCOMPARE(
            QCoro::waitFor(TokenStore::tokenForAccount(Storage::fromEnvironment().shared, idA)),
            TokenRead::secretServiceMissing());
        QCOMPARE(TokenPlace::problemOf(TokenRead::secretServiceMissing()),
            TokenPlace::noSecretServiceMessage());
        QCOMPARE(KeyringJobs::stalledJobs(), 0);
    }

    void errorMessages_data()
    {
        // The store's own words are used when there are any, otherwise its status number. White
        // space alone counts as no words, and a message over several lines is joined into one:
        // "first\nsecond " becomes "first second".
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

// A core application without a GUI is enough, and gives waitFor its event loop. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TokenStoreTest)
#include "tst_tokenstore.moc"
