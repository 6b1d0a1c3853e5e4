/*
 * Reads and writes map records field by field, and keeps the numbers that identify them unique in
 * their list. Writing uses the newest layout, while reading accepts older ones by stopping after
 * the last field their version has, so both sides must keep the same field order. Loading a list
 * ends with a renumbering pass that relies on the free-number search, which in turn rearranges the
 * list. Positions in the list are therefore not stable across these calls, but the records
 * themselves stay at their addresses.
 */
#include "battlefield/TerrainObjRecord.h"

#include "battlefield/PointRecords.h"
#include "foundation/StreamLimits.h"

#include <algorithm>

namespace
{
// The longest text an editor record holds.
constexpr size_t TEXT_LIMIT = 4096;

// Reads bytes up to a zero, which is consumed but not stored. A text of exactly 4096 characters
// still passes, because the zero is tested before the limit; one more character fails, so damaged
// data cannot grow the string without end.
bool ReadText(CFileStream& stream, std::string& text)
{
    text.clear();
    for (;;)
    {
        char c = 0;
        if (!stream.ReadValue(c))
            return false;
        if (c == 0)
            return true;
        if (text.size() >= TEXT_LIMIT)
            return false;
        text.push_back(c);
    }
}

bool WriteText(CFileStream& stream, const std::string& text)
{
    // The extra byte is the closing zero that ReadText stops at. A text must hold no zero of its
    // own and stay within TEXT_LIMIT to read back whole.
    return stream.Write(text.c_str(), static_cast<DWORD>(text.size() + 1));
}
} // namespace

// --- CTerrainObjExtra ---

bool CTerrainObjExtra::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    // An unknown version counts as success and leaves the fields as they were.
    if (nVersion < 1 || nVersion > VERSION)
        return true;
    bool bOk = ReadText(stream, m_strTextA) && ReadText(stream, m_strTextB);
    if (bOk && nVersion >= 2)
        bOk = stream.ReadValue(m_bExtraFlag);
    // Version 4 passes here too: this takes the first copy of value A, and the next step
    // overwrites it with the second.
    if (bOk && nVersion >= 3)
        bOk = stream.ReadValue(m_nExtraValueA);
    if (bOk && nVersion >= 4)
        bOk = stream.ReadValue(m_nExtraValueA) && stream.ReadValue(m_nExtraValueB);
    return bOk;
}

bool CTerrainObjExtra::Write(CFileStream& stream) const
{
    return stream.WriteValue(VERSION) && WriteText(stream, m_strTextA) && WriteText(stream, m_strTextB) &&
           stream.WriteValue(m_bExtraFlag) && stream.WriteValue(m_nExtraValueA) && stream.WriteValue(m_nExtraValueA) &&
           stream.WriteValue(m_nExtraValueB);
}

// --- CTerrainObjRecord ---

void CTerrainObjRecord::Reset()
{
    m_pExtra.reset();
    m_nValueA = m_nValueB = 0;
    m_bFlagA = 0;
    m_nValueC = -1;
    m_FootprintRects.RemoveAll();
    m_Rects2.RemoveAll();
    m_Points.RemoveAll();
    m_Points2.RemoveAll();
}

