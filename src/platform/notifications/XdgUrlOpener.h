#pragma once

#include "UrlOpener.h"

#include <QObject>

namespace Tallyglass {

// Opens web addresses with xdg-open, the desktop's URL opener.
class XdgUrlOpener : public UrlOpener
{
public:
    XdgUrlOpener() = default;
    ~XdgUrlOpener() override;

    // Starts xdg-open with the URL as its only argument (no shell); refuses
    // anything but http and https URLs. When xdg-open ends with a failure
    // (no browser found, say), the failure handler is called.
    bool open(const QUrl &url) override;

private:
    QObject m_running; // the xdg-open processes still running
};

} // namespace Tallyglass
