// Text start-up on small files written by the tests: the text-tag index, the name lookup file with
// its sections and event texts, the font maps, the input parameters, and files that are missing,
// cut or of an unknown version.
#include "shell/TextStartup.h"
#include "foundation/Log.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/InputParams.h"
#include "shell/NameLookupFile.h"
#include "support/TempFolder.h"
#include "ui/LocalTextManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
const char* const LOOKUP_PATH = "Cirn/data/cmn/cmn_data_mgl_lookup.txt";
const char* const TAG_INDEX_PATH = "Cirn/data/cmn/cmn_data_EnglishTextDefs.map";
const char* const LOCAL_TEXT_PATH = "Cirn/data/cmn/fonts/cmn_data_EnglishTextDefs.txt";

std::string Int32(int32_t n)
{
    std::string bytes(4, '\0');
    memcpy(bytes.data(), &n, 4);
    return bytes;
}

std::string TagIndex(std::initializer_list<std::pair<const char*, int32_t>> entries, int32_t nCount = -1)
{
    std::string bytes = Int32(nCount < 0 ? static_cast<int32_t>(entries.size()) : nCount);
    for (const auto& [pTag, nIndex] : entries)
        bytes += std::string(pTag) + '\0' + Int32(nIndex);
    return bytes;
}

std::string Utf16File(const std::u16string& text)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text)
    {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

// A lookup file with every kind of section, CRLF line ends as the tools on the other system wrote.
const char* const LOOKUP_FILE = "1\r\n"
                                "---- CITY NAME SECTION BEGINS ----\r\n"
                                "Harbourtown\r\n12\r\n"
                                "Old Mill\r\n13\r\n"
                                "---- CITY NAME SECTION ENDS ----\r\n"
                                "---- NATION NAME SECTION BEGINS ----\r\n"
                                "Northmark\r\n20\r\n"
                                "---- nation name section ends ----\r\n"
                                "---- PERSON NAME SECTION BEGINS ----\r\n"
                                "Aldo Brun\r\n31\r\n"
                                "---- PERSON NAME SECTION ENDS ----\r\n"
                                "---- SPECIALITEM NAME SECTION BEGINS ----\r\n"
                                "Silver Horn\r\n3\r\n"
                                "---- SPECIALITEM NAME SECTION ENDS ----\r\n"
                                "---- city name section begins ----\r\n"
                                "Harbourtown\r\n14\r\n"
                                "Riverfork\r\n15\r\n"
                                "---- CITY NAME SECTION ENDS ----\r\n"
                                "---- EVENT MESSAGE SECTION BEGINS ----\r\n"
                                "---- MAIN MESSSAGE SECTION BEGINS ----\r\n"
                                "7\r\n2\r\n"
                                "2\r\n4\r\n"
                                "---- MAIN MESSSAGE SECTION ENDS ----\r\n"
                                "---- OPT1 RESULT MESS SECTION BEGINS ----\r\n"
                                "7\r\n5\r\n"
                                "---- OPT1 RESULT MESS ENDS ----\r\n"
                                "9\r\n1\r\n";

struct TextStartupTest : ::testing::Test
{
    CTempFolder folder;

    void SetUp() override
    {
        LOG_Close(); // a log left open by an earlier test lies in a folder that is gone
        LOG_SetThreshold(0);
    }
    void TearDown() override
    {
        GAME_FreeLocalText();
        LOG_Close();
        LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
    }
    std::string Log()
    {
        LOG_Close();
        return std::filesystem::exists(folder.File("result.txt")) ? folder.ReadBytes("result.txt") : "";
    }
    void WriteAll()
    {
        folder.WriteBytes(LOOKUP_PATH, LOOKUP_FILE);
        folder.WriteBytes(TAG_INDEX_PATH,
                          TagIndex({{"LOCALTEXT_A", 1}, {"LOCALTEXT_Jusk_CASTLENAME_UNKNOWN", 2}, {"LOCALTEXT_A", 6}}));
        folder.WriteBytes(LOCAL_TEXT_PATH, Utf16File(u"LUID_ZERO\r\nzero\r\nLUID_ONE\r\none\r\nLUID_TWO\r\ntwo\r\n"
                                                     u"LUID_THREE\r\nthe horn\r\nLUID_FOUR\r\nfour\r\n"));
    }
};
} // namespace

