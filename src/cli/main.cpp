#include "CommandLine.h"
#include "Commands.h"
#include "QuickStatus.h"
#include "Storage.h"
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
    const auto storage = Tallyglass::Storage::fromEnvironment();
    if (const auto status = QuickStatus::answer(storage, command, out))
        return *status;

    Terminal terminal { &out, &err, &readTokenFromStandardInput };
    runCommand(storage, command, terminal).then([&](int status) {
        out.flush();
        err.flush();
        // Queued: a command may finish before the event loop has started.
        QMetaObject::invokeMethod(
            &app, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
    });
    return QCoreApplication::exec();
}
