#include "ui/MyImage.h"

#include "foundation/Rect2i.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>
#include <vector>

namespace
{
const DWORD FORMATS[] = {IMAGE_FORMAT_P8,       IMAGE_FORMAT_P8A8,   IMAGE_FORMAT_R5G6B5,
                         IMAGE_FORMAT_X1R5G5B5, IMAGE_FORMAT_B8G8R8, IMAGE_FORMAT_B8G8R8A8};

int BytesOf(DWORD nFormat)
{
    return static_cast<int>(CMyImage::GetBPPForImageFormat(nFormat) / 8);
}

// Two-pixel sources, one per format: pixel A is an ordinary colour, pixel B the colour key
// (8 and 24 bits) or a second colour. Palette: 1 = red 200, green 100, blue 50; 7 = 10, 20, 30.
void MakeSource(CMyImage& image, DWORD nFormat)
{
    static const std::vector<BYTE> pixels[] = {
        {1, 7}, {1, 128, 7, 255}, {}, {}, {50, 100, 200, 255, 0, 255}, {50, 100, 200, 128, 10, 20, 30, 255}};
    int nIndex = 0;
    while (FORMATS[nIndex] != nFormat)
        ++nIndex;
    int nBytes = BytesOf(nFormat);
    image.Create(1, 2, 2 * nBytes, nFormat);
    if (!pixels[nIndex].empty())
        memcpy(image.m_pPixels, pixels[nIndex].data(), 2 * nBytes);
    image.SetPalette(new DWORD[256](), true);
    image.m_pPalette[1] = 0x003264C8;
    image.m_pPalette[7] = 0x001E140A;
    image.m_dwColorKey = nFormat == IMAGE_FORMAT_P8 ? 7 : 0x00FF00FF;
}

// The destination's starting pixel, per format.
std::vector<BYTE> DestPixel(DWORD nFormat)
{
    switch (nFormat)
    {
    case IMAGE_FORMAT_P8:
        return {3};
    case IMAGE_FORMAT_R5G6B5:
        return {0x0A, 0xA5}; // red 20, green 40, blue 10
    case IMAGE_FORMAT_X1R5G5B5:
        return {0x8A, 0x52}; // red 20, green 20, blue 10
    case IMAGE_FORMAT_B8G8R8:
        return {80, 160, 240};
    case IMAGE_FORMAT_B8G8R8A8:
        return {80, 160, 240, 77};
    default:
        return {0, 0};
    }
}

std::vector<BYTE> Repeat(const std::vector<BYTE>& pixel, int n)
{
    std::vector<BYTE> out;
    for (int i = 0; i < n; ++i)
        out.insert(out.end(), pixel.begin(), pixel.end());
    return out;
}

struct SBlitCase
{
    int32_t nStyle;
    DWORD nSrc;
    DWORD nDst;
    std::vector<BYTE> expected; // destination bytes of pixel A then pixel B
};

// Every style and pair the blitter handles, with the exact result of drawing pixels A and B over
// the destination pixel. Style 4 runs with the image key disabled (the key applies all the
// same), style 8 with it enabled and opacity 0.5; the palette-blend table is all zero.
const SBlitCase BLIT_CASES[] = {
    {0, 5, 5, {0x01, 0x07}},
    {0, 5, 15, {0x26, 0xCB, 0xA3, 0x08}},
    {0, 5, 20, {0x86, 0x65, 0x43, 0x04}},
    {0, 5, 25, {0x32, 0x64, 0xC8, 0x1E, 0x14, 0x0A}},
    {0, 5, 30, {0x32, 0x64, 0xC8, 0xFF, 0x1E, 0x14, 0x0A, 0xFF}},
    {0, 25, 15, {0x26, 0xCB, 0x1F, 0xF8}},
    {0, 25, 20, {0x86, 0x65, 0x1F, 0x7C}},
    {0, 25, 25, {0x32, 0x64, 0xC8, 0xFF, 0x00, 0xFF}},
    {0, 25, 30, {0x32, 0x64, 0xC8, 0xFF, 0xFF, 0x00, 0xFF, 0xFF}},
    {0, 30, 25, {0x32, 0x64, 0xC8, 0x0A, 0x14, 0x1E}},
    {0, 30, 30, {0x32, 0x64, 0xC8, 0x80, 0x0A, 0x14, 0x1E, 0xFF}},
    {4, 5, 5, {0x01, 0x03}},
    {4, 5, 15, {0x26, 0xCB, 0x0A, 0xA5}},
    {4, 5, 20, {0x86, 0x65, 0x8A, 0x52}},
    {4, 5, 25, {0x32, 0x64, 0xC8, 0x50, 0xA0, 0xF0}},
    {4, 5, 30, {0x32, 0x64, 0xC8, 0xFF, 0x50, 0xA0, 0xF0, 0x4D}},
    {4, 25, 15, {0x26, 0xCB, 0x0A, 0xA5}},
    {4, 25, 20, {0x86, 0x65, 0x8A, 0x52}},
    {4, 25, 25, {0x32, 0x64, 0xC8, 0x50, 0xA0, 0xF0}},
    {4, 25, 30, {0x32, 0x64, 0xC8, 0xFF, 0x50, 0xA0, 0xF0, 0x4D}},
    {6, 10, 5, {0x00, 0x00}},
    {6, 10, 15, {0x08, 0xB4, 0x83, 0x08}},
    {6, 10, 20, {0x08, 0x5A, 0x43, 0x04}},
    {6, 10, 25, {0x40, 0x81, 0xDB, 0x1D, 0x13, 0x09}},
    {6, 10, 30, {0x40, 0x81, 0xDB, 0xFF, 0x1D, 0x13, 0x09, 0xFF}},
    {6, 30, 15, {0x08, 0xB4, 0x81, 0x18}},
    {6, 30, 20, {0x08, 0x5A, 0x41, 0x0C}},
    {6, 30, 25, {0x40, 0x81, 0xDB, 0x09, 0x13, 0x1D}},
    {6, 30, 30, {0x40, 0x81, 0xDB, 0xFF, 0x09, 0x13, 0x1D, 0xFF}},
    {8, 5, 5, {0x00, 0x03}},
    {8, 5, 25, {0x40, 0x81, 0xDB, 0x50, 0xA0, 0xF0}},
    {8, 5, 30, {0x40, 0x81, 0xDB, 0xFF, 0x50, 0xA0, 0xF0, 0x4D}},
    {8, 25, 25, {0x40, 0x81, 0xDB, 0x50, 0xA0, 0xF0}},
    {8, 25, 30, {0x40, 0x81, 0xDB, 0xFF, 0x50, 0xA0, 0xF0, 0x4D}},
    {8, 30, 25, {0x48, 0x90, 0xE5, 0x2D, 0x5A, 0x87}},
    {8, 30, 30, {0x48, 0x90, 0xE5, 0x4D, 0x2D, 0x5A, 0x87, 0x4D}},
};

void DrawCase(const SBlitCase& c, bool bMirrored, std::vector<BYTE>& dest, HRESULT& hr)
{
    CMyImage image;
    MakeSource(image, c.nSrc);
    image.m_bColorKeyEnabled = c.nStyle == DRAW_STYLE_TRANSLUCENT;
    dest = Repeat(DestPixel(c.nDst), 2);
    float fOpacity = 0.5f;
    hr = image.Draw(dest.data(), c.nDst, static_cast<int32_t>(dest.size()), 0, 0, 2, 1, c.nStyle + (bMirrored ? 1 : 0),
                    &fOpacity);
}
} // namespace

