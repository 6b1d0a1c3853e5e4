// The tournament's battle, set up when the player attacks: the weaker nation defends its capital
// (the player's weakness is looked at first), the map is drawn by the kind of battle and the
// opponent, each side raises one army, and the preparation screen's record describes the battle
// as the campaign does every battle it hands over. The record carries the campaign on.
#include "frontend/DDModeTournament.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "campaign/EngagementBattle.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/SysClock.h"
#include "preparation/DeploymentOrigin.h"
#include "preparation/TctcEngagementRecord.h"
#include "preparation/TctcInfo.h"

#include <memory>

namespace
{
constexpr const char* TOURNAMENT_MAP_PREFIX = "bttl_data_TerrainData_";
// The castle maps by the opponent's nation id (index 0: any nation beyond the table).
constexpr const char* TOURNAMENT_CASTLE_MAPS[] = {"Yarv_Castle7", "Yarv_Castle6", "Yarv_Castle2", "Yarv_Castle3",
                                                  "Yarv_Castle2", "Yarv_Castle8", "Yarv_Castle3", "Yarv_Castle2",
                                                  "Yarv_Castle3", "Yarv_Castle7", "Yarv_Castle7", "Yarv_Castle7"};
constexpr const char* TOURNAMENT_BEXA_CASTLE_MAPS[] = {"Bexa_C1",  "Bexa_C5", "Bexa_C14", "Bexa_C15",
                                                       "Bexa_C10", "Bexa_C9", "Bexa_C7",  "Bexa_C1",
                                                       "Bexa_C1",  "Bexa_C3", "Bexa_C4",  "Bexa_C2"};
constexpr int32_t TOURNAMENT_CASTLE_TABLE = 12;
// The field maps by a draw of 1 to 18.
constexpr const char* TOURNAMENT_FIELD_MAPS[] = {
    "Yarv_Field4",  "Yarv_Field9",  "Yarv_Field6", "Yarv_Field5",  "Yarv_Field14", "Yarv_Field6",
    "Yarv_Field15", "Yarv_Field2",  "Yarv_Field7", "Yarv_River6",  "Yarv_Field10", "Yarv_Field11",
    "Yarv_Field8",  "Yarv_Field18", "Yarv_Field2", "Yarv_Field12", "Yarv_Field13", "Yarv_Field17"};
constexpr int32_t TOURNAMENT_FIELD_DRAWS = 18;
// The Cirn and Dolv trees hold the battle maps of their own table only: each map the tournament
// names stands for the one of theirs that plays like it.
struct STournamentStandIn
{
    const char* pNamed;
    const char* pStandIn;
};
constexpr STournamentStandIn TOURNAMENT_STAND_INS[] = {
    {"Yarv_Castle1", "Cirn_C1"},  {"Yarv_Castle2", "Cirn_C2"},  {"Yarv_Castle3", "Cirn_C3"},
    {"Yarv_Castle6", "Cirn_C6"},  {"Yarv_Castle7", "Cirn_C7"},  {"Yarv_Castle8", "Cirn_C8"},
    {"Yarv_Castle9", "Cirn_C9"},  {"Yarv_Field2", "Cirn_F2"},   {"Yarv_Field4", "Cirn_F4"},
    {"Yarv_Field5", "Cirn_F5"},   {"Yarv_Field6", "Cirn_F3"},   {"Yarv_Field7", "Cirn_F7"},
    {"Yarv_Field8", "Cirn_F8"},   {"Yarv_Field9", "Cirn_F9"},   {"Yarv_Field10", "Cirn_F10"},
    {"Yarv_Field11", "Cirn_F11"}, {"Yarv_Field12", "Cirn_F12"}, {"Yarv_Field13", "Cirn_F13"},
    {"Yarv_Field14", "Cirn_F14"}, {"Yarv_Field15", "Cirn_F10"}, {"Yarv_Field17", "Cirn_F12"},
    {"Yarv_Field18", "Cirn_F8"},  {"Yarv_River6", "Cirn_R1"},   {"Yarv_Valley2", "Cirn_H2"},
};
} // namespace

std::string CDDModeTournament::GetPlayedMapName(const std::string& name)
{
    const EEdition edition = GAME_GetEdition();
    if (edition != EDITION_CIRN && edition != EDITION_DOLV)
        return name;
    for (const STournamentStandIn& standIn : TOURNAMENT_STAND_INS)
        if (name == std::string(TOURNAMENT_MAP_PREFIX) + standIn.pNamed)
            return std::string(TOURNAMENT_MAP_PREFIX) + standIn.pStandIn;
    return name;
}

