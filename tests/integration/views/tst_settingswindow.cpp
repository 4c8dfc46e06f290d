/*
 * Tests the settings window, and the tray app that opens it, against a fake Cloudflare server,
 * real settings files and the session bus. A test first prepares the fake's answers and the stored
 * settings, then calls open(), which waits for the store's first refresh and builds the QML window
 * on top of it. It acts through the window's controllers, found by object name, and checks three
 * places: what the window shows, what the settings on disk hold and what the fake was asked.
 * Store, alerts and window belong to the fixture and are taken down after each test, the window
 * first because it points to the other two. Tests that need the whole tray app build their own
 * store and shut it down themselves.
 */
#include "AccountStore.h"
#include "AppPreferences.h"
#include "DesktopFacilities.h"
#include "FakeCloudflare.h"
#include "FakeNotificationServer.h"
#include "FreedesktopNotifier.h"
#include "KeyringDaemon.h"
#include "MarkupTexts.h"
#include "Network.h"
#include "PanelController.h"
#include "QuickWindows.h"
#include "ScratchMount.h"
#include "SettingsSuite.h"
#include "SharedStore.h"
#include "StatusNotifierItem.h"
#include "Storage.h"
#include "TallyglassApp.h"
#include "UsageAlerts.h"
#include "UsageRefresher.h"
#include "UsageScenes.h"
#include "UsageSettings.h"
#include "UsageStore.h"
#include "WindowTesting.h"
#include "XdgAutostart.h"
#include "XdgUrlOpener.h"

#include <QClipboard>
#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

// The QML modules are static plugins: without these references the linker may drop them, and the
// import of Tallyglass.Settings by name would fail at run time.
Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_PanelPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_SettingsPlugin)

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

// The id comes from XdgAutostart itself, so init() and launchAtLogin() look at the same file that
// the toggle writes.
QString appEntryPath()
{
    return XdgAutostart::entryPath(XdgAutostart::applicationId());
}

// The tray application as main() builds it, opening the dashboard with
// opener; windows, when given, is set to its windows once they are made.
std::unique_ptr<TallyglassApp> trayApp(UsageStore *store, AppPreferences *preferences,
    DesktopFacilities *desktop, std::unique_ptr<UrlOpener> opener, QuickWindows **windows = nullptr)
{
    const auto bus = QDBusConnection::sessionBus();
    const auto session = DesktopSession::fromEnvironment();
    // Captures by value, so the factory stays valid if it is called after trayApp() has returned.
    // The objects behind the copied pointers, windows included, still have to be alive then.
    auto makeWindows = [=](AppWindows::Requests requests) {
        auto made = std::make_unique<QuickWindows>(
            store, preferences, nullptr, desktop, nullptr, session, std::move(requests));
        // The raw pointer is taken before the move below gives the windows away, so a caller may
        // use it only as long as their new owner keeps them.
        if (windows)
            *windows = made.get();
        // The return names the base type because the lambda's result type is deduced from it: the
        // factory has to yield AppWindows, not QuickWindows.
        return std::unique_ptr<AppWindows>(std::move(made));
    };
    return std::make_unique<TallyglassApp>(store, preferences, session, std::move(opener),
        std::make_unique<StatusNotifierItem>(
            bus, QStringLiteral("tallyglass"), QStringLiteral("Tallyglass")),
        std::make_unique<FreedesktopNotifier>(bus), makeWindows);
}

// Forty hex digits in mixed case. An account ID is the first 32 in lower case, here
// abcdef0123456789abcdef0123456789; left(31) is one digit short of an ID.
const auto hex40 = QStringLiteral("ABCDEF0123456789abcdef0123456789abcdef01");

// A successful answer with an empty list, as for a token that may not list accounts: connecting
// then depends on an account ID typed by the user.
QJsonObject noAccounts()
{
    return QJsonObject { { "success", true }, { "result", QJsonArray() } };
}

// One row per name, in the shape of a GraphQL group: { "api" } becomes [{"dimensions":
// {"scriptName": "api"}}].
QJsonArray workerRows(const QStringList &names)
{
    QJsonArray rows;
    for (const auto &name : names)
        rows.append(QJsonObject { { "dimensions", QJsonObject { { "scriptName", name } } } });
    return rows;
}

// Loads the settings from storage anew at each call and blocks until they are read, so a check
// sees what was really saved and not what the store holds in memory.
UsageSettings stored()
{
    return QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
}

} // namespace

