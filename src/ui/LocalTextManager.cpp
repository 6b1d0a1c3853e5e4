/*
 * Reads the UTF-16 text file into an array of text block templates and finds them again by index
 * or tag. Read loads the bytes and hands them to ReadFromMemory, which decodes them, lets
 * ScanBlocks cut them into header and text pairs, and fills one template per pair through
 * ParseHeader. A block's position in the file is its template index, so the tag map has to count
 * blocks the same way. Font names must be added before reading, because headers are resolved
 * against them at once.
 */
#include "ui/LocalTextManager.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"

#include <climits>

CLocalTextManager* g_pLocalTextManager = nullptr;

namespace
{
const std::u16string BLOCK_PREFIX = u"LUID_";
// A header that starts with this ends the texts: the rest of the file is not for the reader.
const std::u16string END_MARKER = u"LUID_SPECIAL_BITMAP_FONT_DEF";
constexpr size_t PREFIX_LENGTH = 5;

bool IsLineBreak(char16_t c)
{
    // The byte order mark 0xFEFF counts as a line break, so one at the start of the file is
    // skipped before the first header is looked for.
    return c == u'\r' || c == u'\n' || c == 0xFEFF;
}

bool IsWhiteSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

size_t SkipLineBreaks(const std::u16string& text, size_t pos)
{
    while (pos < text.size() && IsLineBreak(text[pos]))
        ++pos;
    return pos;
}

size_t FindLineEnd(const std::u16string& text, size_t pos)
{
    while (pos < text.size() && !IsLineBreak(text[pos]))
        ++pos;
    return pos;
}

bool StartsWithAt(const std::u16string& text, size_t pos, const std::u16string& prefix)
{
    // pos must not lie beyond the text, or compare throws; the callers test it first. A rest
    // shorter than the prefix simply does not match.
    return text.compare(pos, prefix.size(), prefix) == 0;
}

// Decimal as the C library reads it: white space, a sign, digits up to the first other
// character; no digits give 0. Values beyond 32 bits stop at the limit.
int32_t ParseDecimal(const std::u16string& field)
{
    size_t i = 0;
    while (i < field.size() && IsWhiteSpace(field[i]))
        ++i;
    bool bNegative = false;
    if (i < field.size() && (field[i] == u'+' || field[i] == u'-'))
        bNegative = field[i++] == u'-';
    int64_t value = 0;
    for (; i < field.size() && field[i] >= u'0' && field[i] <= u'9'; ++i)
    {
        value = value * 10 + (field[i] - u'0');
        // Held at 2147483648, one above the positive limit, so that long digit runs cannot
        // overflow and the lowest negative value can still be reached.
        if (value > static_cast<int64_t>(INT32_MAX) + 1)
            value = static_cast<int64_t>(INT32_MAX) + 1;
    }
    if (bNegative)
        value = -value;
    if (value > INT32_MAX)
        value = INT32_MAX;
    return static_cast<int32_t>(value);
}

// Fields split at ';' the way the wide tokenizer splits them: empty fields do not count.
std::vector<std::u16string> SplitFields(const std::u16string& header)
{
    std::vector<std::u16string> fields;
    size_t pos = 0;
    while (pos < header.size())
    {
        size_t end = header.find(u';', pos);
        if (end == std::u16string::npos)
            end = header.size();
        // Skipping empty fields moves later ones forward: "LUID_A;;5" gives two fields, and
        // ParseHeader then takes 5 as the width.
        if (end > pos)
            fields.push_back(header.substr(pos, end - pos));
        pos = end + 1;
    }
    return fields;
}

} // namespace

CLocalTextManager::CLocalTextManager(int32_t nCapacity)
    : m_pBlocks(new CTextBlock[nCapacity > 0 ? nCapacity : 0]), m_nCapacity(nCapacity > 0 ? nCapacity : 0)
{
}

CLocalTextManager::~CLocalTextManager() = default;

void CLocalTextManager::Read(const char* pPath, int32_t nFirstIndex)
{
    CFileStream file;
    if (!pPath || !file.Open(pPath, "rb"))
    {
        LOG_Message(100, "CLocalTextManager::Read - Error opening LocalTextFile\n");
        return;
    }
    std::vector<BYTE> bytes(file.GetSize());
    // An empty file is no error; it goes on with no bytes and yields no blocks.
    if (!bytes.empty() && !file.Read(bytes.data(), static_cast<DWORD>(bytes.size())))
    {
        LOG_Message(100, "CLocalTextManager::Read - Error loading LocalTextFile\n");
        return;
    }
    ReadFromMemory(bytes.data(), bytes.size(), nFirstIndex);
}

