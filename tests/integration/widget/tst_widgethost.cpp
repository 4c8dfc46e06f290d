#include "ButtonKeys.h"
#include "FakeCloudflare.h"
#include "Network.h"
#include "SettingsSuite.h"
#include "SharedStore.h"
#include "SnapshotPublisher.h"
#include "Storage.h"
#include "UrlOpener.h"
#include "UsageRefresher.h"
#include "UsageScenes.h"
#include "WidgetGallery.h"
#include "WidgetHost.h"
#include "WidgetPlacements.h"
#include "WidgetPlugin.h"
#include "WidgetTimelines.h"
#include "WidgetWindow.h"
#include "XdgAutostart.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QMenu>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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

// Visible somewhere in the item tree under item.
bool shown(QQuickItem *item, const char *name)
{
    for (auto *child : item->childItems()) {
        if ((child->objectName() == QLatin1String(name) && child->isVisible())
            || shown(child, name))
            return true;
    }
    return false;
}

QString textOf(QQuickWindow *window, const char *name)
{
    for (auto *item : window->findChildren<QQuickItem *>(QLatin1String(name))) {
        if (item->isVisible())
            return item->property("text").toString();
    }
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// The items named name under item, in the item tree's order.
QList<QQuickItem *> itemsNamed(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> found;
    for (auto *child : item->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        found += itemsNamed(child, name);
    }
    return found;
}

// A property of a value type (an entry, its snapshot) read through its meta-object.
QVariant gadgetProperty(const QVariant &gadget, const char *name)
{
    const auto *meta = gadget.metaType().metaObject();
    const int index = meta ? meta->indexOfProperty(name) : -1;
    return index < 0 ? QVariant() : meta->property(index).readOnGadget(gadget.constData());
}

QDateTime shownFetchedAt(WidgetWindow *window)
{
    const auto snapshot = gadgetProperty(window->view()->property("entry"), "snapshot");
    return gadgetProperty(snapshot, "fetchedAt").toDateTime();
}

// An entry's properties but its date (the placeholder is dated when made).
QVariantMap undated(const QVariant &entry)
{
    QVariantMap properties;
    const auto *meta = entry.metaType().metaObject();
    for (int i = meta ? meta->propertyOffset() : 0; meta && i < meta->propertyCount(); ++i) {
        const auto property = meta->property(i);
        if (qstrcmp(property.name(), "date") != 0)
            properties.insert(
                QLatin1String(property.name()), property.readOnGadget(entry.constData()));
    }
    return properties;
}

} // namespace

class WidgetHostTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    Network m_network;
    QTemporaryDir m_scratch;
    RecordingOpener m_opener;

    int fetches() { return snapshotFetches(*m_fake); }

    static bool loaded(QSignalSpy &spy, int count)
    {
        return QTest::qWaitFor([&] { return spy.size() >= count; }, 15000) && spy.size() == count;
    }

