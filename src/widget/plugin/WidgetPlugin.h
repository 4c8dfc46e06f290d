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

    // A view of the size, showing placeholder(): an item with the properties
    // "entry", "size" and "pending" and the signals linkActivated() and
    // refreshRequested(). The caller owns it; nothing on failure.
    virtual QQuickItem *createView(QQmlEngine *engine, const QString &size) = 0;
    // Sample data, at once.
    virtual QVariant placeholder() const = 0;
    virtual void requestTimeline(QObject *context, std::function<void(WidgetTimeline)> done) = 0;
    // The widget's refresh action; the host reloads the timeline after it.
    virtual void performRefresh(QObject *context, std::function<void()> done) = 0;
    // Where a click on the entry leads.
    virtual QUrl link(const QVariant &entry) const = 0;
};

} // namespace Tallyglass

#define TallyglassWidgetPlugin_iid "dev.tallyglass.WidgetPlugin/1"
Q_DECLARE_INTERFACE(Tallyglass::WidgetPlugin, TallyglassWidgetPlugin_iid)
