/*
 * Tests the byte stream over files and over memory: open modes, raw and text reads, formatted
 * writes, moves and path lookup. A small versioned record ties these together by going through a
 * file and through packed buffers, which must hold the same bytes. File tests work on relative
 * names inside a temporary folder that is created before the stream opens anything.
 */
#include "foundation/FileStream.h"
#include "foundation/RecordPacking.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Appends byte by byte, so zeros in the middle are kept; a string built from a plain literal would
// end at the first one.
std::string ByteString(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

// A small record in the usual pattern: version first, fields in order, reader accepts 1 and 2.
struct SSampleRecord
{
    int32_t nVersion = 2;
    int32_t nValue = 0;
    bool bFlag = false;
    double dReal = 0.0;
    std::string name;

    // Sets the version before writing, so a record that was read as version 1 goes out in the
    // version 2 layout. The result is that of the last write alone.
    bool Write(CFileStream& stream)
    {
        nVersion = 2;
        stream.WriteValue(nVersion);
        stream.WriteValue(nValue);
        stream.WriteValue(bFlag);
        stream.WriteValue(dReal);
        return stream.WriteString(name.c_str());
    }
    // Reads straight into the members and stops at the first field that is missing, so a failed
    // read can leave a mixture of new and old values. Version 1 fills nValue and leaves flag,
    // number and name as they were.
    bool Read(CFileStream& stream)
    {
        if (!stream.ReadValue(nVersion))
            return false;
        switch (nVersion)
        {
        case 1:
            return stream.ReadValue(nValue);
        case 2:
            return stream.ReadValue(nValue) && stream.ReadValue(bFlag) && stream.ReadValue(dReal) &&
                   stream.ReadString(name);
        default:
            return false;
        }
    }
};
} // namespace

TEST(FileStream, OpenModes)
{
    CTempFolder folder;
    CFileStream stream;
    EXPECT_FALSE(stream.Open("missing.bin", "rb"));
    // A failed open for reading must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing.bin")));
    EXPECT_FALSE(stream.Open("missing.bin", "trb"));
    EXPECT_FALSE(stream.Open("x.bin", "r"));

    // Starts with six bytes, so that the two written next show whether the old tail is gone.
    folder.WriteBytes("x.bin", "abcdef");
    ASSERT_TRUE(stream.Open("x.bin", "wb"));
    EXPECT_TRUE(stream.Write("ab", 2));
    // Closed first, so that the folder helper reads the finished file.
    stream.Close();
    EXPECT_EQ(folder.ReadBytes("x.bin"), "ab") << "wb truncates";

    // Opening and closing without a write is enough to empty the file, which held two bytes until
    // now.
    ASSERT_TRUE(stream.Open("x.bin", "twb"));
    stream.Close();
    ASSERT_TRUE(stream.Open("x.bin", "trb"));
    EXPECT_EQ(stream.GetSize(), 0u);
}

TEST(FileStream, ShortReadDeliversWhatItGotAndFails)
{
    CTempFolder folder;
    folder.WriteBytes("x.bin", "abcd");
    CFileStream stream;
    ASSERT_TRUE(stream.Open("x.bin", "rb"));
    // Zeroed and larger than the file, so the four bytes read are followed by a terminator and can
    // be compared as text.
    char buffer[8] = {};
    // Five bytes are asked for and four exist: the call fails but still hands over the four and
    // leaves the position at the end.
    EXPECT_FALSE(stream.Read(buffer, 5));
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_FALSE(stream.Read(buffer, 1)) << "at the end of the file";
}

