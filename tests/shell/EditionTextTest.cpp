// Edition folders, text keys and tables, the edition's text blocks, and the text fitting of the shell.
#include "foundation/MyString.h"
#include "foundation/StringLists.h"
#include "shell/EditionPaths.h"
#include "shell/EditionTexts.h"
#include "shell/GameFlags.h"
#include "shell/GradeIcon.h"
#include "shell/TextFitting.h"
#include "support/EditionScope.h"
#include "support/TempFolder.h"
#include "support/TestFont.h"
#include "ui/DDDialog.h"
#include "ui/GameFont.h"
#include "ui/LocalTextManager.h"
#include "ui/UIShellInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int32_t FONT_ID = 9;

// Empties the list while reading it, so the next split in a test starts with no pages left over.
std::vector<std::u16string> Pages(CMyWideStringList& list)
{
    std::vector<std::u16string> pages;
    while (!list.IsEmpty())
        pages.push_back(list.PopFront().GetStdString());
    return pages;
}
} // namespace

TEST(EditionPaths, FoldersAndKeysPerEdition)
{
    // These checks set no edition and rely on the tests starting in the one that uses the Cirn
    // folder.
    EXPECT_STREQ(GAME_GetEditionPath("data\\x.bin"), "Cirn\\data\\x.bin");
    EXPECT_STREQ(GAME_GetOptionsFileName(), "Cirn\\data\\cmn\\cmn_data_option_settings.opt");
    EXPECT_EQ(GAME_GetReplayDir(), "Cirn\\data\\bttl3d\\replays\\");
    EXPECT_STREQ(GAME_GetTerrainDir(), "Cirn\\terrain\\");
    EXPECT_STREQ(GAME_MakeTextKey("MENU_TITLE", false), "LOCALTEXT_STD_MENU_TITLE");
    EXPECT_STREQ(GAME_MakeTextKey("MENU_TITLE", true), "LOCALTEXT_MENU_TITLE");
    struct SCase
    {
        DWORD dwFlags;
        const char* pDir;
        const char* pTerrain;
        const char* pKey;
    };
    // Each case runs with a single flag. With no flag at all there is no edition folder, and the
    // short key takes the Jusk prefix instead of STD.
    for (const SCase& c : {SCase{EDITION_FLAG_BEXA, "Bexa\\", "Bexa\\terrain\\", "LOCALTEXT_STD_X"},
                           SCase{EDITION_FLAG_DOLV, "Dolv\\", "Dolv\\terrain\\", "LOCALTEXT_STD_X"},
                           SCase{EDITION_FLAG_YARV, "Yarv\\", "Yarv\\terrain\\", "LOCALTEXT_STD_X"},
                           SCase{0, "", "terrain\\", "LOCALTEXT_Jusk_X"}})
    {
        CEditionScope scope(c.dwFlags);
        SCOPED_TRACE(c.pDir);
        EXPECT_STREQ(GAME_GetEditionDir(), c.pDir);
        EXPECT_STREQ(GAME_GetTerrainDir(), c.pTerrain);
        EXPECT_STREQ(GAME_MakeTextKey("X", false), c.pKey);
        EXPECT_EQ(std::string(GAME_GetEditionPath("P")), std::string(c.pDir) + "P");
    }
    std::string longName(1000, 'n');
    // The prefix LOCALTEXT_ takes 10 characters, so 249 of the 1000 letters are kept. The 259
    // characters and the closing zero come to 260.
    EXPECT_EQ(std::string(GAME_MakeTextKey(longName.c_str(), true)).size(), 259u) << "the key buffer is never overrun";
}

