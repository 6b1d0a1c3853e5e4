/*
 * Keeps raw territory pointers in a vector and answers its queries by scanning it from front to
 * back, so insertion order decides which entry is met first. The Collect queries add to a list the
 * caller passes in and never clear it, so several queries can be merged into one result. Loading
 * in id mode takes two steps: Read stores bare ids, and ConvertLinkIDsToRealPointers later swaps
 * them for pointers from a map. Until then the territory vector does not reflect what was read,
 * and Write falls back on the ids.
 */
#include "castles/TerritoryList.h"

#include "castles/Castle.h"
#include "castles/Territory.h"

#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/StreamLimits.h"

#include <algorithm>
#include <memory>

// Pass true only for the list that owns its territories, with each listed once: a duplicate entry
// would be deleted twice, and pointers to the same objects in other lists are left dangling.
void CTerritoryList::DeleteAll(bool bDelete)
{
    if (bDelete)
        for (CTerritory* pTerritory : m_lstTerritories)
            delete pTerritory;
    m_lstTerritories.clear();
    m_anUnresolvedIDs.clear();
}

CTerritory* CTerritoryList::FindByID(int32_t nID) const
{
    for (CTerritory* pTerritory : m_lstTerritories)
        if (pTerritory && pTerritory->m_nTerritoryID == nID)
            return pTerritory;
    return nullptr;
}

bool CTerritoryList::Contains(int32_t nID) const
{
    return FindByID(nID) != nullptr;
}

int32_t CTerritoryList::GetHighestID() const
{
    int32_t nHighest = -1;
    for (CTerritory* pTerritory : m_lstTerritories)
        if (pTerritory)
            nHighest = std::max(nHighest, pTerritory->m_nTerritoryID);
    return nHighest;
}

CTerritory* CTerritoryList::GetRandom() const
{
    // Returning early avoids indexing an empty vector, and also means that no random number is
    // drawn for an empty list.
    if (m_lstTerritories.empty())
        return nullptr;
    // With three territories, k 0 and 1 give index 0, k 2 gives index 1 and k 3 gives index 2.
    const int32_t k = MATH_RandomInRange(0, GetCount(), 0, __FILE__, __LINE__);
    // k runs 0..count; 0 and 1 both give the first.
    return m_lstTerritories[static_cast<size_t>(std::max(k, 1) - 1)];
}

// Null is dropped here and on the other ways into the list, which Write relies on when it
// dereferences entries untested. Duplicates are accepted.
void CTerritoryList::Add(CTerritory* pTerritory)
{
    if (pTerritory)
        m_lstTerritories.push_back(pTerritory);
}

void CTerritoryList::AddUnique(CTerritory* pTerritory)
{
    // Uniqueness is by pointer, not by id, and costs a scan of the whole list for each addition.
    if (pTerritory && std::find(m_lstTerritories.begin(), m_lstTerritories.end(), pTerritory) == m_lstTerritories.end())
        m_lstTerritories.push_back(pTerritory);
}

void CTerritoryList::AppendAll(const CTerritoryList& other)
{
    // Through a copy, so that a list may be appended to itself.
    const std::vector<CTerritory*> copy = other.m_lstTerritories;
    m_lstTerritories.insert(m_lstTerritories.end(), copy.begin(), copy.end());
}

void CTerritoryList::Remove(CTerritory* pTerritory)
{
    // Takes out every occurrence, not just the first, and does not delete the territory.
    std::erase(m_lstTerritories, pTerritory);
}

void CTerritoryList::CollectByOwner(int32_t nNationID, CTerritoryList& out) const
{
    for (CTerritory* pTerritory : m_lstTerritories)
        if (pTerritory && pTerritory->m_nNationID == nNationID)
            out.AddUnique(pTerritory);
}

void CTerritoryList::CollectLinkedTargets(int32_t nNationID, CTerritoryList& out) const
{
    for (CTerritory* pTerritory : m_lstTerritories)
        if (pTerritory)
            pTerritory->CollectLinkedTargets(nNationID, out);
}

bool CTerritoryList::PassesRelation(const CTerritory& territory, int32_t nNationID, int32_t nRelationMask)
{
    const CCastle* pCastle = territory.GetCastle();
    if (!pCastle)
        return true;
    // MatchesRelation reports through nOutMask, and at least one requested bit must come back in
    // it. A mask of 0 therefore rejects every territory that has a castle.
    int32_t nOutMask = 0;
    return pCastle->MatchesRelation(nNationID, nRelationMask, nOutMask, -1) && (nOutMask & nRelationMask) != 0;
}

