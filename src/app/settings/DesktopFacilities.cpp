#include "DesktopFacilities.h"

namespace Tallyglass {

DesktopFacilities::DesktopFacilities(std::unique_ptr<UrlOpener> opener,
    std::unique_ptr<LaunchAtLogin> launchAtLogin, DesktopSession session, QObject *parent)
    : QObject(parent)
    , m_opener(std::move(opener))
    , m_launchAtLogin(std::move(launchAtLogin))
    , m_session(session)
{ }

DesktopFacilities::~DesktopFacilities() = default;

} // namespace Tallyglass
