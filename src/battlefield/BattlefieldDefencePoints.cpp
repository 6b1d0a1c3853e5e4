// The defence points of the battle map's structures: the map's list of defence points is dealt out
// to the walls, gate roofs, gates and towers in the order of the map's records, each point to the
// first structure whose footprint or catchment holds it; a gate roof also gets points along its
// middle line. The walls' defenders stand at these points, and a wall counts as crowded by them.
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"

namespace
{
// Structures whose catchment takes defence points, and those among them whose catchment reaches
// behind them.
constexpr DWORD TAKES_DEFENCE_POINTS = 0x1c38000e;
constexpr DWORD CATCHMENT_BEHIND = 0x1c38000c;
constexpr int32_t BEHIND = 200;
constexpr int32_t GATE_SIDES = 120;
constexpr int32_t GATE_BEHIND = 500;
constexpr int32_t TOWER_AROUND = 150;
constexpr int32_t ROOF_POINT_STEP = 10;

// The catchment grown behind the structure (its back is opposite its facing), by 4-direction index.
void GrowBehind(CRect2i& rc, int32_t d, int32_t nBehind, int32_t nSides)
{
    switch (d)
    {
    case 0:
        rc.bottom += nBehind;
        rc.left -= nSides;
        rc.right += nSides;
        break;
    case 1:
        rc.left -= nBehind;
        rc.top -= nSides;
        rc.bottom += nSides;
        break;
    case 2:
        rc.top -= nBehind;
        rc.left -= nSides;
        rc.right += nSides;
        break;
    default:
        rc.right += nBehind;
        rc.top -= nSides;
        rc.bottom += nSides;
        break;
    }
}

CRect2i Catchment(const CTerrain& object)
{
    CRect2i rc = object.GetFootprintBounds(true, 1);
    const int32_t d = object.GetOrientation().GetDirection(4);
    const bool bWallOrRoof = object.IsWall() || object.IsGateRoof();
    if (!bWallOrRoof && (object.m_dwTypeFlags & CATCHMENT_BEHIND))
    {
        GrowBehind(rc, d, BEHIND, 0);
        if (object.m_dwTypeFlags & TERRAIN_MASK_GATES)
            GrowBehind(rc, d, GATE_BEHIND, GATE_SIDES);
    }
    if (object.m_dwTypeFlags & TERRAIN_TOWER)
        rc.Inflate(TOWER_AROUND, TOWER_AROUND);
    return rc;
}

// Points along a gate roof's middle line, every 10 across its width.
void AddRoofPoints(CTerrain& roof)
{
    CRect2iList rects;
    roof.GetFootprintRects(rects, -1, 2);
    const CRect2i b = rects.GetBoundingRect();
    const bool bAcrossX = roof.GetOrientation().GetDirection(4) % 2 == 0;
    CPt2iList points;
    for (int32_t k = ROOF_POINT_STEP; k <= b.Width() - ROOF_POINT_STEP; k += ROOF_POINT_STEP)
        points.AddTail(bAcrossX ? CPoint2i(b.left + k, roof.GetPosition().y)
                                : CPoint2i(roof.GetPosition().x, b.top + k));
    roof.AddDefensePoints(points, CRect2i(b.left, b.top, b.right + 1, b.bottom + 1));
}
} // namespace

void CBattlefield::DealOutDefencePoints(const CPt2iList& points)
{
    CPt2iList left(points);
    for (CBattlefieldTerrain* pEntry : m_TerrainObjects)
    {
        auto* pObject = dynamic_cast<CTerrain*>(pEntry);
        if (!pObject)
            continue;
        if (pObject->IsWall() || pObject->IsGateRoof())
        {
            CRect2iList rects;
            pObject->GetFootprintRects(rects, CBattlefieldTerrain::STATE_BASE, 1);
            for (const CRect2i& rect : rects)
                pObject->AddDefensePoints(left, rect);
        }
        if (!(pObject->m_dwTypeFlags & TAKES_DEFENCE_POINTS))
            continue;
        pObject->AddDefensePoints(left, Catchment(*pObject));
        if (pObject->IsGateRoof())
            AddRoofPoints(*pObject);
        for (const CPoint2i& pt : pObject->GetDefensePointList())
            left.Remove(pt);
    }
}
