/*
 * Looks up names and event messages in a text file held whole in memory. Open or OpenText fills
 * m_text; ReadLine and ReadNumber then advance the shared position m_nPos, and the marker searches
 * build on them. An entry is a text line followed by a block index, inside a section between a
 * begin and an end marker. ForEachName and FindEventMessage each start again from the top, so they
 * can be called in any order.
 */
#include "shell/NameLookupFile.h"

#include "foundation/Log.h"
#include "platform/PathResolver.h"

#include <cctype>
#include <cstdio>
#include <strings.h>

namespace
{
// Indexed by ENameSection, so the words must stand in the enum's order.
const char* const SECTION_WORDS[] = {"CITY NAME", "NATION NAME", "PERSON NAME", "SPECIALITEM NAME"};

// The markers include the line end because ReadLine keeps it in the line.
const char* const EVENT_SECTION_BEGINS = "---- EVENT MESSAGE SECTION BEGINS ----\n";

// The sub-sections of the event section by message kind, spelt as the file spells them.
struct SEventMarkers
{
    const char* pBegin;
    const char* pEnd;
};
// Indexed by message kind. The spelling matters, as whole lines are compared: the three result
// sections, for instance, end without the word SECTION.
const SEventMarkers EVENT_MARKERS[NUM_EVENT_MESSAGE_KINDS] = {
    {"---- MAIN MESSSAGE SECTION BEGINS ----\n", "---- MAIN MESSSAGE SECTION ENDS ----\n"},
    {"---- OPT1 TEXT SECTION BEGINS ----\n", "---- OPT1 TEXT SECTION ENDS ----\n"},
    {"---- OPT2 TEXT SECTION BEGINS ----\n", "---- OPT2 TEXT SECTION ENDS ----\n"},
    {"---- OPT3 TEXT SECTION BEGINS ----\n", "---- OPT3 TEXT SECTION ENDS ----\n"},
    {"---- OPT1 RESULT MESS SECTION BEGINS ----\n", "---- OPT1 RESULT MESS ENDS ----\n"},
    {"---- OPT2 RESULT MESS SECTION BEGINS ----\n", "---- OPT2 RESULT MESS ENDS ----\n"},
    {"---- OPT3 RESULT MESS SECTION BEGINS ----\n", "---- OPT3 RESULT MESS ENDS ----\n"},
    {"---- MANATORY ACTION MESSSAGE SECTION BEGINS ----\n", "---- MANATORY ACTION MESSSAGE SECTION ENDS ----\n"},
};

bool IsValidSection(ENameSection eSection)
{
    return eSection >= NAME_SECTION_CITY && eSection <= NAME_SECTION_SPECIALITEM;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
} // namespace

bool CNameLookupFile::Open(const char* pPath)
{
    // Emptied first, so a failed Open does not leave the previous file's text behind.
    m_text.clear();
    m_nPos = 0;
    if (!pPath || !*pPath)
        return false;
    // Binary mode leaves the line ends to OpenText, which treats them alike on every platform.
    FILE* pFile = fopen(PLAT_ResolvePath(pPath).c_str(), "rb");
    if (!pFile)
        return false;
    std::string raw;
    char buffer[4096];
    size_t nRead = 0;
    while ((nRead = fread(buffer, 1, sizeof(buffer), pFile)) > 0)
        raw.append(buffer, nRead);
    fclose(pFile);
    OpenText(raw);
    return true;
}

void CNameLookupFile::OpenText(const std::string& text)
{
    m_text.clear();
    m_text.reserve(text.size());
    // Drops a carriage return only directly before a line feed; a lone one stays in the text.
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            m_text += text[i];
    m_nPos = 0;
}

bool CNameLookupFile::ReadLine(std::string& line)
{
    line.clear();
    if (m_nPos >= m_text.size())
        return false;
    // A line longer than the limit comes back in pieces, without a line end until the last, and
    // the next call goes on where this one stopped.
    while (m_nPos < m_text.size() && line.size() < NAME_LOOKUP_LINE_LIMIT)
    {
        char c = m_text[m_nPos++];
        line += c;
        if (c == '\n')
            break;
    }
    return true;
}

// Skips blanks and line ends on both sides of the number, so the next ReadLine starts at the
// following entry's text.
bool CNameLookupFile::ReadNumber(int32_t& nValue)
{
    while (m_nPos < m_text.size() && IsBlank(m_text[m_nPos]))
        ++m_nPos;
    size_t nStart = m_nPos;
    size_t i = m_nPos;
    bool bNegative = false;
    if (i < m_text.size() && (m_text[i] == '-' || m_text[i] == '+'))
        bNegative = m_text[i++] == '-';
    size_t nDigitsStart = i;
    int64_t nNumber = 0;
    while (i < m_text.size() && isdigit(static_cast<unsigned char>(m_text[i])))
    {
        nNumber = nNumber * 10 + (m_text[i++] - '0');
        // Checked at each digit, so nNumber cannot overflow. 2147483648 still passes because
        // -2147483648 is valid; without the minus sign it is refused below.
        if (nNumber > INT32_MAX + int64_t{1})
            return false; // a number no index can be
    }
    if (i == nDigitsStart)
    {
        // A sign without digits is not consumed, though the blanks before it stay skipped.
        m_nPos = nStart;
        return false;
    }
    if (bNegative)
        nNumber = -nNumber;
    if (nNumber > INT32_MAX)
        return false;
    nValue = static_cast<int32_t>(nNumber);
    m_nPos = i;
    while (m_nPos < m_text.size() && IsBlank(m_text[m_nPos]))
        ++m_nPos;
    return true;
}

bool CNameLookupFile::IsMarker(const std::string& line, const std::string& marker)
{
    return strcasecmp(line.c_str(), marker.c_str()) == 0;
}

std::string CNameLookupFile::WithoutLineEnd(const std::string& line)
{
    // Only the line end goes: the last line of a file may have none, and its name stays whole.
    if (!line.empty() && line.back() == '\n')
        return line.substr(0, line.size() - 1);
    return line;
}

// On success the position is at the line after the marker; on failure it is at the end of the
// text.
bool CNameLookupFile::SkipToMarker(const std::string& marker)
{
    std::string line;
    while (ReadLine(line))
        if (IsMarker(line, marker))
            return true;
    return false;
}

bool CNameLookupFile::CheckVersion(const char* pUnknownVersionMessage)
{
    Rewind();
    int32_t nVersion = NAME_LOOKUP_FILE_VERSION; // an empty file counts as the known version
    bool bEmpty = m_text.empty();
    // A text that does not begin with a number gets -1 as its version.
    if (!bEmpty && !ReadNumber(nVersion))
        nVersion = -1;
    if (nVersion == NAME_LOOKUP_FILE_VERSION)
        return true;
    LOG_Message(75, "%s", pUnknownVersionMessage);
    return false;
}

std::string CNameLookupFile::GetBeginMarker(ENameSection eSection)
{
    if (!IsValidSection(eSection))
        return std::string();
    return std::string("---- ") + SECTION_WORDS[eSection] + " SECTION BEGINS ----\n";
}

std::string CNameLookupFile::GetEndMarker(ENameSection eSection)
{
    if (!IsValidSection(eSection))
        return std::string();
    return std::string("---- ") + SECTION_WORDS[eSection] + " SECTION ENDS ----\n";
}

// False means a bad section or version. A missing section, a broken entry or a visitor that stops
// the walk still gives true.
bool CNameLookupFile::ForEachName(ENameSection eSection, const NameVisitor& visit)
{
    if (!IsValidSection(eSection))
        return false;
    if (!CheckVersion("unknown state to mgl lookup file version number..\n"))
        return false;
    const std::string begin = GetBeginMarker(eSection);
    const std::string end = GetEndMarker(eSection);
    std::string line;
    // Goes on after each end marker, so a section that occurs more than once is visited each time.
    while (SkipToMarker(begin))
    {
        while (ReadLine(line) && !IsMarker(line, end))
        {
            int32_t nIndex = 0;
            if (!ReadNumber(nIndex))
            {
                LOG_Message(75, "name lookup file: no block index after the name %s\n", WithoutLineEnd(line).c_str());
                return true;
            }
            if (!visit(WithoutLineEnd(line), nIndex))
                return true;
        }
    }
    return true;
}

bool CNameLookupFile::FindEventMessage(int32_t nKind, int32_t nEventId, int32_t& nIndex)
{
    if (nKind < 0 || nKind >= NUM_EVENT_MESSAGE_KINDS)
        return false;
    Rewind();
    // The kind's marker is looked for only after the start of the event section.
    if (!SkipToMarker(EVENT_SECTION_BEGINS) || !SkipToMarker(EVENT_MARKERS[nKind].pBegin))
        return false;
    // Entries are taken in pairs, so that a block index equal to the event id is never read as
    // the event's own line.
    std::string line;
    while (ReadLine(line) && !IsMarker(line, EVENT_MARKERS[nKind].pEnd))
    {
        int32_t nBlock = 0;
        if (!ReadNumber(nBlock))
            return false;
        if (atoi(line.c_str()) == nEventId)
        {
            nIndex = nBlock;
            return true;
        }
    }
    return false;
}
