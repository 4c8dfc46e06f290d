// Renders the desktop widget in its sizes and states to PNG files, offscreen
// and against the fake Cloudflare server; with --language in that language,
// with --pseudo in the pseudo-translation. --check reads each widget's item
// tree and fails on any text cut, drawn outside it or over another.
// Usage: tallyglass-widget-screenshots [--language LANG | --pseudo] [--check] OUTPUT_FOLDER

#include "EntryView.h"
#include "FakeCloudflare.h"
#include "Network.h"
#include "ShotSession.h"
#include "Storage.h"
#include "TextFit.h"
#include "UsageProvider.h"
#include "UsageScenes.h"

#include <QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <functional>

Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_WidgetPlugin)

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

struct Scene
{
    QString name;
    // Nothing: the placeholder a widget shows before its first entry, with nothing stored.
    std::function<bool(FakeCloudflare &)> prepare;
    QStringList sizes;
};

QSize pixelSize(const QString &size)
{
    return size == QLatin1String("small") ? QSize(170, 170)
        : size == QLatin1String("medium") ? QSize(364, 170)
                                          : QSize(364, 382);
}

bool render(QQmlEngine &engine, const UsageEntry &entry, const QString &size, const QString &file,
    bool check)
{
    QQmlComponent component(
        &engine, QUrl(QStringLiteral("qrc:/qt/qml/Tallyglass/Widget/UsageWidgetView.qml")));
    if (!component.isReady()) {
        qWarning("%s", qPrintable(component.errorString()));
        return false;
    }
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        { { QStringLiteral("entry"), QVariant::fromValue(EntryView(entry)) },
            { QStringLiteral("size"), size } }));
    auto *view = qobject_cast<QQuickItem *>(object.get());
    if (!view) {
        qWarning("%s", qPrintable(component.errorString()));
        return false;
    }
    QQuickWindow window;
    window.setColor(QColor(0x6b, 0x7a, 0x8f)); // a desktop behind the rounded corners
    window.resize(pixelSize(size));
    view->setParentItem(window.contentItem());
    view->setSize(pixelSize(size));
    window.show();
    bool ok = QTest::qWaitForWindowExposed(&window) && QQuickTest::qWaitForPolish(&window);
    QTest::qWait(200);
    ok = ok && window.grabWindow().save(file);
    qInfo("%s", qPrintable(file));
    if (check) {
        const auto faults = textFaults(&window);
        for (const auto &fault : faults)
            qCritical("%s: %s", qPrintable(QFileInfo(file).fileName()), qPrintable(fault));
        ok = faults.isEmpty() && ok;
    }
    view->setParentItem(nullptr);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir scratch;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    auto options = readShotOptions(app, "tallyglass-widget-screenshots");
    if (!options)
        return 64;
    const bool check = options->check;
    const QDir &out = options->out;
    ShotDesktop desktop;
    auto &portal = desktop.portal;
    const auto &appearance = desktop.appearance;
    FakeCloudflare fake;
    Network network;
    if (!startShotFake(fake, scratch))
        return 1;
    const QStringList all { QStringLiteral("small"), QStringLiteral("medium"),
        QStringLiteral("large") };
    const auto fails = [](FakeCloudflare &fake) {
        return fake.answerGraphQL({}, FakeCloudflare::Answer::withStatus(500));
    };
    const auto prepared = [](UsageScene scene) {
        return [scene](FakeCloudflare &fake) { return prepareScene(fake, scene); };
    };
    const QList<Scene> scenes {
        { QStringLiteral("placeholder"), {}, all },
        { QStringLiteral("free-plan"), prepared(UsageScene::Free), all },
        { QStringLiteral("paid-plan"), prepared(UsageScene::Paid), all },
        // Some weeks into a paid cycle: the pace line and the sparkline.
        { QStringLiteral("paid-cycle"), prepared(UsageScene::PaidCycle),
            { QStringLiteral("medium"), QStringLiteral("large") } },
        { QStringLiteral("not-connected"), prepared(UsageScene::NotConnected),
            { QStringLiteral("small") } },
        { QStringLiteral("problem-without-data"), prepared(UsageScene::FirstRefreshFailed),
            { QStringLiteral("small") } },
        { QStringLiteral("half-failed"), prepared(UsageScene::HalfFailed),
            { QStringLiteral("medium"), QStringLiteral("large") } },
        { QStringLiteral("problem-with-data"),
            [&](FakeCloudflare &fake) {
                // A first fetch succeeds, the next one (a refresh) fails.
                if (!connectScene(Plan::Free) || !answerReadings(fake, freePlanDay()))
                    return false;
                const auto first = QCoro::waitFor(
                    UsageProvider::makeEntry(&network, Storage::fromEnvironment()));
                return first.snapshot && fake.reset() && fails(fake);
            },
            { QStringLiteral("medium"), QStringLiteral("large") } },
    };

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    bool ok = true;
    const auto renderScene = [&](const Scene &scene, const QString &prefix) {
        const auto home = scratch.filePath(scene.name);
        QDir().mkpath(home);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
        UsageEntry entry = UsageProvider::firstEntry(Storage::fromEnvironment());
        if (scene.prepare) {
            if (!fake.reset() || !scene.prepare(fake)) {
                ok = false;
                return;
            }
            // A problem with data: the refresh button's fetch failed.
            entry = scene.name == QLatin1String("problem-with-data")
                ? UsageEntry(
                    QCoro::waitFor(UsageProvider::makeEntry(&network, Storage::fromEnvironment(),
                        [] { return QDateTime::currentDateTimeUtc().addSecs(3600); })))
                : QCoro::waitFor(UsageProvider::makeEntry(&network, Storage::fromEnvironment()));
        }
        for (const auto &size : scene.sizes) {
            const auto file
                = out.filePath(QStringLiteral("widget-%1-%2%3.png").arg(size, prefix, scene.name));
            ok = render(engine, entry, size, file, check) && ok;
        }
    };
    for (const auto &scene : scenes)
        renderScene(scene, {});
    // A dark preference: the widgets in the dark palette.
    if (!portal.start() || !QTest::qWaitFor([&] { return appearance.isDark(); })) {
        qCritical("The dark preference was not followed");
        return 1;
    }
    for (const auto &scene : scenes) {
        if (scene.name == QLatin1String("free-plan") || scene.name == QLatin1String("paid-cycle"))
            renderScene(scene, QStringLiteral("dark-"));
    }
    return ok ? 0 : 1;
}