CTerritory* CTerritoryList::FindNearest(const CPoint2i& pt, DWORD dwKindMask, int32_t nMaxDistance, int32_t nNationID,
                                        int32_t nRelationMask) const
{
    // Starting at the maximum makes one comparison serve as both distance limit and tie rule. With
    // a maximum of 50 and distances 50, 30 and 30, the first fails the limit, the second wins, and
    // the third fails because 30 is not below 30.
    int32_t nBest = nMaxDistance;
    CTerritory* pResult = nullptr;
    for (CTerritory* pTerritory : m_lstTerritories)
    {
        if (!pTerritory || !pTerritory->MatchesKind(dwKindMask))
            continue;
        const int32_t d = pTerritory->GetDistanceTo(pt);
        if (d >= nBest || d >= nMaxDistance)
            continue;
        // Tested last, so castles are only asked about territories that would beat the current
        // best; nBest must not change before this passes.
        if (nNationID != -1 && !PassesRelation(*pTerritory, nNationID, nRelationMask))
            continue;
        pResult = pTerritory;
        nBest = d;
    }
    return pResult;
}

void CTerritoryList::CollectInRange(const CPoint2i& pt, CTerritoryList& out, int32_t nMaxDistance, DWORD dwKindMask,
                                    int32_t nNationID, int32_t nRelationMask) const
{
    // A territory at exactly nMaxDistance is collected here, while FindNearest would pass over it.
    for (CTerritory* pTerritory : m_lstTerritories)
        if (pTerritory && pTerritory->GetDistanceTo(pt) <= nMaxDistance && pTerritory->MatchesKind(dwKindMask) &&
            (nNationID == -1 || PassesRelation(*pTerritory, nNationID, nRelationMask)))
            out.AddUnique(pTerritory);
}

void CTerritoryList::CollectByKind(CTerritoryList& out, DWORD dwKindMask, int32_t nNationID,
                                   int32_t nRelationMask) const
{
    for (CTerritory* pTerritory : m_lstTerritories)
        if (pTerritory && pTerritory->MatchesKind(dwKindMask) &&
            (nNationID == -1 || PassesRelation(*pTerritory, nNationID, nRelationMask)))
            out.AddUnique(pTerritory);
}

bool CTerritoryList::Write(CFileStream& stream, bool bIDsOnly) const
{
    // A list still holding ids writes them as they are.
    const bool bUnresolved = m_lstTerritories.empty() && !m_anUnresolvedIDs.empty();
    const int32_t nCount = bUnresolved ? static_cast<int32_t>(m_anUnresolvedIDs.size()) : GetCount();
    bool bOk = stream.WriteValue(WRITE_VERSION) && stream.WriteValue(nCount);
    if (bUnresolved)
    {
        // Ids alone cannot supply whole records, so full mode fails at the first id, after the
        // version and count have already gone to the stream.
        for (int32_t nID : m_anUnresolvedIDs)
            bOk = bOk && (bIDsOnly ? stream.WriteValue(nID) : false);
        return bOk;
    }
    for (CTerritory* pTerritory : m_lstTerritories)
        bOk = bOk && (bIDsOnly ? stream.WriteValue(pTerritory->m_nTerritoryID) : pTerritory->Write(stream));
    return bOk;
}

bool CTerritoryList::Read(CFileStream& stream, bool bIDsOnly)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != WRITE_VERSION)
    {
        LOG_Message(100, "CTerritoryList::Read() - unknown version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // The third argument is the least size of one entry: 4 bytes for an id, or the minimum
    // territory record.
    if (!STREAM_ReadCount(stream, nCount, bIDsOnly ? 4 : CTerritory::MIN_RECORD_BYTES, "CTerritoryList"))
        return false;
    if (bIDsOnly)
    {
        // Ids gather in a local vector first, so a failure halfway leaves the member untouched.
        std::vector<int32_t> ids(static_cast<size_t>(nCount));
        for (int32_t& nID : ids)
            if (!stream.ReadValue(nID))
                return false;
        m_anUnresolvedIDs.insert(m_anUnresolvedIDs.end(), ids.begin(), ids.end());
        return true;
    }
    // The unique_ptrs own the new territories until all have been read. If the third of five
    // fails, all three made so far are freed and the list is unchanged.
    std::vector<std::unique_ptr<CTerritory>> read;
    for (int32_t i = 0; i < nCount; ++i)
    {
        read.push_back(std::make_unique<CTerritory>());
        if (!read.back()->Read(stream))
            return false;
    }
    for (auto& pTerritory : read)
        m_lstTerritories.push_back(pTerritory.release());
    return true;
}

void CTerritoryList::ConvertLinkIDsToRealPointers(const std::map<int32_t, CTerritory*>& territories)
{
    // A list already resolved holds no ids and keeps its territories.
    if (m_anUnresolvedIDs.empty())
        return;
    // Drops the pointers without deleting them, including any added since the ids were read, so
    // this suits only a list that does not own its territories.
    m_lstTerritories.clear();
    for (int32_t nID : m_anUnresolvedIDs)
    {
        const auto it = territories.find(nID);
        if (it != territories.end() && it->second)
            m_lstTerritories.push_back(it->second);
    }
    // Clearing the ids turns a second call into a no-op, so it cannot rebuild the list.
    m_anUnresolvedIDs.clear();
}
