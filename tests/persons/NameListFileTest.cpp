// The name-list reader: sections found in the file's order, a draw taking the k-th name, the count
// of 0 that ends the naming, rejected names, long lines in pieces, and the region table.
#include "persons/NameListFile.h"
#include "foundation/RandStream.h"
#include "persons/PersonCultures.h"
#include "persons/Region.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// The draw that MATH_RandomInRange(lo, hi) gives next on the default stream, without drawing it.
int32_t PeekDraw(int32_t nLow, int32_t nHigh)
{
    // Only the copy advances, so the stream's next value and its count of draws stay as they were.
    // The forecast holds if this is called after seeding, before the real draw, and with the same
    // range.
    CRandStream copy = MATH_GetRandomStream(0);
    return MATH_ScaleRandomValue(copy.Next(), nLow, nHigh);
}

std::string NameListText(const std::vector<SNameListSection>& sections)
{
    return CNameListFile::Format(sections);
}
} // namespace

TEST(NameListFileTest, DrawTakesTheNameTheStreamPicks)
{
    MATH_SeedRandomStream(0, 77);
    CNameListFile file;
    file.OpenText(NameListText({{"Personal Name Male", {"Aldo", "Brun", "Cato", "Dirk"}}}));
    // The range is the section's count of names, and picks start at 1, hence the - 1 when the
    // vector is indexed below.
    int32_t nExpected = PeekDraw(1, 4);
    std::string name;
    ASSERT_EQ(file.Draw(NAMELIST_PERSONAL_MALE, false, name), CNameListFile::DRAW_NAME);
    EXPECT_EQ(name, (std::vector<std::string>{"Aldo", "Brun", "Cato", "Dirk"}[nExpected - 1]));
    // Seeding starts the count afresh and the peek adds nothing to it, so 1 means that Draw took a
    // single value from the stream.
    EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), 1);
}

TEST(NameListFileTest, SectionsAreFoundOnlyInTheFilesOrder)
{
    // The family section comes before the personal one: once the personal name is drawn the
    // search for the family header goes on from there and finds none.
    CNameListFile file;
    file.OpenText(NameListText({{"Family Name Male", {"Stone"}}, {"Personal Name Male", {"Aldo"}}}));
    // The preset text shows that a draw which finds no section leaves the caller's string
    // untouched.
    std::string personal, family = "kept";
    EXPECT_EQ(file.Draw(NAMELIST_PERSONAL_MALE, false, personal), CNameListFile::DRAW_NAME);
    EXPECT_EQ(personal, "Aldo");
    EXPECT_EQ(file.Draw(NAMELIST_FAMILY_MALE, false, family), CNameListFile::DRAW_MISSING);
    EXPECT_EQ(family, "kept");
}

TEST(NameListFileTest, HeaderIsFoundInsideALongerLineAndCarriageReturnsAreLineEnds)
{
    CNameListFile file;
    // The header only has to occur somewhere in its line. The line after it is skipped as a
    // comment, the next gives the count, and the names follow. The name must come back without its
    // carriage return.
    file.OpenText("== Personal Name Female (coastal) ==\r\ncomment\r\n1\r\nMira\r\n");
    std::string name;
    ASSERT_EQ(file.Draw(NAMELIST_PERSONAL_FEMALE, false, name), CNameListFile::DRAW_NAME);
    EXPECT_EQ(name, "Mira");
}

TEST(NameListFileTest, EmptyOrNegativeCountEndsTheNaming)
{
    // A count below 1 is reported as DRAW_EMPTY, distinct from the DRAW_MISSING of a header that
    // is not found. Aldo stands after the count, so a reader that ignored the count would return
    // him.
    for (const char* count : {"0", "-3"})
    {
        CNameListFile file;
        file.OpenText(std::string("Personal Name Male\nc\n") + count + "\nAldo\n");
        std::string name = "kept";
        EXPECT_EQ(file.Draw(NAMELIST_PERSONAL_MALE, false, name), CNameListFile::DRAW_EMPTY) << count;
        EXPECT_EQ(name, "kept");
    }
}

TEST(NameListFileTest, CountBeyondTheFileIsMissingNotAnEndlessRead)
{
    // Only a pick of 1 out of 2000000000 would reach Aldo; the fixed seed makes the pick the same
    // in every run.
    MATH_SeedRandomStream(0, 5);
    CNameListFile file;
    file.OpenText("Personal Name Male\nc\n2000000000\nAldo\n");
    std::string name = "kept";
    CNameListFile::EDraw result = file.Draw(NAMELIST_PERSONAL_MALE, false, name);
    // The draw lands far past the one line the file holds.
    EXPECT_EQ(result, CNameListFile::DRAW_MISSING);
    EXPECT_EQ(name, "kept");
}

