#include "TextFit.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Tallyglass::Test {

namespace {

struct ShownText
{
    QQuickItem *item;
    QRectF drawn; // in the window
    QRectF bounds; // of the window, or of the scrolling view around the text
    bool scrolls; // in a scrolling view, where a text may lie out of sight
};

bool shown(const QQuickItem *item)
{
    for (auto *each = item; each; each = each->parentItem()) {
        if (!each->isVisible() || each->opacity() <= 0.01)
            return false;
    }
    return true;
}

const QQuickItem *scroller(const QQuickItem *item)
{
    for (auto *each = item->parentItem(); each; each = each->parentItem()) {
        if (each->inherits("QQuickFlickable"))
            return each;
    }
    return nullptr;
}

// Where the text's glyphs are, from its alignment and content size.
QRectF drawnRect(QQuickItem *item)
{
    const double width = item->property("contentWidth").toDouble();
    const double height = item->property("contentHeight").toDouble();
    const int horizontal = item->property("effectiveHorizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    double x = 0;
    if (horizontal & Qt::AlignRight)
        x = item->width() - width;
    else if (horizontal & Qt::AlignHCenter)
        x = (item->width() - width) / 2;
    double y = 0;
    if (vertical & Qt::AlignBottom)
        y = item->height() - height;
    else if (vertical & Qt::AlignVCenter)
        y = (item->height() - height) / 2;
    return item->mapRectToScene(QRectF(x, y, width, height));
}

void collect(QQuickItem *item, const QRectF &window, QList<ShownText> &texts)
{
    if (!item->isVisible())
        return;
    const bool input = item->inherits("QQuickTextInput");
    if ((item->inherits("QQuickText") || input) && shown(item)
        && !item->property("text").toString().trimmed().isEmpty()) {
        const auto *view = scroller(item);
        texts.append({ item, input ? item->mapRectToScene(item->boundingRect()) : drawnRect(item),
            view ? view->mapRectToScene(QRectF(0, 0, view->width(), view->height())) : window,
            view != nullptr });
    }
    for (auto *child : item->childItems())
        collect(child, window, texts);
}

bool within(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (auto *each = item->parentItem(); each; each = each->parentItem()) {
        if (each == ancestor)
            return true;
    }
    return false;
}

QString describe(const ShownText &text)
{
    const auto name = text.item->objectName();
    return QStringLiteral("\"%1\"%2")
        .arg(text.item->property("text").toString().replace(QLatin1Char('\n'), QLatin1Char(' ')),
            name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name));
}

} // namespace

QStringList textFaults(QQuickWindow *window)
{
    QList<ShownText> texts;
    const QRectF whole(0, 0, window->width(), window->height());
    collect(window->contentItem(), whole, texts);
    QStringList faults;
    constexpr double slack = 1; // a pixel of rounding
    for (const auto &text : std::as_const(texts)) {
        // A field's text runs on past its width instead.
        const bool runsOn = text.item->inherits("QQuickTextInput")
            && text.item->property("contentWidth").toDouble() > text.item->width() + slack;
        if (text.item->property("truncated").toBool() || runsOn)
            faults << QStringLiteral("cut: %1").arg(describe(text));
        const auto inside = text.bounds.adjusted(-slack, -slack, slack, slack);
        if (!text.scrolls && !inside.contains(text.drawn))
            faults << QStringLiteral("outside its window or view: %1").arg(describe(text));
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const auto &a = texts.at(i);
            const auto &b = texts.at(j);
            if (within(a.item, b.item) || within(b.item, a.item))
                continue;
            // What a scrolling view shows of its texts.
            const auto overlap
                = a.drawn.intersected(a.bounds).intersected(b.drawn.intersected(b.bounds));
            if (overlap.width() > slack && overlap.height() > slack)
                faults << QStringLiteral("overlapping: %1 and %2").arg(describe(a), describe(b));
        }
    }
    return faults;
}

} // namespace Tallyglass::Test
