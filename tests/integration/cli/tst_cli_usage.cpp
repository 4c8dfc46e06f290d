// tallyglass-cli's help and version.
#include "CliFixture.h"

class CliUsageTest : public CliFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startFake(); }
    void cleanup() { stopFake(); }

    void helpAndVersion()
    {
        const auto help = cli({ "--help" });
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(QStringLiteral("Commands:")));
        for (const auto *command : { "status", "history", "connect", "accounts", "plan", "worker",
                 "workers", "limits", "tokens" })
            QVERIFY(cli({ QString::fromLatin1(command), "--help" })
                        .out.startsWith(QStringLiteral("Usage: tallyglass-cli ")));
        QVERIFY(cli({ "--version" }).out.startsWith(QStringLiteral("tallyglass-cli ")));
        const auto statusHelp = cli({ "status", "--help" }).out;
        for (const auto *line :
            { "  0   fine", "  1   the refresh failed", "  2   not connected", "  64  bad usage" })
            QVERIFY2(statusHelp.contains(QLatin1String(line)), line);
        const auto limits = cli({ "limits" });
        QCOMPARE(limits.status, 0);
        QVERIFY(limits.out.contains(QStringLiteral("Worker requests")));
        // Prices as a price list writes them.
        for (const auto *price :
            { "$0.30 per 1M\n", "$0.20 per GB\n", "$0.02 per 1M ms\n", "$0.011 per 1,000 neurons\n",
                "(Workers Paid: $5.00 a month)", "$12.50 per 1M GB-s\n", "$0.015 per GB\n",
                "$4.50 per 1M\n", "$0.36 per 1M\n", "$0.40 per 1M\n", "$0.01 per 1M\n",
                "$0.05 per 100M\n", "     1.0M/mo", "/mo: the free allowance is per month.\n" })
            QVERIFY2(limits.out.contains(QLatin1String(price)), qPrintable(limits.out));
    }
};

QTEST_GUILESS_MAIN(CliUsageTest)
#include "tst_cli_usage.moc"
