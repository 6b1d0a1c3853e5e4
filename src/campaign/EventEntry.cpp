/*
 * Reads and writes the event list: a header of version, current id and count, then the records
 * back to back. Records carry no length, so the field order in Read and ReadTexts must match Write
 * exactly, and a record that fails to read ends the whole list. Both record layouts share one
 * reading path in which only the width handed to the text reader differs, while Write produces the
 * newer layout alone. The check of action codes runs after a record has been read, never in the
 * middle of one.
 */
#include "campaign/EventEntry.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

namespace
{
constexpr int32_t ENTRY_WRITE_VERSION = 2;

// Accepts codes from -1 to 10. Places behind a -1 are checked too, so {2, -1, 11} is refused
// although the -1 ends the list.
bool IsKnownActionList(const int32_t (&anActions)[EVENT_ACTIONS_PER_LIST])
{
    for (int32_t nAction : anActions)
        if (nAction < -1 || nAction >= EVENT_ACTION_COUNT)
            return false;
    return true;
}
} // namespace

// The first read that fails stops the rest through the && chain. Fields read before it keep their
// new values, so a caller should discard the entry on false, as the list does.
bool CEventEntry::Read(CFileStream& stream)
{
    if (!stream.ReadValue(m_nVersion) || (m_nVersion != 1 && m_nVersion != 2))
        return false;
    // The first entries kept their texts in fixed fields.
    const DWORD nFixed = m_nVersion == 1 ? EVENT_FIXED_TEXT_BYTES : 0;
    bool bOk = stream.ReadValue(m_nID) && stream.ReadValue(m_nRef) && EVENT_ReadText(stream, m_strName, nFixed) &&
               EVENT_ReadValues(stream, m_anRefs) && EVENT_ReadValues(stream, m_anTriggerActions) &&
               stream.ReadValue(m_nOptionCount);
    // All three lists are on the stream whatever m_nOptionCount says; skipping the unused ones
    // would shift every later field.
    for (auto& anActions : m_anOptionActions)
        bOk = bOk && EVENT_ReadValues(stream, anActions);
    return bOk && ReadTexts(stream, nFixed);
}

bool CEventEntry::ReadTexts(CFileStream& stream, DWORD nFixed)
{
    bool bOk = EVENT_ReadText(stream, m_strMainText, nFixed);
    for (CMyString& text : m_astrOptionTexts)
        bOk = bOk && EVENT_ReadText(stream, text, nFixed);
    for (CMyString& text : m_astrResultTexts)
        bOk = bOk && EVENT_ReadText(stream, text, nFixed);
    bOk = bOk && EVENT_ReadValues(stream, m_anAttributes);
    for (CMyString& text : m_astrAttributes)
        bOk = bOk && EVENT_ReadText(stream, text, nFixed);
    // The mandatory text comes last on the stream, though it is declared next to the main text.
    return bOk && stream.ReadValue(m_bHasOptions) && EVENT_ReadText(stream, m_strMandatoryText, nFixed);
}

bool CEventEntry::Write(CFileStream& stream)
{
    // Saving changes the entry itself: one read as version 1 says 2 from here on.
    m_nVersion = ENTRY_WRITE_VERSION;
    bool bOk = stream.WriteValue(m_nVersion) && stream.WriteValue(m_nID) && stream.WriteValue(m_nRef) &&
               m_strName.Write(stream) && EVENT_WriteValues(stream, m_anRefs) &&
               EVENT_WriteValues(stream, m_anTriggerActions) && stream.WriteValue(m_nOptionCount);
    for (const auto& anActions : m_anOptionActions)
        bOk = bOk && EVENT_WriteValues(stream, anActions);
    bOk = bOk && m_strMainText.Write(stream);
    for (CMyString& text : m_astrOptionTexts)
        bOk = bOk && text.Write(stream);
    for (CMyString& text : m_astrResultTexts)
        bOk = bOk && text.Write(stream);
    bOk = bOk && EVENT_WriteValues(stream, m_anAttributes);
    for (CMyString& text : m_astrAttributes)
        bOk = bOk && text.Write(stream);
    return bOk && stream.WriteValue(m_bHasOptions) && m_strMandatoryText.Write(stream);
}

bool CEventEntry::HasKnownActions() const
{
    if (m_nOptionCount < 0 || m_nOptionCount > EVENT_MAX_OPTIONS || !IsKnownActionList(m_anTriggerActions))
        return false;
    // The lists beyond m_nOptionCount count as well: an entry with one option and a code 11 in its
    // third list is refused.
    for (const auto& anActions : m_anOptionActions)
        if (!IsKnownActionList(anActions))
            return false;
    return true;
}

bool CEventEntryList::Read(CFileStream& stream)
{
    Clear();
    int32_t nCount = 0;
    if (!stream.ReadValue(m_nVersion) || !stream.ReadValue(m_nCurrentID) || m_nVersion != 1 ||
        !STREAM_ReadCount(stream, nCount, 4, "event list"))
    {
        LOG_Message(100, "CEventEntryList::Read - not an event list of version 1 with a count that fits\n");
        return false;
    }
    for (int32_t i = 0; i < nCount; ++i)
    {
        auto pEntry = std::make_unique<CEventEntry>();
        // A record of an unknown version leaves the stream inside it: what follows cannot be read.
        if (!pEntry->Read(stream))
        {
            LOG_Message(100, "CEventEntryList::Read - event %d of %d is cut short or of version %d\n", i, nCount,
                        pEntry->m_nVersion);
            // The events read before the bad one go too, so a false return never leaves half a
            // list.
            Clear();
            return false;
        }
        if (!pEntry->HasKnownActions())
        {
            LOG_Message(100, "CEventEntryList::Read - event id %d refused: unknown action code or %d options\n",
                        pEntry->m_nID, pEntry->m_nOptionCount);
            // The refused record was read to its end, so the stream already stands at the next
            // one. GetCount can thus end up below nCount, and a later Write stores the smaller
            // count.
            continue;
        }
        m_entries.push_back(std::move(pEntry));
    }
    return true;
}

bool CEventEntryList::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(m_nVersion) && stream.WriteValue(m_nCurrentID) &&
               stream.WriteValue(static_cast<int32_t>(m_entries.size()));
    for (auto& pEntry : m_entries)
        bOk = bOk && pEntry->Write(stream);
    return bOk;
}

// Destroys the entries, so pointers got from FindByID or GetAt are dead afterwards.
void CEventEntryList::Clear()
{
    m_entries.clear();
    m_nCurrentID = -1;
}

// A linear search. Neither Read nor Add looks for duplicate ids, so a second entry with the same
// id is reached through GetAt alone.
CEventEntry* CEventEntryList::FindByID(int32_t nID) const
{
    for (const auto& pEntry : m_entries)
        if (pEntry->m_nID == nID)
            return pEntry.get();
    return nullptr;
}

CEventEntry* CEventEntryList::GetAt(int32_t nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_entries[static_cast<size_t>(nIndex)].get() : nullptr;
}
