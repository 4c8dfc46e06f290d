#include "LimitsCommand.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallyglass-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLYGLASS_VERSION));

    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto args = QCoreApplication::arguments().mid(1);
    if (args.value(0) == QLatin1String("--version")) {
        out << "tallyglass-cli " << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    if (args.value(0) == QLatin1String("limits"))
        return Tallyglass::Cli::printLimits(out, QDateTime::currentDateTimeUtc());
    err << "Usage: tallyglass-cli limits | --version\n";
    return 64;
}