std::string CDDModeTournament::GetBattleTerrainName(bool bCastleBattle, int32_t nOpponentNationID)
{
    MATH_SeedRandomStream(0, SYS_GetCalendarSecondOfMinute());
    if (bCastleBattle)
    {
        const int32_t nRow =
            nOpponentNationID >= 1 && nOpponentNationID < TOURNAMENT_CASTLE_TABLE ? nOpponentNationID : 0;
        const bool bBexa = GAME_GetEdition() == EDITION_BEXA;
        return std::string(TOURNAMENT_MAP_PREFIX) +
               (bBexa ? TOURNAMENT_BEXA_CASTLE_MAPS : TOURNAMENT_CASTLE_MAPS)[nRow];
    }
    const int32_t nDraw = MATH_RandomInRange(1, TOURNAMENT_FIELD_DRAWS, 0, __FILE__, __LINE__);
    return std::string(TOURNAMENT_MAP_PREFIX) + TOURNAMENT_FIELD_MAPS[nDraw - 1];
}

void CDDModeTournament::HandleEngagementData()
{
    if (CTctcInfo* pRecord = BuildBattleRecord())
    {
        HandOver(pRecord);
        // The preparation screen has the campaign now; the tournament keeps no claim on it.
        m_Info.TakeCampaignData();
    }
    LOG_Message(100, "CDDModeDebrief::HandleEngagementData - end (go to battle)\n");
}

CTctcInfo* CDDModeTournament::BuildBattleRecord()
{
    CCampaignData* pCampaign = m_Info.m_pCampaignData;
    if (!pCampaign || m_nOpponentNationID == -1)
        return nullptr;
    pCampaign->DisbandAllWorldArmies();
    const int32_t nPlayer = pCampaign->m_nPlayerNationID;
    bool bPlayerAttacks = true;
    bool bCastle = false;
    pCampaign->ChooseTournamentSides(m_nOpponentNationID, bPlayerAttacks, bCastle);
    const std::string name = GetPlayedMapName(GetBattleTerrainName(bCastle, m_nOpponentNationID));
    auto pBattlefield = std::make_unique<CBattlefield>();
    if (!pBattlefield->Init(name.c_str()))
    {
        LOG_Message(75, "CDDModeTournament: the battle map %s does not load\n", name.c_str());
        return nullptr;
    }
    if (pBattlefield->GetMapID() == -1)
        pBattlefield->SetMapID(TCTC_GetMapNumber(name));
    CWorldArmyList attackers, defenders;
    if (!pCampaign->RaiseTournamentArmies(m_nOpponentNationID, bPlayerAttacks, pBattlefield->IsCastleMap(), attackers,
                                          defenders))
        return nullptr;
    if (attackers.IsEmpty() || defenders.IsEmpty())
    {
        LOG_Message(75, "CDDModeTournament: a side raised no army; no battle\n");
        pCampaign->DisbandAllWorldArmies();
        return nullptr;
    }
    int32_t nDirection = TCTC_GetAttackDirection(*pBattlefield);
    if (nDirection == -1)
        nDirection = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) < 50 ? 4 : 0;
    CEngagementBattle battle;
    pCampaign->DescribeBattleOfArmies(battle, attackers, defenders, nDirection, -1);
    battle.m_bCastle = bCastle;
    battle.m_nDefendingGeneralID = -1;
    auto* pRecord = new CTctcInfo;
    TCTC_FillEngagementRecord(*pRecord, *pCampaign, battle, name, pBattlefield->GetMapID());
    pRecord->m_nGameType = GAME_KIND_TOURNAMENT;
    pRecord->m_nEngagementParam3 = -1;
    pRecord->m_lstRecruitPersonIDs = m_Info.m_PlayerPersonIDs;
    pRecord->m_lstExtraIDs = m_Info.m_EnemyPersonIDs;
    pRecord->m_pPreparedBattlefield = pBattlefield.release();
    m_Info.m_pBattlefield = pRecord->m_pPreparedBattlefield;
    LOG_Message(200, "CDDModeTournament: nation %d %s nation %d on %s\n", nPlayer,
                bPlayerAttacks ? "attacks" : "is attacked by", m_nOpponentNationID, name.c_str());
    return pRecord;
}
