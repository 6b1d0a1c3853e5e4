/*
 * Checks narrow and wide strings, the lists that hold them and the conversion between the two,
 * mostly by comparing exact bytes. Expected records are put together by hand from Le32 and Sz
 * pieces and held against WrittenBytes, while ReadFromBytes feeds whole or damaged records to the
 * readers. Calls that fill a caller's buffer mostly get one filled beforehand with a marker
 * character, so that a byte too many shows. Each test builds its own objects and needs no other
 * test to have run.
 */
#include "foundation/MyString.h"
#include "foundation/MyWideString.h"
#include "foundation/StringConversion.h"
#include "foundation/StringLists.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// A narrow string record followed by a 4-byte field, to see that the next field follows at once.
struct STextThenNumber
{
    CMyString text;
    int32_t nNumber = 0;
    bool Write(CFileStream& stream) { return text.Write(stream) && stream.WriteValue(nNumber); }
    // Must keep the order of Write. If the text's reader left its zero unread, the number would
    // start one byte early and 0x01020304 would come back as 0x02030400.
    bool Read(CFileStream& stream) { return text.Read(stream) && stream.ReadValue(nNumber); }
};

struct SWideText
{
    CMyWideString text;
    bool Write(CFileStream& stream) { return text.Write(stream); }
    bool Read(CFileStream& stream) { return text.Read(stream); }
};
} // namespace

TEST(MyString, WrittenAsItsBytesAndOneZero)
{
    struct SCase
    {
        // Passed on through c_str(), so a case cannot hold a zero inside its text.
        std::string text;
    };
    // Empty, a percent sign before a letter (written as it stands), and texts beyond the old
    // 1023-character formatting limit.
    for (const SCase& c : {SCase{""}, SCase{"100%s done %d"}, SCase{"Gen\xE9ral"}, SCase{std::string(1023, 'a')},
                           SCase{std::string(3000, 'b')}})
    {
        STextThenNumber record;
        record.text.SetText(c.text.c_str());
        // Four different bytes, so that a shifted or reversed number cannot pass as the right one.
        record.nNumber = 0x01020304;
        // For the empty text this is five bytes: the zero, then the four of the number.
        EXPECT_EQ(WrittenBytes(record), Sz(c.text) + Le32({0x01020304})) << c.text.size();

        STextThenNumber back;
        ASSERT_TRUE(ReadFromBytes(back, WrittenBytes(record)));
        EXPECT_TRUE(back.text.IsEqualTo(c.text.c_str()));
        EXPECT_EQ(back.nNumber, 0x01020304);
        ExpectFileRoundTrip(record);
    }
}

TEST(MyString, ReaderStopsAtTheEndOfTheStream)
{
    // Starts filled, so that the empty text below shows that a failed read drops the old content.
    CMyString text("kept");
    CFileStream stream;
    // The length of 3 keeps the literal's own zero out of the stream, so the reader meets the end
    // before a terminator.
    stream.OpenMemoryForRead("abc", 3);
    EXPECT_FALSE(text.Read(stream));
    EXPECT_TRUE(text.IsEqualTo(""));
    // The reader has used up all three bytes by the time it fails; it does not go back to where it
    // began.
    EXPECT_EQ(stream.GetPosition(), 3u);

    CMyWideString wide(u"kept");
    stream.OpenMemoryForRead("a\0b", 3); // one unit and half a unit, no terminator
    EXPECT_FALSE(wide.Read(stream));
    // The whole unit read before the fault is dropped as well: the result is empty, not "a".
    EXPECT_EQ(wide.GetStdString(), u"");
}

TEST(MyString, LeftAndRight)
{
    struct SCase
    {
        const char* pText;
        int32_t n;
        const char* pLeft;
        const char* pRight;
    };
    // A count beyond the length is cut to it, and zero or less gives an empty text. Right of
    // "abcd" with 3 starts at 4 - 3 = 1; with 10 the start would be -6 without the cut.
    for (SCase c :
         {SCase{"abcd", 3, "abc", "bcd"}, SCase{"abcd", 2, "ab", "cd"}, SCase{"abcd", 4, "abcd", "abcd"},
          SCase{"abcd", 10, "abcd", "abcd"}, SCase{"abcd", 0, "", ""}, SCase{"abcd", -1, "", ""}, SCase{"", 3, "", ""}})
    {
        CMyString text(c.pText);
        EXPECT_STREQ(text.Left(c.n).GetText(), c.pLeft) << c.pText << " " << c.n;
        EXPECT_STREQ(text.Right(c.n).GetText(), c.pRight) << c.pText << " " << c.n;
        EXPECT_STREQ(text.GetText(), c.pText) << "Left and Right leave the string as it is";
    }
}

