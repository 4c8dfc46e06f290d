#pragma once

#include "UrlOpener.h"

namespace Tallyglass {

// Opens web addresses with xdg-open, the desktop's URL opener.
class XdgUrlOpener : public UrlOpener
{
public:
    // Starts xdg-open detached with the URL as its only argument (no shell);
    // refuses anything but http and https URLs.
    bool open(const QUrl &url) override;
};

} // namespace Tallyglass
