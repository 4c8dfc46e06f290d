// tallyglass-cli limits: the limits and prices.
#include "CliFixture.h"

class CliLimitsTest : public CliFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startFake(); }
    void cleanup() { stopFake(); }

    // Storage is billed on the month's average, of which the analytics show
    // only the largest figure.
    void limitsNameTheStorageUpperBound()
    {
        const auto limits = cli({ "limits" });
        QCOMPARE(limits.status, 0);
        QVERIFY2(limits.out.contains(QStringLiteral(
                     "From Cloudflare's pricing pages:\n  Workflows steps, Workflows storage: "
                     "https://developers.cloudflare.com/workflows/reference/pricing/\n")),
            qPrintable(limits.out));
        QVERIFY2(
            limits.out.contains(QStringLiteral(
                "  Containers egress: https://developers.cloudflare.com/containers/pricing/\n")),
            qPrintable(limits.out));
        for (const auto &spec : catalog())
            QVERIFY2(limits.out.contains(spec.label), qPrintable(spec.label));
        QVERIFY2(limits.out.contains(QStringLiteral(
                     "DO storage, KV storage, D1 storage, R2 storage and Workflows storage are "
                     "measured as the largest size seen;\nCloudflare bills the average over the "
                     "month, so their overage is an upper bound.\n")),
            qPrintable(limits.out));
    }
};

QTEST_GUILESS_MAIN(CliLimitsTest)
#include "tst_cli_limits.moc"
