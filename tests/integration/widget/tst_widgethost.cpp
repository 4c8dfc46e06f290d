#include "FakeCloudflare.h"
#include "SettingsSuite.h"
#include "SharedStore.h"
#include "UrlOpener.h"
#include "UsageScenes.h"
#include "WidgetHost.h"
#include "WidgetPlacements.h"
#include "WidgetTimelines.h"
#include "WidgetWindow.h"

#include <QDir>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <memory>

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

class RecordingOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

QString textOf(QQuickWindow *window, const char *name)
{
    for (auto *item : window->findChildren<QQuickItem *>(QLatin1String(name))) {
        if (item->isVisible())
            return item->property("text").toString();
    }
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

class WidgetHostTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;
    RecordingOpener m_opener;

    int fetches()
    {
        int count = 0;
        for (const auto &request : m_fake->requests())
            count += request.dataset() == QLatin1String("aiInferenceAdaptiveGroups");
        return count / 2;
    }

    static bool loaded(QSignalSpy &spy, int count)
    {
        return QTest::qWaitFor([&] { return spy.size() >= count; }, 15000) && spy.size() == count;
    }

private Q_SLOTS:
    void init()
    {
        QDir(SettingsSuite::folder()).removeRecursively();
        m_opener.opened.clear();
        m_fake = std::make_unique<FakeCloudflare>();
        QVERIFY2(m_fake->isRunning(), qPrintable(m_fake->errorString()));
        QVERIFY(m_fake->useResourceFolder(m_scratch.filePath(QStringLiteral("resources")),
            QStringLiteral("dev.tallyglass"), QString()));
        QVERIFY(answerReadings(*m_fake, paidPlanMonth()));
        QVERIFY(connectScene(Plan::Paid));
    }

    void cleanup() { m_fake.reset(); }

    void showsAnEntryFromThePlugin()
    {
        WidgetHost host(&m_opener);
        QCOMPARE(host.loadPlugins(), 1);
        QCOMPARE(host.kinds(), QStringList { "Tallyglass" });
        QSignalSpy timelines(&host, &WidgetHost::timelineLoaded);
        const auto id = host.add(QStringLiteral("Tallyglass"), QStringLiteral("small"), { 30, 40 });
        auto *window = host.window(id);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->size(), QSize(170, 170));
        QVERIFY(window->flags().testFlag(Qt::WindowStaysOnBottomHint));
        QVERIFY(window->flags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(loaded(timelines, 1));
        QCOMPARE(fetches(), 1);
        QVERIFY(QQuickTest::qWaitForPolish(window));
        QCOMPARE(textOf(window, "headerTitle"),
            QLocale().standaloneMonthName(
                SharedStore::loadSnapshot()->fetchedAt.toLocalTime().date().month(),
                QLocale::ShortFormat));

        // A click beside the refresh control opens the account's dashboard.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(85, 150));
        QCOMPARE(m_opener.opened, QList<QUrl> { SharedStore::dashboardURL(sceneAccountID()) });
    }

    void refreshButtonRunsTheRefreshThenReloads()
    {
        WidgetHost host(&m_opener);
        QCOMPARE(host.loadPlugins(), 1);
        QSignalSpy timelines(&host, &WidgetHost::timelineLoaded);
        const auto id = host.add(QStringLiteral("Tallyglass"), QStringLiteral("medium"), {});
        QVERIFY(loaded(timelines, 1));
        auto *window = host.window(id);
        QVERIFY(QQuickTest::qWaitForPolish(window));
        auto *button = window->findChild<QQuickItem *>(QStringLiteral("refreshButton"));
        QVERIFY(button);
        const auto centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        QVERIFY(loaded(timelines, 2));
        QCOMPARE(fetches(), 2);
        QCOMPARE(SharedStore::defaults().value(QStringLiteral("widgetRefreshCount")).toInt(), 1);
        auto *glyph = window->findChild<QQuickItem *>(QStringLiteral("refreshGlyph"));
        QTRY_COMPARE(glyph->rotation(), 360.0);
        QVERIFY(m_opener.opened.isEmpty());
    }

    void reloadsOnTheBroadcast()
    {
        WidgetHost host(&m_opener);
        QCOMPARE(host.loadPlugins(), 1);
        QVERIFY(host.listenForBroadcast());
        QSignalSpy timelines(&host, &WidgetHost::timelineLoaded);
        host.add(QStringLiteral("Tallyglass"), QStringLiteral("small"), {});
        host.add(QStringLiteral("Tallyglass"), QStringLiteral("large"), {});
        QVERIFY(loaded(timelines, 2));
        const auto before = fetches();
        WidgetTimelines::reloadAll();
        QVERIFY(loaded(timelines, 4));
        // The snapshot is young: the reloads used it.
        QCOMPARE(fetches(), before);
    }

    void reloadsWhenThePolicySays_data()
    {
        QTest::addColumn<int>("clockAhead");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("a second before the reload") << 899 << true;
        QTest::newRow("just made") << 0 << false;
    }

    void reloadsWhenThePolicySays()
    {
        QFETCH(int, clockAhead);
        QFETCH(bool, reloads);
        auto ahead = std::make_shared<int>(clockAhead);
        WidgetHost host(
            &m_opener, [ahead] { return QDateTime::currentDateTimeUtc().addSecs(*ahead); });
        QCOMPARE(host.loadPlugins(), 1);
        QSignalSpy timelines(&host, &WidgetHost::timelineLoaded);
        host.add(QStringLiteral("Tallyglass"), QStringLiteral("small"), {});
        QVERIFY(loaded(timelines, 1));
        // From the next timeline on, the clock is right: its reload is 900 s away.
        *ahead = 0;
        QTest::qWait(2500);
        QCOMPARE(timelines.size(), reloads ? 2 : 1);
    }

    void restoresPlacedWidgets()
    {
        QList<WidgetPlacement> placed;
        {
            WidgetHost host(&m_opener);
            QCOMPARE(host.loadPlugins(), 1);
            host.add(QStringLiteral("Tallyglass"), QStringLiteral("small"), { 20, 30 });
            const auto gone
                = host.add(QStringLiteral("Tallyglass"), QStringLiteral("medium"), { 50, 60 });
            host.add(QStringLiteral("Tallyglass"), QStringLiteral("large"), { 400, 70 });
            host.remove(gone);
            placed = host.placements();
        }
        QCOMPARE(placed.size(), 2);
        WidgetHost host(&m_opener);
        QCOMPARE(host.loadPlugins(), 1);
        QSignalSpy timelines(&host, &WidgetHost::timelineLoaded);
        host.restore();
        QCOMPARE(host.placements(), placed);
        for (const auto &placement : placed) {
            auto *window = host.window(placement.id);
            QVERIFY(window);
            QCOMPARE(window->position(), placement.position);
            QCOMPARE(window->size(), WidgetHost::pixelSize(placement.size));
        }
        QVERIFY(loaded(timelines, 2));
    }
};

QTEST_MAIN(WidgetHostTest)
#include "tst_widgethost.moc"
