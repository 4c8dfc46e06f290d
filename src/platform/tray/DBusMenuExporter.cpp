#include "DBusMenuExporter.h"

#include "DBusMenuAdaptor.h"
#include "DBusMenuTypes.h"

#include <QAction>
#include <QDBusError>
#include <QMetaObject>

namespace Tallyglass {

DBusMenuExporter::DBusMenuExporter(QDBusConnection bus, QString path, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_path(std::move(path))
    , m_adaptor(nullptr)
{
    registerDBusMenuTypes();
    m_adaptor = new DBusMenuAdaptor(this);
    m_exported = m_bus.registerObject(m_path, this, QDBusConnection::ExportAdaptors);
}

DBusMenuExporter::~DBusMenuExporter()
{
    if (m_exported)
        m_bus.unregisterObject(m_path);
}

void DBusMenuExporter::setActions(const QList<QAction *> &actions)
{
    for (const auto &action : std::as_const(m_actions)) {
        if (action)
            action->disconnect(this);
    }
    m_actions.clear();
    m_sent.clear();
    for (auto *action : actions) {
        m_actions.append(action);
        const int id = int(m_actions.size());
        connect(action, &QAction::changed, this, [this, id] { entryChanged(id); });
    }
    for (int id : ids())
        m_sent.append(properties(id, {}));
    ++m_revision;
    Q_EMIT m_adaptor->LayoutUpdated(m_revision, 0);
}

QList<int> DBusMenuExporter::ids() const
{
    QList<int> ids;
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
    QVariantMap chosen;
    for (const auto &name : names) {
        if (all.contains(name))
            chosen.insert(name, all.value(name));
    }
    return chosen;
}

bool DBusMenuExporter::handleEvent(int id, const QString &eventId)
{
    if (!contains(id))
        return false;
    if (id == 0 || eventId != QLatin1String("clicked"))
        return true;
    // The host gets its answer before what the entry opens takes the time.
    if (auto *action = m_actions.at(id - 1).data())
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    return true;
}

void DBusMenuExporter::refuse(const QString &message)
{
    if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, message);
}

void DBusMenuExporter::entryChanged(int id)
{
    const auto now = properties(id, {});
    auto &sent = m_sent[id - 1];
    DBusMenuItemProperties updated { id, {} };
    DBusMenuItemPropertyNames removed { id, {} };
    for (auto property = now.begin(); property != now.end(); ++property) {
        if (sent.value(property.key()) != property.value())
            updated.properties.insert(property.key(), property.value());
    }
    for (auto property = sent.begin(); property != sent.end(); ++property) {
        if (!now.contains(property.key()))
            removed.names.append(property.key());
    }
    sent = now;
    if (updated.properties.isEmpty() && removed.names.isEmpty())
        return;
    Q_EMIT m_adaptor->ItemsPropertiesUpdated(updated.properties.isEmpty()
            ? QList<DBusMenuItemProperties> {}
            : QList<DBusMenuItemProperties> { updated },
        removed.names.isEmpty() ? QList<DBusMenuItemPropertyNames> {}
                                : QList<DBusMenuItemPropertyNames> { removed });
}

} // namespace Tallyglass