TEST(BlitTest, EveryStyleAndPairGivesExactPixels)
{
    for (const SBlitCase& c : BLIT_CASES)
    {
        SCOPED_TRACE(testing::Message() << "style " << c.nStyle << " " << c.nSrc << " -> " << c.nDst);
        std::vector<BYTE> dest;
        HRESULT hr;
        DrawCase(c, false, dest, hr);
        ASSERT_EQ(hr, S_OK);
        EXPECT_EQ(dest, c.expected);

        // Mirrored: the same pixels in reverse order (8-bit to 8-bit copies only unmirrored).
        DrawCase(c, true, dest, hr);
        if (c.nStyle == DRAW_STYLE_COPY && c.nSrc == IMAGE_FORMAT_P8 && c.nDst == IMAGE_FORMAT_P8)
        {
            EXPECT_EQ(hr, E_NOTIMPL);
            continue;
        }
        ASSERT_EQ(hr, S_OK);
        int n = BytesOf(c.nDst);
        std::vector<BYTE> reversed(c.expected.begin() + n, c.expected.end());
        reversed.insert(reversed.end(), c.expected.begin(), c.expected.begin() + n);
        EXPECT_EQ(dest, reversed);
    }
}

TEST(BlitTest, StretchedDrawsRepeatEachPixel)
{
    for (const SBlitCase& c : BLIT_CASES)
    {
        // 32-bit copies stretch only into 32 bits, and translucent 32-bit sources do not scale.
        if (c.nSrc == IMAGE_FORMAT_B8G8R8A8 &&
            (c.nStyle == DRAW_STYLE_TRANSLUCENT || (c.nStyle == DRAW_STYLE_COPY && c.nDst != IMAGE_FORMAT_B8G8R8A8)))
            continue;
        SCOPED_TRACE(testing::Message() << "style " << c.nStyle << " " << c.nSrc << " -> " << c.nDst);
        CMyImage image;
        MakeSource(image, c.nSrc);
        image.m_bColorKeyEnabled = c.nStyle == DRAW_STYLE_TRANSLUCENT;
        std::vector<BYTE> dest = Repeat(DestPixel(c.nDst), 4);
        float fOpacity = 0.5f;
        ASSERT_EQ(image.Draw2(dest.data(), c.nDst, static_cast<int32_t>(dest.size()), 0, 0, 2, 1, 0, 0, 4, 1, c.nStyle,
                              &fOpacity),
                  S_OK);
        int n = BytesOf(c.nDst);
        std::vector<BYTE> a(c.expected.begin(), c.expected.begin() + n), b(c.expected.begin() + n, c.expected.end());
        std::vector<BYTE> expected = Repeat(a, 2);
        std::vector<BYTE> bb = Repeat(b, 2);
        expected.insert(expected.end(), bb.begin(), bb.end());
        EXPECT_EQ(dest, expected);
    }
}

