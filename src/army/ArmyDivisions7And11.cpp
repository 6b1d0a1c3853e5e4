// Divisions 7 and 11 stand apart from the army's line: while both are there they hold points tied
// to the formation's slots, chosen by the stance; the one that is left is used more boldly, as the
// plan variant says.
#include "army/Army.h"
#include "army/ArmyGeometry.h"

#include "divisions/ArmyFormation.h"
#include "divisions/Division.h"
#include "foundation/MathHelpers.h"
#include "units/OrderTypes.h"

#include <cstddef>

namespace
{
constexpr int32_t FIRST_APART_DIVISION = 7;
constexpr int32_t SECOND_APART_DIVISION = 11;
// A division carrying either engagement mark counts as absent.
constexpr DWORD ABSENT_STATUS = CDivision::STATUS_ENGAGED_MASK;
// Plan variant 1 waits for contact; no variant acts on a field whose fronts lie this far apart.
constexpr double CONTACT_ENGAGEMENT_LEVEL = 0.05;
constexpr int32_t MAX_FRONT_GAP = 1500;
// The hostile general counts as a kind-2 target only in the rows of the grid near the army.
constexpr int32_t GENERAL_TARGET_LAST_ROW = 4;
// The remaining division charges a target nearer than this, and attacks one farther away.
constexpr int32_t REMAINING_DIVISION_CHARGE_DISTANCE = 1000;
constexpr int32_t INTERCEPT_STAND_OFF = 800;

// The stance sets: the right wing is tested before the left, which shares bits with it.
enum class EStanceSet
{
    RightWing = 0,
    LeftWing,
    Centre,
    None,
};
constexpr int32_t RIGHT_WING_STANCES = 0x2b2;
constexpr int32_t LEFT_WING_STANCES = 0x16a;
constexpr int32_t ANY_MOVING_STANCE = 0x3fe;

EStanceSet GetStanceSet(int32_t nStance)
{
    if (nStance & RIGHT_WING_STANCES)
        return EStanceSet::RightWing;
    if (nStance & LEFT_WING_STANCES)
        return EStanceSet::LeftWing;
    if (nStance & ANY_MOVING_STANCE)
        return EStanceSet::Centre;
    return EStanceSet::None;
}

// Where a division goes: slot k of the formation with a facing-relative offset (a, b), the side
// mode, search range and order type of the positioning.
struct SApartPlacement
{
    int32_t nSlot;
    int32_t a;
    int32_t b;
    int32_t nSideMode;
    int32_t nRange;
    int32_t nOrderType;
};

// Both divisions present: division 7's and division 11's places, by stance set (the rows in the
// order of EStanceSet).
constexpr SApartPlacement BOTH_PRESENT[4][2] = {
    {{3, -600, 100, 0, 1000, ORDER_ATTACK}, {3, 0, 600, 0, 1000, ORDER_ATTACK}},
    {{2, 600, 100, 2, 1000, ORDER_ATTACK}, {2, 0, 600, 2, 1000, ORDER_ATTACK}},
    {{4, 0, 600, 1, 1000, ORDER_ATTACK}, {8, 0, 600, 1, 1000, ORDER_ATTACK}},
    {{0, 0, 0, 1, 1000, ORDER_ATTACK}, {0, 0, 0, 1, 1000, ORDER_ATTACK}},
};

// One division left in plan variant 1: its place by stance set (rows as above).
constexpr SApartPlacement ALONE_VARIANT_1[4] = {
    {3, 0, 1000, 0, 1000, ORDER_ATTACK},
    {2, 0, 1000, 2, 1000, ORDER_ATTACK},
    {1, 0, 1000, 1, 1000, ORDER_ATTACK},
    {0, 0, 0, 1, 1200, ORDER_CHARGE},
};

// The general's slot, where the one left in plan variant 2 goes without a stance.
constexpr SApartPlacement ALONE_VARIANT_2_NO_STANCE = {0, 0, 0, 1, 1000, ORDER_CHARGE};

// Plan variant 2 without a target: the advance toward the attack target.
constexpr int32_t ADVANCE_MODE = 1;
constexpr int32_t ADVANCE_NEAR = 600;
constexpr int32_t ADVANCE_ENGAGE = 800;
constexpr int32_t ADVANCE_SEARCH = 1200;

CDivision* GetPresentApartDivision(const CArmy& army, int32_t nDivNo)
{
    CDivision* pDivision = army.m_DivList.GetDivision(nDivNo, true, false);
    return pDivision && (pDivision->m_dwStatusFlags & ABSENT_STATUS) == 0 ? pDivision : nullptr;
}

// Slot k of the formation in force around the army's position, moved by the facing-relative
// offset (a, b); false without a formation, whose slots then give no point.
bool GetSlotPoint(const CArmy& army, int32_t nSlot, int32_t a, int32_t b, CPoint2i& out)
{
    if (!army.m_pArmyFormation)
        return false;
    out = army.m_ptPosition + army.m_ptPosOffset +
          army.m_pArmyFormation->GetSlotOffset(nSlot, army.m_Orientation, 1.0f) + army.GetFacingOffset(a, b);
    return true;
}

void PlaceDivision(CArmy& army, CDivision* pDivision, const SApartPlacement& placement)
{
    CPoint2i point;
    if (GetSlotPoint(army, placement.nSlot, placement.a, placement.b, point))
        army.PositionDivisionAt(pDivision, placement.nSideMode, point, placement.nRange, 0, placement.nOrderType,
                                false);
}

// Plan variant 2: the division left goes after a target in its wing's bands, or the strongest
// hostile division anywhere, or advances toward the attack target.
void SendLastDivision(CArmy& army, CDivision* pDivision, EStanceSet set)
{
    pDivision->m_dwStatusFlags &= ~CArmy::DIV_STATUS_AI_HOLD;
    if (set == EStanceSet::None)
    {
        PlaceDivision(army, pDivision, ALONE_VARIANT_2_NO_STANCE);
        return;
    }
    CDivision* pTarget = set == EStanceSet::RightWing  ? army.FindTargetDivInBands4And5(false, false)
                         : set == EStanceSet::LeftWing ? army.FindTargetDivInBands0And1(false, false)
                                                       : army.FindTargetDivInBands2And3(false, false);
    if (!pTarget)
        pTarget = army.GetStrongestEnemyDivInRect(army.m_aZoneRects[CArmy::ZONE_WHOLE_GRID], false, false);
    if (pTarget)
        army.OrderDivisionToDivision(pDivision, pTarget, ORDER_CHARGE);
    else
        army.AdvanceDivisionTo(pDivision, ADVANCE_MODE, army.GetAttackTargetPoint(pDivision->GetPosition()),
                               ADVANCE_NEAR, ADVANCE_ENGAGE, ADVANCE_SEARCH, 0, ORDER_CHARGE, false);
}

// Plan variants 3 to 5: the division left keeps after one hostile division until it is eliminated.
void PursueWithLastDivision(CArmy& army, CDivision* pDivision, EStanceSet set)
{
    CDivision*& pTarget = army.m_pDiv7Or11Target;
    if (!pTarget)
    {
        const CRect2i& whole = army.m_aZoneRects[CArmy::ZONE_WHOLE_GRID];
        pTarget = army.FindStrongestEnemyKind2Division();
        if (!pTarget)
            pTarget = army.GetStrongestEnemyDivInRect(whole, false, true);
        if (!pTarget)
            pTarget = army.GetStrongestEnemyDivInRect(whole, false, false);
        if (!pTarget)
            return;
    }
    // Once the target is eliminated the division is free for the army again, and the next call
    // chooses a new target.
    if (pTarget->m_bEliminated)
    {
        pTarget = nullptr;
        pDivision->m_dwStatusFlags &= ~CArmy::DIV_STATUS_AI_HOLD;
        return;
    }
    pDivision->m_dwStatusFlags &= CArmy::DIV_STATUS_AI_HOLD;
    if (set != EStanceSet::None)
    {
        const bool bNear =
            MATH_IsWithinDistance(pDivision->GetPosition(), pTarget->GetPosition(), REMAINING_DIVISION_CHARGE_DISTANCE);
        army.OrderDivisionToDivision(pDivision, pTarget, bNear ? ORDER_CHARGE : ORDER_ATTACK);
        return;
    }
    army.InterceptEnemyDivision(pDivision, pTarget, INTERCEPT_STAND_OFF, ORDER_CHARGE, army.GetSectorRect(2, 3, 0, 2),
                                army.GetSectorRect(0, LAST_BAND, 0, 5), 0);
}
} // namespace

