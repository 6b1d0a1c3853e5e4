/*
 * Turns a start request into a two-player network battle without the lobby. Start reads the set-up
 * file, hosts or joins a session, waits until both players' ids are known, and then writes those
 * ids into the armies and player records. The order matters, because the records need m_idHost and
 * m_idGuest, which the wait fills in. A step that fails leaves its reason in strWhy for the caller
 * to show. After the battle, IsTimeToQuit decides when the program may end.
 */
#include "battle/DDModeBattle3DNetworkStart.h"

#include "battle/BattleSetupFile.h"
#include "foundation/Log.h"
#include "shell/DPlayManager.h"
#include "units/Player.h"

#include <chrono>
#include <thread>

namespace
{
constexpr const char16_t* SESSION_NAME = u"Network battle";
constexpr const char16_t* HOST_NAME = u"Host";
constexpr const char16_t* GUEST_NAME = u"Guest";
// Counts the host too, so there is room for one guest. WaitForOtherPlayer relies on this when it
// takes the first other id it sees.
constexpr DWORD MAX_PLAYERS = 2;

using Clock = std::chrono::steady_clock;

Clock::time_point DeadlineIn(DWORD dwMilliseconds)
{
    // A steady clock keeps the wait at its full length even if the system time is changed
    // meanwhile.
    return Clock::now() + std::chrono::milliseconds(dwMilliseconds);
}

// The army of a player of the session: a human whose player id is his session id.
void GiveArmyToPlayer(CArmyInfo& army, DPNID id)
{
    army.m_Player.m_eType = CPlayer::PLAYER_HUMAN;
    // A large id may turn negative in this cast. Start casts g_nLocalPlayerID in the same way, so
    // the two still compare equal.
    army.m_Player.m_nPlayerID = static_cast<int32_t>(id);
    // Without the lobby no player's own formations travel: both battles build every army from the
    // default formations, or they would differ.
    army.m_bShouldUseDefaultArmyFormList = true;
}

// The caller owns the new record; MakeNetworkSetup puts it straight into a unique_ptr.
CMultiPlayerInfo* MakePlayer(DPNID id, int32_t nOrderKey, int32_t nArmy)
{
    auto* pPlayer = new CMultiPlayerInfo;
    pPlayer->m_dpnid = id;
    pPlayer->m_nOrderKey = nOrderKey;
    pPlayer->m_nArmy = nArmy;
    // Neighbouring armies land on opposite sides: army 0 on side 0, army 1 on side 1.
    pPlayer->m_nSide = nArmy % 2;
    return pPlayer;
}
} // namespace

CDDModeBattle3DNetworkStart::CDDModeBattle3DNetworkStart(std::unique_ptr<CNetBattleStartInfo> pInfo)
    : m_pInfo(std::move(pInfo))
{
    // A missing request is replaced by a default one, so the other methods can use m_pInfo without
    // a check.
    if (!m_pInfo)
        m_pInfo = std::make_unique<CNetBattleStartInfo>();
}

CDDModeBattle3DNetworkStart::~CDDModeBattle3DNetworkStart() = default;

std::unique_ptr<CBattleInfo> CDDModeBattle3DNetworkStart::Start(std::string& strWhy)
{
    // The set-up first: a file that does not read should not keep the other player waiting.
    std::unique_ptr<CBattleInfo> pSetup = ReadSetup(strWhy);
    if (!pSetup)
        return nullptr;
    // MakeNetworkSetup runs only if the session opened, since the ids are not known before. The
    // set-up it fills points to records owned by m_Players, so this object must outlive the use of
    // that list.
    if (!OpenSession(strWhy) || !MakeNetworkSetup(*pSetup, m_idHost, m_idGuest, *m_pInfo, m_Players, strWhy))
    {
        // No half-made session stays open behind the menu (a host would go on taking players).
        GAME_FreeDirectPlay();
        return nullptr;
    }
    g_nLocalPlayerID = static_cast<int32_t>(g_pDPlayManager->GetLocalPlayerId());
    LOG_Message(200, "CDDModeBattle3DNetworkStart: player %u of the battle of \"%s\" (host %u, guest %u)\n",
                g_pDPlayManager->GetLocalPlayerId(), m_pInfo->m_strSetupFile.c_str(), m_idHost, m_idGuest);
    return pSetup;
}

