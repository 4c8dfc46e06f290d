#pragma once

#include "DBusMenuTypes.h"

#include <QDBusAbstractAdaptor>

namespace Tallyglass {

class DBusMenuExporter;

// The com.canonical.dbusmenu interface of a DBusMenuExporter's object: what
// a tray host calls to read the menu and to say what the user did with it.
// An id that names no entry is answered with an InvalidArgs error. The
// parameter types are spelt in full so that Qt's D-Bus finds them by name.
class DBusMenuAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    explicit DBusMenuAdaptor(DBusMenuExporter *menu);

    uint version() const { return 3; }
    QString textDirection() const { return QStringLiteral("ltr"); }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public Q_SLOTS:
    uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
        Tallyglass::DBusMenuLayoutItem &layout);
    QList<Tallyglass::DBusMenuItemProperties> GetGroupProperties(
        const QList<int> &ids, const QStringList &propertyNames);
    QDBusVariant GetProperty(int id, const QString &name);
    void Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp);
    // The ids of the events naming no entry; an error when none does.
    QList<int> EventGroup(const QList<Tallyglass::DBusMenuEvent> &events);
    // The menu is built ahead: nothing is ever to update before it shows.
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors);

Q_SIGNALS:
    void ItemsPropertiesUpdated(const QList<Tallyglass::DBusMenuItemProperties> &updatedProps,
        const QList<Tallyglass::DBusMenuItemPropertyNames> &removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    // False, with the error sent, when id names no entry.
    bool known(int id);
    DBusMenuLayoutItem item(int id, int depth, const QStringList &names) const;

    DBusMenuExporter *m_menu;
};

} // namespace Tallyglass