TEST(FileStream, ReadStringStopsJustPastTheTerminator)
{
    // Runs the same steps on a file and on memory, since both sources must agree on positions as
    // well as on text.
    for (bool bMemory : {false, true})
    {
        SCOPED_TRACE(bMemory ? "memory" : "file");
        CTempFolder folder;
        std::string bytes = ByteString({'a', 'b', 0, 'c', 0, 0});
        folder.WriteBytes("s.bin", bytes);
        CFileStream stream;
        ASSERT_TRUE(bMemory ? stream.OpenMemoryForRead(bytes.data(), 6) : stream.Open("s.bin", "rb"));
        char buffer[16];
        // The filling makes a missing terminator visible: the comparison below takes three bytes,
        // including the zero.
        memset(buffer, 'x', sizeof(buffer));
        ASSERT_TRUE(stream.ReadString(buffer, sizeof(buffer)));
        EXPECT_EQ(std::string(buffer, 3), ByteString({'a', 'b', 0}));
        // Just past "ab" and its zero. If the text was fetched in larger pieces, the stream has to
        // step back here, or the next read would miss 'c'.
        EXPECT_EQ(stream.GetPosition(), 3u);
        BYTE next = 0;
        ASSERT_TRUE(stream.ReadValue(next));
        EXPECT_EQ(next, 'c');
        ASSERT_TRUE(stream.ReadString(buffer, sizeof(buffer)));
        EXPECT_STREQ(buffer, "") << "a lone zero is an empty text";
        EXPECT_EQ(stream.GetPosition(), 5u);
        // Takes the last zero, at offset 5, as another empty text; only then is the stream at its
        // end.
        ASSERT_TRUE(stream.ReadString(buffer, sizeof(buffer)));
        EXPECT_FALSE(stream.ReadString(buffer, sizeof(buffer))) << "end of file";
    }
}

TEST(FileStream, ReadStringAcrossChunksAndBounds)
{
    CTempFolder folder;
    std::string longText(700, 'q');
    folder.WriteBytes("s.bin", longText + '\0' + "tail" + '\0' + "unterminated");
    CFileStream stream;
    ASSERT_TRUE(stream.Open("s.bin", "rb"));
    std::string text;
    ASSERT_TRUE(stream.ReadString(text));
    EXPECT_EQ(text, longText);
    // Room for two characters and the terminator, so "tail" is cut to "ta". The stream still moves
    // past the whole text: 701 bytes for the long one plus 5 gives 706.
    char small[3];
    EXPECT_FALSE(stream.ReadString(small, sizeof(small))) << "does not fit";
    EXPECT_STREQ(small, "ta");
    EXPECT_EQ(stream.GetPosition(), 706u) << "still past the terminator";
    EXPECT_FALSE(stream.ReadString(text)) << "file ends before the terminator";
}

TEST(FileStream, WideStrings)
{
    // Three units of two bytes, low byte first: 'A', the terminator, and 'B' with nothing after
    // it.
    std::string bytes = ByteString({0x41, 0, 0, 0, 0x42, 0});
    CFileStream stream;
    ASSERT_TRUE(stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size())));
    WCHAR buffer[4];
    // The size counts units and not bytes, so 4 is the whole buffer.
    ASSERT_TRUE(stream.ReadWString(buffer, 4));
    EXPECT_EQ(std::u16string(buffer), u"A");
    EXPECT_EQ(stream.GetPosition(), 4u);
    std::u16string text;
    EXPECT_FALSE(stream.ReadWString(text)) << "a lone unit without terminator";
}

TEST(FileStream, FormattedWritesAddTheirTerminator)
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    ASSERT_TRUE(stream.WriteF("%d", 42));
    EXPECT_EQ(stream.GetMemory().size(), 3u);
    // Two units and a terminator of two bytes each add 6 to the 3 bytes already there.
    ASSERT_TRUE(stream.WriteWF(u"%s", u"hi"));
    EXPECT_EQ(stream.GetMemory().size(), 9u);
    EXPECT_EQ(std::string(stream.GetMemory().begin(), stream.GetMemory().end()),
              ByteString({'4', '2', 0, 'h', 0, 'i', 0, 0, 0}));

    // Longer than the historic 1024-byte buffer: written whole, never cut or overrun.
    std::string longText(3000, 'z');
    // Opening for writing again discards the 9 bytes from before, which is why the next size is
    // 3001.
    stream.OpenMemoryForWrite();
    ASSERT_TRUE(stream.WriteF("%s", longText.c_str()));
    EXPECT_EQ(stream.GetMemory().size(), 3001u);
    ASSERT_TRUE(stream.WriteString("100%d"));
    EXPECT_EQ(stream.GetMemory().size(), 3007u) << "text is written verbatim";
}

