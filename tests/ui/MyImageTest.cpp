/*
 * Exercises CMyImage through files and memory blocks whose exact bytes the tests choose, so that
 * each expected pixel can be worked out by hand. Bitmaps come from an SBmpLayout that MakeBmp
 * turns into bytes. These go either into a CTempFolder, to be opened by bare name, or straight to
 * the memory loader through LoadBytes. Refusal tests start from a good file and bend one field
 * with PutLE, then expect an error code and, for most bitmap cases, an image without pixels.
 * Saving is checked by loading the result again or by comparing file bytes. Two readings of a
 * pixel run through it all: GetPixel gives the stored value, GetPixelColor a colour as 0x00BBGGRR,
 * looked up in the palette where there is one.
 */
#include "ui/MyImage.h"

#include "foundation/FileStream.h"
#include "support/TempFolder.h"
#include "ui/ImageFiles.h"
#include "ui/JpegDecode.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Takes ints so that the tables can hold plain literals; each is narrowed to a byte, so values
// must stay within 0 to 255.
std::vector<uint8_t> Row(std::initializer_list<int> bytes)
{
    // The round brackets pick the iterator-range constructor, which does the narrowing from int
    // without a cast per element.
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Hands the string's own buffer to the loader without a copy. A temporary from MakeBmp may be
// passed directly, since it lives until the whole call expression ends.
HRESULT LoadBytes(CMyImage& image, const std::string& bytes)
{
    return image.LoadBmpFromMemory(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), "test.bmp");
}
} // namespace

// Format 0 doubles as the answer for an unsupported pixel layout in FormatTables, so no real
// format may take that value.
TEST(MyImageTest, FreshImageIsEmpty)
{
    CMyImage image;
    EXPECT_EQ(image.m_nFormat, 0u);
    EXPECT_EQ(image.m_pPixels, nullptr);
    EXPECT_EQ(image.m_pPalette, nullptr);
    EXPECT_FALSE(image.m_bColorKeyEnabled);
    EXPECT_FALSE(image.m_bOwnsPalette);
}

// Both lookups answer 0 for what they do not know: format 7 and a depth of 12 bits. The masks
// matter only at 16 bits, where red at 0x7C00 means 5-5-5 and red at 0xF800 means 5-6-5; the other
// depths are found with masks of zero.
TEST(MyImageTest, FormatTables)
{
    EXPECT_EQ(CMyImage::GetBPPForImageFormat(IMAGE_FORMAT_P8), 8u);
    EXPECT_EQ(CMyImage::GetBPPForImageFormat(IMAGE_FORMAT_P8A8), 16u);
    EXPECT_EQ(CMyImage::GetBPPForImageFormat(IMAGE_FORMAT_R5G6B5), 16u);
    EXPECT_EQ(CMyImage::GetBPPForImageFormat(IMAGE_FORMAT_X1R5G5B5), 16u);
    EXPECT_EQ(CMyImage::GetBPPForImageFormat(IMAGE_FORMAT_B8G8R8), 24u);
    EXPECT_EQ(CMyImage::GetBPPForImageFormat(IMAGE_FORMAT_B8G8R8A8), 32u);
    EXPECT_EQ(CMyImage::GetBPPForImageFormat(7), 0u);
    EXPECT_EQ(CMyImage::GetImageFormatForPixelFormat(16, 0x7C00, 0x03E0, 0x001F), IMAGE_FORMAT_X1R5G5B5);
    EXPECT_EQ(CMyImage::GetImageFormatForPixelFormat(16, 0xF800, 0x07E0, 0x001F), IMAGE_FORMAT_R5G6B5);
    EXPECT_EQ(CMyImage::GetImageFormatForPixelFormat(8, 0, 0, 0), IMAGE_FORMAT_P8);
    EXPECT_EQ(CMyImage::GetImageFormatForPixelFormat(24, 0, 0, 0), IMAGE_FORMAT_B8G8R8);
    EXPECT_EQ(CMyImage::GetImageFormatForPixelFormat(32, 0, 0, 0), IMAGE_FORMAT_B8G8R8A8);
    EXPECT_EQ(CMyImage::GetImageFormatForPixelFormat(12, 0, 0, 0), 0u);
}

