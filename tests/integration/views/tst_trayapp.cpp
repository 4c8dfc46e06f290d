#include "DBusMenuLayout.h"
#include "DBusMenuTypes.h"
#include "DesktopStyle.h"
#include "FakeCloudflare.h"
#include "StatusNotifierWatcher.h"
#include "TestProcesses.h"
#include "UsageScenes.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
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
        return launchTrayApp(QStringLiteral(TALLYGLASS_APP_PATH), x11Session(m_display));
    }

    QByteArray windowInfo(const QStringList &arguments)
    {
        QProcess info;
        info.start(QStringLiteral("xwininfo"),
            QStringList { QStringLiteral("-display"), m_display } + arguments);
        info.waitForFinished(5000);
        return info.readAllStandardOutput();
    }

    // What xwininfo says of the mapped top-level window with this title; empty
    // when there is none. Looking one up by name is not enough: Qt's hidden
    // client-leader window carries the same name and may be found first.
    QByteArray shownWindow(const QString &title = QStringLiteral("Tallyglass"))
    {
        const QRegularExpression titled(
            QStringLiteral(R"(^\s*(0x[0-9a-f]+) "%1":)").arg(QRegularExpression::escape(title)),
            QRegularExpression::MultilineOption);
        const auto tree = QString::fromUtf8(
            windowInfo({ QStringLiteral("-root"), QStringLiteral("-children") }));
        for (const auto &match : titled.globalMatch(tree)) {
            const auto info = windowInfo({ QStringLiteral("-id"), match.captured(1) });
            if (info.contains("IsViewable"))
                return info;
        }
        return {};
    }

    bool panelShown() { return !shownWindow().isEmpty(); }

    // The panel's frame as xwininfo reports it.
    QRect panelFrame()
    {
        const auto info = QString::fromUtf8(shownWindow());
        const auto number = [&](const char *label) {
            const QRegularExpression line(QLatin1String(label) + QStringLiteral(R"(:\s*(-?\d+))"));
            return line.match(info).captured(1).toInt();
        };
        return { number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
            number("Height") };
    }

    QDBusMessage callItem(const QString &interface, const QString &method,
        const QVariantList &arguments, const QString &path = QStringLiteral("/StatusNotifierItem"))
    {
        auto call
            = QDBusMessage::createMethodCall(m_watcher.itemService(), path, interface, method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    }

    void activate(QPoint at = {})
    {
        callItem(QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"),
            { at.x(), at.y() });
    }

    // The item's menu path and its entries' ids by label, as a tray reads them.
    QString menuPath()
    {
        const auto reply
            = callItem(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                { QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Menu") });
        return reply.arguments()
            .value(0)
            .value<QDBusVariant>()
            .variant()
            .value<QDBusObjectPath>()
            .path();
    }

    QHash<QString, int> menuEntries(const QString &path)
    {
        const auto reply = callItem(QStringLiteral("com.canonical.dbusmenu"),
            QStringLiteral("GetLayout"), { 0, -1, QStringList() }, path);
        return Test::menuEntries(reply);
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
        registerDBusMenuTypes();
        m_display = startXvfb(m_xvfb);
        QVERIFY(!m_display.isEmpty());
        QString error;
        m_fake = FakeCloudflare::start(error, m_scratch.filePath(QStringLiteral("resources")),
            QStringLiteral("dev.tallyglass"));
        QVERIFY2(m_fake, qPrintable(error));
        QVERIFY(prepareScene(*m_fake, UsageScene::Free));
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

    // The windows and Qt Quick are loaded with the first window, not before.
    void atRestTheAppLoadsNoWindows()
    {
        QVERIFY(m_watcher.start(QDBusConnection::sessionBus()));
        m_app = launch();
        QTRY_COMPARE_WITH_TIMEOUT(m_watcher.itemTooltipTitle(),
            QStringLiteral("Tallyglass: KV writes at 91% of the plan"), 20000);
        const auto mapped = [this] {
            QFile maps(QStringLiteral("/proc/%1/maps").arg(m_app->processId()));
            return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
        };
        const auto atRest = mapped();
        QVERIFY(atRest.contains("libtallyglass-app.so"));
        QList<const char *> unloaded { "tallyglass-windows.so", "libQt6Quick.so", "libQt6Qml.so" };
        // KDE's Qt Quick style, where it is installed, needs a QApplication
        // from the start.
        if (!DesktopStyle::needsWidgets())
            unloaded.append("libQt6Widgets.so");
        for (const char *library : unloaded)
            QVERIFY2(!atRest.contains(library), library);

        activate();
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 10000);
        const auto withPanel = mapped();
        QVERIFY(withPanel.contains("tallyglass-windows.so"));
        QVERIFY(withPanel.contains("libQt6Quick.so"));
    }

    void withoutATrayThePanelIsAWindow()
    {
        m_app = launch();
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 20000);
        QCOMPARE(m_app->state(), QProcess::Running);
    }

    // The bar hosting the tray starts after the app, and starts again later.
    void aTrayStartingLateGetsTheIcon()
    {
        m_app = launch();
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 20000);
        for (int round = 0; round < 2; ++round) {
            QElapsedTimer clock;
            clock.start();
            QVERIFY(m_watcher.start(QDBusConnection::sessionBus()));
            QTRY_VERIFY_WITH_TIMEOUT(!m_watcher.itemService().isEmpty(), 2000);
            qInfo("Registered %lld ms after the tray appeared", qint64(clock.elapsed()));
            // The window stood in for the icon: it goes.
            QTRY_VERIFY_WITH_TIMEOUT(!panelShown(), 5000);
            m_watcher.stop();
        }
    }

    // A tray's click says where the icon is; X11 lets the app place its panel there.
    void thePanelOpensWhereTheIconWasClicked()
    {
        QVERIFY(m_watcher.start(QDBusConnection::sessionBus()));
        m_app = launch();
        QTRY_VERIFY_WITH_TIMEOUT(!m_watcher.itemService().isEmpty(), 20000);
        // A bar at the top, near the right; then one at the bottom, near the left.
        for (const QPoint icon : { QPoint(1100, 12), QPoint(200, 790) }) {
            activate(icon);
            QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 10000);
            const auto frame = panelFrame();
            const bool below = frame.top() > icon.y() && frame.top() < icon.y() + 40;
            const bool above = frame.bottom() < icon.y() && frame.bottom() > icon.y() - 40;
            QVERIFY2(frame.left() <= icon.x() && frame.right() >= icon.x()
                    && (icon.y() < 400 ? below : above),
                qPrintable(QStringLiteral("%1,%2 %3x%4")
                               .arg(frame.x())
                               .arg(frame.y())
                               .arg(frame.width())
                               .arg(frame.height())));
            activate(icon);
            QTRY_VERIFY_WITH_TIMEOUT(!panelShown(), 10000);
        }
    }

    void theMenuOpensTheSettings()
    {
        QVERIFY(m_watcher.start(QDBusConnection::sessionBus()));
        m_app = launch();
        QTRY_VERIFY_WITH_TIMEOUT(!m_watcher.itemService().isEmpty(), 20000);
        const auto path = menuPath();
        QVERIFY(!path.isEmpty());
        const auto entries = menuEntries(path);
        QCOMPARE(QSet<QString>(entries.keyBegin(), entries.keyEnd()),
            (QSet<QString> { "Show Usage", "Refresh", "Settings…", "Open the Cloudflare dashboard",
                "", "Quit Tallyglass" }));
        callItem(QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"),
            { entries.value(QStringLiteral("Settings…")), QStringLiteral("clicked"),
                QVariant::fromValue(QDBusVariant(0)), 0u },
            path);
        // The desktop's name once in the title, as the desktop adds it.
        QTRY_VERIFY_WITH_TIMEOUT(
            !shownWindow(QStringLiteral("Settings — Tallyglass")).isEmpty(), 10000);
    }

    // Hosts that open the menu on a left click (GNOME's) leave the panel one
    // click away: the menu's first entry. Waybar sends its clicks as a group.
    void theMenusFirstEntryShowsThePanel()
    {
        QVERIFY(m_watcher.start(QDBusConnection::sessionBus()));
        m_app = launch();
        // Up, with the tray's answer in: a panel asked for before it would
        // be the stand-in window, which the tray's answer closes.
        QTRY_VERIFY_WITH_TIMEOUT(m_watcher.itemTooltipTitle().contains(u'%'), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_watcher.hostQueries() > 0, 20000);
        const auto path = menuPath();
        const auto entries = menuEntries(path);
        const int first = *std::min_element(entries.cbegin(), entries.cend());
        QCOMPARE(entries.key(first), QStringLiteral("Show Usage"));
        const QList<DBusMenuEvent> clicked { { first, QStringLiteral("clicked"), QDBusVariant(0),
            0 } };
        const auto reply = callItem(QStringLiteral("com.canonical.dbusmenu"),
            QStringLiteral("EventGroup"), { QVariant::fromValue(clicked) }, path);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 20000);
        // Showing it again leaves it open; a click on the icon still closes it.
        callItem(QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("EventGroup"),
            { QVariant::fromValue(clicked) }, path);
        QVERIFY(!QTest::qWaitFor([this] { return !panelShown(); }, 1000));
        activate();
        QTRY_VERIFY_WITH_TIMEOUT(!panelShown(), 10000);
    }
};

QTEST_GUILESS_MAIN(TrayAppTest)
#include "tst_trayapp.moc"