bool CDDModeBattle3DNetworkStart::MakeNetworkSetup(CBattleInfo& setup, DPNID idHost, DPNID idGuest,
                                                   const CNetBattleStartInfo& info,
                                                   std::vector<std::unique_ptr<CMultiPlayerInfo>>& players,
                                                   std::string& strWhy)
{
    // Checked before anything is written, so a refused set-up is left unchanged.
    if (setup.m_aArmies[HOST_ARMY].m_nNationID == -1 || setup.m_aArmies[GUEST_ARMY].m_nNationID == -1)
    {
        strWhy = "the set-up has no army for each of the two players";
        return false;
    }
    setup.m_nBattleKind = CBattleInfo::KIND_NETWORK;
    // Without a given seed, the one read with the set-up stays.
    if (info.m_bSeedGiven)
        setup.m_anSeeds[0] = static_cast<int32_t>(info.m_dwSeed);
    GiveArmyToPlayer(setup.m_aArmies[HOST_ARMY], idHost);
    GiveArmyToPlayer(setup.m_aArmies[GUEST_ARMY], idGuest);
    // Destroys the records of an earlier call, so a session list that still points to them must no
    // longer be read.
    players.clear();
    // The host gets order key 0 and the guest 1. StartLockstep finds the host by that 0 and uses
    // the keys as slots.
    players.emplace_back(MakePlayer(idHost, 0, HOST_ARMY));
    players.emplace_back(MakePlayer(idGuest, 1, GUEST_ARMY));
    CMultiSetupInfo& session = setup.m_MultiSetup;
    std::lock_guard<std::recursive_mutex> lock(session.GetLock());
    session.m_firstPlayers.Clear(false);
    // The list receives plain pointers, while the vector keeps ownership.
    for (const std::unique_ptr<CMultiPlayerInfo>& pPlayer : players)
        session.m_firstPlayers.InsertSorted(pPlayer.get());
    session.m_bIsHost = info.m_bHost;
    return true;
}

bool CDDModeBattle3DNetworkStart::IsTimeToQuit(bool bOtherPlayersGone, DWORD dwNow)
{
    // The first call starts the grace time, so calls should begin only when the battle is over.
    if (!m_bQuitWaitStarted)
    {
        m_bQuitWaitStarted = true;
        m_dwQuitWaitStart = dwNow;
        LOG_Message(
            200, "CDDModeBattle3DNetworkStart: the battle is over; the program ends when the other player has left\n");
    }
    // The clock wraps: the difference counts.
    return bOtherPlayersGone || dwNow - m_dwQuitWaitStart >= QUIT_GRACE_MS;
}

bool CDDModeBattle3DNetworkStart::OpenSession(std::string& strWhy)
{
    // A manager that already exists is used again; DirectPlay is started only when there is none.
    if (!g_pDPlayManager && FAILED(GAME_InitDirectPlay()))
    {
        strWhy = "the network session cannot be started";
        return false;
    }
    return m_pInfo->m_bHost ? HostSession(strWhy) : JoinSession(strWhy);
}

