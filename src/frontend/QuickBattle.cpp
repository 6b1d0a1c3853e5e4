#include "frontend/QuickBattle.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "preparation/DeploymentOrigin.h"
#include "preparation/TctcInfo.h"
#include "shell/EditionPaths.h"
#include "units/Player.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int32_t OPPONENT_NATION_ID = 2;
constexpr int32_t START_CAMPAIGN_ID = 0;
constexpr int32_t LAST_CASTLE_MAP = 30;
constexpr int32_t COLOUR_COUNT = 18;
// The most divisions an army of the quick battle takes, and the most armies its capital may
// already have: the battle is the one army raised for it.
constexpr int32_t ARMY_DIVISIONS = 24;
constexpr int32_t CAPITAL_ARMIES = 4;
// The weather code that leaves the draw to the preparation screen (by the campaign date's chances).
constexpr int32_t WEATHER_DRAWN_LATER = 5;
const char* const START_LIST = "data\\wrld\\wrld_data_CampaignStartMasterList.ste";

// The capital raises the nation's army the castle's own way: the divisions its army type asks for,
// each led by the general best at its unit type, with the capital's soldiers of that type. A
// capital with fewer generals than a full army has first names new titled ones, as a castle does
// when an army asks for more generals than it keeps: the battle is fought by a whole army.
CWorldArmy* RaiseCapitalArmy(CCastle& capital)
{
    CPersonList ranks;
    capital.SelectGeneralsForArmy(&ranks, true, ARMY_DIVISIONS, false, false, 0, nullptr);
    ranks.Clear(false);
    return capital.RaiseArmyOfType(CWorldArmy::KIND_LAND, capital.m_nArmyTypeCode, CAPITAL_ARMIES, ARMY_DIVISIONS,
                                   false, 0, true, -1, 0, false, false, nullptr);
}

void FillSlot(CTctcInfo& record, const CCampaignData& campaign, int32_t i, CWorldArmy& army, bool bPlayer,
              int32_t nOpponents, int32_t nPlayers)
{
    // The army's nation is its base castle's.
    const CCastle* pBase = campaign.FindCastle(army.GetBaseCastleID());
    const CNation* pNation = pBase ? pBase->GetNation() : nullptr;
    record.m_aLordID[i] = army.m_nCommanderID;
    record.m_aNationID[i] = pNation ? pNation->GetID() : -1;
    record.m_aCivilization[i] = pBase ? pBase->GetCivilization() : 0;
    record.m_aNationColor[i] = pNation ? pNation->m_nColorIndex : 0;
    record.m_aNationFlagID[i] = pNation ? pNation->m_nNationFlagID : -1;
    record.m_aMorale[i] = army.GetMorale();
    record.m_mapArmyStrength.Set(static_cast<DWORD>(army.m_nArmyID), static_cast<DWORD>(army.GetStrength(true, true)));
    record.m_mapArmySoldiers.Set(static_cast<DWORD>(army.m_nArmyID), static_cast<DWORD>(army.GetSoldiers(-1)));
    CPlayer& player = record.m_PlayerSet.m_aPlayers[i];
    player.m_nSlot = i;
    player.m_eType = bPlayer ? CPlayer::PLAYER_HUMAN : CPlayer::PLAYER_COMPUTER;
    player.m_nPlayerID = g_nLocalPlayerID;
    // 1 the same side, 3 the other side, 0 no army in that slot; even slots attack.
    const bool bAttacker = i % 2 == 0;
    player.m_aRelation[0] = bAttacker ? CPlayer::RELATION_ALLIED : CPlayer::RELATION_HOSTILE;
    player.m_aRelation[1] = bAttacker ? CPlayer::RELATION_HOSTILE : CPlayer::RELATION_ALLIED;
    player.m_aRelation[2] = nOpponents > 1 ? player.m_aRelation[0] : 0;
    player.m_aRelation[3] = nPlayers > 1 ? player.m_aRelation[1] : 0;
}

} // namespace

void QUICK_SeparateColours(CTctcInfo& record, std::vector<int32_t>& used)
{
    const int32_t nPlayerColour = record.m_aNationColor[1];
    for (int32_t i = 3; i < CTctcInfo::ARMY_COUNT; i += 2)
    {
        if (record.m_aNationID[i] == -1 || record.m_aNationColor[i] != nPlayerColour)
            continue;
        int32_t nColour = nPlayerColour;
        while (std::find(used.begin(), used.end(), nColour) != used.end())
            nColour = MATH_RandomInRange(0, COLOUR_COUNT - 1, 0, __FILE__, __LINE__);
        record.m_aNationColor[i] = nColour;
        used.push_back(nColour);
    }
}

int32_t QUICK_ValidateBattleMapNumber(int32_t nNumber)
{
    const bool bNoMap = nNumber < 1 || (nNumber >= 31 && nNumber <= 50) || (nNumber >= 66 && nNumber <= 69) ||
                        nNumber == 80 || nNumber == 84 || nNumber == 89 || nNumber == 90;
    return bNoMap ? 1 : nNumber;
}

bool QUICK_IsCastleBattle(int32_t nMapNumber)
{
    return nMapNumber >= 1 && nMapNumber <= LAST_CASTLE_MAP;
}

SQuickFacings QUICK_GetFacings(int32_t nAttackDirection)
{
    switch (nAttackDirection)
    {
    case 0:
        return {COrientation(16, 8), COrientation(16, 0), 4};
    case 2:
        return {COrientation(16, 12), COrientation(16, 4), 6};
    case 4:
        return {COrientation(16, 0), COrientation(16, 8), 0};
    case 6:
        return {COrientation(16, 4), COrientation(16, 12), 2};
    default:
        return {COrientation(360, 0), COrientation(360, 0), -1};
    }
}

