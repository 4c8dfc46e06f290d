// tallyglass-cli: answers a plain status from a fresh stored snapshot at once,
// on QtCore alone, and hands everything else to the full command line.

#include "FullProgram.h"
#include "QuickStatus.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QTextStream>
#include <vector>

using namespace Tallyglass::Cli;

int main(int argc, char *argv[])
{
    // Kept before QCoreApplication may rearrange argv, for the full program.
    std::vector<char *> arguments(argv, argv + argc + 1);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallyglass-cli"));
    // The quick answer speaks the user's language like the full program; the
    // lookup costs a fraction of a millisecond.
    Tallyglass::Translations::install();
    {
        QTextStream out(stdout);
        if (const auto status = QuickStatus::answer(QCoreApplication::arguments().mid(1), out))
            return *status;
    }
    return FullProgram::exec(arguments.data());
}
