/*
 * Sends one set of fields through CRecordFieldWriter into memory and back through
 * CRecordFieldReader, checking the exact bytes on the way. Both sides chain their calls and ask
 * IsOk once at the end, so a failure anywhere in the chain has to last until then. The record
 * holds no field names or offsets, so WriteFields and ReadFields must name the fields in the same
 * order.
 */
#include "foundation/RecordFields.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// One field of each kind the record code handles. szName has room for five characters and the zero
// byte, a limit the overlong name test depends on.
struct SFields
{
    int32_t nValue = 0;
    bool abFlags[3] = {};
    char szName[6] = {};
    CMyString strText;
    double adReals[2] = {};
};

std::string WriteFields(SFields& fields)
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    CRecordFieldWriter writer(stream);
    writer.Values(fields.nValue).FlagWords(fields.abFlags).Text(fields.szName).Text(fields.strText);
    EXPECT_TRUE(writer.Array(fields.adReals).IsOk());
    const std::vector<BYTE>& bytes = stream.GetMemory();
    // The bytes are copied out while the stream that holds them is still alive.
    return std::string(bytes.begin(), bytes.end());
}

bool ReadFields(const std::string& bytes, SFields& fields)
{
    CFileStream stream;
    stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    CRecordFieldReader reader(stream);
    reader.Values(fields.nValue).FlagWords(fields.abFlags).Text(fields.szName).Text(fields.strText);
    return reader.Array(fields.adReals).IsOk();
}
} // namespace

TEST(RecordFieldsTest, FieldsGoOutInTheirWidthsAndComeBackByteForByte)
{
    SFields fields;
    fields.nValue = -2;
    fields.abFlags[1] = true;
    // The percent signs in both texts must come through as plain characters; the "%s" here keeps
    // snprintf from reading "ab%d" as a format.
    snprintf(fields.szName, sizeof(fields.szName), "%s", "ab%d");
    fields.strText.SetText("x%sy");
    fields.adReals[1] = 0.5;
    const std::string bytes = WriteFields(fields);
    // 4 + 3 flag words + "ab%d\0" + "x%sy\0" + 2 doubles.
    ASSERT_EQ(bytes.size(), 4u + 12u + 5u + 5u + 16u);
    // The flags start after the 4-byte value, and the middle one is the word 1, low byte first.
    // The explicit length is needed because the text is full of zero bytes.
    EXPECT_EQ(bytes.substr(4, 12), std::string("\0\0\0\0\1\0\0\0\0\0\0\0", 12));

    SFields back;
    ASSERT_TRUE(ReadFields(bytes, back));
    EXPECT_EQ(back.nValue, -2);
    EXPECT_TRUE(back.abFlags[1]);
    EXPECT_STREQ(back.szName, "ab%d");
    EXPECT_STREQ(back.strText.GetText(), "x%sy");
    // Writing the copy again also compares the fields not checked above, such as the doubles.
    EXPECT_EQ(WriteFields(back), bytes);
}

TEST(RecordFieldsTest, AFlagWordKeepsItsLowByte)
{
    SFields fields;
    std::string bytes = WriteFields(fields);
    bytes[4] = 0;
    bytes[5] = 1; // a word of 256: its low byte is 0
    // The second flag's word becomes 7: a non-zero low byte reads as true, not just 1.
    bytes[8] = 7;
    SFields back;
    ASSERT_TRUE(ReadFields(bytes, back));
    EXPECT_FALSE(back.abFlags[0]);
    EXPECT_TRUE(back.abFlags[1]);
}

TEST(RecordFieldsTest, TheReaderStopsAtTheFirstFailure)
{
    SFields fields;
    snprintf(fields.szName, sizeof(fields.szName), "%s", "abc");
    fields.strText.SetText("zz");
    const std::string bytes = WriteFields(fields);
    // Every cut fails the record.
    for (size_t nCut = 0; nCut < bytes.size(); ++nCut)
    {
        SFields back;
        EXPECT_FALSE(ReadFields(bytes.substr(0, nCut), back)) << nCut;
    }
    // A name longer than its buffer fails, and nothing after it is read.
    std::string tooLong = bytes;
    // Offset 16 is the name, after 4 + 12 bytes. The four bytes replaced include its zero byte, so
    // the name now runs on into the next text as "abcdefghzz", ten characters for a buffer of six.
    tooLong.replace(16, 4, "abcdefgh");
    SFields back;
    EXPECT_FALSE(ReadFields(tooLong, back));
    EXPECT_STREQ(back.strText.GetText(), "");
}

TEST(RecordFieldsTest, SkipsPassOverWhatAnOlderRecordHeld)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    CRecordFieldWriter(out).Values(int32_t{1}, int32_t{2}).Text("gone").Values(uint8_t{9}, int32_t{42});
    const std::vector<BYTE>& bytes = out.GetMemory();

    CFileStream in;
    in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    int32_t nKept = 0;
    CRecordFieldReader reader(in);
    // The skips cover 8 + 5 + 1 = 14 bytes, the text counting its zero byte, which leaves the
    // reader exactly at the 42.
    EXPECT_TRUE(reader.SkipInts(2).SkipText().SkipBytes(1).Values(nKept).IsOk());
    EXPECT_EQ(nKept, 42);
    // More than the reader's scratch is refused rather than overrun.
    CRecordFieldReader wide(in);
    EXPECT_FALSE(wide.SkipBytes(9).IsOk());
}
