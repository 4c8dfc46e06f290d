#include "AppPreferences.h"
#include "AppUpdater.h"
#include "FakeNotificationServer.h"
#include "FeedServer.h"
#include "FreedesktopNotifier.h"
#include "Network.h"
#include "SettingsSuite.h"
#include "Storage.h"
#include "UrlOpener.h"
#include "UtcCalendar.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDBusConnection>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <openssl/evp.h>

using namespace Tallyglass;
using Kind = AppUpdater::Outcome::Kind;

namespace {

// An Ed25519 key pair made for this run.
class SigningKey
{
public:
    SigningKey()
    {
        auto *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(context);
        EVP_PKEY_keygen(context, &m_key);
        EVP_PKEY_CTX_free(context);
    }
    ~SigningKey() { EVP_PKEY_free(m_key); }

    QByteArray publicKey() const
    {
        QByteArray key(32, '\0');
        size_t size = 32;
        EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<unsigned char *>(key.data()), &size);
        return key;
    }

    QByteArray sign(const QByteArray &message) const
    {
        QByteArray signature(64, '\0');
        size_t size = 64;
        auto *context = EVP_MD_CTX_new();
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key);
        EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size,
            reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()));
        EVP_MD_CTX_free(context);
        return signature;
    }

private:
    EVP_PKEY *m_key = nullptr;
};

QByteArray release(const char *version, const char *page = "https://tallyglass.example/download")
{
    return QJsonDocument(QJsonObject { { "version", version }, { "page", page } }).toJson();
}

QByteArray feed(const QByteArray &signedRelease, const QByteArray &signature)
{
    return QJsonDocument(QJsonObject { { "release", QString::fromLatin1(signedRelease.toBase64()) },
                             { "signature", QString::fromLatin1(signature.toBase64()) } })
        .toJson();
}

class RecordingOpener : public UrlOpener
{
public:
    explicit RecordingOpener(QList<QUrl> *opened)
        : m_opened(opened)
    { }
    bool open(const QUrl &url) override
    {
        m_opened->append(url);
        return true;
    }

private:
    QList<QUrl> *m_opened;
};

// How often the updater asks "due?" here: an interval no other timer of the
// test uses, so its ticks can be told apart.
constexpr auto dueInterval = std::chrono::milliseconds(17);

// Counts the ticks of every timer with the updater's interval.
class DueTicks : public QObject
{
public:
    DueTicks() { QCoreApplication::instance()->installEventFilter(this); }
    ~DueTicks() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Returns once the updater asked "due?" at least twice more.
    bool waitForMore()
    {
        const int seen = m_ticks;
        return QTest::qWaitFor([&] { return m_ticks >= seen + 3; });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            const auto *timer = qobject_cast<QTimer *>(watched);
            if (timer && timer->intervalAsDuration() == dueInterval)
                ++m_ticks;
        }
        return false;
    }

private:
    int m_ticks = 0;
};

} // namespace

class AppUpdaterTest : public QObject
{
    Q_OBJECT

private:
    SigningKey m_key;
    QDateTime m_now = UtcCalendar::at(QDate(2026, 12, 16), QTime(9, 0));
    QList<QUrl> m_opened;
    AppPreferences m_preferences { Storage::fromEnvironment().preferences };
    Network m_network;

    std::unique_ptr<AppUpdater> updater(const FeedServer &server)
    {
        AppUpdater::Options options;
        options.clock = [this] { return m_now; };
        options.currentVersion = QStringLiteral("1.2.0");
        options.dueInterval = dueInterval;
        return std::make_unique<AppUpdater>(&m_network,
            AppUpdater::Source { server.url(), m_key.publicKey() }, &m_preferences,
            std::make_unique<FreedesktopNotifier>(QDBusConnection::sessionBus()),
            std::make_unique<RecordingOpener>(&m_opened), options);
    }

    static AppUpdater::Outcome check(AppUpdater *updater, bool userInitiated)
    {
        return QCoro::waitFor(AppUpdater::check(updater, userInitiated));
    }

private Q_SLOTS:
    void init()
    {
        QFile::remove(Storage::fromEnvironment().preferences.filePath());
        m_opened.clear();
    }

    void readsOnlySignedReleases_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("problem");

