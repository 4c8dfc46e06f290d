#include "MetricsExposition.h"

#include "MetricValue.h"
#include "PaceRules.h"

#include <QLocale>
#include <cmath>

namespace Tallyglass::Cli {

namespace {

QString number(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("+Inf") : QStringLiteral("-Inf");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString escaped(QString value)
{
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return value;
}

double seconds(const QDateTime &moment)
{
    return double(moment.toMSecsSinceEpoch()) / 1000.0;
}

// Readings in base units: milliseconds and hours become seconds, GB-s
// byte-seconds (Cloudflare's GB being 2^30 bytes); counts stay bare.
struct BaseUnit
{
    QString suffix;
    double factor;
};

BaseUnit baseUnit(const QString &unit)
{
    if (unit == QLatin1String("ms"))
        return { QStringLiteral("_seconds"), 0.001 };
    if (unit == QLatin1String("hours"))
        return { QStringLiteral("_seconds"), 3600 };
    if (unit == QLatin1String("bytes"))
        return { QStringLiteral("_bytes"), 1 };
    if (unit == QLatin1String("GB-s"))
        return { QStringLiteral("_byte_seconds"), 1073741824.0 };
    return { QString(), 1 };
}

const char dayWindow[] = "day";
const char cycleWindow[] = "cycle";

class AccountSeries
{
public:
    AccountSeries(Exposition &exposition, const AccountReading &reading)
        : m_exposition(exposition)
        , m_reading(reading)
        , m_scope(Exposition::label("account_id", reading.accountID) + QLatin1Char(',')
              + Exposition::label("account", reading.accountName) + QLatin1Char(',')
              + Exposition::label("worker", reading.workerScript))
    { }

    void write()
    {
        health();
        if (m_reading.budgetUSD)
            gauge("tallyglass_budget_dollars",
                "The overage a team allows for a billing cycle, in US dollars.", m_scope,
                *m_reading.budgetUSD);
        if (!m_reading.result.snapshot)
            return;
        const auto &snapshot = *m_reading.result.snapshot;
        for (const auto &value : snapshot.values)
            metric(value, snapshot.plan);
        bill(snapshot);
    }

private:
    void gauge(const char *name, const char *help, const QString &labels, double value)
    {
        m_exposition.add(
            QLatin1String(name), Exposition::Type::Gauge, QLatin1String(help), labels, value);
    }

    void health()
    {
        const auto &result = m_reading.result;
        const auto plan = result.snapshot ? result.snapshot->plan : m_reading.plan;
        gauge("tallyglass_account_info", "The plan an account is judged by; always 1.",
            m_scope + QLatin1Char(',') + Exposition::label("plan", planRawValue(plan)), 1);
        gauge("tallyglass_last_refresh_success", "1 when the last refresh succeeded, else 0.",
            m_scope, result.problem ? 0 : 1);
        if (result.snapshot)
            gauge("tallyglass_last_success_timestamp_seconds",
                "When the shown usage was fetched, in seconds since the Unix epoch.", m_scope,
                seconds(result.snapshot->fetchedAt));
        gauge("tallyglass_rate_limited", "1 while Cloudflare's rate limit is in force, else 0.",
            m_scope, m_reading.rateLimitedUntil ? 1 : 0);
        if (m_reading.rateLimitedUntil)
            gauge("tallyglass_rate_limit_until_timestamp_seconds",
                "When Cloudflare's rate limit allows queries again, in seconds since the Unix "
                "epoch.",
                m_scope, seconds(*m_reading.rateLimitedUntil));
        if (m_reading.queriesSent)
            m_exposition.add(QStringLiteral("tallyglass_cloudflare_queries_total"),
                Exposition::Type::Counter,
                QStringLiteral("Queries sent to Cloudflare's API since the exporter started."),
                m_scope, double(*m_reading.queriesSent));
    }

    void metric(const MetricValue &value, Plan plan)
    {
        const auto unit = baseUnit(value.unit);
        const QString labels = m_scope + QLatin1Char(',') + Exposition::label("metric", value.id);
        const auto windowLabels = [&labels](const char *window) {
            return labels + QLatin1Char(',') + Exposition::label("window", QLatin1String(window));
        };
        const auto reading = [&](const char *window, const std::optional<double> &amount) {
            if (amount)
                m_exposition.add(QStringLiteral("tallyglass_usage") + unit.suffix,
                    Exposition::Type::Gauge,
                    QStringLiteral("Usage so far in the UTC day or the billing cycle."),
                    windowLabels(window), *amount * unit.factor);
            else
                gauge("tallyglass_usage_fetch_failed",
                    "1 for a metric and window whose reading failed, which is then absent.",
                    windowLabels(window), 1);
        };
        reading(dayWindow, value.today);
        reading(cycleWindow, value.month);
        const auto judged
            = windowLabels(plan == Plan::Paid || value.monthlyLimit ? cycleWindow : dayWindow);
        if (value.limit)
            m_exposition.add(QStringLiteral("tallyglass_limit") + unit.suffix,
                Exposition::Type::Gauge,
                QStringLiteral("The plan's limit for the window usage is judged by."), judged,
                *value.limit * unit.factor);
        if (const auto f = fraction(value, plan))
            gauge("tallyglass_limit_used_ratio",
                "Share of the plan's limit used in the window usage is judged by.", judged, *f);
        if (const auto f = projectedFraction(value))
            gauge("tallyglass_limit_projected_ratio",
                "Share of the plan's limit the billing cycle reaches by its end at the recent "
                "daily pace.",
                windowLabels(cycleWindow), *f);
        if (value.billed)
            m_exposition.add(QStringLiteral("tallyglass_billed") + unit.suffix,
                Exposition::Type::Gauge,
                QStringLiteral("Cloudflare's own billed usage for the billing period, from its "
                               "billing API."),
                labels, *value.billed * unit.factor);
    }

    void bill(const UsageSnapshot &snapshot)
    {
        if (snapshot.estimatedOverageUSD)
            gauge("tallyglass_estimated_overage_dollars",
                "Estimated charges so far in the billing cycle past the included usage, in US "
                "dollars.",
                m_scope, *snapshot.estimatedOverageUSD);
        if (snapshot.billedUSD)
            gauge("tallyglass_billed_dollars",
                "What Cloudflare's billing API reports as billed for the billing period so far, "
                "in US dollars.",
                m_scope, *snapshot.billedUSD);
        if (snapshot.projectedOverageUSD)
            gauge("tallyglass_projected_overage_dollars",
                "The overage the billing cycle reaches by its end at the recent daily pace, in "
                "US dollars.",
                m_scope, *snapshot.projectedOverageUSD);
        const auto cycle = snapshot.cycle();
        gauge("tallyglass_cycle_start_timestamp_seconds",
            "When the billing cycle began, in seconds since the Unix epoch.", m_scope,
            seconds(cycle.start));
        gauge("tallyglass_cycle_end_timestamp_seconds",
            "When the billing cycle ends, in seconds since the Unix epoch.", m_scope,
            seconds(cycle.end));
    }

    Exposition &m_exposition;
    const AccountReading &m_reading;
    const QString m_scope;
};

} // namespace

void Exposition::add(
    const QString &name, Type type, const QString &help, const QString &labels, double value)
{
    auto &family = m_families[name];
    family.type = type;
    family.help = help;
    family.samples << name + QLatin1Char('{') + labels + QStringLiteral("} ") + number(value);
}

QByteArray Exposition::text(Format format) const
{
    QString out;
    for (auto it = m_families.cbegin(); it != m_families.cend(); ++it) {
        const bool counter = it->type == Type::Counter;
        // OpenMetrics names a counter's family without the _total of its samples.
        const QString family = counter && format == Format::OpenMetrics
            ? it.key().chopped(int(qstrlen("_total")))
            : it.key();
        out += QStringLiteral("# HELP ") + family + QLatin1Char(' ') + it->help + QLatin1Char('\n');
        out += QStringLiteral("# TYPE ") + family
            + (counter ? QStringLiteral(" counter\n") : QStringLiteral(" gauge\n"));
        for (const auto &sample : it->samples)
            out += sample + QLatin1Char('\n');
    }
    if (format == Format::OpenMetrics)
        out += QStringLiteral("# EOF\n");
    return out.toUtf8();
}

QByteArray Exposition::contentType(Format format)
{
    return format == Format::OpenMetrics
        ? QByteArrayLiteral("application/openmetrics-text; version=1.0.0; charset=utf-8")
        : QByteArrayLiteral("text/plain; version=0.0.4; charset=utf-8");
}

QString Exposition::label(const char *name, const QString &value)
{
    return QLatin1String(name) + QStringLiteral("=\"") + escaped(value) + QLatin1Char('"');
}

void addAccountSeries(Exposition &exposition, const AccountReading &reading)
{
    AccountSeries(exposition, reading).write();
}

} // namespace Tallyglass::Cli
