// A unit and the terrain objects around it: the nearest of a kind, gates in its way, the object
// under it, markers near it and where to stand beside a structure; and the unit leaving the field.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainList.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"
#include "foundation/SysHooks.h"
#include "units/UnitActionCodes.h"
#include "units/UnitSprite.h"

#include <algorithm>
#include <climits>

namespace
{
// Gates and doors that block a unit's step, and how far around the unit they are looked for.
constexpr DWORD GATE_MASK = 0x300000;
constexpr int32_t GATE_SEARCH_MARGIN = 100;
// Open-state timers: an unlocked gate for the army's own units, a locked one for a division whose
// route passes it.
constexpr int32_t GATE_OPEN_STEPS = 25;
constexpr int32_t LOCKED_GATE_OPEN_STEPS = 15;
constexpr BYTE GATE_LOCKED = 0x1;
// The blow a fleeing unit or a shooter gives a gate in its way.
constexpr int32_t GATE_BLOW = 3;
constexpr int32_t ACTION_ATTACK_FLAG = 16;
// Objects farther than this (squared) are not the nearest of a search.
constexpr uint64_t NEAREST_TERRAIN_LIMIT_SQUARED = 1000000;
constexpr int32_t MARKER_RADIUS = 200;
// The battlefield's view of the marker objects (special items and checkpoints).
constexpr int32_t MARKER_VIEW = 9;
// The point a unit without an object approaches lies this far ahead of it; beside an object the
// unit keeps this far inside the object's rectangle.
constexpr int32_t APPROACH_AHEAD = 32;
constexpr int32_t APPROACH_INSET = 16;

void ToTerrainList(const CBattlefieldTerrainList& objects, CTerrainList& out)
{
    for (CBattlefieldTerrain* pObject : objects)
        if (auto* pTerrain = dynamic_cast<CTerrain*>(pObject))
            out.AddTail(pTerrain);
}
} // namespace

CTerrain* CUnit::FindNearestTerrain(DWORD dwTypeMask, int32_t nMargin, CTerrainList* pFound) const
{
    if (!m_pBattlefield)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return nullptr;
    }
    CRect2i area = m_rcOccupied;
    area.Inflate(nMargin, nMargin);
    CBattlefieldTerrainList& met = SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_TERRAIN_MET>();
    m_pBattlefield->GetTerrainInRect(area, &met, dwTypeMask);
    CTerrainList& objects = SCRATCH_GetList<CTerrainList, SCRATCH_TERRAIN_NEAREST>();
    ToTerrainList(met, objects);
    if (pFound)
        pFound->Append(objects);
    return objects.GetNearestTerrain(m_ptPosition, NEAREST_TERRAIN_LIMIT_SQUARED, 0);
}

bool CUnit::HandleTerrainAhead()
{
    if (!m_pBattlefield)
        return true;
    CTerrainList& objects = SCRATCH_GetList<CTerrainList, SCRATCH_TERRAIN_AHEAD>();
    FindNearestTerrain(GATE_MASK, GATE_SEARCH_MARGIN, &objects);
    while (!objects.IsEmpty())
    {
        CTerrain* pObject = objects.GetNearestTerrain(m_ptPosition, UINT64_MAX, 0);
        if (!pObject)
            break;
        objects.Remove(pObject, false);
        if (pObject->m_pCarrier)
            continue;
        if (m_pArmy && m_pArmy->HasSetUpFlag())
        {
            // The army's own gates open for it; a locked one only for a division routed through it.
            if (!(pObject->m_bGateFlags & GATE_LOCKED))
            {
                pObject->SetState(1);
                pObject->m_nOpenCount = GATE_OPEN_STEPS;
            }
            else if (m_pDivision && m_pDivision->RoutesThroughGate())
            {
                pObject->SetState(1);
                pObject->m_nOpenCount = LOCKED_GATE_OPEN_STEPS;
            }
            else
                m_Action.SetTargetPoint(m_ptPosition);
            continue;
        }
        if (!pObject->IsStill())
            continue;
        if (GetActionType() == ACTION_FLEE || IsShooterKind())
        {
            if (IsShooterKind() && GetActionType() != ACTION_SHOOT && m_bAlive && m_nHealth > 0)
                SetActionType(ACTION_SHOOT);
            pObject->ApplyDamage(GATE_BLOW, nullptr);
            break;
        }
        if (GetActionType() == ACTION_ATTACK_FLAG)
            continue;
        const CPoint2i target = pObject->GetNearestAttackPoint(m_ptPosition);
        if (m_bAlive && m_nHealth > 0)
            SetActionType(ACTION_ATTACK_FLAG);
        m_Action.SetTargetPoint(target);
        break;
    }
    return true;
}

