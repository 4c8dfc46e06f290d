#pragma once

#include "Storage.h"
#include "WidgetPlugin.h"

#include <QObject>

namespace Tallyglass {

// The Tallyglass widget: today's usage against the plan's limits. It reads and
// writes the files the app shares, found as the app finds them when the host
// loads it.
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
};

} // namespace Tallyglass
