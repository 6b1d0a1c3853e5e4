// The battle screen's part of a network battle: the lockstep beside the battle, fed by the
// session's messages, holding steps back until every side has the same orders.
#include "battle/BattleLockstep.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DNetworkStart.h"
#include "battle/DDModeBattle3DPeerLink.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "shell/CommandLine.h"
#include "shell/DPlayManager.h"
#include "shell/Game.h"
#include "ui/Renderer.h"

#include <cstdio>
#include <mutex>
#include <string>

// Builds the lockstep from the session's player records: the one with the local id gives this
// player's slot, and each other one becomes a peer with its slot, id and army. When a check fails,
// no lockstep is made, and IsNetworkReady, ReportPassCost and IsReadyToHandOver then treat the
// battle as one without a network.
void CDDModeBattle3D::StartLockstep()
{
    if (!m_pBattle || !m_pBattle->IsNetworkBattle() || !g_pDPlayManager)
        return;
    CMultiSetupInfo& session = m_pBattle->m_BattleInfo.m_MultiSetup;
    const DPNID idLocal = g_pDPlayManager->GetLocalPlayerId();
    std::vector<CBattleLockstep::SPeer> peers;
    int32_t nLocalSlot = -1;
    DPNID idHost = 0;
    {
        // The lock covers just this reading. Slots, ids and armies go into local values, so the
        // lockstep can be built after the lock is released.
        std::lock_guard<std::recursive_mutex> lock(session.GetLock());
        // The players' order keys are their session slots; the host's is 0.
        for (const CMultiPlayerInfo* pPlayer : session.m_firstPlayers)
        {
            if (pPlayer->m_nOrderKey == 0)
                idHost = pPlayer->m_dpnid;
            if (pPlayer->m_dpnid == idLocal)
            {
                nLocalSlot = pPlayer->m_nOrderKey;
                m_LocalPlayerName = pPlayer->GetName() ? pPlayer->GetName() : u"";
            }
            else
            {
                peers.push_back({pPlayer->m_nOrderKey, pPlayer->m_dpnid, pPlayer->m_nArmy});
                m_PeerNames[pPlayer->m_dpnid] = pPlayer->GetName() ? pPlayer->GetName() : u"";
            }
        }
    }
    // The slot is still -1 when no record carries the local id. Either case returns before the
    // link is made.
    if (nLocalSlot < 0 || peers.empty())
    {
        LOG_Message(100, "CDDModeBattle3D::StartLockstep - no other player in the session: the battle runs alone\n");
        return;
    }
    {
        // Each player's log dump is named after his session slot.
        std::lock_guard<std::recursive_mutex> lock(session.GetLock());
        if (const CMultiPlayerInfo* pLocal = GetPlayerInfoByArmy(m_pBattle->m_nLocalArmyIndex))
            LOG_SetDumpFileName(BTTL3D_GetPlayerDumpFileName(pLocal->m_nOrderKey).c_str());
    }
    // The link comes first because the lockstep is built on it. The slot query captures this
    // screen, so the link must not call it once the screen is gone.
    m_pPeerLink = std::make_unique<CDDModeBattle3DPeerLink>(g_pDPlayManager);
    m_pPeerLink->SetSlotQuery([this](int32_t nSlot) { return HasPlayerInSlot(nSlot); });
    m_pLockstep =
        std::make_unique<CBattleLockstep>(*m_pBattle, *m_pPeerLink, nLocalSlot, g_pDPlayManager->IsHost(), idHost);
    for (const CBattleLockstep::SPeer& peer : peers)
        m_pLockstep->AddRemotePlayer(peer);
}

// Returns the session's own record, not a copy, so the caller should finish with it before
// releasing the lock. Null means that there is no battle or that no player has this army.
const CMultiPlayerInfo* CDDModeBattle3D::GetPlayerInfoByArmy(int32_t nArmyIndex) const
{
    if (!m_pBattle)
        return nullptr;
    // The caller holds the set-up's lock; each record is marked in use while it is compared.
    for (CMultiPlayerInfo* pPlayer : m_pBattle->m_BattleInfo.m_MultiSetup.m_firstPlayers)
    {
        ++pPlayer->m_nUseCount;
        // The result is kept so that the use count is put back before either way out of this turn.
        const bool bMatch = pPlayer->m_nArmy == nArmyIndex;
        --pPlayer->m_nUseCount;
        if (bMatch)
            return pPlayer;
    }
    return nullptr;
}

