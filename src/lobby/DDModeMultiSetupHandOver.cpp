// The set-up lobby's exits: the battle both players go to once their armies are exchanged, and the
// screens a player goes back to, each with its payload. Leaving the lobby for anything but the
// battle leaves the session too, so that the partner sees him go.
#include "battle/BattleSetupFile.h"
#include "battle/DDModeBattle3DNetworkStart.h"
#include "divisions/BattleInfo.h"
#include "foundation/Log.h"
#include "lobby/DDModeMultiSetup.h"
#include "lobby/LobbyBattleArmy.h"
#include "persons/Person.h"
#include "shell/DPlayManager.h"
#include "shell/ModeNumbers.h"
#include "shell/MultiCreateGameInfo.h"
#include "units/Player.h"

#include <algorithm>

namespace
{
// The battle of the lobby's two players: a field battle of our data tree with an army for each.
constexpr const char* HANDOVER_BATTLE_SETUP = "data\\bttl3d\\setups\\field_duel.bts";

// The battle's player records outlive the lobby (the battle's set-up refers to them); they are
// kept until the next battle of the lobby replaces them.
std::vector<std::unique_ptr<CMultiPlayerInfo>>& HandOverBattlePlayers()
{
    static std::vector<std::unique_ptr<CMultiPlayerInfo>> s_players;
    return s_players;
}

// The generals of the lobby's armies that fight the battle, kept as long as the players.
std::vector<std::unique_ptr<CPerson>>& HandOverBattleGenerals()
{
    static std::vector<std::unique_ptr<CPerson>> s_generals;
    return s_generals;
}

} // namespace

void CDDModeMultiSetup::GiveLobbyArmiesToBattle(CBattleInfo& setup)
{
    const CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    const int32_t nLocalSlot = pLocal ? pLocal->m_nOrderKey : -1;
    std::vector<std::unique_ptr<CPerson>> kept;
    // The host fights with the set-up's army 0 and holds slot 0, the guest army 1 and slot 1.
    for (int32_t nSlot = 0; nSlot < MULTISETUP_SLOT_COUNT; ++nSlot)
    {
        const CPersonList* pArmy =
            nSlot == nLocalSlot ? &m_Armies.GetLocalArmy().GetGenerals() : m_Armies.GetReceivedArmy(nSlot);
        if (!pArmy || pArmy->GetCount() == 0)
            continue;
        const std::vector<CPerson*> generals =
            CLobbyBattleArmy::CopyArmy(*pArmy, m_Armies.GetSlotCommanderID(nSlot, nLocalSlot), kept);
        if (generals.empty())
            continue;
        CLobbyBattleArmy::PlaceGenerals(setup.m_aArmies[nSlot], generals);
        LOG_Message(200, "CDDModeMultiSetup: the army of slot %d leads its side with %d generals\n", nSlot,
                    static_cast<int32_t>(generals.size()));
    }
    HandOverBattleGenerals() = std::move(kept);
}

std::unique_ptr<CBattleInfo> CDDModeMultiSetup::BuildBattleInfo()
{
    CPeerSession* pPeer = g_pDPlayManager ? g_pDPlayManager->GetPeer() : nullptr;
    if (!pPeer)
        return nullptr;
    const DPNID idLocal = pPeer->GetLocalPlayerId();
    const DPNID idHost = pPeer->GetHostPlayerId();
    DPNID idGuest = 0;
    for (DPNID id : pPeer->GetKnownPlayers())
        if (id != idHost)
            idGuest = id;
    if (idGuest == 0 || idHost == 0)
    {
        LOG_Message(200, "CDDModeMultiSetup: the partner has gone; no battle\n");
        return nullptr;
    }
    CBattleSetupFile file;
    if (!file.ReadFile(HANDOVER_BATTLE_SETUP))
    {
        LOG_Message(200, "CDDModeMultiSetup: the battle set-up \"%s\" cannot be read\n", HANDOVER_BATTLE_SETUP);
        return nullptr;
    }
    auto pSetup = std::make_unique<CBattleInfo>();
    pSetup->SetEqualTo(file.m_Setup);
    file.HandOverCampaignData();
    CNetBattleStartInfo start;
    start.m_bHost = m_SetupInfo.m_bIsHost;
    std::string strWhy;
    std::vector<std::unique_ptr<CMultiPlayerInfo>> players;
    if (!CDDModeBattle3DNetworkStart::MakeNetworkSetup(*pSetup, idHost, idGuest, start, players, strWhy))
    {
        LOG_Message(200, "CDDModeMultiSetup: no battle: %s\n", strWhy.c_str());
        return nullptr;
    }
    HandOverBattlePlayers() = std::move(players);
    GiveLobbyArmiesToBattle(*pSetup);
    g_nLocalPlayerID = static_cast<int32_t>(idLocal);
    return pSetup;
}

void CDDModeMultiSetup::SignalModeChange(int32_t nMode)
{
    if (m_bModeChangePending)
        return;
    if (nMode == MODE_BTTL3D)
    {
        std::unique_ptr<CBattleInfo> pBattle = BuildBattleInfo();
        if (!pBattle)
        {
            ShowMessage("LOCALTEXT_MULTIPLAY_PLAYER_LEFT");
            m_bPartnerLost = true;
            return;
        }
        HandOver(pBattle.release());
        CDDMode::SignalModeChange(nMode);
        return;
    }
    if (nMode == MODE_MCREATEGAME)
    {
        auto* pInfo = new CMultiCreateGameInfo;
        MULTI_CopyField(pInfo->m_szPlayerName, m_SetupInfo.m_szPlayerName, MULTI_NAME_CHARS);
        HandOver(pInfo);
    }
    m_pSession.reset();
    GAME_FreeDirectPlay();
    CDDMode::SignalModeChange(nMode);
}
