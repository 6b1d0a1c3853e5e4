// The host's guard over connections that are not players yet. Anybody may open one, so none may
// cost the host much or stay long: each must greet and be let in before its deadline, its frames
// are held to the size of a greeting, and only so many are held at once. When they are all taken,
// a newer connection takes the place of the oldest one that has not greeted: a player greets the
// moment it connects, so it gets in even while idle connections keep arriving.
#include "platform/PeerNetwork.h"

#include <algorithm>

void CPeerNetwork::AddPending(const std::shared_ptr<CPeerConnection>& pConn)
{
    if (m_pending.size() >= m_limits.dwMaxPendingConnections && !MakeRoomForPending())
    {
        Notice("refusing a connection: " + std::to_string(m_pending.size()) +
               " connections that greeted wait to be let in");
        return pConn->Close();
    }
    pConn->m_nSerial = m_nextSerial++;
    pConn->SetLimits(PEER_MAX_GREETING_SIZE, m_limits.dwMaxQueuedBytes);
    pConn->m_onFrame = [this](CPeerConnection& c, const std::vector<BYTE>& f) { HostFrame(c, f); };
    pConn->m_onClosed = [this](CPeerConnection& c) { HostConnectionClosed(c); };
    SetFaultNotice(*pConn);
    pConn->SetDeadline(std::chrono::milliseconds(m_limits.dwGreetingTimeOutMs),
                       [this](CPeerConnection& c) { GreetingTimedOut(c); });
    m_pending[pConn->m_nSerial] = pConn;
    m_nPeakPending = std::max(m_nPeakPending, static_cast<DWORD>(m_pending.size()));
    pConn->Start();
}

bool CPeerNetwork::MakeRoomForPending()
{
    for (auto& [nSerial, pConn] : m_pending)
        if (!pConn->m_bHelloSeen)
        {
            std::shared_ptr<CPeerConnection> pOldest = pConn; // closing takes it out of m_pending
            ++m_nEvicted;
            Notice("closing a connection that has not greeted, to make room for a newer one");
            pOldest->Close();
            return true;
        }
    return false;
}

void CPeerNetwork::GreetingTimedOut(CPeerConnection& c)
{
    ++m_nGreetingTimeOuts;
    Notice("closing a connection that was not let in within " + std::to_string(m_limits.dwGreetingTimeOutMs) + " ms");
    c.Close();
}

void CPeerNetwork::ClosePending()
{
    std::map<uint64_t, std::shared_ptr<CPeerConnection>> pending;
    pending.swap(m_pending);
    for (auto& [nSerial, pConn] : pending)
        pConn->Close();
    m_pendingByToken.clear();
}

SPeerSessionStats CPeerNetwork::GetStatistics() const
{
    SPeerSessionStats stats;
    stats.nPendingConnections = static_cast<DWORD>(m_pending.size());
    stats.nPeakPendingConnections = m_nPeakPending;
    for (auto& [nSerial, pConn] : m_pending)
        stats.nPendingBytes += pConn->GetHeldBytes();
    stats.nGreetingTimeOuts = m_nGreetingTimeOuts;
    stats.nEvicted = m_nEvicted;
    return stats;
}