TEST_F(TextStartupTest, StartUpFillsTheManagerInOrder)
{
    WriteAll();
    GAME_InitLocalText();
    ASSERT_NE(g_pLocalTextManager, nullptr);
    EXPECT_EQ(g_pLocalTextManager->GetCapacity(), LOCAL_TEXT_CAPACITY);
    EXPECT_EQ(g_pCurrentMode, nullptr);
    // A later tag replaces an earlier one.
    EXPECT_EQ(g_pLocalTextManager->GetTextIndex("LOCALTEXT_A"), 6);
    // Every section of a kind is read, the later entry winning; names lose only their line end.
    EXPECT_EQ(g_pLocalTextManager->GetCityNameIndex("Harbourtown"), 14);
    EXPECT_EQ(g_pLocalTextManager->GetCityNameIndex("Old Mill"), 13);
    EXPECT_EQ(g_pLocalTextManager->GetCityNameIndex("Riverfork"), 15);
    EXPECT_EQ(g_pLocalTextManager->GetNationNameIndex("Northmark"), 20);
    EXPECT_EQ(g_pLocalTextManager->GetPersonNameIndex("Aldo Brun"), 31);
    // Font style names in their order.
    int32_t nId = -1;
    EXPECT_TRUE(g_pLocalTextManager->GetFontNames().Get(u"Default", nId));
    EXPECT_EQ(nId, 0);
    EXPECT_TRUE(g_pLocalTextManager->GetFontNames().Get(u"Portrait", nId));
    EXPECT_EQ(nId, 30);
    EXPECT_EQ(g_pLocalTextManager->GetFontNames().GetCount(), NUM_FONT_STYLES);
    EXPECT_EQ(std::u16string(g_pLocalTextManager->GetTextBlock(3)->GetText()), u"the horn");

    // Lookups through the maps: a nation lookup of a person's name falls back to the persons.
    EXPECT_EQ(GAME_LookupNationNameId("Aldo Brun"), 31);
    EXPECT_EQ(GAME_LookupCityNameId(CMyString("Nowhere")), 0);
    CTextBlock* pItem = GAME_LookupSpecialItemNameId("Silver Horn");
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(std::u16string(pItem->GetText()), u"the horn");
    // An unknown item gives block 0 with the warning.
    EXPECT_EQ(GAME_LookupSpecialItemNameId("Golden Horn"), g_pLocalTextManager->GetTextBlock(0));
    EXPECT_NE(Log().find("Warning: Text Block with tag Golden Horn not found!"), std::string::npos);
}

TEST_F(TextStartupTest, LookupsScanTheFileBeforeTheMapsExist)
{
    WriteAll();
    // No text manager: the file is scanned, names compared without regard to case.
    EXPECT_EQ(GAME_LookupCityNameId(CMyString("harbourTOWN")), 12);
    EXPECT_EQ(GAME_LookupNationNameId("NORTHMARK"), 20);
    EXPECT_EQ(GAME_LookupNationNameId("aldo brun"), 31);
    EXPECT_EQ(GAME_LookupNationNameId("Nobody"), UNKNOWN_NATION_NAME_INDEX);
    EXPECT_EQ(GAME_LookupCityNameId(CMyString("Nowhere")), 0);
    EXPECT_NE(Log().find("city name Nowhere not found..\n"), std::string::npos);

    // With a manager but without maps the scan gives the block and the unknown castle's tag.
    g_pLocalTextManager = new CLocalTextManager(8);
    CStrToIntMap tags;
    tags.Set("LOCALTEXT_Jusk_CASTLENAME_UNKNOWN", 2);
    g_pLocalTextManager->SetTextDefinitionMap(&tags);
    EXPECT_EQ(GAME_LookupCityNameId(CMyString("Nowhere")), 2);
    EXPECT_EQ(GAME_LookupSpecialItemNameId("silver horn"), g_pLocalTextManager->GetTextBlock(3));
    EXPECT_EQ(GAME_LookupSpecialItemNameId("Golden Horn"), nullptr);
}

