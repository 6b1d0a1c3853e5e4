// The set-up lobby's exits: the battle both players go to once their armies are exchanged, and the
// screens a player goes back to, each with its payload. Leaving the lobby for anything but the
// battle leaves the session too, so that the partner sees him go.
#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "lobby/DDModeMultiSetup.h"
#include "lobby/LobbyBattleArmy.h"
#include "lobby/LobbyComputerArmy.h"
#include "lobby/LobbyPresetArmy.h"
#include "lobby/LobbyTctcInfo.h"
#include "lobby/MultiSetupArmyMessage.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "preparation/TctcEngagementRecord.h"
#include "shell/DPlayManager.h"
#include "shell/FileCatalogue.h"
#include "shell/ModeNumbers.h"
#include "shell/MultiCreateGameInfo.h"

#include <algorithm>

namespace
{
// The ids of the second lobby slot's generals are moved on by this much.
constexpr int32_t HANDOVER_SLOT_ID_STEP = 100000;

// The preparation screens' and the battle's player records outlive the lobby (the set-up records
// refer to them); they are kept until the next battle of the lobby replaces them.
std::vector<std::unique_ptr<CMultiPlayerInfo>>& HandOverBattlePlayers()
{
    static std::vector<std::unique_ptr<CMultiPlayerInfo>> s_players;
    return s_players;
}

} // namespace

void CDDModeMultiSetup::BuildComputerArmies()
{
    if (!m_pSession || !m_pCampaign || !m_SetupInfo.m_bIsHost)
        return;
    const CMultiPlayerInfo* pLocal = m_pSession->GetSlots().GetLocalPlayer();
    for (const CMultiPlayerInfo* pComputer : m_pSession->GetSlots().GetComputerPlayers())
    {
        const int32_t nSlot = pComputer ? pComputer->m_nOrderKey : -1;
        if (nSlot < 0 || nSlot >= MULTISETUP_SLOT_COUNT)
            continue;
        // The computer takes its soldiers from capitals the local player has not emptied.
        if (pLocal && pComputer->m_nNation == pLocal->m_nNation)
            ResetCapitalTroops();
        std::vector<CPerson*> persons;
        for (CPerson* pPerson : m_pCampaign->GetPersonList())
            if (pPerson && pPerson->GetNationID() == pComputer->m_nNation)
                persons.push_back(pPerson);
        const CNation* pNation = m_pCampaign->FindNation(pComputer->m_nNation);
        CLobbyArmy army;
        army.SetGold(m_SetupInfo.m_gameInfo.m_nGold);
        CLobbyComputerArmy::BuildComputerArmy(army, persons, pComputer->m_nNation, nSlot * LOBBY_ARMY_ID_SPAN + 1,
                                              CLobbyPresetArmy::DrawComposition(),
                                              pNation ? pNation->GetCapital() : nullptr);
        // Kept as the army of its slot through the army message's own reader, as a partner's
        // army is: the battle's person file is written from both alike.
        const std::vector<BYTE> message = MULTISETUP_BuildArmyMessage(army.GetGenerals());
        if (message.empty() || !m_Armies.StoreReceivedArmy(nSlot, message.data(), static_cast<DWORD>(message.size())))
            LOG_Message(200, "CDDModeMultiSetup: the computer side of slot %d has no army\n", nSlot);
    }
}

