/*
 * Works out where an army starts on the battle map and from which side a castle is attacked. The
 * origin comes from a table keyed by the facing sector and the map edge, whose letters stand for
 * coordinates computed from the map's size, the edition and the map number. The castle functions
 * go by the positions of wall and gate objects instead: the centre of the walls is found first,
 * and each gate is assigned to a side relative to it. Failure is reported by DEPLOYMENT_NO_ORIGIN
 * in both coordinates, or by -1 for a direction.
 */
#include "preparation/DeploymentOrigin.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "foundation/MathHelpers.h"
#include "foundation/SysHooks.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// A field map wider than this starts armies facing sector 0 nearer the middle.
constexpr int32_t WIDE_MAP_WIDTH = 6400;
constexpr int32_t WIDE_MAP_PULL = 500;
// The share of the width between the middle and the start line of the sides.
constexpr double SIDE_SHARE = 0.24;

// The result is added to the start line's y, so a negative number moves the line towards the top.
// Maps 5 and 28 depend on the height: 6000 gives 3000.
int32_t YarvNorthOnFixedMap(int32_t nMap, int32_t nHeight)
{
    switch (nMap)
    {
    case 1:
        return 800;
    case 2:
    case 4:
        return 2000;
    case 3:
    case 19:
        return -500;
    case 5:
    case 28:
        return nHeight / 2;
    case 7:
        return 1200;
    case 8:
        return 1600;
    default:
        return 500;
    }
}

// Differs from the fixed table in more than map 19: maps 5, 7, 8 and 28 have no entry here and
// take the default 500.
int32_t YarvNorthOnOpenMap(int32_t nMap)
{
    switch (nMap)
    {
    case 1:
        return 800;
    case 2:
    case 4:
        return 2000;
    case 3:
        return -500;
    case 19:
        return 300;
    default:
        return 500;
    }
}

int32_t JuskNorthOnFixedMap(int32_t nMap)
{
    switch (nMap)
    {
    case 2:
        return 500;
    case 10:
    case 23:
    case 33:
        return -1500;
    case 17:
        return -1200;
    case 18:
        return -700;
    default:
        return 0;
    }
}

// The edition's shift of the start line of an army facing sector 4 (towards the top).
int32_t NorthAdjustment(const SDeploymentMap& map, bool bNotSlot1, EEdition edition)
{
    // Both conditions are needed. Slot 1 on a fixed map falls through to the open-map values
    // below, so in the Jusk edition it gets 500 whatever the map's number.
    if (bNotSlot1 && map.bFixedDeployment)
    {
        switch (edition)
        {
        case EDITION_CIRN:
        case EDITION_DOLV:
            return 500;
        case EDITION_YARV:
            return YarvNorthOnFixedMap(map.nMapNumber, map.nHeight);
        case EDITION_JUSK:
            return JuskNorthOnFixedMap(map.nMapNumber);
        default:
            return 0;
        }
    }
    switch (edition)
    {
    case EDITION_YARV:
        return YarvNorthOnOpenMap(map.nMapNumber);
    case EDITION_JUSK:
        return 500;
    default:
        return 0;
    }
}

// One allowed pair of facing sector and edge. Only the even sectors have rows, and no pair occurs
// twice, so the order of the rows does not matter.
struct SOriginRow
{
    int32_t nSector;
    int32_t nEdge;
    // Which value each coordinate takes.
    char cX;
    char cY;
};

// x: 'M' W/2, 'A' A, 'R' W - A, 'E' W - H/2, 'H' H/2. y: 'M' H/2, 'L' H - H/2, 'N' N, 'S' S.
constexpr SOriginRow ORIGINS[] = {
    {2, 0, 'M', 'M'}, {2, 4, 'M', 'L'}, {2, 5, 'A', 'L'}, {2, 6, 'A', 'M'}, {2, 7, 'A', 'M'},
    {6, 0, 'M', 'M'}, {6, 1, 'R', 'M'}, {6, 2, 'R', 'M'}, {6, 3, 'R', 'L'}, {6, 4, 'M', 'L'},
    {4, 0, 'M', 'N'}, {4, 1, 'E', 'N'}, {4, 2, 'E', 'M'}, {4, 6, 'H', 'M'}, {4, 7, 'H', 'N'},
    {0, 2, 'E', 'M'}, {0, 3, 'E', 'S'}, {0, 4, 'M', 'S'}, {0, 5, 'H', 'S'}, {0, 6, 'H', 'M'},
};
} // namespace

