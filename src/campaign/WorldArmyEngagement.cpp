// Engagements on the map with nobody commanding them: who meets whom after an army's step, the
// castle's garrison sortie, the reckoning of the two sides' losses, the retreat or disbanding of
// the beaten, and the castle that goes to the winner (see WorldArmyTurn.h).
#include "campaign/WorldArmyTurn.h"

#include "campaign/BattleReport.h"
#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyList.h"
#include "campaign/WorldArmyReachMap.h"
#include "campaign/WorldArmyRelationMasks.h"

#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/PathMapInformation.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/AutoBattleResult.h"

#include <algorithm>
#include <set>
#include <vector>

namespace
{
// Every relation but the own nation and a military ally.
constexpr int32_t RELATION_MASK_NOT_ALLIED = 0x4F;
constexpr int32_t GARRISON_ARMY_TYPE = 5;
constexpr double GARRISON_KEPT_FRACTION = 0.99;
constexpr int32_t GARRISON_MAX_ARMIES = 4;
constexpr int32_t GARRISON_DIVISIONS = 24;
constexpr int32_t CAUSE_DISBANDED = 0;
constexpr int32_t CAUSE_BATTLE = 9;
constexpr int32_t CAUSE_NO_RETREAT = 10;
constexpr double RETREAT_LOSS = 0.2;
constexpr double NO_RETREAT_LOSS = 0.9;
constexpr double MILITARY_HANDOVER_LOSS = 0.95;
constexpr double PEACEFUL_HANDOVER_LOSS = 0.25;
// The difficulty bits of the edition flag word (set by the campaign's difficulty).
constexpr DWORD DIFFICULTY_HARD_FLAG = 0x4;
constexpr DWORD DIFFICULTY_EASY_FLAG = 0x8;
constexpr double DIFFICULTY_FACTOR = 1.2;
constexpr double DIFFICULTY_FACTOR_FLOOR = 0.35;
constexpr double PLAYER_SIDE_MERIT = 0.5;
// The soldiers a castle of a nation with watch towers holds at least when it is attacked, and the
// output category they come in.
constexpr int32_t WATCH_TOWER_SOLDIERS = 1000;
constexpr int32_t WATCH_TOWER_CATEGORY = 1;
// Winners whose nation turns prisoners into soldiers take half the strength the beaten side lost
// into their first unit kind, each division up to a fifth of its room.
constexpr double PRISONER_SHARE = 0.5;
constexpr int32_t PRISONER_UNIT_KIND = 0;
constexpr int32_t PRISONER_FILL_PERCENT = 20;
// A castle taken by such a nation gives the conqueror's army its soldiers of this category (those
// its armies hold as their first unit kind), each division filled up to its room.
constexpr int32_t PRESSED_CATEGORY = 1;
constexpr int32_t PRESSED_FILL_PERCENT = 100;

// The ids of a side: losses and disbanding delete armies, so the clean-up looks each one up again.
std::vector<int32_t> IDsOf(const CWorldArmyList& side)
{
    std::vector<int32_t> ids;
    for (const CWorldArmy* pArmy : side)
        ids.push_back(pArmy->GetID());
    return ids;
}

CPerson* SupremeCommander(CWorldArmyList& side)
{
    if (CPerson* pCommander = side.GetSeniorCommander())
        return pCommander;
    for (CWorldArmy* pArmy : side)
        pArmy->ChooseCommander(-1);
    return side.GetSeniorCommander();
}

double LeadershipFactor(const CPerson& commander, double dCastleFactor)
{
    return commander.GetLeadership(true) * 0.75 / 100.0 * dCastleFactor + 0.25;
}

// The campaign's difficulty weighs on the player's attacks only: the hard game strengthens the
// defenders before him, the easy game his own army.
void ApplyDifficulty(bool bPlayerAttacks, double& fA, double& fD)
{
    if (!bPlayerAttacks)
        return;
    if ((g_dwEditionFlags & DIFFICULTY_HARD_FLAG) != 0)
        fD = std::max(fD * DIFFICULTY_FACTOR, DIFFICULTY_FACTOR_FLOOR);
    else if ((g_dwEditionFlags & DIFFICULTY_EASY_FLAG) != 0)
        fA = std::max(fA * DIFFICULTY_FACTOR, DIFFICULTY_FACTOR_FLOOR);
}

// The player's side shares half the merit of a day reckoned on the map: his battles he may fight.
double MeritFactor(const CWorldArmyList& side, int32_t nPlayerNationID)
{
    return nPlayerNationID != -1 && side.ContainsNation(nPlayerNationID) ? PLAYER_SIDE_MERIT : 1.0;
}
} // namespace

