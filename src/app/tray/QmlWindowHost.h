#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QVariantMap>
#include <memory>

class QQmlEngine;

namespace Tallyglass {

class FrameSettledHide;

// Creates a window of a QML module when it is shown. A closed window is
// either released with its engine, so a hidden window holds nothing, or kept
// hidden for the next showing: a window opened and closed often (the panel)
// is kept, since on Wayland deleting one right after it hid can crash Qt 6.4.
// A kept window releases its own content while hidden.
class QmlWindowHost : public QObject
{
    Q_OBJECT

public:
    enum class Closing { Release, Keep };

    QmlWindowHost(QString module, QString type, Closing closing, QObject *parent = nullptr);
    ~QmlWindowHost() override;

    // The window to show: the kept one given these properties, else one
    // created with them as initial properties; null (with a warning) when it
    // cannot be created.
    QQuickWindow *create(const QVariantMap &properties);
    // The window while it is open.
    QQuickWindow *window() const { return m_window; }
    // The window kept hidden, if any.
    QQuickWindow *keptWindow() const { return m_kept; }
    // Closes the window: hides it, then releases or keeps it.
    void release();
    // Deletes the kept window and its engine.
    void discardKept();

Q_SIGNALS:
    // A window was created, not reused.
    void created(QQuickWindow *window);
    void released();

private:
    QQuickWindow *reuseKept(const QVariantMap &properties);
    void watch(QQuickWindow *window);

    QString m_module;
    QString m_type;
    Closing m_closing;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickWindow> m_kept;
    QPointer<FrameSettledHide> m_hiding;
};

} // namespace Tallyglass
