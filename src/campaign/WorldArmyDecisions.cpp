// How the computer steers a world army each turn: attack an enemy army or castle, reinforce a
// threatened castle, or fall back when weak; then the routine of the army's role.
#include "campaign/WorldArmy.h"

#include "campaign/CampaignData.h"
#include "campaign/MoveTimes.h"
#include "campaign/WorldArmyCampaign.h"
#include "campaign/WorldArmyRelationMasks.h"

#include "castles/Castle.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"
#include "castles/TerritoryList.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <algorithm>
#include <climits>

namespace
{
// Below this move time an enemy army is weighed before it is attacked; from here up to the
// caller's limit it becomes the target without any comparison of strengths.
constexpr int32_t NEAR_ENEMY_TIME = 1350;
constexpr int32_t NEAR_CASTLE_TIME = 810;
constexpr int32_t REINFORCE_ENCAMP_TIME = 40;
constexpr int32_t RETREAT_HOME_TIME = 450;
constexpr int32_t WEAK_CASTLE_SEARCH_TIME = 1800;
// 33 is 1 + 32, the bits of relation level 0 (war) and level 5 (own nation), so one collection
// yields both sides of a fight.
constexpr int32_t RELATION_MASK_WAR_OR_OWN = 33;
constexpr int32_t RELATION_OWN = 5;
constexpr int32_t RELATION_MILITARY_TREATY = 4;
constexpr int32_t RELATION_MASK_MILITARY_TREATY = 1 << RELATION_MILITARY_TREATY;
constexpr DWORD TERRITORY_ANY_KIND = 0xFFFFFFFF;

int32_t DrawDecision(int32_t nHigh)
{
    return MATH_RandomInRange(1, nHigh, 0, __FILE__, __LINE__);
}

// The commander's factor against a stronger foe: a ruler dares more, and a great leader more still.
double DaringFactor(const CPerson& commander, double dLeadershipDivisor)
{
    // ChooseAttackTarget gives up a fight when this factor exceeds own over enemy strength, so it
    // is the ratio the army must reach. A ruler with leadership 90 and divisor 75 gets 1.25 * 90 /
    // 75 = 1.5.
    double f = commander.IsRuler() ? 1.25 : 1.0;
    if (commander.GetLeadership(false) > 75)
        f = f * commander.GetLeadership(false) / dLeadershipDivisor;
    return f;
}
} // namespace

int32_t CWorldArmy::GetRelationLevelOf(int32_t nNationID) const
{
    const CCastle* pBase = GetBaseCastle();
    const int32_t nOwn = GetNationID();
    // Level 6 stands for an unknown relation. It matches none of the levels tested here (0, 4, 5),
    // so such a nation is neither attacked nor reinforced.
    if (!pBase || !pBase->m_pCampaignData || nOwn == -1 || nNationID == -1)
        return 6;
    return pBase->m_pCampaignData->GetRelationLevel(nNationID, nOwn);
}