// The 16-bit alpha mix rounds differently in the same-size and the scaled blitter: the same-size
// one truncates its two terms apart, the scaled one truncates their sum. Each channel of this
// pixel lands one step of its field apart under the two, so the results show which mix ran.
TEST(BlitTest, SixteenBitAlphaMixOfScaledDrawsTruncatesOnce)
{
    struct SCase
    {
        DWORD nDst;
        WORD nDest;   // red 3, green 4, blue 5 in the format's fields
        WORD nDraw;   // same size: red 111, green 71 (79 in 5 bits), blue 47, packed
        WORD nScaled; // stretched or shrunk: red 112, green 72 (80), blue 48, packed
    };
    const SCase cases[] = {
        {IMAGE_FORMAT_R5G6B5, 0x1885, 0x6A25, 0x7246},
        {IMAGE_FORMAT_X1R5G5B5, 0x0C85, 0x3525, 0x3946},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "format " << c.nDst);
        // Two equal pixels: red 201, green 129, blue 57, alpha 128.
        CMyImage image;
        image.Create(1, 2, 8, IMAGE_FORMAT_B8G8R8A8);
        const BYTE pixels[] = {57, 129, 201, 128, 57, 129, 201, 128};
        memcpy(image.m_pPixels, pixels, sizeof(pixels));

        std::vector<WORD> same(2, c.nDest);
        ASSERT_EQ(image.Draw(reinterpret_cast<BYTE*>(same.data()), c.nDst, 4, 0, 0, 2, 1, DRAW_STYLE_ALPHA, nullptr),
                  S_OK);
        EXPECT_EQ(same, std::vector<WORD>(2, c.nDraw));
        // Draw2 at the same size hands over to Draw.
        std::vector<WORD> handedOver(2, c.nDest);
        ASSERT_EQ(image.Draw2(reinterpret_cast<BYTE*>(handedOver.data()), c.nDst, 4, 0, 0, 2, 1, 0, 0, 2, 1,
                              DRAW_STYLE_ALPHA, nullptr),
                  S_OK);
        EXPECT_EQ(handedOver, std::vector<WORD>(2, c.nDraw));

        std::vector<WORD> stretched(4, c.nDest);
        ASSERT_EQ(image.Draw2(reinterpret_cast<BYTE*>(stretched.data()), c.nDst, 8, 0, 0, 2, 1, 0, 0, 4, 1,
                              DRAW_STYLE_ALPHA, nullptr),
                  S_OK);
        EXPECT_EQ(stretched, std::vector<WORD>(4, c.nScaled));
        std::vector<WORD> shrunk(2, c.nDest);
        ASSERT_EQ(image.Draw2(reinterpret_cast<BYTE*>(shrunk.data()), c.nDst, 4, 0, 0, 2, 1, 0, 0, 1, 1,
                              DRAW_STYLE_ALPHA_MIRRORED, nullptr),
                  S_OK);
        EXPECT_EQ(shrunk, (std::vector<WORD>{c.nScaled, c.nDest}));
    }
}