// Numbers below 10 are padded to two digits. Outside 1 to 30 the result is an empty string and not
// null, which EXPECT_STREQ tells apart.
TEST(EditionPaths, MissionNameTagsNameMissionsOneToThirtyOnly)
{
    const struct
    {
        int32_t nMission;
        const char* pTag;
    } cases[] = {{-1, ""},
                 {0, ""},
                 {1, "LOCALTEXT_Yarv_MISSION01_NAME"},
                 {9, "LOCALTEXT_Yarv_MISSION09_NAME"},
                 {30, "LOCALTEXT_Yarv_MISSION30_NAME"},
                 {31, ""},
                 {1000, ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(GAME_GetMissionNameTag(c.nMission), c.pTag) << c.nMission;
}

TEST(EditionPaths, BattleMapsMinimapsAndTables)
{
    struct SCase
    {
        int32_t nIndex;
        const char* pSuffix;
    };
    // The number in the name starts again for each letter group: 51 gives F1 and 64 gives F14, so
    // 50 is taken off. Indices 0, 31 and 94 have no name of their own and fall back to C1, whereas
    // -1 below gives an empty name.
    for (const SCase& c : {SCase{0, "C1"}, SCase{31, "C1"}, SCase{94, "C1"}, SCase{2, "C2"}, SCase{30, "C30"},
                           SCase{51, "F1"}, SCase{64, "F14"}, SCase{72, "H3"}, SCase{73, "M1"}, SCase{76, "Desert1"},
                           SCase{77, "R1"}, SCase{83, "S3"}, SCase{85, "Forest1"}, SCase{93, "G3"}})
        EXPECT_EQ(std::string(GAME_GetBattleTerrainName(c.nIndex)),
                  std::string("bttl_data_TerrainData_Cirn_") + c.pSuffix)
            << c.nIndex;
    EXPECT_STREQ(GAME_GetBattleTerrainName(-1), "");
    {
        CEditionScope yarv(EDITION_FLAG_YARV);
        // The same index that gives C2 above has no name in this edition.
        EXPECT_STREQ(GAME_GetBattleTerrainName(2), "");
    }

    CTempFolder folder;
    // Written in a different case from the path that is looked up, so the search has to ignore
    // case, and the path returned keeps its own spelling instead of the one on disk.
    folder.WriteBytes("cirn/images/BTTL/mapdata/OwnMinimap.bmp", "BM");
    CMyString path;
    GAME_GetBattleMinimapPath("Own", path);
    EXPECT_STREQ(path.GetText(), "Cirn\\Images\\bttl\\mapdata\\OwnMinimap.bmp");
    // No such file was written, so the shared default minimap is named.
    GAME_GetBattleMinimapPath("Other", path);
    EXPECT_STREQ(path.GetText(), "Cirn\\Images\\bttl\\mapdata\\bttl_data_TerrainDataDefaultMinimap.bmp");

    EXPECT_STREQ(GAME_GetPersonBackgroundTextKey(11), "LOCALTEXT_Jusk_BACKGROUND_PIRATE");
    EXPECT_EQ(GAME_GetPersonBackgroundTextKey(12), nullptr);
    // The argument is a single bit, but the index is not simply its position: bit 14 gives 13 and
    // bit 10 gives 9, while bit 7 gives 14.
    EXPECT_EQ(GAME_GetPersonTypeIndex(0x4000), 13);
    EXPECT_EQ(GAME_GetPersonTypeIndex(128), 14);
    EXPECT_EQ(GAME_GetPersonTypeIndex(1024), 9);
    EXPECT_EQ(GAME_GetHostOptionTextId(4), 2953);
    EXPECT_EQ(GAME_GetHostOptionTextId(5), -1);
    // Not every table answers -1 outside its range: the host options do for 5, but here -3 still
    // gives a text.
    EXPECT_EQ(GAME_GetJoinOptionTextId(-3), 3692);
    EXPECT_EQ(GAME_GetSetupChoiceTextId(2), 3214);
    EXPECT_EQ(GAME_GetSetupListTextId(13), 4553);
    EXPECT_EQ(GAME_GetSetupListTextId(2), 4554);
    EXPECT_EQ(GAME_GetSetupListTextId(14), -1);
    EXPECT_EQ(GAME_GetDivisionSoundId(1, 2, 3, 4), -1);
    // In these three cells y falls as the second number rises: 59 gives 4, 75 gives 2 and 90 gives
    // 0.
    EXPECT_EQ(GAME_GetGradeIconCell(0, 59), CPoint2i(2, 4));
    EXPECT_EQ(GAME_GetGradeIconCell(3, 90), CPoint2i(4, 0));
    EXPECT_EQ(GAME_GetGradeIconCell(9, 75), CPoint2i(0, 2));
}

TEST(EditionPaths, PalaceTitlesAndDialogTextKeysThroughTheTextManager)
{
    CLocalTextManager manager(10);
    CStrToIntMap index;
    index.Set("LOCALTEXT_Cirn_PALACE_RANK_03_TITLE_NAME", 4);
    index.Set("LOCALTEXT_Cirn_PALACE_RANK_EMPEROR_TITLE_NAME", 5);
    index.Set("LOCALTEXT_STD_QUIT", 6);
    manager.SetTextDefinitionMap(&index);
    g_pLocalTextManager = &manager;
    // Rank 2 uses the key numbered 03, as the keys count from one, and rank 0 has the EMPEROR key
    // of its own.
    EXPECT_EQ(GAME_GetPalaceRankTitle(2), manager.GetTextBlock(4));
    EXPECT_EQ(GAME_GetPalaceRankTitle(0), manager.GetTextBlock(5));
    EXPECT_EQ(GAME_GetPalaceRankTitle(48), nullptr);

    struct CQuitDialog : CDDDialog
    {
        CQuitDialog() : CDDDialog(CPoint2i(0, 0), 1, false) {}
        HRESULT Init() override { return 0; }
    } dialog;
    // Matches the number stored for LOCALTEXT_STD_QUIT, so only the absent shell interface can
    // make the first check false.
    dialog.m_nTextID = 6;
    EXPECT_FALSE(dialog.IsTextKey("QUIT", false)) << "before the shell answers for the keys";
    GAME_InstallUIShellInterface();
    EXPECT_TRUE(dialog.IsTextKey("QUIT", false));
    // The manager and the index are locals, so the globals must let go of them before the test
    // returns.
    UI_SetShellInterface(nullptr);
    g_pLocalTextManager = nullptr;
}

namespace
{
struct TextFittingTest : ::testing::Test
{
    void SetUp() override
    {
        InstallTestFont(folder, FONT_ID);
        pFont = FONT_GetManager().GetFont(FONT_ID);
        ASSERT_NE(pFont, nullptr);
        // Without a font number the block cannot be measured; see the orphan block at the end of
        // the first fitting test.
        block.m_nFontID = FONT_ID;
    }
    // Sets the text anew on each call, because fitting changes the block's text in place.
    std::u16string Fit(const char16_t* pText, int32_t nWidth, int32_t nHeight, int32_t nDots)
    {
        block.SetText(pText);
        GAME_FitTextToWidth(&block, nWidth, nHeight, nDots);
        return block.GetTextString();
    }
    CTempFolder folder;
    CGameFont* pFont = nullptr;
    CTextBlock block;
};
} // namespace

TEST_F(TextFittingTest, FitMarksTheCutWithDots)
{
    // Letters are 4 pixels wide and 6 high: five fit a 20-pixel line.
    CEditionScope plain(g_dwEditionFlags & ~EDITION_FLAG_TEXT_VARIANTS);
    EXPECT_EQ(Fit(u"ABCDE", 20, 6, 3), u"ABCDE") << "a text that fits stays";
    // Five letters fit, and the last three of them give way to the dots: ABCDE becomes AB...
    EXPECT_EQ(Fit(u"ABCDEFGHI", 20, 6, 3), u"AB...");
    EXPECT_EQ(Fit(u"ABCDEFGHI", 20, -1, 3), u"ABCDE\nFGHI") << "any height: wrapped, not cut";
    EXPECT_EQ(Fit(u"ABCDEFGHI", 8, 6, 3), u"..") << "fewer left than dots: all become dots";
    EXPECT_EQ(Fit(u"ABC DEFGH", 20, 6, 1), u"ABC.") << "the dot follows the last word kept, not a blank";
    EXPECT_EQ(Fit(u"ABCDE", 2, 6, 3), u"") << "a width narrower than a letter leaves nothing (the cut ends)";
    EXPECT_EQ(Fit(u"ABCDE", 0, -1, 1), u"") << "so does no width at all, at any height";
    // With this flag a single dot marks the cut although three are asked for, so four letters
    // survive instead of two.
    g_dwEditionFlags |= EDITION_FLAG_TEXT_VARIANTS;
    EXPECT_EQ(Fit(u"ABCDEFGHI", 20, 6, 3), u"ABCD.");

    block.SetText(u"AB CD");
    // The whole text is 19 pixels wide, four letters of 4 and a blank of 3, which is over 16. It
    // breaks at the blank into two lines of 8 by 6.
    EXPECT_EQ(GAME_GetTextBlockSize(&block, 16), CSize2i(8, 12));
    EXPECT_EQ(block.GetTextString(), u"AB\nCD");
    block.m_nWidth = 40;
    // Measuring has put a line break into the block, so the text is set again before the next
    // measurement.
    block.SetText(u"AB CD");
    EXPECT_EQ(GAME_GetTextBlockSize(&block, -1), CSize2i(19, 6)) << "the block's own width";
    EXPECT_EQ(GAME_GetWrappedTextSize(u"AB CD", pFont, 16), CSize2i(8, 12));
    CTextBlock orphan;
    // A block with no font set gets a fixed size instead of a failure.
    EXPECT_EQ(GAME_GetTextBlockSize(&orphan, 10), CSize2i(50, 50));
}

TEST_F(TextFittingTest, PagesSplitAtBlanksOrAnyCharacter)
{
    CEditionScope plain(g_dwEditionFlags & ~EDITION_FLAG_TEXT_VARIANTS);
    CMyWideStringList list;
    GAME_SplitTextToPages(u"AB CD", pFont, 20, 6, list);
    EXPECT_EQ(Pages(list), std::vector<std::u16string>({u"AB CD"})) << "one page when it all fits";

    GAME_SplitTextToPages(u"AB CD EF GH", pFont, 20, 6, list);
    // "EF GH" alone would fit at 19 pixels, but the rest still begins with the blank after CD.
    // With it the width is 22, so the page ends after EF, and the blank is dropped from the page's
    // text.
    EXPECT_EQ(Pages(list), std::vector<std::u16string>({u"AB CD", u"EF", u"GH"})) << "no page starts with a blank";

    GAME_SplitTextToPages(u"ABCDEFGHIJ", pFont, 20, 6, list);
    EXPECT_EQ(Pages(list), std::vector<std::u16string>({u"ABCDE", u"FGHIJ"})) << "a word too long breaks where it must";

    g_dwEditionFlags |= EDITION_FLAG_TEXT_VARIANTS;
    GAME_SplitTextToPages(u"AB CD EF GH", pFont, 20, 6, list);
    // The blank before EF counts again: " EF G" takes 18 pixels, and H would make it 22.
    EXPECT_EQ(Pages(list), std::vector<std::u16string>({u"AB CD", u"EF G", u"H"})) << "any character may end a page";

    // A box too narrow for any character ends the split instead of paging for ever.
    GAME_SplitTextToPages(u"ABC", pFont, 2, 6, list);
    EXPECT_TRUE(list.IsEmpty());
    // Here the width is enough, but a height of 3 is less than one 6-pixel line, which must end
    // the split in the same way.
    GAME_SplitTextToPages(u"ABC", pFont, 20, 3, list);
    EXPECT_TRUE(list.IsEmpty());
}
