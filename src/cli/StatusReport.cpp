#include "StatusReport.h"

#include "TokenPlace.h"

#include <QCoreApplication>

namespace Tallyglass::Cli {

QString explained(const QString &problem)
{
    if (!problem.endsWith(TokenPlace::noSecretServiceMessage()))
        return problem;
    return QCoreApplication::translate("StatusReport",
        "%1 Run 'tallyglass-cli tokens file' to keep tokens in a file only you can read, or pass "
        "the token in CLOUDFLARE_API_TOKEN.")
        .arg(TokenPlace::noSecretServiceMessage());
}

int writeStatus(
    OutputFormat format, RefreshResult result, const StatusContext &context, QTextStream &out)
{
    if (result.problem)
        result.problem = explained(*result.problem);
    switch (format) {
    case OutputFormat::Human:
        out << humanStatus(result, context);
        break;
    case OutputFormat::Json:
        out << jsonStatus(result);
        break;
    case OutputFormat::Waybar:
        out << waybarStatus(result);
        break;
    case OutputFormat::Prometheus:
        out << prometheusStatus(result, context);
        break;
    }
    return result.problem ? ExitFailure : ExitSuccess;
}

} // namespace Tallyglass::Cli