private Q_SLOTS:
    void init()
    {
        m_opener.opened.clear();
        QString error;
        m_fake = startSceneFake(m_scratch, error);
        QVERIFY2(m_fake, qPrintable(error));
        QVERIFY(prepareScene(*m_fake, UsageScene::Paid));
    }

    void cleanup() { m_fake.reset(); }

    void showsAnEntryFromThePlugin()
    {
        WidgetHost host(Storage::fromEnvironment().widgetPlacements, &m_opener);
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
                SharedStore::loadSnapshot(Storage::fromEnvironment().shared)
                    ->fetchedAt.toLocalTime()
                    .date()
                    .month(),
                QLocale::ShortFormat));

        // A click beside the refresh control opens the account's dashboard.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(85, 150));
        QCOMPARE(m_opener.opened, QList<QUrl> { SharedStore::dashboardURL(sceneAccountID()) });
    }

    void refreshButtonRunsTheRefreshThenReloads()
    {
        WidgetHost host(Storage::fromEnvironment().widgetPlacements, &m_opener);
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
        QCOMPARE(
            Storage::fromEnvironment().shared.value(QStringLiteral("widgetRefreshCount")).toInt(),
            1);
        auto *glyph = window->findChild<QQuickItem *>(QStringLiteral("refreshGlyph"));
        QTRY_COMPARE(glyph->rotation(), 360.0);
        QVERIFY(m_opener.opened.isEmpty());
    }

    void reloadsOnTheBroadcast()
    {
        WidgetHost host(Storage::fromEnvironment().widgetPlacements, &m_opener);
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

    // Until its first timeline a widget shows the stored reading of the
    // current scope, or a placeholder with nothing made up: no figures, no status.
    void firstEntryBeforeTheTimeline_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("a reading stored") << true;
        QTest::newRow("nothing stored") << false;
    }

    void firstEntryBeforeTheTimeline()
    {
        QFETCH(bool, stored);
        if (stored) {
            // An hour old: the timeline fetches, and the fetch is held.
            UsageRefresher::Options options;
            options.network = &m_network;
            QVERIFY(QCoro::waitFor(UsageRefresher::refresh(Storage::fromEnvironment(), 0, options))
                        .fetched);
            auto snapshot = *SharedStore::loadSnapshot(Storage::fromEnvironment().shared);
            snapshot.fetchedAt = snapshot.fetchedAt.addSecs(-3600);
            QVERIFY(!Storage::fromEnvironment().shared.setData(
                SharedStore::snapshotKey(), snapshot.toJsonBytes()));
        }
        QVERIFY(m_fake->setDefaultDelay(30000));
        WidgetHost host(Storage::fromEnvironment().widgetPlacements, &m_opener);
        QCOMPARE(host.loadPlugins(), 1);
        QSignalSpy timelines(&host, &WidgetHost::timelineLoaded);
        for (const auto size : { "small", "medium", "large" }) {
            auto *window
                = host.window(host.add(QStringLiteral("Tallyglass"), QLatin1String(size), {}));
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY(QQuickTest::qWaitForPolish(window));
            auto *view = window->view();
            QCOMPARE(shownFetchedAt(window),
                stored ? SharedStore::loadSnapshot(Storage::fromEnvironment().shared)->fetchedAt
                       : QDateTime());
            QCOMPARE(shown(view, "placeholderLayout"), !stored);
            QCOMPARE(shown(view, "setupMessage"), false);
            QCOMPARE(shown(view, "planStatusText"), stored && QLatin1String(size) != "small");
            QCOMPARE(shown(view, "ringText"), stored);
            if (!stored) {
                QCOMPARE(textOf(window, "placeholderTitle"), QStringLiteral("Tallyglass"));
                QVERIFY(!shown(view, "headerWarning"));
            }
        }
        QCOMPARE(timelines.size(), 0);
    }

    // One widget's refresh, or any process's, shows in every widget at once.
    void everyWidgetFollowsAStoredSnapshot()
    {
        WidgetHost host(Storage::fromEnvironment().widgetPlacements, &m_opener);
        QCOMPARE(host.loadPlugins(), 1);
        QSignalSpy timelines(&host, &WidgetHost::timelineLoaded);
        const auto clicked = host.add(QStringLiteral("Tallyglass"), QStringLiteral("medium"), {});
        const auto other = host.add(QStringLiteral("Tallyglass"), QStringLiteral("large"), {});
        QVERIFY(loaded(timelines, 2));
        const auto first = SharedStore::loadSnapshot(Storage::fromEnvironment().shared)->fetchedAt;
        QCOMPARE(shownFetchedAt(host.window(other)), first);
        // The refresh's stamp must be able to differ from the first.
        QTRY_VERIFY(QDateTime::currentDateTimeUtc() > first);
        auto *window = host.window(clicked);
        QVERIFY(QQuickTest::qWaitForPolish(window));
        auto *button = window->findChild<QQuickItem *>(QStringLiteral("refreshButton"));
        QVERIFY(button);
        QTest::mouseClick(window, Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QTRY_VERIFY(
            SharedStore::loadSnapshot(Storage::fromEnvironment().shared)->fetchedAt > first);
        const auto second = SharedStore::loadSnapshot(Storage::fromEnvironment().shared)->fetchedAt;
        QTRY_COMPARE(shownFetchedAt(host.window(other)), second);
        QVERIFY(loaded(timelines, 3));
        QCOMPARE(timelines.last().first().toString(), clicked);

        // A snapshot another process stores shows at once, without a fetch.
        const auto fetched = fetches();
        auto later = *SharedStore::loadSnapshot(Storage::fromEnvironment().shared);
        later.fetchedAt = later.fetchedAt.addSecs(60);
        QVERIFY(!QCoro::waitFor(SnapshotPublisher::save(Storage::fromEnvironment(), later)));
        QTRY_COMPARE(shownFetchedAt(host.window(other)), later.fetchedAt);
        QTRY_COMPARE(shownFetchedAt(host.window(clicked)), later.fetchedAt);
        QCOMPARE(fetches(), fetched);
        QCOMPARE(timelines.size(), 3);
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
        WidgetHost host(Storage::fromEnvironment().widgetPlacements, &m_opener,
            [ahead] { return QDateTime::currentDateTimeUtc().addSecs(*ahead); });
        QCOMPARE(host.loadPlugins(), 1);
        QSignalSpy timelines(&host, &WidgetHost::timelineLoaded);
        host.add(QStringLiteral("Tallyglass"), QStringLiteral("small"), {});
        QVERIFY(loaded(timelines, 1));
        // From the next timeline on, the clock is right: its reload is 900 s away.
        *ahead = 0;
        const auto timers = host.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(timers.size(), 1);
        QTimer *reload = timers.first();
        QVERIFY(reload->isActive());
        if (reloads) {
            QVERIFY2(reload->remainingTime() <= 5000,
                qPrintable(QString::number(reload->remainingTime())));
            QVERIFY(loaded(timelines, 2));
        }
        QCOMPARE(timelines.size(), reloads ? 2 : 1);
        // The next reload is the policy's 900 s away, not sooner.
        QVERIFY(reload->isActive());
        QVERIFY2(reload->remainingTime() > 890 * 1000,
            qPrintable(QString::number(reload->remainingTime())));
    }

    void galleryOpensBeforeAnyWidgetIsPlaced()
    {
        WidgetHost host(Storage::fromEnvironment().widgetPlacements, &m_opener);
        QCOMPARE(host.loadPlugins(), 1);
        host.openGallery({});
        QPointer<WidgetGallery> gallery = host.gallery();
        QVERIFY(gallery);
        QVERIFY(QTest::qWaitForWindowExposed(gallery));
        QCOMPARE(itemsNamed(gallery->contentItem(), QStringLiteral("galleryPreview")).size(), 3);
    }

    void galleryShowsEachSizeAndPlacesTheChosenOne()
    {
        WidgetHost host(Storage::fromEnvironment().widgetPlacements, &m_opener);
        QCOMPARE(host.loadPlugins(), 1);
        const auto first = host.add(QStringLiteral("Tallyglass"), QStringLiteral("small"), {});
        const std::unique_ptr<QMenu> menu(host.contextMenu(first, { 300, 200 }));
        auto *addAction = menu->findChild<QAction *>(QStringLiteral("addWidget"));
        QVERIFY(addAction);
        addAction->trigger();
        QPointer<WidgetGallery> gallery = host.gallery();
        QVERIFY(gallery);
        QVERIFY(QTest::qWaitForWindowExposed(gallery));
        QVERIFY(QQuickTest::qWaitForPolish(gallery));

        const auto previews = itemsNamed(gallery->contentItem(), QStringLiteral("galleryPreview"));
        QCOMPARE(previews.size(), 3);
        const QStringList sizes { "small", "medium", "large" };
        for (int i = 0; i < 3; ++i) {
            auto *slot = previews.at(i);
            QCOMPARE(slot->property("size").toString(), sizes.at(i));
            QCOMPARE(slot->size(), QSizeF(WidgetHost::pixelSize(sizes.at(i))) / 2);
            QCOMPARE(slot->childItems().size(), 1);
            auto *view = slot->childItems().constFirst();
            QCOMPARE(view->property("size").toString(), sizes.at(i));
            const auto sample = undated(host.plugin(QStringLiteral("Tallyglass"))->preview());
            QCOMPARE(sample.size(), 7);
            QVERIFY(sample.value(QStringLiteral("hasSnapshot")).toBool());
            QCOMPARE(undated(view->property("entry")), sample);
            QCOMPARE(view->scale(), WidgetGallery::previewScale);
            QVERIFY(!view->isEnabled());
        }
        QStringList names;
        for (auto *name : itemsNamed(gallery->contentItem(), QStringLiteral("gallerySizeName")))
            names.append(name->property("text").toString());
        QCOMPARE(names, (QStringList { "Small", "Medium", "Large" }));

        // Choosing the medium tile places a medium widget where the menu was
        // opened, and closes the gallery.
        auto *tile = previews.at(1);
        while (tile && tile->objectName() != QLatin1String("galleryTile"))
            tile = tile->parentItem();
        QVERIFY(tile);
        const auto centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2));
        QTest::mouseClick(gallery, Qt::LeftButton, {}, centre.toPoint());
        QCOMPARE(host.placements().size(), 2);
        const auto added = host.placements().constLast();
        QCOMPARE(added.size, QStringLiteral("medium"));
        QCOMPARE(added.position, QPoint(300, 200));
        QVERIFY(host.window(added.id));
        QTRY_VERIFY(!gallery);
    }

    // A widget takes the keyboard's focus: Tab reaches its refresh button,
    // marked, which Return presses; the Menu key and Shift+F10 ask for the menu.
    void widgetTakesTheKeyboard()
    {
        WidgetHost host(Storage::fromEnvironment().widgetPlacements, &m_opener);
        QCOMPARE(host.loadPlugins(), 1);
        QSignalSpy timelines(&host, &WidgetHost::timelineLoaded);
        const auto id = host.add(QStringLiteral("Tallyglass"), QStringLiteral("medium"), {});
        QVERIFY(loaded(timelines, 1));
        auto *window = host.window(id);
        QVERIFY(!window->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(QQuickTest::qWaitForPolish(window));
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // As the host's main installs it.
        ButtonKeys buttonKeys;
        qApp->installEventFilter(&buttonKeys);
        QTest::keyClick(window, Qt::Key_Tab);
        auto *button = window->activeFocusItem();
        QVERIFY(button);
        QCOMPARE(button->objectName(), QStringLiteral("refreshButton"));
        const auto marks = itemsNamed(button, QStringLiteral("focusMark"));
        QCOMPARE(marks.size(), 1);
        QVERIFY(marks.first()->isVisible());
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(loaded(timelines, 2));

        QSignalSpy menus(window, &WidgetWindow::contextMenuRequested);
        // The menu runs its own loop: closed as soon as it shows.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto *popup = QApplication::activePopupWidget())
                popup->close();
        });
        closer.start(10);
        QTest::keyClick(window, Qt::Key_Menu);
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(menus.size(), 2);
        QVERIFY(window->geometry().contains(menus.first().first().toPoint()));
    }

    // The gallery's tiles are buttons: Tab reaches them, Return chooses one.
    void galleryByKeyboard()
    {
        WidgetHost host(Storage::fromEnvironment().widgetPlacements, &m_opener);
        QCOMPARE(host.loadPlugins(), 1);
        const auto first = host.add(QStringLiteral("Tallyglass"), QStringLiteral("small"), {});
        const std::unique_ptr<QMenu> menu(host.contextMenu(first, { 300, 200 }));
        menu->findChild<QAction *>(QStringLiteral("addWidget"))->trigger();
        QPointer<WidgetGallery> gallery = host.gallery();
        QVERIFY(gallery);
        QVERIFY(QTest::qWaitForWindowExposed(gallery));
        QVERIFY(QQuickTest::qWaitForPolish(gallery));
        gallery->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(gallery));
        const QStringList sizes { "Small", "Medium" };
        for (const auto &size : sizes) {
            QTest::keyClick(gallery, Qt::Key_Tab);
            auto *tile = gallery->activeFocusItem();
            QVERIFY(tile);
            QCOMPARE(tile->objectName(), QStringLiteral("galleryTile"));
            auto *face = QAccessible::queryAccessibleInterface(tile);
            QVERIFY(face);
            QCOMPARE(face->role(), QAccessible::Button);
            QVERIFY2(face->text(QAccessible::Name).endsWith(QStringLiteral(", ") + size),
                qPrintable(face->text(QAccessible::Name)));
            QVERIFY(itemsNamed(tile, QStringLiteral("focusMark")).first()->isVisible());
        }
        QTest::keyClick(gallery, Qt::Key_Return);
        QCOMPARE(host.placements().size(), 2);
        QCOMPARE(host.placements().constLast().size, QStringLiteral("medium"));
        QTRY_VERIFY(!gallery);
    }

    void launchAtLoginWritesTheHostsEntry()
    {
        WidgetHost host(Storage::fromEnvironment().widgetPlacements, &m_opener);
        QCOMPARE(host.loadPlugins(), 1);
        const auto id = host.add(QStringLiteral("Tallyglass"), QStringLiteral("small"), {});
        const auto path = XdgAutostart::entryPath(QStringLiteral("dev.tallyglass.Widgets"));
        QVERIFY(path.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/"));
        QFile::remove(path);
        const auto launchAction = [&](QMenu &menu) {
            return menu.findChild<QAction *>(QStringLiteral("launchAtLogin"));
        };

        const std::unique_ptr<QMenu> off(host.contextMenu(id, {}));
        QVERIFY(launchAction(*off)->isCheckable());
        QVERIFY(!launchAction(*off)->isChecked());
        launchAction(*off)->trigger();
        QFile entry(path);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const auto text = entry.readAll();
        entry.close();
        const auto program = QCoreApplication::applicationFilePath().toUtf8();
        const auto exec = "Exec=\"" + program + "\"\n";
        const auto tryExec = "TryExec=" + program + "\n";
        for (const QByteArray &line : { QByteArray("[Desktop Entry]\n"), exec, tryExec,
                 QByteArray("Name=Tallyglass Widgets\n") })
            QVERIFY2(text.contains(line), line.constData());
        // The host needs no tray; the app's own entry is left alone.
        QVERIFY(!text.contains("X-LXQt-Need-Tray"));
        QVERIFY(!QFile::exists(XdgAutostart::entryPath(XdgAutostart::applicationId())));

        const std::unique_ptr<QMenu> on(host.contextMenu(id, {}));
        QVERIFY(launchAction(*on)->isChecked());
        launchAction(*on)->trigger();
        QVERIFY(!QFile::exists(path));
    }

    void restoresPlacedWidgets()
    {
        QList<WidgetPlacement> placed;
        {
            WidgetHost host(Storage::fromEnvironment().widgetPlacements, &m_opener);
            QCOMPARE(host.loadPlugins(), 1);
            QSignalSpy timelines(&host, &WidgetHost::timelineLoaded);
            host.add(QStringLiteral("Tallyglass"), QStringLiteral("small"), { 20, 30 });
            const auto gone
                = host.add(QStringLiteral("Tallyglass"), QStringLiteral("medium"), { 50, 60 });
            host.add(QStringLiteral("Tallyglass"), QStringLiteral("large"), { 400, 70 });
            // No request of this host is left running beside the next one's.
            QVERIFY(loaded(timelines, 3));
            host.remove(gone);
            placed = host.placements();
        }
        QCOMPARE(placed.size(), 2);
        WidgetHost host(Storage::fromEnvironment().widgetPlacements, &m_opener);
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
