// Animated cursor files: what the writer makes reads back whole; files written by other tools
// (icon frames, palettes, masks, no sequence) read too; broken files fail without reading past
// their end.
#include "platform/AniCursor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Builds small cursors in memory and checks CAniCursor in both directions: frames and steps go
// through Write to bytes and back through Read, while hand-laid icon files and damaged copies go
// to Read alone. MakeTwoFrameCursor gives the common sample, and the damage tests find chunks in
// its written bytes with Find and overwrite single fields with Put32. A frame's pixels add y * 16
// + x to the base colour, so they all differ only while frames stay at most 16 pixels wide.
SAniFrame MakeFrame(int32_t nWidth, int32_t nHeight, uint32_t nColour, int32_t nHotX, int32_t nHotY)
{
    SAniFrame frame;
    frame.nWidth = nWidth;
    frame.nHeight = nHeight;
    frame.nHotSpotX = nHotX;
    frame.nHotSpotY = nHotY;
    for (int32_t y = 0; y < nHeight; ++y)
        for (int32_t x = 0; x < nWidth; ++x)
            // A transparent corner, and colours that differ by position, to catch flipped rows.
            frame.aPixels.push_back(x == 0 && y == 0 ? 0u
                                                     : (0xFF000000u | nColour) + static_cast<uint32_t>(y * 16 + x));
    return frame;
}

// Odd widths, unequal sizes and hot spots on the frames' edges make padding mistakes and swapped
// fields show. Three steps over two frames keep step and frame numbers apart, and the default rate
// of 10 matches no step's own rate.
CAniCursor MakeTwoFrameCursor()
{
    CAniCursor ani;
    ani.AddFrame(MakeFrame(5, 3, 0x102030, 1, 2));
    ani.AddFrame(MakeFrame(9, 7, 0x405060, 8, 0));
    ani.AddStep(0, 6);
    ani.AddStep(1, 12);
    ani.AddStep(0, 3);
    ani.SetDefaultRate(10);
    return ani;
}

// A failed write marks the test as failed but does not stop it; the caller goes on with whatever
// bytes there are.
std::vector<BYTE> WrittenBytes(const CAniCursor& ani)
{
    std::vector<BYTE> aBytes;
    EXPECT_TRUE(ani.Write(aBytes));
    return aBytes;
}

// Stores n low byte first, as RIFF files do. The position is not checked, so nAt + 4 must not
// exceed the size.
void Put32(std::vector<BYTE>& a, size_t nAt, uint32_t n)
{
    for (int i = 0; i < 4; ++i)
        a[nAt + i] = static_cast<BYTE>(n >> (8 * i));
}

// Scans byte by byte, not chunk by chunk, so the first match wins even if it lies inside a chunk's
// data. Adding 4 to the result gives the chunk's size field, adding 8 its data.
size_t Find(const std::vector<BYTE>& a, const char* pTag)
{
    for (size_t i = 0; i + 4 <= a.size(); ++i)
        if (std::memcmp(a.data() + i, pTag, 4) == 0)
            return i;
    ADD_FAILURE() << "no " << pTag;
    return 0;
}

// Builders for files laid out the way other tools write them.
struct SBytes
{
    std::vector<BYTE> a;
    SBytes& Tag(const char* p)
    {
        a.insert(a.end(), p, p + 4);
        return *this;
    }
    SBytes& U16(uint32_t n)
    {
        a.push_back(static_cast<BYTE>(n));
        a.push_back(static_cast<BYTE>(n >> 8));
        return *this;
    }
    // The low half goes first, which together with U16 makes four little-endian bytes.
    SBytes& U32(uint32_t n) { return U16(n & 0xFFFF).U16(n >> 16); }
    SBytes& Bytes(const std::vector<BYTE>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return *this;
    }
    SBytes& Chunk(const char* p, const std::vector<BYTE>& body)
    {
        // The size counts the body alone; the pad byte that brings an odd body to an even length
        // is left out of it.
        Tag(p).U32(static_cast<uint32_t>(body.size())).Bytes(body);
        if (body.size() & 1)
            a.push_back(0);
        return *this;
    }
};

// A 4 x 2 icon (type 1) at 1 bit per pixel: colour 1 is white, the mask hides the last column.
std::vector<BYTE> MonochromeIcon(BYTE nRowBits)
{
    // The header's height of 4 is twice the picture's 2 rows, because an icon's bitmap counts its
    // colour rows and mask rows together.
    SBytes dib;
    dib.U32(40).U32(4).U32(4).U16(1).U16(1).U32(0).U32(0).U32(0).U32(0).U32(2).U32(0);
    dib.U32(0x000000).U32(0xFFFFFF); // palette
    dib.U32(nRowBits).U32(nRowBits); // colour rows, 4-byte stride
    dib.U32(0x10).U32(0x10);         // mask rows: column 3 transparent
    SBytes icon;
    icon.U16(0).U16(1).U16(1);
    icon.a.insert(icon.a.end(), {4, 2, 2, 0});
    // The bitmap starts at byte 22, after the 6-byte directory header and its single 16-byte
    // entry.
    icon.U16(1).U16(1).U32(static_cast<uint32_t>(dib.a.size())).U32(22).Bytes(dib.a);
    return icon.a;
}
} // namespace

