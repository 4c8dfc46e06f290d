#include "WidgetHost.h"

#include "DesktopLayer.h"
#include "UrlOpener.h"
#include "WidgetGallery.h"
#include "WidgetPlugin.h"
#include "WidgetWindow.h"
#include "XdgAutostart.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QPluginLoader>
#include <QQuickItem>
#include <QScreen>
#include <QUuid>
#include <algorithm>

namespace Tallyglass {

QSize WidgetHost::pixelSize(const QString &size)
{
    if (size == QLatin1String("small"))
        return { 170, 170 };
    if (size == QLatin1String("medium"))
        return { 364, 170 };
    return { 364, 382 };
}

QString WidgetHost::pluginFolder()
{
    const auto override = qEnvironmentVariable("TALLYGLASS_WIDGET_PLUGIN_PATH");
    if (!override.isEmpty())
        return override;
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral(TALLYGLASS_WIDGET_PLUGIN_DIR_FROM_BIN));
}

QString WidgetHost::autostartId()
{
    return QStringLiteral("dev.tallyglass.Widgets");
}

WidgetHost::WidgetHost(QString placementsFile, UrlOpener *opener, Clock clock, QObject *parent)
    : QObject(parent)
    , m_placementsFile(std::move(placementsFile))
    , m_opener(opener)
    , m_clock(std::move(clock))
    , m_launchAtLogin(
          std::make_unique<XdgAutostart>(QCoreApplication::applicationFilePath(), autostartId()))
{
    // Where the modules linked into plug-ins keep their qmldir files: the
    // gallery uses them before any plug-in has made a view.
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

WidgetHost::~WidgetHost()
{
    delete m_gallery;
    qDeleteAll(m_windows);
}

int WidgetHost::loadPlugins(const QString &folder)
{
    const QDir dir(folder);
    for (const auto &name : dir.entryList({ QStringLiteral("*.so") }, QDir::Files)) {
        QPluginLoader loader(dir.absoluteFilePath(name));
        auto *plugin = qobject_cast<WidgetPlugin *>(loader.instance());
        if (!plugin) {
            qWarning("Not a widget: %s (%s)", qPrintable(name), qPrintable(loader.errorString()));
            continue;
        }
        m_plugins.insert(plugin->kind(), plugin);
        const auto kind = plugin->kind();
        plugin->observeStoredData(this, [this, kind] { showStoredEntries(kind); });
    }
    return int(m_plugins.size());
}

void WidgetHost::restore()
{
    m_placements = WidgetPlacements::load(m_placementsFile);
    for (const auto &placement : std::as_const(m_placements))
        show(placement);
}

QString WidgetHost::add(const QString &kind, const QString &size, QPoint position)
{
    if (!m_plugins.contains(kind))
        return {};
    const WidgetPlacement placement { QUuid::createUuid().toString(QUuid::WithoutBraces), kind,
        size, position };
    m_placements.append(placement);
    savePlacements();
    show(placement);
    return placement.id;
}

void WidgetHost::remove(const QString &id)
{
    m_placements.removeIf([&](const WidgetPlacement &placement) { return placement.id == id; });
    savePlacements();
    delete m_reloadTimers.take(id);
    if (auto *window = m_windows.take(id))
        window->deleteLater();
}

void WidgetHost::show(const WidgetPlacement &placement)
{
    auto *plugin = m_plugins.value(placement.kind);
    if (!plugin || m_windows.contains(placement.id))
        return;
    auto *view = plugin->createView(&m_engine, placement.size, plugin->placeholder());
    if (!view)
        return;
    auto *window = new WidgetWindow(view, pixelSize(placement.size));
    window->setPosition(placement.position);
    m_windows.insert(placement.id, window);
    const auto id = placement.id;
    QObject::connect(window, &WidgetWindow::linkActivated, this, [this, id] { openLink(id); });
    QObject::connect(window, &WidgetWindow::refreshRequested, this, [this, id] { refresh(id); });
    QObject::connect(window, &WidgetWindow::contextMenuRequested, this,
        [this, id](QPoint at) { showMenu(id, at); });
    QObject::connect(window, &WidgetWindow::moved, this, [this, id](QPoint position) {
        for (auto &placement : m_placements) {
            if (placement.id == id)
                placement.position = position;
        }
        savePlacements();
    });
    DesktopLayer::keepOutOfTaskbar(window);
    window->show();
    reload(id);
}

void WidgetHost::reload(const QString &id)
{
    auto *window = m_windows.value(id);
    const auto placement = std::find_if(m_placements.cbegin(), m_placements.cend(),
        [&](const WidgetPlacement &p) { return p.id == id; });
    if (!window || placement == m_placements.cend())
        return;
    auto *plugin = m_plugins.value(placement->kind);
    plugin->requestTimeline(window, [this, id, window](const WidgetTimeline &timeline) {
        if (!timeline.entries.isEmpty())
            window->view()->setProperty("entry", timeline.entries.last());
        window->view()->setProperty("pending", false);
        schedule(id, timeline.reloadAfter);
        Q_EMIT timelineLoaded(id);
    });
}

void WidgetHost::showStoredEntries(const QString &kind)
{
    auto *plugin = m_plugins.value(kind);
    const auto entry = plugin ? plugin->storedEntry() : QVariant();
    if (!entry.isValid())
        return;
    for (const auto &placement : std::as_const(m_placements)) {
        auto *window = m_windows.value(placement.id);
        if (placement.kind != kind || !window)
            continue;
        window->view()->setProperty("entry", entry);
    }
}

void WidgetHost::reloadAll()
{
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        reload(it.key());
}

void WidgetHost::refresh(const QString &id)
{
    auto *window = m_windows.value(id);
    if (!window)
        return;
    const auto placement = std::find_if(m_placements.cbegin(), m_placements.cend(),
        [&](const WidgetPlacement &p) { return p.id == id; });
    window->view()->setProperty("pending", true);
    m_plugins.value(placement->kind)->performRefresh(window, [this, id] { reload(id); });
}

bool WidgetHost::listenForBroadcast()
{
    return QDBusConnection::sessionBus().connect(QString(), QStringLiteral("/dev/tallyglass"),
        QStringLiteral("dev.tallyglass.Signals"), QStringLiteral("ReloadAllTimelines"), this,
        SLOT(reloadAll()));
}

void WidgetHost::schedule(const QString &id, const QDateTime &reloadAfter)
{
    auto *timer = m_reloadTimers.value(id);
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, this, [this, id] { reload(id); });
        m_reloadTimers.insert(id, timer);
    }
    // Timers run on the monotonic clock; the delay is taken from our clock
    // once, when the timeline arrives.
    timer->start(std::max<qint64>(0, m_clock().msecsTo(reloadAfter)));
}

