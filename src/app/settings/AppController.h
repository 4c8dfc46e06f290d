#pragma once

#include "AppPreferences.h"
#include "DesktopFacilities.h"
#include "Storage.h"
#include "UsageStore.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>
#include <optional>

namespace Tallyglass {

// What every controller of the settings and welcome windows is given: the
// application's store and preferences and the desktop's facilities, any of
// which may be absent (no desktop: nothing is opened, and the application
// does not start at login). A controller follows the signals it needs by
// overriding the attach functions, which run after each change with the old
// object already disconnected from it.
class AppController : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Tallyglass::UsageStore *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(Tallyglass::AppPreferences *preferences READ preferences WRITE setPreferences NOTIFY
            preferencesChanged)
    Q_PROPERTY(
        Tallyglass::DesktopFacilities *desktop READ desktop WRITE setDesktop NOTIFY desktopChanged)

public:
    explicit AppController(QObject *parent = nullptr);

    UsageStore *store() const { return m_store; }
    void setStore(UsageStore *store);
    AppPreferences *preferences() const { return m_preferences; }
    void setPreferences(AppPreferences *preferences);
    DesktopFacilities *desktop() const { return m_desktop; }
    void setDesktop(DesktopFacilities *desktop);

Q_SIGNALS:
    void storeChanged();
    void preferencesChanged();
    void desktopChanged();

protected:
    virtual void attachStore() { }
    virtual void attachPreferences() { }
    virtual void attachDesktop() { }

    // The files the store works on; nothing without a store.
    std::optional<Storage> storage() const;

    // The program's network, which the store's refreshes use too; null
    // without a store.
    Network *network() const { return m_store ? m_store->network() : nullptr; }
    // Opens url in the browser; nothing without a desktop.
    void openInBrowser(const QUrl &url) const;
    // Whether the application starts at login; false without a desktop.
    bool launchesAtLogin() const;
    // Asks the desktop to start the application at login, or not; the
    // failure's message, if any (none without a desktop).
    std::optional<QString> setLaunchesAtLogin(bool enabled) const;

private:
    QPointer<UsageStore> m_store;
    QPointer<AppPreferences> m_preferences;
    QPointer<DesktopFacilities> m_desktop;
};

} // namespace Tallyglass
