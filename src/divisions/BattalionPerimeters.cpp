// The battalion's six perimeters, the unit lists the army's intelligence pass fills into them, and
// the threat tests that read those lists.
#include "divisions/Battalion.h"

#include "battlefield/Battlefield.h"
#include "divisions/DivisionGeometry.h"
#include "divisions/Truncation.h"
#include "divisions/UnitSeenSet.h"
#include "units/Unit.h"

#include <cstdlib>

namespace
{
// Every perimeter is at least this wide and high before it is projected.
constexpr int32_t MIN_PROJECTED_SIDE = 200;
// The own ground is widened to 200 only when a side is below 150.
constexpr int32_t OWN_GROUND_WIDEN_BELOW = 150;
// A diagonal step moves the rectangle by 0.7 of its width and 0.7 of its height. For a 200 by 200
// base that is 140 and 140, about 198 in a straight line, so it travels nearly as far as the full
// 200 of a straight step.
constexpr double DIAGONAL_STEP = 0.7;
// Multiplies the step of the far copy before the scale does, so at scale 1.0 a 200 step becomes
// 220 and the far copy lies a little beyond the near one.
constexpr double FAR_STEP = 1.1;
// Division formations that shrink the rear and the flanks.
constexpr int32_t FORMATION_SHRINK_ALL = 8;
constexpr int32_t FORMATION_SHRINK_ALL_2 = -999;
constexpr int32_t FORMATION_SHRINK_FLANKS = 19;
// The most friends near a perimeter that still leave it threatened, and the friends-per-hostile
// ratio below which it is.
constexpr int32_t MAX_FRIENDS_FOR_THREAT = 20;
constexpr int32_t FRIENDS_PER_HOSTILE = 3;

// Order-type classes of the perimeter table.
enum EOrderClass
{
    ORDER_CLASS_A,
    ORDER_CLASS_B,
    ORDER_CLASS_C,
    ORDER_CLASS_D,
    ORDER_CLASS_E,
    ORDER_CLASS_F,
    ORDER_CLASS_G,
};

// Matches the whole value, not single bits, so a combination of order flags falls into the default
// class. The values 4 and 0x20000 are the charge and advance orders of the route legs, and 32 and
// 256 are their regroup and plain move orders.
EOrderClass GetOrderClass(int32_t nOrderType)
{
    switch (nOrderType)
    {
    case 2:
        return ORDER_CLASS_A;
    case 4:
    case 0x20000:
        return ORDER_CLASS_B;
    case 8:
        return ORDER_CLASS_C;
    case 32:
    case 256:
        return ORDER_CLASS_D;
    case 0x800:
        return ORDER_CLASS_E;
    case 0x10000:
        return ORDER_CLASS_F;
    default:
        return ORDER_CLASS_G;
    }
}

// The light values: o for the reach ahead, t for the rear, u and v for the flanks.
struct SLight
{
    double o, t, u, v;
};

// Only classes A and B depend on light and division formation; the other rows are fixed numbers.
// Those fixed rows also set the flag that keeps the far front as a detached rectangle instead of
// joining it to the near one.
bool GetScalesOfFootBattalion(EOrderClass c, const SLight& l, CBattalion::SPerimeterScales* p)
{
    switch (c)
    {
    case ORDER_CLASS_A:
        *p = {1.6 * l.o, false, l.o, 0.6 * l.t, 0.7 * l.u, 0.7 * l.v};
        return true;
    case ORDER_CLASS_B:
        *p = {1.6 * l.o, false, l.o, 0.5 * l.t, 0.3 * l.u, 0.3 * l.v};
        return true;
    case ORDER_CLASS_C:
        *p = {1.25, true, 1.0, 0.8, 2.0, 2.0};
        return true;
    case ORDER_CLASS_D:
        *p = {0.5, true, 0.3, 0.2, 0.2, 0.2};
        return true;
    case ORDER_CLASS_E:
        *p = {1.0, true, 0.6, 0.3, 0.5, 0.5};
        return true;
    case ORDER_CLASS_F:
        *p = {1.2, true, 0.7, 0.8, 1.0, 1.0};
        return true;
    // Differs from class C only in the flanks, which reach 1.0 here and 2.0 there.
    default:
        *p = {1.25, true, 1.0, 0.8, 1.0, 1.0};
        return true;
    }
}

// No row sets the detached flag, so the far front of these types always includes the ground
// directly ahead. Besides A and B, class F also follows the light values here, unlike its foot
// counterpart.
bool GetScalesOfMountedBattalion(EOrderClass c, const SLight& l, CBattalion::SPerimeterScales* p)
{
    switch (c)
    {
    case ORDER_CLASS_A:
        *p = {3.5 * l.o, false, 1.4 * l.o, 0.3 * l.t, 0.6 * l.u, 0.6 * l.v};
        return true;
    case ORDER_CLASS_B:
        *p = {3.5 * l.o, false, 1.5 * l.o, 0.3 * l.t, 0.3 * l.u, 0.3 * l.v};
        return true;
    case ORDER_CLASS_C:
        *p = {2.0, false, 1.4, 0.7, 2.0, 2.0};
        return true;
    case ORDER_CLASS_D:
        *p = {0.5, false, 0.3, 0.2, 0.2, 0.2};
        return true;
    case ORDER_CLASS_E:
        *p = {1.0, false, 0.6, 0.3, 0.5, 0.5};
        return true;
    case ORDER_CLASS_F:
        *p = {1.2 * l.o, false, 0.5 * l.o, 0.8 * l.t, l.u, l.v};
        return true;
    default:
        *p = {2.5, false, 1.4, 1.0, 1.3, 1.3};
        return true;
    }
}

// Takes no light values, so neither darkness nor the division's formation changes what these types
// watch. Every class but F gets the long reach of 6.0.
bool GetScalesOfShooterBattalion(EOrderClass c, CBattalion::SPerimeterScales* p)
{
    if (c == ORDER_CLASS_F)
        *p = {1.7, false, 1.0, 0.8, 1.0, 1.0};
    else
        *p = {6.0, false, 3.0, 1.0, 1.2, 1.2};
    return true;
}
} // namespace

