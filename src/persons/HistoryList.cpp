/*
 * Holds history records as raw pointers in one vector and, between an id read and its resolution,
 * record ids in a second one, with a flag telling that the list is in the id form. Read in id mode
 * fills the ids and sets the flag; ConvertLinkIDsToRealPointers must then turn them into entries
 * before the lookups and sorts can see them. Read in whole mode creates the records itself and
 * appends them directly. Entries may be null after a failed resolution, so the code that walks
 * them tests for null.
 */
#include "persons/HistoryList.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <algorithm>
#include <memory>

CHistoryList::CHistoryList() = default;

// After a copy both lists point at the same records, so at most one of them may be cleared with
// bDelete; the other then holds dangling pointers.
CHistoryList::CHistoryList(const CHistoryList& other) = default;

CHistoryList& CHistoryList::operator=(const CHistoryList& other) = default;

CHistoryList::~CHistoryList() = default;

void CHistoryList::Clear(bool bDelete)
{
    // Each record may stand in the list only once here, as a second entry for it would delete it
    // again. Null entries do no harm.
    if (bDelete)
        for (CHistoryRecord*& pRecord : m_entries)
        {
            delete pRecord;
            pRecord = nullptr;
        }
    m_entries.clear();
    m_ids.clear();
    m_bIDForm = false;
}

void CHistoryList::AddFront(CHistoryRecord* pRecord)
{
    m_entries.insert(m_entries.begin(), pRecord);
}

void CHistoryList::AddTail(CHistoryRecord* pRecord)
{
    m_entries.push_back(pRecord);
}

void CHistoryList::Append(const CHistoryList& other)
{
    // Copied first, so that a list appended to itself doubles once.
    std::vector<CHistoryRecord*> entries(other.m_entries);
    m_entries.insert(m_entries.end(), entries.begin(), entries.end());
}

CHistoryRecord* CHistoryList::GetAt(int32_t n) const
{
    if (n < 1 || n > GetCount())
        return nullptr;
    return m_entries[static_cast<size_t>(n - 1)];
}

int32_t CHistoryList::GetHighestID() const
{
    // bAny lets the first record set the value whatever its id: ids -5 and -3 give -3, where
    // comparing with the initial -1 alone would give -1.
    int32_t nHighest = -1;
    bool bAny = false;
    for (const CHistoryRecord* pRecord : m_entries)
        if (pRecord && (!bAny || pRecord->m_nID > nHighest))
        {
            nHighest = pRecord->m_nID;
            bAny = true;
        }
    return nHighest;
}

// One pass keeps the best entry so far; a negative month difference means that it started before
// the candidate. With starts in months 10, 14 and 14 the second entry is returned, and null when
// the nation has no record.
CHistoryRecord* CHistoryList::FindLatestForNation(int32_t nNationID) const
{
    CHistoryRecord* pChoice = nullptr;
    for (CHistoryRecord* pRecord : m_entries)
    {
        if (!pRecord || pRecord->m_nNationID != nNationID)
            continue;
        // A record of the same month leaves the earlier entry chosen.
        if (!pChoice || pChoice->m_dateStart.GetMonthsSince(pRecord->m_dateStart) < 0)
            pChoice = pRecord;
    }
    return pChoice;
}

bool CHistoryList::Write(CFileStream& stream, bool bIDsOnly)
{
    bool bOk = stream.WriteValue(WRITE_VERSION);
    if (m_bIDForm && !bIDsOnly)
    {
        // Ids not yet resolved have no whole records: an empty list is written and the failure told.
        LOG_Message(75, "CHistoryList::Write() - a list of unresolved ids cannot be written whole\n");
        // The version is already in the stream, so the zero count completes the list and keeps
        // what is written afterwards in step.
        stream.WriteValue(int32_t{0});
        return false;
    }
    if (m_bIDForm)
    {
        // Ids not yet resolved are written back as they were read.
        bOk &= stream.WriteValue(static_cast<int32_t>(m_ids.size()));
        for (int32_t nID : m_ids)
            bOk &= stream.WriteValue(nID);
        return bOk;
    }
    // Null entries (ids that found no record) have no form of their own and are left out.
    const int32_t nCount = static_cast<int32_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const CHistoryRecord* p) { return p != nullptr; }));
    // The count must match the items written below. Entries A, null, B give a count of 2, and B is
    // the second entry once read back.
    bOk &= stream.WriteValue(nCount);
    for (CHistoryRecord* pRecord : m_entries)
    {
        if (!pRecord)
            continue;
        bOk &= bIDsOnly ? stream.WriteValue(pRecord->m_nID) : pRecord->Write(stream);
    }
    return bOk;
}

