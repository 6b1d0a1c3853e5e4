/*
 * Checks the profile list's written bytes and its limits: integers for version, count and current
 * profile come first, at most ten profiles are taken and numbered from 1, and a stream that is not
 * open makes writing fail.
 */
#include "dialogs/GameProfileList.h"
#include "foundation/FileStream.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <string>

TEST(GameProfileList, EmptyListWritesVersionCountAndNoCurrentProfile)
{
    CGameProfileList list;
    // The record holds -1 for no current profile, while GetCurrentProfileNumber still answers 1.
    EXPECT_EQ(WrittenBytes(list), Le32({1, 0, -1}));
    EXPECT_EQ(list.GetCurrentProfileNumber(), 1);
}

TEST(GameProfileList, TheIntroScreensListIs24Bytes)
{
    CGameProfileList list;
    ASSERT_TRUE(list.Add("default"));
    list.m_nCurrentProfile = 1;
    // Four integers take 16 bytes; the length 8 includes the name's closing zero, which makes 24.
    std::string expected = Le32({1, 1, 1, 1}) + std::string("default", 8);
    EXPECT_EQ(WrittenBytes(list), expected);
    EXPECT_EQ(expected.size(), 24u);
}

TEST(GameProfileList, EleventhProfileIsRefused)
{
    CGameProfileList list;
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(list.Add(CMyString(std::to_string(i))));
    EXPECT_FALSE(list.Add("eleventh"));
    ASSERT_EQ(list.GetCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(list.GetAt(i)->m_nNumber, i + 1);
    EXPECT_EQ(list.GetAt(10), nullptr);
    EXPECT_EQ(list.GetCurrentProfileNumber(), 1);
}

TEST(GameProfileList, WriteIntoAStreamThatDidNotOpenFails)
{
    CGameProfileList list;
    list.Add("default");
    CFileStream stream;
    EXPECT_FALSE(stream.Open("no/such/folder/list.gpl", "wb"));
    EXPECT_FALSE(list.Write(stream));
}
