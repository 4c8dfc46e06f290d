#pragma once

#include "AppController.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqml.h>

namespace Tallyglass {

class AccountController;

// The settings window's advanced section: a Worker typed by name, stored as
// the Worker of the account section's account, and that account's dashboard.
class AdvancedController : public AppController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        Tallyglass::AccountController *account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(
        QString customWorker READ customWorker WRITE setCustomWorker NOTIFY customWorkerChanged)
    Q_PROPERTY(bool canUseCustomWorker READ canUseCustomWorker NOTIFY customWorkerChanged)

public:
    explicit AdvancedController(QObject *parent = nullptr);

    AccountController *account() const { return m_account; }
    void setAccount(AccountController *account);
    QString customWorker() const { return m_customWorker; }
    void setCustomWorker(const QString &name);
    bool canUseCustomWorker() const;

    // Stores customWorker, trimmed of spaces and tabs, as the Worker, then
    // empties the field; nothing when it is blank or there is no account.
    Q_INVOKABLE void useCustomWorker();
    Q_INVOKABLE void openDashboard();

Q_SIGNALS:
    void accountChanged();
    void customWorkerChanged();

private:
    QPointer<AccountController> m_account;
    QString m_customWorker;
};

} // namespace Tallyglass