TEST(MyString, ConcatCompareCopyAndBuffer)
{
    CMyString text("Sword");
    // GetConcat appends to text itself and joined takes the result, so text is "Swordsmen" for the
    // rest of the test.
    CMyString joined = text.GetConcat("smen");
    EXPECT_STREQ(joined.GetText(), "Swordsmen");
    EXPECT_STREQ(text.GetText(), "Swordsmen") << "the string itself is changed too";

    // Equality needs the same case and the same length: a text one character short is not a match.
    EXPECT_TRUE(text.IsEqualTo("Swordsmen"));
    EXPECT_FALSE(text.IsEqualTo("swordsmen"));
    EXPECT_FALSE(text.IsEqualTo("Swordsme"));

    CMyString copy(text);
    CMyString assigned;
    assigned = copy;
    // Changed only after the assignment, so a buffer shared between the two strings would show in
    // assigned.
    copy.SetText("other");
    EXPECT_STREQ(assigned.GetText(), "Swordsmen");
    EXPECT_STREQ(CMyString(std::string("std")).GetText(), "std");
    // The cast picks the const char* constructor, which must take null as the empty text.
    EXPECT_STREQ(CMyString(static_cast<const char*>(nullptr)).GetText(), "");

    char* pBuffer = text.GetBuffer(5);
    ASSERT_NE(pBuffer, nullptr);
    EXPECT_STREQ(pBuffer, "Sword") << "at most the length asked for, terminated";
    // A negative length gives null, so a caller with a computed length has to test the pointer.
    EXPECT_EQ(text.GetBuffer(-1), nullptr);

    CMyWideString wide;
    wide.SetText(u"Ab");
    WCHAR* pWide = wide.GetBuffer(4);
    ASSERT_NE(pWide, nullptr);
    // Asking for 4 gives five units to look at: A, b and three zeros. Both sides state the count,
    // since a comparison by terminator would stop after "Ab".
    EXPECT_EQ(std::u16string(pWide, 5), std::u16string(u"Ab\0\0\0", 5)) << "zeroed beyond the text";
}

TEST(MyWideString, WrittenAsUnitsAndOneZeroUnit)
{
    for (const std::u16string& text : {std::u16string(u""), std::u16string(u"A%s\u20AC"), std::u16string(300, u'x')})
    {
        SWideText record;
        record.text.SetText(text.c_str());
        // The units in memory order with their terminator: the four units of the second text make
        // (4 + 1) * 2 = 10 bytes.
        std::string expected(reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * 2);
        EXPECT_EQ(WrittenBytes(record), expected) << "no 255-unit limit: " << text.size();
        ExpectFileRoundTrip(record);
    }
}