// Fixture of the settings window's tests. QtTest runs init() and cleanup() around each test
// function and each data row, while the object itself, with its network, scratch folder and
// preferences, lives through them all. What one test changes in those is therefore still there for
// the next, unless the test or init() undoes it.
class SettingsWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    Network m_network;

    // Gives the refresher the address of the fixture's network, which therefore has to outlive
    // each store made with these options, the local ones in the tests included.
    UsageStore::Options storeOptions()
    {
        UsageStore::Options options;
        options.refresher.network = &m_network;
        return options;
    }
    // One folder for the whole run. The fake of each test keeps its resources in it, among them
    // the Info.json that aboutLinesFollowTheirLinks() edits.
    QTemporaryDir m_scratch;
    // Collects URLs instead of opening a browser. Several recorders are given its address, so it
    // is declared before m_desktop, whose recorder is destroyed ahead of it.
    QList<QUrl> m_opened;
    // The path given to XdgAutostart is the one launchAtLogin() expects in the Exec and TryExec
    // lines of the written entry.
    DesktopFacilities m_desktop { std::make_unique<RecordingOpener>(&m_opened),
        std::make_unique<XdgAutostart>(QStringLiteral("/usr/bin/tallyglass")),
        DesktopSession::fromEnvironment() };
    AppPreferences m_preferences { Storage::fromEnvironment().preferences };
    // This and the next two are made anew by open(). They are null in a test that never calls it,
    // which is why cleanup() checks the store before shutting it down.
    std::unique_ptr<UsageAlerts> m_alerts;
    std::unique_ptr<UsageStore> m_store;
    std::unique_ptr<QmlWindowHost> m_host;

    // Builds store, alerts and window and returns the window once it is shown, or null when the
    // first refresh takes longer than 15 seconds. Answers of the fake and stored settings have to
    // be in place before the call, since the store is created and refreshed here.
    QQuickWindow *open()
    {
        m_store = std::make_unique<UsageStore>(Storage::fromEnvironment(), storeOptions());
        if (!QTest::qWaitFor([this] { return !m_store->refreshing(); }, 15000))
            return nullptr;
        // Made before the window, which gets a pointer to it. It uses the real session bus, so a
        // test that wants a notification server starts its FakeNotificationServer before open().
        m_alerts = std::make_unique<UsageAlerts>(Storage::fromEnvironment().preferences,
            std::make_unique<FreedesktopNotifier>(QDBusConnection::sessionBus()),
            std::make_unique<RecordingOpener>(&m_opened), &QDateTime::currentDateTimeUtc);
        m_host = std::make_unique<QmlWindowHost>(
            QStringLiteral("Tallyglass.Settings"), QStringLiteral("SettingsWindow"));
        // The window gets plain pointers and owns none of these objects; each has to stay alive
        // until m_host is reset.
        return showWindow(
            m_host->create({ { QStringLiteral("store"), QVariant::fromValue(m_store.get()) },
                { QStringLiteral("preferences"), QVariant::fromValue<QObject *>(&m_preferences) },
                { QStringLiteral("alerts"), QVariant::fromValue<QObject *>(m_alerts.get()) },
                { QStringLiteral("desktop"), QVariant::fromValue<QObject *>(&m_desktop) } }));
    }

    // Finds a controller in the open window by its object name; null when there is no window.
    // Tests drive it with properties and invokeMethod, as the QML does, so the method names are
    // plain strings that the compiler cannot check.
    QObject *controller(const char *name = "accountController")
    {
        return m_host && m_host->window() ? object(m_host->window(), name) : nullptr;
    }

    // Sets the rows from which the window fills its list of Workers. Called before open(), so that
    // the first query already gets them.
    bool listWorkers(const QStringList &names)
    {
        return m_fake->answerGraphQL(QStringLiteral("workersInvocationsAdaptive"),
            FakeCloudflare::Answer::withRows(workerRows(names)), QStringLiteral("scriptName"));
    }

    // Opens the section that adds an account; its connect controller, or null.
    QObject *startAddingAccount(QQuickWindow *window)
    {
        // Invoked by name on the account controller; the section appears through QML bindings, so
        // its visibility is waited for and not assumed.
        QMetaObject::invokeMethod(controller(), "toggleAddingAccount");
        if (!QTest::qWaitFor([window] { return shown(window, "addAccountSection"); }))
            return nullptr;
        // The search starts at the section because connect() uses a controller of the same name
        // for the first account; a search from the window could find that one instead.
        auto *adding = window->findChild<QQuickItem *>(QStringLiteral("addAccountSection"));
        return adding->findChild<QObject *>(QStringLiteral("connectController"));
    }

