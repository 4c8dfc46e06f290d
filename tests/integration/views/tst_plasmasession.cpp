#include "FakeCloudflare.h"
#include "HeadlessPlasma.h"
#include "TestProcesses.h"
#include "UsageScenes.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
QVariant watcherProperty(const QString &name)
{
    auto call
        = QDBusMessage::createMethodCall(watcherService, QStringLiteral("/StatusNotifierWatcher"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << watcherService << name;
    const auto reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

QString describe(QRect rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

// The tray app in KDE Plasma on Wayland: KWin's virtual output, plasmashell
// with its default panel, whose system tray is the host of the icon, and
// kded serving the tray's watcher, all on the test's private session bus.
// The test clicks with a pointer of KWin's fake input.
class PlasmaSessionTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;
    HeadlessPlasma m_plasma;
    QProcess m_pointer;
    std::unique_ptr<QProcess> m_app;
    QByteArray m_appOutput;
    // The tray before the app's icon joined it.
    QRect m_trayBefore;
    // The tray icon's middle.
    QPoint m_icon;

    // The app's window (its panel, or another) shown now; empty when none.
    QRect appWindow()
    {
        const auto windows = m_plasma.windowsOf(m_app->processId());
        return windows.isEmpty() ? QRect() : windows.first().geometry;
    }

    // The menu the shell shows now: its window that is not the panel nor
    // the desktop nor a tooltip (which holds a line or two).
    QRect shellMenu()
    {
        for (const auto &window : m_plasma.windowsOf(m_plasma.shellPid())) {
            if (!window.dock && window.geometry.width() < 1280 / 2
                && window.geometry.height() > 120)
                return window.geometry;
        }
        return {};
    }

    bool pointer(const QByteArray &command)
    {
        m_pointer.write(command + '\n');
        while (!m_pointer.canReadLine()) {
            if (!m_pointer.waitForReadyRead(5000))
                return false;
        }
        return m_pointer.readLine().trimmed() == "ok";
    }

    bool clickAt(QPoint at, const char *button = "left")
    {
        return pointer("move " + QByteArray::number(at.x()) + ' ' + QByteArray::number(at.y()))
            && pointer(QByteArray("click ") + button)
            // Away, to the desktop's top left corner.
            && pointer("move 0 0");
    }

    // The app's item as the tray lists it; empty while it has none.
    QString registeredItem()
    {
        const auto items
            = watcherProperty(QStringLiteral("RegisteredStatusNotifierItems")).toStringList();
        auto *bus = QDBusConnection::sessionBus().interface();
        for (const auto &item : items) {
            if (bus->servicePid(item.section(QLatin1Char('/'), 0, 0)).value()
                == uint(m_app->processId()))
                return item;
        }
        return {};
    }

    // Whether KWin shows a window of this title, as its window search
    // (the one KRunner asks) finds it.
    bool windowShown(const QString &title)
    {
        auto call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"),
            QStringLiteral("/WindowsRunner"), QStringLiteral("org.kde.krunner1"),
            QStringLiteral("Match"));
        call << title;
        const auto reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
        const auto matches = reply.arguments().value(0).value<QDBusArgument>();
        if (reply.type() != QDBusMessage::ReplyMessage)
            return false;
        bool found = false;
        matches.beginArray();
        while (!matches.atEnd()) {
            QString id, text, icon;
            int type = 0;
            double relevance = 0;
            QVariantMap properties;
            matches.beginStructure();
            matches >> id >> text >> icon >> type >> relevance >> properties;
            matches.endStructure();
            found = found || text == title;
        }
        matches.endArray();
        return found;
    }

    // Right-clicks the icon and clicks the entry at index of its menu's
    // five (Show Usage, Refresh, Settings…, the dashboard, a separator,
    // Quit): rows alike but for the separator, about a third of a row.
    bool clickMenuEntry(int index)
    {
        if (!pointer(
                "move " + QByteArray::number(m_icon.x()) + ' ' + QByteArray::number(m_icon.y()))
            || !pointer("click right"))
            return false;
        QRect menu;
        if (!QTest::qWaitFor([&] { return (menu = shellMenu()).isValid(); }, 10000))
            return false;
        qInfo("The menu at %s", qPrintable(describe(menu)));
        const double row = menu.height() / (5 + 1.0 / 3);
        const double middle = index < 4 ? (index + 0.5) * row : menu.height() - row / 2;
        return clickAt(QPoint(menu.center().x(), menu.top() + int(middle)));
    }

    void collectOutput()
    {
        if (m_app)
            m_appOutput += m_app->readAllStandardError();
    }

private Q_SLOTS:
    void initTestCase()
    {
        const auto missing = HeadlessPlasma::missing();
        if (!missing.isEmpty())
            QSKIP(
                qPrintable(QStringLiteral("KDE Plasma is not installed (no %1): "
                                          "scripts/install-deps.sh --test installs it on Debian 13")
                               .arg(missing)));
        QVERIFY2(QFileInfo(QStringLiteral(TALLYGLASS_TEST_POINTER_PATH)).isExecutable(),
            "the test's pointer was not built: scripts/install-deps.sh --test installs "
            "libwayland-dev and plasma-wayland-protocols, which it needs");
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QString error;
        m_fake = FakeCloudflare::start(error, m_scratch.filePath(QStringLiteral("resources")),
            QStringLiteral("dev.tallyglass"));
        QVERIFY2(m_fake, qPrintable(error));
        QVERIFY(connectScene(Plan::Free));
        QVERIFY(answerReadings(*m_fake, freePlanDay()));

        QVERIFY2(m_plasma.start(), qPrintable(m_plasma.errorString()));
        // The tray is up once its watcher knows a host.
        QTRY_VERIFY_WITH_TIMEOUT(
            watcherProperty(QStringLiteral("IsStatusNotifierHostRegistered")).toBool(), 60000);
        auto session = QProcessEnvironment::systemEnvironment();
        session.insert(m_plasma.environment());
        m_pointer.setProcessEnvironment(session);
        m_pointer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_pointer.start(QStringLiteral(TALLYGLASS_TEST_POINTER_PATH),
            { QStringLiteral("1280"), QStringLiteral("800") });
        QVERIFY(m_pointer.waitForReadyRead(10000));
        QCOMPARE(m_pointer.readLine().trimmed(), QByteArray("ok"));
        QVERIFY(pointer("move 0 0"));
        QTRY_VERIFY_WITH_TIMEOUT((m_trayBefore = m_plasma.trayArea()).isValid(), 20000);
    }

    void cleanupTestCase()
    {
        if (m_app)
            stop(*m_app);
        m_pointer.closeWriteChannel();
        stop(m_pointer);
        m_plasma.stop();
    }

    void theIconAppearsInTheTray()
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(m_plasma.environment());
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        environment.insert(QStringLiteral("BROWSER"), QStringLiteral("tallyglass-no-browser"));
        m_app = launchTrayApp(
            QStringLiteral(TALLYGLASS_APP_PATH), environment, QProcess::SeparateChannels);
        QVERIFY(m_app);
        connect(m_app.get(), &QProcess::readyReadStandardError, this,
            &PlasmaSessionTest::collectOutput);
        QTRY_VERIFY_WITH_TIMEOUT(!registeredItem().isEmpty(), 30000);
        // The tray grows to the left by the new icon, its first.
        QRect tray;
        QTRY_VERIFY_WITH_TIMEOUT(
            (tray = m_plasma.trayArea()).width() > m_trayBefore.width(), 15000);
        m_icon = QPoint(tray.left() + (tray.width() - m_trayBefore.width()) / 2, tray.center().y());
        qInfo("The icon at %d,%d in the tray at %s", m_icon.x(), m_icon.y(),
            qPrintable(describe(tray)));
    }

    // Plasma calls ProvideXdgActivationToken, then Activate with the
    // pointer's position: the panel opens above the icon.
    void aLeftClickOpensThePanelByTheIcon()
    {
        QVERIFY(!m_icon.isNull());
        QVERIFY(clickAt(m_icon));
        QRect panel;
        QTRY_VERIFY_WITH_TIMEOUT((panel = appWindow()).isValid(), 15000);
        const auto tray = m_plasma.trayArea();
        const auto where = describe(panel)
            + QStringLiteral(" by the icon at %1,%2").arg(m_icon.x()).arg(m_icon.y());
        qInfo("The panel at %s", qPrintable(where));
        QVERIFY2(
            panel.left() <= m_icon.x() && m_icon.x() <= panel.right() + 8 + 1, qPrintable(where));
        // Above the panel's bar, close to it.
        QVERIFY2(
            panel.bottom() < tray.top() && tray.top() - panel.bottom() <= 32, qPrintable(where));
        // A click on the icon closes it again.
        QVERIFY(clickAt(m_icon));
        QTRY_VERIFY_WITH_TIMEOUT(!appWindow().isValid(), 10000);
    }

    void theMenusEntriesAct()
    {
        const int before = m_fake->stats().value("requests").toInt();
        QVERIFY(clickMenuEntry(1)); // Refresh
        QTRY_VERIFY_WITH_TIMEOUT(m_fake->stats().value("requests").toInt() > before, 10000);
        QVERIFY(clickMenuEntry(2)); // Settings…
        QTRY_VERIFY_WITH_TIMEOUT(windowShown(QStringLiteral("Settings — Tallyglass")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!shellMenu().isValid(), 10000);
        QVERIFY(clickMenuEntry(4)); // Quit
        QVERIFY(m_app->waitForFinished(10000));
        QCOMPARE(m_app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_app->exitCode(), 0);
    }

    void theAppPrintedNoWarning()
    {
        QVERIFY(m_app);
        collectOutput();
        QVERIFY2(m_appOutput.trimmed().isEmpty(), m_appOutput.constData());
    }
};

QTEST_GUILESS_MAIN(PlasmaSessionTest)
#include "tst_plasmasession.moc"
