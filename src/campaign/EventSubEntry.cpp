/*
 * Reads and writes the list of value sets: a header of version, current id and count, then the
 * records back to back. Records carry no length, so a record's Read and Write must name the fields
 * in the same order, and one bad record fails the whole list. The values are not checked or
 * interpreted here.
 */
#include "campaign/EventSubEntry.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

bool CEventSubEntry::Read(CFileStream& stream)
{
    if (!stream.ReadValue(m_nVersion) || (m_nVersion != 1 && m_nVersion != 2))
        return false;
    const DWORD nFixed = m_nVersion == 1 ? EVENT_FIXED_TEXT_BYTES : 0;
    // The stream order is not the order of declaration or of the numbers: m_nValue5 comes before
    // m_dValue2, and m_nValue6 between m_nValue2 and m_nValue3. Sorting this chain would still
    // compile but put values into the wrong fields.
    return stream.ReadValue(m_nID) && stream.ReadValue(m_nRef) && EVENT_ReadText(stream, m_strName, nFixed) &&
           stream.ReadValue(m_dValue1) && EVENT_ReadValues(stream, m_anValues) &&
           EVENT_ReadText(stream, m_strText, nFixed) && stream.ReadValue(m_nValue5) && stream.ReadValue(m_dValue2) &&
           stream.ReadValue(m_dValue3) && stream.ReadValue(m_nValue1) && stream.ReadValue(m_nValue2) &&
           stream.ReadValue(m_nValue6) && stream.ReadValue(m_nValue3) && stream.ReadValue(m_nValue4);
}

bool CEventSubEntry::Write(CFileStream& stream)
{
    // Changes the record in memory too: one read with fixed texts counts as version 2 once saved.
    m_nVersion = 2;
    return stream.WriteValue(m_nVersion) && stream.WriteValue(m_nID) && stream.WriteValue(m_nRef) &&
           m_strName.Write(stream) && stream.WriteValue(m_dValue1) && EVENT_WriteValues(stream, m_anValues) &&
           m_strText.Write(stream) && stream.WriteValue(m_nValue5) && stream.WriteValue(m_dValue2) &&
           stream.WriteValue(m_dValue3) && stream.WriteValue(m_nValue1) && stream.WriteValue(m_nValue2) &&
           stream.WriteValue(m_nValue6) && stream.WriteValue(m_nValue3) && stream.WriteValue(m_nValue4);
}

bool CEventSubEntryList::Read(CFileStream& stream)
{
    Clear();
    int32_t nCount = 0;
    if (!stream.ReadValue(m_nVersion) || !stream.ReadValue(m_nCurrentID) || m_nVersion != 1 ||
        !STREAM_ReadCount(stream, nCount, 4, "event list"))
    {
        LOG_Message(100, "CEventSubEntryList::Read - not a list of version 1 with a count that fits\n");
        return false;
    }
    for (int32_t i = 0; i < nCount; ++i)
    {
        auto pEntry = std::make_unique<CEventSubEntry>();
        if (!pEntry->Read(stream))
        {
            LOG_Message(100, "CEventSubEntryList::Read - record %d of %d is cut short or of version %d\n", i, nCount,
                        pEntry->m_nVersion);
            // Also drops the records read before the bad one and sets the current id back to -1.
            Clear();
            return false;
        }
        m_entries.push_back(std::move(pEntry));
    }
    return true;
}

bool CEventSubEntryList::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(m_nVersion) && stream.WriteValue(m_nCurrentID) &&
               stream.WriteValue(static_cast<int32_t>(m_entries.size()));
    for (auto& pEntry : m_entries)
        bOk = bOk && pEntry->Write(stream);
    return bOk;
}

void CEventSubEntryList::Clear()
{
    m_entries.clear();
    m_nCurrentID = -1;
}

CEventSubEntry* CEventSubEntryList::GetAt(int32_t nIndex) const
{
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    return nIndex >= 0 && nIndex < GetCount() ? m_entries[static_cast<size_t>(nIndex)].get() : nullptr;
}
