// The places along the castle's walls where the assailants set their ladders: one at the foot of
// the outer face of every straight wall piece. The climbers look for a wall's free spot to carry
// their ladder to; a wall without spots is never climbed.
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"

namespace
{
// The wall kinds ladders are set against (corners are not).
constexpr DWORD LADDER_WALLS = TERRAIN_TYPE_WALL_A | TERRAIN_TYPE_WALL_C;
// How far a raised ladder reaches from its foot toward the wall (164 x sin 21 degrees): its foot
// stands so far outside the piece's middle, and its top rests on the walk.
constexpr double RAISED_LADDER_RUN = 59.0;
} // namespace

void CBattlefield::SetLadderSpots()
{
    for (CBattlefieldTerrain* pEntry : m_TerrainObjects)
    {
        auto* pWall = dynamic_cast<CTerrain*>(pEntry);
        if (!pWall || !(pWall->m_dwTypeFlags & LADDER_WALLS))
            continue;
        // A wall faces the way its assailants come from.
        CPoint2i outward;
        outward.SetFromOrientation(pWall->GetOrientation(), RAISED_LADDER_RUN, true);
        const CPoint2i foot = pWall->GetPosition() + outward;
        if (foot.x < 0 || foot.y < 0 || foot.x > m_nWidth || foot.y > m_nHeight)
            continue;
        if (!pWall->m_lstFreeSpots.Contains(foot))
            pWall->m_lstFreeSpots.AddTail(foot);
    }
}
