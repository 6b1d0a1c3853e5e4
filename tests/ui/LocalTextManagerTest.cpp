/*
 * Checks how the local text manager turns a UTF-16 file into numbered text blocks, and how single
 * blocks are copied and kept in a map by id. In the fixture, Load encodes a string, writes it to a
 * temporary folder and has the manager read it; Text and Tag then fetch the results by index. The
 * manager holds 8 blocks, a limit that the capacity test relies on. Tests that look for log
 * messages set the threshold to 0 around the call, restore it, and then read the log.
 */
#include "ui/LocalTextManager.h"
#include "foundation/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// The local text file as the tools write it: UTF-16 little-endian with a byte-order mark.
std::string Utf16File(const std::u16string& text, bool bWithMark = true)
{
    // The mark is optional so that a second piece can be joined on in the middle of a file. Each
    // unit is written low byte first.
    std::string bytes;
    if (bWithMark)
        bytes += "\xFF\xFE";
    for (char16_t c : text)
    {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

struct TextFileTest : ::testing::Test
{
    CTempFolder folder;
    CLocalTextManager manager{8};

    void SetUp() override
    {
        // Registered before the load, because headers name their style and the read stores the
        // matching id, or -1 for an unknown name.
        manager.AddFontName(u"Default", 0);
        manager.AddFontName(u"MenuUp", 1);
    }
    void Load(const std::u16string& text, int32_t nFirst = 0)
    {
        folder.WriteBytes("local.txt", Utf16File(text));
        manager.Read("local.txt", nFirst);
    }
    // The block pointer is used unchecked, so the index must be 0 to 7; outside that range
    // GetTextBlock returns null.
    std::u16string Text(int32_t i) { return manager.GetTextBlock(i)->GetText(); }
    std::u16string Tag(int32_t i) { return manager.GetTextBlock(i)->GetTag(); }
};

std::string ReadLog(const CTempFolder& folder)
{
    // Closed first so that buffered lines are in the file before it is read.
    LOG_Close();
    return std::filesystem::exists(folder.File("result.txt")) ? folder.ReadBytes("result.txt") : "";
}
} // namespace

TEST_F(TextFileTest, HeaderFieldsAndText)
{
    // Header fields are tag, width, height, style and alignment, split by semicolons. LUID_ZERO
    // shows that everything after the tag may be left out.
    Load(u"notes before the first block\r\na note that mentions LUID_X inside\r\n"
         u"LUID_ZERO\r\n"
         u"LUID_TITLE;400;30;MenuUp;CENTRE\r\nFirst line\r\nSecond line\r\n\r\n"
         u"LUID_EMPTYWIDTH;;30;Default\r\nx\r\n"
         u"LUID_LOWER;10;20;Default;centre\r\nlower\r\n"
         u"LUID_RIGHT;10;20;Nobody;RIGHT\r\nright\r\n");
    // Only a line that starts with the prefix begins the first block.
    EXPECT_EQ(Tag(0), u"ZERO");
    CTextBlock* pTitle = manager.GetTextBlock(1);
    EXPECT_EQ(Tag(1), u"TITLE");
    EXPECT_EQ(pTitle->m_nWidth, 400);
    EXPECT_EQ(pTitle->m_nHeight, 30);
    EXPECT_EQ(pTitle->m_nFontID, 1);
    EXPECT_EQ(pTitle->m_nAlignment, TEXT_ALIGN_CENTRE);
    EXPECT_EQ(Text(1), u"First line\r\nSecond line") << "inner breaks kept, trailing ones removed";
    EXPECT_TRUE(pTitle->IsText());

    // An empty field does not count: the height moves into the width and the style name is read
    // as the height.
    CTextBlock* pEmpty = manager.GetTextBlock(2);
    EXPECT_EQ(pEmpty->m_nWidth, 30);
    EXPECT_EQ(pEmpty->m_nHeight, 0);
    // With the fields moved up by one, none is left for the style, so the id is -1 although
    // Default is registered.
    EXPECT_EQ(pEmpty->m_nFontID, -1);

    EXPECT_EQ(manager.GetTextBlock(3)->m_nAlignment, TEXT_ALIGN_LEFT) << "the comparison is case-sensitive";
    EXPECT_EQ(manager.GetTextBlock(4)->m_nAlignment, TEXT_ALIGN_RIGHT);
    EXPECT_EQ(manager.GetTextBlock(4)->m_nFontID, -1) << "a style that is not registered";
}

TEST_F(TextFileTest, PrefixEndsTextsAndMarkerEndsFile)
{
    // Load already writes a byte-order mark, so the one in this string is a second one. It and the
    // blank lines are passed over like notes before the first block.
    Load(u"\xFEFF\r\n\r\nLUID_A;5;6;Default\r\nbefore LUID_B;7;8\r\nafter\r\n"
         u"LUID_C\r\n"
         u"LUID_SPECIAL_BITMAP_FONT_DEF;1\r\nfont data\r\nLUID_D;1;1\r\nnever\r\n");
    // Only line breaks are cut from the end of a text; the space stays. Once a block is open, the
    // prefix starts the next one even in the middle of a line.
    EXPECT_EQ(Text(0), u"before ") << "LUID_ ends a text inside a line";
    EXPECT_EQ(Tag(1), u"B");
    EXPECT_EQ(manager.GetTextBlock(1)->m_nWidth, 7);
    EXPECT_EQ(Text(1), u"after");
    EXPECT_EQ(Tag(2), u"C");
    EXPECT_EQ(Text(2), u"") << "a header with no text";
    EXPECT_EQ(Tag(3), u"") << "nothing from the font definitions on";
    EXPECT_EQ(manager.GetTextBlock(3)->GetTextLength(), 0);
}

TEST_F(TextFileTest, HeaderAtTheEndAndNumbers)
{
    // Numbers may have a leading space or a plus sign and stop at the first character that is no
    // digit. The last header ends with the file, without a line break.
    Load(u"LUID_N; -12x;+7\r\nn\r\nLUID_LAST;1;2;Default", 0);
    EXPECT_EQ(manager.GetTextBlock(0)->m_nWidth, -12);
    EXPECT_EQ(manager.GetTextBlock(0)->m_nHeight, 7);
    EXPECT_EQ(Tag(1), u"LAST");
    EXPECT_EQ(manager.GetTextBlock(1)->m_nFontID, 0);
    EXPECT_EQ(Text(1), u"");
}

TEST_F(TextFileTest, FirstIndexCapacityAndLookups)
{
    std::u16string file;
    // Eleven blocks with texts "texta" to "textk". The first index skips blocks but does not shift
    // them: "texta" is passed over, "texth" still lands at index 7, and the last three find no
    // place in the 8.
    for (int i = 0; i < 11; ++i)
        file += u"LUID_T" + std::u16string(1, char16_t(u'a' + i)) + u";1;1\r\ntext" +
                std::u16string(1, char16_t(u'a' + i)) + u"\r\n";
    manager.GetTextBlock(0)->SetText(u"kept");
    LOG_SetThreshold(0);
    Load(file, 1);
    LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
    std::string log = ReadLog(folder);
    EXPECT_EQ(Text(0), u"kept") << "blocks before the first index are not copied";
    EXPECT_EQ(Text(7), u"texth");
    EXPECT_NE(log.find("3 text blocks beyond the capacity of 8 dropped"), std::string::npos) << log;
    EXPECT_EQ(manager.GetTextBlock(8), nullptr);
    EXPECT_EQ(manager.GetTextBlock(-1), nullptr);

    // Index 0 is the answer both without a map and for an unknown name, so a failed lookup by tag
    // ends at block 0.
    EXPECT_EQ(manager.GetTextIndex("LOCALTEXT_X"), 0) << "no index installed";
    CStrToIntMap index;
    index.Set("LOCALTEXT_X", 5);
    manager.SetTextDefinitionMap(&index);
    EXPECT_EQ(manager.GetTextBlockByTag("LOCALTEXT_X"), manager.GetTextBlock(5));
    LOG_SetThreshold(0);
    EXPECT_EQ(manager.GetTextBlockByTag("LOCALTEXT_MISSING"), manager.GetTextBlock(0));
    CStrToIntMap cities;
    cities.Set("Varna", 3);
    manager.SetCityNameMap(&cities);
    EXPECT_EQ(manager.GetCityNameIndex("Varna"), 3);
    EXPECT_EQ(manager.GetCityNameIndex("Nowhere"), 0);
    EXPECT_EQ(manager.GetPersonNameIndex("Anyone"), 0) << "no person map";
    LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
    log = ReadLog(folder);
    EXPECT_NE(log.find("Warning: Text Block with tag LOCALTEXT_MISSING not found!\n"), std::string::npos);
    EXPECT_NE(log.find("Warning: Text Block with tag Nowhere not found!\n"), std::string::npos);

    // With no blocks at all there is no block 0 to fall back on, so the lookup gives null.
    CLocalTextManager none(0);
    EXPECT_EQ(none.GetTextBlockByTag("LOCALTEXT_X"), nullptr);
}

TEST_F(TextFileTest, MissingOddAndUnterminatedFiles)
{
    LOG_SetThreshold(0);
    manager.Read("absent.txt", 0);
    LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
    EXPECT_NE(ReadLog(folder).find("CLocalTextManager::Read - Error opening LocalTextFile\n"), std::string::npos);
    EXPECT_EQ(manager.GetTextBlock(0)->GetTextLength(), 0);
    EXPECT_EQ(manager.GetTextBlock(0)->m_nFontID, -1);

    // A zero unit ends the file; a stray last byte is no unit.
    std::string bytes = Utf16File(u"LUID_A;1;1\r\nabc") + std::string("\0\0", 2) + Utf16File(u"LUID_B", false) + "x";
    folder.WriteBytes("odd.txt", bytes);
    manager.Read("odd.txt", 0);
    // The LUID_B header follows the zero unit, so it is not read and block 1 keeps its empty tag.
    EXPECT_EQ(Text(0), u"abc");
    EXPECT_EQ(Tag(1), u"");

    // A header and a text far longer than the old fixed buffers read whole.
    std::u16string longText(10000, u'w');
    Load(u"LUID_" + std::u16string(3000, u'T') + u";1;1\r\n" + longText);
    EXPECT_EQ(manager.GetTextBlock(0)->GetTextLength(), 10000);
    // The width comes after the 3000-letter tag, so this shows that the fields behind a long tag
    // are still read.
    EXPECT_EQ(manager.GetTextBlock(0)->m_nWidth, 1);
}

TEST(TextBlock, CopyFromTakesTheRecordButNotTheUserWords)
{
    CTextBlock a;
    a.SetText(u"hello");
    a.SetTag(u"TAG");
    a.m_nFontID = 3;
    a.m_nAlignment = TEXT_ALIGN_RIGHT;
    a.m_nX = 1;
    a.m_nY = 2;
    a.m_nWidth = 3;
    a.m_nHeight = 4;
    a.m_nDepth = 5;
    a.m_nID = 6;
    a.m_nUserData1 = 7;
    a.m_fAlpha = 0.5f;
    a.SetVisible(false);
    CTextBlock b;
    // Set before the copy to show that the target's own user words are cleared, not kept.
    b.m_nUserData2 = 9;
    b.CopyFrom(a);
    EXPECT_EQ(std::u16string(b.GetText()), u"hello");
    EXPECT_EQ(std::u16string(b.GetTag()), u"TAG");
    EXPECT_EQ(b.m_nFontID, 3);
    EXPECT_EQ(b.m_nAlignment, TEXT_ALIGN_RIGHT);
    // The six fields were given 1 to 6, which add up to 21.
    EXPECT_EQ(b.m_nX + b.m_nY + b.m_nWidth + b.m_nHeight + b.m_nDepth + b.m_nID, 21);
    EXPECT_FALSE(b.IsVisible());
    EXPECT_EQ(b.m_nUserData1, 0);
    EXPECT_EQ(b.m_nUserData2, 0);
    EXPECT_EQ(b.m_fAlpha, 1.0f);

    b.SetNarrowText("caf\xE9");
    EXPECT_EQ(std::u16string(b.GetText()), u"caf\u00E9");
    // Null empties the text instead of leaving the old one.
    b.SetText(static_cast<const WCHAR*>(nullptr));
    EXPECT_EQ(b.GetTextLength(), 0);
}

TEST(TextBlock, MapKeepsOneEntryPerIdInOrder)
{
    CTextBlockMap map;
    auto* a = new CTextBlock;
    a->m_nID = 5;
    auto* b = new CTextBlock;
    b->m_nID = 2;
    auto* c = new CTextBlock;
    c->m_nID = 5;
    map.Add(a);
    map.Add(b);
    // The same id as the first block: the new one takes its place, so the count stays at 2.
    map.Add(c);
    EXPECT_EQ(map.GetCount(), 2);
    EXPECT_EQ(map.Find(5), c);
    // Entries run by rising id, so id 2 comes first although it was added second.
    EXPECT_EQ(map.begin()->second, b);
    EXPECT_EQ(map.Remove(7), nullptr);
    EXPECT_EQ(map.Remove(2), b);
    // The map lets go of a displaced or removed block without deleting it, so the test frees these
    // two. The third is still in the map when Clear is called.
    delete a;
    delete b;
    map.Clear(true);
    EXPECT_EQ(map.GetCount(), 0);
}
