#pragma once

#include "TrayItem.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>

namespace Tallyglass {

class DBusMenuExporter;
class StatusNotifierItemAdaptor;

// The tray icon of freedesktop desktops: a StatusNotifierItem on the session
// bus with its menu over com.canonical.dbusmenu. It registers with the
// StatusNotifierWatcher (the tray's side) when started, and again whenever a
// watcher appears, so a tray that starts after the application, or starts
// again, still gets the icon.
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
    void setMenu(const QList<QAction *> &actions) override;

    // The bus name the item is served under.
    QString serviceName() const { return m_service; }

private Q_SLOTS:
    void registerWithWatcher();
    void askForHost();

private:
    void setShown(bool shown);

    QDBusConnection m_bus;
    QString m_service;
    QDBusServiceWatcher m_watcher;
    StatusNotifierItemAdaptor *m_adaptor;
    DBusMenuExporter *m_menu;
    bool m_started = false;
    bool m_shown = false;
    bool m_answered = false;
    // Counts registrations, so that an answer to an older one is ignored.
    int m_attempt = 0;
};

} // namespace Tallyglass
