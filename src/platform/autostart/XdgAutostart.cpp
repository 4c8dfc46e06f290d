/*
 * Turns starting at login on and off by writing or removing one desktop entry in the user's
 * configuration folder. The answer is not cached: isEnabled reads the file on each call. To switch
 * on, setEnabled has text() fill the program's path into the bundled template and then replaces
 * the entry with the result. Failures come back as translated one-line messages, and an empty
 * optional means success.
 */
#include "XdgAutostart.h"

#include "Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace Tallyglass {

namespace {

QString failure(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("XdgAutostart", "Couldn't change %1: %2").arg(path, reason);
}

// An Exec argument quoted the way desktop entries require.
QString quoted(QString argument)
{
    // The backslash has to come first, since the other replacements add backslashes that would
    // otherwise be doubled. A path /opt/a$b becomes /opt/a\$b here, and escaped() then doubles
    // that backslash for the file.
    for (const auto *special : { "\\", "\"", "`", "$" })
        argument.replace(QLatin1String(special), QLatin1String("\\") + QLatin1String(special));
    // A lone percent sign would start a field code such as %f, so a literal one is written twice.
    argument.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + argument + QLatin1Char('"');
}

// A value escaped the way desktop entries write strings: a newline or tab
// cannot end the line or start a key of its own.
QString escaped(QString value)
{
    // Backslashes go first here too, or those added below for newline, tab and return would be
    // doubled and read back as a backslash and a letter.
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    value.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    value.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    value.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return value;
}

} // namespace

QString XdgAutostart::applicationId()
{
    return QStringLiteral("dev.tallyglass");
}

QString XdgAutostart::entryPath(const QString &id)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/") + id + QStringLiteral(".desktop");
}

QString XdgAutostart::templatePath(const QString &id)
{
    return Resources::bundledFilePath(
        QStringLiteral("autostart/") + id + QStringLiteral(".desktop"));
}

XdgAutostart::XdgAutostart(QString program, QString id)
    : m_program(std::move(program))
    , m_id(std::move(id))
{ }

std::optional<QByteArray> XdgAutostart::text(QString *problem) const
{
    QFile file(templatePath(m_id));
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem)
            *problem = QCoreApplication::translate("XdgAutostart", "Couldn't read %1: %2")
                           .arg(file.fileName(), file.errorString());
        return std::nullopt;
    }
    QByteArray text;
    while (!file.atEnd()) {
        auto line = file.readLine();
        // Trimming drops the line ending from the comparison, so the replacement brings its own
        // newline. Exec is a command line, quoted before it is escaped; TryExec is a plain path
        // and is only escaped.
        if (line.trimmed() == "Exec=@EXEC@")
            line = "Exec=" + escaped(quoted(m_program)).toUtf8() + '\n';
        else if (line.trimmed() == "TryExec=@TRYEXEC@")
            line = "TryExec=" + escaped(m_program).toUtf8() + '\n';
        text += line;
    }
    return text;
}

bool XdgAutostart::isEnabled() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Keys count only inside [Desktop Entry], so a Hidden=true in another group does not switch
    // the entry off.
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const auto line = file.readLine().trimmed();
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.contains('=')) {
            const auto separator = line.indexOf('=');
            if (line.left(separator).trimmed() == "Hidden"
                && line.mid(separator + 1).trimmed() == "true")
                return false;
        }
    }
    return true;
}

std::optional<QString> XdgAutostart::setEnabled(bool enabled)
{
    const auto path = entryPath();
    if (!enabled) {
        QFile file(path);
        if (file.exists() && !file.remove())
            return failure(path, file.errorString());
        return std::nullopt;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failure(
            path, QCoreApplication::translate("XdgAutostart", "the folder cannot be created"));
    QString problem;
    const auto entry = text(&problem);
    if (!entry)
        return problem;
    // QSaveFile replaces the entry only on commit, so a failed write leaves the previous one in
    // place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*entry) < 0 || !file.commit())
        return failure(path, file.errorString());
    return std::nullopt;
}

} // namespace Tallyglass
