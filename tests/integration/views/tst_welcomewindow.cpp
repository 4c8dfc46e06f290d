#include "AppPreferences.h"
#include "DesktopFacilities.h"
#include "FakeCloudflare.h"
#include "KeyringDaemon.h"
#include "LaunchAtLogin.h"
#include "Network.h"
#include "SettingsSuite.h"
#include "Storage.h"
#include "TokenFile.h"
#include "TokenPlace.h"
#include "UsageScenes.h"
#include "UsageStore.h"
#include "WelcomeWindow.h"
#include "WindowTesting.h"
#include "XdgUrlOpener.h"

#include <QCoroTask>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_PanelPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_WelcomePlugin)

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

// A launch-at-login service that needs the user's approval: asking changes nothing.
class AwaitingApproval : public LaunchAtLogin
{
public:
    bool isEnabled() const override { return false; }
    std::optional<QString> setEnabled(bool) override { return std::nullopt; }
};

QColor colorOf(QQuickWindow *window, const char *name)
{
    auto *found = item(window, name);
    return found ? found->property("color").value<QColor>() : QColor();
}

} // namespace

class WelcomeWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    Network m_network;

    UsageStore::Options storeOptions()
    {
        UsageStore::Options options;
        options.refresher.network = &m_network;
        return options;
    }
    QTemporaryDir m_scratch;
    std::unique_ptr<UsageStore> m_store;
    AppPreferences m_preferences { Storage::fromEnvironment().preferences };
    DesktopFacilities m_desktop { std::make_unique<XdgUrlOpener>(),
        std::make_unique<AwaitingApproval>(), DesktopSession::fromEnvironment() };

    void startStore()
    {
        m_store = std::make_unique<UsageStore>(Storage::fromEnvironment(), storeOptions());
        QTRY_VERIFY_WITH_TIMEOUT(!m_store->refreshing(), 15000);
    }

    static bool seen()
    {
        return Storage::fromEnvironment().preferences.value(QStringLiteral("welcomeSeen")).toBool();
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        m_fake = startSceneFake(m_scratch, error);
        QVERIFY2(m_fake, qPrintable(error));
    }

    void cleanup()
    {
        settle();
        if (m_store)
            QCoro::waitFor(m_store->shutdown());
        m_store.reset();
        m_fake.reset();
    }

    void stepsFromConnectToDone()
    {
        startStore();
        WelcomeWindow welcome(m_store.get(), &m_preferences, nullptr, &m_desktop);
        welcome.showIfNeeded();
        auto *window = showWindow(welcome.host()->window());
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(520, 560));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const auto area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY((window->geometry().center() - area.center()).manhattanLength() <= 2);

        // Before connecting: Later, and Continue disabled.
        QCOMPARE(item(window, "welcomeTitle")->property("text").toString(),
            QStringLiteral("Welcome to Tallyglass"));
        QVERIFY(shown(window, "laterButton"));
        QVERIFY(!item(window, "continueButton")->isEnabled());
        QVERIFY(!shown(window, "backButton"));
        QVERIFY(colorOf(window, "stepCapsule0") != colorOf(window, "stepCapsule1"));

        auto *connection = object(window, "connectController");
        connection->setProperty("tokenDraft", QStringLiteral("welcome-token"));
        QMetaObject::invokeMethod(connection, "connectAccount");
        QTRY_VERIFY_WITH_TIMEOUT(item(window, "continueButton")->isEnabled(), 10000);
        QVERIFY(!shown(window, "laterButton"));
        QVERIFY(shown(window, "welcomeConnect"));

        auto *controller = object(window, "welcomeController");
        QMetaObject::invokeMethod(controller, "next");
        QVERIFY(shown(window, "welcomeDone"));
        QVERIFY(!shown(window, "welcomeConnect"));
        QCOMPARE(item(window, "welcomeTitle")->property("text").toString(),
            QStringLiteral("You're all set"));
        QCOMPARE(colorOf(window, "stepCapsule0"), colorOf(window, "stepCapsule1"));
        QVERIFY(shown(window, "backButton"));
        QVERIFY(shown(window, "doneButton"));

        // A registration awaiting approval leaves the toggle off.
        QMetaObject::invokeMethod(controller, "setLaunchAtLogin", Q_ARG(bool, true));
        QVERIFY(!controller->property("launchAtLogin").toBool());
        controller->setProperty("alertsEnabled", false);
        QCOMPARE(Storage::fromEnvironment()
                     .preferences.value(QStringLiteral("alertsEnabled"))
                     .toBool(true),
            false);

        QMetaObject::invokeMethod(controller, "back");
        QVERIFY(shown(window, "welcomeConnect"));
        QVERIFY(!shown(window, "laterButton"));
        QVERIFY(item(window, "continueButton")->isEnabled());
        QMetaObject::invokeMethod(controller, "next");

        // Return answers Done.
        QVERIFY(!seen());
        // Keys reach the focused control once the window is active.
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(!welcome.host()->window());
        QVERIFY(seen());
        welcome.showIfNeeded();
        QVERIFY(!welcome.host()->window());
    }

    // A session whose keyring cannot take the token: the window says why in
    // one line and offers the file only the user can read, which connects.
    void keyringRefusalOffersTheFile()
    {
        QVERIFY(m_fake->useResourceFolder(m_scratch.filePath(QStringLiteral("resources")),
            QStringLiteral("dev.tallyglass"), QStringLiteral("dev.tallyglass")));
        QCOMPARE(
            TokenPlace::location(Storage::fromEnvironment().shared), TokenPlace::Location::Keyring);
        startStore();
        WelcomeWindow welcome(m_store.get(), &m_preferences, nullptr, &m_desktop);
        welcome.show();
        auto *window = showWindow(welcome.host()->window());
        QVERIFY(window);
        QVERIFY(!shown(window, "fileOffer"));
        auto *connection = object(window, "connectController");
        connection->setProperty("tokenDraft", QStringLiteral("welcome-token"));
        QMetaObject::invokeMethod(connection, "connectAccount");
        QTRY_VERIFY_WITH_TIMEOUT(shown(window, "connectError"), 15000);
        const auto why = item(window, "connectErrorText")->property("text").toString();
        QVERIFY2(why.startsWith(QStringLiteral("Couldn't connect: ")), qPrintable(why));
        QVERIFY(!why.contains(QLatin1Char('\n')));
        QVERIFY(shown(window, "fileOffer"));
        QVERIFY(item(window, "fileOfferText")
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("only you can read")));
        QVERIFY(!item(window, "continueButton")->isEnabled());

        // The offer was just laid out: click where the button is once it is placed.
        QVERIFY(QQuickTest::qWaitForPolish(window));
        auto *keep = item(window, "keepInFileButton");
        QTest::mouseClick(window, Qt::LeftButton, {},
            keep->mapToScene(QPointF(keep->width() / 2, keep->height() / 2)).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(item(window, "continueButton")->isEnabled(), 15000);
        QVERIFY(!shown(window, "fileOffer"));
        QVERIFY(!shown(window, "connectError"));
        QVERIFY(TokenPlace::fileChosen(Storage::fromEnvironment().shared));
        QCOMPARE(
            TokenPlace::location(Storage::fromEnvironment().shared), TokenPlace::Location::File);
        const auto stored = TokenFile::read(
            Storage::fromEnvironment().shared, TokenPlace::accountKey(sceneAccountID()));
        QCOMPARE(stored.status, TokenRead::Status::Found);
        QCOMPARE(stored.token, QStringLiteral("welcome-token"));
        // The privacy line now says where the token is.
        QVERIFY(object(window, "connectController")
                    ->property("privacyLine")
                    .toString()
                    .contains(QStringLiteral("stays on this computer")));
    }

    void laterClosesAndIsRemembered()
    {
        startStore();
        WelcomeWindow welcome(m_store.get(), &m_preferences, nullptr, &m_desktop);
        welcome.showIfNeeded();
        auto *window = showWindow(welcome.host()->window());
        QVERIFY(window);
        welcome.show();
        QCOMPARE(welcome.host()->window(), window);
        QTest::mouseClick(window, Qt::LeftButton, {},
            item(window, "laterButton")->mapToScene(QPointF(5, 5)).toPoint());
        QTRY_VERIFY(!welcome.host()->window());
        QVERIFY(seen());
    }

    void configuredAccountNeverSeesIt()
    {
        QVERIFY(connectScene(Plan::Free));
        startStore();
        WelcomeWindow welcome(m_store.get(), &m_preferences, nullptr, &m_desktop);
        welcome.showIfNeeded();
        QVERIFY(!welcome.host()->window());
        QVERIFY(seen());
    }

    // With tokens in the keyring the store starts before the token is read:
    // the welcome decision does not wait for it, and an account connected
    // with the command line is never welcomed.
    void connectedInTheKeyringNeverSeesIt()
    {
        KeyringDaemon keyring;
        QVERIFY2(keyring.start(), qPrintable(keyring.errorText()));
        QVERIFY(m_fake->useResourceFolder(m_scratch.filePath(QStringLiteral("resources")),
            QStringLiteral("dev.tallyglass"), QStringLiteral("dev.tallyglass")));
        QVERIFY(connectScene(Plan::Free));
        m_store = std::make_unique<UsageStore>(Storage::fromEnvironment(), storeOptions());
        WelcomeWindow welcome(m_store.get(), &m_preferences, nullptr, &m_desktop);
        welcome.showIfNeeded();
        QVERIFY(!welcome.host()->window());
        QVERIFY(seen());
        QTRY_VERIFY_WITH_TIMEOUT(!m_store->settings().apiToken.isEmpty(), 15000);
        QCoro::waitFor(m_store->shutdown());
        m_store.reset();
    }
};

QTEST_MAIN(WelcomeWindowTest)
#include "tst_welcomewindow.moc"
