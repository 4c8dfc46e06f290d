/*
 * Turns D-Bus calls from a tray host into reads and clicks on a flat list of actions. The structs
 * at the top and their stream operators fix the wire format; the adaptor receives the calls and
 * asks the exporter, its parent, for ids, properties and the revision. In the other direction, a
 * replaced list or a changed action raises the revision and is announced with LayoutUpdated, so a
 * host knows that the layout it read earlier is out of date. Both share the numbering of the
 * action list, in which id n is index n - 1.
 */
#include "DBusMenuExporter.h"

#include <QAction>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QMetaObject>

namespace Tallyglass {

// One entry and its children, as GetLayout sends it: (ia{sv}av).
struct DBusMenuLayoutItem
{
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

// An entry's properties, as GetGroupProperties sends them: (ia{sv}).
struct DBusMenuItemProperties
{
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItemPropertiesList = QList<DBusMenuItemProperties>;

// One event of EventGroup: (isvu).
struct DBusMenuEvent
{
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEventList = QList<DBusMenuEvent>;

} // namespace Tallyglass

Q_DECLARE_METATYPE(Tallyglass::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(Tallyglass::DBusMenuItemProperties)
Q_DECLARE_METATYPE(Tallyglass::DBusMenuEvent)

namespace Tallyglass {

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayoutItem &item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    // D-Bus has no recursive types, so a child cannot be declared as the structure it sits in.
    // Each one travels inside a variant, which gives the array the fixed signature av.
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const auto &child : item.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayoutItem &item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.beginArray();
    // Clearing keeps children of an earlier use of item out of the result.
    item.children.clear();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        // The variant holds the child still marshalled. The cast runs this operator again on it,
        // down to entries whose array is empty.
        item.children.append(
            qdbus_cast<DBusMenuLayoutItem>(child.variant().value<QDBusArgument>()));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemProperties &item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemProperties &item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuEvent &event)
{
    argument.beginStructure();
    // The order has to match (isvu), and the reading operator below has to take the fields in the
    // same order.
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuEvent &event)
{
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

// The com.canonical.dbusmenu interface of the exporter's object.
class DBusMenuAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    // An adaptor must be a child of the object that gets registered, since Qt finds it there. The
    // menu is therefore also its owner, and m_menu stays valid as long as the adaptor lives.
    explicit DBusMenuAdaptor(DBusMenuExporter *menu)
        : QDBusAbstractAdaptor(menu)
        , m_menu(menu)
    { }

    uint version() const { return 3; }
    QString textDirection() const { return QStringLiteral("ltr"); }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public Q_SLOTS:
    // Qt sends the return value as the first output and the non-const reference as the second, so
    // the host receives the revision followed by the layout.
    uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
        Tallyglass::DBusMenuLayoutItem &layout)
    {
        layout = item(parentId, recursionDepth, propertyNames);
        return m_menu->revision();
    }

    Tallyglass::DBusMenuItemPropertiesList GetGroupProperties(
        const QList<int> &ids, const QStringList &propertyNames)
    {
        DBusMenuItemPropertiesList answer;
        // An empty list asks for every entry, which leaves out the menu itself; id 0 is answered
        // only when named. Ids without an entry are skipped, so the answer can be shorter than the
        // request.
        for (int id : ids.isEmpty() ? m_menu->ids() : ids) {
            if (m_menu->contains(id))
                answer.append({ id, m_menu->properties(id, propertyNames) });
        }
        return answer;
    }

    QDBusVariant GetProperty(int id, const QString &name)
    {
        return QDBusVariant(m_menu->properties(id, { name }).value(name));
    }

    void Event(int id, const QString &eventId, const QDBusVariant &, uint)
    {
        m_menu->handleEvent(id, eventId);
    }

    QList<int> EventGroup(const Tallyglass::DBusMenuEventList &events)
    {
        QList<int> unknown;
        for (const auto &event : events) {
            // An unknown id does not stop the loop: the events after it are still handled.
            if (!m_menu->handleEvent(event.id, event.eventId))
                unknown.append(event.id);
        }
        return unknown;
    }

    // False tells the host that it need not read the layout again before showing it: changes are
    // announced as they happen, not prepared on opening.
    bool AboutToShow(int) { return false; }

    QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors)
    {
        for (int id : ids) {
            if (!m_menu->contains(id))
                idErrors.append(id);
        }
        return {};
    }

Q_SIGNALS:
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    DBusMenuLayoutItem item(int id, int depth, const QStringList &names) const
    {
        DBusMenuLayoutItem layout { id, m_menu->properties(id, names), {} };
        // Only the menu itself has children, so the recursion ends after one level. Depth 0 gives
        // the root alone; with three actions, depth 1 gives entries 1, 2 and 3. A depth of -1,
        // meaning no limit, passes the test too, and the -2 handed to the children is never looked
        // at.
        if (id == 0 && depth != 0) {
            for (int child : m_menu->ids())
                layout.children.append(item(child, depth - 1, names));
        }
        return layout;
    }