// Returns false, leaving pScales unwritten, for a battalion type outside the three groups, so
// callers must test the result before reading the scales.
bool CBattalion::GetPerimeterScales(int32_t nBattalionType, int32_t nOrderType, double dLight, int32_t nDivFormationID,
                                    SPerimeterScales* pScales)
{
    SLight light;
    // The added 0.1 keeps some reach even when the light factor is 0.
    light.o = dLight + 0.1;
    light.t = light.u = light.v = light.o;
    // The reach ahead stays as it is; only rear and flanks shrink. With light 1.0, o is 1.1: the
    // first two formations give 0.22 for rear and flanks, the third 0.88 for the rear and 0.33 for
    // the flanks. A class A foot battalion in the third then has a rear scale of 0.6 * 0.88 =
    // 0.528.
    if (nDivFormationID == FORMATION_SHRINK_ALL || nDivFormationID == FORMATION_SHRINK_ALL_2)
        light.t = light.u = light.v = 0.2 * light.o;
    else if (nDivFormationID == FORMATION_SHRINK_FLANKS)
    {
        light.t = 0.8 * light.o;
        light.u = light.v = 0.3 * light.o;
    }
    const EOrderClass orderClass = GetOrderClass(nOrderType);
    switch (nBattalionType)
    {
    case 0:
    case 1:
        return GetScalesOfFootBattalion(orderClass, light, pScales);
    case 2:
    case 4:
    case 7:
        return GetScalesOfMountedBattalion(orderClass, light, pScales);
    case 3:
    case 6:
        return GetScalesOfShooterBattalion(orderClass, pScales);
    default:
        return false;
    }
}

void CBattalion::ClearPerimeterLists()
{
    for (int32_t k = 0; k < PERIMETER_COUNT; ++k)
        for (int32_t p = 0; p < PERIMETER_PARTS; ++p)
        {
            m_aHostileUnits[k][p].DeleteAll(false);
            m_aFriendlyUnits[k][p].DeleteAll(false);
        }
}

