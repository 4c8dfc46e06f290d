#include "DesktopServices.h"

#include "LaunchAtLogin.h"
#include "UrlOpener.h"
#include "XdgAutostart.h"
#include "XdgUrlOpener.h"

#include <QCoreApplication>

namespace Tallyglass::DesktopServices {

namespace {

std::unique_ptr<UrlOpener> &openerSlot()
{
    static std::unique_ptr<UrlOpener> opener;
    return opener;
}

std::unique_ptr<LaunchAtLogin> &launchSlot()
{
    static std::unique_ptr<LaunchAtLogin> launch;
    return launch;
}

} // namespace

UrlOpener &urlOpener()
{
    auto &slot = openerSlot();
    if (!slot)
        slot = std::make_unique<XdgUrlOpener>();
    return *slot;
}

LaunchAtLogin &launchAtLogin()
{
    auto &slot = launchSlot();
    if (!slot)
        slot = std::make_unique<XdgAutostart>(QCoreApplication::applicationFilePath());
    return *slot;
}

void setUrlOpener(std::unique_ptr<UrlOpener> opener)
{
    openerSlot() = std::move(opener);
}

void setLaunchAtLogin(std::unique_ptr<LaunchAtLogin> launchAtLogin)
{
    launchSlot() = std::move(launchAtLogin);
}

} // namespace Tallyglass::DesktopServices