// One file per depth, all written before the first load. Layout rows are listed from the top of
// the picture down, so row 0 here is y = 0 in the checks even though a positive height stores the
// bottom row first.
TEST(MyImageTest, LoadsBitmapsOfEveryDepth)
{
    CTempFolder folder;
    SBmpLayout layout8;
    layout8.nBitCount = 8;
    layout8.nColorsUsed = 4; // fewer than 256: the palette is still read from right after the header
    layout8.palette = {0x000000, 0x0000FF, 0x00FF00, 0x123456};
    layout8.nWidth = 3;
    layout8.rows = {Row({1, 2, 3}), Row({3, 3, 0})};
    folder.WriteBytes("p8.bmp", MakeBmp(layout8));

    SBmpLayout layout16;
    layout16.nBitCount = 16;
    // Without masks the words are taken as 5-6-5, as the program's own files hold them.
    layout16.rows = {Row({0x1F, 0x00, 0x00, 0xF8}), Row({0xE0, 0x07, 0x00, 0x00})};
    folder.WriteBytes("w16.bmp", MakeBmp(layout16));

    // Only the rows are set: the layout's defaults already describe a 2 x 2 picture of 24 bits.
    SBmpLayout layout24;
    layout24.rows = {Row({1, 2, 3, 4, 5, 6}), Row({7, 8, 9, 10, 11, 12})};
    folder.WriteBytes("b24.BMP", MakeBmp(layout24));

    SBmpLayout layout32;
    layout32.nBitCount = 32;
    layout32.rows = {Row({1, 2, 3, 4, 5, 6, 7, 8}), Row({9, 10, 11, 12, 13, 14, 15, 16})};
    folder.WriteBytes("b32.bmp", MakeBmp(layout32));

    CMyImage p8;
    ASSERT_EQ(p8.LoadBmp("p8.bmp"), S_OK);
    EXPECT_EQ(p8.m_nFormat, IMAGE_FORMAT_P8);
    // Three one-byte pixels are rounded up to a multiple of four.
    EXPECT_EQ(p8.m_nPitch, 4);
    EXPECT_TRUE(p8.m_bOwnsPalette);
    // GetPixel returns the index itself, while GetPixelColor below goes on to the palette: (2, 0)
    // holds index 3, whose entry is 0x123456.
    EXPECT_EQ(p8.GetPixel(0, 0), 1u);
    EXPECT_EQ(p8.GetPixel(2, 1), 0u);
    EXPECT_EQ(p8.GetPixelColor(2, 0), 0x123456u);
    EXPECT_EQ(p8.GetPixelColor(1, 0), 0x00FF00u);
    // The file brings four colours, but the image has a full table of 256 whose remaining entries
    // must be zero, so that a stray index reads black and not leftover memory.
    EXPECT_EQ(p8.m_pPalette[200], 0u);

    CMyImage w16;
    ASSERT_EQ(w16.LoadBmp("w16.bmp"), S_OK);
    EXPECT_EQ(w16.m_nFormat, IMAGE_FORMAT_R5G6B5);
    // Words are little-endian: the bytes 0x00, 0xF8 read as 0xF800, pure red in 5-6-5.
    EXPECT_EQ(w16.GetPixel(1, 0), 0xF800u);
    EXPECT_EQ(w16.GetPixel(0, 1), 0x07E0u);

    CMyImage b24;
    ASSERT_EQ(b24.LoadBmp("b24.bmp"), S_OK); // the resolver finds the upper-case spelling
    EXPECT_EQ(b24.m_nFormat, IMAGE_FORMAT_B8G8R8);
    // Two pixels of three bytes make 6, padded to 8; a reader that ignored the padding would start
    // the second row two bytes early.
    EXPECT_EQ(b24.m_nPitch, 8);
    // The first byte of a pixel is the lowest of the value, so 4, 5, 6 give 0x060504.
    // GetPixelColor swaps the outer two: 7, 8, 9 are blue, green, red and come back as 0x070809.
    EXPECT_EQ(b24.GetPixel(1, 0), 0x060504u);
    EXPECT_EQ(b24.GetPixelColor(0, 1), 0x070809u);

    CMyImage b32;
    ASSERT_EQ(b32.LoadBmp("b32.bmp"), S_OK);
    EXPECT_EQ(b32.m_nFormat, IMAGE_FORMAT_B8G8R8A8);
    EXPECT_EQ(b32.GetPixel(1, 1), 0x100F0E0Du);
    // Coordinates outside the picture read as 0 and touch no memory: one past the right edge, one
    // past the bottom, and a negative x.
    EXPECT_EQ(b32.GetPixel(2, 0), 0u);
    EXPECT_EQ(b32.GetPixel(0, 2), 0u);
    EXPECT_EQ(b32.GetPixel(-1, 0), 0u);
}

// Two kinds of refusal are kept apart: E_NOTIMPL for a file of a kind the loader does not handle,
// E_FAIL for one whose fields contradict each other or the size of the data.
TEST(MyImageTest, RefusesBadBitmaps)
{
    // Each case bends one field of a good 2 x 2 24-bit file (70 bytes).
    struct SCase
    {
        const char* pName;
        size_t nAt;     // field to overwrite (4 bytes), or the size to cut the file to
        int64_t nValue; // value written; -1: cut the file to nAt bytes
        HRESULT expected;
    };
    // The offsets are those of the bitmap headers: 10 pixel offset, 14 information header size, 18
    // width, 22 height, 28 bit count, 30 compression, 46 colours used. Several values sit just
    // over a limit: a header size of 57 ends at byte 71 of 70, and a cut to 69 loses only the last
    // byte. The height 0x80000000 has no positive counterpart in 32 bits, so it cannot simply be
    // negated.
    const SCase cases[] = {
        {"run-length", 30, 1, E_NOTIMPL},
        {"4 bits", 28, 4, E_NOTIMPL},
        {"top-down past the largest side", 22, -0x8001, E_FAIL},
        {"top-down of the most negative height", 22, 0x80000000, E_FAIL},
        {"information header past the end", 14, 70 - 14 + 1, E_FAIL},
        {"huge information header", 14, 0xFFFFFFF0, E_FAIL},
        {"zero width", 18, 0, E_FAIL},
        {"small info header", 14, 12, E_FAIL},
        {"too many colours", 46, 300, E_FAIL},
        {"offset past the end", 10, 4000, E_FAIL},
        {"offset inside headers", 10, 20, E_FAIL},
        {"huge height", 22, 0x7FFFFFF, E_FAIL},
        {"data past the end", 69, -1, E_FAIL},
        {"truncated header", 30, -1, E_FAIL},
    };
    const std::string good = MakeBmp(SBmpLayout());
    // 14 + 40 bytes of headers and two rows of 8. The offsets and cut sizes in the table hold only
    // for this size, so the test stops if it changes.
    ASSERT_EQ(good.size(), 70u);
    for (const SCase& c : cases)
    {
        std::string bytes = good;
        // -1 is taken as the mark for cutting and so cannot be a value to write. The bit count at
        // 28 gets two bytes, because four would run on into the compression field at 30.
        if (c.nValue == -1)
            bytes.resize(c.nAt);
        else
            PutLE(bytes, c.nAt, static_cast<uint64_t>(c.nValue), c.nAt == 28 ? 2 : 4);
        // A fresh image per case, so that a null pixel pointer afterwards shows this very load
        // left nothing behind.
        CMyImage image;
        EXPECT_EQ(LoadBytes(image, bytes), c.expected) << c.pName;
        EXPECT_EQ(image.m_pPixels, nullptr) << c.pName;
    }
    std::string notBitmap = good;
    notBitmap[0] = 'X';
    CMyImage image;
    EXPECT_EQ(LoadBytes(image, notBitmap), E_NOTIMPL);
    // The untouched file loads, which proves that the refusals above come from the bent fields. It
    // loads into the object that has just refused another file, so a failure must leave an image
    // usable.
    EXPECT_EQ(LoadBytes(image, good), S_OK);
}