// Takes the lock itself, unlike GetPlayerInfoByArmy. The mutex is recursive, so a thread that
// already holds it may still call this.
bool CDDModeBattle3D::HasPlayerInSlot(int32_t nSlot)
{
    if (!m_pBattle)
        return false;
    CMultiSetupInfo& session = m_pBattle->m_BattleInfo.m_MultiSetup;
    std::lock_guard<std::recursive_mutex> lock(session.GetLock());
    // The players' order keys are their session slots.
    for (const CMultiPlayerInfo* pPlayer : session.m_firstPlayers)
        if (pPlayer->m_nOrderKey == nSlot)
            return true;
    return false;
}

std::string BTTL3D_GetPlayerDumpFileName(int32_t nSlot)
{
    char name[64];
    // Slot 1 gives "multiplayDump-playerWithSlotIndex1.txt". Even the longest int32_t needs 49
    // characters with the closing zero, so the name fits in 64.
    std::snprintf(name, sizeof(name), "multiplayDump-playerWithSlotIndex%d.txt", nSlot);
    return name;
}

// Meant to be asked again until it returns true. Once the handshake is done, m_bNetworkReady
// answers at once, so the handshake is not repeated and the first help is shown here a single
// time.
bool CDDModeBattle3D::IsNetworkReady()
{
    if (!m_pLockstep || m_bNetworkReady)
        return true;
    switch (m_pLockstep->ReadyHandshakePass())
    {
    case CBattleLockstep::READY_DONE:
        m_bNetworkReady = true;
        ShowFirstBattleHelp();
        return true;
    case CBattleLockstep::READY_FAILED:
        // The caller gets false here just as it does while waiting; only FailStart marks the
        // difference.
        FailStart("the other player did not join the battle");
        return false;
    case CBattleLockstep::READY_WAITING:
        break;
    }
    return false;
}

// Runs at most one battle step and returns whether it did. The battle and the lockstep must both
// exist.
bool CDDModeBattle3D::RunLockstepStep()
{
    // Runs first because it may set m_bBattleOver, which the next test reads, so that the lockstep
    // hears of the end in this same pass.
    EndAfterCommandLineSteps();
    // The player's end (the end dialog or the end button) is fixed as the step both sides stop on.
    if (m_pBattle->m_bBattleOver)
        m_pLockstep->EndBattle();
    // Permission is assumed, and MultiplayerChecks can withdraw it.
    bool bMayStep = true;
    m_pLockstep->MultiplayerChecks(bMayStep);
    m_dwStepInterval = m_pLockstep->GetStepInterval();
    if (m_pBattle->m_bBattleOver)
        StopArmies();
    // Tested before ProcessFrame, so no step is run beyond the agreed end.
    if (!bMayStep || m_pLockstep->HasReachedEndStep())
        return false;
    m_pBattle->ProcessFrame();
    // The lockstep is told only after the step has run. The end step is then tested again, since
    // this step may have been the last one.
    m_pLockstep->OnStepDone();
    // Both sides' battles are the same at the end step, before either stops its armies.
    if (m_pLockstep->HasReachedEndStep() && !m_bEndStepHashLogged)
    {
        m_bEndStepHashLogged = true;
        LOG_Message(200, "CDDModeBattle3D: the network battle reaches its end step %d, hash %016llx\n",
                    m_pLockstep->GetEndStep(), static_cast<unsigned long long>(m_pBattle->Hash()));
    }
    return true;
}

void CDDModeBattle3D::ReportPassCost(DWORD dwPassStart, bool bStepped)
{
    if (!m_pLockstep)
        return;
    const DWORD dwNow = SYS_GetTime();
    // Unsigned subtraction stays right across a clock wrap: a start of 4294967290 and a present
    // time of 10 give 16.
    const DWORD dwElapsed = dwNow - dwPassStart;
    const DWORD dwDrawing = g_pRenderer ? g_pRenderer->m_dwLast3DRenderTime : 0;
    LOG_Message(100, "Finished frame %d in an estimated %u ticks (aistuff:%u, rendertime:%u). SYS_GetTime == %u\n",
                g_nFrame - 1, static_cast<unsigned>(dwElapsed + dwDrawing), static_cast<unsigned>(dwElapsed),
                static_cast<unsigned>(dwDrawing), static_cast<unsigned>(dwNow));
    // The lockstep gets the pass and the last 3D drawing together: 12 ms and 8 ms are reported as
    // 20.
    m_pLockstep->SetLastFrameProcessingTime(dwElapsed + dwDrawing);
    // Only a pass that stepped sets a new wait. A pass that was held back leaves the earlier time
    // in place.
    if (bStepped && m_pLockstep->HasRemotePlayers())
        SetNextNetworkPassTime(dwNow);
}