int32_t QUICK_GetPlayerNationID()
{
    if (g_dwEditionFlags & (EDITION_FLAG_CIRN | EDITION_FLAG_DOLV))
        return 1;
    return (g_dwEditionFlags & EDITION_FLAG_BEXA) ? 12 : 7;
}

void QUICK_FillRecord(CTctcInfo& record, CCampaignData& campaign, CWorldArmy& opponent, CWorldArmy& player,
                      int32_t nMapNumber, int32_t nAttackDirection)
{
    record.m_nNumArmies = 2;
    record.m_nGameType = 0;
    record.m_nPersonListFileID = -1;
    record.m_nBattleMapID = nMapNumber;
    // The maps hold a climate, not a day's weather: the preparation screen draws it from the date.
    record.m_nWeather = WEATHER_DRAWN_LATER;
    record.m_strBattleMapName.SetText(GAME_GetBattleTerrainName(nMapNumber));
    record.m_nCastleBattleFlags = QUICK_IsCastleBattle(nMapNumber) ? 1 : 0;
    record.m_nCastleBattleValue = -1;
    record.m_pCampaignData = &campaign;
    record.m_nOwnWorldArmyID = opponent.m_nArmyID;
    record.m_nEnemyWorldArmyID = player.m_nArmyID;
    // A map without its own attack direction draws one: north or south.
    int32_t d = nAttackDirection;
    if (d == -1)
        d = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) >= 50 ? 0 : 4;
    const SQuickFacings facings = QUICK_GetFacings(d);
    for (int32_t i = 0; i < CTctcInfo::ARMY_COUNT; ++i)
    {
        record.m_aArmyFacing[i].CopyFrom(i == 1 ? facings.defender : facings.attackers);
        record.m_aDeploymentEdge[i] = i == 1 ? d : facings.nAttackerSide;
        record.m_aNationID[i] = -1;
        record.m_aLordID[i] = -1;
    }
    FillSlot(record, campaign, 0, opponent, false, 1, 1);
    FillSlot(record, campaign, 1, player, true, 1, 1);
    std::vector<int32_t> used = {record.m_aNationColor[0], record.m_aNationColor[1]};
    QUICK_SeparateColours(record, used);
}

CTctcInfo* BuildQuickBattle(int32_t nTypedNumber, std::string& refusal)
{
    CCampaignDataList list;
    if (!list.ReadFile(GAME_GetEditionPath(START_LIST)) || !list.Find(START_CAMPAIGN_ID))
    {
        refusal = "LOCALTEXT_QUICK_BATTLE_NO_CAMPAIGN";
        return nullptr;
    }
    CCampaignData* pCampaign = list.Find(START_CAMPAIGN_ID);
    list.Remove(START_CAMPAIGN_ID, false);
    pCampaign->m_nPlayerNationID = QUICK_GetPlayerNationID();
    // The campaign's own armies are sent home: the battle is the two armies raised for it.
    std::vector<CWorldArmy*> armies(pCampaign->m_WorldArmyList.begin(), pCampaign->m_WorldArmyList.end());
    for (CWorldArmy* pArmy : armies)
        pArmy->Disband(0.0, false, 0, true);
    const int32_t nMap = QUICK_ValidateBattleMapNumber(nTypedNumber);
    CNation* pOpponent = pCampaign->FindNation(OPPONENT_NATION_ID);
    CNation* pPlayer = pCampaign->FindNation(pCampaign->m_nPlayerNationID);
    CCastle* pOpponentCapital = pOpponent ? pOpponent->GetCapital() : nullptr;
    CCastle* pPlayerCapital = pPlayer ? pPlayer->GetCapital() : nullptr;
    CWorldArmy* pPlayerArmy = pPlayerCapital ? RaiseCapitalArmy(*pPlayerCapital) : nullptr;
    CWorldArmy* pOpponentArmy = pOpponentCapital ? RaiseCapitalArmy(*pOpponentCapital) : nullptr;
    if (!pPlayerArmy || !pOpponentArmy)
    {
        LOG_Message(100, "BuildQuickBattle: no army for nation %d or nation %d\n", pCampaign->m_nPlayerNationID,
                    OPPONENT_NATION_ID);
        delete pCampaign;
        refusal = "LOCALTEXT_QUICK_BATTLE_NO_ARMY";
        return nullptr;
    }
    // A number of no battle map family would name the first castle map.
    const std::string mapName = GAME_GetBattleTerrainName(nMap);
    const bool bNamed = nMap == 1 || mapName != GAME_GetBattleTerrainName(1);
    auto* pBattlefield = new CBattlefield;
    if (!bNamed || !pBattlefield->Init(mapName.c_str()))
    {
        LOG_Message(100, "BuildQuickBattle: the battle map %d (\"%s\") is not in the data\n", nMap,
                    GAME_GetBattleTerrainName(nMap));
        delete pBattlefield;
        delete pCampaign;
        refusal = "LOCALTEXT_QUICK_BATTLE_NO_MAP";
        return nullptr;
    }
    pBattlefield->SetMapID(nMap);
    auto* pRecord = new CTctcInfo;
    // The assailants of a castle come at its gate; a field map draws the sides.
    QUICK_FillRecord(*pRecord, *pCampaign, *pOpponentArmy, *pPlayerArmy, nMap, TCTC_GetAttackDirection(*pBattlefield));
    pRecord->m_pPreparedBattlefield = pBattlefield;
    LOG_Message(100, "BuildQuickBattle: nation %d against nation %d on map %d \"%s\"\n", pCampaign->m_nPlayerNationID,
                OPPONENT_NATION_ID, nMap, pRecord->m_strBattleMapName.GetText());
    return pRecord;
}
