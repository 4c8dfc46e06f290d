#pragma once

#include "TrayItem.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>

namespace Tallyglass {

class DBusMenuExporter;
class StatusNotifierItemAdaptor;

// The tray icon of freedesktop desktops: a StatusNotifierItem on the session
// bus with its menu over com.canonical.dbusmenu. It registers with the
// StatusNotifierWatcher (the tray's side) under the connection's unique name,
// which names it from the first message on (a well-known name of its own
// would be one more thing for the host to look up, and could still be
// unowned when the host asks for it). It registers again whenever the
// watcher could have lost it: a watcher appearing (the tray starting, late
// or again), a host registering, and the watcher saying this item went. Once
// the watcher says it has the item, the label is told again (see
// itemRegistered).
class StatusNotifierItem : public TrayItem
{
    Q_OBJECT

public:
    // id: the application's name; title: what the tray calls it.
    StatusNotifierItem(QDBusConnection bus, QString id, QString title, QObject *parent = nullptr);
    ~StatusNotifierItem() override;

    void start() override;
    bool isShown() const override { return m_shown; }
    void setIcon(const QList<QImage> &sizes) override;
    void setToolTip(const QString &title, const QString &text) override;
    void setLabel(const QString &label, const QString &guide) override;
    void setMenu(const QList<QAction *> &actions) override;

    // The bus name the item is served under: the connection's unique name.
    QString serviceName() const { return m_bus.baseService(); }
    static QString objectPath();
    static QString menuPath();

private Q_SLOTS:
    void registerWithWatcher();
    void askForHost();
    void itemRegistered(const QString &item);
    void itemUnregistered(const QString &item);
    void hostRegistered();

private:
    void watcherOwnerChanged(const QString &newOwner);
    bool isThisItem(const QString &item) const;
    void setShown(bool shown);

    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
    StatusNotifierItemAdaptor *m_adaptor;
    DBusMenuExporter *m_menu;
    bool m_started = false;
    bool m_shown = false;
    bool m_answered = false;
    // Counts registrations, so that an answer to an older one is ignored.
    int m_attempt = 0;
    // Registrations the watcher undid in a row; a watcher that keeps undoing
    // them is let be rather than asked without end.
    int m_undone = 0;
};

} // namespace Tallyglass
