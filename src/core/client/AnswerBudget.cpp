#include "AnswerBudget.h"

namespace Tallyglass {

bool AnswerBudget::take(qint64 bytes)
{
    if (m_exhausted)
        return false;
    if (bytes <= m_left) {
        m_left -= bytes;
        return true;
    }
    exhaust();
    return false;
}

void AnswerBudget::exhaust()
{
    if (m_exhausted)
        return;
    m_exhausted = true;
    Q_EMIT exhausted();
}

} // namespace Tallyglass
