// The campaign's story-event database as far as the campaign record carries it: its version and the
// frames of its two entry lists and two function tables (version, current id, and empty contents).
// The entries and function records themselves are the event screens' part; until they exist a
// database holding any is refused with a log line rather than read wrongly.
//
// Record: version 1, entry list, sub-entry list, precondition table, action table. A list is
// version 1, current id, count; a table is version 1, current id, then four maps or lists of
// version 1 and a count each (name to id, id to name, names, records).
#pragma once

#include "foundation/FileStream.h"

class CEventDB
{
public:
    static constexpr int32_t WRITE_VERSION = 1;

    // Empties the database (the delete switch matters once it holds entries).
    void Clear(bool bDelete);
    bool Write(CFileStream& stream) const;
    // False, with a log line, on a version other than 1, a block cut short or a block that holds
    // entries; the database is then empty.
    bool Read(CFileStream& stream);

    // The four blocks alone, as the oldest campaign records hold them.
    bool ReadEntryList(CFileStream& stream) { return ReadList(stream, m_nEntriesCurrentID, "entry"); }
    bool ReadSubEntryList(CFileStream& stream) { return ReadList(stream, m_nSubEntriesCurrentID, "sub-entry"); }
    bool ReadActionTable(CFileStream& stream) { return ReadTable(stream, m_nActionsCurrentID, "action"); }
    bool ReadPrecondTable(CFileStream& stream) { return ReadTable(stream, m_nPrecondsCurrentID, "precondition"); }

    int32_t m_nEntriesCurrentID = -1;
    int32_t m_nSubEntriesCurrentID = -1;
    int32_t m_nActionsCurrentID = -1;
    int32_t m_nPrecondsCurrentID = -1;

private:
    static bool WriteList(CFileStream& stream, int32_t nCurrentID);
    static bool WriteTable(CFileStream& stream, int32_t nCurrentID);
    static bool ReadList(CFileStream& stream, int32_t& nCurrentID, const char* pWhat);
    static bool ReadTable(CFileStream& stream, int32_t& nCurrentID, const char* pWhat);
    // A version word of 1 and a count of 0.
    static bool ReadEmptyBlock(CFileStream& stream, const char* pWhat);
};