TEST(BlitTest, UnhandledStylesAndPairsDrawNothing)
{
    std::set<std::tuple<int32_t, DWORD, DWORD>> handled;
    for (const SBlitCase& c : BLIT_CASES)
        handled.insert({c.nStyle, c.nSrc, c.nDst});
    for (int32_t nStyle = 0; nStyle <= 11; ++nStyle)
        for (DWORD nSrc : FORMATS)
            for (DWORD nDst : FORMATS)
            {
                if (handled.count({nStyle & ~1, nSrc, nDst}) && nStyle != 2 && nStyle != 3 && nStyle <= 9)
                    continue;
                CMyImage image;
                image.Create(1, 2, 8, nSrc);
                std::vector<BYTE> dest(8, 0x5A);
                float fOpacity = 1.0f;
                HRESULT hr = image.Draw(dest.data(), nDst, 8, 0, 0, 2, 1, nStyle, &fOpacity);
                bool bTranslucent = nStyle == 8 || nStyle == 9;
                bool bTranslucentSource =
                    nSrc == IMAGE_FORMAT_P8 || nSrc == IMAGE_FORMAT_B8G8R8 || nSrc == IMAGE_FORMAT_B8G8R8A8;
                EXPECT_EQ(hr, bTranslucent && !bTranslucentSource ? E_FAIL : E_NOTIMPL)
                    << nStyle << " " << nSrc << " -> " << nDst;
                EXPECT_EQ(dest, std::vector<BYTE>(8, 0x5A));
            }
    // A translucent 8-bit image into 16 bits is refused.
    CMyImage indexed;
    MakeSource(indexed, IMAGE_FORMAT_P8);
    std::vector<BYTE> dest(4, 0);
    float fOpacity = 0.5f;
    EXPECT_EQ(indexed.Draw(dest.data(), IMAGE_FORMAT_R5G6B5, 4, 0, 0, 2, 1, DRAW_STYLE_TRANSLUCENT, &fOpacity),
              E_NOTIMPL);
    // Scaled 32-bit copies: stretching only into 32 bits, shrinking not at all.
    CMyImage wide;
    wide.Create(1, 4, 16, IMAGE_FORMAT_B8G8R8A8);
    std::vector<BYTE> row(64, 0);
    EXPECT_EQ(wide.Draw2(row.data(), IMAGE_FORMAT_B8G8R8, 64, 0, 0, 4, 1, 0, 0, 8, 1, 0, nullptr), E_NOTIMPL);
    EXPECT_EQ(wide.Draw2(row.data(), IMAGE_FORMAT_B8G8R8A8, 64, 0, 0, 4, 1, 0, 0, 2, 1, 0, nullptr), E_NOTIMPL);
    EXPECT_EQ(wide.Draw2(row.data(), IMAGE_FORMAT_B8G8R8A8, 64, 0, 0, 4, 1, 0, 0, 8, 1, 0, nullptr), S_OK);
    EXPECT_EQ(wide.Draw2(row.data(), IMAGE_FORMAT_B8G8R8, 64, 0, 0, 4, 1, 0, 0, 4, 1, 0, nullptr), S_OK);
}