// On an open map of 8000 by 6000, K is 1920 and A 2080. S is 3920, less 500 for the wide map, so
// 3420; N in the Jusk edition is 2580. Sector 0 with edge 4 then starts at (4000, 3420), and
// sector 4 with edge 0 at (4000, 2580).
CPoint2i TCTC_GetDeploymentOrigin(const SDeploymentMap& map, int32_t nEdge, const COrientation& facing, bool bNotSlot1,
                                  EEdition edition)
{
    const int32_t W = map.nWidth;
    const int32_t H = map.nHeight;
    const int32_t K = MATH_Round(SIDE_SHARE * W);
    // This margin comes from the width alone but serves for the y lines as well.
    const int32_t A = W / 2 - K;
    const int32_t nSector = facing.GetDirection(8);
    int32_t S = H - A;
    if (!map.bFixedDeployment && W > WIDE_MAP_WIDTH)
        S -= WIDE_MAP_PULL;
    const int32_t N = A + NorthAdjustment(map, bNotSlot1, edition);
    for (const SOriginRow& row : ORIGINS)
    {
        if (row.nSector != nSector || row.nEdge != nEdge)
            continue;
        const int32_t x = row.cX == 'M'   ? W / 2
                          : row.cX == 'A' ? A
                          : row.cX == 'R' ? W - A
                          : row.cX == 'E' ? W - H / 2
                                          : H / 2;
        // 'M' and 'L' differ only on an odd height: 6001 gives 3000 and 3001.
        const int32_t y = row.cY == 'M' ? H / 2 : row.cY == 'L' ? H - H / 2 : row.cY == 'N' ? N : S;
        return CPoint2i(x, y);
    }
    // Reached when the table has no row for the pair, for instance with any odd sector.
    SYS_Assert(false, __FILE__, __LINE__);
    return CPoint2i(DEPLOYMENT_NO_ORIGIN, DEPLOYMENT_NO_ORIGIN);
}

// The middle of the box around the walls' positions, not their average, so a side with many wall
// pieces does not pull it. Walls at (100, 200) and (500, 800) give (300, 500).
CPoint2i TCTC_GetCastleCentre(const CBattlefield& battlefield)
{
    bool bFound = false;
    CRect2i box;
    for (const CBattlefieldTerrain* pObject : battlefield.GetTerrainObjects())
    {
        if (!pObject || !(pObject->GetTypeBits() & TERRAIN_MASK_WALLS))
            continue;
        const CPoint2i at = pObject->GetPosition();
        // The first wall sets the box, so its initial value never counts.
        box = bFound ? CRect2i(std::min(box.left, at.x), std::min(box.top, at.y), std::max(box.right, at.x),
                               std::max(box.bottom, at.y))
                     : CRect2i(at.x, at.y, at.x, at.y);
        bFound = true;
    }
    if (!bFound)
        return CPoint2i(DEPLOYMENT_NO_ORIGIN, DEPLOYMENT_NO_ORIGIN);
    return CPoint2i((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

// Gives -1 if the castle has no walls or no gate.
int32_t TCTC_GetAttackDirection(const CBattlefield& battlefield)
{
    const CPoint2i centre = TCTC_GetCastleCentre(battlefield);
    if (centre.x == DEPLOYMENT_NO_ORIGIN)
        return -1;
    // The codes of the sides that have a gate, by the preference south, west, north, east.
    constexpr int32_t SIDE_CODES[] = {0, 2, 4, 6};
    bool abGate[4] = {};
    for (const CBattlefieldTerrain* pObject : battlefield.GetTerrainObjects())
    {
        if (!pObject || !(pObject->GetTypeBits() & TERRAIN_MASK_GATES))
            continue;
        const CPoint2i d = pObject->GetPosition() - centre;
        // The larger distance decides the side, and a tie goes to south or north. A gate at (-300,
        // 100) from the centre counts as west, code 2.
        const bool bAlongY = std::abs(d.y) >= std::abs(d.x);
        abGate[bAlongY ? (d.y > 0 ? 0 : 2) : (d.x < 0 ? 1 : 3)] = true;
    }
    // The first side in the order of preference wins, however many gates the others have: gates in
    // the east and south give 0.
    for (int32_t i = 0; i < 4; ++i)
        if (abGate[i])
            return SIDE_CODES[i];
    return -1;
}
