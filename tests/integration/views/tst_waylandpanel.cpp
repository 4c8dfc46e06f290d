#include "FakeCloudflare.h"
#include "HeadlessSway.h"
#include "StatusNotifierWatcher.h"
#include "TestProcesses.h"
#include "UsageScenes.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Tallyglass;
using namespace Tallyglass::Test;

// The tray app on Wayland: a headless sway, and the test's private session
// bus, where the test plays the tray.
class WaylandPanelTest : public QObject
{
    Q_OBJECT

private:
    HeadlessSway m_sway;
    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;
    StatusNotifierWatcher m_watcher;
    std::unique_ptr<QProcess> m_app;

    QDBusMessage callItem(const QString &method, const QVariantList &arguments)
    {
        auto call = QDBusMessage::createMethodCall(m_watcher.itemService(),
            QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"),
            method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    }

    void activate() { callItem(QStringLiteral("Activate"), { 0, 0 }); }

    // A window in sway's tree, or a layer-shell surface (where the app was
    // built with LayerShellQt) drawn in the otherwise empty corner of the
    // output nearest the tray.
    bool panelShown() const
    {
        return m_sway.windowShown(QStringLiteral("Tallyglass"))
            || m_sway.drawsIn(QRect(640, 0, 640, 400));
    }

    // The first library of the GL stack the process has mapped; empty when
    // none is, "unreadable" when its map cannot be read.
    static QByteArray glMapped(qint64 pid)
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        if (!maps.open(QIODevice::ReadOnly))
            return "unreadable";
        const auto mapped = maps.readAll();
        if (!mapped.contains("libQt6Quick"))
            return "unreadable: no libQt6Quick";
        for (const char *library : { "libEGL_mesa", "libLLVM", "swrast_dri", "libgbm" }) {
            if (mapped.contains(library))
                return library;
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY2(m_sway.start(), qPrintable(m_sway.errorString()));
        QString error;
        m_fake = FakeCloudflare::start(error, m_scratch.filePath(QStringLiteral("resources")),
            QStringLiteral("dev.tallyglass"));
        QVERIFY2(m_fake, qPrintable(error));
        QVERIFY(connectScene(Plan::Free));
        QVERIFY(answerReadings(*m_fake, freePlanDay()));
    }

    void cleanupTestCase()
    {
        if (m_app)
            stop(*m_app);
        m_sway.stop();
    }

    // Drawn in software, the panel needs no GL: its first opening must not
    // map Mesa's EGL and LLVM (about 50 MB that stay).
    void firstOpeningLoadsNoGL()
    {
        QVERIFY(m_watcher.start(QDBusConnection::sessionBus()));
        m_app = launchTrayApp(QStringLiteral(TALLYGLASS_APP_PATH), m_sway.environment());
        QTRY_VERIFY_WITH_TIMEOUT(!m_watcher.itemService().isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_watcher.itemTooltipTitle().contains(u'%'), 20000);
        QVERIFY(!panelShown());

        activate();
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 10000);
        QCOMPARE(glMapped(m_app->processId()), QByteArray());

        activate();
        QTRY_VERIFY_WITH_TIMEOUT(!panelShown(), 10000);
        QCOMPARE(m_app->state(), QProcess::Running);
    }

    // A panel closed while the compositor answers its last frame: Qt 6.4's
    // Wayland client freed that frame's callback twice and the app aborted,
    // about once in a few hundred closings.
    void closingRightAfterOpeningKeepsTheAppRunning()
    {
        QVERIFY(m_app);
        for (int i = 0; i < 30 && m_app->state() == QProcess::Running; ++i) {
            activate();
            QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 10000);
            activate();
            QTRY_VERIFY_WITH_TIMEOUT(!panelShown(), 10000);
        }
        QCOMPARE(m_app->state(), QProcess::Running);
    }

    // Plasma hands the item an xdg-activation token before each Activate,
    // for the window the click opens: taken, and the panel opens with it.
    void theTraysActivationTokenIsTaken()
    {
        QVERIFY(m_app);
        const auto reply = callItem(
            QStringLiteral("ProvideXdgActivationToken"), { QStringLiteral("tallyglass-test-1") });
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        activate();
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 10000);
        activate();
        QTRY_VERIFY_WITH_TIMEOUT(!panelShown(), 10000);
        QCOMPARE(m_app->state(), QProcess::Running);
    }

    // The desktop widgets run all day: drawn in software too, they must not
    // map the GL stack either.
    void widgetsLoadNoGL()
    {
        auto widgets = launch(QStringLiteral(TALLYGLASS_WIDGETS_PATH), m_sway.environment());
        // Qt adds the application's display name to the window's title.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_sway.windowShown(QStringLiteral("Tallyglass widget — Tallyglass Widgets")), 20000);
        QCOMPARE(glMapped(widgets->processId()), QByteArray());
        stop(*widgets);
    }
};

QTEST_GUILESS_MAIN(WaylandPanelTest)
#include "tst_waylandpanel.moc"
