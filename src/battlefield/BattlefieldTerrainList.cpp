/*
 * Scans a vector of object pointers from front to back, comparing addresses. AddTail and Append
 * let repeats in, so Remove sweeps the whole vector rather than stopping at its first match.
 */
#include "battlefield/BattlefieldTerrainList.h"

#include "foundation/MathHelpers.h"

#include <algorithm>

bool CBattlefieldTerrainList::AddUnique(CBattlefieldTerrain* pObject)
{
    if (Contains(pObject))
        return false;
    m_objects.push_back(pObject);
    return true;
}

void CBattlefieldTerrainList::Remove(CBattlefieldTerrain* pObject)
{
    m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), pObject), m_objects.end());
}

bool CBattlefieldTerrainList::Contains(const CBattlefieldTerrain* pObject) const
{
    return std::find(m_objects.begin(), m_objects.end(), pObject) != m_objects.end();
}

void CBattlefieldTerrainList::Append(const CBattlefieldTerrainList& other)
{
    m_objects.insert(m_objects.end(), other.m_objects.begin(), other.m_objects.end());
}

CBattlefieldTerrain* CBattlefieldTerrainList::GetNearestTerrain(const CPoint2i& pt, uint64_t nMaxSquaredDistance,
                                                                DWORD dwExcluded) const
{
    CBattlefieldTerrain* pNearest = nullptr;
    // Starting from the limit makes it exclusive: with a maximum of 100, an object at squared
    // distance 100 is passed over and one at 99 is taken. On equal distances the earlier object in
    // the list stays.
    uint64_t nBest = nMaxSquaredDistance;
    for (CBattlefieldTerrain* pObject : m_objects)
    {
        if (pObject->HasType(dwExcluded))
            continue;
        const uint64_t nDistance = MATH_SquaredDistance(pt, pObject->GetPosition());
        if (nDistance < nBest)
        {
            nBest = nDistance;
            pNearest = pObject;
        }
    }
    return pNearest;
}
