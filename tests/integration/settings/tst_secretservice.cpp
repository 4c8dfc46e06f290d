#include "AccountStore.h"
#include "CloudflareClient.h"
#include "KeyringDaemon.h"
#include "KeyringJobs.h"
#include "ScratchMount.h"
#include "SharedStore.h"
#include "Storage.h"
#include "TestResources.h"
#include "TokenStore.h"
#include "UsageSettings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <qcorotask.h>
#include <qt6keychain/keychain.h>

using namespace Tallyglass;

namespace {

const QString idA = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
const QString idB = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
const QString keyA = TokenPlace::accountKey(idA);

TokenRead readNow(const QString &accountKey)
{
    return QCoro::waitFor(TokenStore::read(Storage::fromEnvironment().shared, accountKey));
}

std::optional<StoreError> saveNow(const QString &token, const QString &accountKey)
{
    return QCoro::waitFor(TokenStore::save(Storage::fromEnvironment().shared, token, accountKey));
}

// What another client of the Secret Service finds under the item's attributes.
QByteArray lookUpWithSecretTool(const QString &accountKey)
{
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"),
        { QStringLiteral("lookup"), QStringLiteral("user"), accountKey, QStringLiteral("server"),
            TokenPlace::service() });
    tool.waitForFinished(10000);
    return tool.readAllStandardOutput();
}

// Stored settings of account A (Worker "api", paid) in the shared suite.
void storeSettingsOfA()
{
    UsageSettings settings;
    settings.accountID = idA;
    settings.workerScript = QStringLiteral("api");
    settings.plan = Plan::Paid;
    settings.rememberCurrentAccount();
    QVERIFY(!Storage::fromEnvironment().shared.setData(
        QStringLiteral("settings"), settings.toDocument()));
}

Plan storedPlan()
{
    return UsageSettings::loadDocument(Storage::fromEnvironment().shared).plan;
}

// The process id of the session bus daemon itself.
qint64 busDaemonPid()
{
    auto question = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("GetConnectionUnixProcessID"));
    question << QStringLiteral("org.freedesktop.DBus");
    const auto answer = QDBusConnection::sessionBus().call(question);
    return answer.type() == QDBusMessage::ReplyMessage ? answer.arguments().value(0).toLongLong()
                                                       : 0;
}

} // namespace

