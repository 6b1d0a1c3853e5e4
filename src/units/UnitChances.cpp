// The chances the melee, charge and missile routines draw against: evasion, defence, the hit and
// charge-impact chances, steadiness and disengagement. A chance is an int percentage.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/BattleGlobals.h"
#include "foundation/MathHelpers.h"

#include <algorithm>

namespace
{
// 0.8 as the charge routine keeps it, in single precision.
constexpr double CHARGE_F8 = static_cast<double>(0.8f);
// Frames 0 to 59 after the target was set give no chance to leave it; frame 60 is the first that
// can.
constexpr int32_t TARGET_SETTLE_FRAMES = 59;
constexpr int32_t DISENGAGE_TARGET_DISTANCE = 1000;
constexpr int32_t STEADY_ORDER_RADIUS = 300;

// Blends a chance with the unit's combat factor; the largest term is the product, so a weak factor
// drags down even a good chance. With a = 40 and cf = 1 the result is 0.1 + 12 + 24 = 36.1.
double Combine(double a, double cf)
{
    return 0.1 * cf + 0.3 * a + 0.6 * a * cf;
}

int32_t GetActionDefenceBase(int32_t nCode)
{
    // Code 9 and every code outside 0 to 20 take the default of 50.
    switch (nCode)
    {
    case 1:
    case 7:
        return 40;
    case 2:
    case 8:
    case 13:
        return 15;
    case 3:
        return 90;
    case 6:
    case 10:
    case 12:
    case 14:
    case 16:
    case 20:
        return 30;
    case 11:
        return 77;
    case 0:
    case 4:
    case 5:
    case 15:
    case 17:
    case 18:
    case 19:
        return 5;
    default:
        return 50;
    }
}

// Added to the action's base. The sum can reach 90 + 90 = 180, and GetActionDefenceChance() halves
// it to bring it back to a percentage scale.
int32_t GetOrderDefenceBonus(int32_t nOrderType)
{
    switch (nOrderType)
    {
    case ORDER_CHARGE:
        return 15;
    case ORDER_MOVE:
        return 5;
    case ORDER_STAND_GUARD:
        return 90;
    case ORDER_DEFEND:
        return 70;
    case 2:
    case 4:
    case 8:
    case 32:
    case 64:
    case 256:
    case 1024:
    case 2048:
    case 4096:
        return 30;
    default:
        return 0;
    }
}

double GetOrderHitFactor(int32_t nOrderType)
{
    switch (nOrderType)
    {
    case ORDER_CHARGE:
        return 1.0;
    case ORDER_ATTACK:
        return 1.2;
    case ORDER_MOVE:
        return 0.4;
    case ORDER_STAND_GUARD:
        return 0.85;
    case ORDER_DEFEND:
        return 0.95;
    default:
        return 0.5;
    }
}
} // namespace

int32_t CUnit::GetMissileEvasion() const
{
    int32_t a = 5;
    // Only a unit with at least 80% of its full armour evades by type; below that the 5 stands for
    // all. Type 0 at combat factor 1 gives 52.5 + 15 + 0.1, so 67, and with worn armour 3.5 + 1 +
    // 0.1, so 4.
    if (m_fArmour >= 0.8 * m_fArmourMax)
    {
        switch (m_nUnitType)
        {
        case 0:
        case 1:
        case 2:
            a = 75;
            break;
        case 3:
            a = 60;
            break;
        case 4:
            a = 5;
            break;
        case 5:
            a = 30;
            break;
        case 7:
            a = 25;
            break;
        default:
            a = 1;
            break;
        }
    }
    const double cf = m_fCombatFactor;
    return std::min(95, static_cast<int32_t>(0.7 * a * cf + 0.2 * a + 0.1 * cf));
}

int32_t CUnit::GetActionDefenceChance() const
{
    // A base of 40 and a charge bonus of 15 make 55, halved to 27.5; at combat factor 1 Combine()
    // gives 24.85, returned as 24.
    const int32_t a = GetActionDefenceBase(m_Action.GetType()) + GetOrderDefenceBonus(GetDivisionOrderType());
    const double v = a * 0.5;
    return std::min(97, static_cast<int32_t>(Combine(v, m_fCombatFactor)));
}

int32_t CUnit::GetLeaderHitChance(const CUnit* pTarget) const
{
    const CUnitCommander* pOwn = GetDivisionCommander();
    const CUnitCommander* pOther = pTarget->GetDivisionCommander();
    const int32_t nOwn = pOwn ? pOwn->GetCombatSkill(true) : 0;
    const int32_t nOther = pOther ? pOther->GetCombatSkill(true) : 0;
    // A leader duel depends on the skill gap alone: 70 against 50 is a chance of 20. The lower
    // bound leaves the weaker leader 1 in 100, and a side without a commander counts as skill 0.
    return std::clamp(nOwn - nOther, 1, 95);
}

