#include "QmlWindowHost.h"

#include "FrameSettledHide.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace Tallyglass {

QmlWindowHost::QmlWindowHost(QString module, QString type, QObject *parent)
    : QObject(parent)
    , m_module(std::move(module))
    , m_type(std::move(type))
{ }

QmlWindowHost::~QmlWindowHost()
{
    // A window being destroyed reports itself hidden: not to release() then.
    if (m_window)
        m_window->disconnect(this);
    delete m_window;
}

QQuickWindow *QmlWindowHost::create(const QVariantMap &properties)
{
    if (m_window)
        return m_window;
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(m_engine.get());
    component.setData(QStringLiteral("import %1\n%2 {}\n").arg(m_module, m_type).toUtf8(), QUrl());
    auto *object = component.createWithInitialProperties(properties);
    m_window = qobject_cast<QQuickWindow *>(object);
    if (!m_window) {
        qWarning("Cannot create %s: %s", qPrintable(m_type), qPrintable(component.errorString()));
        delete object;
        m_engine.reset();
        return nullptr;
    }
    connect(m_window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            release();
    });
    Q_EMIT created(m_window);
    return m_window;
}

void QmlWindowHost::release()
{
    if (!m_window)
        return;
    auto *window = m_window.data();
    m_window = nullptr;
    window->disconnect(this);
    FrameSettledHide::hideAndDelete(window);
    // The engine goes with the window.
    auto *engine = m_engine.release();
    connect(window, &QObject::destroyed, engine, [engine] { engine->deleteLater(); });
    Q_EMIT released();
}

} // namespace Tallyglass
