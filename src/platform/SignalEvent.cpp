/*
 * Counts signals under one mutex: Signal adds one and wakes one waiter, Wait takes one off, Reset
 * drops them all.
 */
#include "platform/SignalEvent.h"

#include <chrono>

void CSignalEvent::Signal()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_nPending;
    }
    m_signalled.notify_one();
}

bool CSignalEvent::Wait(DWORD nTimeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A time-out of 0 only polls; otherwise the predicate sleeps on through spurious wake-ups.
    if (m_nPending == 0 && nTimeoutMs != 0)
        m_signalled.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [this] { return m_nPending != 0; });
    if (m_nPending == 0)
        return false;
    --m_nPending;
    return true;
}

void CSignalEvent::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nPending = 0;
}

DWORD CSignalEvent::GetPendingCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nPending;
}
