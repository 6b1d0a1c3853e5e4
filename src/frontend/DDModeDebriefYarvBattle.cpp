// The mission's battle, set up when the debriefing leads on: the campaign is brought to the
// mission's date, its persons to the mission's strength, its capitals to the mission's soldiers and
// its fixed generals to their castles; each army takes the mission's conditions of its slot;
// nation 1 (the player) and the mission's enemy each raise one army in their capitals, the one
// attacking by the mission's table; the map is the mission's; the preparation screen's record
// describes the battle as the campaign describes every battle it hands over, with the mission's
// special items.
#include "frontend/DDModeDebriefYarv.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "campaign/EngagementBattle.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "frontend/DDModeTournament.h"
#include "nations/Nation.h"
#include "preparation/DeploymentOrigin.h"
#include "preparation/TctcEngagementRecord.h"
#include "preparation/TctcInfo.h"

#include <cstdio>
#include <memory>

namespace
{
constexpr int32_t DEBRIEF_BATTLE_GAME_TYPE_MISSION = 3;
constexpr int32_t DEBRIEF_BATTLE_PLAYER_NATION = 1;
constexpr int32_t DEBRIEF_BATTLE_PLAYER_ARMY_TYPE = 5;
constexpr int32_t DEBRIEF_BATTLE_FIELD_ARMY_TYPE = 0x2405;
constexpr int32_t DEBRIEF_BATTLE_CASTLE_ARMY_TYPE = 0x2485;
constexpr int32_t DEBRIEF_BATTLE_AMBUSH_ARMY_TYPE = 0x2445;
constexpr int32_t DEBRIEF_BATTLE_AMBUSH_MISSION = 26;
constexpr int32_t DEBRIEF_BATTLE_SMALL_MISSION = 6;
constexpr int32_t DEBRIEF_BATTLE_MAX_ARMIES = 4;

// The nation's army for the mission: its scripted commander (else its ruler) and officers.
CWorldArmy* RaiseMissionArmy(CCampaignData& campaign, int32_t nMission, int32_t nNationID, int32_t nType,
                             int32_t nDivisions, bool bOwnUnits)
{
    const CNation* pNation = campaign.FindNation(nNationID);
    CCastle* pCapital = pNation ? pNation->GetCapital() : nullptr;
    if (!pCapital)
        return nullptr;
    int32_t nCommander = CCampaignData::GetMissionCommanderID(nMission, nNationID);
    if (nCommander == -1)
        nCommander = pNation->GetRulerID(false);
    std::unique_ptr<CIntList> pOfficers(CCampaignData::GetMissionArmyPersonIDs(nMission, nNationID));
    return pCapital->RaiseArmyOfType(0, nType, DEBRIEF_BATTLE_MAX_ARMIES, nDivisions, false, 0, true, nCommander, 0,
                                     bOwnUnits, bOwnUnits, pOfficers.get());
}
} // namespace

void CDDModeDebriefYarv::HandleEngagementData()
{
    const int32_t nMission = GetMission();
    if (CTctcInfo* pRecord = BuildMissionBattle(nMission))
    {
        HandOver(pRecord);
        // The preparation screen has the campaign now.
        m_Info.TakeCampaignData();
    }
    LOG_Message(100, "CDDModeDebrief::HandleEngagementData - end (go to battle)\n");
}