void CArmy::ManeuverDivisions7And11()
{
    if (m_nPlanVariant < 2)
    {
        if (m_dEngagementLevel < 0.0)
            CalculateEngLvl();
        if (m_dEngagementLevel < CONTACT_ENGAGEMENT_LEVEL)
            return;
    }
    if (m_Situation.m_nMaxValueG > MAX_FRONT_GAP)
        return;
    CDivision* pFirst = GetPresentApartDivision(*this, FIRST_APART_DIVISION);
    CDivision* pSecond = GetPresentApartDivision(*this, SECOND_APART_DIVISION);
    const EStanceSet set = GetStanceSet(m_nStance);
    const auto nSet = static_cast<std::size_t>(set);
    if (pFirst && pSecond)
    {
        PlaceDivision(*this, pFirst, BOTH_PRESENT[nSet][0]);
        PlaceDivision(*this, pSecond, BOTH_PRESENT[nSet][1]);
        return;
    }
    CDivision* pLeft = pFirst ? pFirst : pSecond;
    if (!pLeft)
        return;
    switch (m_nPlanVariant)
    {
    case 1:
        pLeft->m_dwStatusFlags &= ~DIV_STATUS_AI_HOLD;
        PlaceDivision(*this, pLeft, ALONE_VARIANT_1[nSet]);
        break;
    case 2:
        SendLastDivision(*this, pLeft, set);
        break;
    case 3:
    case 4:
    case 5:
        PursueWithLastDivision(*this, pLeft, set);
        break;
    default:
        break;
    }
}

CDivision* CArmy::FindStrongestEnemyKind2Division() const
{
    CDivList enemies;
    GetEnemyDivisions(enemies, true, true, true);
    const CRect2i generalArea = GetSectorRect(0, LAST_BAND, 0, GENERAL_TARGET_LAST_ROW);
    CDivision* pBest = nullptr;
    int32_t nBest = 0;
    for (CDivision* pDivision : enemies)
    {
        if (pDivision->m_nDivType != 2 || pDivision->m_bEliminated ||
            pDivision->m_nArrivalFrame != CDivision::ARRIVAL_PRESENT)
            continue;
        if (pDivision->m_nDivNo == 0 && !generalArea.Contains(pDivision->GetPosition()))
            continue;
        const int32_t nStrength = pDivision->GetStrength(true, true);
        if (!pBest || nStrength > nBest)
        {
            pBest = pDivision;
            nBest = nStrength;
        }
    }
    return pBest;
}
