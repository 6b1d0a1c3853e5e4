/*
 * Holds the story event tables and the text slots, and reads and writes the tables as one
 * versioned stream. Loading clears everything first, so a failed load leaves an empty database
 * instead of the previous one. The slots are not written, and reading empties them.
 */
#include "campaign/EventDB.h"

#include "foundation/Log.h"

void CEventDB::Clear(bool bDelete)
{
    m_lstEntries.Clear();
    m_lstSubEntries.Clear();
    m_tblActions.Clear(bDelete);
    m_tblPreconds.Clear(bDelete);
    ClearSlots();
}

void CEventDB::ClearSlots()
{
    for (CMyWideString& slot : m_astrSlots)
        slot.SetText(u"");
}

bool CEventDB::Write(CFileStream& stream)
{
    // The order must match Read: entries, sub-entries, preconditions, actions.
    return stream.WriteValue(WRITE_VERSION) && m_lstEntries.Write(stream) && m_lstSubEntries.Write(stream) &&
           m_tblPreconds.Write(stream) && m_tblActions.Write(stream);
}

bool CEventDB::Read(CFileStream& stream)
{
    Clear(true);
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != WRITE_VERSION)
    {
        LOG_Message(100, "CEventDB::Read - unknown version %d\n", nVersion);
        return false;
    }
    return ReadEntryList(stream) && ReadSubEntryList(stream) && ReadPrecondTable(stream) && ReadActionTable(stream);
}

bool CEventDB::Load(const char* pPath)
{
    Clear(true);
    CFileStream stream;
    if (!stream.Open(pPath, "rb"))
    {
        LOG_Message(100, "CEventDB::Load - cannot open %s\n", pPath);
        return false;
    }
    if (Read(stream))
        return true;
    LOG_Message(100, "CEventDB::Load - %s is broken; the campaign has no story events\n", pPath);
    // Read stops at the first table that fails, with the earlier ones already filled; this drops
    // them.
    Clear(true);
    return false;
}

void CEventDB::SetSlot(EEventSlot eSlot, const std::u16string& text)
{
    if (eSlot >= 0 && eSlot < EVENT_SLOT_COUNT)
        m_astrSlots[eSlot].SetText(text.c_str());
}

const std::u16string& CEventDB::GetSlot(EEventSlot eSlot) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::u16string empty;
    return eSlot >= 0 && eSlot < EVENT_SLOT_COUNT ? m_astrSlots[eSlot].GetStdString() : empty;
}
