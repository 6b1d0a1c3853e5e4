/*
 * Keeps an ordered vector of army pointers and, beside it, a vector of ids for a list read in id
 * form. The insert methods turn null away and the id conversion skips it, which is why the
 * searches and sums dereference entries unchecked. An id read fills only the ids and sets the form
 * flag; until ConvertLinkIDsToRealPointers turns them into pointers, the searches and GetCount do
 * not see those armies. Methods that may append to the list they walk go over a copy of the
 * vector.
 */
#include "campaign/WorldArmyList.h"

#include "campaign/WorldArmy.h"

#include "persons/Person.h"
#include "persons/PersonList.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <algorithm>
#include <memory>
#include <set>

namespace
{
// The smallest world-army record (version 1): the version, four flags, two doubles, an int, an
// empty route (version, reference point, count), an empty reach map (version, count), four ints
// and two points.
constexpr DWORD MIN_ARMY_RECORD_BYTES = 4 + 4 + 16 + 4 + 16 + 8 + 16 + 16;
} // namespace

void CWorldArmyList::Add(CWorldArmy* pArmy)
{
    if (pArmy)
        m_armies.push_back(pArmy);
}

void CWorldArmyList::AddFront(CWorldArmy* pArmy)
{
    if (pArmy)
        m_armies.insert(m_armies.begin(), pArmy);
}

// Relies on the list being in id order already, since it looks only for the first higher id and
// moves nothing else. An equal id goes after those present: 5 put into 2, 5, 9 lands just before
// the 9.
void CWorldArmyList::InsertSortedByID(CWorldArmy* pArmy)
{
    if (!pArmy)
        return;
    const auto higher =
        std::find_if(m_armies.begin(), m_armies.end(),
                     [pArmy](const CWorldArmy* pListed) { return pListed->m_nArmyID > pArmy->m_nArmyID; });
    m_armies.insert(higher, pArmy);
}

void CWorldArmyList::Remove(CWorldArmy* pArmy, bool bDelete)
{
    // std::remove closes the gaps and keeps the order of the rest; erase then cuts off the tail.
    // The delete that follows does not depend on the army having been listed.
    m_armies.erase(std::remove(m_armies.begin(), m_armies.end(), pArmy), m_armies.end());
    if (bDelete)
        delete pArmy;
}

void CWorldArmyList::DeleteAll(bool bDelete)
{
    // Deletes once per entry, so an owning list must hold each army only once.
    if (bDelete)
        for (CWorldArmy* pArmy : m_armies)
            delete pArmy;
    m_armies.clear();
    // The ids and the form flag go too, or a later id write would still put out the old ids.
    m_ids.clear();
    m_bIDForm = false;
}

void CWorldArmyList::AppendAll(const CWorldArmyList& other)
{
    // Add may reallocate the vector being walked when other is this list. The copy also fixes the
    // end: A, B appended to itself gives A, B, A, B and stops.
    const std::vector<CWorldArmy*> copy = other.m_armies;
    for (CWorldArmy* pArmy : copy)
        Add(pArmy);
}

CWorldArmy* CWorldArmyList::GetAt(int32_t n) const
{
    // Tested before the cast, because n - 1 for an n of 0 would become a huge unsigned index. An n
    // of 1 gives element 0.
    if (n <= 0 || n > GetCount())
        return nullptr;
    return m_armies[static_cast<size_t>(n - 1)];
}

void CWorldArmyList::RotateFirstToEnd()
{
    // A, B, C becomes B, C, A. An empty vector has no begin() + 1, hence the test.
    if (!m_armies.empty())
        std::rotate(m_armies.begin(), m_armies.begin() + 1, m_armies.end());
}

bool CWorldArmyList::Contains(const CWorldArmy* pArmy) const
{
    return std::find(m_armies.begin(), m_armies.end(), pArmy) != m_armies.end();
}

CWorldArmy* CWorldArmyList::FindByID(int32_t nArmyID) const
{
    for (CWorldArmy* pArmy : m_armies)
        if (pArmy->m_nArmyID == nArmyID)
            return pArmy;
    return nullptr;
}

CWorldArmy* CWorldArmyList::FindByCommander(int32_t nPersonID) const
{
    for (CWorldArmy* pArmy : m_armies)
        if (pArmy->m_nCommanderID == nPersonID)
            return pArmy;
    return nullptr;
}

// Looks through the officers of each army in list order, so it also finds a person who is not the
// commander.
CWorldArmy* CWorldArmyList::FindByOfficer(int32_t nPersonID) const
{
    for (CWorldArmy* pArmy : m_armies)
        if (pArmy->m_Officers.FindByID(nPersonID))
            return pArmy;
    return nullptr;
}

int32_t CWorldArmyList::CountOfKind(int32_t nKind) const
{
    return static_cast<int32_t>(std::count_if(m_armies.begin(), m_armies.end(),
                                              [nKind](const CWorldArmy* pArmy)
                                              { return nKind == -1 || pArmy->m_nKind == nKind; }));
}

int32_t CWorldArmyList::GetHighestID() const
{
    int32_t nHighest = 0;
    for (const CWorldArmy* pArmy : m_armies)
        nHighest = std::max(nHighest, pArmy->m_nArmyID);
    return nHighest;
}

// Stops at the first id the set already holds. The same army listed twice counts as a duplicate as
// well.
bool CWorldArmyList::HasDuplicateIDs() const
{
    std::set<int32_t> seen;
    for (const CWorldArmy* pArmy : m_armies)
        if (!seen.insert(pArmy->m_nArmyID).second)
            return true;
    return false;
}

