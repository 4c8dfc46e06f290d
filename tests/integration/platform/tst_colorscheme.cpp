#include "Contrast.h"
#include "DesktopAppearance.h"
#include "DesktopColorScheme.h"
#include "FakePortal.h"
#include "PortalColorScheme.h"
#include "SchemeColors.h"

#include <QApplication>
#include <QDBusConnection>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)

using namespace Tallyglass;
using Tallyglass::Test::FakePortal;

namespace {

const auto appearance = QStringLiteral("org.freedesktop.appearance");
const auto schemeKey = QStringLiteral("color-scheme");

} // namespace

Q_DECLARE_METATYPE(ColorScheme)

class ColorSchemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsThePortal_data();
    void readsThePortal();
    void followsChanges();
    void portalComingAndGoing();
    void paletteFollowsLive();
};

void ColorSchemeTest::readsThePortal_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("version");
    QTest::addColumn<ColorScheme>("scheme");
    QTest::newRow("dark, ReadOne") << 1u << 2 << ColorScheme::Dark;
    QTest::newRow("light, ReadOne") << 2u << 2 << ColorScheme::Light;
    QTest::newRow("dark, Read") << 1u << 1 << ColorScheme::Dark;
    QTest::newRow("light, Read") << 2u << 1 << ColorScheme::Light;
    QTest::newRow("out of range") << 7u << 2 << ColorScheme::NoPreference;
}

void ColorSchemeTest::readsThePortal()
{
    QFETCH(uint, value);
    QFETCH(int, version);
    QFETCH(ColorScheme, scheme);
    FakePortal portal(value, version);
    QVERIFY(portal.start());
    PortalColorScheme source(QDBusConnection::sessionBus());
    QCOMPARE(source.colorScheme(), ColorScheme::NoPreference);
    if (scheme != ColorScheme::NoPreference) {
        QSignalSpy changed(&source, &ColorSchemeSource::colorSchemeChanged);
        QVERIFY(changed.wait());
    } else {
        QTRY_COMPARE(portal.reads(), 1);
        // The answer was taken: ask again and wait for that one too.
        source.read();
        QTRY_COMPARE(portal.reads(), 2);
    }
    QCOMPARE(source.colorScheme(), scheme);
}

void ColorSchemeTest::followsChanges()
{
    FakePortal portal(2, 2);
    QVERIFY(portal.start());
    PortalColorScheme source(QDBusConnection::sessionBus());
    QTRY_COMPARE(source.colorScheme(), ColorScheme::Light);
    QSignalSpy changed(&source, &ColorSchemeSource::colorSchemeChanged);
    // Another setting, then the scheme: only the scheme counts.
    portal.change(appearance, QStringLiteral("accent-color"), 1);
    portal.change(QStringLiteral("org.gnome.desktop.interface"), schemeKey, 1);
    portal.change(appearance, schemeKey, 1);
    QVERIFY(changed.wait());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(source.colorScheme(), ColorScheme::Dark);
    portal.change(appearance, schemeKey, 0);
    QVERIFY(changed.wait());
    QCOMPARE(source.colorScheme(), ColorScheme::NoPreference);
}

void ColorSchemeTest::portalComingAndGoing()
{
    PortalColorScheme source(QDBusConnection::sessionBus());
    QSignalSpy changed(&source, &ColorSchemeSource::colorSchemeChanged);
    auto portal = std::make_unique<FakePortal>(1, 2);
    QVERIFY(portal->start());
    QVERIFY(changed.wait());
    QCOMPARE(source.colorScheme(), ColorScheme::Dark);
    // A portal that came later is followed too.
    portal->setColorScheme(2);
    QVERIFY(changed.wait());
    QCOMPARE(source.colorScheme(), ColorScheme::Light);
    portal.reset();
    QVERIFY(changed.wait());
    QCOMPARE(source.colorScheme(), ColorScheme::NoPreference);
}

// The whole way: the portal's preference switches the application's palette
// and, with it, the theme every view draws with and the controls' palette.
void ColorSchemeTest::paletteFollowsLive()
{
    const auto desktop = QGuiApplication::palette();
    QVERIFY(!isDarkBackground(desktop.color(QPalette::Window)));
    FakePortal portal(2, 2);
    QVERIFY(portal.start());
    DesktopColorScheme scheme(QDBusConnection::sessionBus());
    DesktopAppearance follower(&scheme);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls
        import Tallyglass.Gauges
        ApplicationWindow {
            property color window: Theme.background
            property color primary: Theme.primary
            property color orange: Theme.orange
            property color green: Theme.green
            property color red: Theme.red
            property color surface: Theme.surface
            property color controlWindow: control.palette.window
            property color controlText: control.palette.buttonText
            Control { id: control }
        })",
        QUrl());
    std::unique_ptr<QObject> theme(component.create());
    QVERIFY2(theme, qPrintable(component.errorString()));
    const auto color = [&theme](const char *name) { return theme->property(name).value<QColor>(); };
    const auto readable = [&] {
        for (const auto *level : { "orange", "green", "red" }) {
            for (const auto *background : { "window", "surface" }) {
                if (contrastRatio(color(level), color(background)) < SchemeColors::textContrast)
                    return false;
            }
        }
        return true;
    };
    QTRY_VERIFY(scheme.colorScheme() == ColorScheme::Light);
    QCOMPARE(color("window"), desktop.color(QPalette::Window));
    QVERIFY(readable());

    portal.setColorScheme(1);
    QTRY_VERIFY(follower.isDark());
    const auto dark = SchemeColors::dark().palette();
    QTRY_COMPARE(color("window"), dark.color(QPalette::Window));
    QCOMPARE(color("primary"), dark.color(QPalette::WindowText));
    QTRY_COMPARE(color("controlWindow"), dark.color(QPalette::Window));
    QVERIFY(readable());
    // A window made after the change takes the palette too.
    std::unique_ptr<QObject> later(component.create());
    QVERIFY(later);
    later->setProperty("visible", true);
    QTRY_COMPARE(later->property("controlWindow").value<QColor>(), dark.color(QPalette::Window));

    portal.setColorScheme(2);
    QTRY_VERIFY(!follower.isDark());
    QTRY_COMPARE(color("window"), desktop.color(QPalette::Window));
    QTRY_COMPARE(color("controlWindow"), desktop.color(QPalette::Window));
    QVERIFY(readable());
}

int main(int argc, char *argv[])
{
    // As the programs run: a QApplication sets palettes its own way.
    QApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    ColorSchemeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_colorscheme.moc"