bool CHistoryList::Read(CFileStream& stream, bool bIDsOnly)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != WRITE_VERSION)
    {
        LOG_Message(75, "CHistoryList::Read() - unknown version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    if (!STREAM_ReadCount(stream, nCount, bIDsOnly ? 4 : CHistoryRecord::MIN_RECORD_BYTES, "CHistoryList"))
        return false;
    if (bIDsOnly)
    {
        // Read into a local vector first, so that a failure midway leaves the held ids and the
        // flag as they were.
        std::vector<int32_t> ids(static_cast<size_t>(nCount));
        for (int32_t& nID : ids)
            if (!stream.ReadValue(nID))
                return false;
        // An id of 0 is kept like any other.
        m_ids.insert(m_ids.end(), ids.begin(), ids.end());
        // Set even for a count of 0, so such a list also has to be converted or cleared before it
        // can be written whole.
        m_bIDForm = true;
        return true;
    }
    // The unique pointers free the records already read when a later one fails.
    std::vector<std::unique_ptr<CHistoryRecord>> records;
    for (int32_t i = 0; i < nCount; ++i)
    {
        auto pRecord = std::make_unique<CHistoryRecord>();
        if (!pRecord->Read(stream))
        {
            LOG_Message(75, "CHistoryList::Read() - record %d of %d cannot be read\n", i + 1, nCount);
            return false;
        }
        records.push_back(std::move(pRecord));
    }
    // Ownership passes to the raw entries only once all records are read; from then on Clear(true)
    // is what frees them.
    for (auto& pRecord : records)
        m_entries.push_back(pRecord.release());
    return true;
}

// The entries point at the map's own records and create none. Ids 7, 0, 9 with a map holding 7 and
// 9 become record 7, null, record 9, placed after any entries already present.
void CHistoryList::ConvertLinkIDsToRealPointers(const std::map<int32_t, CHistoryRecord*>& records)
{
    for (int32_t nID : m_ids)
    {
        auto it = records.find(nID);
        m_entries.push_back(it == records.end() ? nullptr : it->second);
    }
    // Without this a second call would append the same records again.
    m_ids.clear();
    m_bIDForm = false;
}

// A stable insertion sort: keys 3, 1, 3, 2 in ascending order grow as [3], [1, 3], [1, 3, 3], [1,
// 2, 3, 3]. The test must be strict, since one that also holds for equal keys would reverse their
// order. The work grows with the square of the count.
template <class TGoesBefore> void CHistoryList::ReSort(TGoesBefore bGoesBefore)
{
    std::vector<CHistoryRecord*> old;
    old.swap(m_entries);
    for (CHistoryRecord* pRecord : old)
    {
        // A null never goes before anything and nothing goes before a null, so a null is appended
        // while later records can still move past it: 5, null, 3 becomes 3, 5, null.
        auto it = std::find_if(m_entries.begin(), m_entries.end(),
                               [&](const CHistoryRecord* pEntry)
                               { return pRecord && pEntry && bGoesBefore(*pRecord, *pEntry); });
        m_entries.insert(it, pRecord);
    }
}

namespace
{
// Code unit by code unit as unsigned values; a prefix comes first.
int32_t CompareWide(const std::u16string& a, const std::u16string& b)
{
    return a.compare(b);
}

int32_t CompareBytes(const std::string& a, const std::string& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    {
        // Plain char may be signed, and bytes from 0x80 up would then sort before the ASCII
        // letters.
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // All shared bytes are equal here, so the shorter string comes first: "Ab" before "Abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
} // namespace

void CHistoryList::SortByNameAsc()
{
    ReSort([](const CHistoryRecord& r, const CHistoryRecord& e)
           { return CompareWide(r.m_Details.m_wstrName.GetStdString(), e.m_Details.m_wstrName.GetStdString()) < 0; });
}

// Not the exact reverse of the ascending order, as records of equal name keep their present order
// in both.
void CHistoryList::SortByNameDesc()
{
    ReSort([](const CHistoryRecord& r, const CHistoryRecord& e)
           { return CompareWide(r.m_Details.m_wstrName.GetStdString(), e.m_Details.m_wstrName.GetStdString()) > 0; });
}

// The key is the date of death, not the start of the reign that FindLatestForNation compares.
void CHistoryList::SortByDateAsc()
{
    ReSort([](const CHistoryRecord& r, const CHistoryRecord& e)
           { return e.m_Details.m_dateDeath.IsLaterThan(r.m_Details.m_dateDeath); });
}

void CHistoryList::SortByDateDesc()
{
    ReSort([](const CHistoryRecord& r, const CHistoryRecord& e)
           { return e.m_Details.m_dateDeath.IsEarlierThan(r.m_Details.m_dateDeath); });
}

// Orders by the title's numeric value, not by its text.
void CHistoryList::SortByTitleAsc()
{
    ReSort([](const CHistoryRecord& r, const CHistoryRecord& e)
           { return e.m_Details.m_nTitle > r.m_Details.m_nTitle; });
}

void CHistoryList::SortByTitleDesc()
{
    ReSort([](const CHistoryRecord& r, const CHistoryRecord& e)
           { return e.m_Details.m_nTitle < r.m_Details.m_nTitle; });
}

// Orders by the nation's name as bytes; the nation id plays no part.
void CHistoryList::SortByNationAsc()
{
    ReSort(
        [](const CHistoryRecord& r, const CHistoryRecord& e) {
            return CompareBytes(r.m_Details.m_strNationName.GetStdString(),
                                e.m_Details.m_strNationName.GetStdString()) < 0;
        });
}

void CHistoryList::SortByNationDesc()
{
    ReSort(
        [](const CHistoryRecord& r, const CHistoryRecord& e) {
            return CompareBytes(r.m_Details.m_strNationName.GetStdString(),
                                e.m_Details.m_strNationName.GetStdString()) > 0;
        });
}