// The headers that common editors write: a V4 or V5 information header, bit-field masks for 16-
// and 32-bit pictures, rows stored either way up.
TEST(MyImageTest, LoadsBitmapsWithLargerHeadersAndMasks)
{
    const std::vector<uint32_t> masks565 = {0xF800, 0x07E0, 0x001F};
    const std::vector<uint32_t> masks555 = {0x7C00, 0x03E0, 0x001F};
    struct SCase
    {
        const char* pName;
        int32_t nInfoSize;
        uint16_t nBitCount;
        std::vector<uint32_t> masks; // empty: no bit fields
        bool bTopDown;
        std::vector<std::vector<uint8_t>> rows; // top-down, as the picture shows them
        std::vector<DWORD> expected;            // GetPixel of (0, 0), (1, 0), (0, 1), (1, 1)
    };
    // Expected values follow from the rows. In the 5-5-5 cases the bytes 0x10, 0x42 are 0x4210,
    // with 16 in each channel: green becomes 16 * 2 + 1 = 33, giving 0x8430. In the 10-10-10 case
    // the last pixel is 0x20080200, with 512 of 1023 in each channel, which becomes 0x80 of 0xFF.
    const SCase cases[] = {
        {"565 in a V5 header",
         124,
         16,
         masks565,
         false,
         {Row({0x00, 0xF8, 0xE0, 0x07}), Row({0x1F, 0x00, 0x34, 0x12})},
         {0xF800, 0x07E0, 0x001F, 0x1234}},
        {"565 top-down",
         108,
         16,
         masks565,
         true,
         {Row({0x00, 0xF8, 0xE0, 0x07}), Row({0x1F, 0x00, 0x34, 0x12})},
         {0xF800, 0x07E0, 0x001F, 0x1234}},
        // 5-5-5 becomes 5-6-5: green widens to six bits, its top bit copied down.
        {"555 after a 40-byte header",
         40,
         16,
         masks555,
         false,
         {Row({0x00, 0x7C, 0xE0, 0x03}), Row({0x1F, 0x00, 0x10, 0x42})},
         {0xF800, 0x07E0, 0x001F, 0x8430}},
        {"555 in a V4 header, top-down",
         108,
         16,
         masks555,
         true,
         {Row({0x00, 0x7C, 0xE0, 0x03}), Row({0x1F, 0x00, 0x10, 0x42})},
         {0xF800, 0x07E0, 0x001F, 0x8430}},
        {"32-bit with alpha mask",
         124,
         32,
         {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
         false,
         {Row({1, 2, 3, 4, 5, 6, 7, 8}), Row({9, 10, 11, 12, 13, 14, 15, 16})},
         {0x04030201, 0x08070605, 0x0C0B0A09, 0x100F0E0D}},
        // Red in the low byte and no alpha: the channels are put in their places and made opaque.
        {"32-bit red first, top-down",
         124,
         32,
         {0x000000FF, 0x0000FF00, 0x00FF0000, 0},
         true,
         {Row({1, 2, 3, 4, 5, 6, 7, 8}), Row({9, 10, 11, 12, 13, 14, 15, 16})},
         {0xFF010203, 0xFF050607, 0xFF090A0B, 0xFF0D0E0F}},
        // A 10-bit channel is scaled down to 8 bits.
        {"32-bit 10-10-10",
         40,
         32,
         {0x3FF00000, 0x000FFC00, 0x000003FF},
         false,
         {Row({0xFF, 0x03, 0x00, 0x00, 0x00, 0xFC, 0x0F, 0x00}), Row({0x00, 0x00, 0xF0, 0x3F, 0x00, 0x02, 0x08, 0x20})},
         {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF808080}},
        // Without masks a V5 picture is read as it is stored; top-down rows stay as they are.
        {"24-bit V5 top-down",
         124,
         24,
         {},
         true,
         {Row({1, 2, 3, 4, 5, 6}), Row({7, 8, 9, 10, 11, 12})},
         {0x030201, 0x060504, 0x090807, 0x0C0B0A}},
        {"32-bit V4 without masks",
         108,
         32,
         {},
         false,
         {Row({1, 2, 3, 4, 5, 6, 7, 8}), Row({9, 10, 11, 12, 13, 14, 15, 16})},
         {0x04030201, 0x08070605, 0x0C0B0A09, 0x100F0E0D}},
    };
    for (const SCase& c : cases)
    {
        SBmpLayout layout;
        layout.nInfoSize = c.nInfoSize;
        layout.nBitCount = c.nBitCount;
        // 3 is the bitmap format's code for bit fields and 0 for plain pixels. The code has to
        // agree with the masks, as they are read only when it announces them.
        layout.nCompression = c.masks.empty() ? 0 : 3;
        layout.masks = c.masks;
        // A negative height marks rows stored top first. The expected pixels do not depend on it,
        // since the rows are given as seen in both cases.
        layout.nHeight = c.bTopDown ? -2 : 2;
        layout.rows = c.rows;
        CMyImage image;
        ASSERT_EQ(LoadBytes(image, MakeBmp(layout)), S_OK) << c.pName;
        // A 16-bit picture ends up as 5-6-5 whatever its masks were, so later code never meets
        // 5-5-5 from a bitmap loaded here.
        EXPECT_EQ(image.m_nFormat, c.nBitCount == 16   ? IMAGE_FORMAT_R5G6B5
                                   : c.nBitCount == 24 ? IMAGE_FORMAT_B8G8R8
                                                       : IMAGE_FORMAT_B8G8R8A8)
            << c.pName;
        // The sign of the file's height is gone after loading; a negative height kept here would
        // break every range check on y.
        EXPECT_EQ(image.m_nHeight, 2) << c.pName;
        EXPECT_EQ(image.GetPixel(0, 0), c.expected[0]) << c.pName;
        EXPECT_EQ(image.GetPixel(1, 0), c.expected[1]) << c.pName;
        EXPECT_EQ(image.GetPixel(0, 1), c.expected[2]) << c.pName;
        EXPECT_EQ(image.GetPixel(1, 1), c.expected[3]) << c.pName;
    }
}

// The palette begins where the declared header ends: at byte 54, 122 or 138 for the three sizes. A
// reader that assumed 40 bytes would take the rest of a longer header for colours.
TEST(MyImageTest, ReadsThePaletteAfterTheDeclaredHeader)
{
    for (int32_t nInfoSize : {40, 108, 124})
    {
        SBmpLayout layout;
        layout.nInfoSize = nInfoSize;
        layout.nBitCount = 8;
        layout.nColorsUsed = 3;
        layout.palette = {0x000000, 0x0000FF, 0x123456};
        layout.rows = {Row({1, 2}), Row({2, 0})};
        CMyImage image;
        ASSERT_EQ(LoadBytes(image, MakeBmp(layout)), S_OK) << nInfoSize;
        EXPECT_EQ(image.GetPixelColor(0, 0), 0x0000FFu) << nInfoSize;
        EXPECT_EQ(image.GetPixelColor(1, 0), 0x123456u) << nInfoSize;
        EXPECT_EQ(image.GetPixelColor(1, 1), 0u) << nInfoSize;

        // The same rows stored the other way up must give the same picture: index 1 at the top
        // left and index 2 below it.
        layout.nHeight = -2;
        CMyImage topDown;
        ASSERT_EQ(LoadBytes(topDown, MakeBmp(layout)), S_OK) << nInfoSize;
        EXPECT_EQ(topDown.GetPixel(0, 0), 1u) << nInfoSize;
        EXPECT_EQ(topDown.GetPixelColor(0, 1), 0x123456u) << nInfoSize;
    }
}

TEST(MyImageTest, RefusesBadBitFieldsAndHeaders)
{
    struct SCase
    {
        const char* pName;
        int32_t nInfoSize;
        uint16_t nBitCount;
        std::vector<uint32_t> masks;
        int64_t nDataOffset; // -1: after the headers
    };
    // Each case aims at one rule. In the mask with a gap, bit 0 is moved from blue to red, so
    // 0xF801 is broken in two but overlaps nothing. 0x1F0000 lies wholly above a 16-bit pixel. In
    // the last two the pixels are said to start at 54: with a 40-byte header that is where the 12
    // bytes of masks lie, and with a 124-byte header it is still inside the header, which ends at
    // 138.
    const SCase cases[] = {
        {"masks of zero", 124, 16, {0, 0, 0, 0}, -1},
        {"green mask of zero", 40, 32, {0xFF0000, 0, 0xFF}, -1},
        {"mask with a gap", 108, 16, {0xF801, 0x07E0, 0x001E}, -1},
        {"mask past 16 bits", 124, 16, {0x1F0000, 0x07E0, 0x001F}, -1},
        {"overlapping masks", 124, 32, {0xFFFF00, 0x00FFFF, 0xFF}, -1},
        {"alpha over red", 124, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF0000}, -1},
        {"masks after the header run into the pixels", 40, 16, {0xF800, 0x07E0, 0x001F}, 54},
        {"pixels inside the V5 header", 124, 24, {}, 54},
    };
    for (const SCase& c : cases)
    {
        SBmpLayout layout;
        layout.nInfoSize = c.nInfoSize;
        layout.nBitCount = c.nBitCount;
        layout.nCompression = c.masks.empty() ? 0 : 3;
        layout.masks = c.masks;
        layout.nDataOffset = c.nDataOffset;
        // Eight bytes cover two pixels at each depth in the table, so no case can fail merely for
        // want of pixel data.
        layout.rows = {Row({1, 2, 3, 4, 5, 6, 7, 8}), Row({9, 10, 11, 12, 13, 14, 15, 16})};
        CMyImage image;
        EXPECT_EQ(LoadBytes(image, MakeBmp(layout)), E_FAIL) << c.pName;
        EXPECT_EQ(image.m_pPixels, nullptr) << c.pName;
    }
    // An information header that claims more than the file holds.
    SBmpLayout v5;
    v5.nInfoSize = 124;
    std::string bytes = MakeBmp(v5);
    // The first size ends one byte past the file. The other two catch careless sums: 0x7FFFFFFF
    // plus the 14 bytes before it overflows a signed 32-bit number, and 0xFFFFFFFF reads as -1
    // when signed.
    for (uint64_t nInfoSize : {uint64_t(bytes.size() - 14 + 1), uint64_t(0x7FFFFFFF), uint64_t(0xFFFFFFFF)})
    {
        std::string bent = bytes;
        PutLE(bent, 14, nInfoSize, 4);
        CMyImage image;
        EXPECT_EQ(LoadBytes(image, bent), E_FAIL) << nInfoSize;
    }
    // The colour-plus-alpha pair still takes bottom-up pictures only.
    SBmpLayout colour;
    // Only the colour half is top-down; the alpha half is an ordinary 8-bit picture, so the
    // refusal is due to the height.
    colour.nHeight = -2;
    SBmpLayout alpha;
    alpha.nBitCount = 8;
    std::string c = MakeBmp(colour), a = MakeBmp(alpha);
    CMyImage pair;
    EXPECT_EQ(pair.LoadBmpWithAlphaFromMemory(reinterpret_cast<const BYTE*>(c.data()), c.size(),
                                              reinterpret_cast<const BYTE*>(a.data()), a.size(), "c", "a"),
              E_FAIL);
}

