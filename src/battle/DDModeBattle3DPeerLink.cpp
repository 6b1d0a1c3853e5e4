/*
 * Routes each outgoing message by its addressee: the all-players group id takes the broadcast
 * call, another id the single-player call, and an empty message is dropped before either.
 */
#include "battle/DDModeBattle3DPeerLink.h"

#include "foundation/SysClock.h"
#include "shell/DPlayManager.h"

void CDDModeBattle3DPeerLink::Send(DPNID idTo, const std::vector<BYTE>& message)
{
    if (!m_pManager || message.empty())
        return;
    const auto nSize = static_cast<DWORD>(message.size());
    if (idTo == DPNID_ALL_PLAYERS_GROUP)
        m_pManager->SendDirectPlayMessageToAllPlayers(message.data(), nSize, nullptr, false);
    else
        m_pManager->SendDirectPlayMessageToThisPlayer(idTo, message.data(), nSize, nullptr, false);
}

DWORD CDDModeBattle3DPeerLink::GetTime()
{
    return SYS_GetTime();
}