CCastle* CWorldArmyTurn::FindEnemyCastleNear(const CWorldArmy& army, const CPoint2i& pt, int32_t nDistance) const
{
    const int32_t nNationID = army.GetNationID();
    if (nNationID == -1)
        return nullptr;
    return m_Campaign.m_CastleList.FindNearestWithin(pt, nNationID, RELATION_MASK_WAR, nDistance, false);
}

bool CWorldArmyTurn::CheckArmyEngagement(CWorldArmy& army)
{
    const CNation* pNation = army.GetNation();
    if (!pNation)
        return false;
    if (HandleMonkAttack(army))
        return true;
    const bool bOnWater = army.IsOnWater();
    // The armies of the nations at war with this one, on the same ground, whose reach covers it.
    CWorldArmyList enemies;
    if (!pNation->CollectEnemyArmiesNear(army.m_ptPosition, &enemies, bOnWater, -1))
        return false;
    if (!bOnWater)
        if (CCastle* pCastle = FindEnemyCastleNear(army, army.m_ptPosition, GARRISON_SORTIE_DISTANCE))
            RaiseGarrisons(*pCastle, enemies);
    KeepStrongest(enemies);
    CWorldArmyList attackers;
    attackers.Add(&army);
    // The player may command it: it then waits for his answer, and the walk ends here.
    if (!m_Campaign.HoldEngagementForPlayer(attackers, enemies, army.GetID(), nullptr, 1.0))
        HandleEngagement(attackers, enemies, 1.0);
    return true;
}

bool CWorldArmyTurn::HandleMonkAttack(CWorldArmy& army)
{
    const int32_t nSoldiersBefore = army.GetSoldiers(-1);
    int32_t nLost = 0;
    double dLoss = 0.0;
    double dRatio = 1.0;
    bool bWon = false;
    if (!army.CheckMonkAttack(&nLost, &dLoss, &dRatio, &bWon))
        return false;
    CWorldArmyList attackers;
    attackers.Add(&army);
    CWorldArmyList monks;
    attackers.TakeLossesAll(dLoss, 0);
    ApplyEngagementAftermath(attackers, monks, bWon, dLoss, 0.0, dRatio, 0.0, nSoldiersBefore, 0);
    if (CWorldArmy* pArmy = attackers.GetFirst())
        m_Campaign.GetCampaignInterface()->OnArmyAttackedByMonks(pArmy, nLost);
    CleanUpAfterEngagement(attackers, monks, bWon);
    return true;
}

bool CWorldArmyTurn::CheckCastleEngagement(CWorldArmy& army)
{
    if (army.IsOnWater())
        return false;
    CCastle* pCastle = FindEnemyCastleNear(army, army.m_ptPosition, CASTLE_ENGAGEMENT_DISTANCE);
    return pCastle && HandleCastleEngagement(army, *pCastle);
}

