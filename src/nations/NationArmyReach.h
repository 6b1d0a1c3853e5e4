// Which world armies can reach a point: the nations stand below the world armies, so the armies'
// layer answers the question for them through this interface, installed once at start-up (the
// world armies register their search as their code is linked in). Without it no army is known.
#pragma once

#include "foundation/Point2i.h"

class CNation;
class CNationList;
class CWorldArmyList;

class CNationArmyReach
{
public:
    virtual ~CNationArmyReach() = default;
    // The armies of the nations (other than the asking nation), on water exactly when bWater, that
    // can reach the point or, with a distance other than -1, stand closer than it; appended to pOut
    // when given. True when there is one.
    virtual bool CollectArmiesReaching(const CNation& nation, const CPoint2i& pt, CWorldArmyList* pOut,
                                       const CNationList& nations, bool bWater, int32_t nDistance) const = 0;
};

void NATION_SetArmyReach(const CNationArmyReach* pReach);
const CNationArmyReach* NATION_GetArmyReach();

struct SNationArmyReachRegistration
{
    explicit SNationArmyReachRegistration(const CNationArmyReach* pReach) { NATION_SetArmyReach(pReach); }
};
