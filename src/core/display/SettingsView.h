#pragma once

#include "AccountView.h"
#include "UsageSettings.h"

#include <QMetaType>
#include <QVariantList>

namespace Tallyglass {

// The settings the views read: never the token itself.
class SettingsView
{
    Q_GADGET
    // An account is connected (UsageSettings::isConnected), even while its
    // token cannot be read.
    Q_PROPERTY(bool configured READ isConfigured CONSTANT)
    Q_PROPERTY(QString accountID READ accountID CONSTANT)
    Q_PROPERTY(QString accountName READ accountName CONSTANT)
    Q_PROPERTY(QString plan READ plan CONSTANT)
    // AccountView values in the order first remembered.
    Q_PROPERTY(QVariantList accounts READ accounts CONSTANT)

public:
    SettingsView() = default;
    explicit SettingsView(const UsageSettings &settings);

    bool isConfigured() const { return m_configured; }
    QString accountID() const { return m_accountID; }
    QString accountName() const { return m_accountName; }
    QString plan() const { return m_plan; }
    QVariantList accounts() const;

    friend bool operator==(const SettingsView &, const SettingsView &) = default;

private:
    bool m_configured = false;
    QString m_accountID;
    QString m_accountName;
    QString m_plan = QStringLiteral("free");
    QList<AccountView> m_accounts;
};

} // namespace Tallyglass

Q_DECLARE_METATYPE(Tallyglass::SettingsView)