bool CWorldArmyTurn::HandleCastleEngagement(CWorldArmy& army, CCastle& castle)
{
    if (!MATH_IsWithinDistance(castle.m_ptMapPosition, army.m_ptPosition, CASTLE_ENGAGEMENT_DISTANCE))
        return false;
    const int32_t nAttackerNationID = army.GetNationID();
    const CNation* pDefender = castle.m_pNation;
    // A nation that keeps watch towers fills a castle's ranks when an enemy comes to its gates.
    if (pDefender && (pDefender->m_dwLearnedAbilities & NATION_ABILITY_WATCH_TOWER) != 0)
    {
        const int32_t nSoldiers = castle.GetResourceTotal(CASTLE_CATEGORY_SOLDIERS, false, false, false, false);
        if (nSoldiers < WATCH_TOWER_SOLDIERS)
            castle.AddResource(WATCH_TOWER_SOLDIERS - nSoldiers, WATCH_TOWER_CATEGORY, false);
    }
    CWorldArmyList attackers;
    attackers.Add(&army);
    // The castle's nation calls on its own armies that can reach the castle, and on those of its
    // allies already at war with the attacker.
    CWorldArmyList defenders;
    if (pDefender)
    {
        CNationList attackerNations;
        if (CNation* pAttacker = army.GetNation())
            attackerNations.Add(pAttacker);
        pDefender->CollectDefendingArmies(castle.m_ptMapPosition, &defenders, false, &attackerNations, -1, -1);
    }
    const int32_t nBefore = defenders.GetCount();
    RaiseGarrisons(castle, defenders);
    const bool bGarrison = defenders.GetCount() > nBefore;
    if (defenders.IsEmpty())
    {
        ChangeCityClan(castle, nAttackerNationID, true, false, army.GetCommander());
        return true;
    }
    KeepStrongest(defenders);
    // The walls count for a third of their value; the map's own reckoning of a fight with the
    // garrison out counts them for a quarter, but the player's answer always reckons with a third.
    const double dWallsFactor = 1.0 + castle.m_dCastleFactor / 3.0;
    const double dFactor = bGarrison ? 1.0 + 0.25 * castle.m_dCastleFactor : dWallsFactor;
    if (m_Campaign.HoldEngagementForPlayer(attackers, defenders, army.GetID(), &castle,
                                           std::clamp(dWallsFactor, 1.0, 2.0)))
        return true;
    const int32_t nArmyID = army.GetID();
    const bool bWon = HandleEngagement(attackers, defenders, std::clamp(dFactor, 1.0, 2.0), castle.m_nCastleID);
    // The attacker won: the castle goes to his nation even when his army did not survive the day.
    const CWorldArmy* pAfter = m_Campaign.m_WorldArmyList.FindByID(nArmyID);
    if (bWon && m_Campaign.m_CastleList.FindByID(castle.m_nCastleID))
        ChangeCityClan(castle, nAttackerNationID, true, false, pAfter ? pAfter->GetCommander() : nullptr);
    return true;
}

void CWorldArmyTurn::RaiseGarrisons(CCastle& castle, CWorldArmyList& defenders)
{
    if (!castle.CanRaiseArmy(GARRISON_ARMY_TYPE, GARRISON_KEPT_FRACTION, 0))
        return;
    const int32_t nCode = (castle.m_nArmyTypeCode & ~0xA) | 0x5;
    for (int32_t nGarrison = 0; nGarrison < 2; ++nGarrison)
    {
        CWorldArmy* pGarrison = RaiseLandArmy(castle, nCode, GARRISON_MAX_ARMIES, GARRISON_DIVISIONS, 0, true);
        if (!pGarrison)
            return;
        pGarrison->m_dwUnitFlags |= UNIT_FLAG_GARRISON;
        if (nGarrison == 0)
            defenders.AddFront(pGarrison);
        else
            defenders.Add(pGarrison);
    }
}

void CWorldArmyTurn::KeepStrongest(CWorldArmyList& side)
{
    CWorldArmyList sorted(side);
    sorted.SortByStrength();
    CWorldArmy* pStrongest = sorted.GetFirst();
    std::vector<int32_t> dropped;
    for (const CWorldArmy* pArmy : side)
        if (pArmy != pStrongest && (pArmy->m_dwUnitFlags & UNIT_FLAG_GARRISON) != 0)
            dropped.push_back(pArmy->GetID());
    side.DeleteAll(false);
    if (pStrongest)
        side.Add(pStrongest);
    for (int32_t nID : dropped)
        if (CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByID(nID))
            pArmy->Disband(0.0, false, CAUSE_BATTLE, false);
}

