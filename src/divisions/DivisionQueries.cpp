// The questions the army, the battle AI, the screen and the division's own order handling ask of a
// division: where it stands and faces, which formation and leader it has, how its units stand
// against walls and gates. Strength, morale and the per-think refresh are in DivisionStatus.cpp.
#include "divisions/Division.h"

#include "battlefield/Battlefield.h"
#include "divisions/Battalion.h"
#include "divisions/DivFormation.h"
#include "divisions/DivList.h"
#include "divisions/DivisionCodes.h"
#include "divisions/DivisionGeometry.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "units/Unit.h"

#include <algorithm>

namespace
{
constexpr int32_t FACING_TARGET_RADIUS = 50;
constexpr int32_t MAX_CONCENTRATION_SIZE = 500;
constexpr int32_t WELL_INSIDE_MARGIN = 300;
constexpr int32_t MIN_PERIMETER_SIZE_SEVERAL = 600;
constexpr int32_t MIN_PERIMETER_SIZE_ALONE = 250;
constexpr double PERIMETER_PUSH = 1.1;
constexpr double DIAGONAL = 0.7;
constexpr int32_t MIN_SCALED_SIZE = 150;
constexpr int32_t SCALED_WIDENED_SIZE = 200;
constexpr int32_t APPROACH_STEP_GATE = 5;
constexpr int32_t APPROACH_STEP = 7;
constexpr int32_t APPROACH_MAX_COUNT = 20;
constexpr int32_t FORMATION_ROOM_MARGIN = 300;
constexpr int32_t FORMATION_MIN_UNITS = 6;
constexpr DWORD WALL_TERRAIN_MASK = 0x1c000004;
// Formations a type 2 division takes as formation 26 in the editions with their own features.
constexpr int32_t CASTLE_FORMATION_A = 17;
constexpr int32_t CASTLE_FORMATION_B = 9;
constexpr int32_t CASTLE_FORMATION_REPLACEMENT = 26;

// Narrows the extent to the largest size about its centre.
void Narrow(int32_t& nLow, int32_t& nHigh, int32_t nMax)
{
    // The cut is halved in whole numbers, so an odd excess leaves the extent one above the limit:
    // 0..800 with a limit of 500 loses 150 at each end and becomes 150..650, while 0..701 becomes
    // 100..601.
    const int32_t nSize = nHigh - nLow;
    if (nSize <= nMax)
        return;
    const int32_t nCut = (nSize - nMax) / 2;
    nLow += nCut;
    nHigh -= nCut;
}

// Widens the extent on both sides when it is below the size.
void Widen(int32_t& nLow, int32_t& nHigh, int32_t nMin, int32_t nTarget)
{
    // nMin decides whether to widen and nTarget how far, so the two may differ: with 150 and 200,
    // an extent of 100 grows by 50 at each end to 200, while one of 150 stays as it is.
    const int32_t nSize = nHigh - nLow;
    if (nSize >= nMin)
        return;
    const int32_t nGrow = (nTarget - nSize) / 2;
    nLow -= nGrow;
    nHigh += nGrow;
}

// Puts a perimeter that SetPerimeters split into its flank parts back together as one bounding
// rectangle.
CRect2i UnionOfParts(const CRect2i (&parts)[CDivision::PERIMETER_PARTS])
{
    CRect2i rc = parts[0];
    for (int32_t p = 1; p < CDivision::PERIMETER_PARTS; ++p)
        rc.UnionWith(parts[p]);
    return rc;
}
} // namespace

// The mean position of the active, living units, moved to passable ground. The result is only
// returned; m_Position itself is not changed here.
CPoint2i CDivision::ComputePosition() const
{
    // A division whose action has no target point keeps its position, however its units are
    // spread.
    if (m_Action.GetTargetPoint() == CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT))
        return m_Position;
    // The sums are 64-bit because the coordinates of many units are added up before the division.
    int64_t nSumX = 0, nSumY = 0, nCount = 0;
    for (const CBattalion* pBattalion : m_BattList)
    {
        if (pBattalion->m_bEliminated)
            continue;
        for (const CUnit* pUnit : pBattalion->m_Units)
            if (!pUnit->IsEliminated() && pUnit->IsActive())
            {
                nSumX += pUnit->GetPosition().x;
                nSumY += pUnit->GetPosition().y;
                ++nCount;
            }
    }
    // With no unit counted, the old position stands in for the mean, which also avoids dividing by
    // zero. It still goes through the search for passable ground below.
    CPoint2i position = m_Position;
    if (nCount > 0)
        position = CPoint2i(static_cast<int32_t>(nSumX / nCount), static_cast<int32_t>(nSumY / nCount));
    if (m_pBattlefield)
        position = m_pBattlefield->GetNearestPassablePoint(position, nullptr, PASSABLE_SEARCH_RADIUS, 0, false);
    return position;
}

