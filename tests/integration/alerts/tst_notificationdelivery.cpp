#include "AlertFixtures.h"
#include "AlertPreferences.h"
#include "FakeNotificationServer.h"
#include "FreedesktopNotifier.h"
#include "ReferenceDate.h"
#include "TestClock.h"

#include <QDBusConnection>
#include <QJsonObject>
#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::metric;
using Tallyglass::Test::snapshot;
using Tallyglass::Test::utc;
using Note = UsageAlerts::Note;

namespace {

const auto account = QStringLiteral("0123456789abcdef0123456789abcdef");
const auto accountPage = QUrl(
    QStringLiteral("https://dash.example.com/") + account + QStringLiteral("/workers-and-pages"));
const QStringList withActions { "actions", "body", "sound" };
// Server text in a note, with markup in it.
const QString markupBody = "Couldn't refresh: <b>A & B</b><img src=\"http://127.0.0.1:9/x\">";

Note note(const char *id, const char *title = "Title", const char *body = "Body")
{
    return Note { QString::fromLatin1(id), QString::fromLatin1(title), QString::fromLatin1(body),
        false };
}

} // namespace

// The alert engine posting through the session bus's notification server, a
// fake one owned by this test on a private bus.
class NotificationDeliveryTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Test::AlertsHarness> m_harness;
    std::unique_ptr<UsageAlerts> m_alerts;

    void startEngine()
    {
        m_alerts = m_harness->engine(
            std::make_unique<FreedesktopNotifier>(QDBusConnection::sessionBus()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        Test::useAlertResources();
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void init()
    {
        m_harness = std::make_unique<Test::AlertsHarness>();
        startEngine();
    }

    void cleanup()
    {
        m_alerts.reset();
        m_harness.reset();
    }

    void postShowsTheNoteAndAClickOpensTheDashboard()
    {
        FakeNotificationServer server(withActions);
        QVERIFY(server.start());
        m_alerts->post(
            note("n1", "Worker requests at 85% of today's limit", "85k of 100k."), account);
        QTRY_COMPARE(server.calls.size(), 1);
        const auto call = server.calls[0];
        QCOMPARE(call.appName, "Tallyglass");
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.summary, "Worker requests at 85% of today's limit");
        QCOMPARE(call.body, "85k of 100k.");
        QCOMPARE(call.actions.value(0), "default");
        QCOMPARE(call.actions.size(), 2);
        QCOMPARE(call.hints.value("desktop-entry").toString(), "dev.tallyglass");

        server.invokeAction(call.id, "default");
        QTRY_COMPARE(m_harness->opener->opened, QList<QUrl>({ accountPage }));
    }

    void noDefaultActionWithoutTheCapability()
    {
        FakeNotificationServer server({ "body" });
        QVERIFY(server.start());
        m_alerts->post(note("n1"), account);
        QTRY_COMPARE(server.calls.size(), 1);
        QCOMPARE(server.calls[0].actions, QStringList());
    }

    void bodyShowsAsItIs_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("sentBody");
        QTest::newRow("markup server: escaped")
            << withActions + QStringList { "body-markup" }
            << "Couldn't refresh: &lt;b&gt;A &amp; B&lt;/b&gt;&lt;img "
               "src=&quot;http://127.0.0.1:9/x&quot;&gt;";
        QTest::newRow("plain server: as it is") << withActions << markupBody;
    }

    void bodyShowsAsItIs()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, sentBody);
        FakeNotificationServer server(capabilities);
        QVERIFY(server.start());
        m_alerts->post(Note { "n1", "Refresh <failed>", markupBody, false }, account);
        QTRY_COMPARE(server.calls.size(), 1);
        QCOMPARE(server.calls[0].body, sentBody);
        // The summary is plain text for every server.
        QCOMPARE(server.calls[0].summary, "Refresh <failed>");
    }

    void sameIdReplacesTheNotificationOnScreen()
    {
        FakeNotificationServer server(withActions);
        QVERIFY(server.start());
        m_alerts->post(note("test"), QString());
        m_alerts->post(note("test", "Again"), QString());
        m_alerts->post(note("other"), QString());
        QTRY_COMPARE(server.calls.size(), 3);
        const uint first = server.calls[0].id;
        QCOMPARE(server.calls[1].replacesId, first);
        QCOMPARE(server.calls[1].summary, "Again");
        QCOMPARE(server.calls[2].replacesId, 0u);

        // Once closed, the id is forgotten. Posts go out one after the other,
        // so the second below leaves only after the close signal arrived.
        server.close(first);
        m_alerts->post(note("other"), QString());
        m_alerts->post(note("test"), QString());
        QTRY_COMPARE(server.calls.size(), 5);
        QCOMPARE(server.calls[3].replacesId, server.calls[2].id);
        QCOMPARE(server.calls[4].replacesId, 0u);
    }

    void onlyClicksOnOurShownNotificationsOpen()
    {
        FakeNotificationServer server(withActions);
        QVERIFY(server.start());
        m_alerts->post(note("closed"), account);
        m_alerts->post(note("shown"), QString());
        QTRY_COMPARE(server.calls.size(), 2);
        const uint closed = server.calls[0].id;
        const uint shown = server.calls[1].id;
        server.close(closed);

        server.invokeAction(closed, "default");
        server.invokeAction(shown + 100, "default"); // another application's
        server.invokeAction(shown, "snooze");
        server.invokeAction(shown, "default");
        // Signals arrive in order: once the last one is handled, so are the others.
        QTRY_COMPARE(m_harness->opener->opened.size(), 1);
        QCOMPARE(m_harness->opener->opened[0], QUrl("https://dash.example.com/"));
    }

    void onceOnlyNotesHonourTheSentRecords()
    {
        FakeNotificationServer server(withActions);
        QVERIFY(server.start());
        const double now = toReferenceSeconds(m_harness->now);
        const auto expired = QStringLiteral("acct||free|2025-03-14|workerRequests|warning");
        const auto recent = QStringLiteral("acct||free|2025-03-14|doRequests|warning");
        m_harness->preferences.setValue(AlertPreferences::sentKey,
            QJsonObject { { expired, now - 41 * 86400.0 }, { recent, now - 2 * 86400.0 } });

        m_alerts->evaluate(
            snapshot(utc("2025-03-14T09:26:53"), Plan::Free,
                { metric("workerRequests", 85000, 1, 1e5), metric("doRequests", 86000, 1, 1e5) }),
            account);
        m_alerts->post(note("after"), account);
        QTRY_COMPARE(server.calls.size(), 2);
        QCOMPARE(server.calls[0].summary, "Worker requests at 85% of today's limit");
        QCOMPARE(server.calls[0].body, "85k of 100k. The limit resets at 00:00 UTC, in 14h 33m.");
        QCOMPARE(server.calls[1].summary, "Title");

        const auto sent = m_harness->preferences.value(AlertPreferences::sentKey).toObject();
        QCOMPARE(sent.value(expired).toDouble(), now);
        QCOMPARE(sent.value(recent).toDouble(), now - 2 * 86400.0);
    }

    void deniedUntilAServerAnswers()
    {
        QCOMPARE(
            QCoro::waitFor(m_alerts->authorizationStatus()), NotificationAuthorization::Denied);
        m_alerts->post(note("lost", "Lost"), account);
        QCOMPARE(
            QCoro::waitFor(m_alerts->authorizationStatus()), NotificationAuthorization::Denied);

        FakeNotificationServer server(withActions);
        QVERIFY(server.start());
        QCOMPARE(
            QCoro::waitFor(m_alerts->authorizationStatus()), NotificationAuthorization::Authorized);
        m_alerts->post(note("shown", "Shown"), account);
        // Under load the first post may still be on its way when the server
        // appears; what matters is that the later one is shown with its action.
        QTRY_VERIFY(!server.calls.isEmpty() && server.calls.last().summary == "Shown");
        QCOMPARE(server.calls.last().actions.value(0), "default");
    }

    void withoutASessionBusNothingIsShown()
    {
        FreedesktopNotifier notifier(QDBusConnection(QStringLiteral("never connected")));
        notifier.post("n1", "Title", "Body", accountPage);
        QCOMPARE(QCoro::waitFor(notifier.authorizationStatus()), NotificationAuthorization::Denied);
    }
};

QTEST_GUILESS_MAIN(NotificationDeliveryTest)
#include "tst_notificationdelivery.moc"