// Starts a new pass: empties the lists, then lays out the six rectangles that AddToPerimeterLists
// tests units against. An eliminated battalion returns before the clearing and keeps both its
// lists and its rectangles.
void CBattalion::SetPerimeters(CRect2i base)
{
    if (m_bEliminated)
        return;
    // The lists are views of the last pass: emptied before anything else, so that a battalion whose
    // rectangles cannot be worked out is seen with nothing around it.
    ClearPerimeterLists();
    // Catches a rectangle without extent anywhere on the map, whereas the helpers below replace
    // only one whose values are all zero.
    if (base.bottom == base.top && base.left == base.right)
        base = GetBattalionConcentrationRect();

    // Without an army the light counts as full, and without a division the formation is -1, which
    // matches none of the shrinking formations.
    const double dLight = m_pArmy ? m_pArmy->GetLightFactor() : 1.0;
    const int32_t nFormationID = m_pDivision ? m_pDivision->GetFormationID() : -1;
    SPerimeterScales scales;
    if (!GetPerimeterScales(m_nBattalionType, m_StandingOrder.m_nType, dLight, nFormationID, &scales))
        return; // a battalion type without perimeters keeps its rectangles

    // Directions relative to the expected facing, in eighths of a turn.
    const COrientation ahead(8, 0), right(8, 2), behind(8, 4), left(8, 6);
    // Read once and handed to each projection, so that all the projected perimeters of a pass
    // share the same facing.
    const COrientation expected = GetExpectedFacing();
    SetPerimeter(PERIMETER_FAR_FRONT,
                 GetProjectedRect(ahead, expected, scales.m_dFarFront, scales.m_bFarFrontAlone, base));
    SetPerimeter(PERIMETER_FRONT, GetProjectedRect(ahead, expected, scales.m_dFront, false, base));
    SetPerimeter(PERIMETER_OWN_GROUND, GetOwnGroundRect(base));
    SetPerimeter(PERIMETER_REAR, GetProjectedRect(behind, expected, scales.m_dRear, false, base));
    SetPerimeter(PERIMETER_LEFT, GetProjectedRect(left, expected, scales.m_dLeft, false, base));
    SetPerimeter(PERIMETER_RIGHT, GetProjectedRect(right, expected, scales.m_dRight, false, base));
}

// Only the three parts are stored, not the whole rectangle; GetPerimeterRect puts it together
// again from them.
void CBattalion::SetPerimeter(int32_t k, const CRect2i& rc)
{
    CRect2i* parts = m_aPerimeters[k];
    // The parts follow the battalion's present facing, whatever direction the perimeter was
    // projected in.
    CBattlefield::SplitRectIntoFlanks(rc, m_Orientation, &parts[0], &parts[1], &parts[2]);
}

CRect2i CBattalion::GetProjectedRect(const COrientation& relative, double dScale, bool bAlone, CRect2i base) const
{
    return GetProjectedRect(relative, GetExpectedFacing(), dScale, bAlone, base);
}

CRect2i CBattalion::GetProjectedRect(const COrientation& relative, const COrientation& expected, double dScale,
                                     bool bAlone, CRect2i base) const
{
    COrientation direction;
    direction.SetAngle(relative.GetAngle() + expected.GetAngle());
    if (IsAllZero(base))
        base = GetBattalionConcentrationRect();
    // Half of what is missing goes to each side: a width of 120 is inflated by 40. Width and
    // height are handled separately.
    if (std::abs(base.right - base.left) < MIN_PROJECTED_SIDE)
        base.Inflate((MIN_PROJECTED_SIDE - std::abs(base.right - base.left)) / 2, 0);
    if (std::abs(base.top - base.bottom) < MIN_PROJECTED_SIDE)
        base.Inflate(0, (MIN_PROJECTED_SIDE - std::abs(base.top - base.bottom)) / 2);
    // Measured after the widening, because these sizes are also the length of the step: a
    // battalion only 80 wide still projects 200 sideways.
    const int32_t w = std::abs(base.right - base.left);
    const int32_t h = std::abs(base.top - base.bottom);

    int32_t dx = 0, dy = 0;
    // Eighths of a turn, clockwise from 0, where y decreases; 2 is toward greater x. The right of
    // a battalion expected to face 2 is direction 4, which adds the height to y.
    switch (direction.GetDirection(8, false))
    {
    case 0:
        dy = -h;
        break;
    case 1:
        dx = Trunc(DIAGONAL_STEP * w);
        dy = Trunc(-DIAGONAL_STEP * h);
        break;
    case 2:
        dx = w;
        break;
    case 3:
        dx = Trunc(DIAGONAL_STEP * w);
        dy = Trunc(DIAGONAL_STEP * h);
        break;
    case 4:
        dy = h;
        break;
    case 5:
        dx = Trunc(-DIAGONAL_STEP * w);
        dy = Trunc(DIAGONAL_STEP * h);
        break;
    case 6:
        dx = -w;
        break;
    default:
        dx = Trunc(-DIAGONAL_STEP * w);
        dy = Trunc(-DIAGONAL_STEP * h);
        break;
    }
    const CRect2i rcNear = base.GetOffsetBy(CPoint2i(dx, dy));
    // With a 200 by 200 base at y 0 to 200, direction 0 and scale 1.25, the shift is -275 and the
    // far copy covers y -275 to -75. Taken alone, it leaves a gap of 75 before the base; joined
    // with the near copy, the perimeter covers -275 to 0.
    const CRect2i rcFar = base.GetOffsetBy(CPoint2i(Trunc(dx * FAR_STEP * dScale), Trunc(dy * FAR_STEP * dScale)));
    return bAlone ? rcFar : rcNear.GetUnion(rcFar);
}