// Multiplies factors without limiting them, so the result can go far past 100. GetHitChance()
// scales it down and clamps it; don't use it as a percentage directly.
double CUnit::GetHitChanceBase(const CUnit* pTarget) const
{
    double a = m_fConditionFactor * 40.0;
    switch (m_nUnitType)
    {
    case 0:
    case 1:
    case 2:
    case 3:
        if (GetDivisionCommander())
            a *= GetCommandFactor(0.05, m_pDivision->GetDivType()) + 0.5;
        break;
    case 4:
        a *= 0.85;
        break;
    case 5:
        // Type 4 is tested before the mounted kinds, so such a target triples the value whatever
        // IsMountedKind() says of it.
        if (pTarget->m_nUnitType == 4)
            a *= 3.0;
        else if (pTarget->IsMountedKind())
            a *= 0.25;
        break;
    case 7:
        a *= 1.2;
        break;
    case 8:
        a *= 1.5;
        break;
    default:
        a *= 0.7;
        break;
    }
    a *= GetOrderHitFactor(GetDivisionOrderType());
    if (pTarget->IsShooterKind())
        a *= 16.0;
    // A target under a move order is much easier to hit, but action code 7 cuts the gain from
    // eight times to twice. It stacks with the shooter factor: 16 x 8 = 128.
    if (pTarget->GetDivisionOrderType() == ORDER_MOVE)
        a *= pTarget->m_Action.GetType() == 7 ? 2.0 : 8.0;
    return a;
}

int32_t CUnit::GetHitChance(const CUnit* pTarget) const
{
    if (!pTarget)
        return 0;
    // Two leaders skip the whole calculation below, including shock and damage taken.
    if (IsDivisionLeader() && pTarget->IsLeaderUnit())
        return GetLeaderHitChance(pTarget);
    const double a = GetHitChanceBase(pTarget);
    // Shock above 1 turns the value negative, and the clamp at the end then leaves a chance of 1.
    double g = Combine(a, m_fCombatFactor) * (1.0 - m_fShock);
    // The divisor sets how much rank counts. From 36.1 a division leader gets 7.22, a battalion
    // leader 1.8 and anyone else 0.72, which the clamp lifts to 1.
    if (IsDivisionLeader())
        g /= 5.0;
    else if (IsBattalionLeader())
        g /= 20.0;
    else
        g /= 50.0;
    // Each full 10 points of damage the target has taken adds the value once more, five times at
    // most: 37 points give 3, so four times the base.
    const int32_t nDamage = std::min(5, pTarget->m_nDamageTaken / 10);
    // Clamped before the conversion: a unit's shock grows without bound (50 for each hit a shooter
    // takes) and takes the raw value far out of an int's range.
    return static_cast<int32_t>(std::clamp(g + g * nDamage, 1.0, 95.0));
}

int32_t CUnit::GetChargeImpactChance(const CUnit* pTarget, int32_t* pSecond) const
{
    // A null target returns before *pSecond is written, so the caller must give that variable a
    // value first.
    if (!pTarget)
        return 0;
    const double s = pTarget->m_nMomentum;
    const double m = m_nMomentum;
    // The number of sixteenth turns between the two facings: near 0 both face the same way and the
    // charge comes from behind, above 6 they meet head on.
    const int32_t k = m_Facing.GetDirectionDistance16(pTarget->m_Facing);
    // Bracing needs a nearly still target; from momentum 10 up it counts as an ordinary one.
    const bool bBraced = pTarget->IsAntiChargeKind() && pTarget->m_nMomentum < 10;
    int32_t nFirst = 0;
    int32_t nSecond = 0;
    // Running the same way, only the lead in momentum counts, and hardly at that: 60 against 20
    // gives 0.8, cut to 0. A faster target makes the value negative, which the final clamp turns
    // into 0.
    if (k <= 1)
        nFirst = static_cast<int32_t>((m - s) * 0.02);
    else if (k <= 6)
    {
        double dFactor;
        bool bSpecial = false;
        // The wider the angle, the more the target's own momentum adds to the impact. With m = 60
        // and s = 20 the steps give 43, 48 and 54.
        if (k <= 3)
        {
            nFirst = static_cast<int32_t>((m - 0.3 * s) * CHARGE_F8);
            dFactor = 0.85;
        }
        else if (k <= 5)
        {
            nFirst = static_cast<int32_t>(m * CHARGE_F8);
            bSpecial = bBraced;
            dFactor = bSpecial ? 0.9 : 0.75;
        }
        else
        {
            nFirst = static_cast<int32_t>((m + 0.4 * s) * CHARGE_F8);
            bSpecial = bBraced;
            dFactor = bSpecial ? 0.8 : 0.5;
        }
        if (bSpecial || pTarget->IsMountedKind())
            nFirst = MATH_Round(nFirst * dFactor);
    }
    else if (pTarget->IsAntiChargeKind() && m_nUnitType != 5)
    {
        // Head on against an anti-charge target the charger's momentum plays no part in this
        // chance: a standing target gives 15, and 75 is the ceiling.
        nFirst = std::min(pTarget->m_nMomentum + 15, 75);
        nSecond = static_cast<int32_t>((s + m) * CHARGE_F8);
    }
    else
        nFirst = nSecond = static_cast<int32_t>((s + m) * CHARGE_F8);

    if (pTarget->IsLeaderUnit())
    {
        // A leader's vitality softens the impact. Vitality 0, or no commander, keeps half of the
        // chance, and vitality 60 keeps a fifth.
        const CUnitCommander* pCommander = pTarget->m_pBattalion ? pTarget->m_pBattalion->GetCommander() : nullptr;
        const int32_t v = pCommander ? pCommander->GetVitality() : 0;
        nFirst = static_cast<int32_t>((100 - v) * 0.005 * nFirst);
    }
    else if (pTarget->m_nUnitType == 5 || pTarget->IsShooterKind())
        nFirst *= 2;

    // A unit without a division counts as type 0. The second value is taken from nFirst after its
    // scaling, so the order matters: 20 becomes 25 with a second value of 8 for the last-but-one
    // case, while type 0 keeps 20 and also gets 8.
    const int32_t nDivType = m_pDivision ? m_pDivision->GetDivType() : 0;
    if (nDivType == 2)
    {
        const double dCommand = GetCommandFactor(0.05, 2);
        nFirst = MATH_Round(1.5 * dCommand * nFirst);
        nSecond = MATH_Round(1.5 * dCommand * nFirst);
    }
    else if (nDivType != 0)
    {
        nFirst = MATH_Round(1.25 * nFirst);
        nSecond = nFirst / 3;
    }
    else
        nSecond = static_cast<int32_t>(0.4 * nFirst);
    if (pSecond)
        *pSecond = nSecond;
    // Only the returned chance is held to 0 to 90; *pSecond goes out as computed.
    return std::clamp(nFirst, 0, 90);
}

