#include "FullProgram.h"

#include "CommandLine.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace Tallyglass::Cli::FullProgram {

QString path()
{
    const auto folder = QCoreApplication::applicationDirPath();
    const auto name = QStringLiteral(TALLYGLASS_FULL_CLI_NAME);
    for (const auto &candidate : { folder + QLatin1Char('/') + name,
             folder + QStringLiteral("/" TALLYGLASS_FULL_CLI_FROM_BIN "/") + name }) {
        const QFileInfo file(candidate);
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath();
    }
    return {};
}

int exec(char *argv[])
{
    const auto program = path();
    if (program.isEmpty()) {
        std::fprintf(stderr, "tallyglass-cli: can't find %s beside %s or in %s.\n",
            TALLYGLASS_FULL_CLI_NAME, qPrintable(QCoreApplication::applicationDirPath()),
            qPrintable(QCoreApplication::applicationDirPath()
                + QStringLiteral("/" TALLYGLASS_FULL_CLI_FROM_BIN)));
        return ExitFailure;
    }
    const auto file = QFile::encodeName(program);
    ::execv(file.constData(), argv);
    std::fprintf(
        stderr, "tallyglass-cli: can't run %s: %s.\n", file.constData(), std::strerror(errno));
    return ExitFailure;
}

} // namespace Tallyglass::Cli::FullProgram