CTerrain* CUnit::GetGateRoofBelow() const
{
    if (!m_pBattlefield)
        return nullptr;
    return dynamic_cast<CTerrain*>(m_pBattlefield->GetGateRoofAt(m_ptPosition, true, 1, 0));
}

bool CUnit::IsOnTerrainObject(const CTerrain* pObject) const
{
    if (!pObject)
        return false;
    CRect2iList rects;
    pObject->GetFootprintRects(rects, -1, GetGroundClass());
    return rects.ContainsPoint(m_ptPosition, true);
}

CTerrain* CUnit::GetNearbyMarker() const
{
    if (!m_pBattlefield)
        return nullptr;
    const CPoint2i pt = GetPosition(true);
    for (CBattlefieldTerrain* pObject : m_pBattlefield->GetTerrainView(MARKER_VIEW))
    {
        auto* pMarker = dynamic_cast<CTerrain*>(pObject);
        if (pMarker && MATH_IsWithinDistance(pt, pMarker->GetPosition(true), MARKER_RADIUS))
            return pMarker;
    }
    return nullptr;
}

CPoint2i CUnit::GetApproachPoint(const CTerrain* pObject) const
{
    if (!pObject)
    {
        CPoint2i ahead(m_ptPosition.x, m_ptPosition.y - APPROACH_AHEAD);
        ahead.RotateAround(m_ptPosition, m_Facing.GetAngle(), false);
        return ahead;
    }
    CRect2iList rects;
    pObject->GetFootprintRects(rects, -1, 1);
    if (rects.IsEmpty())
        return pObject->GetPosition();
    CRect2i side = *rects.begin();
    int32_t nBest = INT_MAX;
    for (const CRect2i& rect : rects)
    {
        const int32_t nDistance = MATH_RoundedDistance(m_ptPosition, rect.GetCenter());
        if (nDistance < nBest)
        {
            nBest = nDistance;
            side = rect;
        }
    }
    side.Deflate(APPROACH_INSET, APPROACH_INSET);
    // The side of the rectangle the object faces: the unit stands along it, as near as it can.
    CPoint2i pt;
    switch (pObject->GetOrientation().GetDirection(4, false))
    {
    case 0:
        pt = CPoint2i(std::clamp(m_ptPosition.x, std::min(side.left, side.right), std::max(side.left, side.right)),
                      side.top);
        break;
    case 1:
        pt = CPoint2i(side.right,
                      std::clamp(m_ptPosition.y, std::min(side.top, side.bottom), std::max(side.top, side.bottom)));
        break;
    case 2:
        pt = CPoint2i(std::clamp(m_ptPosition.x, std::min(side.left, side.right), std::max(side.left, side.right)),
                      side.bottom);
        break;
    default:
        pt = CPoint2i(side.left,
                      std::clamp(m_ptPosition.y, std::min(side.top, side.bottom), std::max(side.top, side.bottom)));
        break;
    }
    side.Normalize();
    if (!side.ContainsInclusive(pt))
    {
        const int32_t x = RandomInRange(side.left, side.right, __LINE__);
        const int32_t y = RandomInRange(side.top, side.bottom, __LINE__);
        pt = CPoint2i(x, y);
    }
    return pt;
}

bool CUnit::LeaveBattlefield()
{
    if (m_nUnitType > 9)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return false;
    }
    SetSpeedFactor(0.0);
    m_bActive = false;
    if (m_pBattalion)
        m_pBattalion->OnUnitLost(this);
    ReleaseAttackers();
    m_Action.SetTargetObject(this, nullptr, true, true);
    const CPoint2i nowhere(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    if (m_pBattlefield)
        m_pBattlefield->UpdateUnitCells(CRect2i(nowhere.x, nowhere.y, nowhere.x, nowhere.y), this);
    SetPosition(CVector2d(nowhere), false, false);
    if (m_pExtraSprite)
        m_pExtraSprite->SetFieldPosition(nowhere);
    HideSprites();
    return true;
}
