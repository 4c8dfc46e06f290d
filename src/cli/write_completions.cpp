// Writes the shells' completions for tallyglass-cli into a folder, from the
// command declarations. Run by the build.
// Usage: tallyglass-write-completions FOLDER

#include "CompletionScripts.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

using namespace Tallyglass::Cli;

namespace {

bool write(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto bytes = text.toUtf8();
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "Usage: tallyglass-write-completions FOLDER\n";
        return 64;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "Cannot make " << folder.path() << '\n';
        return 1;
    }
    const auto &commands = commandDeclarations();
    const QList<std::pair<QString, QString>> files {
        { QStringLiteral("tallyglass-cli.bash"), bashCompletion(commands) },
        { QStringLiteral("_tallyglass-cli"), zshCompletion(commands) },
        { QStringLiteral("tallyglass-cli.fish"), fishCompletion(commands) },
    };
    for (const auto &[name, text] : files) {
        if (!write(folder.filePath(name), text)) {
            err << "Cannot write " << folder.filePath(name) << '\n';
            return 1;
        }
    }
    return 0;
}
