#include "FakeCloudflare.h"
#include "StatusNotifierWatcher.h"
#include "TestProcesses.h"
#include "UsageScenes.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Tallyglass;
using namespace Tallyglass::Test;

// The tray app as a separate program on an X server of its own (Xvfb) and the
// test's private session bus, where the test plays the tray.
class TrayAppTest : public QObject
{
    Q_OBJECT

private:
    QProcess m_xvfb;
    QString m_display;
    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;
    StatusNotifierWatcher m_watcher;
    std::unique_ptr<QProcess> m_app;

    std::unique_ptr<QProcess> launch()
    {
        QProcessEnvironment harness;
        harness.insert(QStringLiteral("TALLYGLASS_TEST_HARNESS"), QString());
        return Test::launch(QStringLiteral(TALLYGLASS_APP_PATH), m_display, harness);
    }

    QByteArray windowInfo(const QStringList &arguments)
    {
        QProcess info;
        info.start(QStringLiteral("xwininfo"),
            QStringList { QStringLiteral("-display"), m_display } + arguments);
        info.waitForFinished(5000);
        return info.readAllStandardOutput();
    }

    // Whether any top-level window titled "Tallyglass" is mapped. Looking one
    // up by name is not enough: Qt's hidden client-leader window carries the
    // same name and may be found first.
    bool panelShown()
    {
        static const QRegularExpression titled(QStringLiteral(R"(^\s*(0x[0-9a-f]+) "Tallyglass":)"),
            QRegularExpression::MultilineOption);
        const auto tree = QString::fromUtf8(
            windowInfo({ QStringLiteral("-root"), QStringLiteral("-children") }));
        for (const auto &match : titled.globalMatch(tree)) {
            if (windowInfo({ QStringLiteral("-id"), match.captured(1) }).contains("IsViewable"))
                return true;
        }
        return false;
    }

    void activate()
    {
        auto call = QDBusMessage::createMethodCall(m_watcher.itemService(),
            QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"),
            QStringLiteral("Activate"));
        call << 0 << 0;
        QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    }

    void quitApp()
    {
        if (!m_app)
            return;
        stop(*m_app);
        m_app.reset();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        m_display = startXvfb(m_xvfb);
        QVERIFY(!m_display.isEmpty());
        m_fake = std::make_unique<FakeCloudflare>();
        QVERIFY(m_fake->isRunning());
        QVERIFY(m_fake->useResourceFolder(m_scratch.filePath(QStringLiteral("resources")),
            QStringLiteral("dev.tallyglass"), QString()));
        QVERIFY(connectScene(Plan::Free));
        QVERIFY(answerReadings(*m_fake, freePlanDay()));
    }

    void cleanup()
    {
        quitApp();
        m_watcher.stop();
    }

    void cleanupTestCase() { stop(m_xvfb); }

    void itemFollowsTheStoreAndOpensThePanel()
    {
        QVERIFY(m_watcher.start(QDBusConnection::sessionBus()));
        m_app = launch();
        QTRY_VERIFY_WITH_TIMEOUT(!m_watcher.itemService().isEmpty(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_watcher.itemTooltipTitle(),
            QStringLiteral("Tallyglass: KV writes at 91% of the plan"), 20000);
        QVERIFY(!panelShown());

        // Activating the item toggles the panel.
        activate();
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 10000);
        activate();
        QTRY_VERIFY_WITH_TIMEOUT(!panelShown(), 10000);

        // A second launch ends at once and shows the running one's panel.
        auto second = launch();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(m_app->state(), QProcess::Running);
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 10000);
    }

    void withoutATrayThePanelIsAWindow()
    {
        m_app = launch();
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 20000);
        QCOMPARE(m_app->state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TrayAppTest)
#include "tst_trayapp.moc"