CTctcInfo* CDDModeDebriefYarv::BuildMissionBattle(int32_t nMission)
{
    CCampaignData* pCampaign = GetCampaignData();
    if (!pCampaign)
        return nullptr;
    pCampaign->DisbandAllWorldArmies();
    SetMissionDate(nMission);
    PrepareMissionPersons(nMission);
    pCampaign->SetUpMissionCastles(nMission, pCampaign->m_bLastBattleWon);
    pCampaign->SetUpMissionGenerals(nMission, pCampaign->m_bLastBattleWon, &m_Info.m_PlayerPersonIDs,
                                    &m_Info.m_EnemyPersonIDs);
    const std::string name = CDDModeTournament::GetPlayedMapName(GetMissionTerrainName(nMission));
    auto pBattlefield = std::make_unique<CBattlefield>();
    if (!pBattlefield->Init(name.c_str()))
    {
        LOG_Message(200, "CDDModeDebriefYarv: the battle map %s does not load\n", name.c_str());
        return nullptr;
    }
    if (pBattlefield->GetMapID() == -1)
        pBattlefield->SetMapID(TCTC_GetMapNumber(name));
    pCampaign->m_nPlayerNationID = pCampaign->m_nCurrentNationID = DEBRIEF_BATTLE_PLAYER_NATION;
    const int32_t nAttacker = GetMissionSideNationID(nMission, true);
    const bool bPlayerAttacks = nAttacker == DEBRIEF_BATTLE_PLAYER_NATION;
    const int32_t nEnemy = bPlayerAttacks ? GetMissionSideNationID(nMission, false) : nAttacker;
    int32_t nEnemyType =
        nMission == DEBRIEF_BATTLE_AMBUSH_MISSION ? DEBRIEF_BATTLE_AMBUSH_ARMY_TYPE : DEBRIEF_BATTLE_FIELD_ARMY_TYPE;
    if (bPlayerAttacks && pBattlefield->IsCastleMap())
        nEnemyType = DEBRIEF_BATTLE_CASTLE_ARMY_TYPE;
    const int32_t nEnemyDivisions = nMission == DEBRIEF_BATTLE_SMALL_MISSION ? 12 : 24;
    CWorldArmy* pOwn =
        RaiseMissionArmy(*pCampaign, nMission, DEBRIEF_BATTLE_PLAYER_NATION, DEBRIEF_BATTLE_PLAYER_ARMY_TYPE, 24, true);
    CWorldArmy* pOther = RaiseMissionArmy(*pCampaign, nMission, nEnemy, nEnemyType, nEnemyDivisions, false);
    if (!pOwn || !pOther)
    {
        LOG_Message(200, "CDDModeDebriefYarv: nation %d or %d raises no army for mission %d\n",
                    DEBRIEF_BATTLE_PLAYER_NATION, nEnemy, nMission);
        pCampaign->DisbandAllWorldArmies();
        return nullptr;
    }
    CWorldArmyList attackers, defenders;
    CWorldArmy* pAttacker = bPlayerAttacks ? pOwn : pOther;
    CWorldArmy* pDefender = bPlayerAttacks ? pOther : pOwn;
    // The first attacker fights in slot 0, the first defender in slot 1: the mission's conditions
    // go with the slot.
    CCampaignData::SetArmyBattleConditions(nMission, 0, pAttacker->m_UnitGroupInfo);
    CCampaignData::SetArmyBattleConditions(nMission, 1, pDefender->m_UnitGroupInfo);
    attackers.Add(pAttacker);
    defenders.Add(pDefender);
    int32_t nDirection = TCTC_GetAttackDirection(*pBattlefield);
    if (nDirection == -1)
        nDirection = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) < 50 ? 4 : 0;
    CEngagementBattle battle;
    pCampaign->DescribeBattleOfArmies(battle, attackers, defenders, nDirection, -1);
    battle.m_bCastle = IsCastleBattleMission(nMission);
    battle.m_nDefendingGeneralID = -1;
    auto* pRecord = new CTctcInfo;
    TCTC_FillEngagementRecord(*pRecord, *pCampaign, battle, name, pBattlefield->GetMapID());
    pRecord->m_nGameType = DEBRIEF_BATTLE_GAME_TYPE_MISSION;
    pRecord->m_nEngagementParam3 = -1;
    pRecord->m_lstRecruitPersonIDs = m_Info.m_PlayerPersonIDs;
    pRecord->m_lstExtraIDs = m_Info.m_EnemyPersonIDs;
    m_SpecialItemIDs.Clear();
    SetUpSpecialItems(nMission, pCampaign->m_nLastMissionNumber);
    if (!m_SpecialItemIDs.IsEmpty())
    {
        pRecord->m_lstSpecialItemTypes = m_SpecialItemIDs;
        std::snprintf(pRecord->m_szSpecialItemsTitle, sizeof(pRecord->m_szSpecialItemsTitle), "%s",
                      m_szSpecialItemsLabel);
    }
    pRecord->m_pPreparedBattlefield = pBattlefield.release();
    m_Info.m_pBattlefield = pRecord->m_pPreparedBattlefield;
    LOG_Message(200, "CDDModeDebriefYarv: mission %d, nation %d against nation %d on %s\n", nMission,
                DEBRIEF_BATTLE_PLAYER_NATION, nEnemy, name.c_str());
    return pRecord;
}