// The loader is asked for art.bmp throughout, which never exists. The format found tells which
// substitute was used: 24 bits from the JPEG, 32 bits from the MIF.
TEST(MyImageTest, MissingBitmapFallsBackToMifThenJpeg)
{
    CTempFolder folder;
    CMyImage missing;
    EXPECT_EQ(missing.LoadBmp("art.bmp"), E_FAIL);

    BYTE rgb[6] = {255, 0, 0, 255, 0, 0};
    BYTE* pJpeg = nullptr;
    size_t nJpeg = 0;
    ASSERT_TRUE(JPEG_EncodeRgb(rgb, 2, 1, 95, &pJpeg, &nJpeg));
    folder.WriteBytes("art.jpg", std::string(reinterpret_cast<char*>(pJpeg), nJpeg));
    // The encoder allocates its output with new[] and leaves it to the caller, so it is freed as
    // soon as the bytes are copied.
    delete[] pJpeg;
    CMyImage fromJpeg;
    ASSERT_EQ(fromJpeg.LoadBmp("art.bmp"), S_OK);
    EXPECT_EQ(fromJpeg.m_nFormat, IMAGE_FORMAT_B8G8R8);

    CMyImage small;
    small.Create(1, 1, 4, IMAGE_FORMAT_B8G8R8A8);
    // art.jpg is still in the folder, so getting 32 bits below shows that the MIF is tried before
    // the JPEG.
    ASSERT_EQ(small.Save("art.mif"), S_OK);
    CMyImage fromMif;
    ASSERT_EQ(fromMif.LoadBmp("art.bmp"), S_OK);
    EXPECT_EQ(fromMif.m_nFormat, IMAGE_FORMAT_B8G8R8A8);
}

