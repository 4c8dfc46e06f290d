#include "AdvancedController.h"

#include "AccountController.h"
#include "Resources.h"

namespace Tallyglass {

namespace {

// Trims spaces and tabs only: a newline in the name is kept.
QString trimmedName(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

AdvancedController::AdvancedController(QObject *parent)
    : AppController(parent)
{ }

void AdvancedController::setAccount(AccountController *account)
{
    if (account == m_account)
        return;
    m_account = account;
    Q_EMIT accountChanged();
}

void AdvancedController::setCustomWorker(const QString &name)
{
    if (name == m_customWorker)
        return;
    m_customWorker = name;
    Q_EMIT customWorkerChanged();
}

bool AdvancedController::canUseCustomWorker() const
{
    return !trimmedName(m_customWorker).isEmpty();
}

void AdvancedController::useCustomWorker()
{
    const auto name = trimmedName(m_customWorker);
    if (name.isEmpty() || !m_account)
        return;
    m_account->useWorker(name);
    setCustomWorker({});
}

void AdvancedController::openDashboard()
{
    auto url = Resources::dashboardBaseURL();
    url.setPath(QLatin1Char('/') + (m_account ? m_account->accountID() : QString()));
    openInBrowser(url);
}

} // namespace Tallyglass
