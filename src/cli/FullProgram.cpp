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
        const auto folder = QCoreApplication::applicationDirPath();
        std::fprintf(stderr, "tallyglass-cli: %s\n",
            qPrintable(
                QCoreApplication::translate("FullProgram", "can't find %1 beside %2 or in %3.")
                    .arg(QStringLiteral(TALLYGLASS_FULL_CLI_NAME), folder,
                        folder + QStringLiteral("/" TALLYGLASS_FULL_CLI_FROM_BIN))));
        return ExitFailure;
    }
    const auto file = QFile::encodeName(program);
    ::execv(file.constData(), argv);
    const auto reason = QString::fromLocal8Bit(std::strerror(errno));
    std::fprintf(stderr, "tallyglass-cli: %s\n",
        qPrintable(QCoreApplication::translate("FullProgram", "can't run %1: %2.")
                       .arg(QFile::decodeName(file), reason)));
    return ExitFailure;
}

} // namespace Tallyglass::Cli::FullProgram
