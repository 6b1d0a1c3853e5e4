/*
 * Keeps an ordered sequence of person pointers and reads, writes, packs, searches, filters and
 * sorts it. A list holds either entries or, after an id-only Read, bare ids that
 * ConvertLinkIDsToRealPointers must resolve before the persons can be reached. Copies and
 * selections share the same persons, and the destructor deletes none of them, so ownership rests
 * with whichever list the caller clears with deletion. The filters run through CollectIf and the
 * ordered placements through InsertBeforeFirst. The lobby's packed form is Write and Read on a
 * memory stream, with extra checks on the way in.
 */
#include "persons/PersonList.h"

#include "persons/Person.h"
#include "persons/PersonThresholds.h"

#include "foundation/IntSet.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/StreamLimits.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

namespace
{
// Jobs that count as commanders: general, ruler and governor.
constexpr int32_t COMMANDER_JOBS = PERSON_JOB_GENERAL | PERSON_JOB_RULER | PERSON_JOB_GOVERNOR;
constexpr int32_t COMMANDER_AGE = 15;
// The id a person without one carries.
constexpr int32_t NO_ID = -1;
} // namespace

CPersonList::CPersonList() = default;

// Ids awaiting resolution and the id-form flag are copied too, so a copy of an unresolved list has
// to be resolved on its own.
CPersonList::CPersonList(const CPersonList& other) = default;

CPersonList& CPersonList::operator=(const CPersonList& other) = default;

CPersonList::~CPersonList() = default;

bool CPersonList::Write(CFileStream& stream, bool bIDsOnly)
{
    bool bOk = stream.WriteValue(WRITE_VERSION);
    if (m_bIDForm && !bIDsOnly)
    {
        // Ids not yet resolved have no whole records: an empty list is written and the failure told.
        LOG_Message(75, "CPersonList::Write() - a list of unresolved ids cannot be written whole\n");
        // The version is already in the stream, so a count of 0 completes a valid empty list and
        // whatever follows in the stream can still be read.
        stream.WriteValue(int32_t{0});
        return false;
    }
    if (m_bIDForm)
    {
        bOk &= stream.WriteValue(static_cast<int32_t>(m_ids.size()));
        // The ids go out as they were read, so a list can be saved again by id before it has been
        // resolved.
        for (int32_t nID : m_ids)
            bOk &= stream.WriteValue(nID);
        return bOk;
    }
    bOk &= stream.WriteValue(static_cast<int32_t>(m_entries.size()));
    for (CPerson* pPerson : m_entries)
        bOk &= bIDsOnly ? stream.WriteValue(pPerson->m_nID) : pPerson->Write(stream);
    return bOk;
}

bool CPersonList::Read(CFileStream& stream, bool bIDsOnly)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != WRITE_VERSION)
    {
        LOG_Message(75, "CPersonList::Read() - unknown version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // The smallest size a record can take goes along with the count: 4 bytes for an id,
    // MIN_RECORD_BYTES for a whole person.
    if (!STREAM_ReadCount(stream, nCount, bIDsOnly ? 4 : CPerson::MIN_RECORD_BYTES, "CPersonList"))
        return false;
    if (bIDsOnly)
    {
        // Ids gather in a local vector, so a stream that ends halfway leaves m_ids and the form
        // flag as they were.
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < nCount; ++i)
        {
            int32_t nID = 0;
            if (!stream.ReadValue(nID))
                return false;
            // An id of 0 names nobody.
            if (nID != 0)
                ids.push_back(nID);
        }
        m_ids.insert(m_ids.end(), ids.begin(), ids.end());
        m_bIDForm = true;
        return true;
    }
    // The unique_ptrs own the new persons until the last record has been read. If record 3 of 5
    // fails, the return destroys those already built and m_entries is unchanged.
    std::vector<std::unique_ptr<CPerson>> persons;
    for (int32_t i = 0; i < nCount; ++i)
    {
        auto pPerson = std::make_unique<CPerson>(true);
        if (!pPerson->Read(stream))
        {
            LOG_Message(75, "CPersonList::Read() - person %d of %d cannot be read\n", i + 1, nCount);
            return false;
        }
        persons.push_back(std::move(pPerson));
    }
    // From here on the raw pointers in m_entries are the only hold on these persons, so the caller
    // must see to their deletion.
    for (auto& pPerson : persons)
        m_entries.push_back(pPerson.release());
    return true;
}

