/*
 * Checks the program-wide flag words before and after GAME_SetFlagWords, the matching of catalogue
 * paths to names on disk, and the colour words by number. The tests share no data of their own.
 * The first one overwrites the flag globals and restores them at its end, since it also expects
 * their starting values when it begins.
 */
#include "shell/GameFlags.h"
#include "shell/FilePath.h"
#include "shell/NationColorName.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(GameFlags, StartUpSetsTheCirnEditionWhateverWasThere)
{
    DWORD dwEdition = g_dwEditionFlags, dwFeature = g_dwFeatureFlags;
    EXPECT_EQ(g_dwEditionFlags, 0x14C8204u) << "the running values before start-up";
    EXPECT_EQ(g_dwFeatureFlags, 0x35u);
    EXPECT_EQ(g_bFirstWorldMap, 1);
    g_dwEditionFlags = 0xFFFFFFFFu;
    g_dwFeatureFlags = 0xFFFFFFFFu;
    GAME_SetFlagWords();
    // Starting from all ones shows which bits are cleared: 0x830000 here and 0xA in the feature
    // word, giving 0xFF7CFFFF and 0xFFFFFFF5.
    EXPECT_EQ(g_dwEditionFlags, 0xFF7CFFFFu | 0x14C8204u) << "bits outside the program's own are kept";
    EXPECT_EQ(g_dwFeatureFlags, 0xFFFFFFF5u | 0x35u);
    g_dwEditionFlags = 0;
    g_dwFeatureFlags = 0;
    GAME_SetFlagWords();
    EXPECT_EQ(g_dwEditionFlags, GAME_EDITION_FLAGS);
    EXPECT_EQ(g_dwFeatureFlags, GAME_FEATURE_FLAGS);
    EXPECT_TRUE(g_dwEditionFlags & EDITION_FLAG_CIRN);
    EXPECT_FALSE(g_dwEditionFlags & (EDITION_FLAG_BEXA | EDITION_FLAG_YARV | EDITION_FLAG_DOLV));
    EXPECT_TRUE(g_dwEditionFlags & EDITION_FLAG_TEXT_VARIANTS);
    g_dwEditionFlags = dwEdition;
    g_dwFeatureFlags = dwFeature;
}

TEST(FilePath, ResolvesToTheSpellingOnDisk)
{
    CTempFolder folder;
    folder.WriteBytes("cirn/Data/cmn/file.TXT", "x");
    EXPECT_EQ(FILE_GetPath(R"(Cirn\data\CMN\File.txt)"), "cirn/Data/cmn/file.TXT");
    EXPECT_EQ(FILE_GetPath(R"(Cirn\data\new.txt)"), "cirn/Data/new.txt") << "a new file keeps its spelling";
    EXPECT_EQ(FILE_GetPath(""), "");
    EXPECT_EQ(FILE_GetPath(nullptr), "");
}

TEST(NationColorName, WordsOfTheEighteenColours)
{
    EXPECT_STREQ(GAME_GetNationColorName(0), "red");
    EXPECT_STREQ(GAME_GetNationColorName(12), "army_green");
    EXPECT_STREQ(GAME_GetNationColorName(17), "pale_blue");
    // Valid numbers run from 0 to 17; on either side the result is an empty string, not null.
    EXPECT_STREQ(GAME_GetNationColorName(18), "");
    EXPECT_STREQ(GAME_GetNationColorName(-1), "");
}
