#pragma once

#include "LaunchAtLogin.h"

#include <QByteArray>

namespace Tallyglass {

// An XDG autostart entry, <id>.desktop in the user's autostart folder
// ($XDG_CONFIG_HOME/autostart), written from the template of that name that
// ships with the programs (autostart/<id>.desktop beside Info.json) with the
// program's path filled in. TryExec names the program too, so an entry left
// behind by a removed installation is skipped. Enabled means the entry exists
// and is not hidden (Hidden=true is how a desktop's own settings switch an
// entry off).
class XdgAutostart : public LaunchAtLogin
{
public:
    // The tray app's entry, dev.tallyglass.desktop: it waits for the tray.
    static QString applicationId();
    static QString entryPath(const QString &id);
    static QString templatePath(const QString &id);

    // program: the absolute path the entry starts.
    explicit XdgAutostart(QString program, QString id = applicationId());

    bool isEnabled() const override;
    // On: writes the entry (replacing a hidden or outdated one). Off: removes it.
    std::optional<QString> setEnabled(bool enabled) override;

    QString entryPath() const { return entryPath(m_id); }
    // The entry's text, or nothing (and why, in problem) when the template
    // cannot be read.
    std::optional<QByteArray> text(QString *problem = nullptr) const;

private:
    QString m_program;
    QString m_id;
};

} // namespace Tallyglass
