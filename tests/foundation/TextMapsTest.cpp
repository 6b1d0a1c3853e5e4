/*
 * Checks the maps between texts and integers: lookup, replacement, key order and the records they
 * write and read. Records are compared byte for byte, which also fixes the order of entries, since
 * a map writes them sorted by key. Reading adds to what a map already holds, so several tests fill
 * one before they read into it.
 */
#include "foundation/TextMaps.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(TextMaps, KeysAreCaseSensitiveAndOrderByByte)
{
    CStrToIntMap images;
    images.Set("Button.bmp", 1);
    images.Set("button.bmp", 2);
    // A value no entry has, so that a failed Get that wrote to it would show.
    int32_t nValue = -7;
    EXPECT_TRUE(images.Get("Button.bmp", nValue));
    EXPECT_EQ(nValue, 1);
    EXPECT_TRUE(images.Get("button.bmp", nValue));
    EXPECT_EQ(nValue, 2);
    nValue = -7;
    EXPECT_FALSE(images.Get("BUTTON.BMP", nValue));
    EXPECT_EQ(nValue, -7) << "untouched when absent";
    images.Set("Button.bmp", 3);
    EXPECT_EQ(images.GetCount(), 2) << "Set replaces";

    CWStrToIntMap fonts;
    fonts.Set(u"Serif", 4);
    EXPECT_TRUE(fonts.Get(u"Serif", nValue));
    EXPECT_EQ(nValue, 4);
    EXPECT_FALSE(fonts.Get(u"serif", nValue));

    // Order by unsigned byte, shorter prefixes first: "B" < "Ba" < "a" < "\xE9".
    CStrToLongMap events;
    // Added in the reverse of the expected order. Compared as signed chars, E9 would be -23 and
    // come before "B".
    for (const char* pKey : {"\xE9t\xE9", "a", "Ba", "B"})
        events.Set(pKey, 1);
    std::vector<std::string> keys;
    for (const auto& entry : events)
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "Ba", "a", "\xE9t\xE9"}));
}

TEST(TextMaps, StrToLongRecord)
{
    CStrToLongMap map;
    map.Set("b", -2);
    map.Set("a", 1);
    map.Set("", 0);
    // Version, count, then each key with its value, sorted: the empty key set last is written
    // first.
    EXPECT_EQ(WrittenBytes(map), Le32({1, 3}) + Sz("") + Le32({0}) + Sz("a") + Le32({1}) + Sz("b") + Le32({-2}));
    ExpectFileRoundTrip(map);

    CStrToLongMap held;
    held.Set("a", 9);
    held.Set("z", 26);
    // The record's "a" replaces the held 9 by 5, while "z", which it does not name, stays.
    ASSERT_TRUE(ReadFromBytes(held, Le32({1, 1}) + Sz("a") + Le32({5})));
    int32_t nValue = 0;
    EXPECT_TRUE(held.Get("a", nValue));
    EXPECT_EQ(nValue, 5) << "a key read again takes the value read";
    EXPECT_TRUE(held.Get("z", nValue)) << "entries held stay";
    held.Clear();
    EXPECT_EQ(held.GetCount(), 0);
}

TEST(TextMaps, IntToStrRecordAndGet)
{
    CIntToStrMap map;
    map.Set(2, "two");
    map.Set(-1, "minus one");
    // The third number is already the first key. In unsigned order -1 would come after 2.
    EXPECT_EQ(WrittenBytes(map), Le32({1, 2, -1}) + Sz("minus one") + Le32({2}) + Sz("two")) << "signed key order";
    ExpectFileRoundTrip(map);

    char szBuffer[8];
    memset(szBuffer, '#', sizeof(szBuffer));
    EXPECT_FALSE(map.Get(3, szBuffer, 6));
    EXPECT_EQ(std::string(szBuffer, 8), "########") << "untouched when absent";
    ASSERT_TRUE(map.Get(2, szBuffer, 6));
    EXPECT_EQ(std::string(szBuffer, 8), std::string("two\0\0\0##", 8)) << "zero-padded to n";
    memset(szBuffer, '#', sizeof(szBuffer));
    ASSERT_TRUE(map.Get(-1, szBuffer, 5));
    EXPECT_EQ(std::string(szBuffer, 8), "minus###") << "cut at n, unterminated, nothing beyond";
    EXPECT_STREQ(map.GetText(2), "two");
    EXPECT_EQ(map.GetText(3), nullptr);

    CLongToStrMap events;
    // Bytes written by the int-keyed map go straight into the long-keyed one, so the two layouts
    // have to change together.
    ASSERT_TRUE(ReadFromBytes(events, WrittenBytes(map)));
    EXPECT_EQ(WrittenBytes(events), WrittenBytes(map)) << "the long-keyed map has the same record";
    ExpectFileRoundTrip(events);
}

TEST(TextMaps, ReadersBoundTheirTextsAndCounts)
{
    // The limit counts characters without the terminator: 1024 pass and 1025 fail.
    std::string longest(1024, 'x');
    std::string tooLong(1025, 'x');
    struct SCase
    {
        const char* pWhat;
        std::string intToStr;
        std::string strToLong;
        bool bResult;
        int32_t nCountAfter; // besides the one entry held before
    };
    // An entry needs at least five bytes, a number and a text's zero. Two entries need ten, the
    // record has six left, and it is refused before its first entry is added. The huge count times
    // 4 would wrap to 0 in 32 bits, so a size check must not be done in that width.
    for (const SCase& c : {
             SCase{"1024 characters fit", Le32({1, 1, 7}) + Sz(longest), Le32({1, 1}) + Sz(longest) + Le32({7}), true,
                   1},
             SCase{"1025 do not", Le32({1, 1, 7}) + Sz(tooLong), Le32({1, 1}) + Sz(tooLong) + Le32({7}), false, 0},
             SCase{"version 2", Le32({2, 1, 7}) + Sz("a"), Le32({2, 1}) + Sz("a") + Le32({7}), false, 0},
             SCase{"count beyond the bytes", Le32({1, 2, 7}) + Sz("a"), Le32({1, 2}) + Sz("a") + Le32({7}), false, 0},
             SCase{"huge count", Le32({1, 0x40000000}), Le32({1, 0x40000000}), false, 0},
             SCase{"unterminated text", Le32({1, 1, 7}) + "abcdefgh", Le32({1, 1}) + "abcdefgh", false, 0},
         })
    {
        CIntToStrMap intToStr;
        // A key that no record here uses, so the entry read adds to the count instead of replacing
        // this one.
        intToStr.Set(-100, "held");
        EXPECT_EQ(ReadFromBytes(intToStr, c.intToStr), c.bResult) << c.pWhat;
        EXPECT_EQ(intToStr.GetCount(), 1 + c.nCountAfter) << c.pWhat;

        CStrToLongMap strToLong;
        strToLong.Set("held", 1);
        EXPECT_EQ(ReadFromBytes(strToLong, c.strToLong), c.bResult) << c.pWhat;
        EXPECT_EQ(strToLong.GetCount(), 1 + c.nCountAfter) << c.pWhat;
    }
}