// A picture of one flat colour keeps JPEG losses small, so that a single pixel can be checked
// against a narrow tolerance. The same bytes are then damaged in two ways.
TEST(MyImageTest, LoadsJpegEncodedByTheTest)
{
    CTempFolder folder;
    // Width 5: rows of 15 bytes, no rounding to 4.
    std::vector<BYTE> rgb;
    for (int i = 0; i < 5 * 4; ++i)
    {
        rgb.push_back(200);
        rgb.push_back(40);
        rgb.push_back(10);
    }
    BYTE* pJpeg = nullptr;
    size_t nJpeg = 0;
    ASSERT_TRUE(JPEG_EncodeRgb(rgb.data(), 5, 4, 100, &pJpeg, &nJpeg));
    std::string bytes(reinterpret_cast<char*>(pJpeg), nJpeg);
    delete[] pJpeg;
    // Written with an upper-case ending and opened with a lower-case one, so the name has to be
    // matched without regard to case.
    folder.WriteBytes("pic.JPG", bytes);

    CMyImage image;
    ASSERT_EQ(image.LoadBmp("pic.jpg"), S_OK);
    EXPECT_EQ(image.m_nWidth, 5);
    EXPECT_EQ(image.m_nHeight, 4);
    EXPECT_EQ(image.m_nPitch, 15);
    EXPECT_EQ(image.m_nFormat, IMAGE_FORMAT_B8G8R8);
    DWORD colour = image.GetPixelColor(3, 2); // 0x00BBGGRR, near red 200, green 40, blue 10
    // JPEG is lossy, so the channels are compared within 3 steps and not exactly.
    EXPECT_NEAR(static_cast<int>(colour & 0xFF), 200, 3);
    EXPECT_NEAR(static_cast<int>((colour >> 8) & 0xFF), 40, 3);
    EXPECT_NEAR(static_cast<int>((colour >> 16) & 0xFF), 10, 3);

    // A damaged file fails the load and the program goes on.
    std::string cut = bytes.substr(0, bytes.size() / 2);
    folder.WriteBytes("cut.jpg", cut);
    CMyImage broken;
    EXPECT_EQ(broken.LoadJpeg("cut.jpg"), E_FAIL);
    EXPECT_EQ(broken.m_pPixels, nullptr);
    // The first 20 bytes stay as they were, so the data still opens like a JPEG and the decoder
    // meets the damage only further in. Every seventh byte after that is overwritten.
    std::string garbage = bytes;
    for (size_t i = 20; i < garbage.size(); i += 7)
        garbage[i] = static_cast<char>(0xA5);
    folder.WriteBytes("garbage.jpg", garbage);
    EXPECT_EQ(broken.LoadJpeg("garbage.jpg"), E_FAIL);
    EXPECT_EQ(broken.LoadJpeg("none.jpg"), E_FAIL);
}

