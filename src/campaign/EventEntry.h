// A story event of the campaign's event database: what happens when it fires (up to three action
// codes) and, when it asks the player, the actions of each answer. The texts the player reads come
// from the event message sections of the text file by the event's id; the entry's own texts only
// tell whether it has a mandatory-action message and result messages.
#pragma once

#include "campaign/EventRecordText.h"

#include <memory>
#include <vector>

// The action codes the world map carries out for an event (see CDDModeWrld's event queue); -1 ends
// an entry's list of them.
constexpr int32_t EVENT_ACTION_COUNT = 11;
constexpr int32_t EVENT_MAX_OPTIONS = 3;
constexpr int32_t EVENT_ACTIONS_PER_LIST = 3;
// The entry's kind is the second attribute; an event of this kind is never shown for another
// nation's subject.
constexpr int32_t EVENT_KIND_ATTRIBUTE = 1;
constexpr int32_t EVENT_KIND_OWN_PEOPLE_ONLY = 4;

class CEventEntry
{
public:
    bool Read(CFileStream& stream);
    // Written as record version 2, with counted texts.
    bool Write(CFileStream& stream);
    // Every action code -1 or one the game knows, and 0 to 3 options.
    bool HasKnownActions() const;
    int32_t GetKind() const { return m_anAttributes[EVENT_KIND_ATTRIBUTE]; }

    int32_t m_nID = -1;
    int32_t m_nRef = -1;
    CMyString m_strName;
    int32_t m_anRefs[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t m_anTriggerActions[EVENT_ACTIONS_PER_LIST] = {-1, -1, -1};
    int32_t m_nOptionCount = 0;
    int32_t m_anOptionActions[EVENT_MAX_OPTIONS][EVENT_ACTIONS_PER_LIST] = {{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}};
    CMyString m_strMainText;
    CMyString m_strMandatoryText;
    CMyString m_astrOptionTexts[EVENT_MAX_OPTIONS];
    CMyString m_astrResultTexts[EVENT_MAX_OPTIONS];
    int32_t m_anAttributes[5] = {-1, -1, -1, -1, -1};
    CMyString m_astrAttributes[5];
    bool m_bHasOptions = false;
    int32_t m_nVersion = 1;

private:
    bool ReadTexts(CFileStream& stream, DWORD nFixedBytes);
};

class CEventEntryList
{
public:
    // False, with a log line, on a list version other than 1, a broken count or a record cut short
    // or of a version this game does not know; an entry with an unknown action code or option count
    // is left out with a log line and the list reads on.
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream);
    void Clear();
    // The first entry in file order with the id, or null.
    CEventEntry* FindByID(int32_t nID) const;
    int32_t GetCount() const { return static_cast<int32_t>(m_entries.size()); }
    CEventEntry* GetAt(int32_t nIndex) const;
    // Takes the entry over (the data-tree builder and the tests make lists this way).
    void Add(std::unique_ptr<CEventEntry> pEntry) { m_entries.push_back(std::move(pEntry)); }

    int32_t m_nVersion = 1;
    int32_t m_nCurrentID = -1;

private:
    std::vector<std::unique_ptr<CEventEntry>> m_entries;
};
