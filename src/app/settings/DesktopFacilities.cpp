#include "DesktopFacilities.h"

namespace Tallyglass {

DesktopFacilities::DesktopFacilities(std::unique_ptr<UrlOpener> opener,
    std::unique_ptr<LaunchAtLogin> launchAtLogin, QObject *parent)
    : QObject(parent)
    , m_opener(std::move(opener))
    , m_launchAtLogin(std::move(launchAtLogin))
{ }

DesktopFacilities::~DesktopFacilities() = default;

} // namespace Tallyglass
