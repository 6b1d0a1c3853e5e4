/*
 * Loads a name list into memory, draws random names from its sections, and formats and writes such
 * lists. Open and OpenText set the read position to the start and every later read only moves it
 * forward, so a section already passed is found again only after the text is loaded anew. Draw
 * joins the header search to the picking of a name.
 */
#include "persons/NameListFile.h"

#include "foundation/FileStream.h"
#include "foundation/RandStream.h"
#include "foundation/SafeFileWrite.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

bool CNameListFile::Open(const char* pPath)
{
    CFileStream stream;
    if (!pPath || !stream.Open(pPath, "rb"))
        return false;
    DWORD nSize = stream.GetSize();
    // The size is checked before the buffer is allocated. The members change only in OpenText, so
    // a failed Open leaves an earlier list and its position as they were.
    if (nSize > NAMELIST_MAX_FILE_SIZE)
        return false;
    std::string text(nSize, '\0');
    if (nSize > 0 && !stream.Read(text.data(), nSize))
        return false;
    OpenText(std::move(text));
    return true;
}

void CNameListFile::OpenText(std::string text)
{
    // Text mode: a carriage return before a line feed is not part of the line.
    std::string lines;
    lines.reserve(text.size());
    // A carriage return elsewhere stays: "a\rb\r\n" becomes "a\rb\n".
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            lines += text[i];
    m_text = std::move(lines);
    m_nPos = 0;
}

bool CNameListFile::ReadLine(std::string& piece)
{
    piece.clear();
    if (m_nPos >= m_text.size())
        return false;
    // A line of 300 characters plus its break comes back as pieces of 256 and 45, and callers that
    // count lines count each piece.
    while (m_nPos < m_text.size() && piece.size() < NAMELIST_LINE_LIMIT)
    {
        char c = m_text[m_nPos++];
        piece += c;
        if (c == '\n')
            break;
    }
    return true;
}

bool CNameListFile::FindSection(const char* pHeader)
{
    std::string line;
    while (ReadLine(line))
        if (line.find(pHeader) != std::string::npos)
            return true;
    return false;
}

CNameListFile::EDraw CNameListFile::DrawFromSection(std::string& name)
{
    std::string line;
    // The first call skips the comment line, the second fetches the count.
    if (!ReadLine(line) || !ReadLine(line))
        return DRAW_MISSING;
    // Text without a leading number gives 0 and so ends as DRAW_EMPTY.
    long nCount = strtol(line.c_str(), nullptr, 10);
    // A negative count holds no names, as a count of 0.
    if (nCount <= 0)
        return DRAW_EMPTY;
    int32_t nPick =
        MATH_RandomInRange(1, static_cast<int32_t>(std::min<long>(nCount, INT32_MAX)), 0, __FILE__, __LINE__);
    // With a pick of 3 the third line is left in the variable; the names after it stay unread, and
    // a later header search passes over them.
    for (int32_t i = 0; i < nPick; ++i)
        if (!ReadLine(line))
            return DRAW_MISSING;
    // A successful ReadLine yields at least one character, so size() - 1 cannot wrap around.
    name = line.substr(0, line.size() - 1);
    return DRAW_NAME;
}

CNameListFile::EDraw CNameListFile::Draw(const char* pHeader, bool bRejectLieutenant, std::string& name)
{
    while (FindSection(pHeader))
    {
        std::string drawn;
        EDraw result = DrawFromSection(drawn);
        if (result != DRAW_NAME)
            return result;
        // The refused name is not replaced from the same section: the search needs another
        // matching header, and without one the result is DRAW_MISSING.
        if (bRejectLieutenant && drawn == "Lieutenant")
            continue;
        name = drawn;
        return DRAW_NAME;
    }
    return DRAW_MISSING;
}

std::string CNameListFile::Format(const std::vector<SNameListSection>& sections)
{
    std::string text;
    for (const SNameListSection& section : sections)
    {
        text += section.header + "\n";
        // DrawFromSection skips exactly one line between header and count, so this must stay a
        // single line.
        text += "; one name a line, after the count\n";
        text += std::to_string(section.names.size()) + "\n";
        for (const std::string& name : section.names)
            text += name + "\n";
    }
    return text;
}

bool CNameListFile::Write(const char* pPath, const std::vector<SNameListSection>& sections)
{
    const std::string text = Format(sections);
    // Through a temporary name: a failed write leaves the old list whole.
    return STREAM_WriteFileSafely(pPath, [&text](CFileStream& stream)
                                  { return stream.Write(text.data(), static_cast<DWORD>(text.size())); });
}