void CDDModeBattle3D::SetNextNetworkPassTime(DWORD dwNow)
{
    // The sum is made in 64 bits because the random part can be negative. A time of 3, a target of
    // 0 and a draw of -5 give -2, which becomes 0 below; in unsigned arithmetic it would be a huge
    // wait.
    const int64_t nAt = static_cast<int64_t>(dwNow) + m_pLockstep->GetTargetTicksBetweenFrames() +
                        DrawLooksNumber(-NETWORK_PASS_JITTER_MS, NETWORK_PASS_JITTER_MS);
    m_dwMPMinTickAllowedToProcessNextFrame = nAt < 0 ? 0 : static_cast<DWORD>(nAt);
    if (!m_bNetworkPaceLogged && m_pLockstep->GetTargetTicksBetweenFrames() > 0)
    {
        m_bNetworkPaceLogged = true;
        LOG_Message(200, "CDDModeBattle3D: the network passes wait %u ms between frames from step %d\n",
                    static_cast<unsigned>(m_pLockstep->GetTargetTicksBetweenFrames()), m_nSteps);
    }
    LOG_Message(100, "Setting m_dwMPMinTickAllowedToProcessNextFrame = %u ticks, beginning stall (tickcount:%u):\n",
                static_cast<unsigned>(m_dwMPMinTickAllowedToProcessNextFrame), static_cast<unsigned>(dwNow));
}

// While remote players remain, the battle may be handed over only once the end step is reached.
// With no lockstep or nobody left, there is no one to wait for.
bool CDDModeBattle3D::IsReadyToHandOver() const
{
    return !m_pLockstep || !m_pLockstep->HasRemotePlayers() || m_pLockstep->HasReachedEndStep();
}

HRESULT CDDModeBattle3D::HandleDirectPlayMessage(DWORD dwMessageType, void* pMessage, DPNID dpnidPlayer)
{
    if (!g_pDPlayManager)
        return E_FAIL;
    if (!m_pLockstep || !pMessage)
        return 0;
    // The type decides which structure pMessage is cast to, so the two must belong together. Other
    // types are ignored and still return 0.
    switch (dwMessageType)
    {
    case DPN_MSGID_RECEIVE:
    {
        const auto* pReceive = static_cast<const SDPNMsgReceive*>(pMessage);
        m_pLockstep->OnReceive(pReceive->dpnidSender, pReceive->pReceiveData, pReceive->dwReceiveDataSize);
        break;
    }
    case DPN_MSGID_DESTROY_PLAYER:
        m_pLockstep->OnPlayerLeft(static_cast<const SDPNMsgDestroyPlayer*>(pMessage)->dpnidPlayer);
        break;
    case DPN_MSGID_HOST_MIGRATE:
    {
        const DPNID idNewHost = static_cast<const SDPNMsgHostMigrate*>(pMessage)->dpnidNewHost;
        const bool bLocal = idNewHost == g_pDPlayManager->GetLocalPlayerId();
        // The manager is marked as host before the lockstep hears of the change, so both agree
        // when the local player takes over.
        if (bLocal)
            g_pDPlayManager->SetHost(true);
        m_pLockstep->OnHostMigrated(idNewHost, bLocal);
        break;
    }
    default:
        break;
    }
    (void)dpnidPlayer;
    return 0;
}

bool CDDModeBattle3D::StartCommandLineNetworkBattle()
{
    std::string strWhy;
    std::unique_ptr<CBattleInfo> pSetup = m_pNetworkStart->Start(strWhy);
    if (!pSetup)
    {
        FailStart(strWhy.c_str());
        return false;
    }
    // The set-up is replaced only on success; a failed start leaves m_pSetup as it was.
    m_pSetup = std::move(pSetup);
    return true;
}

void CDDModeBattle3D::EndAfterCommandLineSteps()
{
    if (!m_pLockstep || m_pBattle->m_bBattleOver)
        return;
    // A battle of the lobby takes the number from the lobby's command line.
    const int32_t nSteps =
        m_pNetworkStart ? m_pNetworkStart->GetInfo().m_nEndAfterSteps : GAME_GetLobbyBattleEndSteps();
    // A negative number means no limit. With 100, the battle is ended on the first pass that finds
    // m_nSteps at 100 or more, and 0 ends it before any step.
    if (nSteps >= 0 && m_nSteps >= nSteps)
    {
        LOG_Message(200, "CDDModeBattle3D: the player ends the network battle after %d steps\n", m_nSteps);
        m_pBattle->m_bBattleOver = true;
    }
}

// False for a battle without m_pNetworkStart. IsTimeToQuit uses that object directly, so it may be
// called only when one exists.
bool CDDModeBattle3D::QuitsAfterBattle() const
{
    return m_pNetworkStart && m_pNetworkStart->GetInfo().m_bQuitAfterBattle;
}

bool CDDModeBattle3D::IsTimeToQuit()
{
    const bool bAlone = !m_pLockstep || !m_pLockstep->HasRemotePlayers();
    return m_pNetworkStart->IsTimeToQuit(bAlone, SYS_GetTime());
}
