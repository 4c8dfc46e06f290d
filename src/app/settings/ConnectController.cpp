#include "ConnectController.h"

#include "ConnectFlow.h"
#include "Resources.h"
#include "TokenPlace.h"
#include "TokenStore.h"
#include "UsageStore.h"

#include <QClipboard>
#include <QCoroTask>
#include <QGuiApplication>

namespace Tallyglass {

ConnectController::ConnectController(QObject *parent)
    : AppController(parent)
{ }

void ConnectController::setTokenDraft(const QString &token)
{
    if (token == m_tokenDraft)
        return;
    m_tokenDraft = token;
    Q_EMIT tokenDraftChanged();
}

void ConnectController::attachStore()
{
    // The store brings the files that say where tokens are kept.
    Q_EMIT stateChanged();
}

QString ConnectController::privacyLine() const
{
    const auto files = storage();
    const auto where
        = !files || TokenPlace::location(files->shared) == TokenPlace::Location::Keyring
        ? tr("The token can only read analytics. It's kept in your keyring and sent only to "
             "Cloudflare.")
        : tr("The token can only read analytics. It stays on this computer and is sent only to "
             "Cloudflare.");
    return where;
}

QString ConnectController::fileOffer()
{
    return tr("You can keep the token in a settings file only you can read instead. Anyone who "
              "signs in as you, or reads your backups, can read it there.");
}

void ConnectController::setState(
    bool connecting, const QString &error, bool needsAccountID, bool keyringRefused)
{
    m_connecting = connecting;
    m_connectError = error;
    m_needsAccountID = needsAccountID;
    m_keyringRefused = keyringRefused;
    Q_EMIT stateChanged();
}

void ConnectController::connectAccount()
{
    const auto token = m_tokenDraft.trimmed();
    if (token.isEmpty() || m_connecting)
        return;
    setState(true, {}, m_needsAccountID);
    [[maybe_unused]] auto task = attempt(this, token);
}

QCoro::Task<> ConnectController::attempt(QPointer<ConnectController> self, QString token)
{
    const auto files = self->storage();
    if (!files) {
        self->setState(false, {}, self->m_needsAccountID);
        co_return;
    }
    const auto outcome = co_await ConnectFlow::connect(self->network(), files->shared, token,
        self->m_accountIDDraft, self->m_needsAccountID, QDateTime::currentDateTimeUtc());
    if (!self)
        co_return;
    if (!outcome.connected()) {
        self->setState(false, outcome.error.value_or(QString()), outcome.needsAccountID,
            outcome.keyringRefused);
        co_return;
    }
    if (self->store())
        self->store()->settingsChanged();
    if (!self)
        co_return;
    self->setTokenDraft({});
    self->m_accountIDDraft.clear();
    Q_EMIT self->accountIDDraftChanged();
    self->setState(true, {}, false);
    Q_EMIT self->connected();
    if (self)
        self->setState(false, {}, false);
}

void ConnectController::keepInFile()
{
    const auto token = m_tokenDraft.trimmed();
    if (token.isEmpty() || m_connecting || !m_keyringRefused)
        return;
    setState(true, {}, m_needsAccountID);
    [[maybe_unused]] auto task = chooseFileThenAttempt(this, token);
}

QCoro::Task<> ConnectController::chooseFileThenAttempt(
    QPointer<ConnectController> self, QString token)
{
    const auto files = self->storage();
    if (!files) {
        self->setState(false, {}, self->m_needsAccountID, true);
        co_return;
    }
    if (const auto error = co_await TokenPlace::chooseFile(files->shared, true)) {
        if (self)
            self->setState(false, error->message(), self->m_needsAccountID, true);
        co_return;
    }
    if (self)
        co_await attempt(self, token);
}

void ConnectController::paste()
{
    if (m_connecting)
        return;
    const auto *clipboard = QGuiApplication::clipboard();
    setTokenDraft(clipboard ? clipboard->text().trimmed() : QString());
    connectAccount();
}

void ConnectController::openTokenPage()
{
    openInBrowser(ConnectFlow::tokenCreationURL());
}

void ConnectController::openAccountIDHelp()
{
    auto url = Resources::dashboardBaseURL();
    url.setPath(QStringLiteral("/"));
    url.setQuery(QStringLiteral("to=/:account/workers-and-pages"));
    openInBrowser(url);
}

} // namespace Tallyglass