// Resolved persons are appended behind existing entries in the order of the ids, and an id held
// twice gives two entries. The persons still belong to the owner of the map. The ids are dropped
// afterwards, so a second call adds nothing.
void CPersonList::ConvertLinkIDsToRealPointers(const std::map<int32_t, CPerson*>& persons)
{
    for (int32_t nID : m_ids)
    {
        auto it = persons.find(nID);
        if (it != persons.end() && it->second)
            m_entries.push_back(it->second);
    }
    m_ids.clear();
    m_bIDForm = false;
}

std::vector<BYTE> CPersonList::GetPackedBytes()
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    Write(stream, false);
    return stream.GetMemory();
}

// Serialises the whole list just to measure it, and PackToBuffer serialises it again. The list
// must not change between the two calls, or the size no longer fits the bytes.
int32_t CPersonList::GetPackedSize()
{
    return static_cast<int32_t>(GetPackedBytes().size());
}

void CPersonList::PackToBuffer(void* pBuffer, int32_t nSize)
{
    if (!pBuffer || nSize <= 0)
        return;
    const std::vector<BYTE> bytes = GetPackedBytes();
    // The smaller size wins. With 500 packed bytes and a buffer of 600, the last 100 bytes stay
    // untouched; UnpackFromBuffer must then be given 500, since it refuses bytes left over.
    memcpy(pBuffer, bytes.data(), std::min(bytes.size(), static_cast<size_t>(nSize)));
}

bool CPersonList::UnpackFromBuffer(const void* pBuffer, int32_t nSize)
{
    if (!pBuffer || nSize <= 0 || nSize > MAX_PACKED_BYTES)
    {
        LOG_Message(75, "CPersonList::UnpackFromBuffer() - refused a packed list of %d bytes\n", nSize);
        return false;
    }
    CFileStream stream;
    if (!stream.OpenMemoryForRead(pBuffer, static_cast<DWORD>(nSize)))
        return false;
    // The count follows the version; it is checked before a single person is built.
    int32_t nVersion = 0;
    int32_t nCount = 0;
    // Only a count that was read and is out of range is refused here. A buffer too short to hold
    // both values falls through, and Read below reports the failure.
    if (stream.ReadValue(nVersion) && stream.ReadValue(nCount) && (nCount < 0 || nCount > MAX_PACKED_PERSONS))
    {
        LOG_Message(75, "CPersonList::UnpackFromBuffer() - refused a packed list of %d persons\n", nCount);
        return false;
    }
    // The peek consumed the version and the count, and Read expects to start at the version.
    stream.Seek(0);
    // Persons are built in a separate list, so a damaged message can be thrown away without
    // touching this one.
    CPersonList received;
    if (!received.Read(stream, false) || stream.GetPosition() != static_cast<DWORD>(nSize))
    {
        LOG_Message(75, "CPersonList::UnpackFromBuffer() - the packed list is damaged\n");
        // Read can succeed and still leave bytes over. The persons then exist in received, whose
        // destructor would not free them, so they are deleted explicitly.
        received.Clear(true);
        return false;
    }
    // Only pointers move across. When received goes out of scope the persons live on, now held by
    // this list.
    m_entries.insert(m_entries.end(), received.m_entries.begin(), received.m_entries.end());
    return true;
}

// With bDelete each person may stand in the list only once, because every entry is deleted in
// turn. Other lists that share these persons must drop them as well, since their pointers would
// dangle.
void CPersonList::Clear(bool bDelete)
{
    if (bDelete)
        for (CPerson* pPerson : m_entries)
            delete pPerson;
    m_entries.clear();
    m_ids.clear();
    m_bIDForm = false;
}

