#pragma once

#include "LaunchAtLogin.h"

namespace Tallyglass {

// An XDG autostart entry, dev.tallyglass.desktop in the user's autostart
// folder ($XDG_CONFIG_HOME/autostart). It waits for the panel that holds the
// tray. Enabled means the entry exists and is not hidden (Hidden=true is how
// a desktop's own settings switch an entry off).
class XdgAutostart : public LaunchAtLogin
{
public:
    // program: the absolute path the entry starts.
    explicit XdgAutostart(QString program);

    bool isEnabled() const override;
    // On: writes the entry (replacing a hidden or outdated one). Off: removes it.
    std::optional<QString> setEnabled(bool enabled) override;

    static QString entryPath();
    // The entry's text for program.
    static QByteArray entry(const QString &program);

private:
    QString m_program;
};

} // namespace Tallyglass
