// The name lookup file: a text file of sections that turn city, nation, person and special-item
// names, and the texts of event messages, into block indexes of the local text file.
//
// The first line is the version (only 1 is known; an empty file counts as 1). A name section is a
// begin-marker line, pairs of lines {name, block index}, and an end-marker line; markers are whole
// lines compared without regard to case. The event section has no end marker and holds one
// sub-section per message kind, of pairs {event id, block index}. Lines are read in pieces of at
// most 1024 characters (a longer line goes on as the next line).
#pragma once

#include "platform/WinTypes.h"

#include <functional>
#include <string>
#include <vector>

enum ENameSection : int32_t
{
    NAME_SECTION_CITY = 0,
    NAME_SECTION_NATION = 1,
    NAME_SECTION_PERSON = 2,
    NAME_SECTION_SPECIALITEM = 3,
};

constexpr int32_t NUM_EVENT_MESSAGE_KINDS = 8;
constexpr int32_t NAME_LOOKUP_FILE_VERSION = 1;
// The longest piece of a line the reader takes at once.
constexpr size_t NAME_LOOKUP_LINE_LIMIT = 1024;

class CNameLookupFile
{
public:
    CNameLookupFile() = default;

    // Reads the whole file (the path is resolved); false when it cannot be opened. Line ends are
    // taken as the text-mode reader takes them: "\r\n" counts as "\n".
    bool Open(const char* pPath);
    // The same over text held in memory.
    void OpenText(const std::string& text);

    // Reads the version line from the start; false (and the level-75 line of the caller's words)
    // when it is not 1.
    bool CheckVersion(const char* pUnknownVersionMessage);

    // Calls visit(name, index) for every entry of every section of that kind, in file order, from
    // the start of the file; visit returns false to stop. False when the version is unknown. A
    // section cut short (no number where the index belongs, or the file ends) ends the scan.
    using NameVisitor = std::function<bool(const std::string& name, int32_t nIndex)>;
    bool ForEachName(ENameSection eSection, const NameVisitor& visit);

    // The block index of the event's text of one message kind (0 to 7); false when the event
    // section, the kind's sub-section or the event is missing. Checks no version.
    bool FindEventMessage(int32_t nKind, int32_t nEventId, int32_t& nIndex);

    // The markers, with their line end.
    static std::string GetBeginMarker(ENameSection eSection);
    static std::string GetEndMarker(ENameSection eSection);

private:
    void Rewind() { m_nPos = 0; }
    // One line piece with its line end (fgets rules); false at the end of the text.
    bool ReadLine(std::string& line);
    // A decimal number after any white space, then all white space after it ("%d\n" rules); false
    // (nothing taken but the leading white space) when no number stands there.
    bool ReadNumber(int32_t& nValue);
    // Reads lines until one equals the marker (case ignored); false at the end of the text.
    bool SkipToMarker(const std::string& marker);
    static bool IsMarker(const std::string& line, const std::string& marker);
    static std::string WithoutLineEnd(const std::string& line);

    std::string m_text;
    size_t m_nPos = 0;
};