TEST(BlitTest, KeyRulesOfStylesFourAndEight)
{
    CMyImage image;
    MakeSource(image, IMAGE_FORMAT_P8); // pixel B is index 7, the key
    std::vector<BYTE> dest = {3, 3};
    float fOpacity = 0.5f;
    // Style 8 with the key disabled blends the key pixel too (into index 0 of the zero table).
    ASSERT_EQ(image.Draw(dest.data(), IMAGE_FORMAT_P8, 2, 0, 0, 2, 1, DRAW_STYLE_TRANSLUCENT, &fOpacity), S_OK);
    EXPECT_EQ(dest, (std::vector<BYTE>{0, 0}));
    // A full-opacity draw of 24 bits into 32: (s x 255) >> 8 and alpha 255.
    CMyImage b24;
    MakeSource(b24, IMAGE_FORMAT_B8G8R8);
    std::vector<BYTE> d32(8, 0);
    fOpacity = 1.0f;
    ASSERT_EQ(b24.Draw(d32.data(), IMAGE_FORMAT_B8G8R8A8, 8, 0, 0, 1, 1, DRAW_STYLE_TRANSLUCENT, &fOpacity), S_OK);
    EXPECT_EQ(d32, (std::vector<BYTE>{49, 99, 199, 255, 0, 0, 0, 0}));
}

TEST(BlitTest, ArgumentChecks)
{
    CMyImage image;
    image.Create(4, 4, 12, IMAGE_FORMAT_B8G8R8);
    std::vector<BYTE> dest(300, 0);
    EXPECT_EQ(image.Draw(dest.data(), IMAGE_FORMAT_B8G8R8, 15, 0, 0, 5, 5, 0, nullptr), E_INVALIDARG);
    EXPECT_EQ(image.Draw2(dest.data(), IMAGE_FORMAT_B8G8R8, 15, 0, 0, 4, 4, 0, 0, 0, 4, 0, nullptr), S_OK);
    CMyImage ten;
    ten.Create(10, 10, 30, IMAGE_FORMAT_B8G8R8);
    std::vector<BYTE> big(20 * 20 * 3, 0);
    EXPECT_EQ(ten.Draw2(big.data(), IMAGE_FORMAT_B8G8R8, 60, 0, 0, 10, 10, 0, 0, 20, 5, 0, nullptr), E_NOTIMPL);
    EXPECT_EQ(ten.Draw2(big.data(), IMAGE_FORMAT_B8G8R8, 60, 0, 0, 10, 10, 0, 0, 10, 20, 0, nullptr), S_OK);
    EXPECT_EQ(ten.Draw2(big.data(), IMAGE_FORMAT_B8G8R8, 60, 0, 0, 10, 10, 0, 0, 10, 5, 0, nullptr), S_OK);
}

