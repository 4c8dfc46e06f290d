#include "Formatting.h"
#include "TestClock.h"
#include "TestTypes.h"

#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::utc;

class FormattingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatValue_data()
    {
        QTest::addColumn<std::optional<double>>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *name, std::optional<double> v, const char *unit,
                       const char *expected) {
            QTest::newRow(name) << v << QString::fromLatin1(unit) << QString::fromUtf8(expected);
        };
        row("absent count", std::nullopt, "count", "\u2014");
        row("absent bytes", std::nullopt, "bytes", "\u2014");
        row("zero bytes", 0, "bytes", "0 B");
        row("zero count", 0, "count", "0");
        row("999", 999, "count", "999");
        row("999.6 rounds", 999.6, "count", "1000");
        row("1000", 1000, "count", "1.0k");
        row("1234", 1234, "count", "1.2k");
        row("9999 bracket first", 9999, "count", "10.0k");
        row("10000", 10000, "count", "10k");
        row("45600", 45600, "count", "46k");
        row("999999", 999999, "count", "1000k");
        row("1000000", 1000000, "count", "1.0M");
        row("1260000", 1260000, "count", "1.3M");
        row("2345678901", 2345678901.0, "count", "2.3B");
        row("negative", -1500, "count", "-1.5k");
        row("ms fraction", 3.4, "ms", "3");
        row("neurons", 12000, "neurons", "12k");
        row("small bytes", 999, "bytes", "999 B");
        row("bytes truncated", 999.9, "bytes", "999 B");
        row("kilobytes", 1000, "bytes", "1 KB");
        row("megabytes", 1500000, "bytes", "1.5 MB");
        row("gigabytes", 5e9, "bytes", "5 GB");
        row("near a megabyte", 999999, "bytes", "1 MB");
        row("terabytes", 2.5e12, "bytes", "2.5 TB");
        row("huge bytes saturate", 1e30, "bytes", "9.2 EB");
        row("a tenth of an hour", 0.1666, "hours", "0.2");
        row("whole hours", 10, "hours", "10");
        row("hours with a tenth", 12.46, "hours", "12.5");
        row("many hours", 1234, "hours", "1.2k");
    }

    void formatValue()
    {
        QFETCH(std::optional<double>, value);
        QFETCH(QString, unit);
        QTEST(Tallyglass::formatValue(value, unit), "expected");
    }

    void formatDuration_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("59 s") << 59.0 << "0m";
        QTest::newRow("45 min") << 2700.0 << "45m";
        QTest::newRow("3599 s") << 3599.0 << "59m";
        QTest::newRow("3600 s") << 3600.0 << "1h 0m";
        QTest::newRow("3725 s") << 3725.0 << "1h 2m";
        QTest::newRow("just after midnight") << 86399.0 << "23h 59m";
        QTest::newRow("negative") << -5.0 << "0m";
    }

    void formatDuration()
    {
        QFETCH(double, seconds);
        QTEST(Tallyglass::formatDuration(seconds), "expected");
    }

    void nextReset_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("one second before")
            << utc("2025-03-14T23:59:59") << utc("2025-03-15T00:00:00");
        QTest::newRow("at midnight") << utc("2025-03-15T00:00:00") << utc("2025-03-16T00:00:00");
        QTest::newRow("end of year") << utc("2025-12-31T23:30:00") << utc("2026-01-01T00:00:00");
        QTest::newRow("leap day") << utc("2024-02-28T12:00:00") << utc("2024-02-29T00:00:00");
    }

    void nextReset()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, expected);
        QCOMPARE(Tallyglass::nextReset(now), expected);
        QCOMPARE(Tallyglass::nextReset(now.toLocalTime()), expected);
    }

    // Figures and dates follow the display locale; C reads as US English.
    void localeRule_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("month");
        const auto row = [](const char *name, QLocale locale, const char *date, const char *count,
                             const char *bytes, const char *month) {
            QTest::newRow(name) << locale << QString::fromUtf8(date) << QString::fromUtf8(count)
                                << QString::fromUtf8(bytes) << QString::fromUtf8(month);
        };
        row("C", QLocale::c(), "Jan 3", "1.2k", "1.5 MB", "December 2026");
        row("en_US", QLocale(QStringLiteral("en_US")), "Jan 3", "1.2k", "1.5 MB", "December 2026");
        row("en_GB", QLocale(QStringLiteral("en_GB")), "3 Jan", "1.2k", "1.5 MB", "December 2026");
        row("de", QLocale(QStringLiteral("de_DE")), "3. Jan.", "1,2k", "1,5 MB", "Dezember 2026");
        row("fr", QLocale(QStringLiteral("fr_FR")), "3 janv.", "1,2k", "1,5 MB", "décembre 2026");
        row("es", QLocale(QStringLiteral("es_ES")), "3 de ene", "1,2k", "1,5 MB",
            "diciembre de 2026");
        row("pt_BR", QLocale(QStringLiteral("pt_BR")), "3 de jan.", "1,2k", "1,5 MB",
            "dezembro de 2026");
        row("ja", QLocale(QStringLiteral("ja_JP")), "1月3日", "1.2k", "1.5 MB", "2026年12月");
        row("zh_CN", QLocale(QStringLiteral("zh_CN")), "1月3日", "1.2k", "1.5 MB", "2026年12月");
        row("ru, a suffix after the year", QLocale(QStringLiteral("ru_RU")), "3 янв.", "1,2k",
            "1,5 MB", "декабря 2026 г.");
    }

    void localeRule()
    {
        QFETCH(QLocale, locale);
        QTEST(Tallyglass::formatShortDate(QDate(2027, 1, 3), locale), "date");
        // Newer locale data spaces some words with a narrow no-break space.
        auto month = Tallyglass::formatMonth(QStringLiteral("December 2026"), locale);
        month.replace(QChar(0x202F), QLatin1Char(' '));
        QTEST(month, "month");
        QLocale::setDefault(locale);
        const auto count = Tallyglass::formatValue(1234.0, QStringLiteral("count"));
        const auto bytes = Tallyglass::formatValue(1.5e6, QStringLiteral("bytes"));
        QLocale::setDefault(QLocale::system());
        QTEST(count, "count");
        QTEST(bytes, "bytes");
    }

    void dateKey_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::newRow("new year's eve") << utc("2025-12-31T23:30:00") << "2025-12-31"
                                        << "2025-12";
        QTest::newRow("padded") << utc("2025-03-07T00:00:00") << "2025-03-07"
                                << "2025-03";
    }

    void dateKey()
    {
        QFETCH(QDateTime, moment);
        // The local date may already be another day: the keys stay UTC.
        QTEST(Tallyglass::dateKey(moment.toLocalTime(), false), "day");
        QTEST(Tallyglass::dateKey(moment, true), "month");
    }
};

QTEST_GUILESS_MAIN(FormattingTest)
#include "tst_formatting.moc"
