// The division's situation check on its think step: whether it breaks, is rallied, wavers or
// collapses, how the enemy's nearness stirs it, and by its type and order whether it falls back,
// changes formation or attacks.
#include "divisions/Division.h"

#include "divisions/Battalion.h"
#include "divisions/DivisionCodes.h"
#include "divisions/DivisionGeometry.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "units/Order.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
constexpr DWORD EDITION_MASK_STEADINESS_BREAK = 0x700000;
// The order types are single bits, so one mask can name several orders at once, as the two
// rearranging masks do.
constexpr int32_t ORDER_TYPE_RETREAT = 256;
constexpr int32_t ORDER_TYPE_DEFEND = 512;
constexpr int32_t ORDER_TYPE_HOLD = 1024;
constexpr int32_t ORDER_TYPE_MOVE = 8;
// Orders under which a division never wavers.
constexpr int32_t NO_WAVER_ORDERS[] = {1, 64, 128};
// Orders whose divisions rearrange once half their battalions hold, and once arrived.
constexpr int32_t REARRANGE_HALF_HOLDING = 0x22a0;
// Of the orders named above, this mask holds the move order (0x8) and the hold order (0x400). The
// defend order (0x200) is in REARRANGE_HALF_HOLDING instead.
constexpr int32_t REARRANGE_ARRIVED = 0x1c0f;

constexpr double BREAK_STRENGTH = 0.3;
constexpr int32_t BREAK_MORALE = 1200;
constexpr int32_t BREAK_READINESS_DRAW = 300;
constexpr int32_t BREAK_CHANCE = 30;
constexpr int32_t BREAK_LIMIT_WITH_LEADER = 1500;
constexpr int32_t BREAK_LIMIT_WITHOUT_LEADER = 1200;
constexpr int32_t SMALL_DIVISION_UNITS = 5;
constexpr DWORD SKILL_RALLY = 0x10;
constexpr int32_t RALLY_PER_LEADERSHIP = 20;
constexpr int32_t WAVER_REGROUP_DISTANCE = 600;
constexpr double COLLAPSE_STRENGTH = 0.7;
constexpr double LOW_ARMY_MORALE = 0.25;
constexpr int32_t COLLAPSE_MORALE_LOSS = -700;
constexpr int32_t MESSAGE_RALLIED = 15;
constexpr int32_t MESSAGE_BROKEN = 13;
constexpr int32_t MESSAGE_FELL_BACK = 12;
constexpr int32_t NEAR_ENEMY = 2000;
constexpr int32_t MISSILE_FRESH_FATIGUE = 3000;
constexpr int32_t MISSILE_HOLD_THINKS = 60;
constexpr int32_t OTHER_HOLD_THINKS = 10;
// One general of the story editions loses heart when his division has dwindled, at a point of his
// story: the editions, his person id, his record's state and the division's size.
constexpr DWORD EDITION_MASK_NOT_YARV = EDITION_FLAG_DOLV | EDITION_FLAG_BEXA;
constexpr int32_t STORY_WAVERER_ID = 10273;
constexpr int32_t STORY_WAVERER_STATE = 2;
constexpr int32_t STORY_WAVER_UNITS = 10;

// Used when the division has no m_SituationDraw of its own. The file and line passed on are those
// of this helper, so they are the same for every default draw.
int32_t DrawSituationDefault(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

int32_t RoundedHypotDistance(const CPoint2i& a, const CPoint2i& b)
{
    return MATH_Round(std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y)));
}

bool IsMissileType(int32_t nDivType)
{
    return nDivType == 2 || nDivType == 5 || nDivType == 6;
}
} // namespace

bool CDivision::IsStoryWaverer() const
{
    const bool bEdition = (g_dwEditionFlags & EDITION_FLAG_CIRN) ||
                          ((g_dwEditionFlags & EDITION_FLAG_YARV) && !(g_dwEditionFlags & EDITION_MASK_NOT_YARV));
    return bEdition && m_pGeneral && m_pGeneral->m_nID == STORY_WAVERER_ID &&
           m_pGeneral->m_nAwayState == STORY_WAVERER_STATE;
}

