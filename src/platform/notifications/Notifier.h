#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

namespace Tallyglass {

// Whether the desktop will show the application's notifications.
enum class NotificationAuthorization {
    NotDetermined, // the user has not decided yet (platforms with a prompt)
    Denied, // nothing will be shown
    Authorized,
};

// Posts desktop notifications and reports clicks on them.
class Notifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Shows a notification at once; a later post with the same id replaces the
    // one still on screen. Fire-and-forget: failures are not reported. A click
    // on it emits clicked with url.
    virtual void post(const QString &id, const QString &title, const QString &body, const QUrl &url)
        = 0;

    // Asks the desktop for permission to show notifications with sound, where
    // it has such a permission. The answer is not reported.
    virtual void requestPermission() = 0;

    // The current permission, delivered on the thread of the caller's event loop.
    virtual QCoro::Task<NotificationAuthorization> authorizationStatus() = 0;

Q_SIGNALS:
    // The user clicked one of the notifications posted here.
    void clicked(const QUrl &url);
};

} // namespace Tallyglass