TEST(AniCursor, WrittenCursorReadsBackFramesStepsAndHotSpots)
{
    CAniCursor written = MakeTwoFrameCursor();
    std::vector<BYTE> aBytes = WrittenBytes(written);
    CAniCursor read;
    ASSERT_TRUE(read.Read(aBytes.data(), aBytes.size())) << read.GetReadError();
    ASSERT_EQ(read.GetFrameCount(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        const SAniFrame& a = written.GetFrame(i);
        const SAniFrame& b = read.GetFrame(i);
        EXPECT_EQ(b.nWidth, a.nWidth);
        EXPECT_EQ(b.nHeight, a.nHeight);
        EXPECT_EQ(b.nHotSpotX, a.nHotSpotX);
        EXPECT_EQ(b.nHotSpotY, a.nHotSpotY);
        EXPECT_EQ(b.aPixels, a.aPixels) << "frame " << i;
    }
    ASSERT_EQ(read.GetStepCount(), 3u);
    EXPECT_EQ(read.GetStepFrame(1), 1u);
    EXPECT_EQ(read.GetStepFrame(2), 0u);
    EXPECT_EQ(read.GetStepRate(0), 6u);
    EXPECT_EQ(read.GetStepRate(1), 12u);
    EXPECT_EQ(read.GetDefaultRate(), 10u);
    EXPECT_TRUE(read.IsAnimated());

    // Equal bytes from a second write also cover what is not compared above, such as the third
    // step's rate.
    std::vector<BYTE> aAgain;
    ASSERT_TRUE(read.Write(aAgain));
    EXPECT_EQ(aAgain, aBytes);
}

TEST(AniCursor, StepsFollowTheRatesAndRepeat)
{
    CAniCursor ani = MakeTwoFrameCursor(); // 100 ms, 200 ms, 50 ms
    // Rates count sixtieths of a second, so 6, 12 and 3 end the steps at 100, 300 and 350 ms. The
    // moment a step ends belongs to the next one, and the last case is 1000 whole rounds plus 120
    // ms, which falls in step 1.
    struct
    {
        DWORD nMs;
        size_t nStep;
    } const aCases[] = {{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {349, 2}, {350, 0}, {350 * 1000 + 120, 1}};
    for (const auto& c : aCases)
        EXPECT_EQ(ani.GetStepAt(c.nMs), c.nStep) << c.nMs << " ms";
    CAniCursor still;
    still.AddFrame(MakeFrame(2, 2, 0, 0, 0));
    // A lone step with rate 0 leaves no time to count through, yet step 0 must still come out.
    still.AddStep(0, 0);
    EXPECT_FALSE(still.IsAnimated());
    EXPECT_EQ(still.GetStepAt(12345), 0u);
}

TEST(AniCursor, IconFramesWithPaletteMaskAndNoSequenceRead)
{
    SBytes anih;
    // With only the icon bit set and no rate chunk either, step 1 has to take frame 1 and the
    // header's rate of 7.
    anih.U32(36).U32(2).U32(2).U32(0).U32(0).U32(0).U32(0).U32(7).U32(1); // no sequence flag
    SBytes frames;
    frames.Tag("fram").Chunk("icon", MonochromeIcon(0x80)).Chunk("icon", MonochromeIcon(0x40));
    SBytes info;
    // Three bytes of text force a pad byte, and this list stands before the header, so the reader
    // must skip a chunk it does not need and land on the even offset behind it.
    info.Tag("INFO").Chunk("INAM", {'x', 0, 0});
    SBytes body;
    body.Tag("ACON").Chunk("LIST", info.a).Chunk("anih", anih.a).Chunk("LIST", frames.a);
    SBytes file;
    file.Chunk("RIFF", body.a);

    CAniCursor ani;
    ASSERT_TRUE(ani.Read(file.a.data(), file.a.size())) << ani.GetReadError();
    ASSERT_EQ(ani.GetFrameCount(), 2u);
    ASSERT_EQ(ani.GetStepCount(), 2u);
    EXPECT_EQ(ani.GetStepFrame(1), 1u);
    EXPECT_EQ(ani.GetStepRate(1), 7u) << "the header's rate for every step";
    const SAniFrame& frame = ani.GetFrame(1);
    EXPECT_EQ(frame.nWidth, 4);
    EXPECT_EQ(frame.nHeight, 2);
    EXPECT_EQ(frame.nHotSpotX, 2) << "an icon's hot spot is its centre";
    EXPECT_EQ(frame.nHotSpotY, 1);
    EXPECT_EQ(frame.aPixels[0], 0xFF000000u);
    EXPECT_EQ(frame.aPixels[1], 0xFFFFFFFFu) << "bit 0x40 is the second pixel";
    EXPECT_EQ(frame.aPixels[3], 0u) << "the mask hides the last column";
    // Index 4 starts the second row of a frame 4 pixels wide; row bits 0x80 make that pixel white.
    EXPECT_EQ(ani.GetFrame(0).aPixels[4], 0xFFFFFFFFu);
}

TEST(AniCursor, BrokenFilesFailCleanly)
{
    const std::vector<BYTE> aGood = WrittenBytes(MakeTwoFrameCursor());
    size_t nAnih = Find(aGood, "anih") + 8;
    size_t nIcon = Find(aGood, "icon") + 8;
    // The first frame's bitmap header, behind a directory that holds one picture.
    size_t nBitmap = nIcon + 22;
    struct
    {
        const char* pName;
        size_t nAt;
        uint32_t nValue;
    } const aCases[] = {
        {"RIFF size past the end", 4, 0x7FFFFFF0},
        {"frame count larger than the file", nAnih + 4, 1000},
        {"frame count zero", nAnih + 4, 0},
        {"step count larger than the rate chunk", nAnih + 8, 4},
        {"huge step count", nAnih + 8, 0xFFFFFFFF},
        {"frames that are not icons", nAnih + 32, 2},
        {"chunk size past the end", Find(aGood, "rate") + 4, 0xFFFFFFF0},
        {"sequence names a missing frame", Find(aGood, "seq ") + 8, 2},
        {"picture size past the frame", nIcon + 6 + 8, 0xFFFFFF00},
        {"picture offset past the frame", nIcon + 6 + 12, 0x7FFFFFFF},
        {"bitmap header size past the frame", nBitmap, 100000},
        {"bitmap wider than a cursor", nBitmap + 4, 100000},
        {"bitmap taller than its bytes", nBitmap + 8, 200},
        {"unknown colour depth", nBitmap + 12, 1 | (7u << 16)},
        {"compressed bitmap", nBitmap + 16, 1},
    };
    for (const auto& c : aCases)
    {
        // Each case damages one 32-bit field of a fresh copy, so a refusal comes from that field
        // alone.
        std::vector<BYTE> aBytes = aGood;
        Put32(aBytes, c.nAt, c.nValue);
        CAniCursor ani;
        EXPECT_FALSE(ani.Read(aBytes.data(), aBytes.size())) << c.pName;
        EXPECT_FALSE(ani.GetReadError().empty()) << c.pName;
        // Frames read before the fault was met must not stay behind.
        EXPECT_EQ(ani.GetFrameCount(), 0u) << c.pName;
    }
}

TEST(AniCursor, EveryTruncationFails)
{
    const std::vector<BYTE> aGood = WrittenBytes(MakeTwoFrameCursor());
    for (size_t nLength = 0; nLength < aGood.size(); ++nLength)
    {
        // Cut as it stands, and cut with the RIFF size made to agree, so the inner checks are met.
        std::vector<BYTE> aCut(aGood.begin(), aGood.begin() + nLength);
        CAniCursor ani;
        EXPECT_FALSE(ani.Read(aCut.data(), aCut.size())) << nLength;
        // From 12 bytes on there is room for the tag, the size and the form type, so Put32 stays
        // inside the copy and nLength - 8 cannot wrap.
        if (nLength >= 12)
        {
            Put32(aCut, 4, static_cast<uint32_t>(nLength - 8));
            EXPECT_FALSE(ani.Read(aCut.data(), aCut.size())) << "fixed RIFF size, " << nLength;
        }
    }
    CAniCursor ani;
    EXPECT_FALSE(ani.Read(nullptr, 100));
    EXPECT_FALSE(ani.ReadFile("no such cursor.ani"));
}

TEST(AniCursor, WriterRefusesWhatItCannotWrite)
{
    std::vector<BYTE> aBytes;
    CAniCursor empty;
    EXPECT_FALSE(empty.Write(aBytes));
    CAniCursor badStep;
    badStep.AddFrame(MakeFrame(2, 2, 0, 0, 0));
    // The only frame is number 0, so step 1 names one that does not exist.
    badStep.AddStep(1, 5);
    EXPECT_FALSE(badStep.Write(aBytes));
    CAniCursor badFrame;
    SAniFrame frame = MakeFrame(2, 2, 0, 0, 0);
    // Leaves three pixels for a 2 x 2 frame.
    frame.aPixels.pop_back();
    badFrame.AddFrame(frame);
    badFrame.AddStep(0, 5);
    EXPECT_FALSE(badFrame.Write(aBytes));
}