bool CDDModeBattle3DNetworkStart::HostSession(std::string& strWhy)
{
    // Set before HostSession, so that the address is in place when the session is opened.
    g_pDPlayManager->SetDeviceHostName(m_pInfo->m_strAddress);
    const HRESULT hr = g_pDPlayManager->HostSession(g_guidApplication, SESSION_NAME, HOST_NAME, MAX_PLAYERS, nullptr, 0,
                                                    nullptr, 0, m_pInfo->m_nPort, true);
    if (FAILED(hr))
    {
        strWhy = "the battle cannot be hosted on port " + std::to_string(m_pInfo->m_nPort) + " (" +
                 DPLAY_GetErrorName(hr) + ")";
        return false;
    }
    g_pDPlayManager->SetHost(true);
    // The other player's program is told the port from here (it may have been a free one).
    LOG_Message(200, "CDDModeBattle3DNetworkStart: hosting the battle on port %u\n", g_pDPlayManager->GetSessionPort());
    return WaitForOtherPlayer(strWhy);
}

bool CDDModeBattle3DNetworkStart::JoinSession(std::string& strWhy)
{
    CPeerAddress host;
    host.SetHostName(m_pInfo->m_strAddress);
    host.SetPort(m_pInfo->m_nPort);
    const Clock::time_point deadline = DeadlineIn(WAIT_FOR_PLAYER_MS);
    // The host's program may not listen yet: it is asked again until the time is up.
    HRESULT hr = E_FAIL;
    while (FAILED(
        hr = g_pDPlayManager->JoinSession(g_guidApplication, &host, GUEST_NAME, DPLAY_JOIN_TIMEOUT_MS, nullptr, 0)))
    {
        // The time is checked only after a failed try, so at least one try is made and the last
        // may run past the deadline. The error named in the reason is that of the last try.
        if (Clock::now() >= deadline)
        {
            strWhy = "the host " + m_pInfo->m_strAddress + ":" + std::to_string(m_pInfo->m_nPort) +
                     " cannot be reached (" + DPLAY_GetErrorName(hr) + ")";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(JOIN_RETRY_MS));
    }
    g_pDPlayManager->SetHost(false);
    // This wait sets its own deadline, so the time spent on joining is not taken from it.
    return WaitForOtherPlayer(strWhy);
}

bool CDDModeBattle3DNetworkStart::WaitForOtherPlayer(std::string& strWhy)
{
    const Clock::time_point deadline = DeadlineIn(WAIT_FOR_PLAYER_MS);
    // Without a peer the loop is skipped, and the wait fails at once with the same reason as a
    // timeout.
    CPeerSession* pPeer = g_pDPlayManager->GetPeer();
    while (pPeer)
    {
        // Messages are handled on each turn before the ids are read, so the wait does not hold up
        // the session's own traffic.
        g_pDPlayManager->DispatchMessages();
        const DPNID idLocal = pPeer->GetLocalPlayerId();
        const DPNID idHost = pPeer->GetHostPlayerId();
        for (DPNID id : pPeer->GetKnownPlayers())
            if (id != idLocal && idLocal != 0 && idHost != 0)
            {
                m_idHost = idHost;
                // Both programs reach the same pair. With host 1 and guest 2, the host sees the
                // other id 2 and takes it, while the guest sees 1 and takes its own id, 2.
                m_idGuest = m_pInfo->m_bHost ? id : idLocal;
                return true;
            }
        // Checked after the search, so a player found on the last turn still counts.
        if (Clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    strWhy = "the other player did not come";
    return false;
}

std::unique_ptr<CBattleInfo> CDDModeBattle3DNetworkStart::ReadSetup(std::string& strWhy)
{
    CBattleSetupFile file;
    if (!file.ReadFile(m_pInfo->m_strSetupFile.c_str()))
    {
        strWhy = "the set-up file \"" + m_pInfo->m_strSetupFile + "\" cannot be read";
        return nullptr;
    }
    auto pSetup = std::make_unique<CBattleInfo>();
    // The file object ends with this method, so the set-up is carried into one that the caller
    // owns. The hand-over follows while the file still exists.
    pSetup->SetEqualTo(file.m_Setup);
    // The battle takes the campaign data over from the set-up.
    file.HandOverCampaignData();
    return pSetup;
}