bool CTerrainObjRecord::Read(CFileStream& stream)
{
    // Load reads each record into a new object, so there the fields Reset does not touch start
    // from their member defaults.
    Reset();
    int32_t v = 0;
    if (!stream.ReadValue(v))
        return false;
    if (v < 1 || v > VERSION)
        return true;
    bool bOk = stream.ReadValue(m_nNumber) && stream.ReadValue(m_nType) && ReadPoint(stream, m_ptPosition) &&
               m_Facing.Read(stream);
    // From here each step adds the fields its version brought in, in file order. A version 5
    // record, for example, ends after m_bFlagB, and the later members keep what they held. A new
    // field needs a new version and a step at the end.
    if (bOk && v >= 2)
    {
        // The byte tells whether an extra block follows; without one m_pExtra stays null.
        BYTE bPresent = 0;
        bOk = stream.ReadValue(m_nValueA) && stream.ReadValue(bPresent);
        if (bOk && bPresent)
        {
            m_pExtra = std::make_unique<CTerrainObjExtra>();
            bOk = m_pExtra->Read(stream);
        }
    }
    if (bOk && v >= 3)
        bOk = stream.ReadValue(m_nValueB);
    if (bOk && v >= 4)
        bOk = stream.ReadValue(m_bFlagA) && stream.ReadValue(m_nValueC);
    if (bOk && v >= 5)
        bOk = m_Facing2.Read(stream) && stream.ReadValue(m_bFlagB);
    if (bOk && v >= 6)
    {
        // This word is read only to reach the rectangle behind it; Write puts a 0 in its place.
        // The rectangle's sides are stored bottom, top, right, left.
        int32_t nUnused = 0;
        bOk = stream.ReadValue(nUnused) && stream.ReadValue(m_PendingRect.bottom) &&
              stream.ReadValue(m_PendingRect.top) && stream.ReadValue(m_PendingRect.right) &&
              stream.ReadValue(m_PendingRect.left);
    }
    if (bOk && v >= 7)
        bOk = m_FootprintRects.Read(stream);
    if (bOk && v >= 8)
        bOk = m_Points.Read(stream);
    // The loop condition holds bOk, so a failed wave list ends the reading at once.
    for (int32_t i = 0; bOk && v >= 9 && i < 3; ++i)
        bOk = m_aWaves[i].Read(stream);
    if (bOk && v >= 10)
        bOk = m_Rects2.Read(stream);
    if (bOk && v >= 11)
        bOk = stream.ReadValue(m_nValueD);
    if (bOk && v >= 12)
        bOk = m_Points2.Read(stream);
    return bOk;
}

bool CTerrainObjRecord::Write(CFileStream& stream) const
{
    // The order must match Read with all its version steps taken, since the version word written
    // is the newest.
    bool bOk = stream.WriteValue(VERSION) && stream.WriteValue(m_nNumber) && stream.WriteValue(m_nType) &&
               stream.WriteValue(m_ptPosition.x) && stream.WriteValue(m_ptPosition.y) && m_Facing.Write(stream) &&
               stream.WriteValue(m_nValueA) && stream.WriteValue(static_cast<BYTE>(m_pExtra ? 1 : 0));
    if (bOk && m_pExtra)
        bOk = m_pExtra->Write(stream);
    bOk = bOk && stream.WriteValue(m_nValueB) && stream.WriteValue(m_bFlagA) && stream.WriteValue(m_nValueC) &&
          m_Facing2.Write(stream) && stream.WriteValue(m_bFlagB) && stream.WriteValue(static_cast<int32_t>(0)) &&
          stream.WriteValue(m_PendingRect.bottom) && stream.WriteValue(m_PendingRect.top) &&
          stream.WriteValue(m_PendingRect.right) && stream.WriteValue(m_PendingRect.left) &&
          m_FootprintRects.Write(stream) && m_Points.Write(stream);
    for (const CWaterWaveList& waves : m_aWaves)
        bOk = bOk && waves.Write(stream);
    return bOk && m_Rects2.Write(stream) && stream.WriteValue(m_nValueD) && m_Points2.Write(stream);
}

void CTerrainObjRecord::FlushPendingRect()
{
    // A default rectangle means that nothing is pending. The reset at the end restores that state,
    // so a second call adds nothing.
    if (m_PendingRect == CRect2i())
        return;
    if (!m_FootprintRects.ContainsRect(m_PendingRect))
        m_FootprintRects.AddTail(m_PendingRect);
    m_PendingRect = CRect2i();
}

// --- CTerrainObjRecordList ---