        const SigningKey other;
        const auto good = release("1.3.0");
        const QString unverified = "The update feed's signature does not verify.";
        QTest::newRow("signed") << feed(good, m_key.sign(good)) << "1.3.0"
                                << "";
        QTest::newRow("release changed after signing")
            << feed(release("9.0.0"), m_key.sign(good)) << "" << unverified;
        QTest::newRow("signed with another key")
            << feed(good, other.sign(good)) << "" << unverified;
        QTest::newRow("signature cut short")
            << feed(good, m_key.sign(good).left(63)) << "" << unverified;
        QTest::newRow("not base64")
            << QByteArray(R"({"release": "*not*", "signature": "*base64*"})") << ""
            << "The update feed is not a signed release.";
        QTest::newRow("not JSON") << QByteArray("<html>") << ""
                                  << "The update feed is not a signed release.";
        const auto noVersion = release("");
        QTest::newRow("no version") << feed(noVersion, m_key.sign(noVersion)) << ""
                                    << "The update feed names no version.";
        for (const char *page :
            { "http://tallyglass.example/download", "javascript:alert(1)", "file:///etc/passwd" }) {
            const auto unsafe = release("1.3.0", page);
            QTest::newRow(page) << feed(unsafe, m_key.sign(unsafe)) << ""
                                << "The update feed's download page is not an https address.";
        }
    }

    void readsOnlySignedReleases()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, version);
        QFETCH(QString, problem);
        const auto reading = UpdateFeed::read(document, m_key.publicKey());
        QCOMPARE(reading.problem, problem);
        QCOMPARE(reading.release.has_value(), !version.isEmpty());
        if (reading.release)
            QCOMPARE(reading.release->version.toString(), version);
    }

    void sourceNeedsBothEntries_data()
    {
        QTest::addColumn<QJsonObject>("entries");
        QTest::addColumn<bool>("available");

        const auto key = QString::fromLatin1(m_key.publicKey().toBase64());
        const QString feedURL = "https://tallyglass.example/feed.json";
        QTest::newRow("both") << QJsonObject { { "UpdateFeedURL", feedURL },
            { "UpdatePublicKey", key } }
                              << true;
        QTest::newRow("neither (as shipped)") << QJsonObject {} << false;
        QTest::newRow("empty key")
            << QJsonObject { { "UpdateFeedURL", feedURL }, { "UpdatePublicKey", "" } } << false;
        QTest::newRow("empty feed")
            << QJsonObject { { "UpdateFeedURL", "" }, { "UpdatePublicKey", key } } << false;
        QTest::newRow("key not a string")
            << QJsonObject { { "UpdateFeedURL", feedURL }, { "UpdatePublicKey", 7 } } << false;
        QTest::newRow("key of 16 bytes") << QJsonObject { { "UpdateFeedURL", feedURL },
            { "UpdatePublicKey", QString::fromLatin1(QByteArray(16, 'k').toBase64()) } }
                                         << false;
    }

    void sourceNeedsBothEntries()
    {
        QFETCH(QJsonObject, entries);
        QFETCH(bool, available);
        QTemporaryDir resources;
        auto info = QJsonObject { { "CFUKeychainGroup", "dev.tallyglass" } };
        for (auto it = entries.begin(); it != entries.end(); ++it)
            info.insert(it.key(), it.value());
        QFile file(resources.filePath("Info.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(info).toJson());
        file.close();
        qputenv("TALLYGLASS_RESOURCE_DIR", QFile::encodeName(resources.path()));
        const auto source = AppUpdater::configuredSource();
        qunsetenv("TALLYGLASS_RESOURCE_DIR");
        QCOMPARE(source.has_value(), available);

        // Without a source nothing is offered and nothing is asked.
        AppUpdater updater(&m_network, source, &m_preferences,
            std::make_unique<FreedesktopNotifier>(QDBusConnection::sessionBus()),
            std::make_unique<RecordingOpener>(&m_opened), {});
        QCOMPARE(updater.isAvailable(), available);
        QCOMPARE(updater.automaticChecks(), available);
        updater.setAutomaticChecks(false);
        QCOMPARE(updater.automaticChecks(), false);
        if (!available)
            QCOMPARE(QCoro::waitFor(AppUpdater::check(&updater, true)).kind, Kind::Unavailable);
    }

    void newerReleaseIsAnnouncedAndOpensItsPage()
    {
        FakeNotificationServer notifications({ "actions", "body" });
        QVERIFY(notifications.start());
        FeedServer server;
        const auto newer = release("1.10.0");
        server.body = feed(newer, m_key.sign(newer));
        auto app = updater(server);

        // The check due at start.
        QTRY_COMPARE(notifications.calls.size(), 1);
        QCOMPARE(server.requests, 1);
        QCOMPARE(notifications.calls[0].summary, "Tallyglass 1.10.0 is available");
        QCOMPARE(notifications.calls[0].body, "You have 1.2.0. Click to open its download page.");
        notifications.invokeAction(notifications.calls[0].id, "default");
        QTRY_COMPARE(m_opened, QList<QUrl> { QUrl("https://tallyglass.example/download") });

        // A scheduled check does not announce the same release twice; the user's does.
        m_now = m_now.addDays(2);
        QCOMPARE(check(app.get(), false).kind, Kind::Newer);
        QCOMPARE(notifications.calls.size(), 1);
        QCOMPARE(check(app.get(), true).kind, Kind::Newer);
        QTRY_COMPARE(notifications.calls.size(), 2);
    }

    void userCheckSaysWhatItFound_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("text");

        const auto same = release("1.2.0");
        const auto older = release("1.1.9");
        QTest::newRow("same version")
            << 200 << feed(same, m_key.sign(same)) << "Tallyglass is up to date"
            << "Version 1.2.0 is the newest.";
        QTest::newRow("older version")
            << 200 << feed(older, m_key.sign(older)) << "Tallyglass is up to date"
            << "Version 1.2.0 is the newest.";
        QTest::newRow("forged") << 200 << feed(release("2.0.0"), m_key.sign(same))
                                << "Couldn't check for updates"
                                << "The update feed's signature does not verify.";
        QTest::newRow("server error") << 503 << QByteArray() << "Couldn't check for updates"
                                      << "The update feed answered HTTP 503.";
    }

    void userCheckSaysWhatItFound()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, summary);
        QFETCH(QString, text);
        FakeNotificationServer notifications({ "actions", "body" });
        QVERIFY(notifications.start());
        FeedServer server;
        server.status = status;
        server.body = body;
        auto app = updater(server);
        app->setAutomaticChecks(false); // only the user's check below

        app->checkNow();
        QTRY_COMPARE(notifications.calls.size(), 1);
        QCOMPARE(notifications.calls[0].summary, summary);
        QCOMPARE(notifications.calls[0].body, text);
        QCOMPARE(server.requests, 1);
    }

    void automaticChecksRunOnceADay()
    {
        FeedServer server;
        const auto same = release("1.2.0");
        server.body = feed(same, m_key.sign(same));
        DueTicks ticks;
        auto app = updater(server);
        QSignalSpy checked(app.get(), &AppUpdater::checked);
        // Never checked: due at once. The check is recorded when it ends, so
        // the clock moves on only after that.
        QTRY_COMPARE(checked.size(), 1);
        QCOMPARE(server.requests, 1);

        // A check started by a tick is either still under way or was served.
        m_now = m_now.addSecs(23 * 3600);
        QVERIFY(ticks.waitForMore());
        QCOMPARE(m_network.requestsUnderWay(), 0);
        QCOMPARE(server.requests, 1);

        m_now = m_now.addSecs(3600);
        app->setAutomaticChecks(false);
        QVERIFY(ticks.waitForMore());
        QCOMPARE(m_network.requestsUnderWay(), 0);
        QCOMPARE(server.requests, 1);
        app->setAutomaticChecks(true); // on again and a day has passed
        QTRY_COMPARE(server.requests, 2);
        QTRY_COMPARE(checked.size(), 2);

        // A restart within the day does not check again.
        app.reset();
        app = updater(server);
        QVERIFY(ticks.waitForMore());
        QCOMPARE(m_network.requestsUnderWay(), 0);
        QCOMPARE(server.requests, 2);
    }
};

QTEST_GUILESS_MAIN(AppUpdaterTest)
#include "tst_appupdater.moc"