// Callers draw 1 to 100 and the unit breaks when the draw is higher, so 100 can never fail and 50
// fails half the time. The tests run from the firmest case down, and the first match decides.
int32_t CUnit::GetSteadiness(const CUnit* pOther) const
{
    const int32_t nCode = m_Action.GetType();
    if ((m_pBattalion && m_pBattalion->IsShooterType()) || nCode == 5 || nCode == 15 || m_NextOrder.m_nType == 5 ||
        (pOther && pOther->m_nArmyNo == m_nArmyNo))
        return 100;
    if (nCode == 0 || nCode == 2 || nCode == 4 || nCode == 6 || nCode == 17)
        return 100;
    if (!pOther)
        return 100;
    const int32_t nGround = (m_dwState & STATE_ON_WALL) ? 2 : 1;
    // Every value below 100 needs a battlefield on which IsLineBlocked() returns true for the two
    // positions.
    if (!m_pBattlefield || !m_pBattlefield->IsLineBlocked(m_ptPosition, pOther->m_ptPosition, nGround, true))
        return 100;
    // An opponent more than 300 from the point of the next order barely unsettles the unit.
    if (!MATH_IsWithinDistance(pOther->m_ptPosition, m_NextOrder.GetTargetPoint(), STEADY_ORDER_RADIUS))
        return 95;
    if (nCode == 7 || nCode == 14 || nCode == 16 || nCode == 20)
        return 95;
    // A held unit whose battalion has reported its arrival is the least steady: a common one fails
    // 80 draws in 100.
    if (m_bHeld && m_pBattalion && m_pBattalion->IsArrivalReported())
        return IsBattalionLeader() ? 75 : 20;
    return IsBattalionLeader() ? 95 : 50;
}

int32_t CUnit::GetDisengageChance() const
{
    const CAttackableObj* pTarget = m_Action.m_pTargetObject;
    if (!pTarget || m_nDistToDivTarget > DISENGAGE_TARGET_DISTANCE)
        return 100;
    // Distance is measured to the nearest point of attack, not the target's centre; out of reach
    // there is no contact to break.
    if (!MATH_IsWithinDistance(m_ptPosition, pTarget->GetNearestAttackPoint(m_ptPosition), m_nReach))
        return 100;
    if (g_nFrame - m_Action.m_nTargetSetFrame <= TARGET_SETTLE_FRAMES)
        return 0;
    if (m_pDivision && m_pDivision->IsSettled())
        return 1;
    const int32_t nOrder = GetDivisionOrderType();
    // Reaching the final 15 takes a move order, or a regroup order for a unit that does not lead
    // the division.
    if ((nOrder != ORDER_MOVE && nOrder != ORDER_REGROUP) || (nOrder == ORDER_REGROUP && IsDivisionLeader()))
        return 5;
    return 15;
}

CUnit* CUnit::FindNearestEnemyUnit(int32_t nRadius) const
{
    return m_pBattlefield ? CUnitList::GetNearestEnemyOnField(*m_pBattlefield, *this, nRadius) : nullptr;
}
