#pragma once

#include "AutostartEntry.h"
#include "LaunchAtLogin.h"

namespace Tallyglass {

// An XDG autostart entry, <id>.desktop in the user's autostart folder
// ($XDG_CONFIG_HOME/autostart). Enabled means the entry exists and is not
// hidden (Hidden=true is how a desktop's own settings switch an entry off).
class XdgAutostart : public LaunchAtLogin
{
public:
    // The tray app's entry, dev.tallyglass.desktop: it waits for the tray.
    static AutostartEntry application();
    static QString entryPath(const QString &id);

    // program: the absolute path the entry starts.
    explicit XdgAutostart(QString program, AutostartEntry entry = application());

    bool isEnabled() const override;
    // On: writes the entry (replacing a hidden or outdated one). Off: removes it.
    std::optional<QString> setEnabled(bool enabled) override;

    QString entryPath() const { return entryPath(m_entry.id); }
    // The entry's text.
    QByteArray text() const;

private:
    QString m_program;
    AutostartEntry m_entry;
};

} // namespace Tallyglass
