#pragma once

#include <QUrl>
#include <functional>

namespace Tallyglass {

// Opens a web address in the user's browser.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    // Hands the URL to the desktop; false when it is refused (anything but an
    // http or https URL with a host) or could not be handed over.
    virtual bool open(const QUrl &url) = 0;

    // Called with a URL open() handed over that the desktop then could not
    // open (no browser, say).
    void onFailure(std::function<void(const QUrl &url)> handler) { m_failed = std::move(handler); }

    // An absolute http or https URL with a host: the only URLs open() accepts.
    static bool isWebURL(const QUrl &url)
    {
        const auto scheme = url.scheme();
        return url.isValid() && !url.host().isEmpty()
            && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
    }

protected:
    void reportFailure(const QUrl &url) const
    {
        if (m_failed)
            m_failed(url);
    }

private:
    std::function<void(const QUrl &url)> m_failed;
};

} // namespace Tallyglass
