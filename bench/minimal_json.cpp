// tallyglass-bench-minimal FILE: the least a QtCore program can do to answer
// from a stored JSON file. Reads and parses FILE, prints how many keys its
// object has. The yardstick of tallyglass-bench-startup.

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 64;
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const auto document = QJsonDocument::fromJson(file.readAll());
    std::printf("%d keys\n", int(document.object().size()));
    return document.isObject() ? 0 : 1;
}
