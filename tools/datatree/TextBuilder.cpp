// The localised text file (UTF-16) and its text-tag index, both from data/texts/texts.txt, with
// block numbers that match, and the persons' and the nations' names in blocks the source leaves free;
// the start-up's name lookup file, whose person and nation sections point at those blocks; and the
// input parameters.
#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"
#include "PersonNameTexts.h"

#include "foundation/CodePage1252.h"
#include "foundation/FileStream.h"
#include "shell/FileCatalogue.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace
{
// What the text manager and its reader hold (blocks, header and text units).
constexpr int MAX_BLOCKS = 5135;
// Both limits are checked in EncodeTextFile: the header counts with its LUID_ start, the text
// after its line ends have become CR LF, and neither counts the CR LF that closes it.
constexpr size_t MAX_HEADER_UNITS = 1023;
constexpr size_t MAX_TEXT_UNITS = 4095;
// The tag of a place the source leaves free between its numbered blocks.
const std::string UNUSED_TAG = "LOCALTEXT_UNUSED_";

// One block of the source. Its place in the vector is its block number, so blocks may be replaced
// in place or appended, but not reordered or removed. The defaults stand when a header gives only
// a tag.
struct STextSource
{
    std::string tag;
    int width = 0;
    int height = 0;
    std::string font = "Default";
    std::string alignment = "LEFT";
    std::string text;
};

std::string Trim(const std::string& s)
{
    // A blank string has no first character to find, and npos then gives an empty result instead
    // of reaching substr.
    size_t b = s.find_first_not_of(" \t\r\n");
    size_t e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// "LOCALTEXT_Yarv_MENU_NEWCAMPAIGN_UP" -> "Menu Newcampaign": the tag's words without the key
// prefix, the edition code and the button-state ending.
std::string TextFromTag(const std::string& tag)
{
    std::string name = tag;
    if (name.rfind("LOCALTEXT_", 0) == 0)
        name = name.substr(10);
    // The loop goes on after a match, so a name may lose several codes if they follow one another
    // in this order.
    for (const char* code : {"Yarv_", "Bexa_", "Cirn_", "Dolv_", "Jusk_", "STD_"})
        if (name.rfind(code, 0) == 0)
            name = name.substr(strlen(code));
    // A name must be longer than the ending itself, so that a tag never shrinks to nothing here.
    for (const char* ending : {"_UP", "_DN"})
        if (name.size() > 3 && name.compare(name.size() - 3, 3, ending) == 0)
            name.resize(name.size() - 3);
    std::string text;
    bool bWordStart = true;
    for (char c : name)
    {
        if (c == '_')
        {
            text += ' ';
            bWordStart = true;
            continue;
        }
        // toupper and tolower are undefined for negative values, hence the cast to unsigned char.
        text += static_cast<char>(bWordStart ? toupper(static_cast<unsigned char>(c))
                                             : tolower(static_cast<unsigned char>(c)));
        bWordStart = false;
    }
    return text;
}

// Reads "@tag [=index] [width height font alignment]". nPinnedIndex is left alone when no =index
// is given, so the caller must preset it. "@LOCALTEXT_X =12 200 40 Default LEFT" gives index 12
// and four fields.
bool ParseHeader(const std::string& line, STextSource& block, int& nPinnedIndex, std::string& error)
{
    std::istringstream in(line.substr(1));
    in >> block.tag;
    std::string word;
    std::vector<std::string> fields;
    while (in >> word)
    {
        // The index may stand anywhere after the tag, as it is not counted among the fields.
        if (word[0] == '=')
            nPinnedIndex = atoi(word.c_str() + 1);
        else
            fields.push_back(word);
    }
    // The four layout fields come together or not at all; one to three, or more than four, make
    // the header invalid.
    if (block.tag.empty() || (!fields.empty() && fields.size() != 4))
    {
        error = "bad block header: " + line;
        return false;
    }
    if (fields.size() == 4)
    {
        block.width = atoi(fields[0].c_str());
        block.height = atoi(fields[1].c_str());
        block.font = fields[2];
        block.alignment = fields[3];
    }
    return true;
}

// The blocks in index order, unused places filled; false with an error for a broken source.
bool ReadTextSource(const std::filesystem::path& path, std::vector<STextSource>& blocks, std::string& error)
{
    std::ifstream in(path);
    if (!in)
    {
        error = "cannot read " + path.string();
        return false;
    }
    std::string line;
    STextSource* pCurrent = nullptr;
    std::map<std::string, int> seen;
    while (std::getline(in, line))
    {
        // Where the platform does not translate CR LF, getline leaves the CR. Kept inside a text,
        // it would be written as CR CR LF by EncodeTextFile.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // This holds inside a block too, so no line of a text can begin with '#', nor with '@',
        // which opens the next block.
        if (!line.empty() && line[0] == '#')
            continue;
        if (!line.empty() && line[0] == '@')
        {
            STextSource block;
            int nPinned = -1;
            if (!ParseHeader(line, block, nPinned, error))
                return false;
            if (seen.count(block.tag))
            {
                error = "tag written twice: " + block.tag;
                return false;
            }
            // An index can only point at the end or past it. With 5 blocks read, =3 fails, =5 adds
            // no filler and =8 first fills places 5, 6 and 7.
            if (nPinned >= 0 && nPinned < static_cast<int>(blocks.size()))
            {
                error = "block " + block.tag + " cannot take index " + std::to_string(nPinned);
                return false;
            }
            // The single space is trimmed away below, so a place that stays free ends up with the
            // text made from its tag, such as "Unused 5".
            while (nPinned > static_cast<int>(blocks.size()))
                blocks.push_back({UNUSED_TAG + std::to_string(blocks.size()), 0, 0, "Default", "LEFT", " "});
            seen[block.tag] = static_cast<int>(blocks.size());
            blocks.push_back(block);
            // The pointer stays valid while text lines are added, because the vector grows only at
            // a header, which sets it anew.
            pCurrent = &blocks.back();
            continue;
        }
        // Lines before the first header are dropped. Blank lines at a text's start add nothing,
        // while those inside it stay: "a", "", "b" become "a\n\nb".
        if (pCurrent)
            pCurrent->text += (pCurrent->text.empty() ? "" : "\n") + line;
    }
    for (STextSource& block : blocks)
    {
        block.text = Trim(block.text);
        if (block.text.empty())
            block.text = TextFromTag(block.tag);
    }
    if (blocks.size() > MAX_BLOCKS)
    {
        error = "more blocks than the text manager holds";
        return false;
    }
    return true;
}

// Low byte first whatever the host's byte order: U+FEFF becomes FF FE.
void AppendUnits(std::vector<uint8_t>& bytes, const std::u16string& text)
{
    for (char16_t unit : text)
    {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
}

// No block number is written: it is only the block's place in the order, the same number
// WriteTagIndex stores beside the tag.
bool EncodeTextFile(const std::vector<STextSource>& blocks, std::vector<uint8_t>& bytes, std::string& error)
{
    AppendUnits(bytes, u"\xFEFF");
    AppendUnits(bytes, u"Texts of the game. Each block: LUID_ tag; width; height; font; alignment.\r\n");
    for (const STextSource& block : blocks)
    {
        std::string header = "LUID_" + block.tag + ";" + std::to_string(block.width) + ";" +
                             std::to_string(block.height) + ";" + block.font + ";" + block.alignment;
        std::u16string text = DT_Utf16(block.text);
        // Line ends of the file are CR LF, also inside a text.
        std::u16string fileText;
        for (char16_t unit : text)
            fileText += unit == u'\n' ? std::u16string(u"\r\n") : std::u16string(1, unit);
        // The text is measured after its line ends have grown: "a\nb" counts as 4 units, not 3.
        // LUID_ marks a header, so a text must not contain it.
        if (header.size() > MAX_HEADER_UNITS || fileText.size() > MAX_TEXT_UNITS ||
            block.text.find("LUID_") != std::string::npos)
        {
            error = "block " + block.tag + " does not fit the text file";
            return false;
        }
        AppendUnits(bytes, DT_Utf16(header) + u"\r\n" + fileText + u"\r\n");
    }
    return true;
}

bool WriteTagIndex(const std::string& treePath, const std::vector<STextSource>& blocks)
{
    std::string path = CBuildContext::PrepareOutput(treePath);
    CFileStream stream;
    if (!stream.Open(path.c_str(), "wb"))
        return false;
    bool bOk = stream.WriteValue(static_cast<int32_t>(blocks.size()));
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        // A failed write keeps bOk false through all later ones.
        bOk &= stream.WriteString(blocks[i].tag.c_str());
        bOk &= stream.WriteValue(static_cast<int32_t>(i));
    }
    // Close stands first so that the stream is closed even when a write has failed.
    return stream.Close() != 0 && bOk;
}

// The UTF-8 form of a narrow (Windows-1252) name, as the blocks hold their texts.
std::string Utf8FromNarrow(const std::string& narrow)
{
    std::string utf8;
    for (char c : narrow)
    {
        // Without the cast, bytes from 0x80 up would be negative where char is signed. 0xE9
        // becomes U+00E9 and then C3 A9; 0x80 becomes U+20AC and then E2 82 AC.
        const char16_t unit = CP1252_ToWide(static_cast<unsigned char>(c));
        if (unit < 0x80)
            utf8 += static_cast<char>(unit);
        else if (unit < 0x800)
        {
            utf8 += static_cast<char>(0xC0 | (unit >> 6));
            utf8 += static_cast<char>(0x80 | (unit & 0x3F));
        }
        else
        {
            utf8 += static_cast<char>(0xE0 | (unit >> 12));
            utf8 += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    return utf8;
}

// Gives every distinct name text a block tagged <prefix><index>: the places the source leaves free
// first, then new ones after the last; each entry gets the index of its text's block.
bool PlaceNameTexts(std::vector<STextSource>& blocks, const std::vector<SPersonNameEntry>& names,
                    const std::string& tagPrefix, std::vector<std::pair<std::string, int>>& placed, std::string& error)
{
    // The map lives for one call, so a person and a nation with the same name get separate blocks.
    std::map<std::string, int> indexOfText;
    size_t nNextFree = 0;
    for (const SPersonNameEntry& entry : names)
    {
        auto found = indexOfText.find(entry.text);
        if (found == indexOfText.end())
        {
            // Places filled by an earlier call no longer carry the unused tag, so a second call
            // passes over them.
            while (nNextFree < blocks.size() && blocks[nNextFree].tag.rfind(UNUSED_TAG, 0) != 0)
                ++nNextFree;
            // With 10 blocks of which 3 and 7 are free, three distinct names get 3, 7 and 10.
            if (nNextFree == blocks.size())
            {
                if (blocks.size() >= static_cast<size_t>(MAX_BLOCKS))
                {
                    error = "more names than the text manager holds";
                    return false;
                }
                blocks.push_back({});
            }
            const int nIndex = static_cast<int>(nNextFree++);
            blocks[static_cast<size_t>(nIndex)] = {tagPrefix + std::to_string(nIndex), 0, 0, "Default", "LEFT",
                                                   Utf8FromNarrow(entry.text)};
            found = indexOfText.emplace(entry.text, nIndex).first;
        }
        // One pair for each entry, in the order given; entries with equal text share an index.
        placed.emplace_back(entry.name, found->second);
    }
    return true;
}

bool WriteNameLookup(const std::filesystem::path& source, const std::string& treePath,
                     const std::vector<std::pair<std::string, int>>& persons,
                     const std::vector<std::pair<std::string, int>>& nations)
{
    std::ifstream in(source, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string written;
    // The buffer iterators do not change the stream's state, so this catches a file that could not
    // be opened; an empty one passes.
    if (!in.good() && !in.eof())
        return false;
    if (!DT_FormatNameLookup(text, persons, nations, written))
        return false;
    return CBuildContext::WriteBytes(treePath, std::vector<uint8_t>(written.begin(), written.end()));
}

// Copies the bytes unchanged, in binary mode, and counts the file only after it has been written.
void CopySource(CBuildContext& context, const char* pSource, const std::string& treePath)
{
    std::filesystem::path source = context.Source(pSource);
    if (context.IsUpToDate({treePath}, {source}))
        return;
    std::ifstream in(source, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && !in.good())
        return context.Fail("cannot read " + source.string());
    if (!CBuildContext::WriteBytes(treePath, bytes))
        return context.Fail("cannot write " + treePath);
    context.CountWritten();
}
} // namespace

void DT_BuildTexts(CBuildContext& context)
{
    const std::string textPath = DT_FilePath(FILEID_LOCAL_TEXT);
    const std::string indexPath = DT_EditionPath("data\\cmn\\cmn_data_EnglishTextDefs.map");
    const std::string lookupPath = DT_FilePath(FILEID_NAME_LOOKUP);
    const std::filesystem::path source = context.Source("texts/texts.txt");
    const std::filesystem::path lookupSource = context.Source("cmn/cmn_data_mgl_lookup.txt");
    std::error_code ec;
    // The lookup source is optional: without it the text file and the tag index are still built.
    // The error code keeps exists from throwing.
    const bool bLookup = std::filesystem::exists(lookupSource, ec);
    std::vector<std::string> outputs = {textPath, indexPath};
    std::vector<std::filesystem::path> inputs = {source};
    if (bLookup)
    {
        outputs.push_back(lookupPath);
        inputs.push_back(lookupSource);
    }
    std::vector<SPersonNameEntry> names;
    std::vector<SPersonNameEntry> nationNames;
    // The names are collected before the up-to-date check, as inputs is handed to the person
    // collector first. If either collector returns false, the build ends here and nothing is
    // written.
    if (!DT_CollectPersonNames(context, names, inputs) || !DT_CollectNationNames(context, nationNames) ||
        context.IsUpToDate(outputs, inputs))
        return;
    std::vector<STextSource> blocks;
    std::vector<std::pair<std::string, int>> placed;
    std::vector<std::pair<std::string, int>> placedNations;
    std::vector<uint8_t> bytes;
    std::string error;
    // The order matters: reading settles the free places, persons take them before nations, and
    // encoding comes last so that it includes the names.
    if (!ReadTextSource(source, blocks, error) ||
        !PlaceNameTexts(blocks, names, "LOCALTEXT_PERSON_NAME_", placed, error) ||
        !PlaceNameTexts(blocks, nationNames, "LOCALTEXT_NATION_NAME_", placedNations, error) ||
        !EncodeTextFile(blocks, bytes, error))
        return context.Fail(error);
    // Writing starts only once the whole text is encoded in memory, so an error in the source
    // leaves the existing outputs as they were. The index comes from the same blocks, which keeps
    // the numbers matching.
    if (!CBuildContext::WriteBytes(textPath, bytes) || !WriteTagIndex(indexPath, blocks))
        return context.Fail("cannot write the texts");
    if (bLookup && !WriteNameLookup(lookupSource, lookupPath, placed, placedNations))
        return context.Fail("cannot write the name lookup file from " + lookupSource.string());
    context.CountWritten(static_cast<int>(outputs.size()));
}

void DT_BuildStartupFiles(CBuildContext& context)
{
    CopySource(context, "cmn/cmn_data_InputParams.ini", DT_FilePath(FILEID_INPUT_PARAMS));
}
