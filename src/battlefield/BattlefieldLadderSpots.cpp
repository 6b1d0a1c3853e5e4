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
// stands at least so far outside the piece's middle, and its top rests on the wall.
constexpr double RAISED_LADDER_RUN = 59.0;
// Where the wall's body reaches farther out, the foot moves out in these steps, so far at most, to
// ground with room for a climber.
constexpr double FOOT_SEARCH_STEP = 8.0;
constexpr double LONGEST_FOOT_RUN = 200.0;
constexpr int32_t CLIMBER_ROOM = 12;
} // namespace

CPoint2i CBattlefield::FindLadderFoot(const CTerrain& wall) const
{
    // A wall faces the way its assailants come from. The foot stands on the first ground outside
    // the wall's body where a climber fits, so that he can reach it and mount.
    double dRun = RAISED_LADDER_RUN;
    CPoint2i foot;
    for (; dRun <= LONGEST_FOOT_RUN; dRun += FOOT_SEARCH_STEP)
    {
        CPoint2i outward;
        outward.SetFromOrientation(wall.GetOrientation(), dRun, true);
        foot = wall.GetPosition() + outward;
        const CRect2i room(foot.x - CLIMBER_ROOM, foot.y - CLIMBER_ROOM, foot.x + CLIMBER_ROOM, foot.y + CLIMBER_ROOM);
        if (CountBlockedCells(room) == 0)
            return foot;
    }
    // No ground found: the foot of the plain ladder run.
    foot.SetFromOrientation(wall.GetOrientation(), RAISED_LADDER_RUN, true);
    return wall.GetPosition() + foot;
}

void CBattlefield::SetLadderSpots()
{
    for (CBattlefieldTerrain* pEntry : m_TerrainObjects)
    {
        auto* pWall = dynamic_cast<CTerrain*>(pEntry);
        if (!pWall || !(pWall->m_dwTypeFlags & LADDER_WALLS))
            continue;
        const CPoint2i foot = FindLadderFoot(*pWall);
        if (foot.x < 0 || foot.y < 0 || foot.x > m_nWidth || foot.y > m_nHeight)
            continue;
        if (!pWall->m_lstFreeSpots.Contains(foot))
            pWall->m_lstFreeSpots.AddTail(foot);
    }
}