    DBusMenuExporter *m_menu;
};

DBusMenuExporter::DBusMenuExporter(QDBusConnection bus, QString path, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_path(std::move(path))
    , m_adaptor(new DBusMenuAdaptor(this))
{
    // Qt can deliver calls to slots with these parameter types only once the types are registered,
    // so this comes before the object can be reached on the bus.
    qDBusRegisterMetaType<DBusMenuLayoutItem>();
    qDBusRegisterMetaType<DBusMenuItemProperties>();
    qDBusRegisterMetaType<DBusMenuItemPropertiesList>();
    qDBusRegisterMetaType<DBusMenuEvent>();
    qDBusRegisterMetaType<DBusMenuEventList>();
    qDBusRegisterMetaType<QList<int>>();
    // Only the adaptor's interface is exported, not the exporter's own methods. Registration fails
    // when the path is already taken or the bus is not connected.
    m_exported = m_bus.registerObject(m_path, this, QDBusConnection::ExportAdaptors);
}

DBusMenuExporter::~DBusMenuExporter()
{
    // After a failed registration the path may belong to another object, which must not be removed
    // here.
    if (m_exported)
        m_bus.unregisterObject(m_path);
}

void DBusMenuExporter::setActions(const QList<QAction *> &actions)
{
    // Without this an action present in both lists would be connected twice and raise the revision
    // twice per change. A null pointer is an action deleted meanwhile, whose connections went with
    // it.
    for (const auto &action : std::as_const(m_actions)) {
        if (action)
            action->disconnect(this);
    }
    m_actions.clear();
    for (auto *action : actions) {
        m_actions.append(action);
        connect(action, &QAction::changed, this, &DBusMenuExporter::changed);
    }
    changed();
}

QList<int> DBusMenuExporter::ids() const
{
    QList<int> ids;
    // A deleted action keeps its position, so the ids after it do not shift.
    for (int id = 1; id <= m_actions.size(); ++id)
        ids.append(id);
    return ids;
}

QVariantMap DBusMenuExporter::properties(int id, const QStringList &names) const
{
    QVariantMap all;
    if (id == 0) {
        all.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (contains(id) && m_actions.at(id - 1)) {
        // contains() also accepts 0, which the branch above has taken, so the index is never
        // negative here.
        const auto *action = m_actions.at(id - 1).data();
        if (action->isSeparator()) {
            all.insert(QStringLiteral("type"), QStringLiteral("separator"));
        } else {
            // Hosts read an underscore as the mnemonic's mark.
            auto label = action->text();
            label.replace(QLatin1Char('_'), QStringLiteral("__"));
            all.insert(QStringLiteral("label"), label);
            all.insert(QStringLiteral("enabled"), action->isEnabled());
        }
        all.insert(QStringLiteral("visible"), action->isVisible());
    }
    if (names.isEmpty())
        return all;
    // Names the entry does not have are left out: asked for label and enabled, a separator gives
    // an empty map.
    QVariantMap chosen;
    for (const auto &name : names) {
        if (all.contains(name))
            chosen.insert(name, all.value(name));
    }
    return chosen;
}

// True means that the id is known, not that something was triggered. EventGroup reports the ids
// that got false; Event ignores the result.
bool DBusMenuExporter::handleEvent(int id, const QString &eventId)
{
    if (!contains(id))
        return false;
    // Id 0 has to leave here, as it would index -1 below. Events other than a click are accepted
    // without effect.
    if (id == 0 || eventId != QLatin1String("clicked"))
        return true;
    // The host gets its answer before what the entry opens takes the time.
    if (auto *action = m_actions.at(id - 1).data())
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    return true;
}

void DBusMenuExporter::changed()
{
    // Raised before the signal, so a host that reads the layout in response gets at least the
    // announced revision. Parent 0 marks the whole menu as changed, even if one action's text was
    // the cause.
    ++m_revision;
    Q_EMIT m_adaptor->LayoutUpdated(m_revision, 0);
}

} // namespace Tallyglass

#include "DBusMenuExporter.moc"