void CPersonList::Remove(CPerson* pPerson, bool bDelete)
{
    m_entries.erase(std::remove(m_entries.begin(), m_entries.end(), pPerson), m_entries.end());
    if (bDelete)
        delete pPerson;
}

void CPersonList::Add(CPerson* pPerson)
{
    // Null serves as a request to purge: entries equal to nullptr are erased and nothing is added.
    // AddFront does the same, while InsertAt simply ignores a null.
    if (!pPerson)
        Remove(nullptr, false);
    else
        m_entries.push_back(pPerson);
}

void CPersonList::AddFront(CPerson* pPerson)
{
    if (!pPerson)
        Remove(nullptr, false);
    else
        m_entries.insert(m_entries.begin(), pPerson);
}

void CPersonList::InsertAt(int32_t n, CPerson* pPerson)
{
    if (!pPerson)
        return;
    // The negative case is clamped before the cast, since -1 as size_t would be huge and append
    // instead. With 3 entries, n = -2 inserts at the front and n = 9 at the end.
    const size_t nAt = std::min(static_cast<size_t>(std::max(n, 0)), m_entries.size());
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(nAt), pPerson);
}

CPerson* CPersonList::PopFront()
{
    if (m_entries.empty())
        return nullptr;
    CPerson* pFirst = m_entries.front();
    m_entries.erase(m_entries.begin());
    return pFirst;
}

void CPersonList::Append(const CPersonList* pOther)
{
    if (pOther)
        AppendCopyOf(pOther);
}

void CPersonList::AppendCopyOf(const CPersonList* pOther)
{
    if (!pOther)
        return;
    // A copy first, so that a list appended to itself doubles once.
    std::vector<CPerson*> entries(pOther->m_entries);
    for (CPerson* pPerson : entries)
        if (pPerson)
            m_entries.push_back(pPerson);
}

void CPersonList::CopyFrom(const CPersonList& other)
{
    // Without this test the clear below would empty the source before it is copied.
    if (&other == this)
        return;
    m_entries.clear();
    Append(&other);
}

void CPersonList::Assign(const CPersonList* pOther)
{
    if (pOther == this)
        return;
    // Only the links are dropped; the former persons are not deleted. A null pOther therefore
    // leaves the entries empty.
    m_entries.clear();
    Append(pOther);
}

// Ids 4, 9, 4 become 4, 9. Persons who carry -1 share that value, so only the first of them stays.
// Those dropped are unlinked, not deleted.
void CPersonList::RemoveDuplicateIDs()
{
    std::set<int32_t> seen;
    std::vector<CPerson*> kept;
    for (CPerson* pPerson : m_entries)
        if (seen.insert(pPerson->m_nID).second)
            kept.push_back(pPerson);
    m_entries.swap(kept);
}

int32_t CPersonList::GetCount(bool bAliveOnly, bool bPresentAdultsOnly) const
{
    // bPresentAdultsOnly has no effect on this path; it counts only together with bAliveOnly.
    if (!bAliveOnly)
        return static_cast<int32_t>(m_entries.size());
    return static_cast<int32_t>(
        std::count_if(m_entries.begin(), m_entries.end(),
                      [&](const CPerson* p)
                      { return p->m_bAlive && (!bPresentAdultsOnly || (p->IsAliveAdult() && p->m_nAwayState == 0)); }));
}

CPerson* CPersonList::GetAt(int32_t n) const
{
    // Positions start at 1 here, unlike InsertAt: with 3 entries, 1 gives the first, 3 the last,
    // and 0 or 4 gives null.
    if (n < 1 || n > GetCount())
        return nullptr;
    return m_entries[static_cast<size_t>(n - 1)];
}