void WidgetHost::openLink(const QString &id)
{
    auto *window = m_windows.value(id);
    const auto placement = std::find_if(m_placements.cbegin(), m_placements.cend(),
        [&](const WidgetPlacement &p) { return p.id == id; });
    if (!window || placement == m_placements.cend())
        return;
    const auto url = m_plugins.value(placement->kind)->link(window->view()->property("entry"));
    if (!m_opener->open(url))
        qWarning("Could not open %s", qPrintable(url.toString()));
}

QMenu *WidgetHost::contextMenu(const QString &id, QPoint position)
{
    auto *menu = new QMenu;
    auto *add
        = menu->addAction(tr("Add Widget…"), this, [this, position] { openGallery(position); });
    add->setObjectName(QStringLiteral("addWidget"));
    auto *move = menu->addAction(tr("Move Widget"), this, [this, id] {
        if (auto *window = m_windows.value(id))
            window->startMoving();
    });
    move->setObjectName(QStringLiteral("moveWidget"));
    auto *removal = menu->addAction(tr("Remove Widget"), this, [this, id] { this->remove(id); });
    removal->setObjectName(QStringLiteral("removeWidget"));
    menu->addSeparator();
    auto *launch = menu->addAction(tr("Launch at Login"));
    launch->setObjectName(QStringLiteral("launchAtLogin"));
    launch->setCheckable(true);
    launch->setChecked(m_launchAtLogin->isEnabled());
    QObject::connect(launch, &QAction::toggled, this, [this](bool on) {
        if (const auto failure = m_launchAtLogin->setEnabled(on))
            qWarning("%s", qPrintable(*failure));
    });
    return menu;
}

void WidgetHost::showMenu(const QString &id, QPoint globalPosition)
{
    const std::unique_ptr<QMenu> menu(contextMenu(id, globalPosition));
    menu->exec(globalPosition);
}

void WidgetHost::openGallery(QPoint position)
{
    // An open gallery places at the latest menu's position.
    m_galleryPosition = position;
    if (!m_gallery) {
        QList<WidgetPlugin *> plugins;
        auto kinds = m_plugins.keys();
        kinds.sort();
        for (const auto &kind : std::as_const(kinds))
            plugins.append(m_plugins.value(kind));
        m_gallery = new WidgetGallery(&m_engine, plugins);
        QObject::connect(m_gallery, &WidgetGallery::chosen, this,
            [this](const QString &kind, const QString &size) {
                add(kind, size, m_galleryPosition);
                m_gallery->close();
            });
        // Hidden also while it is destroyed: by then it is a QWindow only.
        QWindow *window = m_gallery;
        QObject::connect(m_gallery, &QWindow::visibleChanged, m_gallery, [window](bool visible) {
            if (!visible)
                window->deleteLater();
        });
    }
    m_gallery->show();
    m_gallery->raise();
    m_gallery->requestActivate();
}

WidgetGallery *WidgetHost::gallery() const
{
    return m_gallery;
}

void WidgetHost::savePlacements() const
{
    if (!WidgetPlacements::save(m_placementsFile, m_placements))
        qWarning("Could not save the widgets' places in %s", qPrintable(m_placementsFile));
}

} // namespace Tallyglass