TEST(MyStringList, GetAtAndGetLast)
{
    CMyStringList list;
    char szBuffer[8] = "xxxxxxx";
    // GetAt takes an index equal to the count as the last entry, and an empty list has none to
    // give.
    EXPECT_FALSE(list.GetAt(0, szBuffer, 8)) << "empty list, i = count";
    EXPECT_FALSE(list.GetLast(szBuffer, 8));

    list.Add("alpha");
    list.Add("be");
    list.Add("gamma");
    struct SCase
    {
        int32_t i;
        bool bResult;
        const char* pText;
    };
    // With three entries, index 3 gives the last one again; 4 and -1 are refused.
    for (SCase c : {SCase{0, true, "alpha"}, SCase{1, true, "be"}, SCase{2, true, "gamma"}, SCase{3, true, "gamma"},
                    SCase{4, false, nullptr}, SCase{-1, false, nullptr}})
    {
        char szOut[8] = "zzzzzzz";
        EXPECT_EQ(list.GetAt(c.i, szOut, sizeof(szOut)), c.bResult) << c.i;
        // A null text stands for a refused call, after which the buffer must still hold its
        // marker.
        EXPECT_STREQ(szOut, c.pText ? c.pText : "zzzzzzz") << c.i;
    }

    // strncpy rules: zero-padded when shorter, not terminated when the text fills the count, and
    // never a byte beyond the count.
    char szPadded[8];
    memset(szPadded, '#', sizeof(szPadded));
    ASSERT_TRUE(list.GetAt(1, szPadded, 6));
    // Two letters, four zeros up to the count of 6, and the last two bytes as they were.
    EXPECT_EQ(std::string(szPadded, 8), std::string("be\0\0\0\0##", 8));
    memset(szPadded, '#', sizeof(szPadded));
    ASSERT_TRUE(list.GetAt(0, szPadded, 3));
    // Compared by length because nothing terminates the text: a string comparison would run past
    // the array.
    EXPECT_EQ(std::string(szPadded, 8), "alp#####");
    EXPECT_FALSE(list.GetAt(0, nullptr, 3));

    EXPECT_STREQ(list.GetText(2), "gamma");
    // GetText does not share GetAt's rule for an index equal to the count: here 3 gives null.
    EXPECT_EQ(list.GetText(3), nullptr);
    EXPECT_EQ(list.GetText(-1), nullptr);
}

TEST(MyStringList, RecordAndReadFaults)
{
    CMyStringList list;
    list.Add("one");
    list.Add("");
    list.Add("%d");
    // Version 1, the count, then the texts one after another. The empty text takes a single zero,
    // so the record is 8 + 4 + 1 + 3 = 16 bytes.
    EXPECT_EQ(WrittenBytes(list), Le32({1, 3}) + Sz("one") + Sz("") + Sz("%d"));
    ExpectFileRoundTrip(list);

    CMyStringList target;
    target.Add("held");
    ASSERT_TRUE(ReadFromBytes(target, Le32({1, 2}) + Sz("a") + Sz("b")));
    // One held and two read make three; for just the record's texts, read into an empty list.
    EXPECT_EQ(target.GetCount(), 3) << "appended to what the list holds";

    struct SCase
    {
        const char* pWhat;
        std::string bytes;
        bool bResult;
        int32_t nCountAfter;
    };
    // A text takes at least one byte, so a count of 5 with four bytes left is refused before
    // anything is added. A count of 3 with the same four bytes can only fail at the third text,
    // and the two already read stay: a failed read is not undone.
    for (const SCase& c : {
             SCase{"version 2", Le32({2, 1}) + Sz("a"), false, 0},
             SCase{"count beyond the bytes", Le32({1, 5}) + Sz("a") + Sz("b"), false, 0},
             SCase{"a text missing at the end", Le32({1, 3}) + Sz("a") + Sz("b"), false, 2},
             SCase{"negative count", Le32({1, -1}), false, 0},
             SCase{"huge count", Le32({1, 0x7FFFFFFF}), false, 0},
             SCase{"511 characters fit", Le32({1, 1}) + Sz(std::string(511, 'c')), true, 1},
             SCase{"512 characters do not", Le32({1, 2}) + Sz("ok") + Sz(std::string(512, 'c')), false, 1},
             SCase{"unterminated", Le32({1, 1}) + "abc", false, 0},
         })
    {
        CMyStringList read;
        EXPECT_EQ(ReadFromBytes(read, c.bytes), c.bResult) << c.pWhat;
        EXPECT_EQ(read.GetCount(), c.nCountAfter) << c.pWhat;
    }
}

TEST(WideStringLists, PopFrontAndAdd)
{
    CMyWideStringList list;
    // An empty list gives an empty text instead of an error, so ask IsEmpty first where an empty
    // text could also be an entry.
    EXPECT_EQ(list.PopFront().GetStdString(), u"");
    EXPECT_TRUE(list.IsEmpty());

    list.Add(CMyWideString(u"first"));
    list.Add(CMyWideString(u"second"));
    EXPECT_EQ(list.PopFront().GetStdString(), u"first");
    EXPECT_EQ(list.GetCount(), 1);
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());

    CWideStringList texts;
    texts.Add(u"a");
    // A null text still counts as an entry.
    texts.Add(nullptr);
    EXPECT_EQ(texts.GetCount(), 2);
    EXPECT_EQ(*texts.begin(), u"a");
    texts.Clear();
    EXPECT_EQ(texts.GetCount(), 0);
}

