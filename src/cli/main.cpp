#include "CommandLine.h"
#include "CommandsModule.h"
#include "QuickStatus.h"
#include "Storage.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <dlfcn.h>

using namespace Tallyglass::Cli;

namespace {

// The commands' module, in the private library folder relative to the
// program, in the build tree as when installed; nothing, with the reason on
// standard error, when it cannot load.
CommandsModule::Entry loadCommands(QTextStream &err)
{
    const auto path = QCoreApplication::applicationDirPath()
        + QStringLiteral("/" TALLYGLASS_PRIVATE_LIBS_FROM_BIN "/")
        + QLatin1String(CommandsModule::fileName);
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
    void *run = module ? dlsym(module, CommandsModule::entryName) : nullptr;
    if (!run) {
        err << QCoreApplication::translate(
            "CommandLine", "tallyglass-cli is not installed whole: %1")
                   .arg(QString::fromLocal8Bit(dlerror()))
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
