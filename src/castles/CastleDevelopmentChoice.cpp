// The computer castle's building choice: a castle that is not under siege and keeps supplies for a
// building and as much again for its armies builds in its first free slot a kind its role favours.
#include "castles/Castle.h"

#include "castles/CastleDevelopmentTypes.h"

namespace
{
// The dearest building, which a castle keeps twice over before it builds: once to pay, once for the
// armies it may have to feed.
constexpr int32_t DEAREST_BUILDING = 3000;
constexpr int32_t SUPPLIES_KEPT_TO_BUILD = 2 * DEAREST_BUILDING;
} // namespace

bool CCastle::AI_WantsToDevelop() const
{
    // The siege is the one the castle's military step found this month.
    return IsComputerControlled() && (m_dwStateFlags & CASTLE_STATE_BESIEGED) == 0 &&
           m_Resource.m_nSupplies >= SUPPLIES_KEPT_TO_BUILD;
}

int32_t CCastle::GetMaxDevelopments() const
{
    return GetDevelopmentSlotCount();
}

int32_t CCastle::AI_ChooseDevelopment() const
{
    return GetFreeDevelopmentSlot();
}

int32_t CCastle::PickBuildingSlot() const
{
    return ChooseDevelopmentType();
}
