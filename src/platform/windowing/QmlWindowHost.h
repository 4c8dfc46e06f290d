#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QVariantMap>
#include <memory>

class QQmlEngine;

namespace Tallyglass {

class HideAfterLastFrame;

// Creates a window of a QML module when it is first shown and keeps it,
// hidden, once it is closed: on Wayland, deleting a window right after it hid
// can crash Qt 6.4. While hidden, the window's `open` property is false; the
// window releases its content then, so a hidden window holds no items.
class QmlWindowHost : public QObject
{
    Q_OBJECT

public:
    QmlWindowHost(QString module, QString type, QObject *parent = nullptr);
    ~QmlWindowHost() override;

    // The window to show: the kept one given these properties, else one
    // created with them as initial properties; null (with a warning) when it
    // cannot be created.
    QQuickWindow *create(const QVariantMap &properties);
    // The window while it is open.
    QQuickWindow *window() const { return m_open ? m_window.data() : nullptr; }
    // Closes the window: hides it and keeps it.
    void release();

Q_SIGNALS:
    // A window was created, not reused.
    void created(QQuickWindow *window);
    void released();

private:
    QQuickWindow *reopen(const QVariantMap &properties);
    void watch(QQuickWindow *window);
    void empty();

    QString m_module;
    QString m_type;
    std::unique_ptr<QQmlEngine> m_engine;
    // Made at the first showing, kept hidden between showings.
    QPointer<QQuickWindow> m_window;
    bool m_open = false;
    QPointer<HideAfterLastFrame> m_hiding;
};

} // namespace Tallyglass
