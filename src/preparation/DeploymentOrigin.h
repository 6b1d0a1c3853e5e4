// Where an army starts on the battle map: a point for its start edge code (0-7) and the sector of
// its facing, from the map's size, its kind and number and the running edition.
#pragma once

#include "foundation/Edition.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"

class CBattlefield;

// What the start point depends on of the battle map.
struct SDeploymentMap
{
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    int32_t nMapNumber = -1;
    // A castle map or a map with fixed deployment places.
    bool bFixedDeployment = false;
};

// The point that an invalid edge and facing pair gives.
constexpr int32_t DEPLOYMENT_NO_ORIGIN = -1000;

// The start point for the edge code and facing; bNotSlot1 is set for every army slot but 1.
// (-1000, -1000) for a pair of edge and facing sector that has no start point.
CPoint2i TCTC_GetDeploymentOrigin(const SDeploymentMap& map, int32_t nEdge, const COrientation& facing, bool bNotSlot1,
                                  EEdition edition);

// The middle of the box round the battle map's walls; (-1000, -1000) on a map without walls.
CPoint2i TCTC_GetCastleCentre(const CBattlefield& battlefield);

// The battle map's attack direction: the side code (0, 2, 4 or 6 of 8) of a castle's holders, so
// that the assailants stand before a gate. The gates' sides are taken in the order south, west,
// north, east: a gate to the south gives 0 (the assailants start at the bottom edge facing up), to
// the west 2, to the north 4, to the east 6. -1 for a map without walls or without gates.
int32_t TCTC_GetAttackDirection(const CBattlefield& battlefield);
