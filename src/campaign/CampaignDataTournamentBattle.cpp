// The armies of a tournament battle: the campaign's world armies all go home first (the last
// battle's survivors rejoin their capitals), then each of the two nations raises one army in its
// capital. The player's army takes his generals' own unit types; the opponent's is raised by the
// army-type code of the map: castle troops on a castle map, a field army elsewhere.
#include "campaign/CampaignData.h"

#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "nations/Nation.h"

#include <memory>

namespace
{
constexpr int32_t TOURNAMENT_BATTLE_PLAYER_ARMY_TYPE = 5;
constexpr int32_t TOURNAMENT_BATTLE_FIELD_ARMY_TYPE = 0x2405;
constexpr int32_t TOURNAMENT_BATTLE_CASTLE_ARMY_TYPE = 0x2485;
constexpr int32_t TOURNAMENT_BATTLE_MAX_ARMIES = 4;
constexpr int32_t TOURNAMENT_BATTLE_MAX_DIVISIONS = 24;
} // namespace

void CCampaignData::DisbandAllWorldArmies()
{
    while (!m_WorldArmyList.IsEmpty())
    {
        CWorldArmy* pArmy = m_WorldArmyList.GetFirst();
        const int32_t nCount = m_WorldArmyList.GetCount();
        pArmy->Disband(0.0, false, 0, false);
        // An army the campaign could not take out would be met again for ever.
        if (m_WorldArmyList.GetCount() >= nCount)
        {
            LOG_Message(75, "CCampaignData::DisbandAllWorldArmies - army %d stayed in the list\n", pArmy->GetID());
            break;
        }
    }
}

void CCampaignData::ChooseTournamentSides(int32_t nOpponentNationID, bool& bPlayerAttacks, bool& bCastleBattle) const
{
    bPlayerAttacks = true;
    bCastleBattle = false;
    if (IsCapitalWeak(m_nPlayerNationID))
    {
        bPlayerAttacks = false;
        bCastleBattle = true;
    }
    else if (IsCapitalWeak(nOpponentNationID))
        bCastleBattle = true;
}

bool CCampaignData::RaiseTournamentArmies(int32_t nOpponentNationID, bool bPlayerAttacks, bool bCastleMap,
                                          CWorldArmyList& attackers, CWorldArmyList& defenders)
{
    attackers.DeleteAll(false);
    defenders.DeleteAll(false);
    const CNation* pPlayer = FindNation(m_nPlayerNationID);
    const CNation* pOpponent = FindNation(nOpponentNationID);
    CCastle* pPlayerCapital = pPlayer ? pPlayer->GetCapital() : nullptr;
    CCastle* pOpponentCapital = pOpponent ? pOpponent->GetCapital() : nullptr;
    if (!pPlayerCapital || !pOpponentCapital || pPlayer == pOpponent)
    {
        LOG_Message(75, "CCampaignData::RaiseTournamentArmies - nation %d or %d has no capital\n", m_nPlayerNationID,
                    nOpponentNationID);
        return false;
    }
    CWorldArmy* pOwn = pPlayerCapital->RaiseArmyOfType(
        0, TOURNAMENT_BATTLE_PLAYER_ARMY_TYPE, TOURNAMENT_BATTLE_MAX_ARMIES, TOURNAMENT_BATTLE_MAX_DIVISIONS, false, 0,
        true, pPlayer->GetRulerID(false), 0, true, true, nullptr);
    int32_t nOpponentType = TOURNAMENT_BATTLE_FIELD_ARMY_TYPE;
    int32_t nOpponentLeader = pOpponent->GetRulerID(false);
    if (bPlayerAttacks && bCastleMap)
        nOpponentType = TOURNAMENT_BATTLE_CASTLE_ARMY_TYPE;
    if (!bPlayerAttacks)
        if (const int32_t nScripted = GetMissionCommanderID(m_nMissionNumber, nOpponentNationID); nScripted != -1)
            nOpponentLeader = nScripted;
    CWorldArmy* pOther = pOpponentCapital->RaiseArmyOfType(0, nOpponentType, TOURNAMENT_BATTLE_MAX_ARMIES,
                                                           TOURNAMENT_BATTLE_MAX_DIVISIONS, false, 0, true,
                                                           nOpponentLeader, 0, false, false, nullptr);
    if (pOwn)
        (bPlayerAttacks ? attackers : defenders).Add(pOwn);
    if (pOther)
        (bPlayerAttacks ? defenders : attackers).Add(pOther);
    LOG_Message(100, "CCampaignData::RaiseTournamentArmies - nation %d (army %d) against nation %d (army %d)\n",
                m_nPlayerNationID, pOwn ? pOwn->GetID() : -1, nOpponentNationID, pOther ? pOther->GetID() : -1);
    return true;
}