private Q_SLOTS:
    void init()
    {
        // Removes a file but not a folder, so launchAtLogin() has to delete the folder it puts in
        // this place itself.
        QFile::remove(appEntryPath());
        m_opened.clear();
        QString error;
        // A new fake for each test starts with an empty list of requests and default answers,
        // which the request counts below rely on.
        m_fake = startSceneFake(m_scratch, error);
        QVERIFY2(m_fake, qPrintable(error));
    }

    // The order matters: the window goes first, as it points to store and alerts, and settle()
    // lets its delayed deletion happen. The store's shutdown is awaited before the store is
    // destroyed, and the fake goes last so that it is still there for requests under way.
    void cleanup()
    {
        m_host.reset();
        settle();
        if (m_store)
            QCoro::waitFor(m_store->shutdown());
        m_store.reset();
        m_alerts.reset();
        m_fake.reset();
    }

    // The about row's sentences come only with their links: no sponsor
    // sentence without a sponsor page, no row without either page.
    void aboutLinesFollowTheirLinks_data()
    {
        // Empty means that the key is left out of Info.json altogether, not that it is written
        // with an empty value.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("sponsor");
        QTest::newRow("neither") << QString() << QString();
        QTest::newRow("source only") << "https://example.org/tallyglass" << QString();
        QTest::newRow("both") << "https://example.org/tallyglass"
                              << "https://example.org/sponsor";
    }

    void aboutLinesFollowTheirLinks()
    {
        // Adds the row's links to the Info.json that the fake's resources already hold, keeping
        // its other keys. This happens before open(), so the window is built with them.
        QFETCH(QString, source);
        QFETCH(QString, sponsor);
        QFile info(m_scratch.filePath(QStringLiteral("resources/Info.json")));
        QVERIFY(info.open(QIODevice::ReadOnly));
        auto document = QJsonDocument::fromJson(info.readAll()).object();
        info.close();
        if (!source.isEmpty())
            document.insert(QStringLiteral("CFUSourceURL"), source);
        if (!sponsor.isEmpty())
            document.insert(QStringLiteral("CFUSponsorURL"), sponsor);
        QVERIFY(info.open(QIODevice::WriteOnly | QIODevice::Truncate));
        info.write(QJsonDocument(document).toJson());
        info.close();
        auto *window = open();
        QVERIFY(window);
        // Sentence and button are checked separately, so that neither can stay behind without its
        // link.
        QCOMPARE(shown(window, "sourceLine"), !source.isEmpty());
        QCOMPARE(shown(window, "sourceButton"), !source.isEmpty());
        QCOMPARE(shown(window, "sponsorLine"), !sponsor.isEmpty());
        QCOMPARE(shown(window, "sponsorButton"), !sponsor.isEmpty());
    }

    void connect_data()
    {
        // With listsAccounts false the listing succeeds but is empty, and status is not used. A
        // row with neither accountID nor error expects the window to ask for the ID without
        // complaining.
        QTest::addColumn<bool>("listsAccounts");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("accountIDText");
        QTest::addColumn<QString>("accountID"); // empty: not connected
        QTest::addColumn<QString>("error");
        const auto fakeID = FakeCloudflare::defaultAccountID();
        QTest::newRow("account listing, token trimmed") << true << 200 << " pasted-token \n"
                                                        << "" << fakeID << "";
        QTest::newRow("user token, no ID yet") << false << 200 << "user-token"
                                               << ""
                                               << ""
                                               << "";
        // The ID is picked out of a longer address and lowered: 0123456789ABCDEF0123456789abcdef
        // in the path is stored as 0123456789abcdef0123456789abcdef.
        QTest::newRow("user token, dashboard address")
            << false << 200 << "user-token"
            << "https://dash.cloudflare.com/0123456789ABCDEF0123456789abcdef/workers-and-pages"
            << "0123456789abcdef0123456789abcdef"
            << "";
        // More than 32 digits are cut and not refused: of the 40, the last eight, abcdef01, are
        // dropped and the rest is lowered.
        QTest::newRow("user token, 40 hex characters")
            << false << 200 << "user-token" << hex40 << hex40.left(32).toLower() << "";
        QTest::newRow("user token, 31 hex characters")
            << false << 200 << "user-token" << hex40.left(31) << ""
            << "That doesn't contain a 32-character account ID.";
        QTest::newRow("listing fails") << true << 500 << "pasted-token"
                                       << ""
                                       << ""
                                       << "Couldn't connect: Cloudflare answered HTTP 500.";
    }

    // Connects the first account from a token and, where needed, an ID text. Rows without an
    // expected account end in the early return, which checks that nothing was saved and the draft
    // was kept; the others go on to the stored settings.
    void connect()
    {
        QFETCH(bool, listsAccounts);
        QFETCH(int, status);
        QFETCH(QString, token);
        QFETCH(QString, accountIDText);
        QFETCH(QString, accountID);
        QFETCH(QString, error);
        if (!listsAccounts)
            QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::json(noAccounts())));
        else if (status != 200)
            QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::withStatus(status)));
        auto *window = open();
        QVERIFY(window);
        QVERIFY(shown(window, "connectSection"));
        QVERIFY(!shown(window, "accountSection"));
        QVERIFY(!shown(window, "advancedSection"));
        auto *connection = controller("connectController");
        QVERIFY(connection);
        // The drafts are what the text fields edit. The token goes in untrimmed, since trimming is
        // part of what is tested.
        connection->setProperty("tokenDraft", token);
        connection->setProperty("accountIDDraft", accountIDText);
        // A second press while connecting starts nothing.
        for (int press = 0; press < 2; ++press)
            QMetaObject::invokeMethod(connection, "connectAccount");
        // Checked before the event loop runs again, so the answer cannot have arrived yet and the
        // spinner must still be there.
        QVERIFY(connection->property("connecting").toBool());
        QVERIFY(shown(window, "connectSpinner"));
        QTRY_VERIFY_WITH_TIMEOUT(!connection->property("connecting").toBool(), 10000);
        // Each request whose path ends in /accounts adds one; a path that goes on with an ID does
        // not count. Two presses must come to one listing, in the failing rows too.
        int listings = 0;
        for (const auto &request : m_fake->requests())
            listings += request.path.endsWith(QLatin1String("/accounts"));
        QCOMPARE(listings, 1);
        if (accountID.isEmpty()) {
            QCOMPARE(connection->property("connectError").toString(), error);
            QCOMPARE(shown(window, "connectError"), !error.isEmpty());
            // The field for the ID is offered when the listing was empty, not when it failed:
            // after HTTP 500 an ID would not help, and the block stays hidden.
            QCOMPARE(shown(window, "accountIDBlock"), !listsAccounts);
            // The draft survives a failure exactly as typed, spaces included, so the user can
            // correct it and try again.
            QCOMPARE(connection->property("tokenDraft").toString(), token);
            QVERIFY(!stored().isConfigured());
            return;
        }
        QTRY_VERIFY(shown(window, "accountSection"));
        QVERIFY(!shown(window, "connectSection"));
        // Checks both the store in memory and the settings on disk, as either could be updated
        // without the other.
        QCOMPARE(m_store->settings().accountID, accountID);
        const auto settings = stored();
        QCOMPARE(settings.accountID, accountID);
        QCOMPARE(settings.apiToken, token.trimmed());
        // The token must not linger in the controller, which still exists although its section is
        // now hidden.
        QCOMPARE(connection->property("tokenDraft").toString(), QString());
    }

    void pasteReadsTheClipboardOnlyWhenPressed()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("  clip-token\n"));
        auto *window = open();
        QVERIFY(window);
        auto *connection = controller("connectController");
        QCOMPARE(connection->property("tokenDraft").toString(), QString());
        // Without an account nothing is asked of the server, so opening the window leaves the fake
        // untouched.
        QCOMPARE(m_fake->requests().size(), 0);
        // Pasting also connects: no connectAccount follows, yet the account appears. The spaces
        // and the line break around the token are cut.
        QMetaObject::invokeMethod(connection, "paste");
        QTRY_VERIFY(shown(window, "accountSection"));
        QCOMPARE(stored().apiToken, QStringLiteral("clip-token"));
    }

    void addSwitchAndRemoveAccounts()
    {
        // The scene stores two accounts, the second of them Staging; the picker is shown because
        // there is a choice.
        QVERIFY(prepareScene(*m_fake, UsageScene::Free));
        auto *window = open();
        QVERIFY(window);
        auto *settings = controller();
        QVERIFY(shown(window, "accountPicker"));
        QCOMPARE(settings->property("removeLabel").toString(), QStringLiteral("Remove"));

        // The listing finds the current account under a new name, without a user action.
        QTRY_COMPARE(settings->property("accountName").toString(), QStringLiteral("Fake Account"));
        QCOMPARE(settings->property("accountNames").toStringList(),
            (QStringList { "Fake Account", "Staging" }));
        QCOMPARE(stored().accountName(), QStringLiteral("Fake Account"));

        // Index 1 is Staging in the list checked above. The fedc… ID is the one the scene stored
        // for it.
        QMetaObject::invokeMethod(settings, "selectAccount", Q_ARG(int, 1));
        QTRY_COMPARE(
            m_store->settings().accountID, QStringLiteral("fedcba9876543210fedcba9876543210"));
        QCOMPARE(settings->property("accountName").toString(), QStringLiteral("Staging"));

        // Opened here and left open, so that the end of the test can check that removing the last
        // account closes this section as well.
        QMetaObject::invokeMethod(settings, "toggleAddingAccount");
        QTRY_VERIFY(shown(window, "addAccountSection"));

        QMetaObject::invokeMethod(settings, "removeCurrentAccount");
        QTRY_COMPARE(stored().savedAccounts.size(), 1);
        // The label depends on what is left: Remove while another account would take over,
        // Disconnect for the last one.
        QTRY_COMPARE(settings->property("removeLabel").toString(), QStringLiteral("Disconnect"));
        QVERIFY(!shown(window, "accountPicker"));
        QMetaObject::invokeMethod(settings, "removeCurrentAccount");
        QTRY_VERIFY(shown(window, "connectSection"));
        QVERIFY(!shown(window, "accountSection"));
        QVERIFY(!shown(window, "advancedSection"));
        QVERIFY(!shown(window, "addAccountSection"));
        QVERIFY(!stored().isConfigured());
        // The token has to be gone from storage too, not just the account from the list.
        QCOMPARE(stored().apiToken, QString());
    }

    void addAnAccount()
    {
        QVERIFY(connectScene(Plan::Free));
        // The second token lists no accounts, so the typed ID decides; the spaces around it are
        // cut.
        QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::json(noAccounts())));
        auto *window = open();
        QVERIFY(window);
        auto *settings = controller();
        auto *connection = startAddingAccount(window);
        QVERIFY(connection);
        connection->setProperty("tokenDraft", QStringLiteral("second-token"));
        connection->setProperty(
            "accountIDDraft", QStringLiteral("  aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa "));
        QMetaObject::invokeMethod(connection, "connectAccount");
        QTRY_VERIFY_WITH_TIMEOUT(!shown(window, "addAccountSection"), 10000);
        QCOMPARE(settings->property("addingAccount").toBool(), false);
        QTRY_COMPARE(stored().accountID, QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"));
        // The scene already holds two accounts. The new one is appended as the third, at index 2,
        // and becomes the current one.
        QCOMPARE(stored().savedAccounts.size(), 3);
        QTRY_COMPARE(settings->property("accountIndex").toInt(), 2);
    }

    void typedWorkerName()
    {
        QVERIFY(connectScene(Plan::Free));
        QVERIFY(listWorkers({ "api", "cron-job" }));
        auto *window = open();
        QVERIFY(window);
        auto *settings = controller();
        // Four entries for two Workers: "All Workers" and the divider come before them and count
        // in the indexes.
        QTRY_COMPARE(settings->property("workerEntries").toList().size(), 4);

        auto *advanced = controller("advancedController");
        // A name of blanks alone is no name: the button is off, and calling the method anyway
        // changes nothing, not even the draft.
        advanced->setProperty("customWorker", QStringLiteral(" \t "));
        QVERIFY(!advanced->property("canUseCustomWorker").toBool());
        QMetaObject::invokeMethod(advanced, "useCustomWorker");
        QCOMPARE(advanced->property("customWorker").toString(), QStringLiteral(" \t "));

        // Blanks are cut at the ends only, so "quiet worker" keeps its inner space. The draft is
        // emptied once the name is taken.
        advanced->setProperty("customWorker", QStringLiteral("  quiet worker\t"));
        QVERIFY(advanced->property("canUseCustomWorker").toBool());
        QMetaObject::invokeMethod(advanced, "useCustomWorker");
        QCOMPARE(advanced->property("customWorker").toString(), QString());
        QTRY_COMPARE(stored().workerScript, QStringLiteral("quiet worker"));
        // Offered first, after "All Workers" and the divider, and selected.
        QStringList labels;
        // The divider is an entry with an empty label, which puts the typed name at index 2.
        for (const auto &entry : settings->property("workerEntries").toList())
            labels << entry.toMap().value(QStringLiteral("label")).toString();
        QCOMPARE(labels, (QStringList { "All Workers", "", "quiet worker", "api", "cron-job" }));
        QCOMPARE(settings->property("workerIndex").toInt(), 2);
        QTRY_COMPARE(object(window, "workerPickerBox")->property("currentText").toString(),
            QStringLiteral("quiet worker"));

        // Index 0, "All Workers", is stored as an empty script name.
        QMetaObject::invokeMethod(settings, "selectWorker", Q_ARG(int, 0));
        QTRY_COMPARE(stored().workerScript, QString());
    }

    // Names and errors from the network holding markup are shown as they are,
    // never rendered: an image in them would be fetched from wherever it points.
    void serverTextIsShownAsPlainText()
    {
        const auto markup = QStringLiteral("<b>Acme</b><img src=\"http://127.0.0.1:9/x.png\">");
        QVERIFY(connectScene(Plan::Free, markup));
        QVERIFY(listWorkers({ markup }));
        // The failing listing does two jobs: it leaves the stored account name, markup included,
        // in place of a listed one, and it supplies the error text for the connection attempt at
        // the end.
        QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::errors({ markup }, 403)));
        auto *window = open();
        QVERIFY(window);
        auto *settings = controller();
        QTRY_COMPARE(settings->property("workerEntries").toList().size(), 3);
        // The exact number of plain texts is compared as well: were a text missing, a check that
        // nothing is rendered would pass without testing it.
        const auto plainOnly = [&](int expected) {
            const auto texts = markupTexts(window, markup);
            return texts.rendered.isEmpty() && texts.plain == expected;
        };
        QVERIFY(plainOnly(1)); // the account's name
        // Each picker's entry, while it is open.
        for (const char *name : { "accountPickerBox", "workerPickerBox" }) {
            // An open popup adds one text to the account's name, hence two. Each is closed before
            // the next opens, or the count would be off.
            auto *popup = object(window, name)->property("popup").value<QObject *>();
            QVERIFY(popup);
            QMetaObject::invokeMethod(popup, "open");
            QTRY_VERIFY(popup->property("opened").toBool());
            QVERIFY2(plainOnly(2), name);
            QMetaObject::invokeMethod(popup, "close");
            // Waits for visible and not for opened, which turns false as soon as closing begins,
            // while the entries may still be on screen.
            QTRY_VERIFY(!popup->property("visible").toBool());
        }
        auto *connection = startAddingAccount(window);
        QVERIFY(connection);
        connection->setProperty("tokenDraft", QStringLiteral("second-token"));
        QMetaObject::invokeMethod(connection, "connectAccount");
        QTRY_VERIFY_WITH_TIMEOUT(!connection->property("connectError").toString().isEmpty(), 10000);
        QVERIFY(plainOnly(2)); // the name and the connect error
    }

    void storedWorkerWithoutTrafficComesFirst()
    {
        QVERIFY(connectScene(Plan::Free));
        auto settings = stored();
        settings.workerScript = QStringLiteral("quiet-worker");
        // save() yields an error or nothing, so the negation means success. It runs before open()
        // because the store loads the settings when it is made.
        QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)));
        QVERIFY(listWorkers({ "api", "cron-job" }));
        auto *window = open();
        QVERIFY(window);
        // Five entries: "All Workers", the divider, the stored name, then the two with traffic.
        // The stored name is selected at index 2 although no row of the answer has it.
        QTRY_COMPARE(controller()->property("workerEntries").toList().size(), 5);
        QCOMPARE(controller()->property("workerIndex").toInt(), 2);
        QTRY_COMPARE(object(window, "workerPickerBox")->property("currentIndex").toInt(), 2);
        QTRY_COMPARE(object(window, "workerPickerBox")->property("currentText").toString(),
            QStringLiteral("quiet-worker"));
    }

    void planChangeShowsTheBudgetAndRefreshes()
    {
        QVERIFY(prepareScene(*m_fake, UsageScene::Free));
        auto *window = open();
        QVERIFY(window);
        QVERIFY(!shown(window, "budgetRow"));
        // Counted after open() has waited for the first refresh, so the requests that follow come
        // from the change of plan.
        const auto before = m_fake->requests().size();
        QMetaObject::invokeMethod(controller(), "selectPlan", Q_ARG(int, 1));
        QTRY_VERIFY(shown(window, "budgetRow"));
        QCOMPARE(stored().plan, Plan::Paid);
        // Waits for the requests first: straight after the change refreshing() may still be false,
        // and the next wait would end before the refresh began. More than ten further requests
        // mean a full round of readings.
        QTRY_VERIFY(m_fake->requests().size() > before + 10);
        QTRY_VERIFY_WITH_TIMEOUT(!m_store->refreshing(), 15000);
        // The snapshot must come from the new refresh; a kept one would still carry the free plan.
        QCOMPARE(m_store->snapshot()->plan, Plan::Paid);
        QCOMPARE(object(window, "alertsController")->property("budgetIndex").toInt(), 3);
    }

    void failedSaveShowsTheMessage()
    {
        QVERIFY(connectScene(Plan::Free));
        auto *window = open();
        QVERIFY(window);
        // A folder in place of the settings file: it cannot be replaced, even by root.
        const auto path = Storage::fromEnvironment().shared.filePath();
        // The file has to go first, as mkpath() cannot make a folder where a file is. The inner
        // folder x keeps the new one from being empty, so a rename cannot replace it.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/x")));
        QMetaObject::invokeMethod(controller(), "selectPlan", Q_ARG(int, 1));
        QTRY_VERIFY(shown(window, "messageText"));
        QVERIFY(controller("generalController")->property("message").toString().contains(path));
        // The picker falls back to the stored plan, the free one at index 0, and does not show a
        // choice that was never saved.
        QCOMPARE(controller()->property("planIndex").toInt(), 0);
        QDir(path).removeRecursively();
    }

    void launchAtLogin()
    {
        auto *window = open();
        QVERIFY(window);
        auto *settings = controller("generalController");
        QVERIFY(!settings->property("launchAtLogin").toBool());

        // Takes effect before invokeMethod returns, so the checks here need no waiting.
        QMetaObject::invokeMethod(settings, "setLaunchAtLogin", Q_ARG(bool, true));
        QVERIFY(settings->property("launchAtLogin").toBool());
        QFile entry(appEntryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const auto text = entry.readAll();
        entry.close();
        // Exec is quoted and TryExec is not. The delay is checked by its key alone, so its value
        // may change without touching this test.
        for (const char *line : { "Exec=\"/usr/bin/tallyglass\"\n", "TryExec=/usr/bin/tallyglass\n",
                 "Icon=dev.tallyglass.Tallyglass\n", "X-GNOME-Autostart-Delay=",
                 "X-KDE-autostart-after=panel\n", "X-LXQt-Need-Tray=true\n" })
            QVERIFY2(text.contains(line), line);

        // Switched off by hand, as a desktop's own settings do it.
        QVERIFY(entry.open(QIODevice::Append));
        // In a desktop entry Hidden=true counts as deleted. The file still exists, so the toggle
        // has to read its content, and switching on again has to undo the line.
        entry.write("Hidden=true\n");
        entry.close();
        // The file was changed behind the controller's back, so it is told to read it again.
        QMetaObject::invokeMethod(settings, "refreshLaunchAtLogin");
        QVERIFY(!settings->property("launchAtLogin").toBool());
        QMetaObject::invokeMethod(settings, "setLaunchAtLogin", Q_ARG(bool, true));
        QVERIFY(settings->property("launchAtLogin").toBool());

        QMetaObject::invokeMethod(settings, "setLaunchAtLogin", Q_ARG(bool, false));
        QVERIFY(!settings->property("launchAtLogin").toBool());
        // Switching off deletes the entry and does not merely hide it.
        QVERIFY(!QFile::exists(appEntryPath()));
        QVERIFY(!shown(window, "messageText"));

        // A folder in the entry's place: the failure is shown, the toggle stays off.
        QVERIFY(QDir().mkpath(appEntryPath() + QStringLiteral("/x")));
        QMetaObject::invokeMethod(settings, "setLaunchAtLogin", Q_ARG(bool, true));
        QVERIFY(shown(window, "messageText"));
        QVERIFY(settings->property("message").toString().startsWith(
            QStringLiteral("Couldn't change ")));
        QDir(appEntryPath()).removeRecursively();
        QVERIFY(!settings->property("launchAtLogin").toBool());
    }

    void secondOpenRaisesTheOpenWindow()
    {
        // Declared before the app, which points to it, so it is destroyed after the app.
        UsageStore store(Storage::fromEnvironment(), storeOptions());
        QuickWindows *windows = nullptr;
        auto app = trayApp(&store, &m_preferences, &m_desktop,
            std::make_unique<RecordingOpener>(&m_opened), &windows);
        app->openSettings();
        // The windows pointer was set inside trayApp(); were the factory not run by now, it would
        // still be null.
        auto *first = showWindow(windows->settingsWindow()->window());
        QVERIFY(first);
        QCOMPARE(first->title(), QStringLiteral("Settings"));
        app->openSettings();
        QCOMPARE(windows->settingsWindow()->window(), first);
        // A QPointer turns null when the item is destroyed, which makes the check after release()
        // possible.
        QPointer<QQuickItem> view = item(first, "settingsView");
        QVERIFY(view);

        // Closed, the window stays without its view; opened again, it gets a
        // new one.
        windows->settingsWindow()->release();
        settle();
        QVERIFY(!view);
        app->openSettings();
        QCOMPARE(showWindow(windows->settingsWindow()->window()), first);
        QVERIFY(item(first, "settingsView"));
        // The view is released while the store still works, and the shutdown is awaited before the
        // store leaves the scope.
        windows->settingsWindow()->release();
        settle();
        QCoro::waitFor(store.shutdown());
    }

    // xdg-open finds no browser: it says so on its error output and fails.
    void dashboardWithoutABrowserIsNotified()
    {
        QTemporaryDir bin;
        // Stands in for the real xdg-open: writes its complaint with the URL to the error output
        // and exits with 3.
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write(
            "#!/bin/sh\necho 'xdg-open: no method available for opening' \"$1\" >&2\nexit 3\n");
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        const auto path = qgetenv("PATH");
        // Put in front of the old PATH, so that this script is found first and the other programs
        // still are.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        FakeNotificationServer notifications({ QStringLiteral("body") });
        QVERIFY(notifications.start());
        UsageStore store(Storage::fromEnvironment(), storeOptions());
        auto app = trayApp(&store, &m_preferences, &m_desktop, std::make_unique<XdgUrlOpener>());
        app->openDashboard();
        QTRY_COMPARE(notifications.calls.size(), 1);
        // Restored only after the notification has come, when the opener has already been looked
        // up and has failed.
        qputenv("PATH", path);
        QCOMPARE(notifications.calls.first().summary,
            QStringLiteral("Couldn't open the Cloudflare dashboard"));
        const auto url = SharedStore::dashboardURL(QString()).toString();
        // Needed for the next check: any text contains an empty string, so an empty URL would pass
        // it.
        QVERIFY(!url.isEmpty());
        QVERIFY(notifications.calls.first().body.contains(url));
        // The app holds a pointer to the store, so it goes before the store shuts down.
        app.reset();
        QCoro::waitFor(store.shutdown());
    }

    void alerts_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("a notification server") << true;
        QTest::newRow("no notification server") << false;
    }

    void alerts()
    {
        QFETCH(bool, server);
        FakeNotificationServer notifications({ QStringLiteral("actions"), QStringLiteral("body") });
        // Without start() there is no fake server on the bus; the object then only stays empty.
        if (server)
            QVERIFY(notifications.start());
        auto *window = open();
        QVERIFY(window);
        auto *alerts = object(window, "alertsController");
        QVERIFY(alerts);
        // A fresh installation.
        QVERIFY(alerts->property("enabled").toBool());
        // Index 2 is the third label, 80% of a limit, the default when nothing is stored.
        QCOMPARE(alerts->property("thresholdIndex").toInt(), 2);
        QCOMPARE(alerts->property("thresholdLabels").toStringList(),
            (QStringList {
                "50% of a limit", "75% of a limit", "80% of a limit", "90% of a limit" }));
        // Amounts as the panel writes them, in the C locale too ("$10", not "10$").
        QCOMPARE(alerts->property("budgetLabels").toStringList().mid(0, 2),
            (QStringList { "Never", "$1" }));
        QVERIFY(alerts->property("spikes").toBool());
        // Waited for, since whether a server exists is learned over the bus.
        QTRY_COMPARE(shown(window, "deniedRow"), !server);
        QVERIFY(!shown(window, "budgetRow"));

        // Index 0 is "50% of a limit", stored as the fraction 0.5 and not as 50.
        QMetaObject::invokeMethod(alerts, "selectThreshold", Q_ARG(int, 0));
        QCOMPARE(Storage::fromEnvironment()
                     .preferences.value(QStringLiteral("alertThreshold"))
                     .toDouble(),
            0.5);
        alerts->setProperty("enabled", false);
        QVERIFY(!shown(window, "thresholdRow"));
        // Hidden in both data rows: with alerts off, a missing server is of no concern.
        QVERIFY(!shown(window, "deniedRow"));
        QVERIFY(!shown(window, "testNotificationButton"));
        alerts->setProperty("enabled", true);
        // Switching alerts off and on keeps the chosen threshold instead of going back to index 2.
        QCOMPARE(alerts->property("thresholdIndex").toInt(), 0);

        QMetaObject::invokeMethod(alerts, "sendTestNotification");
        // Without a server the call just has to return; there is no notification to wait for.
        if (!server)
            return;
        QTRY_COMPARE(notifications.calls.size(), 1);
        QCOMPARE(notifications.calls.first().summary, QStringLiteral("Tallyglass alerts are on"));
    }

    // A preference that cannot be saved says why, where the window says so of
    // its other failed saves, and the control shows the stored value.
    void failedPreferenceSavesAreShown()
    {
        // Mounted over the settings folder before open(), so the files the window uses lie on it.
        // Where mounting is not possible the test is skipped.
        Test::ScratchMount mount;
        if (!mount.mount(Storage::fromEnvironment().folder, 256 * 1024))
            QSKIP(qPrintable(mount.errorText()));
        auto *window = open();
        QVERIFY(window);
        auto *settings = controller("generalController");
        auto *alerts = object(window, "alertsController");
        QVERIFY(alerts);
        // Just the start of the message is compared; the reason after the colon comes from the
        // failed write.
        const auto failure = QStringLiteral("Couldn't write %1: ")
                                 .arg(Storage::fromEnvironment().preferences.filePath());
        // Made read-only once the window is open: from here writes fail while reads still work, so
        // the stored value can be shown.
        QVERIFY2(mount.setReadOnly(true), qPrintable(mount.errorText()));

        settings->setProperty("menuBarShowsPercent", false);
        QVERIFY(shown(window, "messageText"));
        QVERIFY(settings->property("message").toString().startsWith(failure));
        // Set to false above, it reads true again, because the failed save must not leave the
        // control on an unsaved value.
        QVERIFY(settings->property("menuBarShowsPercent").toBool());

        QMetaObject::invokeMethod(alerts, "selectThreshold", Q_ARG(int, 0));
        QVERIFY(shown(window, "alertsMessage"));
        QVERIFY(alerts->property("message").toString().startsWith(failure));
        QCOMPARE(alerts->property("thresholdIndex").toInt(), 2);

        // The same choice again, now writable: success has to clear the old message as well as
        // store the threshold.
        QVERIFY(mount.setReadOnly(false));
        QMetaObject::invokeMethod(alerts, "selectThreshold", Q_ARG(int, 0));
        QVERIFY(!shown(window, "alertsMessage"));
        QCOMPARE(alerts->property("thresholdIndex").toInt(), 0);
        // Nothing of the window holds a file on the mount when it goes.
        m_host.reset();
        settle();
        QCoro::waitFor(m_store->shutdown());
        // The mount goes at the end of this function, before cleanup() runs, so the shutdown is
        // done here. cleanup() then finds no store and skips its own.
        m_store.reset();
    }

    // A locked keyring is not a missing connection: the panel shows the
    // stored reading with the problem, the settings window the account with
    // it, and once the keyring opens the next refresh reads the token.
    void lockedKeyringKeepsTheAccountConnected()
    {
        // Started before prepareScene(), so that the scene's token can go into this keyring, and
        // locked only after a reading has been fetched with it.
        KeyringDaemon keyring;
        QVERIFY2(keyring.start(), qPrintable(keyring.errorText()));
        QVERIFY(m_fake->useResourceFolder(m_scratch.filePath(QStringLiteral("resources")),
            QStringLiteral("dev.tallyglass"), QStringLiteral("dev.tallyglass")));
        QVERIFY(prepareScene(*m_fake, UsageScene::Free));
        // Leaves a reading in storage while the token can still be read; the panel below has
        // nothing else to show.
        QVERIFY(QCoro::waitFor(
            UsageRefresher::refresh(Storage::fromEnvironment(), 0, storeOptions().refresher))
                    .fetched);
        QVERIFY(keyring.lock());

        auto *window = open();
        QVERIFY(window);
        const auto problem = QStringLiteral("Couldn't read the token from the keyring.");
        QTRY_COMPARE_WITH_TIMEOUT(m_store->problem(), problem, 15000);
        QTRY_VERIFY(shown(window, "tokenProblem"));
        QVERIFY(shown(window, "accountSection"));
        QVERIFY(!shown(window, "connectSection"));
        QCOMPARE(item(window, "tokenProblemText")->property("text").toString(), problem);

        // A second view of the same store: both windows have to tell the same problem, the panel
        // with its own words in front.
        PanelController panel(m_store.get(), DesktopSession::fromEnvironment());
        panel.show(PanelController::Style::Window);
        auto *panelWindow = showWindow(panel.window());
        QVERIFY(panelWindow);
        QVERIFY(shown(panelWindow, "headlineCard"));
        QVERIFY(shown(panelWindow, "refreshButton"));
        QVERIFY(!shown(panelWindow, "connectPrompt"));
        QCOMPARE(item(panelWindow, "problemText")->property("text").toString(),
            QStringLiteral("Couldn't refresh: ") + problem);

        // Unlocked (the daemon starts again with its password): the next
        // refresh reads the token and fetches.
        keyring.stop();
        QVERIFY2(keyring.start(), qPrintable(keyring.errorText()));
        // Counted after the restart and before the refresh, so the increase proves that the token
        // was read and used, not just that the problem text went away.
        const auto requests = m_fake->requests().size();
        QCoro::waitFor(m_store->refresh(0));
        QTRY_COMPARE_WITH_TIMEOUT(m_store->problem(), std::nullopt, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(m_fake->requests().size() > requests, 15000);
        QTRY_VERIFY(!shown(panelWindow, "problemLine"));
        QTRY_VERIFY(!shown(window, "tokenProblem"));
        QVERIFY(shown(window, "accountSection"));
        // The panel uses m_store, which cleanup() destroys later; it is hidden and settled first.
        panel.hide();
        settle();
    }
};

// The full GUI application is needed here, for the windows and for the clipboard that the paste
// test uses.
QTEST_MAIN(SettingsWindowTest)
#include "tst_settingswindow.moc"