// Compares single members first, then saves the loaded image again and compares the two files. The
// second step catches a member that is written but not restored, even if no line here checks it.
TEST(MyImageTest, MifRoundTripsEveryMember)
{
    CTempFolder folder;
    CMyImage image;
    // Create takes height, width and pitch in that order: 2 rows of 3 pixels, 9 bytes each. MIF
    // keeps the pitch as given, without padding to 12.
    ASSERT_EQ(image.Create(2, 3, 9, IMAGE_FORMAT_B8G8R8), S_OK);
    // Eighteen distinct values, the largest 17 * 11 = 187, so a shifted or swapped row cannot go
    // unnoticed.
    for (int i = 0; i < 18; ++i)
        image.m_pPixels[i] = static_cast<BYTE>(i * 11);
    image.m_dwColorKey = 0x00FF00FF;
    image.m_bColorKeyEnabled = true;
    ASSERT_EQ(image.Save("a.mif"), S_OK);

    CMyImage back;
    ASSERT_EQ(back.LoadBmp("a.MIF"), S_OK);
    EXPECT_EQ(back.m_nWidth, 3);
    EXPECT_EQ(back.m_nHeight, 2);
    EXPECT_EQ(back.m_nPitch, 9);
    EXPECT_EQ(back.m_nFormat, IMAGE_FORMAT_B8G8R8);
    EXPECT_EQ(back.m_dwColorKey, 0x00FF00FFu);
    EXPECT_TRUE(back.m_bColorKeyEnabled);
    EXPECT_EQ(back.m_pPalette, nullptr);
    EXPECT_EQ(memcmp(back.m_pPixels, image.m_pPixels, 18), 0);
    ASSERT_EQ(back.Save("b.mif"), S_OK);
    EXPECT_EQ(folder.ReadBytes("a.mif"), folder.ReadBytes("b.mif"));

    // A palette image keeps its palette.
    CMyImage indexed;
    indexed.Create(1, 2, 4, IMAGE_FORMAT_P8);
    // The parentheses zero the table. Passing true gives the array to the image, so the test must
    // not delete it.
    indexed.SetPalette(new DWORD[256](), true);
    indexed.m_pPalette[9] = 0x00123456;
    indexed.m_pPixels[1] = 9;
    ASSERT_EQ(indexed.Save("p.mif"), S_OK);
    CMyImage indexedBack;
    ASSERT_EQ(indexedBack.LoadBmp("p.mif"), S_OK);
    EXPECT_EQ(indexedBack.GetPixelColor(1, 0), 0x123456u);
    ASSERT_EQ(indexedBack.Save("q.mif"), S_OK);
    EXPECT_EQ(folder.ReadBytes("p.mif"), folder.ReadBytes("q.mif"));
}

TEST(MyImageTest, MifReaderRefusesInconsistentRecords)
{
    CTempFolder folder;
    CMyImage image;
    // Gives a file of 46 bytes: 34 of fields and 12 of pixels, with no palette.
    image.Create(2, 2, 6, IMAGE_FORMAT_B8G8R8);
    image.Save("good.mif");
    std::string good = folder.ReadBytes("good.mif");
    // Offsets: version 0, owns 4, width 5, height 9, format 13, key 17, pitch 21, enabled 25,
    // palette count 26, pixel count 30, pixels 34.
    struct SCase
    {
        const char* pName;
        size_t nAt;
        uint32_t nValue;
    };
    // The wrong values lie close to the right ones where they can: a pitch of 5 where two 3-byte
    // pixels need 6, and a count of 11 where 2 rows of 6 make 12.
    const SCase cases[] = {
        {"version", 0, 2},
        {"pitch too small", 21, 5},
        {"count not height x pitch", 30, 11},
        {"palette count", 26, 3},
        {"unknown format", 13, 7},
        {"negative width", 5, 0xFFFFFFFF},
        {"count past the end", 30, 0x7FFFFFFF},
    };
    for (const SCase& c : cases)
    {
        std::string bad = good;
        // Each field bent here is four bytes wide. The two one-byte flags at 4 and 25 are left
        // alone, since a four-byte write there would spill into the next field.
        PutLE(bad, c.nAt, c.nValue, 4);
        folder.WriteBytes("bad.mif", bad);
        CMyImage back;
        EXPECT_EQ(back.LoadBmp("bad.mif"), E_FAIL) << c.pName;
    }
    // One byte short: the count still promises 12 pixel bytes and only 11 follow.
    folder.WriteBytes("short.mif", good.substr(0, good.size() - 1));
    CMyImage back;
    EXPECT_EQ(back.LoadBmp("short.mif"), E_FAIL);
}

