#pragma once

#include <QQuickWindow>

class QQmlEngine;

namespace Tallyglass {

class WidgetPlugin;

// The Add Widget window: every kind in each of its sizes, drawn scaled down
// by the kind's own view with its sample data, under the size's name.
// Choosing one emits chosen().
class WidgetGallery : public QQuickWindow
{
    Q_OBJECT

public:
    // The previews' scale.
    static constexpr qreal previewScale = 0.5;
    // "Small", "Medium", "Large".
    static QString sizeName(const QString &size);

    WidgetGallery(QQmlEngine *engine, const QList<WidgetPlugin *> &plugins);

Q_SIGNALS:
    void chosen(const QString &kind, const QString &size);

private:
    static QVariantList model(const QList<WidgetPlugin *> &plugins);
    void fillPreviews(QQmlEngine *engine, const QList<WidgetPlugin *> &plugins);
};

} // namespace Tallyglass
