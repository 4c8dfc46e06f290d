#pragma once

#include "Storage.h"
#include "WidgetPlugin.h"

#include <QObject>
#include <QPointer>

namespace Tallyglass {

class Network;

// The Tallyglass widget: today's usage against the plan's limits. It reads and
// writes the files the app shares, found as the app finds them when the host
// loads it. The host loads it once per program, so it holds the program's
// network too: the host itself sends nothing, and a network built there would
// come from another copy of the core than the one that sends.
class TallyglassWidget : public QObject, public WidgetPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TallyglassWidgetPlugin_iid)
    Q_INTERFACES(Tallyglass::WidgetPlugin)

public:
    explicit TallyglassWidget(QObject *parent = nullptr);

    QString kind() const override;
    QString displayName() const override;
    QString description() const override;
    QStringList sizes() const override;
    QQuickItem *createView(QQmlEngine *engine, const QString &size, const QVariant &entry) override;
    QVariant placeholder() const override;
    QVariant storedEntry() const override;
    QVariant preview() const override;
    void observeStoredData(QObject *context, std::function<void()> changed) override;
    void requestTimeline(QObject *context, std::function<void(WidgetTimeline)> done) override;
    void performRefresh(QObject *context, std::function<void()> done) override;
    QUrl link(const QVariant &entry) const override;

private:
    const Storage m_storage;
    // Made on the first request, and ended with the application object
    // (plug-ins outlive it).
    Network *network();

    QPointer<Network> m_network;
};

} // namespace Tallyglass