TEST(NameListFileTest, RejectedLieutenantSearchesTheNextSection)
{
    CNameListFile file;
    // Both sections have the same header and one name each, so whatever the stream holds the picks
    // are known. Refusing the first name moves the search on to the second section.
    file.OpenText(NameListText({{"Personal Name Male", {"Lieutenant"}}, {"Personal Name Male", {"Osric"}}}));
    std::string name;
    ASSERT_EQ(file.Draw(NAMELIST_PERSONAL_MALE, true, name), CNameListFile::DRAW_NAME);
    EXPECT_EQ(name, "Osric");
    CNameListFile again;
    again.OpenText(NameListText({{"Personal Name Male", {"Lieutenant"}}}));
    // With the flag false the same name is accepted, so the refusal depends on the caller's
    // argument.
    EXPECT_EQ(again.Draw(NAMELIST_PERSONAL_MALE, false, name), CNameListFile::DRAW_NAME);
    EXPECT_EQ(name, "Lieutenant");
}

TEST(NameListFileTest, LongLinesAreReadInPiecesAndThePieceThatCompletesTheCountIsTaken)
{
    // One name line of 300 characters counts as two lines: 256 characters, then 44 and the break.
    std::string longName(300, 'x');
    // Characters 0 to 255 stay x and 256 to 299 become y, so the name returned tells which piece
    // was taken.
    longName.replace(256, 44, std::string(44, 'y'));
    CNameListFile file;
    // The count of 2 is used up by the two pieces of the long line, so Second is never reached.
    file.OpenText("Personal Name Male\nc\n2\n" + longName + "\nSecond\n");
    MATH_SeedRandomStream(0, 1);
    // The peek comes after the seeding and before Draw; in any other order it would forecast a
    // different pick.
    int32_t nPick = PeekDraw(1, 2);
    std::string name;
    ASSERT_EQ(file.Draw(NAMELIST_PERSONAL_MALE, false, name), CNameListFile::DRAW_NAME);
    // Every piece loses its last character, line break or not.
    EXPECT_EQ(name, nPick == 1 ? std::string(255, 'x') : std::string(44, 'y'));
}

TEST(NameListFileTest, WrittenFileReadsBack)
{
    // The percent sign must pass through writing and reading as plain text; a writer that used the
    // name as a format string would spoil it. The sections also stand in the order in which they
    // are drawn below.
    std::vector<SNameListSection> sections = {{"Personal Name Male", {"A%sx", "Bo"}}, {"Family Name Male", {"Cy"}}};
    std::string path = testing::TempDir() + "name list test.txt";
    ASSERT_TRUE(CNameListFile::Write(path.c_str(), sections));
    CNameListFile file;
    ASSERT_TRUE(file.Open(path.c_str()));
    MATH_SeedRandomStream(0, 3);
    int32_t nPick = PeekDraw(1, 2);
    std::string personal, family;
    ASSERT_EQ(file.Draw(NAMELIST_PERSONAL_MALE, false, personal), CNameListFile::DRAW_NAME);
    EXPECT_EQ(personal, nPick == 1 ? "A%sx" : "Bo");
    ASSERT_EQ(file.Draw(NAMELIST_FAMILY_MALE, false, family), CNameListFile::DRAW_NAME);
    EXPECT_EQ(family, "Cy");
    // Opening a file that does not exist is reported by the return value, even on an object that
    // has already read another list.
    EXPECT_FALSE(file.Open((testing::TempDir() + "no such list.txt").c_str()));
}

TEST(RegionTest, RegionsNameTheirLists)
{
    struct SCase
    {
        int32_t nRegion;
        const char* pFile;
        int32_t nCulture;
        bool bThreeNames;
    };
    const SCase cases[] = {{0, "name list torvic.txt", -1, false},
                           {3, "name list sollvadic.txt", -1, false},
                           {5, "name list quesmiran.txt", 1, true},
                           {27, "name list vexmor.txt", -1, false},
                           {14, "name list belvaskor.txt", 2, false},
                           {23, "name list morvish.txt", -1, false},
                           {42, "name list kessolani.txt", 5, false},
                           {38, "name list pelks.txt", 7, false},
                           {52, "name list drovanic.txt", 6, false},
                           {53, "name list wessvaran.txt", 9, false},
                           {54, "", 0, false},
                           {-1, "", 0, false}};
    for (const SCase& c : cases)
    {
        bool bThree = false;
        // No case expects 99, so a call that left the culture unset would fail, including for
        // regions 54 and -1, which must give 0.
        int32_t nCulture = 99;
        // The count is taken anew for each case and compared after the call, because earlier tests
        // may have left the stream at any count.
        int32_t nDraws = MATH_GetRandomStream(0).GetDraws();
        EXPECT_STREQ(CRegion::GetNameListFile(c.nRegion, bThree, nCulture), c.pFile) << c.nRegion;
        EXPECT_EQ(nCulture, c.nCulture) << c.nRegion;
        EXPECT_EQ(bThree, c.bThreeNames) << c.nRegion;
        EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), nDraws) << "one list, no draw";
    }
}

