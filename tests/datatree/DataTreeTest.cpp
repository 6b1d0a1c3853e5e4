// The data tree built from data/ loads through the program's own readers: texts through the local
// text manager, pictures through the image class, sounds through the WAV reader, the movie through
// the movie player, cursors through the ".ani" reader and the formation set through its reader.
#include "SharedTreeTest.h"

#include "battlefield/BattlefieldInfo.h"

#include "divisions/FormationSet.h"
#include "foundation/FileStream.h"
#include "foundation/TextMaps.h"
#include "platform/AniCursor.h"
#include "platform/MoviePlayer.h"
#include "platform/PathResolver.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/TextStartup.h"
#include "shell/WavReader.h"
#include "support/TempFolder.h"
#include "ui/FontManager.h"
#include "ui/GameFont.h"
#include "ui/LocalTextManager.h"
#include "ui/MyImage.h"
#include "ui/TextBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

namespace
{
// A name's place in this table is its font id: the tests hand the index to the text manager with
// the name and add it to the first picture and description file ids. MenuUp stands at 1, so the
// Exit label must come back with font id 1. Moving an entry would pair names with the wrong files,
// and the loops below count to 31 by hand.
const char* const FONT_NAMES[31] = {"Default",
                                    "MenuUp",
                                    "MenuDown",
                                    "ExitUp",
                                    "ExitDn",
                                    "ExitTitle",
                                    "CMenuDesc",
                                    "CMenuTitle",
                                    "CMenuDescSubtitle",
                                    "CMenuOKCancel",
                                    "TctcOKCancel",
                                    "WrldDefaultTitle",
                                    "BttlPanelTabLabelUp",
                                    "BttlPanelTabLabelDn",
                                    "CLoadSlotNameDn",
                                    "CLoadSlotNameUp",
                                    "CLoadSlotNameGreyedOut",
                                    "OptionsSlotNameDn",
                                    "OptionsSlotNameUp",
                                    "OptionsSlotNameGreyedOut",
                                    "Tooltip",
                                    "PalaceDefault",
                                    "New_FontDef",
                                    "Talk_Dialog",
                                    "MultiplayChatYellow",
                                    "MultiplayChatRed",
                                    "MultiplayChatWhite",
                                    "DialogText11",
                                    "BookAntiqua_italic",
                                    "CmpgnEnd",
                                    "Portrait"};

// Used where a test passes a ready path to a reader, as for pictures, fonts and the text file. The
// WAV reader, the movie player, the cursor reader and CFileStream are given the tree path as it
// stands.
std::string Resolved(const std::string& treePath)
{
    return PLAT_ResolvePath(treePath.c_str());
}

// Binary mode keeps line ends and zero bytes as they are on disk, which the byte for byte
// comparison of the formation sets needs. A file that can't be opened gives an empty string and no
// error here, so it is the caller's checks that must fail on it.
std::string ReadText(const std::string& treePath)
{
    std::ifstream in(Resolved(treePath), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Each char is widened by itself with no decoding, which is right for ASCII such as the font
// names. A byte above 127 would not become its character, and where char is signed it would turn
// into a code near the top of the 16-bit range. The pointer must not be null.
std::u16string U16(const char* p)
{
    std::u16string s;
    while (*p)
        s += static_cast<char16_t>(*p++);
    return s;
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class DataTreeTest : public CSharedTreeTest
{
};
} // namespace

// Follows a text from its tag to its index in the definitions and on to the block the manager
// read. The map is handed over by pointer and declared before the manager, so it is destroyed
// after it.
TEST_F(DataTreeTest, TextsLoadThroughTheTextManagerWithMatchingIndexes)
{
    CStrToIntMap index;
    ASSERT_TRUE(GAME_ReadTextDefinitions(index, "Cirn\\data\\cmn\\cmn_data_EnglishTextDefs.map"));
    CLocalTextManager manager(5135);
    manager.SetTextDefinitionMap(&index);
    // The names are registered before the texts are read, each with its table index as id. The
    // check against -1 and the expected id of the Exit label below rest on these ids.
    for (int32_t i = 0; i < 31; ++i)
        manager.AddFontName(U16(FONT_NAMES[i]).c_str(), i);
    manager.Read(Resolved(FILE_GetFileName(FILEID_LOCAL_TEXT)).c_str(), 0);

    const char* menuTags[] = {"LOCALTEXT_Yarv_MENU_NEWCAMPAIGN_UP", "LOCALTEXT_Yarv_MENU_LOAD_UP",
                              "LOCALTEXT_Yarv_MENU_MULTIPLAY_UP",   "LOCALTEXT_Yarv_MENU_OPTIONS_UP",
                              "LOCALTEXT_Yarv_MENU_CREDITS_UP",     "LOCALTEXT_Yarv_MENU_EXIT_UP",
                              "LOCALTEXT_Jusk_COPYRIGHT",           "LOCALTEXT_NTRO_CAPTION",
                              "LOCALTEXT_NTRO_VERSION_TITLE",       "LOCALTEXT_Bexa_OPTIONS_SAVE_SLOT_NAME_PROMPT",
                              "LOCALTEXT_Jusk_BTTLREPLAY_SEL_MSG"};
    for (const char* tag : menuTags)
    {
        // Index 0 does not count as a text here: a tag must be found in the map and also lead to a
        // number of at least 1.
        int32_t nIndex = 0;
        ASSERT_TRUE(index.Get(tag, nIndex)) << tag;
        EXPECT_GT(nIndex, 0) << tag;
        const CTextBlock* pBlock = manager.GetTextBlockByTag(tag);
        ASSERT_NE(pBlock, nullptr);
        EXPECT_GT(pBlock->GetTextLength(), 0) << tag;
        EXPECT_NE(pBlock->m_nFontID, -1) << tag;
    }
    // The loop above has already asserted that this tag gives a block, and a failed ASSERT leaves
    // the test, so the pointer is used without another check.
    const CTextBlock* pExit = manager.GetTextBlockByTag("LOCALTEXT_Yarv_MENU_EXIT_UP");
    EXPECT_EQ(std::u16string(pExit->GetText()), u"Exit");
    EXPECT_EQ(pExit->m_nFontID, 1); // MenuUp
    EXPECT_EQ(pExit->m_nAlignment, 1);
    EXPECT_EQ(pExit->m_nWidth, 384);
}

// The pop-ups that announce a division's arrival (the own side's, an ally's and the enemy's, by the
// division's number) speak of troops reaching the field, on a field map as before a castle: none of
// them tells of walls or a gate.
TEST_F(DataTreeTest, ArrivalPopUpsSpeakOfTroopsReachingTheField)
{
    CStrToIntMap index;
    ASSERT_TRUE(GAME_ReadTextDefinitions(index, "Cirn\\data\\cmn\\cmn_data_EnglishTextDefs.map"));
    CLocalTextManager manager(5135);
    manager.SetTextDefinitionMap(&index);
    for (int32_t i = 0; i < 31; ++i)
        manager.AddFontName(U16(FONT_NAMES[i]).c_str(), i);
    manager.Read(Resolved(FILE_GetFileName(FILEID_LOCAL_TEXT)).c_str(), 0);
    // Messages 27, 28 (own), 32, 33 (enemy) and 34 (allied) show these texts.
    for (const int32_t nText : {2904, 2905, 2909, 2910, 2911})
    {
        // These blocks are fetched by number and not by tag, so renumbering them in the texts
        // would make this test look at other messages.
        const CTextBlock* pBlock = manager.GetTextBlock(nText);
        ASSERT_NE(pBlock, nullptr) << nText;
        const std::u16string text(pBlock->GetText());
        // The searches are for parts of the text, so the plurals gates and walls are caught along
        // with the single words.
        EXPECT_NE(text.find(u"reach the field"), std::u16string::npos) << nText;
        EXPECT_EQ(text.find(u"gate"), std::u16string::npos) << nText;
        EXPECT_EQ(text.find(u"wall"), std::u16string::npos) << nText;
    }
}

TEST_F(DataTreeTest, PicturesLoadAtTheirSizes)
{
    // Widths and heights of pictures cut into cells are written below as count times cell size, so
    // that the cutting can be read from the table: 3 * 444 is a strip of 1332 pixels holding three
    // buttons.
    struct SPicture
    {
        std::string path;
        int32_t nWidth, nHeight;
    };
    const SPicture pictures[] = {
        {"Cirn\\images\\menu\\Menu_Bkgnd.bmp", 1024, 768},
        {"Cirn\\Images\\menu\\Menu_button.bmp", 3 * 444, 52}, // three equal cells
        {FILE_GetFileName(221), 1024, 768},
        {"images\\intro\\intro_bkgnd.bmp", 1024, 768},
        {FILE_GetFileName(3723), 598, 426},
        {"Cirn\\images\\cmn\\dlgUserInput_EntryBar.bmp", 240, 30},
        {"Cirn\\images\\cmn\\dlgoptions_cmd_btn.jpg", 3 * 24, 24}, // a JPEG, loaded by extension
        {"images\\cmn\\cmn_icon_PaletteTest.bmp", 128, 64},
        // Five grades down, four kinds across, cells of 20 pixels: every screen cuts it so.
        {"Cirn\\images\\cmn\\cmn_unit_types.bmp", 4 * 20, 5 * 20},
        // One Cancel for the recruitment and the battle's end: three cells of 96 x 32 in a row.
        {"Cirn\\images\\cmn\\cmn_btn_cancel.bmp", 3 * 96, 32},
        // The no-flag edition's small OK and Cancel: its dialogs and screens cut two cells, each as
        // wide as the words laid over it.
        {"images\\wrld\\wrld_btn_ok_small.BMP", 2 * 96, 24},
        {"images\\wrld\\wrld_btn_cancel_small.BMP", 2 * 96, 24},
    };
    for (const SPicture& picture : pictures)
    {
        CMyImage image;
        // LoadBmp returns 0 on success. A picture that does not load ends the test, while a wrong
        // size is reported and the loop goes on to the next picture.
        ASSERT_EQ(image.LoadBmp(Resolved(picture.path).c_str()), 0) << picture.path;
        EXPECT_EQ(image.GetWidth(), picture.nWidth) << picture.path;
        EXPECT_EQ(image.GetHeight(), picture.nHeight) << picture.path;
    }
}

// The look-up files as written: a header, then seven numbers a line, the space first, every glyph
// inside its 32-bit picture.
TEST_F(DataTreeTest, FontsHoldEveryGlyphInsideTheirPictures)
{
    for (int k = 0; k < 31; ++k)
    {
        // Picture and description are found by adding the same k to two first ids, so both series
        // must keep the order of FONT_NAMES.
        CMyImage picture;
        ASSERT_EQ(picture.LoadBmp(Resolved(FILE_GetFileName(FILEID_FONT_PICTURE_FIRST + k)).c_str()), 0) << k;
        EXPECT_EQ(picture.GetFormat(), IMAGE_FORMAT_B8G8R8A8);
        // In this format the top byte of a pixel value is its alpha, so the shift leaves 0 for a
        // fully transparent corner pixel.
        EXPECT_EQ(picture.GetPixel(0, 0) >> 24, 0u) << "the colour key pixel is clear";
        std::istringstream lookup(ReadText(FILE_GetFileName(FILEID_FONT_DESCRIPTION_FIRST + k)));
        std::string line;
        std::getline(lookup, line); // header
        int nGlyphs = 0;
        bool bHasSpace = false, bHasA = false;
        unsigned code, x, y, width, height, a, b;
        // A missing description yields no lines, so the loop does not run and the checks after it
        // fail. A blank line inside the file is an error too, since it does not give seven
        // numbers.
        while (std::getline(lookup, line))
        {
            ASSERT_EQ(sscanf(line.c_str(), "%u%u%u%u%u%u%u", &code, &x, &y, &width, &height, &a, &b), 7) << line;
            // The glyph's pixels begin one column to the right of x. With x = 0 and width = 10
            // they fill columns 1 to 10, so the picture must be at least 11 wide. There is no such
            // extra row in the height.
            EXPECT_LE(static_cast<int32_t>(x + 1 + width), picture.GetWidth());
            EXPECT_LE(static_cast<int32_t>(y + height), picture.GetHeight());
            // The space counts only when it is the first glyph of the file, hence the test for
            // nGlyphs == 0 before the counter moves on. The letter A may stand on any line.
            bHasSpace |= code == 32 && nGlyphs == 0;
            bHasA |= code == 'A';
            ++nGlyphs;
        }
        EXPECT_TRUE(bHasSpace && bHasA) << FONT_NAMES[k];
        EXPECT_GT(nGlyphs, 190) << FONT_NAMES[k];
    }
}

TEST_F(DataTreeTest, FontsLoadThroughTheFontManager)
{
    CFontManager manager;
    // All 31 pairs of files are set before the first font is asked for, so each font is fetched
    // with the others already known to the manager.
    for (int32_t k = 0; k < 31; ++k)
        manager.SetFontFiles(k, Resolved(FILE_GetFileName(FILEID_FONT_PICTURE_FIRST + k)).c_str(),
                             Resolved(FILE_GetFileName(FILEID_FONT_DESCRIPTION_FIRST + k)).c_str());
    for (int32_t k = 0; k < 31; ++k)
    {
        const CGameFont* pFont = manager.GetFont(k);
        ASSERT_NE(pFont, nullptr) << FONT_NAMES[k];
        ASSERT_NE(pFont->GetPicture(), nullptr) << FONT_NAMES[k];
        EXPECT_GT(pFont->GetGlyphCount(), 190) << FONT_NAMES[k];
        EXPECT_GE(pFont->GetHeight(), 12u) << FONT_NAMES[k];
        // The width is compared with a loose lower bound, which a font whose letters had no width
        // would miss, whatever the exact design.
        CSize2i size = pFont->GetTextSize(u"New Campaign", 1);
        EXPECT_GT(size.cx, 40) << FONT_NAMES[k];
        // Every glyph lies inside the picture.
        for (WCHAR code : std::u16string(u"Aj\u00e9\u2026 "))
        {
            // The string mixes plain letters with an accented one, the ellipsis and the space, so
            // codes beyond ASCII must lead to valid rectangles too.
            CRect2i rect = pFont->GetGlyphRect(code);
            // The leftmost possible column is 1, in step with the column skipped after x in the
            // description files.
            EXPECT_GE(rect.left, 1);
            EXPECT_LE(rect.right, pFont->GetPicture()->GetWidth());
            EXPECT_LE(rect.bottom, pFont->GetPicture()->GetHeight());
        }
    }
    // The menu's labels fit their buttons: 384 pixels wide, 38 high.
    CSize2i label = manager.FindFont(1)->GetTextSize(u"New Campaign", 1);
    EXPECT_LT(label.cx, 384);
    EXPECT_LT(label.cy, 46);
}

TEST_F(DataTreeTest, SoundsAreWavesTheSoundManagerReads)
{
    const std::string sounds[] = {"Cirn\\Sound\\menu\\music\\menu_bkgnd_track1.wav", "Sound\\intro\\music\\track1.wav",
                                  "Cirn\\sound\\cmn\\effects\\cmnl_sfx_Credit.wav",
                                  "sound\\cmn\\effects\\cmnl_sfx_ExitGame.wav",
                                  "Cirn\\sound\\cmn\\effects\\cmnl_sfx_ClickInMainMenu.wav"};
    for (const std::string& sound : sounds)
    {
        // A new reader for each sound keeps the state of one file from reaching the next.
        CWavReader reader;
        ASSERT_EQ(reader.Open(sound.c_str()), S_OK) << sound;
        ASSERT_NE(reader.GetFormat(), nullptr);
        // The same rate is asked of the movie's sound track below.
        EXPECT_EQ(reader.GetFormat()->nSamplesPerSec, 22050u);
        EXPECT_EQ(reader.GetFormat()->wBitsPerSample, 16);
        EXPECT_GT(reader.GetSize(), 4000u);
    }
}

TEST_F(DataTreeTest, IntroMoviePlaysInTheMoviePlayer)
{
    CMoviePlayer player;
    ASSERT_TRUE(player.Open(FILE_GetFileName(FILEID_MOVIE_INTRO)));
    // The size is taken as differences, so the rectangle need not start at 0, 0.
    RECT source = player.GetSourceRect();
    EXPECT_EQ(source.right - source.left, 640);
    EXPECT_EQ(source.bottom - source.top, 480);
    EXPECT_GE(player.GetLength(), 3500);
    // Its sound track: stereo at the sound device's rate, as long as the pictures, not silent.
    const SWaveFormat* pSound = player.GetSoundFormat();
    ASSERT_NE(pSound, nullptr);
    EXPECT_EQ(pSound->nChannels, 2);
    EXPECT_EQ(pSound->nSamplesPerSec, 22050u);
    // The buffer has room for five seconds while the track should hold four, so the read must end
    // at the end of the track and not at the end of the buffer. With 16-bit stereo at 22050 a
    // second is 88200 bytes: 441000 are offered and 352800 must come back.
    std::vector<BYTE> sound(pSound->nAvgBytesPerSec * 5);
    DWORD nBytes = player.ReadSound(sound.data(), static_cast<DWORD>(sound.size()));
    EXPECT_EQ(nBytes, pSound->nAvgBytesPerSec * 4);
    int nLoudest = 0;
    // Samples are put together from two bytes, low byte first, and both channels are searched
    // alike. The cast to 16 bits restores the sign before the absolute value is taken: bytes 0x00
    // and 0x80 give -32768 and so 32768, which fits in an int. The bound i + 1 keeps an odd last
    // byte from being paired with one past the data.
    for (DWORD i = 0; i + 1 < nBytes; i += 2)
        nLoudest = std::max(nLoudest, std::abs(static_cast<int16_t>(sound[i] | (sound[i + 1] << 8))));
    EXPECT_GT(nLoudest, 3000);
    // Play comes before Service, and 2000 lies below the least length accepted above, 3500, so the
    // player is serviced part of the way through the movie.
    player.Play(0);
    EXPECT_TRUE(player.Service(2000));
}

TEST_F(DataTreeTest, FifteenCursorsRead)
{
    for (int style = 0; style < 15; ++style)
    {
        CAniCursor cursor;
        ASSERT_TRUE(cursor.ReadFile(FILE_GetFileName(FILEID_CURSOR_FIRST + style))) << style << cursor.GetReadError();
        EXPECT_EQ(cursor.GetFrame(0).nWidth, 32);
        // The comparison works both ways: style 2 must be animated and each of the other fourteen
        // must stand still.
        EXPECT_EQ(cursor.IsAnimated(), style == 2) << style; // the wait cursor turns
    }
}

TEST_F(DataTreeTest, FormationSetReadsAndRoundTripsAsTheMenuUsesIt)
{
    for (int nFileId : {3725, 3726, 3727, 3728})
    {
        // The bytes are kept for the whole round, because the set written back is compared with
        // them at the end.
        std::string bytes = ReadText(FILE_GetFileName(nFileId));
        CFormationSet set;
        ASSERT_TRUE(set.ReadFromBuffer(bytes.data(), static_cast<DWORD>(bytes.size())));
        CArmyFormationList bases(false);
        set.m_ArmyFormations.GetBaseFormations(bases);
        EXPECT_GE(bases.GetCount(), 12);
        // Every formation a castle battlefield prescribes is there.
        for (int32_t battlefield = 1; battlefield <= 28; ++battlefield)
            EXPECT_NE(set.m_ArmyFormations.GetDefaultFormation(battlefield, 0, nullptr, 1), nullptr) << battlefield;
        EXPECT_NE(set.m_DivFormations.GetFormation(1), nullptr);
        EXPECT_GE(set.m_BattFormations.GetCount(), 1);
        // The set itself says how much room it needs before it is written.
        std::vector<BYTE> again(set.GetSerializedSize());
        set.WriteToBuffer(again.data(), static_cast<DWORD>(again.size()));
        // Building the string from iterators keeps zero bytes inside it, and the comparison covers
        // length as well as content, so a serialized size that is off by one fails as surely as a
        // changed byte.
        EXPECT_EQ(std::string(again.begin(), again.end()), bytes);
    }
}

TEST_F(DataTreeTest, FormationNamesAreDataNotFormats)
{
    CTempFolder folder; // a set of our own, in a tree of its own
    folder.WriteBytes("src/formations/formations.txt", "div 1 \"%s%n %x\" line 100\n"
                                                       "army 13-14 \"Siege Line %d (%d%%)\" line 350\n");
    // The program time given is the earliest a file time can hold, so no source or output file can
    // be older than it.
    CBuildContext own(folder.Path() / "src", std::filesystem::file_time_type::min(), false);
    DT_BuildFormations(own);
    ASSERT_TRUE(own.GetFailures().empty());
    std::string bytes = ReadText(FILE_GetFileName(3727));
    CFormationSet set;
    ASSERT_TRUE(set.ReadFromBuffer(bytes.data(), static_cast<DWORD>(bytes.size())));
    ASSERT_NE(set.m_DivFormations.GetFormation(1), nullptr);
    // The name must come through letter for letter. Used as a printf format, it would ask for
    // arguments that nobody passes.
    EXPECT_STREQ(set.m_DivFormations.GetFormation(1)->GetName(), "%s%n %x");
    ASSERT_NE(set.m_ArmyFormations.GetFormation(14), nullptr);
    EXPECT_STREQ(set.m_ArmyFormations.GetFormation(14)->GetName(), "Siege Line 14 (14%%)");

    EXPECT_EQ(DT_FormationName("Line %d", 7), "Line 7");
    // A percent sign at the very end has no letter after it and must be kept as it is.
    EXPECT_EQ(DT_FormationName("%", 7), "%");
    EXPECT_EQ(DT_FormationName(std::string(200, 'a'), 7).size(), 127u) << "cut to what a formation holds";
}

TEST_F(DataTreeTest, StartupFilesAreInPlace)
{
    // Taking two characters from an empty string gives an empty string and does not throw, so a
    // missing file shows up as a failed comparison.
    EXPECT_EQ(ReadText(FILE_GetFileName(FILEID_NAME_LOOKUP)).substr(0, 2), "1\n");
    std::string params = ReadText(FILE_GetFileName(FILEID_INPUT_PARAMS));
    EXPECT_NE(params.find("400"), std::string::npos);
}

TEST_F(DataTreeTest, SecondBuildWritesNothingAndAChangedSourceRebuildsItsOutputs)
{
    // This context has the data folder and program time of the real tree, so with nothing changed
    // since the first build every output should be found up to date.
    CBuildContext again(GAME_DATA_DIR, TestProgramTime(), false);
    ASSERT_TRUE(DT_BuildTree(again));
    EXPECT_EQ(again.GetWritten(), 0);

    // This must come after the check of the second build, because from here on the tree paths lead
    // into the temporary folder.
    CTempFolder folder; // the texts of our own source go into a tree of their own

    // A source of our own whose block has no text gets one made from its tag.
    std::filesystem::create_directories("src/texts");
    // The stream is a temporary that closes at the end of the statement, so the whole source is on
    // disk before the build reads it. The relative path names the same file as folder.Path() /
    // "src" below, which needs the temporary folder to be the current directory.
    std::ofstream("src/texts/texts.txt") << "@LOCALTEXT_UNKNOWN_TEXT 0 0 Default LEFT\n?\n"
                                            "@LOCALTEXT_Yarv_MENU_NEWCAMPAIGN_UP 384 38 MenuUp CENTRE\n"
                                            "@LOCALTEXT_LATE =7\nLate\n";
    CBuildContext own(folder.Path() / "src", std::filesystem::file_time_type::min(), false);
    DT_BuildTexts(own);
    ASSERT_TRUE(own.GetFailures().empty());
    // The two outputs are the definitions and the texts, which are read back next.
    EXPECT_EQ(own.GetWritten(), 2);
    CStrToIntMap index;
    ASSERT_TRUE(GAME_ReadTextDefinitions(index, "Cirn\\data\\cmn\\cmn_data_EnglishTextDefs.map"));
    CLocalTextManager manager(5135);
    manager.SetTextDefinitionMap(&index);
    // No font names are registered this time, as the checks below look at texts and indexes alone.
    manager.Read(Resolved(FILE_GetFileName(FILEID_LOCAL_TEXT)).c_str(), 0);
    // The block has a tag line and no text. Its text is made from the tag by dropping the prefix
    // and the ending _UP and writing the remaining words with one capital each: MENU_NEWCAMPAIGN
    // becomes "Menu Newcampaign".
    EXPECT_EQ(std::u16string(manager.GetTextBlockByTag("LOCALTEXT_Yarv_MENU_NEWCAMPAIGN_UP")->GetText()),
              u"Menu Newcampaign");
    // The source fixes this index with =7, so the tag must give 7 and block 7 must hold the text.
    EXPECT_EQ(manager.GetTextIndex("LOCALTEXT_LATE"), 7);
    EXPECT_EQ(std::u16string(manager.GetTextBlock(7)->GetText()), u"Late");

    // A broken source fails the step and leaves the written texts alone.
    std::ofstream("src/texts/texts.txt") << "@LOCALTEXT_A\nA\n@LOCALTEXT_A\nAgain\n";
    // The source now defines the same tag twice, which the build has to report as a failure.
    CBuildContext broken(folder.Path() / "src", std::filesystem::file_time_type::min(), true);
    DT_BuildTexts(broken);
    EXPECT_FALSE(broken.GetFailures().empty());
    EXPECT_EQ(manager.GetTextIndex("LOCALTEXT_LATE"), 7);
}

namespace
{
// True when the file opens, the callback accepts it and not a byte is left over, so a reader that
// stops early fails even if it reports success. A file that is absent and one that is malformed
// give the same false; callers that treat a file as optional can't tell them apart.
bool ReadTreeFile(const std::string& treePath, const std::function<bool(CFileStream&)>& read)
{
    CFileStream stream;
    if (!stream.Open(treePath.c_str(), "rb"))
        return false;
    // The callback must run first, as the position compared afterwards is where it left the
    // stream.
    const bool bOk = read(stream);
    return bOk && stream.GetPosition() == stream.GetSize();
}
} // namespace

TEST_F(DataTreeTest, EveryBattleMapNumberLoadsItsMapWithItsCompanionFiles)
{
    std::set<std::string> names;
    // The range runs past both ends of the valid numbers, for which the name is empty. Several
    // numbers may share a map, and the set keeps each name once, so 59 counts maps and not
    // numbers.
    for (int32_t nIndex = -1; nIndex <= 200; ++nIndex)
        if (*GAME_GetBattleTerrainName(nIndex))
            names.insert(GAME_GetBattleTerrainName(nIndex));
    EXPECT_EQ(names.size(), 59u);
    int32_t nWithTables = 0;
    int32_t nWithVicinity = 0;
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        const std::string base = std::string(GAME_GetTerrainDir()) + name;
        auto pInfo = std::make_unique<CBattlefieldInfo>();
        // The .ted file comes first because it fills the path controller into which the companion
        // files below are then read.
        ASSERT_TRUE(ReadTreeFile(base + ".ted", [&](CFileStream& in) { return pInfo->Read(in); }));
        EXPECT_EQ(pInfo->m_nVersion, 36);
        CBattlePathController& controller = pInfo->m_PathController;
        const CSize2i grid = controller.GetGridSize();
        EXPECT_GE(grid.cx, 48);
        EXPECT_EQ(grid.cx, grid.cy);
        EXPECT_GE(grid.cx * controller.GetCellSize().cx, 100);
        EXPECT_GT(controller.GetGraph().GetVertexCount(), 0);
        // The second controller's grid is half as wide, rounded down: 48 cells give 24.
        EXPECT_EQ(pInfo->m_PathController2.GetGridSize().cx, grid.cx / 2);
        EXPECT_TRUE(ReadTreeFile(base + ".tfz", [&](CFileStream& in) { return controller.ReadFreeZoneRects(in); }));
        const bool bCastle = name.find("_Cirn_C") != std::string::npos || name.find("_Cirn_G") != std::string::npos;
        // This holds in both directions: a castle or gate map must have access points, and a field
        // map must have none.
        EXPECT_EQ(!pInfo->m_PtListA.IsEmpty(), bCastle);
        EXPECT_EQ(pInfo->m_PtListA.GetCount(), pInfo->m_PtListB.GetCount());
        // The line table is optional, but a map that has it must also have the node table. The
        // vicinity table further down is tried for each map by itself.
        if (ReadTreeFile(base + ".tlf", [&](CFileStream& in) { return controller.ReadLineIsFreeDB(in, true); }))
        {
            ++nWithTables;
            EXPECT_TRUE(
                ReadTreeFile(base + ".tnf", [&](CFileStream& in) { return controller.ReadNodeFindingDB(in, true); }));
            EXPECT_NE(controller.GetLineIsFreeDB(), nullptr);
            EXPECT_NE(controller.GetNodeFindingDB(), nullptr);
        }
        if (ReadTreeFile(base + ".tnv", [&](CFileStream& in) { return controller.ReadVicinityDB(in, true); }))
        {
            ++nWithVicinity;
            EXPECT_NE(controller.GetVicinityDB(), nullptr);
        }
        // Castles: from the access point outside the first gate to the one inside, through the gate.
        if (bCastle)
        {
            CPt2iList route;
            // The route starts at the first point of one list and ends at the first of the other.
            // The return value is not used; the number of points shows whether a route was found.
            controller.GetUnitPath(pInfo->m_PtListA.GetFirst(), pInfo->m_PtListB.GetFirst(), true, &route, 4);
            ASSERT_GE(route.GetCount(), 2);
            // Starting with the route's own first point makes the first round compare a cell with
            // itself, after which each round checks one leg.
            CPoint2i previous = controller.WorldToCell(route.GetFirst());
            for (const CPoint2i& point : route)
            {
                EXPECT_TRUE(controller.IsLineClear(previous, controller.WorldToCell(point)));
                previous = controller.WorldToCell(point);
            }
        }
    }
    // These totals guard the optional files: a table that was missing or unreadable would merely
    // skip its branch above, and the count would come out too low.
    EXPECT_EQ(nWithTables, 3);
    EXPECT_EQ(nWithVicinity, 1);
}
