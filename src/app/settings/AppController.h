#pragma once

#include "AppPreferences.h"
#include "UsageStore.h"

#include <QObject>
#include <QPointer>

namespace Tallyglass {

// What every controller of the settings and welcome windows is given: the
// application's store and preferences, either of which may be absent. A
// controller follows the signals it needs by overriding attachStore and
// attachPreferences, which run after each change with the old object already
// disconnected from it.
class AppController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tallyglass::UsageStore *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(Tallyglass::AppPreferences *preferences READ preferences WRITE setPreferences NOTIFY
            preferencesChanged)

public:
    explicit AppController(QObject *parent = nullptr);

    UsageStore *store() const { return m_store; }
    void setStore(UsageStore *store);
    AppPreferences *preferences() const { return m_preferences; }
    void setPreferences(AppPreferences *preferences);

Q_SIGNALS:
    void storeChanged();
    void preferencesChanged();

protected:
    virtual void attachStore() { }
    virtual void attachPreferences() { }

private:
    QPointer<UsageStore> m_store;
    QPointer<AppPreferences> m_preferences;
};

} // namespace Tallyglass
