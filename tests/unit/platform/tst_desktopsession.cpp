#include "DesktopSession.h"

#include <QTest>

using namespace Tallyglass;

class DesktopSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titleBars_data()
    {
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<bool>("drawnByDesktop");
        QTest::newRow("sway") << QByteArray("sway") << true;
        QTest::newRow("KDE") << QByteArray("KDE") << true;
        QTest::newRow("Hyprland") << QByteArray("Hyprland") << true;
        QTest::newRow("unknown") << QByteArray() << true;
        QTest::newRow("GNOME") << QByteArray("GNOME") << false;
        QTest::newRow("Ubuntu") << QByteArray("ubuntu:GNOME") << false;
        QTest::newRow("Flashback") << QByteArray("GNOME-Flashback:GNOME") << false;
        QTest::newRow("GNOME Classic") << QByteArray("GNOME-Classic:GNOME") << false;
    }

    void titleBars()
    {
        QFETCH(QByteArray, desktop);
        QFETCH(bool, drawnByDesktop);
        QCOMPARE(DesktopSession(desktop, u"wayland", "1").desktopDrawsTitleBars(), drawnByDesktop);
    }

    void ownTitleBars_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<QByteArray>("disableQtDecorations");
        QTest::addColumn<bool>("own");
        QTest::newRow("GNOME on Wayland")
            << QStringLiteral("wayland") << QByteArray("GNOME") << QByteArray("1") << true;
        QTest::newRow("Ubuntu on Wayland")
            << QStringLiteral("wayland") << QByteArray("ubuntu:GNOME") << QByteArray("1") << true;
        QTest::newRow("GNOME with Qt's title bars asked for")
            << QStringLiteral("wayland") << QByteArray("GNOME") << QByteArray("0") << false;
        QTest::newRow("GNOME, Qt's title bars not turned off")
            << QStringLiteral("wayland") << QByteArray("GNOME") << QByteArray() << false;
        QTest::newRow("GNOME on X11")
            << QStringLiteral("xcb") << QByteArray("GNOME") << QByteArray("1") << false;
        QTest::newRow("sway") << QStringLiteral("wayland") << QByteArray("sway") << QByteArray("1")
                              << false;
        QTest::newRow("KDE on Wayland")
            << QStringLiteral("wayland") << QByteArray("KDE") << QByteArray("1") << false;
    }

    void ownTitleBars()
    {
        QFETCH(QString, platform);
        QFETCH(QByteArray, desktop);
        QFETCH(QByteArray, disableQtDecorations);
        QFETCH(bool, own);
        QCOMPARE(
            DesktopSession(desktop, platform, disableQtDecorations).windowsDrawOwnTitleBars(), own);
    }

    void desktopAndWindowSystem_data()
    {
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("gnome");
        QTest::addColumn<bool>("kde");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("x11");
        QTest::newRow("Ubuntu on Wayland")
            << QByteArray("ubuntu:GNOME") << QStringLiteral("wayland") << true << false << true
            << false;
        QTest::newRow("Plasma on X11")
            << QByteArray("KDE") << QStringLiteral("xcb") << false << true << false << true;
        QTest::newRow("sway") << QByteArray("sway") << QStringLiteral("wayland") << false << false
                              << true << false;
        QTest::newRow("nothing named, offscreen")
            << QByteArray() << QStringLiteral("offscreen") << false << false << false << false;
    }

    void desktopAndWindowSystem()
    {
        QFETCH(QByteArray, desktop);
        QFETCH(QString, platform);
        const DesktopSession session(desktop, platform, "1");
        QTEST(session.isGnome(), "gnome");
        QTEST(session.isKde(), "kde");
        QTEST(session.isWayland(), "wayland");
        QTEST(session.isX11(), "x11");
    }

    // Where the desktop is not one whose settings program is known, there is
    // nothing to open.
    void noNotificationSettingsOnUnknownDesktops()
    {
        QVERIFY(DesktopSession("sway", u"wayland", "1").notificationSettingsCommand().isEmpty());
        QVERIFY(DesktopSession({}, u"xcb", {}).notificationSettingsCommand().isEmpty());
    }
};

QTEST_GUILESS_MAIN(DesktopSessionTest)
#include "tst_desktopsession.moc"