bool CWorldArmyTurn::HandleEngagement(CWorldArmyList& attackers, CWorldArmyList& defenders, double dCastleFactor,
                                      int32_t nCastleID)
{
    // An army on both sides is a fault of the caller: it is told, and the day goes on.
    for (const CWorldArmy* pA : attackers)
        if (defenders.FindByID(pA->GetID()))
            LOG_Message(100, "CWorldArmyTurn::HandleEngagement - army %d of %s is on both sides\n", pA->GetID(),
                        pA->GetNation() ? pA->GetNation()->GetName().GetText() : "no nation");
    for (CWorldArmy* pA : attackers)
        for (CWorldArmy* pD : defenders)
            if (CNation* pNation = pA->GetNation(); pNation && pD->GetNation())
                pNation->AdjustFriendliness(pD->GetNation(), -1, FRIEND_CAUSE_ATTACK);
    const int32_t nA0 = attackers.GetTotalStrength(true, false);
    const int32_t nD0 = defenders.GetTotalStrength(true, false);
    if (attackers.GetFirst() && defenders.GetFirst())
        m_Campaign.TallyClanWar(attackers.GetFirst()->GetNationID(), defenders.GetFirst()->GetNationID(), nA0, nD0);
    const CPerson* pCommanderA = SupremeCommander(attackers);
    const CPerson* pCommanderD = SupremeCommander(defenders);
    if (!pCommanderA || !pCommanderD)
    {
        // Nothing is reckoned: a side that no one leads gives way without a blow, and the player
        // still hears of the day.
        const bool bWon = pCommanderA != nullptr;
        SEngagementFigures figures;
        figures.nCastleID = nCastleID;
        figures.nDefendingGeneralID = pCommanderD ? pCommanderD->m_nID : 0;
        RecordEngagement(attackers, defenders, bWon, figures);
        return bWon;
    }
    // A side without strength cannot fight: the other wins without losses.
    if (nA0 <= 0 || nD0 <= 0)
    {
        const bool bWon = nA0 > 0;
        CleanUpAfterEngagement(attackers, defenders, bWon);
        return bWon;
    }
    double fA = LeadershipFactor(*pCommanderA, 1.0);
    double fD = LeadershipFactor(*pCommanderD, dCastleFactor);
    const int32_t nPlayerNationID = m_Campaign.GetPlayerNationID();
    ApplyDifficulty(nPlayerNationID != -1 && pCommanderA->GetNationID() == nPlayerNationID, fA, fD);
    int32_t nA1 = 0;
    int32_t nD1 = 0;
    double dRatio = 1.0;
    double dInverse = 1.0;
    bool bWon = false;
    GAME_ResolveBattleLosses(nA0, nD0, fA, fD, false, &nA1, &nD1, &dRatio, &dInverse, &bWon);
    const double dLossA = static_cast<double>(nA0 - nA1) / nA0;
    const double dLossD = static_cast<double>(nD0 - nD1) / nD0;
    ApplyEngagementAftermath(attackers, defenders, bWon, dLossA, dLossD, dRatio, dInverse, nA0, nD0);
    // Honours before the losses: the wounds may take officers, and with them the armies.
    attackers.DistributeBattleRewards(dRatio, nA0 - nA1, nD0 - nD1, bWon, true,
                                      MeritFactor(attackers, nPlayerNationID));
    defenders.DistributeBattleRewards(dInverse, nD0 - nD1, nA0 - nA1, !bWon, true,
                                      MeritFactor(defenders, nPlayerNationID));
    SEngagementFigures figures;
    figures.nCastleID = nCastleID;
    figures.nDefendingGeneralID = pCommanderD->m_nID;
    figures.nAttackersBefore = nA0;
    figures.nDefendersBefore = nD0;
    figures.nAttackersAfter = nA1;
    figures.nDefendersAfter = nD1;
    figures.dRatio = dRatio;
    figures.dInverse = dInverse;
    for (const CWorldArmyList* pSide : {&attackers, &defenders})
        for (const CWorldArmy* pArmy : *pSide)
            figures.losses[pArmy->GetID()] = pArmy->GetSoldiers(-1);
    attackers.TakeLossesAll(dLossA, 0);
    defenders.TakeLossesAll(dLossD, 0);
    for (auto& [nID, nLost] : figures.losses)
        if (const CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByID(nID))
            nLost -= pArmy->GetSoldiers(-1);
    TakePrisoners(bWon ? attackers : defenders, bWon ? nD0 - nD1 : nA0 - nA1);
    RecordEngagement(attackers, defenders, bWon, figures);
    CleanUpAfterEngagement(attackers, defenders, bWon);
    return bWon;
}

