/*
 * Checks that extractAccountID finds a run of 32 hex digits in a text and returns it in lower
 * case, or returns nothing. Each row of extract_data feeds one run of extract, where QTEST
 * compares the result with the expected column.
 */
#include "AccountIDExtractor.h"
#include "TestTypes.h"

#include <QTest>

using namespace Tallyglass;

class AccountIDExtractorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extract_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("expected");
        const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
        QTest::newRow("bare") << id << std::optional(id);
        QTest::newRow("spaces around")
            << QStringLiteral("  ") + id + QStringLiteral("\n") << std::optional(id);
        QTest::newRow("upper case") << id.toUpper() << std::optional(id);
        QTest::newRow("dashboard address") << QStringLiteral("https://dash.cloudflare.com/")
                + id.toUpper() + QStringLiteral("/workers-and-pages")
                                           << std::optional(id);
        // A run of 40 hex digits is not rejected: its first 32 are the result and the other 8 are
        // dropped.
        QTest::newRow("40 in a row") << id + QStringLiteral("ABCDEF0123") << std::optional(id);
        QTest::newRow("31 digits") << id.left(31) << std::optional<QString>();
        QTest::newRow("empty") << QString() << std::optional<QString>();
    }

    void extract()
    {
        QFETCH(QString, text);
        QTEST(extractAccountID(text), "expected");
    }
};

QTEST_GUILESS_MAIN(AccountIDExtractorTest)
#include "tst_accountidextractor.moc"
