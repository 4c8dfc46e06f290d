// Renders the desktop widget in its sizes and states to PNG files, offscreen
// and against the fake Cloudflare server; with --language in that language,
// with --pseudo in the pseudo-translation. --check reads each widget's item
// tree and fails on any text cut, drawn outside it or over another.
// Usage: tallyglass-widget-screenshots [--language LANG | --pseudo] [--check] OUTPUT_FOLDER

#include "DesktopAppearance.h"
#include "DesktopColorScheme.h"
#include "EntryView.h"
#include "FakeCloudflare.h"
#include "FakePortal.h"
#include "Network.h"
#include "Storage.h"
#include "TextFit.h"
#include "Translations.h"
#include "UsageProvider.h"
#include "UsageScenes.h"

#include <QCommandLineParser>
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
#include <QTranslator>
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
    QCommandLineParser options;
    const QCommandLineOption languageOption(QStringLiteral("language"),
        QStringLiteral("render in this language"), QStringLiteral("LANG"));
    const QCommandLineOption pseudoOption(
        QStringLiteral("pseudo"), QStringLiteral("render in the pseudo-translation"));
    const QCommandLineOption checkOption(
        QStringLiteral("check"), QStringLiteral("fail on cut or overlapping text"));
    options.addOptions({ languageOption, pseudoOption, checkOption });
    options.addPositionalArgument(QStringLiteral("OUTPUT_FOLDER"), {});
    options.process(app);
    if (options.positionalArguments().size() != 1) {
        qCritical("Usage: tallyglass-widget-screenshots [--language LANG | --pseudo] [--check] "
                  "OUTPUT_FOLDER");
        return 64;
    }
    std::unique_ptr<QTranslator> translation;
    if (options.isSet(languageOption)) {
        QLocale::setDefault(QLocale(options.value(languageOption)));
        translation.reset(Translations::install(QLocale()));
    } else if (options.isSet(pseudoOption)) {
        translation = std::make_unique<QTranslator>();
        if (!translation->load(QStringLiteral(TALLYGLASS_PSEUDO_QM))
            || !QCoreApplication::installTranslator(translation.get()))
            translation.reset();
    }
    if ((options.isSet(languageOption) || options.isSet(pseudoOption)) && !translation) {
        qCritical("No translation for %s", qPrintable(options.value(languageOption)));
        return 64;
    }
    const bool check = options.isSet(checkOption);
    QDir out(options.positionalArguments().constFirst());
    out.mkpath(QStringLiteral("."));
    // The desktop's palette until the portal states a dark preference.
    FakePortal portal(1);
    DesktopColorScheme colorScheme(QDBusConnection::sessionBus());
    DesktopAppearance appearance(&colorScheme);
    FakeCloudflare fake;
    Network network;
    if (!fake.isRunning()
        || !fake.useResourceFolder(scratch.filePath(QStringLiteral("resources")),
            QStringLiteral("dev.tallyglass"), QString())) {
        qCritical("The fake Cloudflare server did not start: %s", qPrintable(fake.errorString()));
        return 1;
    }
    const QStringList all { QStringLiteral("small"), QStringLiteral("medium"),
        QStringLiteral("large") };
    const auto fails = [](FakeCloudflare &fake) {
        return fake.answerGraphQL({}, FakeCloudflare::Answer::withStatus(500));
    };
    const QList<Scene> scenes {
        { QStringLiteral("placeholder"), {}, all },
        { QStringLiteral("free-plan"),
            [](FakeCloudflare &fake) {
                return connectScene(Plan::Free) && answerReadings(fake, freePlanDay());
            },
            all },
        { QStringLiteral("paid-plan"),
            [](FakeCloudflare &fake) {
                return connectScene(Plan::Paid) && answerReadings(fake, paidPlanMonth());
            },
            all },
        // Some weeks into a paid cycle: the pace line and the sparkline.
        { QStringLiteral("paid-cycle"),
            [](FakeCloudflare &fake) {
                const auto today = QDateTime::currentDateTimeUtc().date();
                const int cycleDay = cycleDayWeeksBefore(today);
                return connectScene(Plan::Paid, QStringLiteral("Acme Production"), cycleDay)
                    && answerDailyReadings(fake, paidPlanCycle(today, cycleDay));
            },
            { QStringLiteral("medium"), QStringLiteral("large") } },
        { QStringLiteral("not-connected"), [](FakeCloudflare &) { return true; },
            { QStringLiteral("small") } },
        { QStringLiteral("problem-without-data"),
            [&](FakeCloudflare &fake) { return connectScene(Plan::Free) && fails(fake); },
            { QStringLiteral("small") } },
        { QStringLiteral("half-failed"),
            [](FakeCloudflare &fake) {
                return connectScene(Plan::Free) && failPagesFunctions(fake)
                    && answerReadings(fake, freePlanDay());
            },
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
