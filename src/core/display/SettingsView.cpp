#include "SettingsView.h"

namespace Tallyglass {

SettingsView::SettingsView(const UsageSettings &settings)
    : m_configured(settings.isConnected())
    , m_accountID(settings.accountID)
    , m_accountName(settings.accountName())
    , m_plan(planRawValue(settings.plan))
{
    for (const auto &account : settings.savedAccounts)
        m_accounts.append(AccountView(account.id, account.name));
}

QVariantList SettingsView::accounts() const
{
    QVariantList list;
    for (const auto &account : m_accounts)
        list.append(QVariant::fromValue(account));
    return list;
}

} // namespace Tallyglass
