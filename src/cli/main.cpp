#include "CommandLine.h"
#include "Commands.h"
#include "QuickStatus.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace Tallyglass::Cli;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallyglass-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLYGLASS_VERSION));
    Tallyglass::Translations::install();

    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto parsed = parseCommandLine(QCoreApplication::arguments().mid(1));
    if (const auto *usage = std::get_if<UsageError>(&parsed)) {
        err << usage->message << '\n';
        return ExitUsage;
    }

    const auto &command = std::get<Command>(parsed);
    if (const auto status = QuickStatus::answer(command, out))
        return *status;

    Terminal terminal { &out, &err, &readTokenFromStandardInput };
    runCommand(command, terminal).then([&](int status) {
        out.flush();
        err.flush();
        // Queued: a command may finish before the event loop has started.
        QMetaObject::invokeMethod(
            &app, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
    });
    return QCoreApplication::exec();
}
