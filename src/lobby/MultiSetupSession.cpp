/*
 * Links DirectPlay to the lobby. HandleDirectPlayMessage turns session reports into changes of
 * m_Slots or passes received bytes to m_Messenger, which sends its answers back through Send here.
 * A newly created player is looked up with GetPeerInfo and entered in the slots; on the host this
 * asks for the lists, which go out at the next Frame, and on a client the host's entry also brings
 * the game description and the version check.
 */
#include "lobby/MultiSetupSession.h"

#include "foundation/Log.h"
#include "lobby/LobbyGameList.h"
#include "lobby/MultiSetupMessage.h"
#include "lobby/PlayerNameFile.h"
#include "shell/DPlayManager.h"

// The messenger keeps references to m_Slots and to this session as its link. Its constructor only
// stores them, so handing over *this here calls nothing on a session still being built.
CMultiSetupSession::CMultiSetupSession(CDPlayManager& manager, IMultiSetupArmies& armies, bool bIsHost,
                                       const CMyWideString& localVersion, bool bSkipFiveColours)
    : m_Manager(manager), m_bIsHost(bIsHost), m_localVersion(localVersion), m_Slots(bSkipFiveColours),
      m_Messenger(m_Slots, armies, *this, bIsHost)
{
}

HRESULT CMultiSetupSession::Send(DPNID dpnid, const std::vector<BYTE>& message)
{
    const DWORD nSize = static_cast<DWORD>(message.size());
    if (dpnid == MULTISETUP_ALL_PLAYERS)
        return m_Manager.SendDirectPlayMessageToAllPlayers(message.data(), nSize, nullptr, false);
    return m_Manager.SendDirectPlayMessageToThisPlayer(dpnid, message.data(), nSize, nullptr, false);
}

HRESULT CMultiSetupSession::HandleDirectPlayMessage(DWORD dwMessageId, void* pMessage, DWORD dwNow)
{
    if (!pMessage)
        return 0;
    switch (dwMessageId)
    {
    case DPN_MSGID_INDICATE_CONNECT:
        // A failure code returned for this message makes DirectPlay turn the connection down.
        return m_Slots.CanAcceptPlayer() ? 0 : E_FAIL;
    case DPN_MSGID_CREATE_PLAYER:
        return OnCreatePlayer(*static_cast<const SDPNMsgCreatePlayer*>(pMessage));
    case DPN_MSGID_DESTROY_PLAYER:
    {
        const DPNID dpnid = static_cast<const SDPNMsgDestroyPlayer*>(pMessage)->dpnidPlayer;
        const CMultiPlayerInfo* pPlayer = m_Slots.FindPlayerByID(dpnid);
        // The name is copied before OnPlayerLeft, which deletes the record pPlayer points to.
        // Clearing it first leaves it empty when the player is unknown or local.
        m_leftPlayerName.clear();
        if (pPlayer && pPlayer != m_Slots.GetLocalPlayer())
            m_leftPlayerName = CPlayerNameFile::BoundName(pPlayer->GetName(), PLAYER_NAME_MAX_CHARS);
        m_Messenger.OnPlayerLeft(dpnid);
        return 0;
    }
    case DPN_MSGID_RECEIVE:
    {
        const auto& received = *static_cast<const SDPNMsgReceive*>(pMessage);
        // Overwritten by each received message, so a caller who needs the result reads it before
        // handing in the next one.
        m_eLastReceived =
            m_Messenger.ReceiveMessage(received.dpnidSender, received.pReceiveData, received.dwReceiveDataSize, dwNow);
        return 0;
    }
    default:
        return 0;
    }
}

HRESULT CMultiSetupSession::OnCreatePlayer(const SDPNMsgCreatePlayer& message)
{
    DWORD nSize = 0;
    // The first call passes no buffer and only asks for the size, so DPNERR_BUFFERTOOSMALL is the
    // expected answer; even a success here is turned into E_FAIL.
    HRESULT hr = m_Manager.GetPeerInfo(message.dpnidPlayer, nullptr, &nSize, 0);
    if (hr != DPNERR_BUFFERTOOSMALL)
        return FAILED(hr) ? hr : E_FAIL;
    if (nSize < sizeof(SDPNPlayerInfo))
        return E_FAIL;
    // The block is larger than the structure because the name and data that pInfo points to lie
    // behind it. Those pointers end with this function, so what is to be kept must be copied
    // before it returns.
    std::vector<BYTE> block(nSize);
    auto* pInfo = reinterpret_cast<SDPNPlayerInfo*>(block.data());
    pInfo->dwSize = sizeof(SDPNPlayerInfo);
    hr = m_Manager.GetPeerInfo(message.dpnidPlayer, pInfo, &nSize, 0);
    if (FAILED(hr))
        return hr;
    const bool bLocal = (pInfo->dwPlayerFlags & DPNPLAYER_LOCAL) != 0;
    // A second report of the same player adds no second record.
    if (m_Slots.FindPlayerByID(message.dpnidPlayer))
        return 0;
    m_Slots.AddHumanPlayer(*pInfo, message.dpnidPlayer, bLocal, m_bIsHost);
    if (!bLocal && !(pInfo->dwPlayerFlags & DPNPLAYER_HOST))
        m_joinedPlayerName = CPlayerNameFile::BoundName(pInfo->pwszName, PLAYER_NAME_MAX_CHARS);
    // The host only sets a flag, so several players arriving before the next Frame cause one
    // sending of the lists.
    if (bLocal)
        m_Manager.SetLocalPlayerId(message.dpnidPlayer);
    else if (m_bIsHost)
        m_bSendLists = true;
    else if (pInfo->dwPlayerFlags & DPNPLAYER_HOST)
        ReadHostGame(*pInfo);
    return 0;
}

void CMultiSetupSession::ReadHostGame(const SDPNPlayerInfo& info)
{
    // The tests run from left to right, so a missing or empty block is never unpacked. A
    // description that cannot be read counts as a refused version below, just like a differing
    // version text.
    m_bHostGameKnown = info.pvData && info.dwDataSize && m_HostGame.UnpackFromBuffer(info.pvData, info.dwDataSize);
    CLobbyGameList::DropForeignMapName(m_HostGame);
    m_bHostGameArrived = m_bHostGameKnown;
    m_bVersionRefused = !m_bHostGameKnown || !MULTISETUP_IsSameVersion(m_HostGame.m_versionText, m_localVersion);
    if (m_bVersionRefused)
        LOG_Message(75, "Set-up lobby: the host's game was made by another version of the program\n");
}

void CMultiSetupSession::Frame(DWORD dwNow)
{
    if (m_bSendLists)
    {
        m_bSendLists = false;
        m_Messenger.SendLists(dwNow);
    }
    m_Messenger.ResendUnacknowledged(dwNow);
}
