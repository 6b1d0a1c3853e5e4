// The own army's formation made a root formation of the given type (no parent, size class 0), for
// the tests of the plans a root formation runs.
#pragma once

#include "FormationPlanFixtures.h"

inline CArmyFormation* UseRootFormation(SPlanField& f, int32_t nID)
{
    CArmyFormation* pFormation = f.AddFormation(nID, -1, 0);
    f.Own().m_pArmyFormation = pFormation;
    return pFormation;
}
