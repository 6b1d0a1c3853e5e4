// What several files of the castle code share about the division types a castle raises: how many
// there are, the total of an army's counts by raised type, and the troops of a type a person leads.
#pragma once

#include "castles/Castle.h"
#include "persons/Person.h"

#include <cstdint>

// Division types 0 to 8.
inline constexpr int32_t DIVISION_TYPE_COUNT = 9;

// The number of divisions an army's counts by raised type add up to.
inline int32_t CASTLE_SumCounts(const int32_t (&anCounts)[CCastle::ARMY_DIVISION_TYPE_COUNT])
{
    int32_t nSum = 0;
    for (int32_t n : anCounts)
        nSum += n;
    return nSum;
}

// The troops of a division type that a person leads.
inline int32_t CASTLE_TroopsOfType(const CPerson* pPerson, int32_t nDivisionType)
{
    return pPerson && pPerson->GetUnitType() == nDivisionType ? pPerson->GetTroops() : 0;
}
