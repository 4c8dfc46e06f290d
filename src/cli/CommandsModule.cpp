#include "CommandsModule.h"

#include "Commands.h"
#include "Network.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace Tallyglass::Cli;

extern "C" Q_DECL_EXPORT int tallyglassRunCommand(
    const Tallyglass::Storage &storage, const Command &command)
{
    // Checked against the type tallyglass-cli calls through.
    [[maybe_unused]] CommandsModule::Entry checked = &tallyglassRunCommand;
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The program's network: built here, in the commands' part of the
    // program, which alone sends requests.
    Tallyglass::Network network;
    Terminal terminal { &out, &err, &readTokenFromStandardInput };
    runCommand(&network, storage, command, terminal).then([&](int status) {
        out.flush();
        err.flush();
        // Queued: a command may finish before the event loop has started.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [status] { QCoreApplication::exit(status); },
            Qt::QueuedConnection);
    });
    return QCoreApplication::exec();
}