TEST(BlitTest, StretchRunsAndShrinkSamples)
{
    // An 8-bit row whose index is its column shows which source column each pixel took.
    auto indexRow = [](int n)
    {
        auto image = std::make_unique<CMyImage>();
        image->Create(1, n, n, IMAGE_FORMAT_P8);
        image->SetPalette(new DWORD[256](), true);
        for (int i = 0; i < n; ++i)
            image->m_pPixels[i] = static_cast<BYTE>(i);
        return image;
    };
    auto three = indexRow(3);
    std::vector<BYTE> dest(8, 0xEE);
    ASSERT_EQ(three->Draw2(dest.data(), IMAGE_FORMAT_P8, 8, 0, 0, 3, 1, 0, 0, 8, 1, 0, nullptr), S_OK);
    EXPECT_EQ(dest, (std::vector<BYTE>{0, 0, 1, 1, 1, 2, 2, 2})); // runs 2, 3, 3
    ASSERT_EQ(three->Draw2(dest.data(), IMAGE_FORMAT_P8, 8, 0, 0, 3, 1, 0, 0, 8, 1, 1, nullptr), S_OK);
    EXPECT_EQ(dest, (std::vector<BYTE>{2, 2, 1, 1, 1, 0, 0, 0})); // last column takes the first run

    auto hundred = indexRow(100);
    std::vector<BYTE> half(50, 0xEE);
    ASSERT_EQ(hundred->Draw2(half.data(), IMAGE_FORMAT_P8, 50, 0, 0, 100, 1, 0, 0, 50, 1, 0, nullptr), S_OK);
    std::vector<BYTE> expected = {0};
    for (int c = 1; c <= 97; c += 2)
        expected.push_back(static_cast<BYTE>(c));
    EXPECT_EQ(half, expected);
    ASSERT_EQ(hundred->Draw2(half.data(), IMAGE_FORMAT_P8, 50, 0, 0, 100, 1, 0, 0, 50, 1, 1, nullptr), S_OK);
    for (BYTE& c : expected)
        c = static_cast<BYTE>(97 - c); // e - 1 - c with e = 98
    EXPECT_EQ(half, expected);

    // Rows stretch the same way: a 2 x 2 picture doubled in both directions.
    CMyImage square;
    square.Create(2, 2, 6, IMAGE_FORMAT_B8G8R8);
    for (int i = 0; i < 12; ++i)
        square.m_pPixels[i] = static_cast<BYTE>(i + 1);
    std::vector<BYTE> big(4 * 12, 0);
    ASSERT_EQ(square.Draw2(big.data(), IMAGE_FORMAT_B8G8R8, 12, 0, 0, 2, 2, 0, 0, 4, 4, 0, nullptr), S_OK);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(big[y * 12 + x * 3], square.m_pPixels[(y / 2) * 6 + (x / 2) * 3]) << x << "," << y;
}

TEST(BlitTest, MirroredCopyOf32BitsInto24)
{
    CMyImage image;
    image.Create(1, 3, 12, IMAGE_FORMAT_B8G8R8A8);
    for (int i = 0; i < 12; ++i)
        image.m_pPixels[i] = static_cast<BYTE>(i + 1);
    std::vector<BYTE> dest(9, 0);
    ASSERT_EQ(image.Draw(dest.data(), IMAGE_FORMAT_B8G8R8, 9, 0, 0, 3, 1, DRAW_STYLE_COPY_MIRRORED, nullptr), S_OK);
    EXPECT_EQ(dest, (std::vector<BYTE>{9, 10, 11, 5, 6, 7, 1, 2, 3}));
}

