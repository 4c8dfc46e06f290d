#pragma once

#include "Plan.h"
#include "RefreshResult.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace Tallyglass::Cli {

// Metric families written together under their HELP and TYPE lines, in
// Prometheus's text exposition format (0.0.4) or in OpenMetrics 1.0.
class Exposition
{
public:
    enum class Format { Text, OpenMetrics };
    enum class Type { Gauge, Counter };

    // A counter's name ends in _total; OpenMetrics names its family without it.
    void add(
        const QString &name, Type type, const QString &help, const QString &labels, double value);

    QByteArray text(Format format) const;

    // The media type a format is served with, parameters included.
    static QByteArray contentType(Format format);

    // name="value", escaped as both formats want it.
    static QString label(const char *name, const QString &value);

private:
    struct Family
    {
        Type type = Type::Gauge;
        QString help;
        QStringList samples;
    };

    QMap<QString, Family> m_families;
};

// What the series of one account are made of: the last refresh's outcome and
// what the exporter knows beside it.
struct AccountReading
{
    QString accountID;
    QString accountName;
    QString workerScript;
    Plan plan = Plan::Free;
    RefreshResult result;
    // Until when Cloudflare's rate limit holds; nothing when it is not in force.
    std::optional<QDateTime> rateLimitedUntil;
    // The queries sent to Cloudflare since the start; status has no such count.
    std::optional<quint64> queriesSent;
    // The spending a team allows for the billing cycle's overage.
    std::optional<double> budgetUSD;
};

// Every series of one account: the usage of each metric and window (day,
// billing cycle) in base units with its limit, the overages, the cycle, and
// the refresh's health. A reading that failed is absent, with a failure series.
void addAccountSeries(Exposition &exposition, const AccountReading &reading);

} // namespace Tallyglass::Cli