TEST(MyImageTest, SavesBottomUpBitmaps)
{
    CTempFolder folder;
    CMyImage image;
    // One pixel per row: 3 bytes and one of padding, already the row size a bitmap needs.
    image.Create(2, 1, 4, IMAGE_FORMAT_B8G8R8);
    image.SetPixel(0, 0, 0x000000FF); // red on top
    image.SetPixel(0, 1, 0x00FF0000); // blue below
    ASSERT_EQ(image.Save("out.bmp"), S_OK);
    std::string bytes = folder.ReadBytes("out.bmp");
    // Headers of 54 bytes and two rows of 4.
    ASSERT_EQ(bytes.size(), 54u + 8u);
    EXPECT_EQ(bytes[10], 54);
    EXPECT_EQ(static_cast<uint8_t>(bytes[54]), 255);     // first file row is the bottom row: blue
    // The second row starts at 58. Pixels are stored blue, green, red, so red is two bytes in.
    EXPECT_EQ(static_cast<uint8_t>(bytes[58 + 2]), 255); // then red
    CMyImage back;
    ASSERT_EQ(back.LoadBmp("out.bmp"), S_OK);
    // Loading turns the rows over again, so red is back on top.
    EXPECT_EQ(back.GetPixelColor(0, 0), 0x0000FFu);
    EXPECT_EQ(back.GetPixelColor(0, 1), 0xFF0000u);

    CMyImage indexed;
    indexed.Create(1, 4, 4, IMAGE_FORMAT_P8);
    indexed.SetPalette(new DWORD[256](), true);
    indexed.m_pPalette[2] = 0x00010203;
    indexed.m_pPixels[3] = 2;
    ASSERT_EQ(indexed.Save("p.bmp"), S_OK);
    CMyImage indexedBack;
    ASSERT_EQ(indexedBack.LoadBmp("p.bmp"), S_OK);
    EXPECT_EQ(indexedBack.GetPixelColor(3, 0), 0x010203u);
}

// The alpha picture's 8-bit values are used as they are, not looked up as colours. Colour of 24
// bits gives 32-bit pixels, while an indexed picture keeps its index and palette and gains an
// alpha byte beside it.
TEST(MyImageTest, CombinesColourAndAlphaBitmaps)
{
    CTempFolder folder;
    SBmpLayout colour;
    colour.rows = {Row({1, 2, 3, 4, 5, 6}), Row({7, 8, 9, 10, 11, 12})};
    folder.WriteBytes("c.bmp", MakeBmp(colour));
    SBmpLayout alpha;
    alpha.nBitCount = 8;
    alpha.rows = {Row({100, 101}), Row({102, 103})};
    folder.WriteBytes("a.bmp", MakeBmp(alpha));

    CMyImage image;
    ASSERT_EQ(image.LoadBmpWithAlpha("c.bmp", "a.bmp"), S_OK);
    EXPECT_EQ(image.m_nFormat, IMAGE_FORMAT_B8G8R8A8);
    EXPECT_EQ(image.m_nPitch, 8);
    // Alpha 100 is 0x64 and goes on top of the bytes 3, 2, 1; at (1, 1) alpha 103 is 0x67.
    EXPECT_EQ(image.GetPixel(0, 0), 0x64030201u);
    EXPECT_EQ(image.GetPixel(1, 1), 0x670C0B0Au);

    SBmpLayout indexed;
    indexed.nBitCount = 8;
    indexed.palette = {0, 0x00AABBCC};
    indexed.rows = {Row({1, 0}), Row({0, 1})};
    folder.WriteBytes("i.bmp", MakeBmp(indexed));
    CMyImage withPalette;
    ASSERT_EQ(withPalette.LoadBmpWithAlpha("i.bmp", "a.bmp"), S_OK);
    EXPECT_EQ(withPalette.m_nFormat, IMAGE_FORMAT_P8A8);
    EXPECT_EQ(withPalette.m_nPitch, 4);
    // Index 1 in the low byte, alpha 100 in the high one, hence two bytes per pixel and a pitch of
    // 4.
    EXPECT_EQ(withPalette.GetPixel(0, 0), 0x6401u);
    EXPECT_EQ(withPalette.GetPixelColor(1, 1), 0xAABBCCu);

    // An alpha bitmap smaller than the colour one, or not 8 bits, is refused.
    SBmpLayout smallAlpha = alpha;
    smallAlpha.nWidth = 1;
    folder.WriteBytes("s.bmp", MakeBmp(smallAlpha));
    CMyImage refused;
    // The three refusals have different codes: a size that does not match, an alpha picture that
    // is not 8 bits, and one that cannot be found.
    EXPECT_EQ(refused.LoadBmpWithAlpha("c.bmp", "s.bmp"), E_FAIL);
    EXPECT_EQ(refused.LoadBmpWithAlpha("c.bmp", "c.bmp"), E_NOTIMPL);
    EXPECT_EQ(refused.LoadBmpWithAlpha("c.bmp", "none.bmp"), E_INVALIDARG);
}

