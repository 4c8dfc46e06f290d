#pragma once

#include "AppController.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqml.h>

namespace Tallyglass {

// The state and actions of a connect section: the token and account-ID
// drafts, the attempt running, its failure, and whether the token needs an
// account ID. Connecting runs ConnectFlow, the path the command line's
// connect takes, then tells the store.
class ConnectController : public AppController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tokenDraft READ tokenDraft WRITE setTokenDraft NOTIFY tokenDraftChanged)
    Q_PROPERTY(QString accountIDDraft MEMBER m_accountIDDraft NOTIFY accountIDDraftChanged)
    Q_PROPERTY(bool canConnect READ canConnect NOTIFY tokenDraftChanged)
    Q_PROPERTY(bool connecting READ connecting NOTIFY stateChanged)
    Q_PROPERTY(QString connectError READ connectError NOTIFY stateChanged)
    Q_PROPERTY(bool needsAccountID READ needsAccountID NOTIFY stateChanged)
    Q_PROPERTY(QString privacyLine READ privacyLine NOTIFY stateChanged)
    // The last attempt failed because the keyring could not take the token:
    // the file only the user can read is offered instead, with what that means.
    Q_PROPERTY(bool keyringRefused READ keyringRefused NOTIFY stateChanged)
    Q_PROPERTY(QString fileOffer READ fileOffer CONSTANT)

public:
    explicit ConnectController(QObject *parent = nullptr);

    QString tokenDraft() const { return m_tokenDraft; }
    void setTokenDraft(const QString &token);
    bool canConnect() const { return !m_tokenDraft.trimmed().isEmpty(); }
    bool connecting() const { return m_connecting; }
    QString connectError() const { return m_connectError; }
    bool needsAccountID() const { return m_needsAccountID; }
    bool keyringRefused() const { return m_keyringRefused; }
    // Where the token is kept; the keyring's line without a store.
    QString privacyLine() const;
    static QString fileOffer();

    // Starts an attempt with the trimmed token draft; nothing while one runs
    // or when the draft is empty.
    Q_INVOKABLE void connectAccount();
    // Keeps tokens in the file only the user can read from now on (the
    // command line's "tokens file"), then connects again with the draft.
    Q_INVOKABLE void keepInFile();
    // Takes the clipboard's text as the token (trimmed) and connects.
    Q_INVOKABLE void paste();
    // The dashboard page that creates a read-only token.
    Q_INVOKABLE void openTokenPage();
    // The dashboard's Workers page, where the account ID is shown.
    Q_INVOKABLE void openAccountIDHelp();

Q_SIGNALS:
    void tokenDraftChanged();
    void accountIDDraftChanged();
    void stateChanged();
    // An attempt connected accounts; the store has been told.
    void connected();

protected:
    void attachStore() override;

private:
    static QCoro::Task<> attempt(QPointer<ConnectController> self, QString token);
    static QCoro::Task<> chooseFileThenAttempt(QPointer<ConnectController> self, QString token);
    void setState(
        bool connecting, const QString &error, bool needsAccountID, bool keyringRefused = false);

    QString m_tokenDraft;
    QString m_accountIDDraft;
    bool m_connecting = false;
    QString m_connectError;
    bool m_needsAccountID = false;
    bool m_keyringRefused = false;
};

} // namespace Tallyglass
