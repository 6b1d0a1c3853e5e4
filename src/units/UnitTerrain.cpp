// A unit and the terrain objects around it: the nearest of a kind, gates in its way, the object
// under it, markers near it and where to stand beside a structure; and the unit leaving the field.
#include "units/Unit.h"

#include "battlefield/Terrain.h"
#include "battlefield/TerrainList.h"

CTerrain* CUnit::FindNearestTerrain(DWORD dwTypeMask, int32_t nMargin, CTerrainList* pFound) const
{
    (void)dwTypeMask, (void)nMargin, (void)pFound;
    return nullptr;
}

bool CUnit::HandleTerrainAhead()
{
    return true;
}

CTerrain* CUnit::GetGateRoofBelow() const
{
    return nullptr;
}

bool CUnit::IsOnTerrainObject(const CTerrain* pObject) const
{
    (void)pObject;
    return false;
}

CTerrain* CUnit::GetNearbyMarker() const
{
    return nullptr;
}

CPoint2i CUnit::GetApproachPoint(const CTerrain* pObject) const
{
    (void)pObject;
    return GetPosition();
}

bool CUnit::LeaveBattlefield()
{
    return false;
}