CPerson* CPersonList::FindHighestVirtue() const
{
    CPerson* pBest = nullptr;
    // The strict comparison keeps the earlier person on a tie: virtues 40, 70, 70 give the second
    // entry.
    for (CPerson* pPerson : m_entries)
        if (pPerson && (!pBest || pPerson->m_nVirtue > pBest->m_nVirtue))
            pBest = pPerson;
    return pBest;
}

CPerson* CPersonList::FindByID(int32_t nID) const
{
    for (CPerson* pPerson : m_entries)
        if (pPerson->m_nID == nID)
            return pPerson;
    return nullptr;
}

int32_t CPersonList::GetHighestIDOfNation(int32_t nNationID) const
{
    // Starting from 0 means an empty list, or a nation with no persons here, yields 0, and an id
    // of -1 never shows through.
    int32_t nHighest = 0;
    for (const CPerson* pPerson : m_entries)
        if (nNationID == -1 || pPerson->m_nNationID == nNationID)
            nHighest = std::max(nHighest, pPerson->m_nID);
    return nHighest;
}

CPerson* CPersonList::GetRandom() const
{
    if (m_entries.empty())
        return nullptr;
    if (m_entries.size() == 1)
        return m_entries.front();
    // Draws until a person with an id comes up; a list where nobody has one gives none rather than
    // drawing for ever.
    if (std::none_of(m_entries.begin(), m_entries.end(), [](const CPerson* p) { return p->m_nID != NO_ID; }))
        return nullptr;
    const int32_t nLast = GetCount() - 1;
    for (;;)
    {
        CPerson* pPerson = m_entries[static_cast<size_t>(MATH_RandomInRange(0, nLast, 0, __FILE__, __LINE__))];
        if (pPerson->m_nID != NO_ID)
            return pPerson;
    }
}

bool CPersonList::HasDuplicateIDs() const
{
    CIntSet seen;
    for (const CPerson* pPerson : m_entries)
    {
        if (seen.Contains(pPerson->m_nID))
            return true;
        seen.insert(pPerson->m_nID);
    }
    return false;
}

CPerson* CPersonList::FindMostVirtuous() const
{
    CPerson* pBest = nullptr;
    for (CPerson* pPerson : m_entries)
        if (!pBest || pPerson->m_nVirtue > pBest->m_nVirtue)
            pBest = pPerson;
    return pBest;
}

int32_t CPersonList::CountCommandersWithTroops(int32_t nMinTroops, bool bAliveOnly) const
{
    // Two passes through temporary views: age, troops and life first, then the job mask.
    // Destroying the views leaves the persons alone.
    CPersonList withTroops;
    CollectIf(&withTroops, [&](const CPerson& p)
              { return p.GetAge() >= COMMANDER_AGE && p.m_nTroops >= nMinTroops && (!bAliveOnly || p.m_bAlive); });
    CPersonList commanders;
    withTroops.CollectByJob(COMMANDER_JOBS, &commanders);
    return commanders.GetCount();
}

int32_t CPersonList::GetTotalGeneralTroops(bool bPresentOnly) const
{
    // The sum runs in 64 bits and is clamped at the end: two persons of 1,500,000,000 troops give
    // 2,147,483,647 instead of overflowing.
    int64_t nTotal = 0;
    for (const CPerson* p : m_entries)
        if (p->m_bAlive && (!bPresentOnly || (p->IsAliveAdult() && p->m_nAwayState == 0)) && p->HasGeneralRank())
            nTotal += p->m_nTroops;
    return static_cast<int32_t>(std::clamp<int64_t>(nTotal, INT32_MIN, INT32_MAX));
}

int32_t CPersonList::GetTotalGeneralTroopsType2() const
{
    int64_t nTotal = 0;
    // Living adults with general's rank count even when away, whereas GetTotalGeneralTroops can
    // leave the absent out and, without bPresentOnly, sets no age condition.
    for (const CPerson* p : m_entries)
        if (p->IsAliveAdult() && p->HasGeneralRank())
            nTotal += p->m_nTroopsType2;
    return static_cast<int32_t>(std::clamp<int64_t>(nTotal, INT32_MIN, INT32_MAX));
}