TEST(RegionTest, TwoListRegionsChooseByOneDraw)
{
    // Region 16: draws 1 to 34 give the Halvennic list, 35 to 100 the Vexmor list.
    int nHalvennic = 0, nVexmor = 0;
    // Each seed gives one draw, and the peek tells which side of the boundary between 34 and 35 it
    // falls on. Seeding again each time also restarts the count, so 1 is expected on every pass.
    for (DWORD nSeed = 1; nSeed <= 200; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        int32_t nDraw = PeekDraw(1, 100);
        bool bThree = false;
        int32_t nCulture = 0;
        std::string file = CRegion::GetNameListFile(16, bThree, nCulture);
        EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), 1);
        if (nDraw <= 34)
        {
            EXPECT_EQ(file, "name list halvennic.txt") << nDraw;
            EXPECT_EQ(nCulture, 4);
            ++nHalvennic;
        }
        else
        {
            EXPECT_EQ(file, "name list vexmor.txt") << nDraw;
            EXPECT_EQ(nCulture, -1);
            ++nVexmor;
        }
    }
    // Without these two checks the test could pass with one of the branches never entered.
    EXPECT_GT(nHalvennic, 0);
    EXPECT_GT(nVexmor, 0);
}

TEST(RegionTest, EveryCulturesHomeRegionNamesFromTheCulturesOwnList)
{
    for (int32_t nCulture = 1; nCulture <= 9; ++nCulture)
    {
        const int32_t nRegion = CRegion::GetHomeRegionOfCulture(nCulture);
        bool bOwnList = false;
        // A region with two lists may pick the other one for a given seed, so up to ten seeds are
        // tried and the loop stops at the first that yields the culture's own list.
        for (DWORD nSeed = 1; nSeed <= 10 && !bOwnList; ++nSeed)
        {
            MATH_SeedRandomStream(0, nSeed);
            bool bThree = false;
            int32_t nListCulture = 0;
            bOwnList = std::string(CRegion::GetNameListFile(nRegion, bThree, nListCulture)) ==
                       PERSON_GetCultureNameListFile(nCulture);
        }
        EXPECT_TRUE(bOwnList) << "culture " << nCulture << ", region " << nRegion;
    }
    // 0 and 10 are the neighbours of the valid cultures 1 to 9, and both give -1 for no region.
    EXPECT_EQ(CRegion::GetHomeRegionOfCulture(0), -1);
    EXPECT_EQ(CRegion::GetHomeRegionOfCulture(10), -1);
}

// A list written over an old one replaces the file whole: another name of the old file keeps the
// old names, and no half-written file is left beside it.
TEST(NameListFileTest, AListWrittenOverAnOldOneReplacesItWhole)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(testing::TempDir()) / "name list replaced";
    // Leftovers of an earlier run must go first, since creating the hard link throws if kept.txt
    // already exists.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path path = folder / "names.txt";
    const std::vector<SNameListSection> old = {{"Personal Name Male", {"Old"}}};
    ASSERT_TRUE(CNameListFile::Write(path.string().c_str(), old));
    // A hard link is a second name for the same file data. Overwriting in place would change
    // kept.txt as well; putting a new file under the old name leaves the link with the old names.
    fs::create_hard_link(path, folder / "kept.txt");
    ASSERT_TRUE(CNameListFile::Write(path.string().c_str(), {{"Personal Name Male", {"New"}}}));
    const auto read = [](const fs::path& file)
    {
        // Binary mode keeps line ends as they are stored, so the text can be compared exactly with
        // what Format gives. The stream closes when the lambda returns, before the folder is
        // removed.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    EXPECT_EQ(read(folder / "kept.txt"), CNameListFile::Format(old));
    EXPECT_NE(read(path).find("New"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "names.txt.tmp"));
    fs::remove_all(folder);
}
