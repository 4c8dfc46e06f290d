#include "MetricSpec.h"
#include "PaceRules.h"
#include "StatusFormat.h"

#include <QLocale>
#include <QMap>
#include <cmath>

namespace Tallyglass::Cli {

namespace {

// One metric family: its samples are written together under HELP and TYPE.
struct Family
{
    QString help;
    QStringList samples;
};

class Exposition
{
public:
    void add(const QString &name, const QString &help, const QString &labels, double value)
    {
        auto &family = m_families[name];
        family.help = help;
        family.samples << name + QLatin1Char('{') + labels + QStringLiteral("} ") + number(value);
    }

    QString text() const
    {
        QString out;
        for (auto it = m_families.cbegin(); it != m_families.cend(); ++it) {
            out += QStringLiteral("# HELP ") + it.key() + QLatin1Char(' ') + it->help
                + QLatin1Char('\n');
            out += QStringLiteral("# TYPE ") + it.key() + QStringLiteral(" gauge\n");
            for (const auto &sample : it->samples)
                out += sample + QLatin1Char('\n');
        }
        return out;
    }

private:
    static QString number(double value)
    {
        if (std::isnan(value))
            return QStringLiteral("NaN");
        if (std::isinf(value))
            return value > 0 ? QStringLiteral("+Inf") : QStringLiteral("-Inf");
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    }

    QMap<QString, Family> m_families;
};

QString escaped(QString value)
{
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return value;
}

QString label(const char *name, const QString &value)
{
    return QLatin1String(name) + QStringLiteral("=\"") + escaped(value) + QLatin1Char('"');
}

// Readings in base units: milliseconds and hours become seconds; counts stay bare.
struct BaseUnit
{
    QString suffix;
    double factor;
};

BaseUnit baseUnit(const QString &unit)
{
    if (unit == QLatin1String("ms"))
        return { QStringLiteral("_seconds"), 0.001 };
    if (unit == QLatin1String("bytes"))
        return { QStringLiteral("_bytes"), 1 };
    if (unit == QLatin1String("hours"))
        return { QStringLiteral("_seconds"), 3600 };
    return { QString(), 1 };
}

} // namespace

QString prometheusStatus(const RefreshResult &result, const StatusContext &context)
{
    Exposition exposition;
    const auto plan = result.snapshot ? result.snapshot->plan : context.plan;
    const QString scope = label("account_id", context.accountID) + QLatin1Char(',')
        + label("plan", planRawValue(plan)) + QLatin1Char(',')
        + label("worker", context.workerScript);
    exposition.add(QStringLiteral("tallyglass_problem"),
        QStringLiteral("1 when the last refresh failed, else 0."), scope, result.problem ? 1 : 0);
    if (!result.snapshot)
        return exposition.text();

    const auto &snapshot = *result.snapshot;
    for (const auto &value : snapshot.values) {
        const QString judged = plan == Plan::Paid || value.monthlyLimit ? QStringLiteral("month")
                                                                        : QStringLiteral("today");
        const auto unit = baseUnit(value.unit);
        const QString metric = scope + QLatin1Char(',') + label("metric", value.id);
        auto reading = [&](const char *window, std::optional<double> amount) {
            if (amount)
                exposition.add(QStringLiteral("tallyglass_usage") + unit.suffix,
                    QStringLiteral("Usage so far in the UTC day or month."),
                    metric + QLatin1Char(',') + label("window", QLatin1String(window)),
                    *amount * unit.factor);
        };
        reading("today", value.today);
        reading("month", value.month);
        const QString judgedLabels = metric + QLatin1Char(',') + label("window", judged);
        if (value.limit)
            exposition.add(QStringLiteral("tallyglass_limit") + unit.suffix,
                QStringLiteral("The plan's limit for the judged window."), judgedLabels,
                *value.limit * unit.factor);
        if (const auto f = fraction(value, plan))
            exposition.add(QStringLiteral("tallyglass_limit_used_ratio"),
                QStringLiteral("Share of the plan's limit used in the judged window."),
                judgedLabels, *f);
        if (value.projected && value.limit && *value.limit > 0)
            exposition.add(QStringLiteral("tallyglass_projected_ratio"),
                QStringLiteral("Share of the plan's limit the month reaches by the billing "
                               "cycle's end at the recent daily pace."),
                judgedLabels, *value.projected / *value.limit);
        if (value.billed)
            exposition.add(QStringLiteral("tallyglass_billed") + unit.suffix,
                QStringLiteral("Cloudflare's own billed usage for the billing period, from its "
                               "billing API."),
                metric, *value.billed * unit.factor);
    }
    if (snapshot.estimatedOverageUSD)
        exposition.add(QStringLiteral("tallyglass_estimated_overage_dollars"),
            QStringLiteral(
                "Estimated month-to-date charges past the included usage, in US dollars."),
            scope, *snapshot.estimatedOverageUSD);
    if (snapshot.billedUSD)
        exposition.add(QStringLiteral("tallyglass_billed_dollars"),
            QStringLiteral("What Cloudflare's billing API reports as billed for the billing "
                           "period so far, in US dollars."),
            scope, *snapshot.billedUSD);
    if (const auto bill = projectedBillUSD(snapshot))
        exposition.add(QStringLiteral("tallyglass_projected_bill_usd"),
            QStringLiteral("The paid plan's bill at the billing cycle's end at the recent daily "
                           "pace, subscription included, in US dollars."),
            scope, *bill);
    exposition.add(QStringLiteral("tallyglass_last_fetch_timestamp_seconds"),
        QStringLiteral("When the shown usage was fetched, in seconds since the Unix epoch."), scope,
        double(snapshot.fetchedAt.toMSecsSinceEpoch()) / 1000.0);
    return exposition.text();
}

} // namespace Tallyglass::Cli