// Returns false only when the check is skipped: for a division that is eliminated, shaken or
// without living battalions, or one already under a retreat order. Every other path returns true,
// even when nothing was done. It relies on the morale, readiness and busy state that UpdateStatus
// stores.
bool CDivision::CheckSituation()
{
    if (!m_bHasLivingBattalions || m_bEliminated || m_bShaken)
        return false;
    const auto Draw = [this](int32_t nLow, int32_t nHigh)
    { return m_SituationDraw ? m_SituationDraw(nLow, nHigh) : DrawSituationDefault(nLow, nHigh); };
    // A negative engage counter marks the pause after a fall back under a hold order.
    // m_nAICountdown runs only during that pause, and the counter returns to 0 once it drops below
    // zero. This stands before the retreat test, so the pause also runs down under a retreat
    // order.
    if (m_nEngageCounter < 0 && --m_nAICountdown < 0)
        m_nEngageCounter = 0;
    if (m_Order.m_nType == ORDER_TYPE_RETREAT)
        return false;
    m_nDistanceToTarget = RoundedHypotDistance(m_Order.m_ptTarget, m_Position);

    const double dStrength = GetStrengthRatio(false);
    const double dAggressiveness = GetCommandAggressiveness();
    const CDivisionArmy::SGeneralTemper temper =
        m_pArmy ? m_pArmy->GetGeneralTemper(m_pGeneral) : CDivisionArmy::SGeneralTemper();
    CUnit* pLeader = GetLeaderUnit(false, true, false);

    // Breaking.
    if (BREAK_STRENGTH / dAggressiveness > dStrength || m_nMorale < BREAK_MORALE)
    {
        // A leader's limit falls with courage: at 60 it is 1500 - 300 = 1200, the same as without
        // a leader.
        const int32_t nLimit = pLeader ? BREAK_LIMIT_WITH_LEADER - 5 * temper.m_nCourage : BREAK_LIMIT_WITHOUT_LEADER;
        // Three draws must all go against the division. With readiness at 300 or more, or morale
        // at nLimit or more, it cannot break here. A failed test skips the later draws, so
        // reordering them would change the random sequence.
        if (m_nReadiness < Draw(0, BREAK_READINESS_DRAW) && m_nMorale < Draw(0, nLimit) && Draw(1, 100) <= BREAK_CHANCE)
        {
            const bool bCanRally = m_pArmy && m_pArmy->IsHumanPlayer() && m_nDivNo != 0 &&
                                   m_pArmy->GetEventsLeft(CDivisionArmy::EVENT_RALLY) >= 1 && !m_bRallied && pLeader &&
                                   m_pGeneral && (temper.m_dwBattleSkills & SKILL_RALLY);
            if (!bCanRally)
            {
                Retreat();
                return true;
            }
            m_pArmy->PostDivisionPopupMessage(this, 0, MESSAGE_RALLIED);
            // Leadership of 80 gives 1600 morale. The check then goes on: m_nMorale keeps the
            // value from the last UpdateStatus, while m_bRallied already bars a second rally and
            // the collapse below.
            AdjustMorale(RALLY_PER_LEADERSHIP * m_pGeneral->m_nLeadership);
            m_bRallied = true;
            m_pArmy->SpendEvent(CDivisionArmy::EVENT_RALLY);
        }
        else if ((g_dwEditionFlags & EDITION_MASK_STEADINESS_BREAK) && temper.m_nSteadiness < Draw(0, 1000) &&
                 GetCurrentUnitCount() < SMALL_DIVISION_UNITS)
        {
            Retreat();
            return true;
        }
    }

    // Wavering before a much larger enemy.
    const double dWaver = (85 - temper.m_nCalm) / 100.0;
    // The hostile divisions need only exceed two thirds of the army's own: five against six pass,
    // as 15 > 12. Morale of 1000 or more rules wavering out, since the draw ends at 1500.
    if (m_pArmy && dWaver / dAggressiveness > dStrength &&
        3 * m_pArmy->GetHostileDivisionCount() > 2 * m_pArmy->GetDivisionCount() &&
        std::find(std::begin(NO_WAVER_ORDERS), std::end(NO_WAVER_ORDERS), m_Order.m_nType) ==
            std::end(NO_WAVER_ORDERS) &&
        m_nMorale + 500 < Draw(0, 1500))
    {
        m_nBusyCountdown = 0;
        Regroup(WAVER_REGROUP_DISTANCE, REGROUP_ANYWHERE);
        return true;
    }
    if (IsStoryWaverer() && GetCurrentUnitCount() < STORY_WAVER_UNITS && temper.m_nCourage < Draw(0, 1000))
    {
        m_nBusyCountdown = 0;
        Regroup(WAVER_REGROUP_DISTANCE, REGROUP_ANYWHERE);
        return true;
    }

    // Collapse of a weakened division.
    if (m_pArmy && !m_bRallied && m_nDivNo != 0 && dStrength < COLLAPSE_STRENGTH &&
        GetStrengthRatio(true) < COLLAPSE_STRENGTH && pLeader && temper.m_nCourage < Draw(0, 90))
    {
        // A strength of 0.5 gives a chance of 30. An army morale ratio of 0.1 adds 15, making 45;
        // at 0.25 the addition would be 0, so the chance doesn't jump at the limit.
        double dChance = 80.0 - 100.0 * dStrength;
        const double dArmyMorale = m_pArmy->GetMoraleRatio();
        if (dArmyMorale < LOW_ARMY_MORALE)
            dChance += 25.0 - 100.0 * dArmyMorale;
        if (temper.m_nSteadiness < 80 && m_pArmy->GetEventsLeft(CDivisionArmy::EVENT_BREAK) > 0 &&
            temper.m_nResolve < Draw(1, 80) && Draw(1, 100) < dChance)
        {
            m_pArmy->PostDivisionPopupMessage(this, 0, MESSAGE_BROKEN);
            // m_bRallied also records that a collapse has happened, so neither a collapse nor a
            // rally can follow while it is set.
            m_bRallied = true;
            m_pArmy->SpendEvent(CDivisionArmy::EVENT_BREAK);
            Retreat();
            return true;
        }
        // Reached when the division did not break above. It makes a fresh draw against the same
        // chance, for the milder outcome.
        if (!m_bShaken && m_pArmy->GetEventsLeft(CDivisionArmy::EVENT_FALL_BACK) > 0 && Draw(1, 100) < dChance)
        {
            m_pArmy->PostDivisionPopupMessage(this, 0, MESSAGE_FELL_BACK);
            m_bRallied = true;
            m_pArmy->SpendEvent(CDivisionArmy::EVENT_FALL_BACK);
            AdjustMorale(COLLAPSE_MORALE_LOSS);
            m_nBusyCountdown = 0;
            Regroup(WAVER_REGROUP_DISTANCE, REGROUP_ANYWHERE);
            return true;
        }
    }

    // The nearness of the point the army attacks stirs the division.
    if (m_pArmy)
    {
        const CPoint2i attackPoint = m_pArmy->GetAttackTargetPoint(CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT));
        if (attackPoint.x != CPoint2i::NO_POINT)
        {
            const int32_t nDistance = RoundedHypotDistance(m_Position, attackPoint);
            if (nDistance < NEAR_ENEMY)
                AdjustMorale((NEAR_ENEMY - nDistance) / 50);
        }
    }

    FollowTargetDivision();
    const bool bWallTarget = (m_dwFlags & FLAG_WALL_TARGET) != 0;
    if (bWallTarget && m_pArmy && m_pArmy->HasSetupFlag())
        return true;
    ChallengeEnemyLeader();

    // Rearranging around the battalions that hold.
    int32_t nHolding = 0;
    for (CBattalion* pBattalion : m_BattList)
        nHolding += pBattalion && !pBattalion->m_bEliminated && pBattalion->m_bHolding ? 1 : 0;
    bool bRearrange = false;
    bool bKeepJoined = false;
    // At least two battalions are needed because the half is rounded down: for one battalion it
    // would be 0, and the test would pass with none holding. Five battalions need two.
    if (m_nBattalionCount >= 2 && !bWallTarget)
    {
        if ((m_Order.m_nType & REARRANGE_HALF_HOLDING) && nHolding >= m_nBattalionCount / 2)
            bRearrange = true;
        else if (m_bActionReached && (m_Order.m_nType & REARRANGE_ARRIVED))
        {
            bRearrange = nHolding > 0;
            // Arrived with no battalion holding: m_bBattalionsJoined is left as it is, neither
            // joining again nor clearing the flag.
            bKeepJoined = nHolding == 0;
        }
    }
    if (bRearrange)
    {
        if (!m_bBattalionsJoined)
            JoinEngagedBattalions();
    }
    else if (!bKeepJoined)
        m_bBattalionsJoined = false;

    if (m_bBusy)
        return true;
    CheckSituationByOrder(bWallTarget);
    return true;
}