void CWorldArmyTurn::TakePrisoners(CWorldArmyList& winners, int32_t nStrengthLost)
{
    const auto nPrisoners = static_cast<int32_t>(PRISONER_SHARE * nStrengthLost);
    if (nPrisoners <= 0)
        return;
    for (CWorldArmy* pArmy : winners)
        if (const CNation* pNation = pArmy->GetNation();
            pNation && (pNation->m_dwActiveAbilities & NATION_ABILITY_PRISONER_SOLDIER) != 0)
            pArmy->AddRecruits(PRISONER_UNIT_KIND, nPrisoners, PRISONER_FILL_PERCENT);
}

void CWorldArmyTurn::ApplyEngagementAftermath(CWorldArmyList& attackers, CWorldArmyList& defenders, bool bWon,
                                              double dLossA, double dLossD, double dRatio, double dInverse,
                                              int32_t nStrengthA, int32_t nStrengthD)
{
    const int32_t nLeftA = static_cast<int32_t>(nStrengthA * (1.0 - dLossA));
    const int32_t nLeftD = static_cast<int32_t>(nStrengthD * (1.0 - dLossD));
    attackers.AdjustMoraleAfterBattle(dRatio, bWon);
    defenders.AdjustMoraleAfterBattle(dInverse, !bWon);
    for (CWorldArmy* pArmy : attackers)
    {
        pArmy->ApplyEngagementFame(nLeftA, nLeftD, dRatio, bWon);
        pArmy->m_dMovePointsLeft += -1 - 10 * std::max(static_cast<double>(nStrengthD) / std::max(nStrengthA, 1), 0.2);
    }
    for (CWorldArmy* pArmy : defenders)
    {
        pArmy->ApplyEngagementFame(nLeftD, nStrengthD, dInverse, !bWon);
        pArmy->m_dMovePointsLeft += -1 - 10 * std::max(static_cast<double>(nStrengthA) / std::max(nStrengthD, 1), 0.2);
    }
}

void CWorldArmyTurn::FinishFoughtEngagement(CWorldArmyList& attackers, CWorldArmyList& defenders, bool bWon,
                                            double dLossA, double dLossD, int32_t nStrengthA, int32_t nStrengthD,
                                            SEngagementFigures& figures)
{
    // The attack weighs on the nations as one reckoned on the map does.
    for (CWorldArmy* pA : attackers)
        for (CWorldArmy* pD : defenders)
            if (CNation* pNation = pA->GetNation(); pNation && pD->GetNation())
                pNation->AdjustFriendliness(pD->GetNation(), -1, FRIEND_CAUSE_ATTACK);
    const int32_t nLeftA = static_cast<int32_t>(nStrengthA * (1.0 - dLossA));
    const int32_t nLeftD = static_cast<int32_t>(nStrengthD * (1.0 - dLossD));
    double dRatio = 1.0;
    double dInverse = 1.0;
    GAME_GetStrengthFactorFromLosses(nStrengthA, nStrengthD, nLeftA, nLeftD, &dRatio, &dInverse);
    ApplyEngagementAftermath(attackers, defenders, bWon, dLossA, dLossD, dRatio, dInverse, nStrengthA, nStrengthD);
    figures.bFought = true;
    figures.dRatio = dRatio;
    figures.dInverse = dInverse;
    RecordEngagement(attackers, defenders, bWon, figures);
    CleanUpAfterEngagement(attackers, defenders, bWon);
}