CPoint2i CDivision::GetFrontPosition() const
{
    const CBattalion* pFront = m_BattList.GetBattalion(0, true, true);
    const CUnit* pUnit = pFront ? pFront->GetFirstUnit(false, true, false) : nullptr;
    return pUnit ? pUnit->GetPosition() : m_Position;
}

// The perimeters are laid out along this facing. Close to the target the direction from position
// to target would swing with each small step, so within FACING_TARGET_RADIUS the division's own
// facing counts.
COrientation CDivision::GetFacingToOrderTarget() const
{
    if (MATH_IsWithinDistance(m_Order.m_ptTarget, m_Position, FACING_TARGET_RADIUS))
        return m_Facing;
    return COrientation(m_Position, m_Order.m_ptTarget);
}

// The bounds of the battalions not eliminated, cut down about their centre to roughly
// MAX_CONCENTRATION_SIZE on each axis. Units of a widely spread division can therefore stand
// outside it.
CRect2i CDivision::GetConcentrationRect() const
{
    CRect2i rc(CPoint2i::NO_POINT, CPoint2i::NO_POINT, CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    bool bAny = false;
    for (const CBattalion* pBattalion : m_BattList)
    {
        if (pBattalion->m_bEliminated)
            continue;
        // The first rectangle is taken as it is: uniting it with the NO_POINT start value would
        // stretch the result to that marker.
        if (bAny)
            rc.UnionWith(pBattalion->GetBattalionConcentrationRect());
        else
            rc = pBattalion->GetBattalionConcentrationRect();
        bAny = true;
    }
    if (!bAny)
        return rc;
    Narrow(rc.left, rc.right, MAX_CONCENTRATION_SIZE);
    Narrow(rc.top, rc.bottom, MAX_CONCENTRATION_SIZE);
    return rc;
}

// Perimeter 1 is the ring around the division. It holds what the last layout pass stored, so it
// does not follow the division between two calls of SetPerimeters.
CRect2i CDivision::GetOwnGroundRect() const
{
    return UnionOfParts(m_aPerimeters[1]);
}

CRect2i CDivision::GetFarFrontRect() const
{
    return UnionOfParts(m_aPerimeters[3]);
}

// Moves the base rectangle one base length in the wanted direction and again by 1.1 x dPush
// lengths, and returns the bounds of both copies, or of the pushed copy alone with bAlone. The
// direction in relative is added to the facing toward the order's target, so 0 means ahead and 4
// behind.
void CDivision::GetDirectionalPerimeter(CRect2i& out, const COrientation& relative, double dPush, bool bAlone,
                                        CRect2i base) const
{
    const COrientation facing = GetFacingToOrderTarget() + relative;
    if (IsAllZero(base))
        base = GetConcentrationRect();
    const auto nInField = std::count_if(m_BattList.begin(), m_BattList.end(),
                                        [](const CBattalion* p) { return p->m_bIsStillInTheBattlefield; });
    // Several battalions in the field need the larger minimum. A base taken from
    // GetConcentrationRect is at most about 500 a side, so for them it is widened to about 600 on
    // both axes.
    const int32_t nMin = nInField > 1 ? MIN_PERIMETER_SIZE_SEVERAL : MIN_PERIMETER_SIZE_ALONE;
    Widen(base.left, base.right, nMin, nMin);
    Widen(base.top, base.bottom, nMin, nMin);
    const int32_t w = std::abs(base.Width());
    const int32_t h = std::abs(base.Height());
    const int32_t dw = static_cast<int32_t>(DIAGONAL * w);
    const int32_t dh = static_cast<int32_t>(DIAGONAL * h);
    // One offset for each eighth of a turn, starting toward smaller y and going on through larger
    // x. The diagonals are shortened by 0.7 on each axis so that they reach about as far as the
    // straight ones.
    const CPoint2i offsets[8] = {CPoint2i(0, -h), CPoint2i(dw, -dh), CPoint2i(w, 0),  CPoint2i(dw, dh),
                                 CPoint2i(0, h),  CPoint2i(-dw, dh), CPoint2i(-w, 0), CPoint2i(-dw, -dh)};
    const CPoint2i d = offsets[facing.GetDirection(8) & 7];
    const CPoint2i pushed(static_cast<int32_t>(d.x * PERIMETER_PUSH * dPush),
                          static_cast<int32_t>(d.y * PERIMETER_PUSH * dPush));
    // Take a base of y 0..600, direction 0 and a push of 0.5: the pushed copy covers y -330..270
    // and the plain one -600..0, so the result is -600..270 and overlaps the base. With a push of
    // 2.0 and bAlone it is -1320..-720, clear of the base.
    out = base.GetOffsetBy(pushed);
    if (!bAlone)
        out.UnionWith(base.GetOffsetBy(d));
}

void CDivision::GetScaledPerimeter(CRect2i& out, double a, double b, double c, CRect2i base) const
{
    if (IsAllZero(base))
        base = GetConcentrationRect();
    // Small bases are widened first, since the side amounts below are multiples of width and
    // height. A side of 120 becomes 200, but one of 160 keeps its length.
    Widen(base.left, base.right, MIN_SCALED_SIZE, SCALED_WIDENED_SIZE);
    Widen(base.top, base.bottom, MIN_SCALED_SIZE, SCALED_WIDENED_SIZE);
    // Each factor below 1 pulls its side in, above 1 pushes it out by whole base lengths; the
    // diagonal directions share the front factor between two sides.
    const int32_t w = base.Width();
    const int32_t h = base.Height();
    const auto whole = [](double d) { return static_cast<int32_t>(d); };
    const int32_t a1 = whole(1.0 - a), b1 = whole(1.0 - b), c1 = whole(1.0 - c);
    const int32_t a7 = whole(DIAGONAL * (1.0 - a));
    const int32_t amounts[8][4] = {{w * b1, h * a1, w * b1, h * c1}, {w * b1, h * a7, w * a7, h * b1},
                                   {w * c1, h * b1, w * a1, h * b1}, {w * b1, h * b1, w * a7, h * a7},
                                   {w * b1, h * c1, w * b1, h * a1}, {w * a7, h * b1, w * b1, h * a7},
                                   {w * a1, h * b1, w * b1, h * b1}, {w * a7, h * a7, w * b1, h * b1}};
    const int32_t(&m)[4] = amounts[GetFacingToOrderTarget().GetDirection(8) & 7];
    out = base;
    out.InflateSides(m[0], m[2], m[1], m[3]);
}

// The place of one battalion around the base point when there is no formation slot for it;
// PlanAction passes the battalion's index as nSide. The offset is laid out for direction 0 and
// then turned to the facing. A side outside 0..3 gets the base point itself.
CPoint2i CDivision::GetBattalionApproachPoint(int32_t nSide, int32_t nCount, const COrientation& facing,
                                              const CPoint2i& base, bool bFlip) const
{
    // The distance grows with the count up to a cap: 4 battalions stand 28 from the base, or 20
    // when the route passes a gate, and from 20 battalions on it stays at 140 or 100.
    // ExecuteAction sets m_bRouteThroughGate before it plans the places.
    const int32_t d = std::min(nCount, APPROACH_MAX_COUNT) * (m_bRouteThroughGate ? APPROACH_STEP_GATE : APPROACH_STEP);
    CPoint2i point = base;
    switch (nSide)
    {
    // bFlip swaps sides 0 and 3, the two on the line of the facing; sides 1 and 2 ignore it.
    case 0:
        point.y += bFlip ? -d : d;
        break;
    case 1:
        point.x -= d;
        break;
    case 2:
        point.x += d;
        break;
    case 3:
        point.y += bFlip ? d : -d;
        break;
    default:
        break;
    }
    point.RotateAround(base, 45.0 * facing.GetDirection(8), false);
    return point;
}

bool CDivision::IsWellInsideBattlefield() const
{
    if (m_bEliminated || m_nArrivalFrame != ARRIVAL_PRESENT || !m_pBattlefield)
        return false;
    CRect2i rc = m_pBattlefield->GetWorldRect();
    // The field shrinks by the margin on every side, so a division within 300 of an edge does not
    // count as well inside.
    rc.Deflate(WELL_INSIDE_MARGIN, WELL_INSIDE_MARGIN);
    return rc.Contains(m_Position);
}

bool CDivision::IsInArmyZone4() const
{
    // The test uses the centre of part 1 of the ring perimeter, not m_Position, so it depends on
    // the last layout of the perimeters.
    return m_pArmy && m_pArmy->GetZoneRect(ARMY_ZONE_4).Contains(m_aPerimeters[1][1].GetCenter());
}

int32_t CDivision::GetEnemyEffectCountdown(int32_t n) const
{
    if (n == 0)
        return m_nFalseCommandTimer;
    return n == 1 ? m_nParalyzeTimer : 0;
}

void CDivision::OnObjectCollected(int32_t nResultCode, int32_t nArg)
{
    if (m_pArmy)
        m_pArmy->OnObjectCollected(m_pGeneral, nResultCode, nArg);
}

// The route searches of FindWallDetour and OrderBattalionAlongRoute take this value as their path
// mode, so a change here changes the ways the division finds.
int32_t CDivision::GetGroundClass() const
{
    return (m_dwFlags & FLAG_WALL_TARGET) ? 2 : 1;
}

int32_t CDivision::GetFormationID() const
{
    // GetFormationVariant reads -1 as the present formation, so this result can be passed on to it
    // even without a formation.
    return m_pFormation ? m_pFormation->m_nID : -1;
}

int32_t CDivision::GetDefaultActionType(int32_t nOrderType)
{
    // The types are compared as whole values, not as bit masks: a combination such as 1 | 4 falls
    // to the default.
    switch (nOrderType)
    {
    case 1:
    case 2:
        return ORDER_ATTACK;
    case 4:
    case 8:
    case 16:
    case 32:
    case 512:
        return ORDER_DEFEND;
    default:
        return ORDER_STAND_GUARD;
    }
}

// Finds the base formation first and then its parent (bUseParent) or its first child. Without a
// base the result is null, which OrderBattalionsForAction answers by falling back to m_pFormation.
CDivFormation* CDivision::GetFormationVariant(bool bUseParent, int32_t nFormationID, bool bKeep) const
{
    // Type 4 divisions take the parent whatever the caller asked, unless bKeep is set.
    if (m_nDivType == 4 && !bKeep)
        bUseParent = true;
    CDivFormation* pBase = nullptr;
    // Only a number asked for by name is replaced. With -1 the present formation is used even if
    // it is one of these two.
    if ((g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) && m_nDivType == 2 &&
        (nFormationID == CASTLE_FORMATION_A || nFormationID == CASTLE_FORMATION_B))
        pBase = m_pDivFormationList ? m_pDivFormationList->GetFormation(CASTLE_FORMATION_REPLACEMENT) : nullptr;
    else if (nFormationID == -1)
        pBase = m_pFormation;
    else
        pBase = m_pDivFormationList ? m_pDivFormationList->GetFormation(nFormationID) : nullptr;
    if (!pBase)
        return nullptr;
    const int32_t nVariant = bUseParent ? pBase->m_nParentID : pBase->GetFirstChildID();
    // An id below 1 means there is no such relative, and the base formation serves itself.
    if (nVariant < 1)
        return pBase;
    return m_pDivFormationList ? m_pDivFormationList->GetFormation(nVariant) : nullptr;
}

bool CDivision::CanCharge() const
{
    // The fatigue limit is exclusive: 5999 may still charge, 6000 may not.
    return m_nDivType >= 0 && m_nDivType <= 2 && m_nFatigue < 6000;
}

bool CDivision::CheckTypeForSide() const
{
    if (m_nDivType == 0)
        return true;
    // A division without an army counts as side 0, so type 1 fails the check there.
    const int32_t nSide = m_pArmy ? m_pArmy->GetSideValue() : 0;
    return m_nDivType == 1 && (nSide == 1 || nSide == 2);
}

// An army in set-up is left out because ExecuteAction sends its wall targets to AssaultWall
// instead.
bool CDivision::NeedsWallDetour() const
{
    const bool bSetup = m_pArmy && m_pArmy->HasSetupFlag();
    return !bSetup && (m_dwFlags & FLAG_WALL_TARGET) && m_nDivType != 2;
}

// Decides between marching in formation and planning battalion by battalion: ExecuteAction and
// MoveAlongRoute both branch on it. At least 7 counted units are needed, and the ground must be
// free for 300 around the concentration rectangle. Without a battlefield nothing can block it.
bool CDivision::HasRoomForFormation() const
{
    if ((m_dwFlags & FLAG_WALL_TARGET) || GetUnitCount(false, true) <= FORMATION_MIN_UNITS)
        return false;
    CRect2i rc = GetConcentrationRect();
    if (IsAllZero(rc))
        rc = CRect2i(m_Position, m_Position);
    rc.Inflate(FORMATION_ROOM_MARGIN, FORMATION_ROOM_MARGIN);
    return !m_pBattlefield || !m_pBattlefield->IsRectBlocked(rc);
}

// Takes the first battalion in list order, whatever its number, whereas FindLeaderUnit looks for
// number 0. The two can differ when the list does not start with battalion 0.
CUnit* CDivision::GetLeaderUnit(bool bAllowDead, bool bActiveOnly, bool bAllowEliminated) const
{
    auto it = m_BattList.begin();
    return it == m_BattList.end() ? nullptr : (*it)->GetFirstUnit(bAllowDead, bActiveOnly, bAllowEliminated);
}

CUnit* CDivision::FindLeaderUnit(bool bAllowDead, bool bActiveOnly, bool bAllowEliminated) const
{
    // The first battalion numbered 0, as the list's look-up by number finds it (eliminated or
    // holding ones included), walked here without a call: every unit asks at every step.
    for (const CBattalion* pBattalion : m_BattList)
        if (pBattalion->m_nBattalionNo == 0)
            return pBattalion->GetFirstUnit(bAllowDead, bActiveOnly, bAllowEliminated);
    // Reached only when no battalion is numbered 0; one that has no matching unit ends the search
    // above, and later battalions are not tried.
    return nullptr;
}

CUnit* CDivision::FindLeaderUnit() const
{
    return FindLeaderUnit(false, true, true);
}

CDivision* CDivision::GetNearestEnemyDivision(int32_t nMaxDistance, int32_t nDivType, int32_t nAngle) const
{
    if (!m_pArmy)
        return nullptr;
    CDivList enemies;
    // All three skips are on, so divisions still to arrive, without living battalions or
    // eliminated can never be the nearest.
    m_pArmy->GetEnemyDivisions(enemies, true, true, true);
    return enemies.GetNearestDivisionTo(this, nMaxDistance, nDivType, nAngle);
}

void CDivision::SetSoundVolume(int32_t nVolume)
{
    m_nSoundVolume = nVolume;
    for (CBattalion* pBattalion : m_BattList)
    {
        // The sound pointer is handed down together with the volume, so m_pSound must be set
        // before this call for the battalions to receive it.
        pBattalion->m_pSound = m_pSound;
        pBattalion->SetSoundVolume(nVolume);
    }
}

void CDivision::UpdateSprites()
{
    // The status markers stay: the screen draws them with OpenGL, which hides them itself.
    CDivisionSprite* pIcon = m_apSprites[2];
    // This only ever hides the icon, and only while the division stands within the field.
    if (pIcon && pIcon->IsVisible() && m_pBattlefield && m_pBattlefield->GetWorldRect().Contains(m_Position))
        pIcon->SetVisible(false);
}

// Refreshes the wall flag of the division and passes it down to its battalions and units. It also
// moves m_Position to passable ground, so it is more than a query of the terrain.
void CDivision::UpdateWallState()
{
    if (!m_pBattlefield)
        return;
    // The move comes before the terrain test because the test reads the moved position.
    m_Position = m_pBattlefield->GetNearestPassablePoint(m_Position, nullptr, PASSABLE_SEARCH_RADIUS, 0, false);
    const EEdition edition = GAME_GetEdition();
    const bool bWallEdition = edition == EDITION_YARV || edition == EDITION_CIRN;
    // In other editions the flag is cleared even on matching terrain, so a flag left from earlier
    // cannot survive this call.
    if (bWallEdition && m_pBattlefield->GetTerrainAt(m_Position, true, WALL_TERRAIN_MASK))
        m_dwFlags |= FLAG_WALL_TARGET;
    else
        m_dwFlags &= ~FLAG_WALL_TARGET;
    const bool bOnWall = (m_dwFlags & FLAG_WALL_TARGET) != 0;
    for (CBattalion* pBattalion : m_BattList)
    {
        pBattalion->UpdateWallFlag();
        for (CUnit* pUnit : pBattalion->m_Units)
        {
            // Each unit takes the division's state, not that of the ground under its own feet.
            if (bOnWall)
                pUnit->m_dwState |= CUnit::STATE_ON_WALL;
            else
                pUnit->m_dwState &= ~CUnit::STATE_ON_WALL;
        }
    }
}

// Appends to the three lists without clearing them. Eliminated battalions and units are included,
// so callers must filter them if they want only the living.
void CDivision::CollectMembers(std::vector<CDivision*>& divisions, std::vector<CBattalion*>& battalions,
                               std::vector<CBattlefieldUnit*>& units)
{
    divisions.push_back(this);
    for (CBattalion* pBattalion : m_BattList)
    {
        battalions.push_back(pBattalion);
        for (CUnit* pUnit : pBattalion->m_Units)
            units.push_back(pUnit);
    }
}