// The three engagement tests look at different perimeters: IsEngagedNear at 0, IsEngagedAround at
// 1 and IsEngagedAhead at 3. Missile types are handled first and return, so they never change
// formation or attack here.
void CDivision::CheckSituationByOrder(bool bWallTarget)
{
    const int32_t nOrderType = m_Order.m_nType;
    if (IsMissileType(m_nDivType))
    {
        if (nOrderType == ORDER_TYPE_MOVE && IsEngagedAround())
        {
            if (m_nFatigue < MISSILE_FRESH_FATIGUE)
                FallBack(true, 1.5);
            else if (m_pArmy)
                m_pArmy->IssueDivisionOrder(
                    this, new COrder(__LINE__, __FILE__, ORDER_TYPE_DEFEND, m_Position, GetFormationID(), m_Facing),
                    true, true, false, false);
        }
        else if (nOrderType == ORDER_TYPE_HOLD && IsEngagedAround() && ++m_nEngageCounter > MISSILE_HOLD_THINKS)
        {
            FallBack(false, 3.0);
            // Setting -1 starts the pause that CheckSituation runs down. Changing the order to
            // defend keeps the next think from counting again under the hold order.
            m_nEngageCounter = -1;
            m_Order.m_nType = ORDER_TYPE_DEFEND;
        }
        return;
    }
    if ((nOrderType == ORDER_TYPE_STAND || nOrderType == ORDER_TYPE_DEFEND) && !bWallTarget)
    {
        if (IsEngagedNear())
        {
            if (m_nDivType == 0)
                ChangeFormation(true, true, -1);
            else if (m_nDivType == 3 || m_nDivType == 4)
                ChangeFormation(false, true, -1);
        }
    }
    else if (nOrderType == ORDER_TYPE_HOLD && IsEngagedAround() && ++m_nEngageCounter > OTHER_HOLD_THINKS)
    {
        FallBack(false, 1.7);
        m_nEngageCounter = -1;
        m_Order.m_nType = ORDER_TYPE_DEFEND;
    }
    else if (nOrderType == ORDER_TYPE_SKIRMISH && IsEngagedAhead())
        AttackPoint(REGROUP_ANYWHERE);
}
