#pragma once

#include "Clock.h"
#include "WidgetPlacements.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <memory>

class QMenu;

namespace Tallyglass {

class LaunchAtLogin;
class UrlOpener;
class WidgetGallery;
class WidgetPlugin;
class WidgetWindow;

// Shows the placed widgets of the loaded plug-ins on the desktop, keeps their
// timelines current and remembers where they are.
class WidgetHost : public QObject
{
    Q_OBJECT

public:
    // Widget sizes in pixels.
    static QSize pixelSize(const QString &size);
    // The plug-in folder: $TALLYGLASS_WIDGET_PLUGIN_PATH, else the one
    // installed beside the program (../<libdir>/tallyglass/widgets).
    static QString pluginFolder();
    // The host's login entry, dev.tallyglass.Widgets (its desktop entry's id).
    static QString autostartId();

    // Keeps the placed widgets in placementsFile (Storage::widgetPlacements).
    WidgetHost(QString placementsFile, UrlOpener *opener, Clock clock = systemClock(),
        QObject *parent = nullptr);
    ~WidgetHost() override;

    // Loads every plug-in of the folder; the number loaded.
    int loadPlugins(const QString &folder = pluginFolder());
    QStringList kinds() const { return m_plugins.keys(); }
    WidgetPlugin *plugin(const QString &kind) const { return m_plugins.value(kind); }

    // Shows the widgets placed earlier.
    void restore();
    // Places a new widget and shows it; its id.
    QString add(const QString &kind, const QString &size, QPoint position);
    void remove(const QString &id);
    QList<WidgetPlacement> placements() const { return m_placements; }
    WidgetWindow *window(const QString &id) const { return m_windows.value(id); }

    // Asks for new timelines: one widget, or all (the app's broadcast).
    void reload(const QString &id);
    Q_SLOT void reloadAll();
    // Runs the widget's refresh action, then reloads its timeline.
    void refresh(const QString &id);
    // Listens for ReloadAllTimelines on the session bus.
    bool listenForBroadcast();

    // The widget's context menu; the caller owns it. New widgets are placed
    // at position.
    QMenu *contextMenu(const QString &id, QPoint position);
    // Shows the Add Widget gallery; choosing places a widget at position.
    void openGallery(QPoint position);
    WidgetGallery *gallery() const;

Q_SIGNALS:
    // A widget shows a new entry from a timeline.
    void timelineLoaded(const QString &id);

private:
    void show(const WidgetPlacement &placement);
    // Every widget of the kind shows its plug-in's stored entry, if any.
    void showStoredEntries(const QString &kind);
    void schedule(const QString &id, const QDateTime &reloadAfter);
    void openLink(const QString &id);
    void showMenu(const QString &id, QPoint globalPosition);
    void savePlacements() const;

    QString m_placementsFile;
    UrlOpener *m_opener;
    Clock m_clock;
    std::unique_ptr<LaunchAtLogin> m_launchAtLogin;
    QQmlEngine m_engine;
    QPointer<WidgetGallery> m_gallery;
    QPoint m_galleryPosition;
    QHash<QString, WidgetPlugin *> m_plugins;
    QList<WidgetPlacement> m_placements;
    QHash<QString, WidgetWindow *> m_windows;
    QHash<QString, QTimer *> m_reloadTimers;
};

} // namespace Tallyglass