TEST(BlitTest, BlendAndBlendBlack)
{
    CMyImage w20;
    w20.Create(1, 2, 4, IMAGE_FORMAT_X1R5G5B5);
    WORD start = static_cast<WORD>(20 << 10 | 10 << 5 | 31);
    memcpy(w20.m_pPixels, &start, 2);
    memcpy(w20.m_pPixels + 2, &start, 2);
    ASSERT_EQ(w20.Blend(0x00FF0000 /* blue */, 0.5f, 0, 0, 1, 1), S_OK);
    // t = 127, k = 128: red (20 x 128) >> 5 = 80, green (10 x 128) >> 5 = 40,
    // blue (31 x 128) >> 5 + (255 x 127) >> 8 = 124 + 126 = 250; packed back 10, 5, 31.
    EXPECT_EQ(w20.GetPixel(0, 0), static_cast<DWORD>(10 << 10 | 5 << 5 | 31));
    EXPECT_EQ(w20.GetPixel(1, 0), start);
    EXPECT_EQ(w20.Blend(0, 0.5f, 0, 0, 0, 1), E_INVALIDARG);

    CMyImage b32;
    b32.Create(1, 1, 4, IMAGE_FORMAT_B8G8R8A8);
    b32.m_pPixels[0] = 100;
    b32.m_pPixels[1] = 200;
    b32.m_pPixels[2] = 50;
    b32.m_pPixels[3] = 9;
    ASSERT_EQ(b32.BlendBlack(0.25f, 0, 0, 1, 1), S_OK);
    // k = 255 - 63 = 192.
    EXPECT_EQ(b32.GetPixel(0, 0),
              static_cast<DWORD>(9u << 24 | ((50 * 192) >> 8) << 16 | ((200 * 192) >> 8) << 8 | ((100 * 192) >> 8)));
    ASSERT_EQ(b32.Blend(0x000000FF, 1.0f, 0, 0, 1, 1), S_OK);
    EXPECT_EQ(b32.GetPixel(0, 0), 0x09FE0000u); // red (255 x 255) >> 8 = 254, others 0

    CMyImage p8;
    p8.Create(1, 1, 4, IMAGE_FORMAT_P8);
    EXPECT_EQ(p8.BlendBlack(0.5f, 0, 0, 1, 1), S_OK); // left as it is
}

TEST(BlitTest, RectangleFormsMatchTheEdgeForms)
{
    CMyImage image;
    image.Create(2, 2, 6, IMAGE_FORMAT_B8G8R8);
    for (int i = 0; i < 12; ++i)
        image.m_pPixels[i] = static_cast<BYTE>(10 * i + 5);
    std::vector<BYTE> a(4 * 12, 0), b(4 * 12, 0);
    CRect2i src(0, 0, 2, 2), dest(1, 1, 4, 4);
    ASSERT_EQ(image.Draw2(a.data(), IMAGE_FORMAT_B8G8R8, 12, &src, &dest, DRAW_STYLE_COPY_MIRRORED, nullptr), S_OK);
    ASSERT_EQ(image.Draw2(b.data(), IMAGE_FORMAT_B8G8R8, 12, 0, 0, 2, 2, 1, 1, 4, 4, 1, nullptr), S_OK);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, std::vector<BYTE>(48, 0));
    CRect2i whole(0, 0, 2, 2), empty(1, 1, 1, 2);
    EXPECT_EQ(image.BlendBlack(1.0f, &whole), S_OK);
    EXPECT_EQ(image.GetPixel(1, 1), 0u);
    EXPECT_EQ(image.Blend(0xFFFFFF, 0.5f, &empty), E_INVALIDARG);
}

namespace
{
// Repeatable bytes of a row test (game code draws from its random streams).
BYTE RowTestByte(int32_t i, int32_t nSeed)
{
    uint32_t n = static_cast<uint32_t>(i) * 2654435761u + static_cast<uint32_t>(nSeed) * 40503u;
    n ^= n >> 13;
    return static_cast<BYTE>(n * 2246822519u >> 24);
}

DWORD RowTestMix(DWORD s, DWORD d, DWORD a)
{
    DWORD out = 0xFF000000u;
    for (int nShift = 0; nShift < 24; nShift += 8)
        out |= (((s >> nShift & 0xFF) * a + (d >> nShift & 0xFF) * (255 - a)) >> 8) << nShift;
    return out;
}

DWORD RowTestPixel(const CMyImage& image, int32_t x)
{
    const BYTE* p = image.m_pPixels + x * BytesOf(image.m_nFormat);
    DWORD n = p[0] | p[1] << 8 | p[2] << 16;
    return image.m_nFormat == IMAGE_FORMAT_B8G8R8A8 ? n | static_cast<DWORD>(p[3]) << 24 : n;
}
} // namespace

