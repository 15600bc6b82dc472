/*
 * Keeps the first reported line failure and signals it once until the mark is cleared.
 */
#include "platform/comm/transport.h"

namespace comm {

void Transport::markLineLost(const QString& reason)
{
    if (m_lineLost)
        return;
    m_lineLost = true;
    m_lineLostReason = reason;
    emit lineLost();
}

void Transport::clearLineLost()
{
    m_lineLost = false;
    m_lineLostReason.clear();
}

} // namespace comm
