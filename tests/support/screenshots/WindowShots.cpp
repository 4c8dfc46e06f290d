#include "WindowShots.h"

#include "AccountStore.h"
#include "AppPreferences.h"
#include "FakeCloudflare.h"
#include "FakeNotificationServer.h"
#include "FreedesktopNotifier.h"
#include "Network.h"
#include "QmlWindowHost.h"
#include "SettingsSuite.h"
#include "SharedStore.h"
#include "Storage.h"
#include "TextFit.h"
#include "UsageAlerts.h"
#include "UsageScenes.h"
#include "UsageSettings.h"
#include "UsageStore.h"
#include "XdgUrlOpener.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <functional>
#include <memory>

namespace Tallyglass::Test {

namespace {

struct WindowScene
{
    const char *name;
    const char *type; // SettingsWindow or WelcomeDialog
    std::function<bool(FakeCloudflare &)> prepare;
    bool notificationServer = true;
    // Runs on the open window; the shot is taken once done() holds.
    std::function<void(QQuickWindow *)> act = {};
    std::function<bool(QQuickWindow *)> done = {};
};

bool listWorkers(FakeCloudflare &fake)
{
    QJsonArray rows;
    for (const auto *name : { "api-gateway", "image-resizer", "cron-cleanup" })
        rows.append(QJsonObject { { "dimensions", QJsonObject { { "scriptName", name } } } });
    return fake.answerGraphQL(QStringLiteral("workersInvocationsAdaptive"),
        FakeCloudflare::Answer::withRows(rows), QStringLiteral("scriptName"));
}

bool connected(FakeCloudflare &fake, Plan plan, const QString &worker = {})
{
    if (!connectScene(plan) || !listWorkers(fake))
        return false;
    if (worker.isEmpty())
        return true;
    auto settings = QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
    settings.workerScript = worker;
    return !QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings));
}

QObject *child(QQuickWindow *window, const char *name)
{
    return window->findChild<QObject *>(QLatin1String(name));
}

// The whole content, not the part a 560-tall window shows.
void fitContent(QQuickWindow *window)
{
    if (window->objectName() != QLatin1String("settingsWindow"))
        return;
    auto *view = window->findChild<QQuickItem *>(QStringLiteral("settingsView"));
    if (view)
        window->setHeight(std::max(560, int(view->implicitHeight()) + 24));
}

bool capture(const WindowScene &scene, FakeCloudflare &fake, const QString &root, const QDir &out,
    bool check, const QString &prefix)
{
    const auto home = root + QStringLiteral("/window-") + prefix + QLatin1String(scene.name);
    QDir().mkpath(home);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
    if (!fake.reset() || !scene.prepare(fake))
        return false;
    std::unique_ptr<FakeNotificationServer> server;
    if (scene.notificationServer) {
        server
            = std::make_unique<FakeNotificationServer>(QStringList { QStringLiteral("actions") });
        if (!server->start())
            return false;
    }
    AppPreferences preferences { Storage::fromEnvironment().preferences };
    UsageAlerts alerts(Storage::fromEnvironment().preferences,
        std::make_unique<FreedesktopNotifier>(QDBusConnection::sessionBus()),
        std::make_unique<XdgUrlOpener>(), &QDateTime::currentDateTimeUtc);
    Network network;
    UsageStore::Options storeOptions;
    storeOptions.refresher.network = &network;
    UsageStore store(Storage::fromEnvironment(), storeOptions);
    bool ok = QTest::qWaitFor([&] { return !store.refreshing(); }, 20000);
    const auto module = qstrcmp(scene.type, "WelcomeDialog") == 0
        ? QStringLiteral("Tallyglass.Welcome")
        : QStringLiteral("Tallyglass.Settings");
    QmlWindowHost host(module, QLatin1String(scene.type));
    auto *window = host.create({ { QStringLiteral("store"), QVariant::fromValue(&store) },
        { QStringLiteral("preferences"), QVariant::fromValue<QObject *>(&preferences) },
        { QStringLiteral("alerts"), QVariant::fromValue<QObject *>(&alerts) } });
    ok = ok && window;
    if (ok) {
        window->show();
        ok = QTest::qWaitForWindowExposed(window);
    }
    // The listings answer, the permission check returns.
    QTest::qWait(800);
    if (ok && scene.act) {
        scene.act(window);
        ok = QTest::qWaitFor([&] { return scene.done(window); }, 20000);
        QTest::qWait(300);
    }
    if (ok) {
        fitContent(window);
        QTest::qWait(300);
        ok = QQuickTest::qWaitForPolish(window);
    }
    if (ok) {
        const auto file
            = out.filePath(QStringLiteral("%1%2.png").arg(prefix, QLatin1String(scene.name)));
        ok = window->grabWindow().save(file);
        qInfo("%s", qPrintable(file));
        if (check) {
            const auto faults = textFaults(window);
            for (const auto &fault : faults)
                qCritical("%s: %s", scene.name, qPrintable(fault));
            ok = faults.isEmpty() && ok;
        }
    }
    host.release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoro::waitFor(store.shutdown());
    return ok;
}

} // namespace

bool captureWindows(FakeCloudflare &fake, const QString &root, const QDir &out, bool check,
    const QStringList &names, const QString &prefix)
{
    const auto nothing = [](FakeCloudflare &) { return true; };
    const QList<WindowScene> scenes {
        { "settings-not-connected", "SettingsWindow", nothing },
        { "settings-free", "SettingsWindow",
            [](FakeCloudflare &fake) { return connected(fake, Plan::Free); } },
        { "settings-paid", "SettingsWindow",
            [](FakeCloudflare &fake) { return connected(fake, Plan::Paid); } },
        { "settings-worker", "SettingsWindow",
            [](FakeCloudflare &fake) {
                return connected(fake, Plan::Free, QStringLiteral("quiet-worker"));
            },
            true,
            [](QQuickWindow *window) {
                child(window, "advancedSection")->setProperty("expanded", true);
            },
            [](QQuickWindow *) { return true; } },
        { "settings-message", "SettingsWindow",
            [](FakeCloudflare &fake) { return connected(fake, Plan::Free); }, true,
            [](QQuickWindow *window) {
                // A folder in place of the settings file: the save fails.
                const auto path = Storage::fromEnvironment().shared.filePath();
                QFile::remove(path);
                QDir().mkpath(path + QStringLiteral("/x"));
                QMetaObject::invokeMethod(
                    child(window, "accountController"), "selectPlan", Q_ARG(int, 1));
            },
            [](QQuickWindow *window) {
                return !child(window, "generalController")
                            ->property("message")
                            .toString()
                            .isEmpty();
            } },
        { "settings-no-notification-server", "SettingsWindow",
            [](FakeCloudflare &fake) { return connected(fake, Plan::Paid); }, false },
        { "welcome-connect", "WelcomeDialog", nothing },
        { "welcome-done", "WelcomeDialog",
            [](FakeCloudflare &fake) { return connected(fake, Plan::Free); }, true,
            [](QQuickWindow *window) {
                QMetaObject::invokeMethod(child(window, "welcomeController"), "next");
            },
            [](QQuickWindow *window) {
                return child(window, "welcomeController")->property("step").toInt() == 1;
            } },
    };
    bool ok = true;
    for (const auto &scene : scenes) {
        if (!names.isEmpty() && !names.contains(QLatin1String(scene.name)))
            continue;
        if (!capture(scene, fake, root, out, check, prefix)) {
            qCritical("Scene %s failed", scene.name);
            ok = false;
        }
    }
    return ok;
}

} // namespace Tallyglass::Test
