#include "SoftwareRendering.h"

#include <QTest>

using namespace Tallyglass;

class SoftwareRenderingTest : public QObject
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
        QCOMPARE(desktopDrawsTitleBars(desktop), drawnByDesktop);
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
        QCOMPARE(windowsDrawOwnTitleBars(platform, desktop, disableQtDecorations), own);
    }

    // Qt's Wayland title bars load the GL stack: they are off unless asked for.
    void qtTitleBarsTurnedOff_data()
    {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("unset") << QByteArray() << QByteArray("1");
        QTest::newRow("asked for") << QByteArray("0") << QByteArray("0");
    }

    void qtTitleBarsTurnedOff()
    {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, kept);
        qunsetenv("QT_QUICK_BACKEND");
        if (given.isNull())
            qunsetenv("QT_WAYLAND_DISABLE_WINDOWDECORATION");
        else
            qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", given);
        useSoftwareRendering();
        QCOMPARE(qgetenv("QT_WAYLAND_DISABLE_WINDOWDECORATION"), kept);
    }
};

QTEST_GUILESS_MAIN(SoftwareRenderingTest)
#include "tst_softwarerendering.moc"
