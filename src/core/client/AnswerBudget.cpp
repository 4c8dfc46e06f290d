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
    m_exhausted = true;
    Q_EMIT exhausted();
    return false;
}

} // namespace Tallyglass