void CLocalTextManager::ReadFromMemory(const BYTE* pData, size_t nSize, int32_t nFirstIndex)
{
    // The file is read as zero-terminated UTF-16: a zero unit ends it, an odd last byte is no unit.
    std::u16string file;
    file.reserve(nSize / 2);
    for (size_t i = 0; pData && i + 1 < nSize; i += 2)
    {
        // The low byte comes first: 4C 00 is the letter L.
        char16_t unit = static_cast<char16_t>(pData[i] | (pData[i + 1] << 8));
        if (unit == 0)
            break;
        file.push_back(unit);
    }

    std::vector<SRawBlock> raw = ScanBlocks(file);
    int32_t nDropped = 0;
    for (size_t i = 0; i < raw.size(); ++i)
    {
        // Skipped blocks still count, so with nFirstIndex 10 the eleventh block goes to template
        // 10 and templates 0 to 9 stay untouched.
        if (static_cast<int64_t>(i) < nFirstIndex)
            continue;
        if (static_cast<int64_t>(i) >= m_nCapacity)
        {
            ++nDropped;
            continue;
        }
        // Starts from a new block, so fields that a short header leaves out have a new block's
        // values.
        CTextBlock block;
        ParseHeader(raw[i].header, block);
        std::u16string& text = raw[i].text;
        // Only breaks at the end go, such as the blank lines before the next header; those inside
        // the text stay.
        while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n'))
            text.pop_back();
        block.SetText(text);
        m_pBlocks[i].CopyFrom(block);
    }
    if (nDropped > 0)
        LOG_Message(100, "CLocalTextManager::Read - %d text blocks beyond the capacity of %d dropped\n", nDropped,
                    m_nCapacity);
}

std::vector<CLocalTextManager::SRawBlock> CLocalTextManager::ScanBlocks(const std::u16string& file)
{
    std::vector<SRawBlock> blocks;
    size_t pos = SkipLineBreaks(file, 0);
    // Notes before the first block.
    while (pos < file.size() && !StartsWithAt(file, pos, BLOCK_PREFIX))
        pos = SkipLineBreaks(file, FindLineEnd(file, pos));

    // The end marker itself begins with the block prefix, so the search for the next prefix stops
    // at it and this test then ends the scan. Each round starts on a header and moves past it, so
    // the loop always advances.
    while (pos < file.size() && !StartsWithAt(file, pos, END_MARKER))
    {
        SRawBlock block;
        size_t headerEnd = FindLineEnd(file, pos);
        block.header = file.substr(pos, headerEnd - pos);
        // Blank lines after the header are lost. If the next header follows directly, the text is
        // empty.
        pos = SkipLineBreaks(file, headerEnd);
        // "LUID_" ends a text wherever it stands, also inside a line.
        size_t textEnd = file.find(BLOCK_PREFIX, pos);
        if (textEnd == std::u16string::npos)
            textEnd = file.size();
        block.text = file.substr(pos, textEnd - pos);
        pos = textEnd;
        blocks.push_back(std::move(block));
    }
    return blocks;
}

void CLocalTextManager::ParseHeader(const std::u16string& header, CTextBlock& block) const
{
    // The fields are tag, width, height, font name and alignment, as in
    // "LUID_TITLE;200;40;BIG;CENTRE". A missing field, an unknown font or another alignment word
    // leaves the block's own value.
    std::vector<std::u16string> fields = SplitFields(header);
    if (fields.size() > 1)
        block.m_nWidth = ParseDecimal(fields[1]);
    if (fields.size() > 2)
        block.m_nHeight = ParseDecimal(fields[2]);
    int32_t nFontID = -1;
    if (fields.size() > 3 && m_FontNames.Get(fields[3].c_str(), nFontID))
        block.m_nFontID = nFontID;
    if (fields.size() > 4)
    {
        if (fields[4] == u"CENTRE")
            block.m_nAlignment = TEXT_ALIGN_CENTRE;
        else if (fields[4] == u"RIGHT")
            block.m_nAlignment = TEXT_ALIGN_RIGHT;
    }
    // Cut at the first ';' of the raw header, or the whole header if there is none.
    // "LUID_TITLE;200" gives the tag TITLE, a bare "LUID_" an empty one.
    std::u16string tag = header.substr(0, header.find(u';'));
    block.SetTag(tag.size() > PREFIX_LENGTH ? tag.c_str() + PREFIX_LENGTH : u"");
}

int32_t CLocalTextManager::GetTextIndex(const char* pTag) const
{
    // 0 is also the index of the first block, so GetTextBlockByTag returns that block for an
    // unknown tag rather than null.
    if (!m_pTextDefinitions)
        return 0;
    int32_t nIndex = 0;
    if (m_pTextDefinitions->Get(pTag, nIndex))
        return nIndex;
    LOG_Message(100, "Warning: Text Block with tag %s not found!\n", pTag ? pTag : "");
    return 0;
}

CTextBlock* CLocalTextManager::GetTextBlock(int32_t nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCapacity)
        return nullptr;
    // The template stays the manager's and ends with it. An index no block was read for still
    // gives a block.
    return &m_pBlocks[nIndex];
}

int32_t CLocalTextManager::LookUpName(const CStrToIntMap* pMap, const char* pName)
{
    if (!pMap)
        return 0;
    int32_t nIndex = 0;
    if (pMap->Get(pName, nIndex))
        return nIndex;
    LOG_Message(100, "Warning: Text Block with tag %s not found!\n", pName ? pName : "");
    return 0;
}
