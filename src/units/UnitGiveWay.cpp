// Whether a unit gives way before an attacker: may it be pushed, how likely it steps back, and how
// likely it holds its ground against a unit that pushes into it.
#include "units/Unit.h"

#include "foundation/MathHelpers.h"
#include "units/UnitActionCodes.h"

#include <algorithm>

namespace
{
// A charging unit faster than this (velocity times speed scale) cannot be pushed.
constexpr double UNPUSHABLE_CHARGE_SPEED = 400.0;

// Lower morale makes a unit easier to drive back. The upper bounds are exclusive, so a morale of
// exactly 1000 gives 40, not 50.
int32_t GiveWayMoraleBonus(double dMorale)
{
    if (dMorale < 1000)
        return 50;
    if (dMorale < 1250)
        return 40;
    if (dMorale < 1500)
        return 30;
    if (dMorale < 2000)
        return 20;
    if (dMorale < 3000)
        return 10;
    return 0;
}

bool IsSteadyAction(int32_t a)
{
    return a == 2 || a == 4 || a == 6 || a == 12 || a == 13;
}

// The hold chance of a unit whose division is neither moving nor regrouping, by its queued order.
int32_t HoldChanceByQueuedOrder(int32_t b)
{
    switch (b)
    {
    case 1:
    case 7:
        return 5;
    case 4:
    case 5:
    case 9:
    case 16:
    case 17:
        return 0;
    case 6:
    case 12:
    case 14:
    case 15:
        return 40;
    case 19:
        return 100;
    default:
        // Remaining order types up to 19 get a middling chance, and those above it get none.
        return b <= 19 ? 30 : 0;
    }
}
} // namespace

bool CUnit::IsPushable(bool bSourceIsMounted) const
{
    if (m_dwState & (STATE_CLIMBS | STATE_FALLS))
        return false;
    // Riders yield only to other riders.
    if (IsMountedKind() && !bSourceIsMounted)
        return false;
    const int32_t a = m_Action.GetType();
    if (a != ACTION_CHARGE && a != 14)
        return !m_bEliminated && m_nHealth > 0;
    // A charge is judged by its speed alone: a slow one can be pushed, one at 400 or more cannot.
    // Action 14 falls through to the refusal below.
    if (a == ACTION_CHARGE)
        return m_vVelocity.GetLength() * m_fSpeedScale < UNPUSHABLE_CHARGE_SPEED;
    return false;
}

// An attacker of type 4 with morale 2500 against a unit with morale 1800 gives 25 + 20 + 7 = 52.
// Within the attacker's reach this becomes 102, which is capped at 95, so giving way is never
// certain; action 3 would lower the 52 to 2.
int32_t CUnit::GetGiveWayChance(const CUnit* pAttacker, int32_t nDistance) const
{
    if (!pAttacker)
        return 0;
    int32_t nBase = 0;
    // A type 4 attacker facing a type 5 unit does not get the 25 and is judged by the mounted test
    // instead.
    if (pAttacker->m_nUnitType == 4 && m_nUnitType != 5)
        nBase = 25;
    else if (pAttacker->IsMountedKind())
        nBase = 50;
    const int32_t e = nBase + GiveWayMoraleBonus(m_fMorale);
    int32_t r = static_cast<int32_t>((pAttacker->m_fMorale - m_fMorale) / 100.0 + e);
    if (nDistance < pAttacker->m_nReach)
        r += 50;
    if (m_Action.GetType() == 3)
        r -= 50;
    return std::clamp(r, 0, 95);
}

