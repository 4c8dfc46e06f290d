#include "TrayIconImage.h"

#include <QColor>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace Tallyglass;

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(QColor color)
{
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF())
        + 0.0722 * linear(color.blueF());
}

double contrast(QColor a, QColor b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The icon as a bar of this colour shows it.
QColor over(QRgb premultiplied, QColor bar)
{
    const double alpha = qAlpha(premultiplied) / 255.0;
    return QColor::fromRgbF(float(qRed(premultiplied) / 255.0 + bar.redF() * (1 - alpha)),
        float(qGreen(premultiplied) / 255.0 + bar.greenF() * (1 - alpha)),
        float(qBlue(premultiplied) / 255.0 + bar.blueF() * (1 - alpha)));
}

struct Legibility
{
    int covered = 0; // pixels the icon covers at least half
    int standingOut = 0; // of those, the ones at 3:1 or more against the bar
};

Legibility legibility(const QImage &icon, QColor bar, int top, int bottom)
{
    const auto image = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Legibility result;
    for (int y = top; y < bottom; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 128)
                continue;
            ++result.covered;
            if (contrast(over(line[x], bar), bar) >= 3)
                ++result.standingOut;
        }
    }
    return result;
}

bool covered(QRgb pixel)
{
    return qAlpha(pixel) >= 128;
}

// The rows from the first to the last of the text's part (the lower half)
// that hold the glyph's own colour (not its outline): the digits' height.
int digitsHeight(const QImage &icon)
{
    const auto image = icon.convertToFormat(QImage::Format_ARGB32);
    int first = -1, last = -1;
    for (int y = image.height() / 2 + 1; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 200 && qGray(line[x]) > 128) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// The share of the covered pixels whose colour differs clearly between two
// icons of one size.
double differing(const QImage &one, const QImage &other)
{
    const auto a = one.convertToFormat(QImage::Format_ARGB32);
    const auto b = other.convertToFormat(QImage::Format_ARGB32);
    int shown = 0, apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (!covered(p) && !covered(q))
                continue;
            ++shown;
            const int distance
                = std::max({ std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
            if (distance >= 96)
                ++apart;
        }
    }
    return shown ? double(apart) / shown : 0;
}

const QList<int> traySizes { 16, 22, 24, 32, 48, 64 };

} // namespace

// Bars are black, white or anything between, and hosts show the pixmap as it
// is: the cloud and the percentage must stand out on both ends.
class TrayIconImageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void legibleOnDarkAndLightBars_data()
    {
        QTest::addColumn<TrayLabel>("label");
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("ratio");
        const QList<std::pair<const char *, TrayLabel>> labels {
            { "cloud", { TrayLabel::Symbol::Cloud, {}, {} } },
            { "warning", { TrayLabel::Symbol::WarningCloud, {}, {} } },
            { "cloud 100%", { TrayLabel::Symbol::Cloud, QStringLiteral("100%"), {} } },
            { "warning 91%", { TrayLabel::Symbol::WarningCloud, QStringLiteral("91%"), {} } },
        };
        for (const auto &[name, label] : labels) {
            for (int size : { 16, 22, 32, 48 }) {
                for (qreal ratio : { 1.0, 2.0 }) {
                    QTest::addRow("%s, %d px at %gx", name, size, ratio) << label << size << ratio;
                }
            }
        }
    }

    void legibleOnDarkAndLightBars()
    {
        QFETCH(TrayLabel, label);
        QFETCH(int, size);
        QFETCH(qreal, ratio);
        const auto icon = trayIconImage(label, size, ratio);
        QCOMPARE(icon.size(), QSize(size, size) * ratio);
        const int height = icon.height();
        // The cloud above, the percentage below; or the cloud alone.
        QList<std::pair<const char *, std::pair<int, int>>> parts { { "cloud", { 0, height } } };
        if (!label.text.isEmpty())
            parts = { { "cloud", { 0, height / 2 } }, { "text", { height / 2 + 1, height } } };
        for (const auto &[part, rows] : parts) {
            for (const QColor bar : { QColor(Qt::black), QColor(Qt::white) }) {
                const auto seen = legibility(icon, bar, rows.first, rows.second);
                const auto where = QByteArray(part) + " on " + bar.name().toLatin1();
                QVERIFY2(seen.covered >= icon.width() * (rows.second - rows.first) / 8,
                    where + ": too little drawn");
                // The fill carries the shape on a dark bar, the outline on a
                // light one: a fifth of a filled cloud's pixels.
                QVERIFY2(seen.standingOut * 5 >= seen.covered,
                    where + ": " + QByteArray::number(seen.standingOut) + " of "
                        + QByteArray::number(seen.covered) + " pixels stand out");
            }
        }
    }

    // Digits a reader can tell apart, or none: a 16 px icon shows the
    // cloud alone (the label beside it, where the tray draws one, and the
    // tooltip give the figure).
    void digitsAreReadableOrLeftOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("ratio");
        for (const auto *text : { "72%", "100%" }) {
            for (int size : traySizes) {
                for (qreal ratio : { 1.0, 2.0 })
                    QTest::addRow("%s, %d px at %gx", text, size, ratio)
                        << QString::fromLatin1(text) << size << ratio;
            }
        }
    }

    void digitsAreReadableOrLeftOut()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(qreal, ratio);
        const auto icon = trayIconImage({ TrayLabel::Symbol::Cloud, text, {} }, size, ratio);
        const bool left = icon == trayIconImage({ TrayLabel::Symbol::Cloud, {}, {} }, size, ratio);
        // Waybar's and GNOME's size has no room for digits; from 32 px there is.
        if (size * ratio <= 16)
            QVERIFY(left);
        if (size * ratio >= 32)
            QVERIFY(!left);
        if (!left) {
            const int height = digitsHeight(icon);
            QVERIFY2(height >= 6, QByteArray::number(height) + " px tall digits");
        }
    }

    // 91% must not look like 30%: the warning's colour fills the glyph, at
    // every size, with or without the percentage.
    void theWarningStandsApartAtEverySize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        for (const auto *text : { "", "91%" }) {
            for (int size : traySizes)
                QTest::addRow("'%s', %d px", text, size) << QString::fromLatin1(text) << size;
        }
    }

    void theWarningStandsApartAtEverySize()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        const auto normal = trayIconImage({ TrayLabel::Symbol::Cloud, text, {} }, size);
        const auto warning = trayIconImage({ TrayLabel::Symbol::WarningCloud, text, {} }, size);
        const double apart = differing(normal, warning);
        QVERIFY2(apart >= 0.3, QByteArray::number(apart * 100, 'f', 0) + "% of the pixels differ");
    }
};

QTEST_MAIN(TrayIconImageTest)
#include "tst_trayiconimage.moc"
