#include "SoftwareRendering.h"

#include <QTest>

using namespace Tallyglass;

class SoftwareRenderingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