TEST_F(TextStartupTest, EventMessagesBySubSection)
{
    WriteAll();
    g_pLocalTextManager = new CLocalTextManager(8);
    g_pLocalTextManager->GetTextBlock(4)->SetText(u"four");
    g_pLocalTextManager->GetTextBlock(5)->SetText(u"five");
    // Entries are pairs: event 2 is the second entry, not the block index of event 7.
    EXPECT_EQ(std::u16string(GAME_GetEventMessageText(0, 2)), u"four");
    EXPECT_EQ(std::u16string(GAME_GetEventMessageText(0, 7)), u""); // block 2 holds no text
    EXPECT_EQ(std::u16string(GAME_GetEventMessageText(4, 7)), u"five");
    // Kind 4's sub-section ends at its own marker: event 9 lies behind it.
    EXPECT_EQ(std::u16string(GAME_GetEventMessageText(4, 9)), u"Unknown");
    EXPECT_EQ(std::u16string(GAME_GetEventMessageText(1, 7)), u"Unknown");
    EXPECT_EQ(std::u16string(GAME_GetEventMessageText(8, 7)), u"Unknown");
    EXPECT_EQ(std::u16string(GAME_GetEventMessageText(-1, 7)), u"Unknown");
}

TEST_F(TextStartupTest, BadLookupFilesFailCleanly)
{
    struct SCase
    {
        const char* pText;
        int32_t nCityCount;
    };
    const SCase cases[] = {
        {"", 0},                                                             // empty: version 1, nothing
        {"2\n---- CITY NAME SECTION BEGINS ----\nA\n1\n", 0},                // unknown version
        {"x\n", 0},                                                          // no version at all
        {"1\n---- CITY NAME SECTION BEGINS ----\nA\n1\nB\n", 1},             // cut before an index
        {"1\n---- CITY NAME SECTION BEGINS ----\nA\n1\nB\nnine\nC\n3\n", 1}, // no number
        {"1\n---- CITY NAME SECTION BEGINS ----\nA\n99999999999\n", 0},      // no index that fits
        {"1\n---- CITY NAME SECTION BEGINS ----\nTail\n4", 1},               // no end marker, no line end
    };
    for (const SCase& c : cases)
    {
        folder.WriteBytes(LOOKUP_PATH, c.pText);
        CStrToIntMap map;
        GAME_LoadCityNames(map);
        EXPECT_EQ(map.GetCount(), c.nCityCount) << c.pText;
    }
    folder.WriteBytes(LOOKUP_PATH, "2\n");
    EXPECT_EQ(std::u16string(GAME_GetEventMessageText(0, 1)), u"Unknown");
    std::string log = Log();
    EXPECT_NE(log.find("unknown state to mgl lookup file version number..\n"), std::string::npos);
    EXPECT_NE(log.find("unknown mgl lookup file version number..\n"), std::string::npos);

    // A missing file leaves the maps empty.
    std::filesystem::remove(folder.File(LOOKUP_PATH));
    CStrToIntMap map;
    GAME_LoadNationNames(map);
    EXPECT_EQ(map.GetCount(), 0);
}

TEST_F(TextStartupTest, LongLinesGoOnAsTheNextLine)
{
    std::string longName(1500, 'n');
    CNameLookupFile file;
    file.OpenText("1\n---- PERSON NAME SECTION BEGINS ----\n" + longName + "\n7\n---- PERSON NAME SECTION ENDS ----\n");
    // The first 1024 characters are a name whose "index" is the rest of the line: no number.
    int nEntries = 0;
    EXPECT_TRUE(file.ForEachName(NAME_SECTION_PERSON, [&](const std::string&, int32_t) { return ++nEntries, true; }));
    EXPECT_EQ(nEntries, 0);
    // The last line keeps its whole name.
    file.OpenText("1\n---- PERSON NAME SECTION BEGINS ----\nAnna\n5\nBo\n6");
    std::string last;
    file.ForEachName(NAME_SECTION_PERSON, [&](const std::string& name, int32_t) { return last = name, true; });
    EXPECT_EQ(last, "Bo");
}

