// The container of territories, in insertion order. The campaign's list owns its territories; a
// castle's development list and the lists the queries fill are views. Map queries: the nearest
// territory of a kind, the territories within a distance, of an owner or of a relation to a nation.
//
// Record (version 1): version, count, then per territory its id (id mode) or its whole record. A
// list read in id mode holds the ids until its holder resolves them (ConvertLinkIDsToRealPointers).
#pragma once

#include "foundation/FileStream.h"
#include "foundation/Point2i.h"

#include <map>
#include <vector>

class CTerritory;

class CTerritoryList
{
public:
    static constexpr int32_t WRITE_VERSION = 1;

    CTerritoryList() = default;
    CTerritoryList(const CTerritoryList&) = default;
    CTerritoryList& operator=(const CTerritoryList&) = default;
    ~CTerritoryList() = default;

    // With bDelete every territory is destroyed first; then the list (and any unresolved id) is empty.
    void DeleteAll(bool bDelete);
    CTerritory* FindByID(int32_t nID) const;
    bool Contains(int32_t nID) const;
    // -1 for an empty list.
    int32_t GetHighestID() const;
    // k drawn in 0..count from the default stream; the k-th territory from 1, the first for k 0.
    CTerritory* GetRandom() const;
    void Add(CTerritory* pTerritory);
    void AddUnique(CTerritory* pTerritory);
    void AppendAll(const CTerritoryList& other);
    void Remove(CTerritory* pTerritory);
    void CollectByOwner(int32_t nNationID, CTerritoryList& out) const;
    void CollectLinkedTargets(int32_t nNationID, CTerritoryList& out) const;
    // Nearest by the rounded distance of the centre, strictly within the maximum; the first on ties.
    // With a nation (not -1) a territory's castle must match the relation mask toward it.
    CTerritory* FindNearest(const CPoint2i& pt, DWORD dwKindMask, int32_t nMaxDistance, int32_t nNationID,
                            int32_t nRelationMask) const;
    // Within the maximum distance, inclusive.
    void CollectInRange(const CPoint2i& pt, CTerritoryList& out, int32_t nMaxDistance, DWORD dwKindMask,
                        int32_t nNationID, int32_t nRelationMask) const;
    void CollectByKind(CTerritoryList& out, DWORD dwKindMask, int32_t nNationID, int32_t nRelationMask) const;

    bool Write(CFileStream& stream, bool bIDsOnly) const;
    // Appends what it reads. False, appending nothing, on another version, a count the stream cannot
    // hold or a territory record that fails. A count of 0 or less reads nothing more.
    bool Read(CFileStream& stream, bool bIDsOnly);
    // The list becomes the territories of the ids held, in order; ids the map lacks are dropped. A
    // list without ids is left as it is.
    void ConvertLinkIDsToRealPointers(const std::map<int32_t, CTerritory*>& territories);
    const std::vector<int32_t>& GetUnresolvedIDs() const { return m_anUnresolvedIDs; }

    int32_t GetCount() const { return static_cast<int32_t>(m_lstTerritories.size()); }
    bool IsEmpty() const { return m_lstTerritories.empty(); }
    std::vector<CTerritory*>::const_iterator begin() const { return m_lstTerritories.begin(); }
    std::vector<CTerritory*>::const_iterator end() const { return m_lstTerritories.end(); }

private:
    // A territory without a castle passes; one with a castle when it matches the mask.
    static bool PassesRelation(const CTerritory& territory, int32_t nNationID, int32_t nRelationMask);

    std::vector<CTerritory*> m_lstTerritories;
    std::vector<int32_t> m_anUnresolvedIDs;
};
