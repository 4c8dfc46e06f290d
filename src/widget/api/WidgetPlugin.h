#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtPlugin>
#include <functional>

class QObject;
class QQmlEngine;
class QQuickItem;

namespace Tallyglass {

// The entries a widget shows, each from its date on, and when to ask again.
struct WidgetTimeline
{
    QVariantList entries;
    QList<QDateTime> dates;
    QDateTime reloadAfter;
};

// What a desktop widget offers the widget host (tallyglass-widgets), which
// loads it as a Qt plug-in. Entries are opaque to the host: it hands them to
// the views the plug-in creates. Completions are called on the main thread,
// and not at all once their context object is gone.
class WidgetPlugin
{
public:
    virtual ~WidgetPlugin() = default;

    virtual QString kind() const = 0;
    virtual QString displayName() const = 0;
    virtual QString description() const = 0;
    // "small", "medium", "large": the sizes offered, in order.
    virtual QStringList sizes() const = 0;

    // A view of the size showing entry: an item with the properties "entry",
    // "size" and "pending" and the signals linkActivated() and
    // refreshRequested(). The caller owns it; nothing on failure.
    virtual QQuickItem *createView(QQmlEngine *engine, const QString &size, const QVariant &entry)
        = 0;
    // What a placed widget shows before its first entry, at once:
    // storedEntry() when there is one, else an entry drawn as a placeholder.
    virtual QVariant placeholder() const = 0;
    // The entry of the data the plug-in's stores hold now, at once; invalid
    // when they hold none for the current settings.
    virtual QVariant storedEntry() const = 0;
    // Sample data for the gallery's previews.
    virtual QVariant preview() const = 0;
    // Calls changed whenever any process stores new data, until context is gone.
    virtual void observeStoredData(QObject *context, std::function<void()> changed) = 0;
    virtual void requestTimeline(QObject *context, std::function<void(WidgetTimeline)> done) = 0;
    // The widget's refresh action; the host reloads the timeline after it.
    virtual void performRefresh(QObject *context, std::function<void()> done) = 0;
    // Where a click on the entry leads.
    virtual QUrl link(const QVariant &entry) const = 0;
};

} // namespace Tallyglass

#define TallyglassWidgetPlugin_iid "dev.tallyglass.WidgetPlugin/2"
Q_DECLARE_INTERFACE(Tallyglass::WidgetPlugin, TallyglassWidgetPlugin_iid)