// A land army tries its choices in a fixed order and the first that succeeds ends the turn:
// attack, fall back, reinforce, then the role routine. Each helper returns true when it has
// settled the turn, so a new step must keep that meaning.
void CWorldArmy::AI_ChooseAction()
{
    // Cleared ahead of the early returns, so that a reserve from an earlier turn does not outlive
    // a turn without a decision.
    m_dWanderReserve = 0.0;
    CCastle* pBase = GetBaseCastle();
    if (!pBase || !pBase->m_pCampaignData || GetNationID() == -1 || !GetCommander() || !m_pArmyCampaign)
        return;
    CCastle* pCapital =
        pBase->m_pCampaignData->GetCastleList().FindByID(pBase->m_pCampaignData->GetNationCapitalID(GetNationID()));
    if (!pCapital)
        return;
    const CPerson& commander = *GetCommander();
    if (m_nKind == KIND_FLEET)
    {
        // The first found of: an enemy fleet, an enemy army on water, an own army on water, an
        // ally's army on water; each the nearest in a straight line.
        const CWorldArmyList& armies = m_pCampaignData->m_WorldArmyList;
        CWorldArmyList onWater;
        armies.CollectOnWater(&onWater);
        CWorldArmy* pTarget = armies.FindNearestTo(this, RELATION_MASK_WAR, KIND_FLEET);
        for (const int32_t nMask : {RELATION_MASK_WAR, RELATION_MASK_OWN, RELATION_MASK_MILITARY_TREATY})
            if (!pTarget)
                pTarget = onWater.FindNearestTo(this, nMask, KIND_LAND);
        // With no target the fleet heads for its base castle.
        const CPoint2i pt = pTarget ? pTarget->m_ptPosition : pBase->m_ptMapPosition;
        if (pTarget)
        {
            m_nTargetArmyID = pTarget->m_nArmyID;
            m_nTargetCastleID = -1;
        }
        m_ptTarget = pt;
        m_ptDestination = pt;
        return;
    }
    if (m_nKind != KIND_LAND)
        return;
    if (ChooseAttackTarget(&m_pArmyCampaign->GetCastleList(), TURN_MOVE_TIME))
        return;
    const double r = GetStrengthRatio();
    const double a = commander.GetAggressiveness();
    // The morale limit falls as aggressiveness rises: at 0.5 the army turns back below 25, at 1.0
    // below 15. RetreatIfWeak applies its own, different tests, hence the march to the base castle
    // when it declines.
    if ((commander.IsRuler() && r < 0.5) || (commander.GetLeadership(false) > 85 && r < 0.3) || 35 - 20 * a > m_nMorale)
    {
        if (!RetreatIfWeak())
            MoveToBaseCastle();
        return;
    }
    if (DrawDecision(100) > 50)
    {
        const int32_t t = pBase->GetMoveTimeTo(*pBase, m_ptPosition);
        // The integer division gives 1 for a castle less than a turn away and 2 for anything
        // farther; ConsiderReinforcing uses this both as the horizon of the strength ratio and as
        // the limit of the march.
        if (ConsiderReinforcing(pBase, std::min(t / TURN_MOVE_TIME + 1, 2), 1.0))
            return;
        if (pCapital != pBase)
        {
            const int32_t tc = pCapital->GetMoveTimeTo(*pCapital, m_ptPosition);
            if (ConsiderReinforcing(pCapital, std::min(tc / TURN_MOVE_TIME + 1, 2), 1.0))
                return;
        }
        if (ReinforceThreatenedCastle(&m_pArmyCampaign->GetCastleList(), 2, 0.85))
            return;
    }
    struct SRole
    {
        bool bHolds;
        int32_t nDraw;
        double dFactor;
        void (CWorldArmy::*pRoutine)();
    };
    // Order is priority: the first row that holds decides, even if later ones hold too. The last
    // row holds for everyone, so it must stay last.
    const SRole roles[] = {
        {(m_dwUnitFlags & 0x400) != 0, 90, 0.15, &CWorldArmy::AI_ActRole1},
        {m_bNationalArmy, 75, 0.15, &CWorldArmy::AI_ActDefault},
        {(pBase->m_dwFlags & 1) != 0, 85, 0.15, &CWorldArmy::AI_ActRole1},
        {(pBase->m_dwFlags & 2) != 0, 25, 0.25, &CWorldArmy::AI_ActRole2},
        {(pBase->m_dwFlags & 4) != 0, 25, 0.25, &CWorldArmy::AI_ActRole4},
        {true, 50, 0.2, &CWorldArmy::AI_ActDefault},
    };
    for (const SRole& role : roles)
        if (role.bHolds)
        {
            // A higher nDraw makes a reserve rarer. With aggressiveness 0.4, 100 move points and
            // factor 0.15 the reserve is 0.6 * 100 * 0.15 = 9.
            if (DrawDecision(100) > role.nDraw)
                m_dWanderReserve = (1.0 - a) * m_dMovePoints * role.dFactor;
            (this->*role.pRoutine)();
            return;
        }
}

