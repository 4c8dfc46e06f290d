#include "StatusFormat.h"

#include "DisplayLine.h"
#include "DisplayRules.h"
#include "Formatting.h"
#include "PaceRules.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace Tallyglass::Cli {

namespace {

QString planName(Plan plan)
{
    return plan == Plan::Paid ? QCoreApplication::translate("StatusFormat", "Workers Paid")
                              : QCoreApplication::translate("StatusFormat", "Workers Free");
}

QString refreshProblem(const QString &problem)
{
    return QCoreApplication::translate("StatusFormat", "Couldn't refresh: %1").arg(problem);
}

QString metricTable(const UsageSnapshot &snapshot)
{
    QString out;
    auto line = [&out](const QString &label, const QString &today, const QString &month,
                    const QString &limit, const QString &used) {
        out += label.leftJustified(20) + QLatin1Char(' ') + today.rightJustified(8)
            + month.rightJustified(9) + limit.rightJustified(9) + used.rightJustified(7);
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        out += QLatin1Char('\n');
    };
    line(QCoreApplication::translate("StatusFormat", "Metric"),
        QCoreApplication::translate("StatusFormat", "Today"),
        QCoreApplication::translate("StatusFormat", "Month"),
        QCoreApplication::translate("StatusFormat", "Limit"),
        QCoreApplication::translate("StatusFormat", "Used"));
    for (const auto &value : snapshot.values) {
        if (!isListed(value))
            continue;
        const auto f = fraction(value, snapshot.plan);
        line(value.label, formatValue(value.today, value.unit),
            formatValue(value.month, value.unit),
            value.limit ? formatValue(value.limit, value.unit) : QString(),
            f ? percentText(*f) : QString());
        if (value.error && !value.today && !value.month)
            out += QStringLiteral("  ") + displayLine(*value.error) + QLatin1Char('\n');
        else if (const auto failure = partialFailure(value))
            out += QStringLiteral("  ") + partialFailureNote(displayLine(*failure))
                + QLatin1Char('\n');
        if (const auto differs = billedDifferenceText(value); !differs.isEmpty())
            out += QStringLiteral("  ") + differs + QLatin1Char('\n');
    }
    return out;
}

QString waybarClass(const RefreshResult &result, std::optional<double> fullest)
{
    if (result.problem)
        return QStringLiteral("problem");
    if (!fullest)
        return QStringLiteral("ok");
    switch (levelColor(*fullest)) {
    case LevelColor::Red:
        return QStringLiteral("critical");
    case LevelColor::Orange:
        return QStringLiteral("warning");
    case LevelColor::Green:
        break;
    }
    return QStringLiteral("ok");
}

} // namespace

StatusContext StatusContext::of(const UsageSettings &settings, const QDateTime &now)
{
    return { settings.accountID, settings.accountName(), settings.workerScript, settings.plan,
        now };
}

QString connectionLine(const StatusContext &context)
{
    QString out
        = displayLine(context.accountName) + QStringLiteral(" \u00b7 ") + planName(context.plan);
    out += QStringLiteral(" \u00b7 ")
        + (context.workerScript.isEmpty()
                ? QCoreApplication::translate("StatusFormat", "all Workers")
                : QCoreApplication::translate("StatusFormat", "Worker %1")
                      .arg(displayLine(context.workerScript)))
        + QLatin1Char('\n');
    return out;
}

QString updatedLine(const UsageSnapshot &snapshot, const QDateTime &now)
{
    return QCoreApplication::translate("StatusFormat", "Updated %1 UTC (%2)")
               .arg(snapshot.fetchedAt.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                   shortAgeText(snapshot.fetchedAt, now))
        + QLatin1Char('\n');
}

QString problemLine(const QString &problem)
{
    return refreshProblem(displayLine(problem)) + QLatin1Char('\n');
}

QString paceText(const UsageSnapshot &snapshot)
{
    const auto line = paceLine(snapshot);
    return line ? line->text : QString();
}

QString humanStatus(const RefreshResult &result, const StatusContext &context)
{
    QString out = connectionLine(context);
    if (const auto &snapshot = result.snapshot) {
        out += QLatin1Char('\n') + metricTable(*snapshot) + QLatin1Char('\n');
        out += planStatus(*snapshot).text + QLatin1Char('\n');
        // A reading of a cycle that has ended since has no pace left to tell.
        const auto pace = context.now < snapshot->cycle().end ? paceText(*snapshot) : QString();
        if (!pace.isEmpty())
            out += pace + QLatin1Char('\n');
        if (const auto billed = billedText(*snapshot); !billed.isEmpty())
            out += billed + QLatin1Char('\n');
        out += updatedLine(*snapshot, context.now);
    }
    if (result.problem)
        out += problemLine(*result.problem);
    return out;
}

QString jsonStatus(const RefreshResult &result)
{
    auto json = result.toJson();
    if (result.snapshot)
        json.insert(
            QStringLiteral("updated"), result.snapshot->fetchedAt.toUTC().toString(Qt::ISODate));
    if (result.snapshot && result.snapshot->billedUSD && result.snapshot->billedFrom.isValid())
        json.insert(QStringLiteral("billedPeriod"),
            QJsonObject { { QStringLiteral("from"),
                              result.snapshot->billedFrom.toUTC().toString(Qt::ISODate) },
                { QStringLiteral("until"),
                    result.snapshot->billedUntil.toUTC().toString(Qt::ISODate) } });
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
}

QString waybarStatus(const RefreshResult &result)
{
    std::optional<double> fullest;
    QStringList tooltip;
    if (result.snapshot) {
        const auto plan = result.snapshot->plan;
        for (const auto &value : rankedValues(*result.snapshot)) {
            const double f = *fraction(value, plan);
            if (!fullest)
                fullest = f;
            tooltip << value.label + QStringLiteral(": ")
                    + usageText(value, plan, QStringLiteral(" / ")) + QStringLiteral(" (")
                    + percentText(f) + QLatin1Char(')');
        }
    }
    if (result.problem)
        tooltip << refreshProblem(*result.problem);
    const double percentage = fullest ? std::round(*fullest * 100) : 0;
    // Never empty: waybar hides a module whose text is empty.
    auto text = QStringLiteral("\u2013");
    if (fullest)
        text = percentText(*fullest);
    else if (result.problem)
        text = QStringLiteral("!");
    const QJsonObject json {
        { QStringLiteral("text"), text },
        { QStringLiteral("tooltip"), tooltip.join(QLatin1Char('\n')) },
        { QStringLiteral("class"), waybarClass(result, fullest) },
        { QStringLiteral("percentage"),
            std::isfinite(percentage) ? qint64(std::clamp(percentage, 0.0, 1e15)) : 0 },
    };
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact))
        + QLatin1Char('\n');
}

QString waybarDisconnected(const QString &sentence)
{
    const QJsonObject json {
        { QStringLiteral("text"), QStringLiteral(" ") },
        { QStringLiteral("tooltip"), sentence },
        { QStringLiteral("class"), QStringLiteral("disconnected") },
        { QStringLiteral("percentage"), 0 },
    };
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact))
        + QLatin1Char('\n');
}

} // namespace Tallyglass::Cli
