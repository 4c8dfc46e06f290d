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
};

QTEST_GUILESS_MAIN(SoftwareRenderingTest)
#include "tst_softwarerendering.moc"
