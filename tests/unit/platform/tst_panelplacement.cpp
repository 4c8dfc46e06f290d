#include "PanelPlacement.h"

#include <QMargins>
#include <QTest>

using namespace Tallyglass;

class PanelPlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("position");
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("under an icon at the top")
            << QRect(1800, 0, 24, 24) << QRect(0, 24, 1920, 1056) << QPoint(1572, 32);
        QTest::newRow("above an icon at the bottom")
            << QRect(1000, 1050, 24, 30) << QRect(0, 0, 1920, 1050) << QPoint(841, 642);
        QTest::newRow("taskbar at the bottom")
            << QRect() << QRect(0, 0, 1920, 1040) << QPoint(1572, 632);
        QTest::newRow("taskbar at the top")
            << QRect() << QRect(0, 30, 1920, 1050) << QPoint(1572, 38);
        QTest::newRow("taskbar on the left")
            << QRect() << QRect(48, 0, 1872, 1080) << QPoint(56, 8);
        QTest::newRow("no taskbar seen") << QRect() << screen << QPoint(1572, 8);
    }

    void placement()
    {
        QFETCH(QRect, anchor);
        QFETCH(QRect, available);
        QTEST(
            panelPosition(QSize(340, 400), anchor, QRect(0, 0, 1920, 1080), available), "position");
    }

    void heightLimit_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("limit");
        QTest::newRow("a bar Qt knows of")
            << QRect(0, 0, 1920, 1080) << QRect(0, 30, 1920, 1050) << 1034;
        // Wayland, 1280x800 at scale 2: a centred panel clears a 30 px bar.
        QTest::newRow("no bar known") << QRect(0, 0, 640, 400) << QRect(0, 0, 640, 400) << 304;
        QTest::newRow("too small") << QRect(0, 0, 640, 10) << QRect(0, 0, 640, 10) << 0;
    }

    void heightLimit()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(int, limit);
        QCOMPARE(panelHeightLimit(screen, available), limit);
        // Centred on the screen, nothing of it lies under a 30 px bar.
        if (available == screen && limit > 0)
            QVERIFY((screen.height() - limit) / 2 >= 30);
    }

    // On Wayland the layer shell keeps the panel in a corner: by the icon
    // where the host said where it is (Plasma's Activate does).
    void layerMargins_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QMargins>("margins");
        // Plasma's bottom bar, as its Activate says.
        QTest::newRow("icon near the right edge")
            << QRect(1118, 772, 1, 1) << QMargins(932, 8, 8, 8);
        QTest::newRow("icon mid-bar") << QRect(700, 772, 1, 1) << QMargins(530, 8, 410, 8);
        QTest::newRow("icon top left") << QRect(10, 5, 1, 1) << QMargins(8, 8, 932, 8);
        QTest::newRow("not known") << QRect() << QMargins(8, 8, 8, 8);
    }

    void layerMargins()
    {
        QFETCH(QRect, anchor);
        QTEST(panelLayerMargins(QSize(340, 400), anchor, QRect(0, 0, 1280, 800)), "margins");
    }

    // The corner a compositor keeps the panel in (Wayland's layer shell).
    void corner_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<Qt::Edges>("edges");
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("icon top right")
            << QRect(1800, 0, 24, 24) << screen << (Qt::TopEdge | Qt::RightEdge);
        QTest::newRow("icon top left")
            << QRect(40, 2, 24, 24) << screen << (Qt::TopEdge | Qt::LeftEdge);
        QTest::newRow("icon bottom left")
            << QRect(100, 1050, 24, 30) << screen << (Qt::BottomEdge | Qt::LeftEdge);
        QTest::newRow("click bottom right")
            << QRect(1500, 1070, 1, 1) << screen << (Qt::BottomEdge | Qt::RightEdge);
        QTest::newRow("taskbar at the bottom")
            << QRect() << QRect(0, 0, 1920, 1040) << (Qt::BottomEdge | Qt::RightEdge);
        QTest::newRow("taskbar on the left")
            << QRect() << QRect(48, 0, 1872, 1080) << (Qt::TopEdge | Qt::LeftEdge);
        QTest::newRow("nothing known") << QRect() << screen << (Qt::TopEdge | Qt::RightEdge);
    }

    void corner()
    {
        QFETCH(QRect, anchor);
        QFETCH(QRect, available);
        QTEST(panelCorner(anchor, QRect(0, 0, 1920, 1080), available), "edges");
    }
};

QTEST_GUILESS_MAIN(PanelPlacementTest)
#include "tst_panelplacement.moc"
