#pragma once

#include <QString>
#include <optional>

namespace Tallyglass {

// Starts the application when the user logs in.
class LaunchAtLogin
{
public:
    virtual ~LaunchAtLogin() = default;

    // Whether the application starts at login now, read afresh each time.
    virtual bool isEnabled() const = 0;

    // Turns starting at login on or off; the failure's one-line message, if any.
    virtual std::optional<QString> setEnabled(bool enabled) = 0;
};

} // namespace Tallyglass