int32_t CDDModeMultiSetup::WriteBattlePersons(int32_t nLocalSlot, int32_t (&anSlotCommanders)[MULTISETUP_SLOT_COUNT])
{
    std::vector<std::unique_ptr<CPerson>> kept;
    CPersonList battle;
    for (int32_t nSlot = 0; nSlot < MULTISETUP_SLOT_COUNT; ++nSlot)
    {
        anSlotCommanders[nSlot] = -1;
        const CPersonList* pArmy =
            nSlot == nLocalSlot ? &m_Armies.GetLocalArmy().GetGenerals() : m_Armies.GetReceivedArmy(nSlot);
        if (!pArmy || pArmy->GetCount() == 0)
            continue;
        const int32_t nCommander = m_Armies.GetSlotCommanderID(nSlot, nLocalSlot);
        const std::vector<CPerson*> generals = CLobbyBattleArmy::CopyArmy(*pArmy, nCommander, kept);
        if (generals.empty())
            continue;
        // Both players may have bought generals of one nation: the second slot's are numbered
        // apart, on both machines alike, so that every general of the battle has an id of his own.
        const int32_t nStep = nSlot * HANDOVER_SLOT_ID_STEP;
        anSlotCommanders[nSlot] = generals.front()->m_nID + nStep;
        for (CPerson* pGeneral : generals)
        {
            pGeneral->m_nID += nStep;
            pGeneral->m_nCommanderID = anSlotCommanders[nSlot];
            battle.Add(pGeneral);
        }
    }
    CFileStream stream;
    const bool bWritten =
        FILE_OpenFile(stream, CLobbyTctcInfo::PERSON_LIST_FILE_ID, "wb") && battle.Write(stream, false);
    if (!bWritten)
        LOG_Message(200, "CDDModeMultiSetup: the battle's generals cannot be written\n");
    {
        std::vector<BYTE> bytes(static_cast<size_t>(std::max(0, battle.GetPackedSize())));
        if (!bytes.empty())
            battle.PackToBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
        uint64_t nDigest = 1469598103934665603ull;
        for (BYTE b : bytes)
            nDigest = (nDigest ^ b) * 1099511628211ull;
        LOG_Message(100, "CDDModeMultiSetup: the battle's generals written as %016llx\n",
                    static_cast<unsigned long long>(nDigest));
    }
    battle.Clear(false);
    return bWritten ? static_cast<int32_t>(kept.size()) : -1;
}

CTctcInfo* CDDModeMultiSetup::BuildTctcInfo()
{
    CPeerSession* pPeer = g_pDPlayManager ? g_pDPlayManager->GetPeer() : nullptr;
    if (!pPeer || !m_pSession)
        return nullptr;
    CMultiSetupSlots& slots = m_pSession->GetSlots();
    const SLobbySides sides = CLobbyHandOver::ChooseSides(slots);
    const CMultiPlayerInfo* pLocal = slots.GetLocalPlayer();
    if (!sides.IsComplete() || !pLocal)
    {
        LOG_Message(200, "CDDModeMultiSetup: the battle lacks a side; no battle\n");
        return nullptr;
    }
    int32_t anSlotCommanders[MULTISETUP_SLOT_COUNT] = {-1, -1};
    const int32_t nGenerals = WriteBattlePersons(pLocal->m_nOrderKey, anSlotCommanders);
    if (nGenerals <= 0)
        return nullptr;
    const int32_t anCommanders[2] = {anSlotCommanders[sides.a.nSlot], anSlotCommanders[sides.b.nSlot]};
    CBattlefield battlefield;
    SLobbyBattleMap map;
    map.pName = m_SetupInfo.m_gameInfo.m_mapName.GetText();
    map.nMapID = TCTC_GetMapNumber(map.pName);
    if (battlefield.Init(map.pName))
    {
        battlefield.SetMapID(map.nMapID);
        map.bCastleMap = battlefield.IsCastleMap();
    }
    else
        LOG_Message(200, "CDDModeMultiSetup: the battle map \"%s\" does not load\n", map.pName);
    auto* pRecord = new CTctcInfo;
    CLobbyTctcInfo::FillTctcInfo(*pRecord, sides, map, anCommanders, pPeer->GetHostPlayerId(), HandOverBattlePlayers());
    pRecord->m_nWeather = m_SetupInfo.m_gameInfo.m_nWeather;
    {
        std::lock_guard<std::recursive_mutex> lock(pRecord->m_MultiSetupInfo.GetLock());
        pRecord->m_MultiSetupInfo.m_gameInfo.SetDate(m_SetupInfo.m_gameInfo.GetDate());
        pRecord->m_MultiSetupInfo.m_bIsHost = m_SetupInfo.m_bIsHost;
    }
    g_nLocalPlayerID = static_cast<int32_t>(pPeer->GetLocalPlayerId());
    LOG_Message(200, "CDDModeMultiSetup: %d generals go to the preparation screens\n", nGenerals);
    return pRecord;
}

void CDDModeMultiSetup::SignalModeChange(int32_t nMode)
{
    if (m_bModeChangePending)
        return;
    if (nMode == MODE_TCTC)
    {
        SaveArmyProfile();
        BuildComputerArmies();
        CTctcInfo* pRecord = BuildTctcInfo();
        if (!pRecord)
        {
            ShowNotice("LOCALTEXT_MULTIPLAY_PLAYER_LEFT");
            m_bPartnerLost = true;
            return;
        }
        HandOver(pRecord);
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
