#include "AboutController.h"

#include "Resources.h"
#include "UrlOpener.h"

namespace Tallyglass {

AboutController::AboutController(QObject *parent)
    : AppController(parent)
{ }

bool AboutController::hasSourcePage()
{
    return UrlOpener::isWebURL(Resources::sourceURL());
}

bool AboutController::hasSponsorPage()
{
    return UrlOpener::isWebURL(Resources::sponsorURL());
}

void AboutController::openSourcePage()
{
    openInBrowser(Resources::sourceURL());
}

void AboutController::openSponsorPage()
{
    openInBrowser(Resources::sponsorURL());
}

} // namespace Tallyglass