int32_t CPersonList::GetTotalGeneralTroopsType3() const
{
    int64_t nTotal = 0;
    for (const CPerson* p : m_entries)
        if (p->IsAliveAdult() && p->HasGeneralRank())
            nTotal += p->m_nTroopsType3;
    return static_cast<int32_t>(std::clamp<int64_t>(nTotal, INT32_MIN, INT32_MAX));
}

void CPersonList::BackupAllTables()
{
    for (CPerson* pPerson : m_entries)
        pPerson->BackupTables();
}

void CPersonList::UpdateDerivedTraitsAll()
{
    for (CPerson* pPerson : m_entries)
        pPerson->UpdateDerivedTraits();
}

void CPersonList::ClearAssignedMarks()
{
    for (CPerson* pPerson : m_entries)
        pPerson->m_bAssigned = false;
}

template <class TTest> void CPersonList::CollectIf(CPersonList* pOut, TTest test) const
{
    if (!pOut)
        return;
    // A copy first, so that a list may collect into itself.
    std::vector<CPerson*> entries(m_entries);
    for (CPerson* pPerson : entries)
        if (pPerson && test(*pPerson))
            pOut->m_entries.push_back(pPerson);
}

void CPersonList::CollectByJob(int32_t nMask, CPersonList* pOut) const
{
    // One shared bit is enough, so a mask of several jobs selects persons holding at least one of
    // them. A mask of 0 selects nobody.
    CollectIf(pOut, [&](const CPerson& p) { return (p.m_dwJob & nMask) != 0; });
}

void CPersonList::CollectByCategory(int32_t nMask, CPersonList* pOut) const
{
    CollectIf(pOut, [&](const CPerson& p) { return (p.m_dwCategory & nMask) != 0; });
}

void CPersonList::CollectByStatusFlags(int32_t nMask, CPersonList* pOut) const
{
    CollectIf(pOut, [&](const CPerson& p) { return (p.m_dwNoticeFlags & nMask) != 0; });
}

void CPersonList::CollectLoyalMembers(CPersonList* pOut, bool bPresentAdultsOnly, bool bIncludeVisitorsAndNinjas,
                                      int32_t nMinLoyalty) const
{
    CollectIf(pOut,
              [&](const CPerson& p)
              {
                  if (bPresentAdultsOnly && !(p.IsAliveAdult() && p.m_nAwayState == 0))
                      return false;
                  // The bound itself is excluded: with nMinLoyalty 50, a loyalty of 50 is left out
                  // and 51 is taken.
                  if (p.m_nLoyalty <= nMinLoyalty)
                      return false;
                  return bIncludeVisitorsAndNinjas || (!p.IsVisitor() && p.m_dwJob != PERSON_JOB_NINJA);
              });
}

void CPersonList::CollectListedPersonsOfNation(CPersonList* pOut, int32_t nNationID, bool bAdultsOnly) const
{
    // The nation is compared exactly; -1 is no wildcard here as it is in GetHighestIDOfNation.
    CollectIf(pOut, [&](const CPerson& p)
              { return p.m_bListed && p.m_nNationID == nNationID && (!bAdultsOnly || p.IsAdult()); });
}

void CPersonList::CollectFollowersOf(CPerson* pLeader, CPersonList* pOut, int32_t nYear, bool bCaptainsOnly) const
{
    if (!pLeader || !pOut)
        return;
    // Matches are gathered first and placed afterwards, so pOut may be this very list. Entries
    // already in pOut should be in descending rank order, or the placement will not give a sorted
    // result.
    CPersonList followers;
    CollectIf(&followers,
              [&](const CPerson& p)
              {
                  return p.m_nCommanderID == pLeader->m_nID && p.GetAge(nYear) >= COMMANDER_AGE && p.m_bAlive &&
                         &p != pLeader && (!bCaptainsOnly || p.HasCaptainRank());
              });
    for (CPerson* pPerson : followers)
        pOut->InsertSortedByJobRank(pPerson);
}

