#include "TallyglassWidget.h"

#include "EntryView.h"
#include "Network.h"
#include "RefreshUsageIntent.h"
#include "SharedStore.h"
#include "SnapshotSignal.h"
#include "UsageProvider.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

// The views' modules are linked in: loading the plug-in makes them known.
Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_WidgetPlugin)

namespace Tallyglass {

// The plug-in's entry: its instance is made once, as the host loads it.
TallyglassWidget::TallyglassWidget(QObject *parent)
    : QObject(parent)
    , m_storage(Storage::fromEnvironment())
{ }

QString TallyglassWidget::kind() const
{
    return QStringLiteral("Tallyglass");
}

QString TallyglassWidget::displayName() const
{
    return QStringLiteral("Tallyglass");
}

QString TallyglassWidget::description() const
{
    return tr("Today's usage against your plan's limits.");
}

QStringList TallyglassWidget::sizes() const
{
    return { QStringLiteral("small"), QStringLiteral("medium"), QStringLiteral("large") };
}

QQuickItem *TallyglassWidget::createView(
    QQmlEngine *engine, const QString &size, const QVariant &entry)
{
    // Where the linked-in modules are.
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(
        engine, QUrl(QStringLiteral("qrc:/qt/qml/Tallyglass/Widget/UsageWidgetView.qml")));
    if (!component.isReady()) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    auto *object = component.createWithInitialProperties(
        { { QStringLiteral("entry"), entry }, { QStringLiteral("size"), size } });
    if (!object) {
        qWarning("The widget's view could not be made: %s", qPrintable(component.errorString()));
        return nullptr;
    }
    return qobject_cast<QQuickItem *>(object);
}

Network *TallyglassWidget::network()
{
    if (!m_network)
        m_network = new Network(QCoreApplication::instance());
    return m_network;
}

QVariant TallyglassWidget::placeholder() const
{
    return QVariant::fromValue(EntryView(UsageProvider::firstEntry(m_storage)));
}

QVariant TallyglassWidget::storedEntry() const
{
    const auto stored = UsageProvider::storedEntry(m_storage);
    return stored ? QVariant::fromValue(EntryView(*stored)) : QVariant();
}

QVariant TallyglassWidget::preview() const
{
    return QVariant::fromValue(EntryView(UsageProvider::sample()));
}

void TallyglassWidget::observeStoredData(QObject *context, std::function<void()> changed)
{
    auto *signal
        = new SnapshotSignal(m_storage.folder, SharedStore::snapshotChangedName(), context);
    QObject::connect(
        signal, &SnapshotSignal::received, context, [changed = std::move(changed)] { changed(); });
}

void TallyglassWidget::requestTimeline(QObject *context, std::function<void(WidgetTimeline)> done)
{
    UsageProvider::timeline(network(), m_storage)
        .then([context = QPointer(context), done = std::move(done)](const UsageTimeline &timeline) {
            if (!context)
                return;
            WidgetTimeline answer;
            for (const auto &entry : timeline.entries) {
                answer.entries.append(QVariant::fromValue(EntryView(entry)));
                answer.dates.append(entry.date);
            }
            answer.reloadAfter = timeline.reloadAfter;
            done(answer);
        });
}

void TallyglassWidget::performRefresh(QObject *context, std::function<void()> done)
{
    RefreshUsageIntent::perform(network(), m_storage)
        .then([context = QPointer(context), done = std::move(done)] {
            if (context)
                done();
        });
}

QUrl TallyglassWidget::link(const QVariant &entry) const
{
    return SharedStore::dashboardURL(entry.value<EntryView>().accountID());
}

} // namespace Tallyglass