TEST(MyImageTest, PixelWritesPerFormat)
{
    const DWORD colour = 0x00C08040; // red 0x40, green 0x80, blue 0xC0
    CMyImage w15, w20, b24, b32, p8;
    w15.Create(1, 1, 2, IMAGE_FORMAT_R5G6B5);
    w20.Create(1, 1, 2, IMAGE_FORMAT_X1R5G5B5);
    b24.Create(1, 1, 3, IMAGE_FORMAT_B8G8R8);
    b32.Create(1, 1, 4, IMAGE_FORMAT_B8G8R8A8);
    // The alpha byte is set beforehand to show that SetPixel writes the three colour bytes and
    // keeps it: the result is 0x774080C0.
    b32.m_pPixels[3] = 0x77;
    p8.Create(1, 1, 4, IMAGE_FORMAT_P8);
    EXPECT_EQ(w15.SetPixel(0, 0, colour), S_OK);
    // Low bits are cut off, not rounded: 8, 32 and 24 in 5-6-5 give 0x4418. With green cut to 16
    // as well, the 5-5-5 value is 0x2218.
    EXPECT_EQ(w15.GetPixel(0, 0), (0x40u >> 3) << 11 | (0x80u >> 2) << 5 | 0xC0u >> 3);
    w20.SetPixel(0, 0, colour);
    EXPECT_EQ(w20.GetPixel(0, 0), (0x40u >> 3) << 10 | (0x80u >> 3) << 5 | 0xC0u >> 3);
    b24.SetPixel(0, 0, colour);
    EXPECT_EQ(b24.GetPixel(0, 0), 0x4080C0u);
    b32.SetPixel(0, 0, colour);
    EXPECT_EQ(b32.GetPixel(0, 0), 0x774080C0u);
    EXPECT_EQ(b32.SetPixel(1, 0, colour), S_OK); // outside: ignored
    // An indexed picture has no place for a colour, so SetPixel fails and leaves the index alone;
    // SetIndex is the way to write one.
    EXPECT_EQ(p8.SetPixel(0, 0, colour), E_FAIL);
    EXPECT_EQ(p8.GetPixel(0, 0), 0u);
    p8.SetIndex(0, 0, 9);
    // x = 1 is outside the width of 1 but inside the pitch of 4, so the byte exists and can be
    // checked for an unwanted write.
    p8.SetIndex(1, 0, 9);
    EXPECT_EQ(p8.GetPixel(0, 0), 9u);
    EXPECT_EQ(p8.m_pPixels[1], 0);
}

TEST(MyImageTest, DrawLineAndReplaceColour)
{
    CMyImage image;
    image.Create(4, 6, 18, IMAGE_FORMAT_B8G8R8);
    image.DrawLine(0, 0, 5, 2, 0x0000FF);
    // Both end points, one point per column, the minor axis stepping as the error allows.
    const int expectedY[6] = {0, 0, 1, 1, 2, 2};
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 4; ++y)
            EXPECT_EQ(image.GetPixelColor(x, y), y == expectedY[x] ? 0x0000FFu : 0u) << x << "," << y;
    // The pairs are applied one after the other to the whole picture: red turns green, and that
    // green then turns into 0x123456. Swapping the pairs would leave the line green.
    image.ReplaceColors({{0x0000FF, 0x00FF00}, {0x00FF00, 0x123456}});
    EXPECT_EQ(image.GetPixelColor(5, 2), 0x123456u);
    EXPECT_EQ(image.GetPixelColor(5, 3), 0u);

    CMyImage indexed;
    indexed.Create(1, 2, 4, IMAGE_FORMAT_P8);
    indexed.SetPalette(new DWORD[256](), true);
    indexed.m_pPalette[4] = 0x00010203;
    indexed.m_pPixels[0] = indexed.m_pPixels[1] = 4;
    // In an indexed picture the palette entry is changed and the pixels keep index 4, so both of
    // them change colour at once.
    indexed.ReplaceColor(0x010203, 0x0A0B0C);
    EXPECT_EQ(indexed.GetPixelColor(0, 0), 0x0A0B0Cu);
    EXPECT_EQ(indexed.GetPixelColor(1, 0), 0x0A0B0Cu);
    EXPECT_EQ(indexed.m_pPixels[0], 4);

    // The sum of squared channel differences: 2 * 2 + 0 + 2 * 2 = 8. The blend below works per
    // channel too, halving 0x0A, 0x64 and 0x32 to 0x05, 0x32 and 0x19.
    EXPECT_EQ(CMyImage::GetColorDistanceSq(0x010203, 0x030201), 8u);
    EXPECT_EQ(CMyImage::LerpColor(0x000000, 0x0A6432, 0.5), 0x053219u);
}