CRect2i CBattalion::GetOwnGroundRect(CRect2i base) const
{
    if (IsAllZero(base))
        base = GetBattalionConcentrationRect();
    // A side of 140 is inflated by 30 each way to 200, while one of 160 stays at 160. The ground a
    // battalion stands on is thus enlarged less readily than a projected perimeter.
    if (std::abs(base.right - base.left) < OWN_GROUND_WIDEN_BELOW)
        base.Inflate((MIN_PROJECTED_SIDE - std::abs(base.right - base.left)) / 2, 0);
    if (std::abs(base.top - base.bottom) < OWN_GROUND_WIDEN_BELOW)
        base.Inflate(0, (MIN_PROJECTED_SIDE - std::abs(base.top - base.bottom)) / 2);
    return base;
}

CRect2i CBattalion::GetPerimeterRect(int32_t k) const
{
    return m_aPerimeters[k][0].GetUnion(m_aPerimeters[k][1]).GetUnion(m_aPerimeters[k][2]);
}

CRect2i CBattalion::GetFrontPerimeterRect() const
{
    return GetPerimeterRect(PERIMETER_FRONT);
}

CRect2i CBattalion::GetOwnGroundPerimeterRect() const
{
    return GetPerimeterRect(PERIMETER_OWN_GROUND);
}

CRect2i CBattalion::GetFarFrontPerimeterRect() const
{
    return GetPerimeterRect(PERIMETER_FAR_FRONT);
}

// Files the unit under every part that contains its centre, so where perimeters overlap one unit
// appears in several of them. It does not check whether the unit is eliminated; FillPerimeterLists
// does that beforehand.
void CBattalion::AddToPerimeterLists(CUnit* pUnit)
{
    if (!pUnit || m_bEliminated)
        return;
    const CPoint2i centre = pUnit->GetBoundingRect().GetCenter();
    const CBattlefieldArmy* pArmy = pUnit->GetArmy();
    // Anything not allied goes to the hostile lists, including a unit that has no army.
    const bool bFriendly = pArmy && pArmy->GetRelation(m_nArmyIndex) == CBattlefieldArmy::RELATION_ALLIED;
    for (int32_t k = 0; k < PERIMETER_COUNT; ++k)
        for (int32_t p = 0; p < PERIMETER_PARTS; ++p)
            if (m_aPerimeters[k][p].Contains(centre))
                (bFriendly ? m_aFriendlyUnits : m_aHostileUnits)[k][p].AddTail(pUnit);
}

// Only appends. SetPerimeters must run before it in each pass, both to empty the lists and to set
// the rectangles that the units are tested against.
void CBattalion::FillPerimeterLists(const CUnitList& units)
{
    for (CUnit* pUnit : units)
        if (pUnit && !pUnit->m_bEliminated)
            AddToPerimeterLists(pUnit);
}

