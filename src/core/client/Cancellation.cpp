#include "Cancellation.h"

#include "ReplyReader.h"

namespace Tallyglass {

void Cancellation::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    Q_EMIT cancelled();
}

void Cancellation::watch(ReplyReader *reader)
{
    ++m_sent;
    if (reader->isFinished())
        return;
    ++m_underWay;
    connect(reader, &ReplyReader::finished, this, [this] { --m_underWay; });
    connect(this, &Cancellation::cancelled, reader, &ReplyReader::abort);
}

} // namespace Tallyglass
