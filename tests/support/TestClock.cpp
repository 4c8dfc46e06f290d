#include "TestClock.h"

#include <QTimeZone>

namespace Tallyglass::Test {

QDateTime utc(const char *isoText)
{
    auto moment = QDateTime::fromString(QString::fromLatin1(isoText), Qt::ISODate);
    moment.setTimeZone(QTimeZone::utc());
    return moment;
}

} // namespace Tallyglass::Test