int32_t CBattalion::CountPerimeterUnits(const CUnitList (&lists)[PERIMETER_COUNT][PERIMETER_PARTS], int32_t k)
{
    int32_t n = 0;
    for (int32_t p = 0; p < PERIMETER_PARTS; ++p)
        n += lists[k][p].GetCount(false, false, CUnitList::GROUND_ANY);
    return n;
}

// The ratio is an integer division: against 3 hostiles, 8 friends give 2 and the threat stands,
// while 9 give 3 and end it. More than 20 friends end it whatever the ratio. The test for more
// than 0 hostiles must stay ahead of the division, since a threshold of 0 would let 0 through.
bool CBattalion::IsOutnumberedByHostiles(int32_t nHostiles, int32_t nFriends) const
{
    // Hostiles at or above the threshold, and too few friends about to deal with them.
    return nHostiles >= m_nHostileThreshold && nHostiles > 0 && nFriends <= MAX_FRIENDS_FOR_THREAT &&
           nFriends / nHostiles < FRIENDS_PER_HOSTILE;
}

bool CBattalion::IsPerimeterThreatened(int32_t k) const
{
    return IsOutnumberedByHostiles(CountPerimeterUnits(m_aHostileUnits, k), CountPerimeterUnits(m_aFriendlyUnits, k));
}

bool CBattalion::IsThreatenedInFront() const
{
    return IsPerimeterThreatened(PERIMETER_FRONT);
}

bool CBattalion::IsThreatenedOnOwnGround() const
{
    const int32_t nHostiles = CountPerimeterUnits(m_aHostileUnits, PERIMETER_OWN_GROUND);
    // Too few hostiles to matter by number still count as a threat when one of them leads a
    // division.
    if (nHostiles < m_nHostileThreshold)
        return HasHostileDivisionLeaderOnOwnGround();
    // A division that holds its ground fights whatever stands on it.
    const int32_t nDivisionOrder = m_pDivision ? m_pDivision->GetOrderType() : ORDER_UNSET;
    // Friends are not counted here: 30 of them would rule out a threat in the ratio test below,
    // but not for a division with one of these orders.
    if (nDivisionOrder == ORDER_DEFEND || nDivisionOrder == ORDER_STAND_GUARD)
        return true;
    return IsOutnumberedByHostiles(nHostiles, CountPerimeterUnits(m_aFriendlyUnits, PERIMETER_OWN_GROUND));
}

bool CBattalion::IsThreatenedFromRear() const
{
    return IsPerimeterThreatened(PERIMETER_REAR);
}

bool CBattalion::IsThreatenedFarFront() const
{
    // With a threshold of 4, 8 hostiles are not enough and 9 are. The other mounted types, 4 and
    // 7, use the ordinary test with its count of friends.
    if (m_nBattalionType == 2)
    {
        // Riders answer a far threat only when it is well above the threshold, friends or not.
        const int32_t nHostiles = CountPerimeterUnits(m_aHostileUnits, PERIMETER_FAR_FRONT);
        return nHostiles >= m_nHostileThreshold && nHostiles > 2 * m_nHostileThreshold;
    }
    return IsPerimeterThreatened(PERIMETER_FAR_FRONT);
}

bool CBattalion::IsThreatenedOnLeft() const
{
    return IsPerimeterThreatened(PERIMETER_LEFT);
}

bool CBattalion::IsThreatenedOnRight() const
{
    return IsPerimeterThreatened(PERIMETER_RIGHT);
}

// Reads the lists as the last pass filled them. It follows each pointer without a null test, which
// holds because AddToPerimeterLists lets no null unit in.
bool CBattalion::HasHostileDivisionLeaderOnOwnGround() const
{
    for (const CUnitList& list : m_aHostileUnits[PERIMETER_OWN_GROUND])
        for (const CUnit* pUnit : list)
            if (pUnit->IsDivisionLeader())
                return true;
    return false;
}

int32_t CBattalion::CountHostilesOnOwnGround() const
{
    return CountPerimeterUnits(m_aHostileUnits, PERIMETER_OWN_GROUND);
}

// Adds to what the caller already has in out, which is not emptied here.
void CBattalion::AppendFarFrontHostiles(CUnitList& out) const
{
    BATT_AppendUniqueUnits(out, m_aHostileUnits[PERIMETER_FAR_FRONT], PERIMETER_PARTS);
}
