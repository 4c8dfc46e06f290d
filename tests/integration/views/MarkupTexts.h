#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStringList>

namespace Tallyglass::Test {

// The text items of a window and of its menus and pop-ups that show markup:
// how many show it as plain text, and the texts of those that would render it.
struct MarkupTexts
{
    int plain = 0;
    QStringList rendered;
};

// Items a view made (a list's delegates) have no parent object: they are
// found through the visual tree, where open pop-ups live too.
inline void addVisualTree(QQuickItem *item, QSet<QQuickItem *> &items)
{
    items.insert(item);
    for (auto *child : item->childItems())
        addVisualTree(child, items);
}

inline MarkupTexts markupTexts(QQuickWindow *window, const QString &markup)
{
    constexpr int plainText = 0; // Text.PlainText
    const auto owned = window->findChildren<QQuickItem *>();
    QSet<QQuickItem *> items(owned.begin(), owned.end());
    addVisualTree(window->contentItem(), items);
    MarkupTexts found;
    for (auto *item : std::as_const(items)) {
        if (!item->inherits("QQuickText") || !item->property("text").toString().contains(markup))
            continue;
        if (item->property("textFormat").toInt() == plainText)
            ++found.plain;
        else
            found.rendered << item->property("text").toString();
    }
    return found;
}

} // namespace Tallyglass::Test