TEST(FileStream, SeekAndSkip)
{
    std::string bytes = "0123456789";
    CFileStream stream;
    stream.OpenMemoryForRead(bytes.data(), 10);
    EXPECT_EQ(stream.Seek(4), 4u);
    EXPECT_EQ(stream.Skip(3), 7u);
    // Eight back from 7 would be before the start. The move is refused as a whole and not clipped
    // to 0, so the read below still finds '7'.
    EXPECT_EQ(stream.Skip(-8), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(stream.GetPosition(), 7u) << "a failed move leaves the position";
    char c = 0;
    stream.Read(&c, 1);
    EXPECT_EQ(c, '7');
}

TEST(FileStream, RecordRoundTripAndVersions)
{
    CTempFolder folder;
    SSampleRecord record;
    // Every value differs from the member's default, so a field lost on the way cannot pass
    // unnoticed. 2.5 is exact in binary and can be compared directly.
    record.nValue = -7;
    record.bFlag = true;
    record.dReal = 2.5;
    record.name = "Castle";
    CFileStream stream;
    ASSERT_TRUE(stream.Open("r.bin", "wb"));
    record.Write(stream);
    stream.Close();

    // The packed bytes are the file's bytes, and packing what was unpacked gives them again.
    std::string fileBytes = folder.ReadBytes("r.bin");
    DWORD nSize = STREAM_GetPackedSize(record);
    // An assertion, because the buffers below are sized by this number.
    ASSERT_EQ(nSize, fileBytes.size());
    std::vector<BYTE> packed(nSize);
    STREAM_PackToBuffer(record, packed.data(), nSize);
    EXPECT_EQ(std::string(packed.begin(), packed.end()), fileBytes);

    SSampleRecord copy;
    ASSERT_TRUE(STREAM_UnpackFromBuffer(copy, packed.data(), nSize));
    EXPECT_EQ(copy.nValue, -7);
    EXPECT_TRUE(copy.bFlag);
    EXPECT_EQ(copy.dReal, 2.5);
    EXPECT_EQ(copy.name, "Castle");
    std::vector<BYTE> again(nSize);
    STREAM_PackToBuffer(copy, again.data(), nSize);
    EXPECT_EQ(again, packed);

    // Three bytes fewer cut the name to "Cast" without a terminator, so the failure comes from the
    // last field.
    EXPECT_FALSE(STREAM_UnpackFromBuffer(copy, packed.data(), nSize - 3)) << "short bytes";
    int32_t badVersion[2] = {3, 0};
    EXPECT_FALSE(STREAM_UnpackFromBuffer(copy, badVersion, sizeof(badVersion)));
    // A complete version 1 record of eight bytes; only the value is replaced in the copy.
    int32_t oldVersion[2] = {1, 99};
    ASSERT_TRUE(STREAM_UnpackFromBuffer(copy, oldVersion, sizeof(oldVersion)));
    EXPECT_EQ(copy.nValue, 99);
}

TEST(FileStream, ResolvesWindowsPathsCaseInsensitively)
{
    CTempFolder folder;
    folder.WriteBytes("data/cmn/x.txt", "hello");
    CFileStream stream;
    ASSERT_TRUE(stream.Open("Data\\Cmn\\X.TXT", "rb"));
    EXPECT_EQ(stream.GetSize(), 5u);
    stream.Close();
    // A new file in a folder that exists under another spelling lands in that folder.
    ASSERT_TRUE(stream.Open("DATA\\CMN\\new.bin", "wb"));
    stream.Close();
    // Looks under the existing lower-case spelling; where case matters, a second folder named DATA
    // would fail here.
    EXPECT_TRUE(std::filesystem::exists(folder.File("data/cmn/new.bin")));
}

TEST(FileStream, FileTimes)
{
    CTempFolder folder;
    folder.WriteBytes("t.bin", "x");
    CFileStream stream;
    ASSERT_TRUE(stream.Open("t.bin", "rb"));
    FILETIME lastWrite;
    // Null is accepted for the two times that are not wanted.
    ASSERT_TRUE(stream.GetFileTime(nullptr, nullptr, &lastWrite));
    // FILETIME counts 100 ns steps from 1601, so one unit of the high half is about 429 seconds,
    // fine enough for a rough lower bound.
    EXPECT_GT(lastWrite.dwHighDateTime, 0x01D00000u) << "after 2015";
}
