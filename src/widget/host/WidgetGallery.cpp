#include "WidgetGallery.h"

#include "WidgetHost.h"
#include "WidgetPlugin.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtMath>
#include <algorithm>

namespace Tallyglass {

namespace {

// The items named name under item, in the item tree's order (a Repeater's
// delegates are not the QObject children of their view).
QList<QQuickItem *> itemsNamed(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> found;
    for (auto *child : item->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        found += itemsNamed(child, name);
    }
    return found;
}

} // namespace

QString WidgetGallery::sizeName(const QString &size)
{
    if (size.isEmpty())
        return size;
    return size.front().toUpper() + size.mid(1);
}

WidgetGallery::WidgetGallery(QQmlEngine *engine, const QList<WidgetPlugin *> &plugins)
{
    setTitle(tr("Add Widget"));
    QQmlComponent component(
        engine, QUrl(QStringLiteral("qrc:/tallyglass/widgethost/qml/Gallery.qml")));
    // Qt 6.4 crashes when asked to create from a component that failed.
    auto *root = component.isReady()
        ? qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({ { QStringLiteral("kinds"), model(plugins) } }))
        : nullptr;
    if (!root) {
        qWarning("The gallery could not be made: %s", qPrintable(component.errorString()));
        return;
    }
    root->setParentItem(contentItem());
    root->setParent(this);
    connect(root, SIGNAL(chosen(QString, QString)), this, SIGNAL(chosen(QString, QString)));
    fillPreviews(engine, plugins);
    const QSize size(qCeil(root->implicitWidth()), qCeil(root->implicitHeight()));
    root->setSize(size);
    setMinimumSize(size);
    setMaximumSize(size);
    resize(size);
}

QVariantList WidgetGallery::model(const QList<WidgetPlugin *> &plugins)
{
    QVariantList kinds;
    for (auto *plugin : plugins) {
        QVariantList tiles;
        for (const auto &size : plugin->sizes()) {
            const auto pixels = WidgetHost::pixelSize(size) * previewScale;
            tiles.append(QVariantMap { { QStringLiteral("size"), size },
                { QStringLiteral("sizeName"), sizeName(size) },
                { QStringLiteral("width"), pixels.width() },
                { QStringLiteral("height"), pixels.height() } });
        }
        kinds.append(QVariantMap { { QStringLiteral("kind"), plugin->kind() },
            { QStringLiteral("name"), plugin->displayName() },
            { QStringLiteral("description"), plugin->description() },
            { QStringLiteral("tiles"), tiles } });
    }
    return kinds;
}

void WidgetGallery::fillPreviews(QQmlEngine *engine, const QList<WidgetPlugin *> &plugins)
{
    for (auto *slot : itemsNamed(contentItem(), QStringLiteral("galleryPreview"))) {
        const auto kind = slot->property("kind").toString();
        const auto size = slot->property("size").toString();
        const auto plugin = std::find_if(plugins.cbegin(), plugins.cend(),
            [&](const WidgetPlugin *candidate) { return candidate->kind() == kind; });
        auto *view = plugin == plugins.cend()
            ? nullptr
            : (*plugin)->createView(engine, size, (*plugin)->preview());
        if (!view)
            continue;
        view->setParentItem(slot);
        view->setParent(slot);
        view->setSize(WidgetHost::pixelSize(size));
        view->setTransformOrigin(QQuickItem::TopLeft);
        view->setScale(previewScale);
        // The tile takes the clicks.
        view->setEnabled(false);
    }
}

} // namespace Tallyglass