void CPersonList::CollectTopFollowers(int32_t nLeaderID, int32_t nMaxCount, CPersonList* pOut) const
{
    if (!pOut)
        return;
    CPersonList followers;
    CollectIf(&followers, [&](const CPerson& p) { return p.m_nCommanderID == nLeaderID && p.m_nID != nLeaderID; });
    for (CPerson* pPerson : followers)
        pOut->InsertSortedByJobRank(pPerson);
    // Works on the whole of pOut, earlier entries included. Duplicates go before the cut so that
    // they do not use up places: 3 earlier entries and 4 new followers, all with different ids,
    // leave 5 when nMaxCount is 5.
    pOut->RemoveDuplicateIDs();
    // A negative maximum is treated as 0. Compared directly, -1 would keep the loop running on an
    // empty list, where pop_back is undefined.
    while (pOut->GetCount() > std::max(nMaxCount, 0))
        pOut->m_entries.pop_back();
}

template <class TGoesBefore> void CPersonList::InsertBeforeFirst(CPerson* pPerson, TGoesBefore goesBefore)
{
    if (!pPerson)
        return;
    // A linear scan, because the list need not be sorted for this predicate. Null entries are
    // stepped over, and when nothing matches the iterator is the end, which makes the insertion an
    // append.
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const CPerson* pEntry) { return pEntry && goesBefore(*pEntry); });
    m_entries.insert(it, pPerson);
}

void CPersonList::InsertSortedByID(CPerson* pPerson)
{
    if (!pPerson)
        return Add(nullptr);
    InsertBeforeFirst(pPerson, [&](const CPerson& entry) { return entry.m_nID > pPerson->m_nID; });
}

void CPersonList::InsertSortedByJobRank(CPerson* pPerson)
{
    if (!pPerson)
        return Add(nullptr);
    const int32_t nRank = pPerson->GetJobRank();
    const bool bNotable = pPerson->HasStatAbove(NOTABLE_THRESHOLD);
    // Into ranks 5, 3, 3, 1 a notable person of rank 3 goes before both threes, another one after
    // them, just before the 1.
    InsertBeforeFirst(pPerson,
                      [&](const CPerson& entry)
                      {
                          const int32_t nEntryRank = entry.GetJobRank();
                          return nEntryRank < nRank || (nEntryRank == nRank && bNotable);
                      });
}

void CPersonList::InsertByJobRankAsc(CPerson* pPerson)
{
    if (!pPerson)
        return Add(nullptr);
    const int32_t nRank = pPerson->GetJobRank();
    const bool bNotable = pPerson->HasStatAbove(NOTABLE_THRESHOLD);
    // Mirrors the descending rule: into ranks 1, 3, 3, 5 a notable person of rank 3 lands after
    // the threes, another one before them.
    InsertBeforeFirst(pPerson,
                      [&](const CPerson& entry)
                      {
                          const int32_t nEntryRank = entry.GetJobRank();
                          return nEntryRank > nRank || (nEntryRank == nRank && !bNotable);
                      });
}

void CPersonList::SortByJobRankDesc()
{
    std::vector<CPerson*> old;
    // The swap empties m_entries, so the insertions rebuild the order from nothing. Notable
    // persons of equal rank come out reversed, because each goes ahead of the one before; sorting
    // again flips them back. The others keep their order.
    old.swap(m_entries);
    for (CPerson* pPerson : old)
        if (pPerson)
            InsertSortedByJobRank(pPerson);
}

void CPersonList::SortByJobRankAsc()
{
    std::vector<CPerson*> old;
    // From the same starting order this gives the exact reverse of SortByJobRankDesc: within a
    // rank, persons who are not notable come first and reversed, then the notable ones in order.
    old.swap(m_entries);
    for (CPerson* pPerson : old)
        if (pPerson)
            InsertByJobRankAsc(pPerson);
}