void CWorldArmyTurn::CleanUpAfterEngagement(CWorldArmyList& attackers, CWorldArmyList& defenders, bool bWon)
{
    const std::vector<int32_t> winners = IDsOf(bWon ? attackers : defenders);
    const std::vector<int32_t> losers = IDsOf(bWon ? defenders : attackers);
    CountEngagementOutcome(attackers, defenders, bWon);
    // The lists hold armies that the steps below may delete: from here on only the ids are used.
    attackers.DeleteAll(false);
    defenders.DeleteAll(false);
    for (const std::vector<int32_t>* pSide : {&winners, &losers})
        for (int32_t nID : *pSide)
            if (CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByID(nID); pArmy && pArmy->GetSoldiers(-1) <= 0)
                pArmy->Disband(1.0, true, CAUSE_BATTLE, false);
    for (int32_t nID : losers)
        if (CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByID(nID))
        {
            if ((pArmy->m_dwUnitFlags & UNIT_FLAG_GARRISON) == 0 && pArmy->GetSoldiers(-1) >= RETREAT_MIN_SOLDIERS)
                RetreatArmy(*pArmy);
            else
                pArmy->Disband(0.0, false, CAUSE_DISBANDED, false);
        }
    for (int32_t nID : winners)
        if (CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByID(nID))
            if ((pArmy->m_dwUnitFlags & UNIT_FLAG_GARRISON) != 0)
                pArmy->Disband(0.0, false, CAUSE_DISBANDED, false);
    // The beaten side's first army still standing may have an officer who lifts its spirits.
    for (int32_t nID : losers)
        if (CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByID(nID))
        {
            TryMoraleBoost(pArmy);
            break;
        }
}

void CWorldArmyTurn::RetreatArmy(CWorldArmy& army)
{
    if (!army.m_pPathMap)
        return;
    // The beaten army falls back out of its enemies' land, never deeper into it.
    CNationList enemies;
    m_Campaign.m_NationList.CollectByRelation(enemies, army.GetNation(), RELATION_MASK_WAR);
    army.UpdateReachMap(m_PathFinder);
    const CPathMapInformation& map = *army.m_pPathMap;
    bool bFound = false;
    CPoint2i best;
    DWORD dwBestCost = 0;
    // The reach map is ordered by cell index: the first of equal cells stays unless a later one is
    // strictly closer to the army.
    for (const auto& [nCell, dwValue] : army.m_ReachMap)
    {
        const CPoint2i pt = map.CellToWorld(map.IndexToCell(static_cast<int32_t>(nCell)));
        const DWORD dwCost = dwValue & REACH_COST_MASK;
        if ((bFound && dwCost > dwBestCost) || army.IsInTerritoryOf(pt, enemies))
            continue;
        const int32_t nNationID = army.GetNationID();
        const CCastle* pWatcher = m_Campaign.m_CastleList.FindNearestWithin(pt, nNationID, RELATION_MASK_NOT_ALLIED,
                                                                            CASTLE_ENGAGEMENT_DISTANCE, false);
        if (pWatcher)
            continue;
        const bool bCloser =
            MATH_SquaredDistance(pt, army.m_ptPosition) < MATH_SquaredDistance(best, army.m_ptPosition);
        if (!bFound || dwCost < dwBestCost || bCloser)
        {
            best = pt;
            dwBestCost = dwCost;
            bFound = true;
        }
    }
    if (!bFound)
    {
        army.Disband(NO_RETREAT_LOSS, true, CAUSE_NO_RETREAT, false);
        return;
    }
    const int32_t nArmyID = army.GetID();
    if (!army.TakeLosses(RETREAT_LOSS, 1))
        return;
    if (CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByID(nArmyID))
    {
        PlaceArmy(*pArmy, best);
        pArmy->m_PathPoints.RemoveAll();
        pArmy->m_dMovePointsLeft = 0.0;
    }
}

