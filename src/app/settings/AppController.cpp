#include "AppController.h"

namespace Tallyglass {

AppController::AppController(QObject *parent)
    : QObject(parent)
{ }

void AppController::setStore(UsageStore *store)
{
    if (m_store)
        m_store->disconnect(this);
    m_store = store;
    attachStore();
    Q_EMIT storeChanged();
}

void AppController::setPreferences(AppPreferences *preferences)
{
    if (m_preferences)
        m_preferences->disconnect(this);
    m_preferences = preferences;
    attachPreferences();
    Q_EMIT preferencesChanged();
}

} // namespace Tallyglass