CTerrainObjRecord* CTerrainObjRecordList::FindByNumber(int32_t nNumber) const
{
    for (const auto& pRecord : m_records)
        if (pRecord->m_nNumber == nNumber)
            return pRecord.get();
    return nullptr;
}

void CTerrainObjRecordList::InsertByNumber(std::unique_ptr<CTerrainObjRecord> pRecord, bool bDescending)
{
    // The number is taken first, because pRecord is null once it has been moved into the list.
    const int32_t n = pRecord->m_nNumber;
    if (bDescending)
    {
        auto it = std::find_if(m_records.begin(), m_records.end(), [n](const auto& p) { return p->m_nNumber < n; });
        if (it == m_records.end())
            m_records.insert(m_records.begin(), std::move(pRecord));
        else
            m_records.insert(it, std::move(pRecord));
        return;
    }
    // Ascending, a record goes after those with its own number, or to the end when none is higher.
    auto it = std::find_if(m_records.begin(), m_records.end(), [n](const auto& p) { return p->m_nNumber > n; });
    m_records.insert(it, std::move(pRecord));
}

void CTerrainObjRecordList::SortByNumber(bool bDescending)
{
    // Only the owning pointers move, so plain pointers to the records stay valid through a sort,
    // while indexes may not.
    auto records = std::move(m_records);
    m_records.clear();
    for (auto& pRecord : records)
        InsertByNumber(std::move(pRecord), bDescending);
}

int32_t CTerrainObjRecordList::GetFreeID()
{
    SortByNumber(true);
    std::vector<int32_t> numbers;
    for (const auto& pRecord : m_records)
        numbers.push_back(pRecord->m_nNumber);
    // Sorted and stripped of repeats, the numbers no longer depend on the order of the records.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    if (numbers.empty())
        return 0;
    size_t i = 0;
    // Follows the unbroken run up from the lowest number and returns the one after it: 3, 4, 4, 7
    // becomes 3, 4, 7, the run ends at 4 and the result is 5. Gaps below the lowest number are not
    // used.
    while (i + 1 < numbers.size() && numbers[i + 1] == numbers[i] + 1)
        ++i;
    return numbers[i] + 1;
}

void CTerrainObjRecordList::RenumberDuplicates()
{
    SortByNumber(true);
    // GetFreeID rearranges m_records during the loop below, so the walk goes over a separate list
    // of plain pointers.
    std::vector<CTerrainObjRecord*> order;
    for (const auto& pRecord : m_records)
        order.push_back(pRecord.get());
    std::vector<int32_t> seen;
    for (CTerrainObjRecord* pRecord : order)
    {
        // The first record met keeps its number. GetFreeID looks at all records, including those
        // still to come, so a new number cannot clash: with 3, 3, 4 the second 3 becomes 5.
        if (std::find(seen.begin(), seen.end(), pRecord->m_nNumber) != seen.end())
            pRecord->m_nNumber = GetFreeID();
        seen.push_back(pRecord->m_nNumber);
    }
}

bool CTerrainObjRecordList::Load(CFileStream& stream)
{
    DeleteAll();
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion == VERSION)
    {
        int32_t nCount = 0;
        // A record takes at least its version word, so four bytes each is the least the count can
        // need.
        if (!STREAM_ReadCount(stream, nCount, sizeof(int32_t), "terrain-object records"))
            return false;
        for (int32_t i = 0; i < nCount; ++i)
        {
            auto pRecord = std::make_unique<CTerrainObjRecord>();
            // The records read before a failure stay in the list, without the renumbering pass.
            if (!pRecord->Read(stream))
                return false;
            m_records.push_back(std::move(pRecord));
        }
    }
    // FindByNumber returns the first match, so a repeated number would hide the later record.
    RenumberDuplicates();
    return true;
}

bool CTerrainObjRecordList::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(VERSION) && stream.WriteValue(GetCount());
    for (const auto& pRecord : m_records)
        bOk = bOk && pRecord->Write(stream);
    return bOk;
}
