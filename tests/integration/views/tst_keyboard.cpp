// The panel, the settings and welcome windows and a widget from the keyboard
// alone: the focus order, its mark, Return and Space, Escape, scrolling.

#include "AppPreferences.h"
#include "ButtonKeys.h"
#include "FakeCloudflare.h"
#include "Network.h"
#include "PanelController.h"
#include "SettingsSuite.h"
#include "Storage.h"
#include "UsageScenes.h"
#include "UsageStore.h"
#include "WelcomeWindow.h"
#include "WindowTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QCoroTask>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>

Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_PanelPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_WelcomePlugin)

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

double luminance(const QColor &color)
{
    const auto channel
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
        + 0.0722 * channel(color.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QString focusedName(QQuickWindow *window)
{
    auto *focused = window->activeFocusItem();
    return focused ? focused->objectName() : QString();
}

bool isInside(QQuickItem *item, QQuickItem *ancestor)
{
    for (auto *up = item; up; up = up->parentItem()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

// The focus mark drawn in the item, when one is shown.
QQuickItem *shownMark(QQuickItem *item)
{
    for (auto *child : item->childItems()) {
        if (child->objectName() == QLatin1String("focusMark") && child->isVisible())
            return child;
    }
    return nullptr;
}

QString accessibleName(QQuickItem *item)
{
    auto *face = QAccessible::queryAccessibleInterface(item);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;
    ButtonKeys m_buttonKeys;
    AppPreferences m_preferences { Storage::fromEnvironment().preferences };
    Network m_network;

    std::unique_ptr<UsageStore> startStore()
    {
        UsageStore::Options options;
        options.refresher.network = &m_network;
        auto store = std::make_unique<UsageStore>(Storage::fromEnvironment(), options);
        if (!QTest::qWaitFor(
                [&] { return !store->refreshing() && !store->hasRunningTasks(); }, 15000))
            qWarning("The store did not settle");
        return store;
    }

    static void stop(std::unique_ptr<UsageStore> &store)
    {
        settle();
        QCoro::waitFor(store->shutdown());
        store.reset();
    }

    QQuickWindow *openPanel(PanelController &panel)
    {
        panel.show(PanelController::Style::Window);
        auto *window = showWindow(panel.window());
        if (!window)
            return nullptr;
        window->requestActivate();
        return QTest::qWaitForWindowActive(window) ? window : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        qApp->installEventFilter(&m_buttonKeys);
        // As with a screen reader running: controls then tell their states.
        QAccessible::setActive(true);
    }

    void init()
    {
        QString error;
        m_fake = startSceneFake(m_scratch, error);
        QVERIFY2(m_fake, qPrintable(error));
    }

    void cleanup() { m_fake.reset(); }

    // Tab walks the panel's controls from the first one, each drawing a mark
    // that stands out from the panel; Return and Space press them.
    void panelFocusOrderAndActivation()
    {
        QVERIFY(prepareScene(*m_fake, UsageScene::Free));
        auto store = startStore();
        {
            PanelController panel(store.get(), DesktopSession::fromEnvironment());
            auto *window = openPanel(panel);
            QVERIFY(window);
            const QStringList order { "accountMenu", "refreshButton", "dashboardButton",
                "settingsButton", "quitButton" };
            for (const auto &name : order) {
                QTest::keyClick(window, Qt::Key_Tab);
                QCOMPARE(focusedName(window), name);
                auto *mark = shownMark(window->activeFocusItem());
                QVERIFY2(mark, qPrintable(name));
                const auto markColor
                    = QQmlProperty::read(mark, QStringLiteral("border.color")).value<QColor>();
                QVERIFY2(contrast(markColor, window->color()) >= 3.0, qPrintable(name));
            }
            // Only the focused control shows its mark.
            for (const auto &name : order.mid(0, 4))
                QVERIFY(!shownMark(item(window, qPrintable(name))));

            QSignalSpy dashboard(&panel, &PanelController::dashboardRequested);
            QSignalSpy settings(&panel, &PanelController::openSettingsRequested);
            QTest::keyClick(window, Qt::Key_Backtab);
            QTest::keyClick(window, Qt::Key_Return);
            QCOMPARE(settings.size(), 1);
            QTest::keyClick(window, Qt::Key_Backtab);
            QTest::keyClick(window, Qt::Key_Space);
            QCOMPARE(dashboard.size(), 1);
            QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(dashboard.size(), 2);

            // The account menu opens from the keyboard and gives the focus back.
            auto *picker = item(window, "accountMenu");
            picker->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(window, Qt::Key_Return);
            auto *menu = object(window, "accountMenuItems");
            QTRY_VERIFY(menu->property("opened").toBool());
            QTest::keyClick(window, Qt::Key_Escape);
            QTRY_VERIFY(!menu->property("visible").toBool());
            QTRY_COMPARE(window->activeFocusItem(), picker);
            QVERIFY(panel.isShown());

            // Escape closes the panel.
            QTest::keyClick(window, Qt::Key_Escape);
            QTRY_VERIFY(!panel.isShown());
        }
        stop(store);
    }

    // Page keys scroll a panel taller than its room, and a control the
    // focus reaches is scrolled into view.
    void panelScrollsByKeys()
    {
        QVERIFY(prepareScene(*m_fake, UsageScene::Free));
        auto store = startStore();
        {
            PanelController panel(store.get(), DesktopSession::fromEnvironment());
            auto *window = openPanel(panel);
            QVERIFY(window);
            window->setProperty("heightLimit", 300);
            auto *scroller = item(window, "contentScroller");
            QTRY_VERIFY(scroller->property("scrolls").toBool());
            QTest::keyClick(window, Qt::Key_Tab);
            QCOMPARE(scroller->property("contentY").toReal(), 0.0);
            QTest::keyClick(window, Qt::Key_PageDown);
            QVERIFY(scroller->property("contentY").toReal() > 0);
            QTest::keyClick(window, Qt::Key_End);
            const auto bottom = scroller->property("contentHeight").toReal() - scroller->height();
            QCOMPARE(scroller->property("contentY").toReal(), bottom);
            QTest::keyClick(window, Qt::Key_Home);
            QCOMPARE(scroller->property("contentY").toReal(), 0.0);
        }
        stop(store);
    }

    void ownTitleBarCloses_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    // The title bar a window draws where nothing else does: its close button
    // is named for screen readers, taken by Tab and closes the window.
    void ownTitleBarCloses()
    {
        QFETCH(int, key);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Tallyglass.Gauges
            Window {
                width: 300
                height: 200
                title: "Titled"
                TitleBar {
                    width: parent.width
                    height: implicitHeight
                    visible: true
                }
            })",
            QUrl());
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(showWindow(window.get()));
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *close = window->findChild<QQuickItem *>(QStringLiteral("titleBarClose"));
        QVERIFY(close);
        QCOMPARE(accessibleName(close), QStringLiteral("Close"));
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QTRY_VERIFY(close->hasActiveFocus());
        QTest::keyClick(window.get(), Qt::Key(key));
        QTRY_VERIFY(!window->isVisible());
    }

    void settingsWindowKeys_data()
    {
        QTest::addColumn<QKeyCombination>("closer");
        QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
    }

    // The settings window scrolls by keys, keeps the focus in view, says
    // whether Advanced is open, and closes from the keyboard.
    void settingsWindowKeys()
    {
        QFETCH(QKeyCombination, closer);
        QVERIFY(prepareScene(*m_fake, UsageScene::Free));
        auto store = startStore();
        {
            QmlWindowHost host(
                QStringLiteral("Tallyglass.Settings"), QStringLiteral("SettingsWindow"));
            auto *window = showWindow(
                host.create({ { QStringLiteral("store"), QVariant::fromValue(store.get()) },
                    { QStringLiteral("preferences"),
                        QVariant::fromValue<QObject *>(&m_preferences) } }));
            QVERIFY(window);
            window->requestActivate();
            QVERIFY(QTest::qWaitForWindowActive(window));
            // Taller than the window can grow: with the section that adds an account.
            QMetaObject::invokeMethod(object(window, "accountController"), "toggleAddingAccount");
            auto *flickable = item(window, "settingsView")->parentItem()->parentItem();
            QVERIFY(flickable->inherits("QQuickFlickable"));
            QTRY_VERIFY(flickable->property("contentHeight").toReal() > flickable->height() + 40);
            QTest::keyClick(window, Qt::Key_PageDown);
            QVERIFY(flickable->property("contentY").toReal() > 0);
            QTest::keyClick(window, Qt::Key_Home);
            QCOMPARE(flickable->property("contentY").toReal(), 0.0);
            QTest::keyClick(window, Qt::Key_End);
            QVERIFY(flickable->property("contentY").toReal() > 0);
            QTest::keyClick(window, Qt::Key_Home);

            // Tab until Advanced: it is then on screen.
            auto *advanced = item(window, "advancedToggle");
            for (int i = 0; i < 60 && window->activeFocusItem() != advanced; ++i)
                QTest::keyClick(window, Qt::Key_Tab);
            QCOMPARE(window->activeFocusItem(), advanced);
            const auto top = advanced->mapToItem(flickable, QPointF(0, 0)).y();
            QVERIFY(top >= 0 && top + advanced->height() <= flickable->height());
            auto *face = QAccessible::queryAccessibleInterface(advanced);
            QVERIFY(face);
            QVERIFY(face->state().checkable);
            QVERIFY(!face->state().checked);
            QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Collapsed"));
            QTest::keyClick(window, Qt::Key_Return);
            QVERIFY(shown(window, "customWorkerField"));
            QVERIFY(face->state().checked);
            QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Expanded"));

            QTest::keyClick(window, closer.key(), closer.keyboardModifiers());
            QTRY_VERIFY(!host.window());
        }
        stop(store);
    }

    // The step change takes the focus into the new step, which says which
    // step it is; Escape closes the window.
    void welcomeStepsByKeyboard()
    {
        auto store = startStore();
        {
            WelcomeWindow welcome(store.get(), &m_preferences, nullptr, nullptr);
            welcome.show();
            auto *window = showWindow(welcome.host()->window());
            QVERIFY(window);
            window->requestActivate();
            QVERIFY(QTest::qWaitForWindowActive(window));
            auto *connectStep = item(window, "welcomeConnect");
            auto *doneStep = item(window, "welcomeDone");
            QCOMPARE(accessibleName(connectStep), QStringLiteral("Step 1 of 2"));
            auto *connection = object(window, "connectController");
            connection->setProperty("tokenDraft", QStringLiteral("welcome-token"));
            QMetaObject::invokeMethod(connection, "connectAccount");
            QTRY_VERIFY_WITH_TIMEOUT(item(window, "continueButton")->isEnabled(), 10000);
            auto *controller = object(window, "welcomeController");
            QMetaObject::invokeMethod(controller, "next");
            QVERIFY(shown(window, "welcomeDone"));
            QVERIFY(isInside(window->activeFocusItem(), doneStep));
            QCOMPARE(accessibleName(doneStep), QStringLiteral("Step 2 of 2"));
            QMetaObject::invokeMethod(controller, "back");
            QVERIFY(isInside(window->activeFocusItem(), connectStep));
            // Return on the done step's first control (a switch) still answers Done.
            QMetaObject::invokeMethod(controller, "next");
            const auto alerts
                = Storage::fromEnvironment().preferences.value(QStringLiteral("alertsEnabled"));
            QTest::keyClick(window, Qt::Key_Return);
            QTRY_VERIFY(!welcome.host()->window());
            QCOMPARE(Storage::fromEnvironment().preferences.value(QStringLiteral("alertsEnabled")),
                alerts);

            welcome.show();
            window = showWindow(welcome.host()->window());
            QVERIFY(window);
            QTest::keyClick(window, Qt::Key_Escape);
            QTRY_VERIFY(!welcome.host()->window());
        }
        stop(store);
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
