#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QVariantMap>
#include <memory>

class QQmlEngine;

namespace Tallyglass {

// Creates a window of a QML module when it is shown and releases it with its
// engine when it is closed, so a hidden window holds no scene graph.
class QmlWindowHost : public QObject
{
    Q_OBJECT

public:
    QmlWindowHost(QString module, QString type, QObject *parent = nullptr);
    ~QmlWindowHost() override;

    // The window, created with these initial properties when there is none;
    // null (with a warning) when it cannot be created.
    QQuickWindow *create(const QVariantMap &properties);
    QQuickWindow *window() const { return m_window; }
    // Hides and releases the window and its engine.
    void release();

Q_SIGNALS:
    void created(QQuickWindow *window);
    void released();

private:
    QString m_module;
    QString m_type;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
};

} // namespace Tallyglass
