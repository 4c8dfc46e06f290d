#pragma once

#include <QString>

namespace Tallyglass {

// What an XDG autostart entry says besides the program it starts.
struct AutostartEntry
{
    // The entry's file name without ".desktop".
    QString id;
    QString name;
    QString comment;
    QString icon;
    // Started once the panel that holds the system tray is there.
    bool needsTray = false;
};

} // namespace Tallyglass
