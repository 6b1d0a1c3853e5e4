// The world map's way to this screen: the question whether the player commands the engagement,
// and the preparation screen's record of it: the campaign describes the battle (its sides, lords,
// colours, facings and map), the record carries it, the battlefield loaded and the campaign. Both
// are registered with the world map, which stands below this screen, by this screen (the game
// links it whole).
#include "preparation/TctcEngagement.h"
#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgWrldCommandBttle.h"
#include "foundation/Log.h"
#include "preparation/DeploymentOrigin.h"
#include "preparation/TctcInfo.h"
#include "shell/EditionPaths.h"
#include "units/Player.h"
#include "worldmap/WrldBattleHooks.h"

#include <memory>

namespace
{
constexpr int32_t GAME_TYPE_CAMPAIGN = 1;
// The weather code that leaves the draw to the preparation screen (by the campaign date's chances).
constexpr int32_t WEATHER_DRAWN_LATER = 5;
// The highest battle-map number of the battle-map table.
constexpr int32_t LAST_MAP_NUMBER = 93;
constexpr int32_t COMPASS_POINTS = 16;

// The map's number in the battle-map table when the map file does not say it; -1 for none.
int32_t MapNumberOf(const std::string& name)
{
    for (int32_t n = 1; n <= LAST_MAP_NUMBER; ++n)
        if (name == GAME_GetBattleTerrainName(n))
            return n;
    return -1;
}

void FillSlot(CTctcInfo& record, const SEngagementSlot& slot, int32_t i)
{
    record.m_aLordID[i] = slot.nLordID;
    record.m_aNationID[i] = slot.nNationID;
    record.m_aCivilization[i] = slot.nCivilization;
    record.m_aNationColor[i] = slot.nColorIndex;
    record.m_aNationFlagID[i] = slot.nFlagID;
    record.m_aMorale[i] = slot.nMorale;
    record.m_aDeploymentEdge[i] = slot.nDeploymentEdge;
    if (slot.nFacing != -1)
        record.m_aArmyFacing[i].CopyFrom(COrientation(COMPASS_POINTS, slot.nFacing));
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
    record.m_nGameType = GAME_TYPE_CAMPAIGN;
    record.m_nPersonListFileID = -1;
    record.m_nBattleMapID = nMapNumber;
    record.m_nWeather = WEATHER_DRAWN_LATER;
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
            FillSlot(record, battle.m_aSlots[i], i);
    }
}

namespace
{
CDDInterModeDataObj* BuildEngagementRecord(CCampaignData& campaign)
{
    const std::string name = campaign.GetEngagementBattlefieldName();
    auto pBattlefield = std::make_unique<CBattlefield>();
    if (name.empty() || !pBattlefield->Init(name.c_str()))
    {
        LOG_Message(100, "TCTC_BuildEngagementRecord - the battle map \"%s\" does not load\n", name.c_str());
        return nullptr;
    }
    if (pBattlefield->GetMapID() == -1)
        pBattlefield->SetMapID(MapNumberOf(name));
    CEngagementBattle battle;
    if (!campaign.DescribeEngagementBattle(battle, TCTC_GetAttackDirection(*pBattlefield)))
        return nullptr;
    auto* pRecord = new CTctcInfo;
    TCTC_FillEngagementRecord(*pRecord, campaign, battle, name, pBattlefield->GetMapID());
    pRecord->m_pPreparedBattlefield = pBattlefield.release();
    LOG_Message(100, "TCTC_BuildEngagementRecord - %d armies on \"%s\", the player in slot %d\n", battle.m_nNumArmies,
                name.c_str(), battle.m_nPlayerSlot);
    return pRecord;
}

CDDDialog* BuildCommandBattleQuestion(const SCommandBattleQuestion& q)
{
    return new CDDDlgWrldCommandBttleJusk(q.ptAt, q.pPlayerNation, q.pFirstArmies, q.pSecondArmies, q.nMessageTextID,
                                          q.pCastle, q.nCommanderID, q.nButtonStyle, q.nFlag);
}

SEngagementRecordRegistration s_recordRegistration(BuildEngagementRecord);
SCommandBattleDialogRegistration s_questionRegistration(BuildCommandBattleQuestion);
} // namespace