TEST_F(TextStartupTest, TagIndexReaderChecksItsCounts)
{
    CStrToIntMap map;
    EXPECT_FALSE(GAME_ReadTextDefinitions(map, "missing.map"));
    EXPECT_EQ(map.GetCount(), 0);

    folder.WriteBytes("huge.map", TagIndex({{"LOCALTEXT_A", 1}}, 100000000));
    EXPECT_FALSE(GAME_ReadTextDefinitions(map, "huge.map"));
    folder.WriteBytes("negative.map", Int32(-1) + TagIndex({{"LOCALTEXT_A", 1}}).substr(4));
    EXPECT_FALSE(GAME_ReadTextDefinitions(map, "negative.map"));

    // Cut inside the third entry: the two before it stay.
    std::string cut = TagIndex({{"LOCALTEXT_A", 1}, {"LOCALTEXT_B", 2}, {"LOCALTEXT_C", 3}});
    folder.WriteBytes("cut.map", cut.substr(0, cut.size() - 2));
    EXPECT_FALSE(GAME_ReadTextDefinitions(map, "cut.map"));
    EXPECT_EQ(map.GetCount(), 2);
    int32_t nIndex = 0;
    EXPECT_TRUE(map.Get("LOCALTEXT_B", nIndex));
    EXPECT_EQ(nIndex, 2);
    EXPECT_EQ(GAME_GetTextDefinitionsPath(), "Cirn\\data\\cmn\\cmn_data_EnglishTextDefs.map");

    // The start-up goes on without any of its files.
    GAME_InitLocalText();
    ASSERT_NE(g_pLocalTextManager, nullptr);
    EXPECT_EQ(g_pLocalTextManager->GetCityNameMap()->GetCount(), 0);
    EXPECT_EQ(g_pLocalTextManager->GetFontNames().GetCount(), NUM_FONT_STYLES);
}

TEST_F(TextStartupTest, FontFileMaps)
{
    CIntToStrMap pictures;
    CIntToStrMap lookups;
    GAME_FillFontFileMaps(pictures, lookups);
    ASSERT_EQ(pictures.GetCount(), NUM_FONT_STYLES);
    ASSERT_EQ(lookups.GetCount(), NUM_FONT_STYLES);
    for (int32_t nID = 0; nID < NUM_FONT_STYLES; ++nID)
    {
        EXPECT_EQ(std::string(pictures.GetText(nID)), FILE_GetFileName(FILEID_FONT_PICTURE_FIRST + nID));
        EXPECT_EQ(std::string(lookups.GetText(nID)), FILE_GetFileName(FILEID_FONT_DESCRIPTION_FIRST + nID));
    }
    EXPECT_STREQ(pictures.GetText(0), "Cirn\\images\\cmn\\fonts\\cmn_anim_EnglishFontDefault.bmp");
    EXPECT_STREQ(GAME_GetFontStyleName(22), "New_FontDef");
    EXPECT_STREQ(GAME_GetFontStyleName(31), "");
}

TEST_F(TextStartupTest, InputParameters)
{
    CInputParams params;
    EXPECT_EQ(params.m_anValues[9], 0);
    // Comments, blank-led lines (value and all) and empty lines are skipped; values 4 and 5 cross.
    params.ReadText("% the first\r\n1\n2\n\n3\n 77 skipped\n4\n5\n%x\n6\n7\n8\n9\n10\n");
    const int32_t expected[NUM_INPUT_PARAMS] = {1, 2, 3, 5, 4, 6, 7, 8, 9, 10};
    for (int i = 0; i < NUM_INPUT_PARAMS; ++i)
        EXPECT_EQ(params.m_anValues[i], expected[i]) << i;

    // A file cut short keeps the rest; a missing file reads nothing.
    CInputParams cut;
    cut.ReadText("5\n6\nend\n");
    EXPECT_EQ(cut.m_anValues[0], 5);
    EXPECT_EQ(cut.m_anValues[1], 6);
    EXPECT_EQ(cut.m_anValues[2], 0);
    CInputParams missing;
    missing.Read(FILEID_INPUT_PARAMS);
    EXPECT_EQ(missing.m_anValues[0], 0);
    folder.WriteBytes("Cirn/Data/cmn/cmn_data_InputParams.ini", "% one\n11\n");
    missing.Read(FILEID_INPUT_PARAMS);
    EXPECT_EQ(missing.m_anValues[0], 11);
}
