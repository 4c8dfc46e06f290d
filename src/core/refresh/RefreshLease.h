#pragma once

#include "FileLock.h"
#include "SettingsSuite.h"
#include "Storage.h"

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace Tallyglass {

// One refresh of a scope at a time across every program of the group: the
// app, the widget host, the command line and the exporter take turns on a
// lock file per scope in the settings folder, held only while fetching. A
// holder that crashes loses it with its process. The holder notes how its
// refresh ended, so that a program that waited for it uses that instead of
// fetching the same again.
class RefreshLease
{
public:
    // What the last holder of a scope's lease noted when it let go.
    struct Outcome
    {
        qint64 mark = 0; // changes with every refresh that ends; 0: none noted
        std::optional<QString> problem;
    };

    // "<group>.refresh-<scope, percent-encoded>.lock" in the storage's folder.
    static QString pathFor(const Storage &storage, const QString &scope);

    // Takes the lease of scope, waiting while another holds it, at most
    // wait and only until cancelled() says so. Without the lease (time-out,
    // cancellation, a folder that cannot hold the file) held() is false and
    // the refresh goes on alone.
    static QCoro::Task<std::unique_ptr<RefreshLease>> take(Storage storage, QString scope,
        std::chrono::milliseconds wait, std::function<bool()> cancelled);

    bool held() const { return m_held; }
    // Another holder had the lease when it was asked for.
    bool waited() const { return m_waited; }

    // The outcome noted last for scope in the state suite: the group's
    // refresh state (Storage::refresh), beside the rate-limit waits
    // (RateLimitWait), apart from the settings, which a refresh never writes.
    static Outcome lastOutcome(const SettingsSuite &suite, const QString &scope);
    // Notes how a refresh of scope ended (problem: its one line, if it failed).
    static QCoro::Task<> noteOutcome(
        SettingsSuite suite, QString scope, std::optional<QString> problem);

private:
    RefreshLease() = default;

    std::shared_ptr<FileLock> m_lock;
    bool m_held = false;
    bool m_waited = false;
};

} // namespace Tallyglass
