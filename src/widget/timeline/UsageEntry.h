#pragma once

#include "UsageSnapshot.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace Tallyglass {

// One moment of the widget: what it draws from date on.
struct UsageEntry
{
    QDateTime date;
    std::optional<UsageSnapshot> snapshot; // absent when not connected, or never fetched
    std::optional<QString> problem; // one line from the refresher
    QString accountID; // empty when none; the widget's link
    int refreshCount = 0; // "widgetRefreshCount" when the entry was made
    // Nothing to show yet: drawn as a placeholder, with no figures and no status.
    bool placeholder = false;

    friend bool operator==(const UsageEntry &, const UsageEntry &) = default;
};

// The entries a host shows, and when it should ask for new ones.
struct UsageTimeline
{
    QList<UsageEntry> entries;
    QDateTime reloadAfter;

    friend bool operator==(const UsageTimeline &, const UsageTimeline &) = default;
};

} // namespace Tallyglass
