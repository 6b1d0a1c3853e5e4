// Siege work of a unit: striking a terrain object and setting a carried ladder against a wall.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Flag.h"
#include "battlefield/Terrain.h"
#include "foundation/MathHelpers.h"
#include "units/AnimRangeSet.h"

namespace
{
constexpr int32_t STRIKE_DISTANCE = 50;
constexpr int32_t STRIKE_FATIGUE = 4;
constexpr double HIGH_MORALE = 1000.0;
// The walls a ladder is set against, the square they are looked for in and the distances of the
// wall and of its free spot from the search centre.
constexpr DWORD LADDER_WALLS = 0x14000000;
constexpr int32_t WALL_SEARCH_HALF_SIZE = 600;
constexpr uint64_t WALL_DISTANCE_SQUARED = 1440000;
constexpr int32_t SPOT_DISTANCE_SQUARED = 250000;
constexpr int32_t PLACE_DISTANCE = 100;
// An army's flag counts as standing at a point this near its foot.
constexpr uint64_t FLAG_PLACE_RADIUS = 16;
// The ladder's state index: 0 while carried, 1 once it stands against a wall.
constexpr int32_t LADDER_CARRIED = 0;
constexpr int32_t LADDER_RAISED = 1;

// The nearest ladder wall to the centre among those near the unit, and its free spot nearest the
// centre (only when the unit carries something).
CTerrain* FindLadderSpot(CUnit& unit, const CPoint2i& centre, CPoint2i* pSpot)
{
    static thread_local CBattlefieldTerrainList s_walls;
    s_walls.RemoveAll();
    const CPoint2i& p = unit.m_ptPosition;
    unit.m_pBattlefield->GetTerrainInRect(CRect2i(p.x - WALL_SEARCH_HALF_SIZE, p.y - WALL_SEARCH_HALF_SIZE,
                                                  p.x + WALL_SEARCH_HALF_SIZE, p.y + WALL_SEARCH_HALF_SIZE),
                                          &s_walls, LADDER_WALLS);
    auto* pWall = dynamic_cast<CTerrain*>(s_walls.GetNearestTerrain(centre, WALL_DISTANCE_SQUARED, 0));
    if (!pWall || !unit.m_pCarriedObject)
        return nullptr;
    return pWall->GetNearestFreeSpot(centre, pSpot, SPOT_DISTANCE_SQUARED, LADDER_WALLS) ? pWall : nullptr;
}

// The object a unit sent to strike at the point finds there: the one whose ground holds the point,
// or else an army's flag planted at it. (A flag stands on no ground of its own: a point lookup by
// footprint never meets it, and the men sent at a flag turned away from it without a blow.)
CTerrain* FindObjectToStrike(const CBattlefield& field, const CPoint2i& at)
{
    if (auto* pObject = dynamic_cast<CTerrain*>(field.GetTerrainAt(at, true, 0xFFFFFFFF)))
        return pObject;
    CTerrain* pFlag = nullptr;
    uint64_t nBest = FLAG_PLACE_RADIUS * FLAG_PLACE_RADIUS + 1;
    for (CBattlefieldTerrain* pEntry : field.GetTerrainObjects())
        if (auto* pCandidate = dynamic_cast<CFlag*>(pEntry))
        {
            const uint64_t d = MATH_SquaredDistance(pCandidate->GetPosition(), at);
            if (d < nBest)
            {
                nBest = d;
                pFlag = pCandidate;
            }
        }
    return pFlag;
}

void RaiseLadder(CUnit& unit, CTerrain& ladder, CTerrain& wall, const CPoint2i& spot)
{
    unit.m_dwState |= CUnit::STATE_CARRIES;
    ladder.SetPosition(spot);
    ladder.SetOrientation(wall.GetOrientation());
    ladder.SetStateFacing(0, wall.GetOrientation().GetAngle());
    ladder.SetStateFacing(1, wall.GetOrientation().GetAngle());
    ladder.LeanOnWall(wall, spot);
}
} // namespace

void CUnit::BHVR_AttackObject()
{
    ChangeMorale(3.0);
    const double dBonus = m_pArmy ? m_pArmy->GetMoraleBonus() : 0.0;
    if (dBonus + m_fMorale < HIGH_MORALE)
        ChangeMorale(2.0);
    CTerrain* pObject = m_pBattlefield ? FindObjectToStrike(*m_pBattlefield, m_Action.GetTargetPoint()) : nullptr;
    if (!pObject || !pObject->IsStill())
    {
        NextAction();
        return;
    }
    const int32_t d = MATH_RoundedDistance(m_ptPosition, pObject->GetPosition());
    SetSpeedFactor(0.75);
    if (d > STRIKE_DISTANCE)
    {
        MoveWithRange(CAnimRangeSet::RANGE_WALK, 0, pObject->GetPosition());
        return;
    }
    const COrientation toward(m_ptPosition, pObject->GetPosition());
    m_Action.m_Facing = toward;
    SetDesiredFacing(toward);
    const int32_t nRange = IsShooterKind() ? CAnimRangeSet::RANGE_ATTACK_3 : CAnimRangeSet::RANGE_ATTACK_1;
    if (!IsFacing(toward))
        return;
    m_Action.m_nAnimFirst = m_aAnimRanges[nRange][0];
    m_Action.m_nAnimLast = m_aAnimRanges[nRange][1];
    m_Action.m_bAnimate = true;
    m_Action.m_bActInPlace = true;
    m_Action.m_bMove = false;
    Strike(pObject);
    AddFatigue(STRIKE_FATIGUE);
}

void CUnit::BHVR_PlaceCarriedObject()
{
    auto* pLadder = dynamic_cast<CTerrain*>(m_pCarriedObject);
    if (pLadder && pLadder->m_nStateIndex == LADDER_RAISED)
    {
        m_dwState &= ~STATE_CARRIES;
        pLadder->SetCarrier(nullptr);
        m_pCarriedObject = nullptr;
        pLadder = nullptr;
    }
    const CPoint2i centre = m_lstOrders.IsEmpty() ? m_Action.GetTargetPoint() : m_lstOrders.GetFirstTargetPoint();
    CPoint2i spot;
    CTerrain* pWall = m_pBattlefield ? FindLadderSpot(*this, centre, &spot) : nullptr;
    if (!pWall && m_pBattlefield)
        pWall = FindLadderSpot(*this, m_ptPosition, &spot);
    if (!pWall)
    {
        if (m_pCarriedObject && (m_pCarriedObject->GetFlagWord() & OBJECT_HELD))
            DropCarriedObject();
        if (m_bAlive && m_nHealth > 0 && !(m_dwState & STATE_CLIMBS))
            StandDownToHold();
        NextAction();
        return;
    }
    const int32_t d = MATH_RoundedDistance(m_ptPosition, spot);
    const bool bNear = IsNearEnemy();
    SetSpeedFactor(bNear ? 0.75 : 0.825);
    if (d > PLACE_DISTANCE)
        MoveWithRange(bNear ? CAnimRangeSet::RANGE_WALK : CAnimRangeSet::RANGE_MARCH, 0, spot);
    else if (pLadder && pLadder->m_nStateIndex == LADDER_CARRIED && !(m_dwState & STATE_CARRIES))
        RaiseLadder(*this, *pLadder, *pWall, spot);
}
