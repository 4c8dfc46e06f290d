#include "HistoryFormat.h"

#include "DisplayLine.h"
#include "DisplayRules.h"
#include "Formatting.h"
#include "PaceRules.h"
#include "UtcCalendar.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace Tallyglass::Cli {

namespace {

std::optional<MetricValue> rowOf(const UsageSnapshot &snapshot, const QString &id)
{
    if (!id.isEmpty()) {
        for (const auto &value : snapshot.values) {
            if (value.id == id)
                return value;
        }
        return std::nullopt;
    }
    if (auto fullest = fullestValue(snapshot))
        return fullest;
    for (const auto &value : snapshot.values) {
        if (isListed(value))
            return value;
    }
    return std::nullopt;
}

QString dayTable(const History &history)
{
    const auto limit = history.dailyLimit();
    const auto width = std::max<qsizetype>(history.value.label.size(), 8);
    QString out;
    auto line = [&out, width](const QString &day, const QString &figure, const QString &used) {
        out += day.leftJustified(10) + QLatin1Char(' ') + figure.rightJustified(width)
            + used.rightJustified(7);
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        out += QLatin1Char('\n');
    };
    line(QCoreApplication::translate("HistoryFormat", "Day"), history.value.label,
        limit ? QCoreApplication::translate("HistoryFormat", "Used") : QString());
    for (const auto &day : history.days) {
        line(day.date.toString(Qt::ISODate), formatValue(day.value, history.value.unit),
            limit ? percentText(day.value / *limit) : QString());
    }
    return out;
}

} // namespace

std::optional<History> History::of(const UsageSnapshot &snapshot, const QString &id)
{
    auto value = rowOf(snapshot, id);
    if (!value)
        return std::nullopt;
    History history { *value, snapshot.plan, {} };
    // The cycle so far, and the stored days beyond it.
    auto first = UtcCalendar::date(snapshot.cycle().start);
    auto last = UtcCalendar::date(snapshot.fetchedAt);
    if (!value->daily.isEmpty()) {
        first = std::min(first, value->daily.first().date);
        last = std::max(last, value->daily.last().date);
    }
    history.days = everyDay(value->daily, first, last);
    return history;
}

std::optional<double> History::dailyLimit() const
{
    if (plan != Plan::Free || value.monthlyLimit || !value.limit || *value.limit <= 0)
        return std::nullopt;
    return value.limit;
}

std::optional<QString> History::missingDays() const
{
    if (!value.daily.isEmpty())
        return std::nullopt;
    if (!value.month)
        return QCoreApplication::translate("HistoryFormat", "%1 could not be read: %2")
            .arg(value.label,
                displayLine(value.error.value_or(
                    QCoreApplication::translate("HistoryFormat", "Cloudflare gave no figure."))));
    if (*value.month > 0)
        return QCoreApplication::translate("HistoryFormat",
            "the stored reading has no daily figures for %1; 'tallyglass-cli history --force' "
            "fetches them.")
            .arg(value.label);
    return std::nullopt;
}

QString sparkline(const QList<DailyFigure> &days)
{
    static const QString blocks
        = QStringLiteral("\u2581\u2582\u2583\u2584\u2585\u2586\u2587\u2588");
    QString line;
    for (const double share : sparklineShares(days))
        line += blocks.at(qsizetype(std::lround(share * 7)));
    return line;
}

QString humanHistory(
    const History &history, const RefreshResult &result, const StatusContext &context)
{
    QString out = connectionLine(context) + QLatin1Char('\n') + dayTable(history)
        + QLatin1Char('\n') + sparkline(history.days) + QLatin1Char('\n');
    if (result.snapshot)
        out += updatedLine(*result.snapshot, context.now);
    if (result.problem)
        out += problemLine(*result.problem);
    return out;
}

QString jsonHistory(const History &history, const RefreshResult &result)
{
    const auto &value = history.value;
    QJsonObject json { { QStringLiteral("id"), value.id }, { QStringLiteral("label"), value.label },
        { QStringLiteral("unit"), value.unit },
        { QStringLiteral("plan"), planRawValue(history.plan) },
        { QStringLiteral("fetched"), result.fetched } };
    if (value.limit) {
        json.insert(QStringLiteral("limit"), *value.limit);
        json.insert(QStringLiteral("limitWindow"),
            history.plan == Plan::Paid || value.monthlyLimit ? QStringLiteral("month")
                                                             : QStringLiteral("day"));
    }
    QJsonArray days;
    for (const auto &day : history.days)
        days.append(QJsonObject { { QStringLiteral("date"), day.date.toString(Qt::ISODate) },
            { QStringLiteral("value"), day.value } });
    json.insert(QStringLiteral("days"), days);
    if (result.snapshot)
        json.insert(
            QStringLiteral("updated"), result.snapshot->fetchedAt.toUTC().toString(Qt::ISODate));
    if (result.problem)
        json.insert(QStringLiteral("problem"), *result.problem);
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
}

} // namespace Tallyglass::Cli
