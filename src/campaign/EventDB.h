// The campaign's story-event database: the events (entries), the entries of the second shape, the
// tables of action and precondition functions, and the seventeen values that an event's text puts
// in place of its placeholders ([C1], [P1], [N1] ...). The world map reads it from the game's event
// file when a campaign begins; saved games carry it.
//
// Record: version 1, entry list, sub-entry list, precondition table, action table (see the record
// classes for their layouts).
#pragma once

#include "campaign/EventEntry.h"
#include "campaign/EventFnTable.h"
#include "campaign/EventSubEntry.h"
#include "foundation/MyWideString.h"

#include <string>

// The substitution values, in their placeholders' order.
enum EEventSlot : int32_t
{
    EVENT_SLOT_C1,
    EVENT_SLOT_C2,
    EVENT_SLOT_P1,
    EVENT_SLOT_P2,
    EVENT_SLOT_N1,
    EVENT_SLOT_N2,
    EVENT_SLOT_T1,
    EVENT_SLOT_T2,
    EVENT_SLOT_DBL1,
    EVENT_SLOT_DBL2,
    EVENT_SLOT_INT1,
    EVENT_SLOT_INT2,
    EVENT_SLOT_A1,
    EVENT_SLOT_A2,
    EVENT_SLOT_WSTR1,
    EVENT_SLOT_WSTR2,
    EVENT_SLOT_WSTR3,
    EVENT_SLOT_COUNT
};

class CEventDB
{
public:
    static constexpr int32_t WRITE_VERSION = 1;
    // The game's event file, under the edition's folder.
    static constexpr const char* FILE_PATH = "data\\wrld\\event\\wrld_event_db.edb";

    CEventDB() = default;
    CEventDB(const CEventDB&) = delete;
    CEventDB& operator=(const CEventDB&) = delete;

    // Empties the lists, the tables' names and the slots; the tables' records go only with the
    // delete switch.
    void Clear(bool bDelete);
    void ClearSlots();
    bool Write(CFileStream& stream);
    // Replaces the whole content. False, with a log line, on a version other than 1 or a block that
    // does not read; what did read stays. An event with an unknown action code is left out.
    bool Read(CFileStream& stream);
    // The event file of the game folder; false (the database empty) when it is missing or broken.
    bool Load(const char* pPath);

    // The four blocks alone, as the oldest campaign records hold them.
    bool ReadEntryList(CFileStream& stream) { return m_lstEntries.Read(stream); }
    bool ReadSubEntryList(CFileStream& stream) { return m_lstSubEntries.Read(stream); }
    bool ReadActionTable(CFileStream& stream) { return m_tblActions.Read(stream); }
    bool ReadPrecondTable(CFileStream& stream) { return m_tblPreconds.Read(stream); }

    void SetSlot(EEventSlot eSlot, const std::u16string& text);
    const std::u16string& GetSlot(EEventSlot eSlot) const;
    // The text with each placeholder replaced by its slot's text: a name in brackets that is no
    // placeholder disappears with its brackets, and so does a '[' never closed with the rest of the
    // text. The output holds at most nOutputChars - 1 characters and its terminator.
    void FormatMessage(const WCHAR* pInput, WCHAR* pOutput, size_t nOutputChars) const;
    std::u16string FormatMessage(const std::u16string& input) const;

    CMyWideString m_astrSlots[EVENT_SLOT_COUNT];
    CEventEntryList m_lstEntries;
    CEventSubEntryList m_lstSubEntries;
    CActionFnTable m_tblActions;
    CPrecondFnTable m_tblPreconds;
};
