#include "QmlWindowHost.h"

#include "HideAfterLastFrame.h"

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
    if (auto *open = window())
        return open;
    if (m_window)
        return reopen(properties);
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
    m_open = true;
    watch(m_window);
    Q_EMIT created(m_window);
    return m_window;
}

QQuickWindow *QmlWindowHost::reopen(const QVariantMap &properties)
{
    // Closed so recently that it may not have hidden yet: it stays shown.
    delete m_hiding;
    m_open = true;
    for (auto it = properties.begin(); it != properties.end(); ++it)
        m_window->setProperty(it.key().toUtf8().constData(), it.value());
    m_window->setProperty("open", true);
    watch(m_window);
    return m_window;
}

void QmlWindowHost::watch(QQuickWindow *window)
{
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            release();
    });
}

void QmlWindowHost::release()
{
    if (!window())
        return;
    m_open = false;
    m_window->disconnect(this);
    m_hiding = HideAfterLastFrame::start(m_window);
    if (m_hiding)
        connect(m_hiding, &HideAfterLastFrame::hidden, this, &QmlWindowHost::empty);
    else
        empty();
    Q_EMIT released();
}

void QmlWindowHost::empty()
{
    m_window->setProperty("open", false);
    m_window->releaseResources();
}

} // namespace Tallyglass
