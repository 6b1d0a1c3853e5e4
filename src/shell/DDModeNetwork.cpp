// The mode's share of the network game: handing the session's messages to the screen, and the
// list of hosts a search found.
#include "shell/DDMode.h"

#include "foundation/Log.h"
#include "shell/DPlayManager.h"
#include "shell/Game.h"
#include "shell/ModeNumbers.h"
#include "shell/MultiplayerGameInfo.h"

HRESULT CDDMode::HandleNetworkMessage(void*, DWORD dwMessageId, void* pMessage)
{
    if (dwMessageId == DPN_MSGID_ENUM_HOSTS_QUERY)
    {
        // Only the lobby that still takes a player can be found.
        bool bAnswer =
            g_pCurrentMode && g_pCurrentMode->m_nModeType == MODE_MULTISETUP && g_pCurrentMode->CanAcceptPlayer();
        return bAnswer ? DPN_OK : E_FAIL;
    }
    if (dwMessageId == DPN_MSGID_ENUM_HOSTS_RESPONSE)
        AddEnumeratedHost(static_cast<const SDPNMsgEnumHostsResponse*>(pMessage));
    if (g_bShuttingDown || m_bModeChangePending)
        return 0;
    DPNID dpnidPlayer = 0;
    if (dwMessageId == DPN_MSGID_RECEIVE && pMessage)
        dpnidPlayer = static_cast<const SDPNMsgReceive*>(pMessage)->dpnidSender;
    return HandleDirectPlayMessage(dwMessageId, pMessage, dpnidPlayer);
}

void CDDMode::AddEnumeratedHost(const SDPNMsgEnumHostsResponse* pResponse)
{
    if (!pResponse || !pResponse->pApplicationDescription || !pResponse->pAddressSender)
        return;
    const SDPNAppDesc& desc = *pResponse->pApplicationDescription;
    std::lock_guard<std::mutex> lock(m_hostListLock);
    if (m_listedInstances.count(desc.guidInstance) || m_listedInstances.size() >= PEER_MAX_ENUMERATED_HOSTS)
        return;
    m_listedInstances.insert(desc.guidInstance);
    SEnumeratedHost entry;
    entry.address = *pResponse->pAddressSender;
    entry.description = desc;
    entry.description.sessionName.clear();
    entry.description.applicationReserved.clear();
    entry.sessionName = desc.sessionName;
    entry.pGameInfo = std::make_unique<CMultiplayerGameInfo>();
    // A description that cannot be read leaves the game's record at its defaults; the host is
    // still listed under its session name.
    if (!desc.applicationReserved.empty() &&
        !entry.pGameInfo->UnpackFromBuffer(desc.applicationReserved.data(),
                                           static_cast<DWORD>(desc.applicationReserved.size())))
        LOG_Message(75, "A host's game description could not be read\n");
    m_HostList.push_front(std::move(entry));
}

void CDDMode::FreeHostList()
{
    std::lock_guard<std::mutex> lock(m_hostListLock);
    m_HostList.clear();
    m_listedInstances.clear();
}

HRESULT CDDMode::SearchForHosts(const SGuid& guidApplication, const WCHAR* pwszHostIPAddr, DWORD dwPort)
{
    if (!g_pDPlayManager)
        return E_FAIL;
    FreeHostList();
    return g_pDPlayManager->SearchForHosts(guidApplication, pwszHostIPAddr, dwPort);
}
