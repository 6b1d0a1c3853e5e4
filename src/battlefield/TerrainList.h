// A list of terrain objects: the battle map's stored objects and the query answers of the army,
// divisions and units. A list deletes its objects only when told to (DeleteAll, Remove with the
// flag); the destructor frees the nodes alone.
#pragma once

#include "battlefield/Terrain.h"

#include <cstddef>
#include <vector>

class CTerrainList
{
public:
    static constexpr int32_t VERSION = 1;
    static constexpr DWORD TYPE_SPECIAL = 0x300000;
    static constexpr DWORD TYPE_TOWER = 0x100;
    static constexpr DWORD TYPE_MARK = 0x2000;

    using const_iterator = std::vector<CTerrain*>::const_iterator;

    CTerrainList() = default;
    CTerrainList(const CTerrainList&) = default;
    CTerrainList& operator=(const CTerrainList&) = default;
    virtual ~CTerrainList() = default;

    virtual bool Write(CFileStream& stream) const;
    // Any version; the count is checked against what is left; each record makes a new object,
    // appended. False at the first object that fails (it is deleted, those before it stay).
    virtual bool Read(CFileStream& stream);

    int32_t GetCount() const { return static_cast<int32_t>(m_objects.size()); }
    bool IsEmpty() const { return m_objects.empty(); }
    const_iterator begin() const { return m_objects.begin(); }
    const_iterator end() const { return m_objects.end(); }
    CTerrain* GetAt(int32_t i) const { return m_objects[static_cast<size_t>(i)]; }

    void AddTail(CTerrain* pObject) { m_objects.push_back(pObject); }
    void Append(const CTerrainList& other);
    bool AddUnique(CTerrain* pObject);
    // Removes every node holding the object, then deletes it when asked.
    void Remove(CTerrain* pObject, bool bDelete);
    void RemoveAll() { m_objects.clear(); }
    void Reserve(int32_t nCount)
    {
        if (nCount > 0)
            m_objects.reserve(static_cast<std::size_t>(nCount));
    }
    void DeleteAll();

    int32_t GetHighestNumber() const;
    CTerrain* FindByNumber(int32_t nNumber) const;
    CTerrain* FindAtPosition(const CPoint2i& pt) const;
    int32_t CountInRect(const CRect2i& rc) const;
    int32_t CountFootprintPointsInRect(const CRect2i& rc) const;
    CTerrain* GetNearestTerrain(const CPoint2i& pt, uint64_t nMaxDistSquared, DWORD dwExcluded) const;
    CTerrain* GetNearestSpecialTerrain(const CPoint2i& pt, int32_t nMaxDist, DWORD dwExcluded) const;
    CTerrain* GetNearestTerrainWithBit100(const CPoint2i& pt, int32_t nMaxDist, DWORD dwExcluded) const;
    // A negative limit collects every object of the mask.
    void GetTerrainNear(DWORD dwTypeMask, CTerrainList* pOut, int64_t nMaxDistSquared, const CPoint2i& pt) const;
    void CollectByKey(CTerrainList* pOut, int32_t nKey, DWORD dwTypeMask) const;
    void ClearMarks();
    bool AnyContains(const CPoint2i& pt) const;
    void UpdateAll();
    void InsertByDistance(CTerrain* pObject, const CPoint2i& pt, bool bFarthestFirst);
    void SortByDistance(const CPoint2i& pt, bool bFarthestFirst);

private:
    CTerrain* NearestWith(const CPoint2i& pt, uint64_t nMaxDistSquared, DWORD dwRequired, DWORD dwExcluded) const;

    std::vector<CTerrain*> m_objects;
};
