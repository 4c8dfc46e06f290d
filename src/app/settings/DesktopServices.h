#pragma once

#include <memory>

namespace Tallyglass {

class LaunchAtLogin;
class UrlOpener;

// The desktop facilities the settings and welcome windows use: the browser
// and launch at login. The application's are xdg-open and an XDG autostart
// entry for this program; tests put in their own before opening a window.
namespace DesktopServices {

UrlOpener &urlOpener();
LaunchAtLogin &launchAtLogin();

void setUrlOpener(std::unique_ptr<UrlOpener> opener);
void setLaunchAtLogin(std::unique_ptr<LaunchAtLogin> launchAtLogin);

} // namespace DesktopServices

} // namespace Tallyglass
