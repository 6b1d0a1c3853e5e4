// Whether a castle's list of persons (its generals, its people, a choice of leaders) holds the
// person.
#pragma once

#include "persons/PersonList.h"

inline bool CASTLE_ListHolds(const CPersonList& list, const CPerson* pPerson)
{
    for (const CPerson* pEntry : list)
        if (pEntry == pPerson)
            return true;
    return false;
}
