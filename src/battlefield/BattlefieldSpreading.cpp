// Places for units spread over terrain objects: the defence points the objects offer around a point.
#include "battlefield/Battlefield.h"

int32_t CBattlefield::SpreadPoints(const CBattlefieldTerrainList& objects, const CPoint2i& pt, const COrientation&,
                                   int32_t nRadius, DWORD dwTypeMask, CPt2iList* pOut) const
{
    if (!pOut)
        return 0;
    for (CBattlefieldTerrain* pObject : objects)
    {
        if (!pObject->HasType(dwTypeMask))
            continue;
        if (pObject->GetDefensePointList().IsEmpty())
            pOut->InsertSortedByDistance(pObject->GetDefensePoint(), pt, nRadius);
        else
            pOut->InsertAllSortedByDistance(pObject->GetDefensePointList(), pt, nRadius);
    }
    pOut->RemoveDuplicates();
    return pOut->GetCount();
}
