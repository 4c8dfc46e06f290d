#pragma once

#include "CloudflareClient.h"
#include "FakeCloudflare.h"
#include "Network.h"

#include <QCoroTask>
#include <QMetaType>
#include <memory>

Q_DECLARE_METATYPE(Tallyglass::Test::FakeCloudflare::Answer)

// What the client tests share: the fake, settings and a client aimed at it.
namespace ClientFixture {

using Tallyglass::Test::FakeCloudflare;

inline const QString accountID = QStringLiteral("0123456789abcdef0123456789abcdef");
// Distinctive, so a test can look for it in every text it gets.
inline const QString token = QStringLiteral("tok-5ecret-NEVER-SHOWN");

inline Tallyglass::UsageSettings settings(
    Tallyglass::Plan plan = Tallyglass::Plan::Free, const QString &workerScript = {})
{
    Tallyglass::UsageSettings result;
    result.accountID = accountID;
    result.apiToken = token;
    result.workerScript = workerScript;
    result.plan = plan;
    return result;
}

inline Tallyglass::CloudflareClient client(Tallyglass::Network *network, const FakeCloudflare &fake,
    const Tallyglass::UsageSettings &usageSettings = settings())
{
    return Tallyglass::CloudflareClient(network, usageSettings, fake.graphqlUrl());
}

// Runs a client coroutine to its end on a local event loop.
template<typename T> T run(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

} // namespace ClientFixture
