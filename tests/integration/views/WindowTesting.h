#pragma once

#include "QmlWindowHost.h"
#include "UrlOpener.h"

#include <QCoreApplication>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>
#include <QtQuickTest/quicktest.h>

namespace Tallyglass::Test {

// Records the addresses the windows open instead of starting a browser.
class RecordingOpener : public UrlOpener
{
public:
    explicit RecordingOpener(QList<QUrl> *opened)
        : m_opened(opened)
    { }
    bool open(const QUrl &url) override
    {
        m_opened->append(url);
        return UrlOpener::isWebURL(url);
    }

private:
    QList<QUrl> *m_opened;
};

// Searched through the visual tree too, where a Repeater's items live.
inline QQuickItem *itemIn(QQuickItem *parent, const QString &name)
{
    for (auto *child : parent->childItems()) {
        if (child->objectName() == name)
            return child;
        if (auto *found = itemIn(child, name))
            return found;
    }
    return nullptr;
}

inline QQuickItem *item(QQuickWindow *window, const char *name)
{
    if (auto *found = window->findChild<QQuickItem *>(QLatin1String(name)))
        return found;
    return itemIn(window->contentItem(), QLatin1String(name));
}

inline QObject *object(QQuickWindow *window, const char *name)
{
    return window->findChild<QObject *>(QLatin1String(name));
}

inline bool shown(QQuickWindow *window, const char *name)
{
    auto *found = item(window, name);
    return found && found->isVisible();
}

// The window created, shown and laid out; null when that failed.
inline QQuickWindow *showWindow(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    window->show();
    if (!QTest::qWaitForWindowExposed(window) || !QQuickTest::qWaitForPolish(window))
        return nullptr;
    return window;
}

// Lets released windows and their engines go.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace Tallyglass::Test
