// Host migration: when the host goes away, the remaining player with the lowest id becomes the
// host and listens on the session's port.
#include "platform/PeerNetwork.h"

#include <algorithm>
#include <chrono>

// A player that cannot reach the new host sees the session end.
void CPeerNetwork::HostLost(DWORD dwReason)
{
    DPNID oldHost = HostId();
    m_players.erase(oldHost);
    QueueSimple(DPN_MSGID_DESTROY_PLAYER, oldHost, S_OK, dwReason);
    if (!(m_desc.dwFlags & DPNSESSION_MIGRATE_HOST) || m_players.empty() || m_players.begin()->first != LocalId())
        return EndSession(DPNERR_CONNECTIONLOST);
    for (auto it = m_players.begin(); it != m_players.end();)
    {
        if (it->first != LocalId())
        {
            QueueSimple(DPN_MSGID_DESTROY_PLAYER, it->first, S_OK, DPNDESTROYPLAYERREASON_CONNECTIONLOST);
            it = m_players.erase(it);
        }
        else
            ++it;
    }
    m_owner.m_dpnidHost = LocalId();
    m_eRole = ROLE_HOST;
    m_nextId = std::max<DPNID>(oldHost, LocalId()) + 1;
    QueueSimple(DPN_MSGID_HOST_MIGRATE, LocalId());
    ListenAfterMigration(20);
}

// The new host is found where the old one was, once the old one has let go of the port;
// a port that stays taken leaves a session that still runs but takes nobody new.
void CPeerNetwork::ListenAfterMigration(int nAttemptsLeft)
{
    if (m_eRole != ROLE_HOST || m_pAcceptor || OpenListeners(m_nPort, false) || nAttemptsLeft <= 0)
        return;
    auto pTimer = std::make_shared<asio::steady_timer>(m_io, std::chrono::milliseconds(100));
    pTimer->async_wait(
        [this, pTimer, nAttemptsLeft](const asio::error_code& ec)
        {
            if (!ec)
                ListenAfterMigration(nAttemptsLeft - 1);
        });
}
