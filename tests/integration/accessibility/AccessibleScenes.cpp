// tallyglass-accessible-scenes SCENE: shows one view of the programs on the
// xcb platform, with Qt's accessibility bridge on, and acts on the commands
// read from its input, one a line, answering each with "ok" once done:
//   type TEXT   types TEXT into the focused control
//   clear       selects all of the focused control's text and deletes it
//   forget      empties the connect controller's token draft, as connecting does
//   key NAME    presses a key (Tab, Return, Escape)
//   title TEXT  renames the window, an event that follows the ones before it
//   fail        starts a refresh that fails, so that the panel shows a problem
// SCENE: welcome, settings (both not connected), panel (the free plan's busy day, with a
// half-failed row), widget-small, widget-medium, widget-large.

#include "AppPreferences.h"
#include "ButtonKeys.h"
#include "EntryView.h"
#include "FakeCloudflare.h"
#include "Network.h"
#include "PanelController.h"
#include "QmlWindowHost.h"
#include "SampleSnapshot.h"
#include "SecretTextAccessible.h"
#include "SettingsSuite.h"
#include "Storage.h"
#include "UsageEntry.h"
#include "UsageScenes.h"
#include "UsageStore.h"
#include "WelcomeWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCoroTask>
#include <QDir>
#include <QKeySequence>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <cstdio>
#include <memory>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_PanelPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_WelcomePlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_WidgetPlugin)

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

void answer(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

int fail(const QString &why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    return 1;
}

QQuickItem *itemNamed(QQuickItem *parent, const QString &name)
{
    for (auto *child : parent->childItems()) {
        if (child->objectName() == name)
            return child;
        if (auto *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

void waitIdle(UsageStore &store)
{
    QDeadlineTimer deadline(20000);
    while ((store.hasRunningTasks() || store.refreshing()) && !deadline.hasExpired())
        QTest::qWait(20);
}

Qt::Key keyNamed(const QString &name)
{
    const QKeySequence sequence(name);
    return sequence.isEmpty() ? Qt::Key_unknown : sequence[0].key();
}

// A widget of one size, drawn from the gallery's sample snapshot.
std::unique_ptr<QQuickWindow> widgetWindow(QQmlEngine &engine, const QString &size)
{
    QQmlComponent component(
        &engine, QUrl(QStringLiteral("qrc:/qt/qml/Tallyglass/Widget/UsageWidgetView.qml")));
    const UsageEntry entry { sampleSnapshot().fetchedAt, sampleSnapshot(), std::nullopt,
        QStringLiteral("0123456789abcdef0123456789abcdef"), 0 };
    auto *view = qobject_cast<QQuickItem *>(component.createWithInitialProperties(
        { { QStringLiteral("entry"), QVariant::fromValue(EntryView(entry)) },
            { QStringLiteral("size"), size } }));
    if (!view) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    auto window = std::make_unique<QQuickWindow>();
    window->setTitle(QStringLiteral("Tallyglass widget"));
    const QSize sizes[] = { { 170, 170 }, { 364, 170 }, { 364, 382 } };
    const auto pixels = sizes[size == QLatin1String("small") ? 0
            : size == QLatin1String("medium")                ? 1
                                                             : 2];
    window->resize(pixels);
    view->setParentItem(window->contentItem());
    view->setParent(window.get());
    view->setSize(pixels);
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallyglass-accessible-scenes"));
    SecretTextAccessible::install();
    ButtonKeys buttonKeys;
    app.installEventFilter(&buttonKeys);
    const auto scene = app.arguments().value(1);

    QTemporaryDir scratch;
    QDir(Storage::fromEnvironment().folder).removeRecursively();
    QString error;
    auto fake = FakeCloudflare::start(
        error, scratch.filePath(QStringLiteral("resources")), QStringLiteral("dev.tallyglass"));
    if (!fake)
        return fail(error);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    Network network;
    UsageStore::Options storeOptions;
    storeOptions.refresher.network = &network;
    std::unique_ptr<UsageStore> store;
    AppPreferences preferences { Storage::fromEnvironment().preferences };
    std::unique_ptr<WelcomeWindow> welcome;
    std::unique_ptr<PanelController> panel;
    std::unique_ptr<QmlWindowHost> settings;
    std::unique_ptr<QQuickWindow> widget;
    QQuickWindow *window = nullptr;

    if (scene == QLatin1String("welcome")) {
        store = std::make_unique<UsageStore>(Storage::fromEnvironment(), storeOptions);
        waitIdle(*store);
        welcome = std::make_unique<WelcomeWindow>(store.get(), &preferences, nullptr, nullptr);
        welcome->show();
        window = welcome->host()->window();
    } else if (scene == QLatin1String("settings")) {
        store = std::make_unique<UsageStore>(Storage::fromEnvironment(), storeOptions);
        waitIdle(*store);
        settings = std::make_unique<QmlWindowHost>(
            QStringLiteral("Tallyglass.Settings"), QStringLiteral("SettingsWindow"));
        window = settings->create({ { QStringLiteral("store"), QVariant::fromValue(store.get()) },
            { QStringLiteral("preferences"), QVariant::fromValue<QObject *>(&preferences) } });
        if (window)
            window->show();
    } else if (scene == QLatin1String("panel")) {
        if (!failPagesFunctions(*fake) || !answerReadings(*fake, freePlanDay())
            || !connectScene(Plan::Free))
            return fail(QStringLiteral("The scene could not be set up"));
        store = std::make_unique<UsageStore>(Storage::fromEnvironment(), storeOptions);
        waitIdle(*store);
        panel = std::make_unique<PanelController>(store.get(), DesktopSession::fromEnvironment());
        panel->show(PanelController::Style::Window);
        window = panel->window();
    } else if (scene.startsWith(QLatin1String("widget-"))) {
        widget = widgetWindow(engine, scene.mid(7));
        window = widget.get();
        if (window)
            window->show();
    }
    if (!window)
        return fail(QStringLiteral("No scene %1").arg(scene));
    if (!QTest::qWaitForWindowExposed(window) || !QQuickTest::qWaitForPolish(window))
        return fail(QStringLiteral("The window did not show"));
    window->requestActivate();
    if (auto *field = itemNamed(window->contentItem(), QStringLiteral("tokenField")))
        field->forceActiveFocus();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[512];
        const auto count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, count);
        while (pending.contains('\n')) {
            const auto end = pending.indexOf('\n');
            const auto line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            const auto verb = line.section(QLatin1Char(' '), 0, 0);
            const auto rest = line.section(QLatin1Char(' '), 1);
            if (verb == QLatin1String("type")) {
                for (const QChar c : rest)
                    QTest::keyClick(window, c.toLatin1());
            } else if (verb == QLatin1String("clear")) {
                QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(window, Qt::Key_Backspace);
            } else if (verb == QLatin1String("forget")) {
                if (auto *connect
                    = window->findChild<QObject *>(QStringLiteral("connectController")))
                    connect->setProperty("tokenDraft", QString());
            } else if (verb == QLatin1String("fail")) {
                if (fake->reset()
                    && fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500)))
                    store->startRefresh(0);
            } else if (verb == QLatin1String("key")) {
                QTest::keyClick(window, keyNamed(rest));
            } else if (verb == QLatin1String("title")) {
                window->setTitle(rest);
                // Qt tells assistive tools of a window's title only when asked.
                QAccessibleEvent renamed(window, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
            answer("ok");
        }
    });
    answer("ready");
    const int status = QCoreApplication::exec();
    panel.reset();
    welcome.reset();
    settings.reset();
    widget.reset();
    if (store)
        QCoro::waitFor(store->shutdown());
    return status;
}
