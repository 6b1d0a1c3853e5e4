// The preparation screen's record of a battle the campaign describes (an engagement on the world
// map, a tournament battle): its slots, lords, colours, relations and facings, the map and the
// campaign, which goes with it.
#include "preparation/TctcEngagementRecord.h"

#include "campaign/EngagementBattle.h"
#include "preparation/TctcInfo.h"
#include "shell/EditionPaths.h"
#include "units/Player.h"

namespace
{
constexpr int32_t TCTC_RECORD_GAME_TYPE_CAMPAIGN = 1;
// The weather code that leaves the draw to the preparation screen (by the campaign date's chances).
constexpr int32_t TCTC_RECORD_WEATHER_DRAWN_LATER = 5;
constexpr int32_t TCTC_RECORD_COMPASS_POINTS = 16;
// The highest battle-map number of the battle-map table.
constexpr int32_t TCTC_RECORD_LAST_MAP_NUMBER = 93;

void FillEngagementRecordSlot(CTctcInfo& record, const SEngagementSlot& slot, int32_t i)
{
    record.m_aLordID[i] = slot.nLordID;
    record.m_aNationID[i] = slot.nNationID;
    record.m_aCivilization[i] = slot.nCivilization;
    record.m_aNationColor[i] = slot.nColorIndex;
    record.m_aNationFlagID[i] = slot.nFlagID;
    record.m_aMorale[i] = slot.nMorale;
    record.m_aDeploymentEdge[i] = slot.nDeploymentEdge;
    if (slot.nFacing != -1)
        record.m_aArmyFacing[i].CopyFrom(COrientation(TCTC_RECORD_COMPASS_POINTS, slot.nFacing));
    record.m_mapArmyStrength.Set(static_cast<DWORD>(slot.nWorldArmyID), static_cast<DWORD>(slot.nStrength));
    record.m_mapArmySoldiers.Set(static_cast<DWORD>(slot.nWorldArmyID), static_cast<DWORD>(slot.nSoldiers));
    CPlayer& player = record.m_PlayerSet.m_aPlayers[i];
    player.m_nSlot = i;
    player.m_eType = slot.bHuman ? CPlayer::PLAYER_HUMAN : CPlayer::PLAYER_COMPUTER;
    player.m_nPlayerID = g_nLocalPlayerID;
    for (int32_t k = 0; k < CEngagementBattle::SLOTS; ++k)
        player.m_aRelation[k] = slot.aRelation[k];
}
} // namespace

// The battle as the campaign describes it, in the record's terms.
void TCTC_FillEngagementRecord(CTctcInfo& record, CCampaignData& campaign, const CEngagementBattle& battle,
                               const std::string& mapName, int32_t nMapNumber)
{
    record.m_nNumArmies = battle.m_nNumArmies;
    record.m_nGameType = TCTC_RECORD_GAME_TYPE_CAMPAIGN;
    record.m_nPersonListFileID = -1;
    record.m_nBattleMapID = nMapNumber;
    record.m_nWeather = TCTC_RECORD_WEATHER_DRAWN_LATER;
    record.m_strBattleMapName.SetText(mapName.c_str());
    record.m_nEngagementParam1 = battle.m_bCastle ? 1 : 0;
    record.m_nEngagementParam2 = battle.m_nDefendingGeneralID;
    record.m_nEngagementParam3 = battle.m_nStartingArmyID;
    record.m_nCastleID = battle.m_nCastleID;
    record.m_nCastleBattleFlags = battle.m_nCastleBattleFlags;
    record.m_nCastleBattleValue = battle.m_nCastleBattleValue;
    record.m_pCampaignData = &campaign;
    // The attacker's army first: the preparation screen lets the enemy choose the hour when it is
    // not the player's.
    record.m_nOwnWorldArmyID = battle.m_nAttackerWorldArmyID;
    record.m_nEnemyWorldArmyID = battle.m_nDefenderWorldArmyID;
    for (int32_t i = 0; i < CEngagementBattle::SLOTS; ++i)
    {
        record.m_aNationID[i] = -1;
        record.m_aLordID[i] = -1;
        if (battle.m_aSlots[i].nWorldArmyID != -1)
            FillEngagementRecordSlot(record, battle.m_aSlots[i], i);
    }
}

int32_t TCTC_GetMapNumber(const std::string& name)
{
    for (int32_t n = 1; n <= TCTC_RECORD_LAST_MAP_NUMBER; ++n)
        if (name == GAME_GetBattleTerrainName(n))
            return n;
    return -1;
}