// True means the turn is settled, not that an attack was ordered: a commander who finds a castle
// too strong may instead move to a territory, camp or retreat, and these return true as well.
bool CWorldArmy::ChooseAttackTarget(CCastleList* pCastles, int32_t nMaxTime)
{
    CCastle* pBase = GetBaseCastle();
    const CPerson* pCommander = GetCommander();
    if (!pCastles || pCastles->GetCount() == 0 || !pBase || !pCommander || !m_pCampaignData)
        return false;
    const int32_t nNationID = GetNationID();
    // The nearest enemy land army that stands within the time of some castle of the list.
    CWorldArmy* pEnemy = nullptr;
    int32_t tA = INT_MAX;
    for (CWorldArmy* pOther : m_pCampaignData->m_WorldArmyList)
    {
        if (!pOther || pOther == this || pOther->m_nKind != KIND_LAND || GetRelationLevelOf(pOther->GetNationID()) != 0)
            continue;
        bool bNearList = false;
        for (CCastle* pCastle : *pCastles)
            bNearList = bNearList || pCastle->GetMoveTimeTo(*pCastle, pOther->m_ptPosition) <= nMaxTime;
        const int32_t t = pBase->GetMoveTimeBetween(m_ptPosition, pOther->m_ptPosition);
        if (bNearList && (!pEnemy || t < tA))
            pEnemy = pOther, tA = t;
    }
    CCastle* pCastle = pCastles->FindNearestWithin(m_ptPosition, nNationID, RELATION_MASK_WAR, INT_MAX, true);
    // A nearest castle that is strong is exchanged for a weak one around it, but only by a
    // commander with leadership above 60. The search is centred on that castle, not on the army,
    // and takes the first weak one in list order, not the weakest.
    if (pCastle && pCommander->GetLeadership(false) > 60 && pCastle->GetStrengthRatio(2, nullptr, nullptr) > 1.0)
    {
        CCastleList nearby;
        pCastles->CollectWithinMoveTime(pCastle->m_ptMapPosition, &nearby, RELATION_MASK_WAR, WEAK_CASTLE_SEARCH_TIME,
                                        nNationID);
        for (CCastle* pWeak : nearby)
            if (pWeak->GetStrengthRatio(2, nullptr, nullptr) < 0.25)
            {
                pCastle = pWeak;
                break;
            }
    }
    // Measured after the possible exchange, so the time belongs to the castle finally chosen.
    // INT_MAX lets any reachable enemy army win the comparison when there is no castle.
    const int32_t tC = pCastle ? pCastle->GetMoveTimeTo(*pCastle, m_ptPosition) : INT_MAX;
    // The strengths around a point: this army's and its nation's against the others'.
    auto weigh = [&](const CPoint2i& pt, const CWorldArmy* pExcluded, double& dOwn, double& dEnemy)
    {
        // Adds to totals the caller has already begun. This army and the excluded one are skipped
        // because their strength is in those totals already.
        CWorldArmyList around;
        m_pCampaignData->m_WorldArmyList.CollectInRange(&around, RELATION_MASK_WAR_OR_OWN, GetNation(), m_nKind,
                                                        TURN_MOVE_TIME, pt);
        for (const CWorldArmy* pOther : around)
            if (pOther != this && pOther != pExcluded)
                (pOther->GetNationID() == nNationID ? dOwn : dEnemy) += pOther->GetStrength(true, true);
    };
    if (pEnemy && tA < tC && tA <= nMaxTime)
    {
        if (tA < NEAR_ENEMY_TIME)
        {
            double dOwn = GetStrength(true, true);
            double dEnemy = pEnemy->GetStrength(true, true);
            weigh(pEnemy->m_ptPosition, pEnemy, dOwn, dEnemy);
            // The + 1 keeps the division valid for an enemy without strength. With factor 1.25,
            // 1000 against 799 gives exactly 1.25 and the attack goes on; on water it goes on at
            // any ratio.
            if (DaringFactor(*pCommander, 75.0) > dOwn / (dEnemy + 1) && !IsOnWater())
            {
                // The result is not used, but the call still takes a number from the random
                // stream; removing it would shift the draws that follow.
                DrawDecision(100);
                return false;
            }
        }
        m_nTargetArmyID = pEnemy->m_nArmyID;
        m_nTargetCastleID = -1;
        m_ptTarget = pEnemy->m_ptPosition;
        m_ptDestination = pEnemy->m_ptPosition;
        return true;
    }
    if (!pCastle || tC > nMaxTime)
        return false;
    // A commander of boldness 90 or more whose intelligence is 75 or less skips the weighing and
    // marches on the castle.
    if (tC < NEAR_CASTLE_TIME && (pCommander->m_nBoldness < 90 || pCommander->GetIntelligence(false) > 75))
    {
        double dOwn = GetStrength(true, true);
        double dEnemy = 0.0;
        weigh(pCastle->m_ptMapPosition, nullptr, dOwn, dEnemy);
        double f = DaringFactor(*pCommander, 70.0);
        // Short supplies halve the ratio demanded, so an army about to go hungry attacks at worse
        // odds.
        if (GetSupplyTurns() < 0.5)
            f *= 0.5;
        if (!IsOnWater() && DrawDecision(100) > 5)
        {
            // A castle without strength of its own is weighed by the armies around it alone.
            const int32_t nCastleStrength = pCastle->GetEffectiveStrength(0);
            // Castle and surrounding armies are tested separately, never added up. With factor
            // 1.0, 1000 against a castle of 1200 is too weak even if no enemy army is near.
            const bool bTooWeak = (nCastleStrength > 0 && f > dOwn / nCastleStrength) || f > dOwn / (dEnemy + 1);
            if (bTooWeak)
            {
                if (DrawDecision(100) > 30)
                {
                    const DWORD dwKind = DrawDecision(100) < 31 ? TERRITORY_KIND_DEVELOPMENT : TERRITORY_KIND_VILLAGE;
                    CTerritoryList kind;
                    pCastle->m_lstDevelopments.CollectByKind(kind, dwKind, -1, 0);
                    CTerritory* pTerritory = DrawDecision(100) < 31
                                                 ? kind.GetRandom()
                                                 : kind.FindNearest(m_ptPosition, TERRITORY_ANY_KIND, INT_MAX, -1, 0);
                    if (pTerritory)
                        return MoveToTerritory(pTerritory);
                }
                if (m_nMorale > 50 || m_nSupplies > 0)
                {
                    // Here the surrounding armies alone would be beatable and only the castle is
                    // too strong, so the army waits beside it; otherwise, or if that move fails,
                    // it camps.
                    if (!(dOwn / (dEnemy + 1) > f && MoveNextToCastle(pCastle)))
                        Encamp();
                    return true;
                }
                // Reached only with supplies at zero or below, which by itself meets the condition
                // in RetreatIfWeak, so the result is true.
                return RetreatIfWeak();
            }
        }
    }
    SetTarget(pCastle->m_ptMapPosition, pCastle);
    return true;
}

