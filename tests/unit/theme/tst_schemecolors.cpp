#include "Contrast.h"
#include "SchemeColors.h"

#include <QGuiApplication>
#include <QTest>

using namespace Tallyglass;

Q_DECLARE_METATYPE(LevelColor)

namespace {

const char *nameOf(LevelColor level)
{
    switch (level) {
    case LevelColor::Red:
        return "red";
    case LevelColor::Orange:
        return "orange";
    case LevelColor::Green:
        break;
    }
    return "green";
}

} // namespace

class SchemeColorsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contrastRatio_data();
    void contrastRatio();
    void ownPalettesRead_data();
    void ownPalettesRead();
    void levelColorsRead_data();
    void levelColorsRead();
    void focusMarkStandsOut_data();
    void focusMarkStandsOut();
    void schemeOfBackground_data();
    void schemeOfBackground();
};

void SchemeColorsTest::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colour") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
    QTest::newRow("grey 77 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    // The level colours once drawn on the light panel.
    QTest::newRow("old orange") << QColor(0xf5, 0x83, 0x0b) << QColor(0xef, 0xef, 0xef) << 2.25;
    QTest::newRow("old green") << QColor(0x30, 0xa4, 0x6c) << QColor(0xef, 0xef, 0xef) << 2.75;
}

void SchemeColorsTest::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QCOMPARE(qRound(Tallyglass::contrastRatio(a, b) * 100) / 100.0, ratio);
    QCOMPARE(Tallyglass::contrastRatio(b, a), Tallyglass::contrastRatio(a, b));
}

void SchemeColorsTest::ownPalettesRead_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void SchemeColorsTest::ownPalettesRead()
{
    QFETCH(bool, dark);
    const auto palette = (dark ? SchemeColors::dark() : SchemeColors::light()).palette();
    const auto window = palette.color(QPalette::Window);
    QCOMPARE(isDarkBackground(window), dark);
    QVERIFY(Tallyglass::contrastRatio(palette.color(QPalette::WindowText), window) >= 7);
    QVERIFY(Tallyglass::contrastRatio(palette.color(QPalette::Text), palette.color(QPalette::Base))
        >= 7);
    QVERIFY(Tallyglass::contrastRatio(
                palette.color(QPalette::ButtonText), palette.color(QPalette::Button))
        >= 7);
    QVERIFY(Tallyglass::contrastRatio(
                palette.color(QPalette::HighlightedText), palette.color(QPalette::Highlight))
        >= SchemeColors::textContrast);
    QVERIFY(Tallyglass::contrastRatio(palette.color(QPalette::Link), window)
        >= SchemeColors::textContrast);
    // Disabled text is told apart from the window, and from enabled text.
    const auto disabled = palette.color(QPalette::Disabled, QPalette::WindowText);
    QVERIFY(Tallyglass::contrastRatio(disabled, window) >= SchemeColors::graphicContrast);
    QVERIFY(disabled != palette.color(QPalette::WindowText));
}

// Every level colour on the window of each scheme's palettes, our own and the
// desktops' common ones, and on a card of that window: as text at least
// 4.5:1, as a bar or a ring (its gradient's both ends) at least 3:1.
void SchemeColorsTest::levelColorsRead_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<LevelColor>("level");
    const auto own = [](bool dark) {
        const auto palette = (dark ? SchemeColors::dark() : SchemeColors::light()).palette();
        return std::pair { palette.color(QPalette::Window), palette.color(QPalette::WindowText) };
    };
    const QList<std::tuple<const char *, QColor, QColor>> windows {
        { "own light", own(false).first, own(false).second },
        { "own dark", own(true).first, own(true).second },
        { "white", Qt::white, Qt::black },
        { "Fusion light", QColor(0xef, 0xef, 0xef), Qt::black },
        { "Adwaita", QColor(0xfa, 0xfa, 0xfa), QColor(0x32, 0x32, 0x32) },
        { "Breeze", QColor(0xef, 0xf0, 0xf1), QColor(0x23, 0x26, 0x29) },
        { "Adwaita dark", QColor(0x24, 0x24, 0x24), Qt::white },
        { "Breeze Dark", QColor(0x20, 0x23, 0x26), QColor(0xfc, 0xfc, 0xfc) },
        { "Fusion dark", QColor(0x35, 0x35, 0x35), Qt::white },
        { "black", Qt::black, Qt::white },
    };
    for (const auto &[name, window, text] : windows) {
        for (auto level : { LevelColor::Green, LevelColor::Orange, LevelColor::Red })
            QTest::addRow("%s, %s", name, nameOf(level)) << window << text << level;
    }
}

void SchemeColorsTest::levelColorsRead()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(LevelColor, level);
    const auto scheme = SchemeColors::forBackground(window);
    const auto color = scheme.level(level, window, text);
    const auto top = scheme.gradientTop(color, window, text);
    for (const auto &background : { window, SchemeColors::surface(window, text) }) {
        const auto asText = Tallyglass::contrastRatio(color, background);
        QVERIFY2(asText >= SchemeColors::textContrast,
            qPrintable(QStringLiteral("%1 on %2: %3:1")
                           .arg(color.name(), background.name())
                           .arg(asText, 0, 'f', 2)));
        QVERIFY2(Tallyglass::contrastRatio(top, background) >= SchemeColors::graphicContrast,
            qPrintable(top.name() + QStringLiteral(" on ") + background.name()));
    }
    // The three levels stay apart.
    for (auto other : { LevelColor::Green, LevelColor::Orange, LevelColor::Red }) {
        if (other != level)
            QVERIFY(scheme.level(other, window, text) != color);
    }
}

void SchemeColorsTest::focusMarkStandsOut_data()
{
    levelColorsRead_data();
}

// The focus mark reaches a graphic's contrast on the window and its cards.
void SchemeColorsTest::focusMarkStandsOut()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    const auto mark = SchemeColors::forBackground(window).focusMark(window, text);
    for (const auto &background : { window, SchemeColors::surface(window, text) }) {
        const auto ratio = Tallyglass::contrastRatio(mark, background);
        QVERIFY2(ratio >= SchemeColors::graphicContrast,
            qPrintable(QStringLiteral("%1 on %2: %3:1")
                           .arg(mark.name(), background.name())
                           .arg(ratio, 0, 'f', 2)));
    }
}

void SchemeColorsTest::schemeOfBackground_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<bool>("dark");
    QTest::newRow("white") << QColor(Qt::white) << false;
    QTest::newRow("Fusion light") << QColor(0xef, 0xef, 0xef) << false;
    QTest::newRow("mid grey") << QColor(0x90, 0x90, 0x90) << false;
    QTest::newRow("Breeze Dark") << QColor(0x20, 0x23, 0x26) << true;
    QTest::newRow("dim grey") << QColor(0x60, 0x60, 0x60) << true;
}

void SchemeColorsTest::schemeOfBackground()
{
    QFETCH(QColor, window);
    QFETCH(bool, dark);
    QCOMPARE(SchemeColors::forBackground(window).isDark(), dark);
    QCOMPARE(isDarkBackground(window), dark);
}

QTEST_GUILESS_MAIN(SchemeColorsTest)
#include "tst_schemecolors.moc"