// Sorts the commanders into a temporary person list and takes entry 1, as that list also counts
// from 1. Armies without a commander are passed over.
CPerson* CWorldArmyList::GetSeniorCommander() const
{
    CPersonList commanders;
    for (const CWorldArmy* pArmy : m_armies)
        if (CPerson* pCommander = pArmy->GetCommander())
            commanders.InsertSortedByJobRank(pCommander);
    return commanders.GetAt(1);
}

int32_t CWorldArmyList::GetTotalSupplies() const
{
    int32_t nTotal = 0;
    for (const CWorldArmy* pArmy : m_armies)
        nTotal += pArmy->m_nSupplies;
    return nTotal;
}

void CWorldArmyList::AddMovePoints(double dPoints)
{
    for (CWorldArmy* pArmy : m_armies)
        pArmy->m_dMovePointsLeft += dPoints;
}

void CWorldArmyList::CollectByUnitFlags(CWorldArmyList* pOut, DWORD dwFlags, int32_t nKind) const
{
    if (!pOut)
        return;
    // Walks a copy because pOut may be this list. One shared bit is enough: flags 5 match a mask
    // of 4 or 6 but not 2, and a mask of 0 matches nothing.
    for (CWorldArmy* pArmy : std::vector<CWorldArmy*>(m_armies))
        if ((nKind == -1 || pArmy->m_nKind == nKind) && (pArmy->m_dwUnitFlags & dwFlags) != 0)
            pOut->Add(pArmy);
}

void CWorldArmyList::RemoveDuplicates()
{
    std::set<const CWorldArmy*> seen;
    std::vector<CWorldArmy*> kept;
    for (CWorldArmy* pArmy : m_armies)
        if (pArmy && seen.insert(pArmy).second)
            kept.push_back(pArmy);
    m_armies.swap(kept);
}

// Two different armies with one id count as duplicates here, unlike in RemoveDuplicates, which
// compares pointers. The later one leaves the list but is not deleted.
void CWorldArmyList::RemoveDuplicateIDs()
{
    std::set<int32_t> seen;
    std::vector<CWorldArmy*> kept;
    for (CWorldArmy* pArmy : m_armies)
        if (pArmy && seen.insert(pArmy->m_nArmyID).second)
            kept.push_back(pArmy);
    m_armies.swap(kept);
}

bool CWorldArmyList::Write(CFileStream& stream, bool bIDs)
{
    // Unresolved ids have no pointers to take them from, so they are written back as they were
    // read.
    if (bIDs && m_bIDForm)
    {
        bool bOk = stream.WriteValue(WRITE_VERSION) & stream.WriteValue(static_cast<int32_t>(m_ids.size()));
        for (int32_t nID : m_ids)
            bOk &= stream.WriteValue(nID);
        return bOk;
    }
    bool bOk = stream.WriteValue(WRITE_VERSION) & stream.WriteValue(GetCount());
    for (CWorldArmy* pArmy : m_armies)
        bOk &= bIDs ? stream.WriteValue(pArmy->m_nArmyID) : pArmy->Write(stream);
    return bOk;
}

bool CWorldArmyList::Read(CFileStream& stream, bool bIDs)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != WRITE_VERSION)
    {
        LOG_Message(100, "CWorldArmyList::Read - unknown version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // The third argument is the least size of one entry, 4 bytes for an id, against which the
    // count is checked before anything is allocated for it.
    if (!STREAM_ReadCount(stream, nCount, bIDs ? 4 : MIN_ARMY_RECORD_BYTES, "CWorldArmyList::Read"))
        return false;
    if (bIDs)
    {
        // Read into a local vector first, so that a stream ending midway leaves m_ids and the form
        // flag as they were.
        std::vector<int32_t> ids(static_cast<size_t>(nCount));
        for (int32_t& nID : ids)
            if (!stream.ReadValue(nID))
                return false;
        m_ids.insert(m_ids.end(), ids.begin(), ids.end());
        m_bIDForm = true;
        return true;
    }
    // The new armies join the list only once all of them have been read.
    std::vector<CWorldArmy*> read;
    if (!ReadArmies(stream, nCount, read))
        return false;
    m_armies.insert(m_armies.end(), read.begin(), read.end());
    return true;
}

bool CWorldArmyList::ReadArmies(CFileStream& stream, int32_t nCount, std::vector<CWorldArmy*>& read)
{
    for (int32_t i = 0; i < nCount; ++i)
    {
        auto pArmy = std::make_unique<CWorldArmy>();
        if (!pArmy->Read(stream))
        {
            LOG_Message(100, "CWorldArmyList::Read - army %d of %d does not read\n", i + 1, nCount);
            // The army that failed is freed by its unique_ptr; those before it were released into
            // the vector and must be deleted here.
            for (CWorldArmy* pRead : read)
                delete pRead;
            read.clear();
            return false;
        }
        read.push_back(pArmy.release());
    }
    return true;
}

// Appends behind any armies already held. Ids 3, 9, 5 with no 9 in the map add armies 3 and 5.
// Clearing the ids and the flag afterwards keeps a second call from adding them again.
void CWorldArmyList::ConvertLinkIDsToRealPointers(const std::map<int32_t, CWorldArmy*>& armies)
{
    for (int32_t nID : m_ids)
    {
        auto found = armies.find(nID);
        if (found != armies.end() && found->second)
            m_armies.push_back(found->second);
    }
    m_ids.clear();
    m_bIDForm = false;
}