bool CWorldArmy::ConsiderReinforcing(CCastle* pCastle, int32_t nTurns, double dThreshold)
{
    const CPerson* pCommander = GetCommander();
    if (!pCastle || !pCommander)
        return false;
    const int32_t t = pCastle->GetMoveTimeTo(*pCastle, m_ptPosition);
    // A capital is helped at three times the ratio, and poor loyalty cuts this down: threshold 1.0
    // for a capital under a commander of loyalty 30 gives 1.0 * 3 * 0.25 = 0.75.
    double dWorking = dThreshold * (pCastle->IsCapital() ? 3.0 : 1.0);
    if (pCommander->m_nLoyalty < 35)
        dWorking *= 0.25;
    else if (pCommander->m_nLoyalty < 50)
        dWorking *= 0.5;
    int32_t nOwn = 0;
    const double r = pCastle->GetStrengthRatio(nTurns, nullptr, &nOwn);
    if (r < dWorking && nOwn < 10000)
    {
        // The range comes from dThreshold, not from the adjusted value: 1.0 draws up to 5, 0.85 up
        // to 4. Only a very unaggressive commander can fail against so low a number.
        const int32_t d = DrawDecision(static_cast<int32_t>(std::min(dThreshold * 5, 100.0)));
        // A castle with no ratio at all is in the greatest need.
        const bool bGo = r <= 0.0 || pCommander->GetAggressiveness() * 100 / r > d;
        if (bGo)
        {
            if (t < REINFORCE_ENCAMP_TIME && !IsOnWater())
                return Encamp(), true;
            // Breaking camp comes before the distance test, so it can use up the turn even for a
            // castle that is too far to reach.
            if (BreakCamp())
                return true;
            if (t > nTurns * TURN_MOVE_TIME)
                return false;
            if (pCastle == GetBaseCastle())
                MoveToBaseCastle();
            else
                MoveToCastle(pCastle);
            return true;
        }
    }
    // True here comes from BreakCamp alone, so callers stop although no help is on its way to the
    // castle.
    return BreakCamp();
}

bool CWorldArmy::ReinforceThreatenedCastle(CCastleList* pCastles, int32_t nTurns, double dThreshold)
{
    if (!pCastles)
        return false;
    // The loop runs over a copy, so changes to the caller's list during the orders given inside do
    // not disturb it.
    for (CCastle* pCastle : CCastleList(*pCastles))
    {
        const int32_t nLevel = GetRelationLevelOf(pCastle->GetNationID());
        if ((nLevel == RELATION_OWN || nLevel == RELATION_MILITARY_TREATY) &&
            pCastle->GetMoveTimeTo(*pCastle, m_ptPosition) <= nTurns * TURN_MOVE_TIME &&
            ConsiderReinforcing(pCastle, nTurns, dThreshold))
            return true;
    }
    return false;
}

bool CWorldArmy::RetreatIfWeak()
{
    const CPerson* pCommander = GetCommander();
    const int32_t nFull = GetFullStrength(true, true);
    const double r = nFull != 0 ? static_cast<double>(GetStrength(true, true)) / nFull : 0.0;
    const double a = pCommander ? pCommander->GetAggressiveness() : 0.5;
    // Aggressiveness 0.4 sets the limit at 0.2 of full strength; at 1.0 the limit is 0 and only
    // supplies or morale can force a retreat. A full strength of zero counts as ratio 0.
    if (!((1.0 - a) / 3 > r || m_nSupplies < 1 || m_nMorale < 25))
        return false;
    const CCastle* pBase = GetBaseCastle();
    // Home is preferred when close. Farther out a safe territory is tried first, then a refuge
    // castle, and the long way home remains as the last resort.
    if (pBase && pBase->GetMoveTimeTo(*pBase, m_ptPosition) < RETREAT_HOME_TIME)
        MoveToBaseCastle();
    else if (!SeekSafeTerritory(3) && !SeekRefugeCastle(3))
        MoveToBaseCastle();
    return true;
}
