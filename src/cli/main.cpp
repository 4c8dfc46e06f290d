#include "CommandLine.h"
#include "CommandsModule.h"
#include "PrivateModule.h"
#include "QuickStatus.h"
#include "Storage.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace Tallyglass::Cli;

namespace {

// The commands' module; nothing, with the reason on standard error, when it
// cannot load.
CommandsModule::Entry loadCommands(QTextStream &err)
{
    QString problem;
    void *run = Tallyglass::PrivateModule::entry(
        CommandsModule::fileName, CommandsModule::entryName, &problem);
    if (!run) {
        err << QCoreApplication::translate(
            "CommandLine", "tallyglass-cli is not installed whole: %1")
                   .arg(problem)
            << '\n';
        return nullptr;
    }
    return reinterpret_cast<CommandsModule::Entry>(run);
}

} // namespace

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
    const auto run = loadCommands(err);
    return run ? run(storage, command) : ExitFailure;
}
