#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class QAction;

namespace Tallyglass {

class DBusMenuAdaptor;

// Exports a flat list of actions as a menu over com.canonical.dbusmenu, the
// interface tray hosts read a StatusNotifierItem's menu from. Entry ids are
// the actions' positions counted from 1; 0 is the menu itself. A new list of
// actions is a new layout; a change of an action (its text, whether it is
// enabled or visible) is sent as that entry's changed properties. Clicking
// an entry triggers its action once the host has had its answer.
class DBusMenuExporter : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    // Serves the menu at path on bus; isExported() tells whether that worked.
    DBusMenuExporter(QDBusConnection bus, QString path, QObject *parent = nullptr);
    ~DBusMenuExporter() override;

    bool isExported() const { return m_exported; }
    QString path() const { return m_path; }
    // Replaces the entries; the actions stay owned by the caller.
    void setActions(const QList<QAction *> &actions);

    // What the adaptor answers with.
    uint revision() const { return m_revision; }
    QList<int> ids() const;
    // An entry's properties, only those named when names is not empty; empty
    // when there is no such entry.
    QVariantMap properties(int id, const QStringList &names) const;
    bool contains(int id) const { return id >= 0 && id <= m_actions.size(); }
    // An event from the host; false when id names no entry.
    bool handleEvent(int id, const QString &eventId);
    // Answers the host's call being handled with an InvalidArgs error saying
    // message (Qt's D-Bus gives the call's context to the exported object,
    // not to its adaptor).
    void refuse(const QString &message);

private:
    void entryChanged(int id);

    QDBusConnection m_bus;
    QString m_path;
    DBusMenuAdaptor *m_adaptor;
    QList<QPointer<QAction>> m_actions;
    // Each entry's properties as hosts last heard them.
    QList<QVariantMap> m_sent;
    uint m_revision = 1;
    bool m_exported = false;
};

} // namespace Tallyglass