// The tests run from the strongest claim to the weakest, and the first match decides. Fleeing
// comes before the held flag, so a held unit in flight still gets 100.
int32_t CUnit::GetHoldChance(const CUnit* pTarget) const
{
    const int32_t a = m_Action.GetType();
    const int32_t b = m_NextOrder.m_nType;
    if (a == ACTION_FLEE || a == 15 || a == 17 || m_bEliminated || b == ACTION_FLEE)
        return 100;
    if (m_bHeld)
        return 0;
    // A leader that has all but reached its destination lets others push through.
    if (a == 0 && IsLeaderUnit() &&
        MATH_IsWithinDistance(m_ptPosition, m_Action.m_ptTarget, static_cast<int32_t>(m_fSpeed) + m_nArriveRadius))
        return 0;
    // The divisions are whole: a base chance of 300 and health of 150 give 30 + 10 + 5 = 45 here,
    // and 30 + 15 + 15 = 60 for the two actions below.
    if (a == 14)
        return std::min(95, m_nBaseChance / 10 + m_nHealth / 15 + 5);
    if (a == 16 || a == 20)
        return std::min(95, m_nBaseChance / 10 + m_nHealth / 10 + 15);
    // The tests above work without a target; everything below reads it, including
    // GetHoldChanceInPlace, which does not check again.
    if (!pTarget)
        return 0;
    if (m_nDistToDivTarget > 1000 && m_Facing.GetDirectionDistance16(pTarget->m_Facing) < 6)
        return 0;
    if (pTarget->IsMountedKind() && pTarget->m_Action.GetType() == ACTION_CHARGE &&
        pTarget->m_vVelocity.GetLength() * pTarget->m_fSpeedScale > m_vVelocity.GetLength() * m_fSpeedScale)
        return 5;
    const int32_t t = GetDivisionOrderType();
    const int32_t n = m_nStuckCount;
    const int32_t d = m_nDamageTaken;
    // Order types are tested as bits, so the unset value has to be ruled out first. Moving is
    // tested before regrouping and wins if both bits are set.
    if (t != ORDER_UNSET && (t & ORDER_MOVE))
    {
        if (IsSteadyAction(a) || b == 4)
            return n < 7 ? 90 : 65;
        if (n <= 6)
        {
            if (!IsLeaderUnit() || (m_pBattalion && m_pBattalion->IsShooterType()))
                return 60;
            return m_nHealth < 120 ? 90 : 80;
        }
        // Once a moving unit has been stuck for seven counts or more, any damage taken drops its
        // chance from 60 to 10.
        return d < 1 ? 60 : 10;
    }
    if (t == ORDER_UNSET || !(t & ORDER_REGROUP))
        return GetHoldChanceInPlace(pTarget, a, b, t);
    if (IsLeaderUnit())
        return n < 7 ? 100 : (d < 1 ? 85 : 30);
    if (n < 7)
        return 90;
    return d < 1 ? 60 : 10;
}

int32_t CUnit::GetHoldChanceInPlace(const CUnit* pTarget, int32_t a, int32_t b, int32_t t) const
{
    int32_t r = 0;
    if (IsSteadyAction(a) || b == 4)
        r = m_nStuckCount < 7 ? 90 : 65;
    else if (a == ACTION_MELEE)
        r = (IsMountedKind() && IsLeaderUnit()) ? 85 : 70;
    else
        r = HoldChanceByQueuedOrder(b);
    const bool bTargetCharges = pTarget->GetDivisionOrderType() == ORDER_CHARGE && pTarget->m_pBattalion &&
                                pTarget->m_pBattalion->HasChargeFlag();
    // A base of 70 becomes 77 when the target fails the order target test or charges. Otherwise it
    // becomes 17 against a leader met face to face, 35 against other targets if the own battalion
    // has no charge flag, and 11 against an anti-charge unit not taken from behind.
    if (!IsNearerOrderTarget(pTarget->m_ptPosition, 0) || bTargetCharges)
        r = static_cast<int32_t>(1.1 * r);
    else if (!pTarget->IsAntiChargeKind() || pTarget->IsBehind(*this))
    {
        if (pTarget->IsLeaderUnit() && IsFacingOpposite(*pTarget))
            r = r / 4;
        else if (!m_pBattalion || !m_pBattalion->HasChargeFlag())
            r = static_cast<int32_t>(0.5 * r);
    }
    else
        r = r / 6;
    if (a != 4)
    {
        // Damage is taken off before the charge bonus: 35 with 40 damage is 27, and a charge order
        // raises that to 35. The result is not clamped, so it can leave the range from 0 to 100.
        r -= m_nDamageTaken / 5;
        if (t != ORDER_UNSET && (t & ORDER_CHARGE))
            r = static_cast<int32_t>(1.3 * r);
    }
    return r;
}