// The token store against a real Secret Service (gnome-keyring-daemon on a
// private session bus), present, absent, locked and not answering.
class SecretServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(Test::useKeychainGroup(QStringLiteral("dev.tallyglass"))); }

    void init()
    {
        QDir(Storage::fromEnvironment().folder).removeRecursively();
        QCOMPARE(KeyringJobs::stalledJobs(), 0);
    }

    void cleanup()
    {
        m_daemon.stop();
        // A new login keyring for every test.
        QDir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/keyrings"))
            .removeRecursively();
    }

    void saveReadOverwriteDelete()
    {
        QVERIFY2(m_daemon.start(), qPrintable(m_daemon.errorText()));
        QCOMPARE(readNow(keyA), TokenRead::absent());
        QCOMPARE(saveNow(QStringLiteral("first-token"), keyA), std::nullopt);
        QCOMPARE(readNow(keyA), TokenRead::found(QStringLiteral("first-token")));
        QCOMPARE(lookUpWithSecretTool(keyA), QByteArray("first-token"));
        QCOMPARE(saveNow(QStringLiteral("second-token"), keyA), std::nullopt);
        QCOMPARE(readNow(keyA), TokenRead::found(QStringLiteral("second-token")));
        QCOMPARE(lookUpWithSecretTool(keyA), QByteArray("second-token"));
        // Other accounts are other items.
        QCOMPARE(readNow(TokenPlace::accountKey(idB)), TokenRead::absent());
        QCOMPARE(saveNow(QString(), keyA), std::nullopt);
        QCOMPARE(readNow(keyA), TokenRead::absent());
        QCOMPARE(lookUpWithSecretTool(keyA), QByteArray());
        QCOMPARE(saveNow(QString(), keyA), std::nullopt);
        // Nothing went to the settings file.
        QVERIFY(Storage::fromEnvironment().shared.values().isEmpty());
    }

    void legacyTokenFallbackAndDeletion()
    {
        QVERIFY2(m_daemon.start(), qPrintable(m_daemon.errorText()));
        QCOMPARE(saveNow(QStringLiteral("legacy"), TokenPlace::legacyAccountKey()), std::nullopt);
        QCOMPARE(saveNow(QStringLiteral("own"), keyA), std::nullopt);
        QCOMPARE(QCoro::waitFor(TokenStore::tokenForAccount(Storage::fromEnvironment().shared, idA))
                     .token,
            QStringLiteral("own"));
        QCOMPARE(QCoro::waitFor(TokenStore::tokenForAccount(Storage::fromEnvironment().shared, idB))
                     .token,
            QStringLiteral("legacy"));
        QCOMPARE(QCoro::waitFor(
                     TokenStore::tokenForAccount(Storage::fromEnvironment().shared, QString()))
                     .token,
            QStringLiteral("legacy"));
        // Removing the last remembered account deletes the legacy token too.
        storeSettingsOfA();
        const auto settings = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        const auto change = QCoro::waitFor(
            AccountStore::removeAccount(Storage::fromEnvironment().shared, settings, idA));
        QCOMPARE(change.error, std::nullopt);
        QCOMPARE(change.settings, UsageSettings());
        QCOMPARE(readNow(keyA), TokenRead::absent());
        QCOMPARE(readNow(TokenPlace::legacyAccountKey()), TokenRead::absent());
    }

    void bytesThatAreNotUtf8_data()
    {
        QTest::addColumn<bool>("binaryItem");
        QTest::newRow("text item (secret-tool)") << false;
        QTest::newRow("binary item (QtKeychain)") << true;
    }

    void bytesThatAreNotUtf8()
    {
        QFETCH(bool, binaryItem);
        QVERIFY2(m_daemon.start(), qPrintable(m_daemon.errorText()));
        QCOMPARE(readNow(keyA), TokenRead::absent());
        // Written by another program.
        const QByteArray bytes("tok\xff\xfe"
                               "en");
        if (binaryItem) {
            auto job = new QKeychain::WritePasswordJob(TokenPlace::service());
            job->setKey(keyA);
            job->setBinaryData(bytes);
            QSignalSpy finished(job, &QKeychain::Job::finished);
            job->start();
            QVERIFY(finished.wait(10000));
            QCOMPARE(job->error(), QKeychain::NoError);
        } else {
            QProcess tool;
            tool.start(QStringLiteral("secret-tool"),
                { QStringLiteral("store"), QStringLiteral("--label=Token"),
                    QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain"),
                    QStringLiteral("type"), QStringLiteral("plaintext"), QStringLiteral("user"),
                    keyA, QStringLiteral("server"), TokenPlace::service() });
            tool.write(bytes);
            tool.closeWriteChannel();
            QVERIFY(tool.waitForFinished(10000));
            // Newer secret-tool (Debian 13) stores only UTF-8 text.
            if (tool.exitCode() != 0)
                QSKIP(qPrintable(QStringLiteral("secret-tool refuses these bytes: ")
                    + QString::fromLocal8Bit(tool.readAllStandardError()).trimmed()));
        }
        QCOMPARE(readNow(keyA), TokenRead::found(QStringLiteral("tok\uFFFD\uFFFDen")));
    }

    void absentServiceCostsNoToken()
    {
        QVERIFY(!Test::KeyringDaemon::serviceOwned());
        QCOMPARE(readNow(keyA), TokenRead::secretServiceMissing());
        const auto error = saveNow(QStringLiteral("new-token"), keyA);
        QVERIFY(error);
        QCOMPARE(error->kind(), StoreError::Kind::NoSecretService);
        QCOMPARE(KeyringJobs::stalledJobs(), 0);
        storeSettingsOfA();
        auto settings = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        QVERIFY(settings.tokenUnavailable());
        settings.plan = Plan::Free;
        QCOMPARE(QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)),
            std::nullopt);
        QCOMPARE(storedPlan(), Plan::Free);
    }

    // After a failed request the store asks the bus daemon whether a Secret
    // Service exists at all. A bus daemon that does not answer costs that
    // question its time-outs, but the event loop runs on meanwhile.
    void serviceCheckDoesNotBlock()
    {
        const auto daemon = busDaemonPid();
        QVERIFY(daemon > 0);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        // Due before the question's time-out, and long before the old 5 s:
        // the first must come (one question waited out its time; under load
        // the other was seen failing sooner), the second must not.
        QTimer timeWaited;
        QTimer oldTimeOut;
        for (auto *timer : { &timeWaited, &oldTimeOut })
            timer->setSingleShot(true);
        QCOMPARE(::kill(pid_t(daemon), SIGSTOP), 0);
        ticker.start(20);
        timeWaited.start(450);
        oldTimeOut.start(4500);
        const bool reachable
            = QCoro::waitFor(KeyringJobs::serviceReachable(std::chrono::milliseconds(500)));
        QCOMPARE(::kill(pid_t(daemon), SIGCONT), 0);
        QVERIFY(!reachable);
        QVERIFY(!timeWaited.isActive());
        QVERIFY(oldTimeOut.isActive());
        // Timers fire throughout the unanswered questions: a blocked thread
        // would show one tick at most.
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void lockedStoreCostsNoToken()
    {
        QVERIFY2(m_daemon.start(), qPrintable(m_daemon.errorText()));
        QCOMPARE(saveNow(QStringLiteral("kept-token"), keyA), std::nullopt);
        storeSettingsOfA();
        auto loadedBefore = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        QCOMPARE(loadedBefore.apiToken, QStringLiteral("kept-token"));
        QVERIFY(m_daemon.lock());
        // Settings loaded before the lock save without writing their unchanged token.
        loadedBefore.workerScript = QStringLiteral("edge");
        QCOMPARE(
            QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, loadedBefore)),
            std::nullopt);
        QCOMPARE(UsageSettings::loadDocument(Storage::fromEnvironment().shared).workerScript,
            QStringLiteral("edge"));
        // Locked (its unlock prompt cannot be shown here) is not "no token".
        QCOMPARE(readNow(keyA), TokenRead::unavailable());
        QCOMPARE(readNow(TokenPlace::accountKey(idB)), TokenRead::absent());
        auto settings = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        QCOMPARE(settings.accountID, idA);
        QVERIFY(settings.tokenUnavailable());
        // A plan change is saved; the token is not touched.
        settings.plan = Plan::Free;
        QCOMPARE(QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)),
            std::nullopt);
        QCOMPARE(storedPlan(), Plan::Free);
        // A new token cannot be stored, and the store says why.
        settings.apiToken = QStringLiteral("typed-in");
        settings.plan = Plan::Paid;
        const auto error
            = QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings));
        QVERIFY(error);
        qInfo("%s", qPrintable(error->message()));
        QVERIFY(
            error->message().startsWith(QLatin1String("Couldn't save the token in the keyring: ")));
        QCOMPARE(storedPlan(), Plan::Free);
        // Unlocked again (the daemon restarted with its password): still there.
        m_daemon.stop();
        QVERIFY2(m_daemon.start(), qPrintable(m_daemon.errorText()));
        QCOMPARE(readNow(keyA), TokenRead::found(QStringLiteral("kept-token")));
    }

    void silentStoreCostsNoToken()
    {
        QVERIFY2(m_daemon.start(), qPrintable(m_daemon.errorText()));
        QCOMPARE(saveNow(QStringLiteral("kept-token"), keyA), std::nullopt);
        storeSettingsOfA();
        QVERIFY(m_daemon.pause());
        auto settings = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        QVERIFY(settings.tokenUnavailable());
        QCOMPARE(KeyringJobs::stalledJobs(), 1);
        // While a request waits on the store, others give up at once.
        QCOMPARE(readNow(keyA), TokenRead::unavailable());
        const auto error = saveNow(QStringLiteral("new-token"), keyA);
        QVERIFY(error);
        QCOMPARE(error->message(),
            QStringLiteral(
                "Couldn't save the token in the keyring: The keyring did not answer in time"));
        settings.plan = Plan::Free;
        QCOMPARE(QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)),
            std::nullopt);
        QCOMPARE(storedPlan(), Plan::Free);
        // The store wakes up: the waiting request finishes, and the token is there.
        QVERIFY(m_daemon.resume());
        QTRY_COMPARE_WITH_TIMEOUT(KeyringJobs::stalledJobs(), 0, 30000);
        QCOMPARE(readNow(keyA), TokenRead::found(QStringLiteral("kept-token")));
        settings = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        QCOMPARE(settings.apiToken, QStringLiteral("kept-token"));
        QCOMPARE(settings.plan, Plan::Free);
    }

    void lateChangesNeverLand_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("token write") << QStringLiteral("write");
        QTest::newRow("token delete") << QStringLiteral("delete");
        QTest::newRow("account removal") << QStringLiteral("remove");
        QTest::newRow("connect") << QStringLiteral("connect");
    }

    // A store that does not answer in time fails the operation, and when it
    // wakes up later the failed operation does not take effect after all.
    void lateChangesNeverLand()
    {
        QFETCH(QString, operation);
        QVERIFY2(m_daemon.start(), qPrintable(m_daemon.errorText()));
        QCOMPARE(saveNow(QStringLiteral("kept-token"), keyA), std::nullopt);
        storeSettingsOfA();
        const auto settings = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        const auto document = Storage::fromEnvironment().shared.values();
        QVERIFY(m_daemon.pause());
        std::optional<StoreError> error;
        if (operation == QLatin1String("write")) {
            error = saveNow(QStringLiteral("new-token"), keyA);
        } else if (operation == QLatin1String("delete")) {
            error = saveNow(QString(), keyA);
        } else if (operation == QLatin1String("remove")) {
            const auto change = QCoro::waitFor(
                AccountStore::removeAccount(Storage::fromEnvironment().shared, settings, idA));
            QCOMPARE(change.settings, settings);
            error = change.error;
        } else {
            const QList<CloudflareClient::Account> listed { { idA, QStringLiteral("Acme") } };
            const auto change = QCoro::waitFor(AccountStore::addAccounts(
                Storage::fromEnvironment().shared, settings, listed, QStringLiteral("new-token")));
            error = change.error;
        }
        QVERIFY(error);
        QCOMPARE(error->message(),
            QStringLiteral(
                "Couldn't save the token in the keyring: The keyring did not answer in time"));
        QVERIFY(m_daemon.resume());
        QTRY_COMPARE_WITH_TIMEOUT(KeyringJobs::stalledJobs(), 0, 30000);
        QCOMPARE(readNow(keyA), TokenRead::found(QStringLiteral("kept-token")));
        QCOMPARE(Storage::fromEnvironment().shared.values(), document);
    }

    // A request sent before the store went silent lands when it wakes up;
    // the undo then puts back what was there.
    void lateWriteIsUndone_data()
    {
        QTest::addColumn<bool>("wasStored");
        QTest::newRow("earlier token restored") << true;
        QTest::newRow("new item erased") << false;
    }

    void lateWriteIsUndone()
    {
        QFETCH(bool, wasStored);
        QVERIFY2(m_daemon.start(), qPrintable(m_daemon.errorText()));
        if (wasStored)
            QCOMPARE(saveNow(QStringLiteral("kept-token"), keyA), std::nullopt);
        QVERIFY(m_daemon.pause());
        const auto undo
            = wasStored ? KeyringUndo::restore(QStringLiteral("kept-token")) : KeyringUndo::erase();
        const auto reply = QCoro::waitFor(KeyringJobs::write(TokenPlace::service(), keyA,
            QStringLiteral("late-token"), std::chrono::milliseconds(1000), undo));
        QVERIFY(!reply.answered);
        QCOMPARE(KeyringJobs::stalledJobs(), 1);
        QVERIFY(m_daemon.resume());
        QTRY_COMPARE_WITH_TIMEOUT(KeyringJobs::stalledJobs(), 0, 30000);
        // QtKeychain runs one job at a time: this read follows the undo.
        QCOMPARE(readNow(keyA),
            wasStored ? TokenRead::found(QStringLiteral("kept-token")) : TokenRead::absent());
    }

    // Removing an account whose settings cannot be saved keeps its token.
    void removalThatCannotBeSavedKeepsTheToken()
    {
        Test::ScratchMount mount;
        if (!mount.mount(Storage::fromEnvironment().folder, 256 * 1024))
            QSKIP(qPrintable(mount.errorText()));
        QVERIFY2(m_daemon.start(), qPrintable(m_daemon.errorText()));
        QCOMPARE(saveNow(QStringLiteral("token-a"), keyA), std::nullopt);
        storeSettingsOfA();
        auto settings = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
        QVERIFY(mount.setReadOnly(true));
        const auto change = QCoro::waitFor(
            AccountStore::removeAccount(Storage::fromEnvironment().shared, settings, idA));
        QVERIFY(change.error);
        QCOMPARE(change.error->kind(), StoreError::Kind::File);
        QCOMPARE(change.settings, settings);
        QCOMPARE(readNow(keyA), TokenRead::found(QStringLiteral("token-a")));
        QCOMPARE(UsageSettings::loadDocument(Storage::fromEnvironment().shared).accountID, idA);
    }

private:
    Test::KeyringDaemon m_daemon;
};

QTEST_GUILESS_MAIN(SecretServiceTest)
#include "tst_secretservice.moc"