// Into a 32-bit buffer, the busiest styles run many pixels at a time (four, and eight where the
// processor can): over rows of every length up to 21, forwards, mirrored and stretched twice, each pixel is still the
// one-pixel formula's: per-pixel alpha from 32 bits, and from 24 bits the copy, the key and the constant opacity (its
// key's pixels left alone).
TEST(BlitTest, WholeRowsGiveEachPixelsOwnResult)
{
    const int32_t STYLES[] = {DRAW_STYLE_ALPHA, DRAW_STYLE_COPY, DRAW_STYLE_COLORKEY, DRAW_STYLE_TRANSLUCENT};
    const DWORD KEY = 0x00FF00FF;
    for (int32_t nStyle : STYLES)
        for (int32_t nWidth = 1; nWidth <= 21; ++nWidth)
            for (int32_t nForm = 0; nForm < 3; ++nForm) // forwards, mirrored, stretched
            {
                SCOPED_TRACE(testing::Message() << "style " << nStyle << " width " << nWidth << " form " << nForm);
                const DWORD nFormat = nStyle == DRAW_STYLE_ALPHA ? IMAGE_FORMAT_B8G8R8A8 : IMAGE_FORMAT_B8G8R8;
                CMyImage image;
                image.Create(1, nWidth, nWidth * BytesOf(nFormat), nFormat);
                for (int32_t i = 0; i < nWidth * BytesOf(nFormat); ++i)
                    image.m_pPixels[i] = RowTestByte(i, nStyle + nWidth);
                for (int32_t x = 1; x < nWidth; x += 3) // every third pixel the key
                    if (nFormat == IMAGE_FORMAT_B8G8R8)
                        memcpy(image.m_pPixels + x * 3, "\xFF\x00\xFF", 3);
                image.m_dwColorKey = KEY;
                image.m_bColorKeyEnabled = nStyle == DRAW_STYLE_TRANSLUCENT;
                const int32_t nOut = nForm == 2 ? 2 * nWidth : nWidth;
                std::vector<BYTE> dest(static_cast<size_t>(nOut) * 4);
                for (size_t i = 0; i < dest.size(); ++i)
                    dest[i] = RowTestByte(static_cast<int32_t>(i), 99);
                const std::vector<BYTE> before = dest;
                const float fOpacity = 0.5f;
                const HRESULT hr = nForm == 2 ? image.Draw2(dest.data(), IMAGE_FORMAT_B8G8R8A8, nOut * 4, 0, 0, nWidth,
                                                            1, 0, 0, nOut, 1, nStyle, &fOpacity)
                                              : image.Draw(dest.data(), IMAGE_FORMAT_B8G8R8A8, nOut * 4, 0, 0, nWidth,
                                                           1, nStyle + (nForm == 1 ? 1 : 0), &fOpacity);
                ASSERT_EQ(hr, S_OK);
                for (int32_t x = 0; x < nOut; ++x)
                {
                    const int32_t nSrcX = nForm == 1 ? nWidth - 1 - x : (nForm == 2 ? x / 2 : x);
                    const DWORD s = RowTestPixel(image, nSrcX);
                    DWORD d;
                    memcpy(&d, before.data() + x * 4, 4);
                    DWORD expected = d;
                    if (nStyle == DRAW_STYLE_ALPHA)
                        expected = RowTestMix(s, d, s >> 24);
                    else if (nStyle == DRAW_STYLE_COPY)
                        expected = s | 0xFF000000u;
                    else if (s != KEY)
                        expected = nStyle == DRAW_STYLE_COLORKEY ? s | 0xFF000000u : RowTestMix(s, d, 127);
                    DWORD actual;
                    memcpy(&actual, dest.data() + x * 4, 4);
                    EXPECT_EQ(actual, expected) << "pixel " << x;
                }
            }
}
