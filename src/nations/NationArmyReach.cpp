/*
 * Keeps one program-wide pointer to the installed reach search and hands the nation's question to
 * it, answering false without a search or a nation list.
 */
#include "nations/NationArmyReach.h"

#include "nations/Nation.h"

namespace
{
// The local static is usable even by registrations that run while other source files' globals are
// being initialised.
const CNationArmyReach*& InstalledArmyReach()
{
    static const CNationArmyReach* s_pReach = nullptr;
    return s_pReach;
}
} // namespace

void NATION_SetArmyReach(const CNationArmyReach* pReach)
{
    InstalledArmyReach() = pReach;
}

const CNationArmyReach* NATION_GetArmyReach()
{
    return InstalledArmyReach();
}

bool CNation::CollectArmiesReaching(const CPoint2i& pt, CWorldArmyList* pOut, const CNationList* pNations, bool bWater,
                                    int32_t nDistance) const
{
    const CNationArmyReach* pReach = NATION_GetArmyReach();
    return pReach && pNations && pReach->CollectArmiesReaching(*this, pt, pOut, *pNations, bWater, nDistance);
}
