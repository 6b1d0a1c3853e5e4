// A raised ladder's hold on its wall spot. Each spot takes one ladder at a time; when the ladder
// falls or the defenders push it away, the spot is free for the next carrier to raise his own.
#include "battlefield/Terrain.h"

void CTerrain::LeanOnWall(CTerrain& wall, const CPoint2i& spot)
{
    LeaveWallSpot();
    m_pLeanedWall = &wall;
    m_ptLeanSpot = spot;
    if (!wall.m_lstTerrainPointsA.Contains(spot))
        wall.m_lstTerrainPointsA.AddTail(spot);
}

void CTerrain::LeaveWallSpot()
{
    if (!m_pLeanedWall)
        return;
    m_pLeanedWall->m_lstTerrainPointsA.Remove(m_ptLeanSpot);
    m_pLeanedWall = nullptr;
}