void CWorldArmyTurn::PressCitySoldiers(CCastle& castle, const CPerson& conqueror)
{
    CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByOfficer(conqueror.m_nID);
    if (!pArmy)
        return;
    // Only the stock itself is taken: the soldiers its officials lead stay with them, and the stock
    // never goes below nothing.
    const int32_t nSoldiers = castle.GetResourceTotal(PRESSED_CATEGORY, false, false, false, false);
    if (nSoldiers <= 0)
        return;
    castle.AddResource(-nSoldiers, PRESSED_CATEGORY, false);
    pArmy->AddRecruits(PRISONER_UNIT_KIND, nSoldiers, PRESSED_FILL_PERCENT);
}

bool CWorldArmyTurn::IsNationAnnounced(const CNation* pNation, bool bColourless)
{
    if (!pNation || pNation->m_nColorIndex == NATION_COLOR_WHITE)
        return false;
    return bColourless || pNation->m_nColorIndex != -1;
}

void CWorldArmyTurn::ChangeCityClan(CCastle& castle, int32_t nNationID, bool bMilitary, bool bNoCapitalNotice,
                                    const CPerson* pConqueror)
{
    CNation* pNation = m_Campaign.FindNation(nNationID);
    if (!pNation || castle.GetNationID() == nNationID)
        return;
    CNation* pOld = m_Campaign.FindNation(castle.GetNationID());
    const int32_t nOldID = pOld ? pOld->GetID() : -1;
    CCampaignInterface* pInterface = m_Campaign.GetCampaignInterface();
    // The fallen nation is told of while it is still whole; the player's own fall ends his campaign.
    if (pOld && m_Campaign.GetCastleCount(nOldID) == 1 && nOldID != m_Campaign.m_nPlayerNationID &&
        IsNationAnnounced(pOld, false))
        pInterface->OnNationEliminated(pOld, pNation, bMilitary);
    // The armies the change concerns: those of the castle and those of the nation that loses it,
    // whose officers the change may capture, kill or send away.
    std::vector<int32_t> concerned;
    for (const CWorldArmy* pArmy : m_Campaign.m_WorldArmyList)
        if (pArmy->m_nBaseCastleID == castle.m_nCastleID || (nOldID != -1 && pArmy->GetNationID() == nOldID))
            concerned.push_back(pArmy->GetID());
    double dLoss = PEACEFUL_HANDOVER_LOSS;
    if (bMilitary && (pNation->m_dwActiveAbilities & NATION_ABILITY_PRISONER_SOLDIER) != 0)
    {
        if (pConqueror)
            PressCitySoldiers(castle, *pConqueror);
    }
    else if (bMilitary)
        dLoss = MILITARY_HANDOVER_LOSS;
    const CCastle* pNewCapital = castle.ChangeOwnerNation(pNation, dLoss, bMilitary);
    pOld = m_Campaign.FindNation(nOldID);
    if (pNewCapital && pOld)
    {
        SCapitalMovedNotice notice;
        notice.nOldCapitalID = castle.m_nCastleID;
        notice.nNewCapitalID = pNewCapital->m_nCastleID;
        notice.nConqueredNationID = nOldID;
        notice.nConqueringNationID = nNationID;
        m_Campaign.QueueCapitalMovedEvent(notice);
        if (!bNoCapitalNotice && IsNationAnnounced(pOld, true))
            pInterface->OnCapitalMoved(notice);
    }
    RemoveArmiesWithoutOfficers(concerned);
    if (castle.GetNationID() == nNationID)
        pInterface->OnCastleChangedHands(&castle, nOldID);
    if (bMilitary && castle.GetNationID() == nNationID)
        m_Campaign.SettleCapturedPersonnel(castle);
}

void CWorldArmyTurn::RemoveArmiesWithoutOfficers(const std::vector<int32_t>& armyIDs)
{
    // Only the armies a change concerns: an officer-less army elsewhere (a column, an army whose
    // officer died this month) is none of this change's business.
    for (int32_t nArmyID : armyIDs)
        if (CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByID(nArmyID);
            pArmy && pArmy->m_Officers.GetCount() == 0)
            m_Campaign.RemoveWorldArmy(pArmy);
}
