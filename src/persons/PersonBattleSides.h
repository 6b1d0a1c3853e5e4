// What a person's battle messages ask of the battle: whether the person commands a division of an
// army that stands in a given relation to the player's army. The battlefield answers it; the
// person rules do not see the battle's classes.
#pragma once

#include "platform/WinTypes.h"

class CPerson;

class CPersonBattleSides
{
public:
    virtual ~CPersonBattleSides() = default;
    // False for a null person.
    virtual bool HasCommanderWithRelation(const CPerson* pPerson, int32_t nRelation) const = 0;
};
