/*
 * Checks the comparison of file times and the folder search by pattern, the search against real
 * files in a temporary folder. A search runs from the first match through the next ones to a
 * close, and the listing helper walks that path and gathers the names in the order they come. The
 * temporary folder has to exist before a search, since the patterns are relative to it.
 */
#include "platform/FolderSearch.h"
#include "platform/FileTimes.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The first call already fills in the first match, so the name is taken before asking for the
// next; a plain while loop would lose it. A search without a match leaves no handle to close and
// returns an empty list.
std::vector<std::string> FindAll(const char* pPattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HFINDFILE hFind = PLAT_FindFirstFile(pPattern, &data);
    if (hFind == INVALID_FIND_HANDLE)
        return names;
    do
        names.push_back(data.cFileName);
    while (PLAT_FindNextFile(hFind, &data));
    EXPECT_TRUE(PLAT_FindClose(hFind));
    return names;
}
} // namespace

// The low word comes first in the initialisers, so {0, 2} is 2 * 2^32 and lies one unit after
// {0xFFFFFFFF, 1}.
TEST(FileTimes, CompareFileTimeOrdersTheWholeTimeHighWordFirst)
{
    const struct
    {
        FILETIME first;
        FILETIME second;
        int32_t nOrder;
    } cases[] = {{{5, 1}, {5, 1}, 0},
                 {{6, 1}, {5, 1}, 1},
                 {{5, 1}, {6, 1}, -1},
                 // A later high word wins over any low word.
                 {{0, 2}, {0xFFFFFFFFu, 1}, 1},
                 {{0xFFFFFFFFu, 1}, {0, 2}, -1},
                 {{0, 0}, {0, 0}, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CompareFileTime(&c.first, &c.second), c.nOrder)
            << c.first.dwHighDateTime << ":" << c.first.dwLowDateTime << " vs " << c.second.dwHighDateTime << ":"
            << c.second.dwLowDateTime;
    // Two stat times a tenth of a microsecond apart are told apart.
    const FILETIME earlier = ToFileTime(timespec{1700000000, 100});
    // A FILETIME counts in units of 100 ns, so these two are a single unit apart.
    const FILETIME later = ToFileTime(timespec{1700000000, 200});
    EXPECT_EQ(CompareFileTime(&later, &earlier), 1);
}

// A star may stand for nothing, a question mark stands for exactly one character, and the pattern
// must cover the whole name.
TEST(FolderSearch, PatternsMatchWithoutCase)
{
    EXPECT_TRUE(PLAT_MatchesPattern("Battle1.RPD", "*.rpd"));
    EXPECT_TRUE(PLAT_MatchesPattern("a.rpd", "?.rpd"));
    EXPECT_FALSE(PLAT_MatchesPattern("ab.rpd", "?.rpd"));
    EXPECT_FALSE(PLAT_MatchesPattern("a.rpdx", "*.rpd"));
    EXPECT_TRUE(PLAT_MatchesPattern("x.y.rpd", "*.*"));
    EXPECT_TRUE(PLAT_MatchesPattern("", "*"));
    EXPECT_FALSE(PLAT_MatchesPattern("abc", ""));
}

// The folder is made as "Replays" and found under two other spellings, with a backslash as
// separator.
TEST(FolderSearch, ListsMatchesInNameOrderThroughAResolvedFolder)
{
    CTempFolder folder;
    folder.WriteBytes("Replays/b.rpd", "12345");
    folder.WriteBytes("Replays/A.RPD", "");
    folder.WriteBytes("Replays/c.txt", "");
    EXPECT_EQ(FindAll("replays\\*.rpd"), (std::vector<std::string>{"A.RPD", "b.rpd"}));
    WIN32_FIND_DATAA data;
    HFINDFILE hFind = PLAT_FindFirstFile("REPLAYS\\b.*", &data);
    ASSERT_NE(hFind, INVALID_FIND_HANDLE);
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_NORMAL);
    EXPECT_NE(data.ftLastWriteTime.dwHighDateTime, 0u);
    EXPECT_FALSE(PLAT_FindNextFile(hFind, &data));
    PLAT_FindClose(hFind);
}

// A missing folder and a folder without a match give the same answer, and the invalid handle may
// be passed on: both calls return false.
TEST(FolderSearch, NothingFoundGivesAnInvalidHandle)
{
    CTempFolder folder;
    WIN32_FIND_DATAA data;
    EXPECT_EQ(PLAT_FindFirstFile("missing\\*.rpd", &data), INVALID_FIND_HANDLE);
    EXPECT_EQ(PLAT_FindFirstFile("*.none", &data), INVALID_FIND_HANDLE);
    EXPECT_FALSE(PLAT_FindNextFile(INVALID_FIND_HANDLE, &data));
    EXPECT_FALSE(PLAT_FindClose(INVALID_FIND_HANDLE));
}
