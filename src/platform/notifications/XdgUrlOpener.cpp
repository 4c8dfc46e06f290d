#include "XdgUrlOpener.h"

#include <QProcess>

namespace Tallyglass {

XdgUrlOpener::~XdgUrlOpener()
{
    // Most hand the address over and end at once; some desktops' xdg-open
    // waits for the browser it started, which stays when the opener goes.
    for (auto *process : m_running.findChildren<QProcess *>()) {
        process->disconnect();
        if (!process->waitForFinished(1000))
            process->kill();
        process->waitForFinished(1000);
    }
}

bool XdgUrlOpener::open(const QUrl &url)
{
    if (!isWebURL(url))
        return false;
    auto *process = new QProcess(&m_running);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QStringLiteral("xdg-open"), { url.toString(QUrl::FullyEncoded) });
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return false;
    }
    QObject::connect(process, &QProcess::finished, process,
        [this, process, url](int code, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status != QProcess::NormalExit || code != 0)
                reportFailure(url);
        });
    QObject::connect(process, &QProcess::errorOccurred, process,
        [this, process, url](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            process->deleteLater();
            reportFailure(url);
        });
    return true;
}

} // namespace Tallyglass
