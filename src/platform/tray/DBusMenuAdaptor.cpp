#include "DBusMenuAdaptor.h"

#include "DBusMenuExporter.h"

namespace Tallyglass {

DBusMenuAdaptor::DBusMenuAdaptor(DBusMenuExporter *menu)
    : QDBusAbstractAdaptor(menu)
    , m_menu(menu)
{ }

bool DBusMenuAdaptor::known(int id)
{
    if (m_menu->contains(id))
        return true;
    m_menu->refuse(QStringLiteral("No menu entry has the id %1").arg(id));
    return false;
}

uint DBusMenuAdaptor::GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
    Tallyglass::DBusMenuLayoutItem &layout)
{
    if (!known(parentId))
        return 0;
    layout = item(parentId, recursionDepth, propertyNames);
    return m_menu->revision();
}

QList<DBusMenuItemProperties> DBusMenuAdaptor::GetGroupProperties(
    const QList<int> &ids, const QStringList &propertyNames)
{
    QList<DBusMenuItemProperties> answer;
    for (int id : ids.isEmpty() ? m_menu->ids() : ids) {
        if (m_menu->contains(id))
            answer.append({ id, m_menu->properties(id, propertyNames) });
    }
    return answer;
}

QDBusVariant DBusMenuAdaptor::GetProperty(int id, const QString &name)
{
    if (!known(id))
        return {};
    const auto properties = m_menu->properties(id, { name });
    if (!properties.contains(name)) {
        m_menu->refuse(QStringLiteral("The menu entry %1 has no property %2").arg(id).arg(name));
        return {};
    }
    return QDBusVariant(properties.value(name));
}

void DBusMenuAdaptor::Event(int id, const QString &eventId, const QDBusVariant &, uint)
{
    if (known(id))
        m_menu->handleEvent(id, eventId);
}

QList<int> DBusMenuAdaptor::EventGroup(const QList<Tallyglass::DBusMenuEvent> &events)
{
    QList<int> unknown;
    for (const auto &event : events) {
        if (!m_menu->handleEvent(event.id, event.eventId))
            unknown.append(event.id);
    }
    if (!events.isEmpty() && unknown.size() == events.size())
        m_menu->refuse(QStringLiteral("No event names a menu entry"));
    return unknown;
}

bool DBusMenuAdaptor::AboutToShow(int id)
{
    known(id);
    return false;
}

QList<int> DBusMenuAdaptor::AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors)
{
    for (int id : ids) {
        if (!m_menu->contains(id))
            idErrors.append(id);
    }
    return {};
}

DBusMenuLayoutItem DBusMenuAdaptor::item(int id, int depth, const QStringList &names) const
{
    DBusMenuLayoutItem layout { id, m_menu->properties(id, names), {} };
    if (id == 0 && depth != 0) {
        for (int child : m_menu->ids())
            layout.children.append(item(child, depth - 1, names));
    }
    return layout;
}

} // namespace Tallyglass