TEST(StringConversion, NarrowToWide)
{
    struct SCase
    {
        const char* pSource;
        int32_t n;
        std::u16string expected; // what the first units of the buffer hold afterwards
        int32_t nResult;
    };
    // With a positive n the last unit is zeroed whatever the text's length. "AB" with 5 writes A,
    // B and a zero, leaves unit 3 alone and zeroes unit 4, and the result 3 counts the text with
    // its zero. An n of -1 converts up to and including the terminator; 0 and -2 write nothing.
    // The bytes 80 and 9F follow Windows code page 1252, not Latin-1.
    for (const SCase& c : {
             SCase{"ABCDEFGH", 5, std::u16string(u"ABCD\0", 5), 5},
             SCase{"ABCDEFGH", -1, std::u16string(u"ABCDEFGH\0", 9), 9},
             SCase{"AB", 5, std::u16string(u"AB\0#\0", 5), 3},
             SCase{"AB", 1, std::u16string(u"\0####", 5), 1},
             SCase{"\x80\xE9\x9F", 4, std::u16string(u"\u20AC\u00E9\u0178\0", 4), 4},
             SCase{"AB", 0, std::u16string(u"#####"), 0},
             SCase{"AB", -2, std::u16string(u"#####"), 0},
         })
    {
        WCHAR buffer[12];
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        EXPECT_EQ(STR_NarrowToWide(buffer, c.pSource, c.n), c.nResult) << c.pSource << " " << c.n;
        EXPECT_EQ(std::u16string(buffer, c.expected.size()), c.expected) << c.pSource << " " << c.n;
        // Skips n of 0 and below, where n - 1 would index before the buffer.
        if (c.n > 0)
        {
            EXPECT_EQ(buffer[c.n - 1], 0) << "position n - 1 is always zero";
            EXPECT_EQ(buffer[c.n], u'#') << "nothing beyond n";
        }
    }
    WCHAR buffer[4] = {u'#'};
    EXPECT_EQ(STR_NarrowToWide(nullptr, "A", 4), 0);
    EXPECT_EQ(STR_NarrowToWide(buffer, nullptr, 4), 0);
    // The call with a null source left the buffer alone.
    EXPECT_EQ(buffer[0], u'#');
}

TEST(StringConversion, WideToNarrow)
{
    struct SCase
    {
        std::u16string source;
        int32_t n;
        std::string expected;
    };
    for (const SCase& c : {
             SCase{u"ABCDEFGH", 5, std::string("ABCD\0", 5)},
             SCase{u"ABC", -1, std::string("ABC\0", 4)},
             SCase{u"\u20AC\u00E9\u4E2D", 8, std::string("\x80\xE9?\0", 4)},
             SCase{u"a\U0001F600b", 8, std::string("a?b\0", 4)},
             SCase{u"AB", 0, std::string("####")},
         })
    {
        char buffer[12];
        memset(buffer, '#', sizeof(buffer));
        STR_WideToNarrow(buffer, c.source.c_str(), c.n);
        EXPECT_EQ(std::string(buffer, c.expected.size()), c.expected) << c.n;
        if (c.n > 0)
        {
            EXPECT_EQ(buffer[c.n], '#') << "nothing beyond n";
        }
    }

    // Every code page character comes back unchanged.
    for (int c = 1; c < 256; ++c)
    {
        // Starts at 1 because 0 is the terminator. Codes such as 0x81, which page 1252 leaves
        // undefined, must survive the way there and back too.
        char narrow[2] = {static_cast<char>(c), 0};
        WCHAR wide[2];
        char back[2];
        STR_NarrowToWide(wide, narrow, 2);
        STR_WideToNarrow(back, wide, 2);
        EXPECT_EQ(back[0], narrow[0]) << c;
    }
}
