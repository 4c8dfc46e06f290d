#include "FakeCloudflare.h"
#include "SharedStore.h"
#include "SnapshotPublisher.h"
#include "Storage.h"
#include "TestProcesses.h"
#include "UsageScenes.h"
#include "WidgetTimelines.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

// A top-level window as the X server sees it.
struct XWindow
{
    xcb_window_t id = XCB_WINDOW_NONE;
    QSize size;
    QList<xcb_atom_t> states;
};

} // namespace

// tallyglass-widgets as a separate program on an X server of its own (Xvfb,
// no window manager) and the test's private session bus, looked at from
// outside through X.
class WidgetsAppTest : public QObject
{
    Q_OBJECT

private:
    QProcess m_xvfb;
    QString m_display;
    xcb_connection_t *m_x = nullptr;
    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;
    std::unique_ptr<QProcess> m_app;

    xcb_atom_t atom(const char *name)
    {
        auto *reply = xcb_intern_atom_reply(
            m_x, xcb_intern_atom(m_x, 0, uint16_t(std::strlen(name)), name), nullptr);
        const auto found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        auto *reply = xcb_get_property_reply(
            m_x, xcb_get_property(m_x, 0, window, name, type, 0, 1024), nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    // The mapped top-level windows whose name starts with title.
    QList<XWindow> windows(const QByteArray &title)
    {
        QList<XWindow> found;
        const auto root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
        auto *tree = xcb_query_tree_reply(m_x, xcb_query_tree(m_x, root), nullptr);
        if (!tree)
            return found;
        const auto *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            const auto id = children[i];
            auto *attributes
                = xcb_get_window_attributes_reply(m_x, xcb_get_window_attributes(m_x, id), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (!viewable
                || !property(id, atom("_NET_WM_NAME"), atom("UTF8_STRING")).startsWith(title))
                continue;
            auto *geometry = xcb_get_geometry_reply(m_x, xcb_get_geometry(m_x, id), nullptr);
            XWindow window { id, geometry ? QSize(geometry->width, geometry->height) : QSize(),
                {} };
            std::free(geometry);
            const auto states = property(id, atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
            for (qsizetype at = 0; at + 4 <= states.size(); at += 4) {
                xcb_atom_t state;
                std::memcpy(&state, states.constData() + at, 4);
                window.states.append(state);
            }
            found.append(window);
        }
        std::free(tree);
        return found;
    }

    int fetches() { return snapshotFetches(*m_fake); }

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
        m_display = startXvfb(m_xvfb);
        QVERIFY(!m_display.isEmpty());
        m_x = xcb_connect(m_display.toLatin1().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(m_x));
        QString error;
        m_fake = FakeCloudflare::start(error, m_scratch.filePath(QStringLiteral("resources")),
            QStringLiteral("dev.tallyglass"));
        QVERIFY2(m_fake, qPrintable(error));
        QVERIFY(prepareScene(*m_fake, UsageScene::Paid));
    }

    void cleanupTestCase()
    {
        quitApp();
        if (m_x)
            xcb_disconnect(m_x);
        stop(m_xvfb);
    }

    void placesAWidgetOnTheDesktopAndObeysTheBroadcast()
    {
        m_app = launch(QStringLiteral(TALLYGLASS_WIDGETS_PATH), x11Session(m_display));
        QVERIFY(m_app->waitForStarted(5000));

        // The first start places one small widget, below the others, out of
        // the taskbar and the pager.
        const QByteArray title("Tallyglass widget");
        QTRY_COMPARE_WITH_TIMEOUT(windows(title).size(), 1, 20000);
        const auto widget = windows(title).constFirst();
        QCOMPARE(widget.size, QSize(170, 170));
        for (const auto *state :
            { "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_BELOW" })
            QVERIFY2(widget.states.contains(atom(state)), state);
        QTRY_COMPARE_WITH_TIMEOUT(fetches(), 1, 20000);

        // With the stored snapshot 20 minutes old, the app's broadcast makes
        // the widget's new timeline fetch. (That a stored snapshot alone
        // fetches nothing is the widget host's own test.)
        auto snapshot = SharedStore::loadSnapshot(Storage::fromEnvironment().shared);
        QVERIFY(snapshot);
        snapshot->fetchedAt = snapshot->fetchedAt.addSecs(-20 * 60);
        QVERIFY(!QCoro::waitFor(SnapshotPublisher::save(Storage::fromEnvironment(), *snapshot)));
        WidgetTimelines::reloadAll();
        QTRY_COMPARE_WITH_TIMEOUT(fetches(), 2, 20000);

        // Launched again, the program leaves at once and the running host
        // opens its gallery: still one widget.
        const auto again = launch(QStringLiteral(TALLYGLASS_WIDGETS_PATH), x11Session(m_display));
        QVERIFY(again->waitForFinished(10000));
        QCOMPARE(again->exitStatus(), QProcess::NormalExit);
        QCOMPARE(again->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(windows("Add Widget").size(), 1, 10000);
        QCOMPARE(windows(title).size(), 1);

        quitApp();
        QTRY_VERIFY_WITH_TIMEOUT(windows(title).isEmpty(), 5000);
    }
};

QTEST_GUILESS_MAIN(WidgetsAppTest)
#include "tst_widgetsapp.moc"
