// The walker of the maneuver tables: picks the rows of the formation type in force whose
// conditions hold, turns each into its division, its point and its primitive, and hands it on. The
// tables hold what differs between the formation types; this file is all the code they share.
#include "army/Army.h"
#include "battleplans/ManeuverOrder.h"
#include "divisions/ArmyFormation.h"
#include "divisions/Division.h"

namespace
{
// Where a wing looks for a hostile division to intercept, and the block of sector bands its areas
// of interception cover (rows 0-2 inside, rows 0-4 outside).
struct SWingSearch
{
    int32_t nZone;
    int32_t nBandFrom;
    int32_t nBandTo;
};
constexpr SWingSearch WING_SEARCH_BANDS_0_AND_1 = {CArmy::ZONE_BANDS_0_AND_1, 0, 2};
constexpr SWingSearch WING_SEARCH_BANDS_4_AND_5 = {CArmy::ZONE_BANDS_4_AND_5, 3, 5};
constexpr int32_t INNER_LAST_ROW = 2;
constexpr int32_t OUTER_LAST_ROW = 4;

bool IsStateMet(const CArmy& army, EManeuverWhen eWhen)
{
    switch (eWhen)
    {
    case EManeuverWhen::ALWAYS:
        return true;
    case EManeuverWhen::AI_LEVEL_ABOVE_1:
        return army.m_nAILevel > 1;
    case EManeuverWhen::AI_LEVEL_1_OR_BELOW:
        return army.m_nAILevel <= 1;
    case EManeuverWhen::PLAN_VARIANT_1:
        return army.m_nPlanVariant == 1;
    case EManeuverWhen::PLAN_VARIANT_2:
        return army.m_nPlanVariant == 2;
    case EManeuverWhen::PLAN_VARIANT_NOT_1:
        return army.m_nPlanVariant != 1;
    }
    return false;
}

CDivision* GetPresentDivision(const CArmy& army, int32_t nDivNo)
{
    return army.m_DivList.GetDivision(nDivNo, true, false);
}

// Bit n for each division n of the formation's slots that is present (there, not eliminated).
uint32_t GetPresentDivisions(const CArmy& army)
{
    uint32_t dwPresent = 0;
    for (int32_t n = 0; n < CArmy::FORMATION_SLOTS; ++n)
        if (GetPresentDivision(army, n))
            dwPresent |= 1u << n;
    return dwPresent;
}

// The division's own slot of the formation in force around the army, shifted by (a, b).
CPoint2i GetManeuverPoint(const CArmy& army, int32_t nDivNo, int32_t a, int32_t b)
{
    return army.m_pArmyFormation->GetSlotOffset(nDivNo, army.m_Orientation, 1.0f) + army.m_ptPosition +
           army.m_ptPosOffset + army.GetFacingOffset(a, b);
}

// The wing's remembered hostile division: found once in the wing's zone and kept; one that has been
// eliminated is let go, so that the wing looks for another instead of holding on to it for the rest
// of the battle. The call becomes an interception of it; without one it stays the fallback.
void ResolveInterception(CArmy& army, CArmy::SManeuverCall& call, int32_t nOrderType, CArmy::EManeuverPart part)
{
    const bool bBands01 = part == CArmy::EManeuverPart::WING_BANDS_0_AND_1;
    const SWingSearch& wing = bBands01 ? WING_SEARCH_BANDS_0_AND_1 : WING_SEARCH_BANDS_4_AND_5;
    CDivision*& pTarget = bBands01 ? army.m_pWingTargetBands0And1 : army.m_pWingTargetBands4And5;
    if (pTarget && pTarget->m_bEliminated)
        pTarget = nullptr;
    if (!pTarget)
        pTarget = army.GetNearestEnemyDivInRect(army.m_aZoneRects[wing.nZone], false, true);
    if (!pTarget)
        return;
    call.primitive = {EManeuverPrimitive::INTERCEPT,  0,          {MANEUVER_INTERCEPT_STAND_OFF, 0, 0},
                      MANEUVER_INTERCEPT_FACING_CODE, nOrderType, false};
    call.pEnemy = pTarget;
    call.inner = army.GetSectorRect(wing.nBandFrom, wing.nBandTo, 0, INNER_LAST_ROW);
    call.outer = army.GetSectorRect(wing.nBandFrom, wing.nBandTo, 0, OUTER_LAST_ROW);
}

void IssueManeuverOrder(CArmy& army, const SManeuverOrder& order, CArmy::EManeuverPart part)
{
    CDivision* pDivision = GetPresentDivision(army, order.nDivNo);
    if (!pDivision)
        return;
    CArmy::SManeuverCall call;
    call.pDivision = pDivision;
    call.target = GetManeuverPoint(army, order.nDivNo, order.a, order.b);
    call.primitive = order.primitive;
    if (order.nInterceptOrderType > 0 && part != CArmy::EManeuverPart::CENTRE)
        ResolveInterception(army, call, order.nInterceptOrderType, part);
    army.IssueManeuverCall(call);
}
} // namespace

int32_t CArmy::GetManeuverFormationType() const
{
    return m_pArmyFormationList && m_pArmyFormation ? m_pArmyFormationList->GetFormationType(m_pArmyFormation) : -1;
}

void CArmy::RunManeuverTable(const SManeuverTable& table, EManeuverPart part)
{
    const int32_t nType = GetManeuverFormationType();
    if (nType == -1)
        return;
    // Orders never eliminate a division, so the presence taken once holds for every row.
    const uint32_t dwPresent = GetPresentDivisions(*this);
    for (const SManeuverOrder& order : table.rows)
        if (order.nFormationType == nType && IsStateMet(*this, order.eWhen) && order.presence.IsMetBy(dwPresent))
            IssueManeuverOrder(*this, order, part);
}

void CArmy::IssueManeuverCall(const SManeuverCall& call)
{
    const SManeuverPrimitive& p = call.primitive;
    switch (p.eKind)
    {
    case EManeuverPrimitive::POSITION:
        PositionDivisionAt(call.pDivision, p.nMode, call.target, p.anRange[0], p.nHeading, p.nOrderType,
                           p.bFormationByType);
        break;
    case EManeuverPrimitive::ADVANCE:
        AdvanceDivisionTo(call.pDivision, p.nMode, call.target, p.anRange[0], p.anRange[1], p.anRange[2], p.nHeading,
                          p.nOrderType, p.bFormationByType);
        break;
    case EManeuverPrimitive::POSITION_OR_FALL_BACK:
        PositionDivisionOrFallBack(call.pDivision, p.nMode, call.target, p.anRange[0], p.anRange[1], p.anRange[2],
                                   p.nHeading, p.nOrderType, p.bFormationByType);
        break;
    case EManeuverPrimitive::ORDER_TO_POINT:
        OrderDivisionToPoint(call.pDivision, p.nOrderType, call.target, DIV_STATUS_AI_HOLD, p.nHeading,
                             p.bFormationByType, MANEUVER_POINT_HOLD_STEPS, MANEUVER_POINT_SCATTER, -1, -1);
        break;
    case EManeuverPrimitive::INTERCEPT:
        InterceptEnemyDivision(call.pDivision, call.pEnemy, p.anRange[0], p.nOrderType, call.inner, call.outer,
                               p.nHeading);
        break;
    }
}
