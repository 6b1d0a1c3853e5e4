// A list of terrain objects in insertion order: the cells' lists, the battlefield's views and the
// queries' answers. A view never deletes its objects; the battlefield's main list is the owner.
#pragma once

#include "battlefield/BattlefieldTerrain.h"

#include <cstddef>
#include <vector>

class CBattlefieldTerrainList
{
public:
    using const_iterator = std::vector<CBattlefieldTerrain*>::const_iterator;

    int32_t GetCount() const { return static_cast<int32_t>(m_objects.size()); }
    bool IsEmpty() const { return m_objects.empty(); }
    const_iterator begin() const { return m_objects.begin(); }
    const_iterator end() const { return m_objects.end(); }
    CBattlefieldTerrain* GetAt(int32_t i) const { return m_objects[static_cast<std::size_t>(i)]; }
    CBattlefieldTerrain* GetFirst() const { return m_objects.empty() ? nullptr : m_objects.front(); }

    void AddTail(CBattlefieldTerrain* pObject) { m_objects.push_back(pObject); }
    // True when the object was not yet in the list and was added.
    bool AddUnique(CBattlefieldTerrain* pObject);
    // Removes every occurrence without deleting the object.
    void Remove(CBattlefieldTerrain* pObject);
    bool Contains(const CBattlefieldTerrain* pObject) const;
    void Append(const CBattlefieldTerrainList& other);
    void RemoveAll() { m_objects.clear(); }
    void Reserve(int32_t nCount)
    {
        if (nCount > 0)
            m_objects.reserve(static_cast<std::size_t>(nCount));
    }
    // The nearest object (by squared distance of positions) strictly closer than the squared
    // maximum whose type bits share nothing with the excluded ones; null when none.
    CBattlefieldTerrain* GetNearestTerrain(const CPoint2i& pt, uint64_t nMaxSquaredDistance, DWORD dwExcluded) const;

private:
    std::vector<CBattlefieldTerrain*> m_objects;
};
