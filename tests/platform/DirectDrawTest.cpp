// The 2-D display surfaces held in memory, without a window to show them in: pixel formats per
// depth, blits between formats with stretching and clipping, colour fills, lost surfaces and
// their restoration, queued answers with and without waiting, palettes on 8-bit surfaces only,
// and text drawn through a device context.
#include "platform/DirectDraw.h"
#include "platform/GdiText.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Runs DirectDraw surfaces in memory with no window, starting each test in a 64 x 48 mode at 24
// bits. Tests make surfaces with OffScreen, colour them with Fill, copy between them and read
// single pixels back with PixelAt. A change of display mode loses the surfaces made before it, so
// tests that switch depth must restore the old ones or make new ones. The fixture owns what
// OffScreen returns and releases it before the DirectDraw object.
class DirectDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(DirectDrawCreateEx(nullptr, &m_pDD), DD_OK);
        ASSERT_EQ(m_pDD->SetCooperativeLevel(nullptr, DDSCL_NORMAL), DD_OK);
        ASSERT_EQ(m_pDD->SetDisplayMode(64, 48, 24, 0, 0), DD_OK);
    }
    void TearDown() override
    {
        for (IDirectDrawSurface7* pSurface : m_aSurfaces)
            pSurface->Release();
        PLAT_SafeRelease(m_pDD);
    }

    // With dwBits at 0 no pixel format is given and the surface takes that of the current display
    // mode; otherwise it has the depth asked for. Tests must not release the result, as TearDown
    // does so through m_aSurfaces.
    IDirectDrawSurface7* OffScreen(DWORD dwWidth, DWORD dwHeight, DWORD dwBits = 0)
    {
        DDSURFACEDESC2 desc;
        desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        desc.dwWidth = dwWidth;
        desc.dwHeight = dwHeight;
        desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
        if (dwBits)
        {
            desc.dwFlags |= DDSD_PIXELFORMAT;
            PLAT_PixelFormatForDepth(dwBits, desc.ddpfPixelFormat);
        }
        IDirectDrawSurface7* pSurface = nullptr;
        // This has to be an EXPECT, since the ASSERT macros return without a value and so need a
        // void function.
        EXPECT_EQ(m_pDD->CreateSurface(&desc, &pSurface, nullptr), DD_OK);
        if (pSurface)
            m_aSurfaces.push_back(pSurface);
        return pSurface;
    }

    // The pixel at (x, y) as 0x00RRGGBB, read under a lock.
    static DWORD PixelAt(IDirectDrawSurface7* pSurface, int x, int y)
    {
        DDSURFACEDESC2 desc;
        EXPECT_EQ(pSurface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), DD_OK);
        // Rows are lPitch bytes apart, which can be more than width times pixel size.
        const BYTE* p =
            static_cast<const BYTE*>(desc.lpSurface) + y * desc.lPitch + x * (desc.ddpfPixelFormat.dwRGBBitCount / 8);
        DWORD dwValue = 0;
        // Joins the bytes low one first without converting them, so the result is in the surface's
        // own format: pure green reads 0x00FF00 at 24 bits but 0x07E0 at 16, and an 8-bit surface
        // gives the index.
        for (DWORD i = 0; i < desc.ddpfPixelFormat.dwRGBBitCount / 8; ++i)
            dwValue |= static_cast<DWORD>(p[i]) << (8 * i);
        // A surface left locked would answer later blits as busy.
        pSurface->Unlock(nullptr);
        return dwValue;
    }

    // A null rectangle fills the whole surface, and dwValue must be in the surface's own pixel
    // format.
    static void Fill(IDirectDrawSurface7* pSurface, const RECT* pRect, DWORD dwValue)
    {
        DDBLTFX fx;
        fx.dwFillColor = dwValue;
        ASSERT_EQ(pSurface->Blt(pRect, nullptr, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
    }

    IDirectDraw7* m_pDD = nullptr;
    std::vector<IDirectDrawSurface7*> m_aSurfaces;
};
} // namespace

TEST_F(DirectDrawTest, EachDepthHasItsPixelFormatAndPitch)
{
    struct SCase
    {
        DWORD dwBits, dwRed, dwGreen, dwBlue;
        bool bPalettized;
        LONG lPitch; // of a 13-pixel row
    };
    // Pitches round up to a multiple of 4 bytes. Thirteen pixels take 13, 26, 39 and 52 bytes at
    // the four depths, which become 16, 28, 40 and 52.
    const SCase aCases[] = {{8, 0, 0, 0, true, 16},
                            {16, 0xF800, 0x07E0, 0x001F, false, 28},
                            {24, 0xFF0000, 0xFF00, 0xFF, false, 40},
                            {32, 0xFF0000, 0xFF00, 0xFF, false, 52}};
    for (const SCase& c : aCases)
    {
        ASSERT_EQ(m_pDD->SetDisplayMode(13, 5, c.dwBits, 0, 0), DD_OK) << c.dwBits;
        DDSURFACEDESC2 mode;
        ASSERT_EQ(m_pDD->GetDisplayMode(&mode), DD_OK);
        EXPECT_EQ(mode.dwWidth, 13u);
        EXPECT_EQ(mode.dwHeight, 5u);
        // Made anew in each round, after the mode change, so that it takes the depth just set.
        IDirectDrawSurface7* pSurface = OffScreen(13, 5);
        DDPIXELFORMAT format;
        ASSERT_EQ(pSurface->GetPixelFormat(&format), DD_OK);
        EXPECT_EQ(format.dwRGBBitCount, c.dwBits);
        EXPECT_EQ(format.dwRBitMask, c.dwRed);
        EXPECT_EQ(format.dwGBitMask, c.dwGreen);
        EXPECT_EQ(format.dwBBitMask, c.dwBlue);
        EXPECT_EQ((format.dwFlags & DDPF_PALETTEINDEXED8) != 0, c.bPalettized);
        EXPECT_EQ(pSurface->GetPitch(), c.lPitch) << c.dwBits;
    }
    // Neither a depth of 12 bits nor a width of zero makes a mode.
    EXPECT_EQ(m_pDD->SetDisplayMode(13, 5, 12, 0, 0), DDERR_INVALIDMODE);
    EXPECT_EQ(m_pDD->SetDisplayMode(0, 5, 24, 0, 0), DDERR_INVALIDMODE);
}

TEST_F(DirectDrawTest, BlitsConvertStretchAndStayInside)
{
    // A 2 x 2 picture of four colours stretched onto a 16-bit 4 x 4 surface.
    IDirectDrawSurface7* pSource = OffScreen(2, 2, 24);
    const DWORD aColours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    for (int i = 0; i < 4; ++i)
    {
        // The one-pixel square for colour i, going row by row: i = 2 gives column 0, row 1.
        RECT rc{i % 2, i / 2, i % 2 + 1, i / 2 + 1};
        Fill(pSource, &rc, aColours[i]);
    }
    IDirectDrawSurface7* pDest = OffScreen(4, 4, 16);
    ASSERT_EQ(pDest->Blt(nullptr, pSource, nullptr, DDBLT_WAIT, nullptr), DD_OK);
    // The four colours in 5-6-5 bits. Each source pixel covers a 2 x 2 block, so (3, 1) shows
    // entry 0 * 2 + 1, the green one.
    const DWORD aExpected16[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(PixelAt(pDest, x, y), aExpected16[(y / 2) * 2 + x / 2]) << x << "," << y;

    // A destination reaching outside is refused without a clipper and cut with one.
    RECT rcOutside{2, 2, 6, 6};
    EXPECT_EQ(pDest->Blt(&rcOutside, pSource, nullptr, 0, nullptr), DDERR_INVALIDRECT);
    IDirectDrawClipper* pClipper = nullptr;
    ASSERT_EQ(m_pDD->CreateClipper(0, &pClipper, nullptr), DD_OK);
    ASSERT_EQ(pDest->SetClipper(pClipper), DD_OK);
    // The surface keeps the clipper alive by its own reference.
    pClipper->Release();
    // Cleared first so that (1, 1), outside the rectangle, shows any stray write.
    Fill(pDest, nullptr, 0);
    ASSERT_EQ(pDest->Blt(&rcOutside, pSource, nullptr, 0, nullptr), DD_OK);
    EXPECT_EQ(PixelAt(pDest, 1, 1), 0u);
    // The scale stays at two to one when the copy is cut, so the visible 2 x 2 pixels all come
    // from the red source pixel. Squeezing the whole picture into them would make (3, 3) white.
    EXPECT_EQ(PixelAt(pDest, 2, 2), 0xF800u);
    EXPECT_EQ(PixelAt(pDest, 3, 3), 0xF800u); // the source's first quarter of the cut copy
    EXPECT_EQ(pDest->BltFast(0, 0, pSource, nullptr, 0), DDERR_BLTFASTCANTCLIP);

    // Colours cannot become indices of an unknown palette; indices copy as they are.
    ASSERT_EQ(m_pDD->SetDisplayMode(64, 48, 8, 0, 0), DD_OK);
    // The mode change lost pSource as well; unrestored, it would make the next blit fail as lost
    // and not for its format.
    ASSERT_EQ(m_pDD->RestoreAllSurfaces(), DD_OK);
    IDirectDrawSurface7* pIndexed = OffScreen(2, 2);
    EXPECT_EQ(pIndexed->Blt(nullptr, pSource, nullptr, 0, nullptr), DDERR_INVALIDPIXELFORMAT);
    IDirectDrawSurface7* pIndexed2 = OffScreen(2, 2);
    Fill(pIndexed, nullptr, 7);
    ASSERT_EQ(pIndexed2->BltFast(0, 0, pIndexed, nullptr, 0), DD_OK);
    EXPECT_EQ(PixelAt(pIndexed2, 1, 1), 7u);
}

TEST_F(DirectDrawTest, LostSurfacesRefuseUntilRestoredBlank)
{
    IDirectDrawSurface7* pA = OffScreen(4, 4);
    IDirectDrawSurface7* pB = OffScreen(4, 4);
    // The colour is there so that the check for a blank surface after Restore means something.
    Fill(pA, nullptr, 0x123456);
    m_pDD->LoseAllSurfaces();
    DDSURFACEDESC2 desc;
    EXPECT_EQ(pA->IsLost(), DDERR_SURFACELOST);
    EXPECT_EQ(pA->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), DDERR_SURFACELOST);
    EXPECT_EQ(pA->Blt(nullptr, pB, nullptr, DDBLT_WAIT, nullptr), DDERR_SURFACELOST);
    // Only pA comes back here; pB stays lost until RestoreAllSurfaces.
    ASSERT_EQ(pA->Restore(), DD_OK);
    // A lost source still refuses the copy.
    EXPECT_EQ(pA->Blt(nullptr, pB, nullptr, DDBLT_WAIT, nullptr), DDERR_SURFACELOST);
    EXPECT_EQ(PixelAt(pA, 0, 0), 0u);
    ASSERT_EQ(m_pDD->RestoreAllSurfaces(), DD_OK);
    EXPECT_EQ(pB->IsLost(), DD_OK);
    // A mode change loses every surface, as a real one does.
    ASSERT_EQ(m_pDD->SetDisplayMode(64, 48, 16, 0, 0), DD_OK);
    EXPECT_EQ(pA->IsLost(), DDERR_SURFACELOST);
}

TEST_F(DirectDrawTest, QueuedAnswersComeFirstAndWaitingSkipsTheBusyOnes)
{
    IDirectDrawSurface7* pA = OffScreen(4, 4);
    IDirectDrawSurface7* pB = OffScreen(4, 4);
    Fill(pB, nullptr, 0xABCDEF);
    // Answers are used up in order. The first blit does not wait and takes one busy answer; the
    // second waits past the next and returns the third, which leaves the queue empty.
    pA->QueueResults({DDERR_WASSTILLDRAWING, DDERR_WASSTILLDRAWING, DDERR_SURFACEBUSY});
    EXPECT_EQ(pA->Blt(nullptr, pB, nullptr, 0, nullptr), DDERR_WASSTILLDRAWING);
    // Waiting passes over the busy answer but not over another one.
    EXPECT_EQ(pA->Blt(nullptr, pB, nullptr, DDBLT_WAIT, nullptr), DDERR_SURFACEBUSY);
    EXPECT_EQ(pA->GetQueuedResultCount(), 0u);
    EXPECT_EQ(PixelAt(pA, 2, 2), 0u); // nothing was copied by the queued answers
    // With the queue empty the same blit is carried out for real.
    EXPECT_EQ(pA->Blt(nullptr, pB, nullptr, 0, nullptr), DD_OK);
    EXPECT_EQ(PixelAt(pA, 2, 2), 0xABCDEFu);
    // A locked surface is busy for blits, and unlocking twice is refused.
    DDSURFACEDESC2 desc;
    ASSERT_EQ(pA->Lock(nullptr, &desc, 0, nullptr), DD_OK);
    EXPECT_EQ(pA->Blt(nullptr, pB, nullptr, 0, nullptr), DDERR_SURFACEBUSY);
    EXPECT_EQ(pA->Unlock(nullptr), DD_OK);
    EXPECT_EQ(pA->Unlock(nullptr), DDERR_NOTLOCKED);
    RECT rcBad{3, 3, 5, 5};
    // The rectangle ends at 5 on a surface 4 pixels wide and high.
    EXPECT_EQ(pA->Lock(&rcBad, &desc, 0, nullptr), DDERR_INVALIDRECT);
}

TEST_F(DirectDrawTest, PalettesGoOnEightBitSurfacesOnly)
{
    PALETTEENTRY aEntries[256];
    // Red rises while blue falls, so an entry tells its index and a swap of the two channels
    // shows: entry 200 has red 200 and blue 55.
    for (int i = 0; i < 256; ++i)
        aEntries[i] = PALETTEENTRY{static_cast<BYTE>(i), 0, static_cast<BYTE>(255 - i), 0};
    IDirectDrawPalette* pPalette = nullptr;
    EXPECT_EQ(m_pDD->CreatePalette(DDPCAPS_8BIT, nullptr, &pPalette, nullptr), DDERR_INVALIDPARAMS);
    ASSERT_EQ(m_pDD->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, aEntries, &pPalette, nullptr), DD_OK);
    // Takes the 24-bit format of the mode set in SetUp, so it has no use for a palette.
    IDirectDrawSurface7* pRGB = OffScreen(2, 2);
    EXPECT_EQ(pRGB->SetPalette(pPalette), DDERR_NOTPALETTIZED);
    ASSERT_EQ(m_pDD->SetDisplayMode(64, 48, 8, 0, 0), DD_OK);
    IDirectDrawSurface7* pIndexed = OffScreen(2, 2);
    ASSERT_EQ(pIndexed->SetPalette(pPalette), DD_OK);
    // The palette lives on in the surface that holds it.
    pPalette->Release();
    PALETTEENTRY entry;
    ASSERT_EQ(pIndexed->GetAttachedPalette()->GetEntries(0, 200, 1, &entry), DD_OK);
    EXPECT_EQ(entry.peRed, 200);
    EXPECT_EQ(entry.peBlue, 55);
    // Two entries from 255 would reach index 256, one past the last. The cast is needed because
    // the attached palette is handed out as const.
    EXPECT_EQ(const_cast<IDirectDrawPalette*>(pIndexed->GetAttachedPalette())->SetEntries(0, 255, 2, aEntries),
              DDERR_INVALIDPARAMS);
}

TEST_F(DirectDrawTest, TextIsDrawnInsideItsCellInTheTextColour)
{
    IDirectDrawSurface7* pSurface = OffScreen(64, 32, 24);
    if (!PLAT_GetDefaultFont())
        GTEST_SKIP() << "no system font";
    HDC hDC = nullptr;
    ASSERT_EQ(pSurface->GetDC(&hDC), DD_OK);
    DDSURFACEDESC2 desc;
    EXPECT_EQ(pSurface->Lock(nullptr, &desc, 0, nullptr), DDERR_SURFACEBUSY); // the context holds it
    // Without a painted background every pixel that is not black belongs to the letters.
    PLAT_SetBkMode(hDC, TRANSPARENT);
    // GDI colours keep red in the low byte, so 0x0000FF here reads back from the 24-bit surface as
    // 0xFF0000.
    PLAT_SetTextColor(hDC, 0x0000FF); // red
    const WCHAR aText[] = u"HI";
    ASSERT_TRUE(PLAT_TextOutW(hDC, 40, 4, aText, 2));
    // Must come before the pixels are read, since PixelAt locks the surface and the context would
    // keep it busy.
    ASSERT_EQ(pSurface->ReleaseDC(hDC), DD_OK);
    int nInk = 0, nStray = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
        {
            DWORD c = PixelAt(pSurface, x, y);
            // The cell is 16 rows high from row 4, so rows 4 to 19. The surface is never filled
            // here, so the stray count relies on a new surface being zero.
            bool bInCell = x >= 40 && y >= 4 && y < 4 + 16;
            // Only full red counts as ink; darker reds, as on smoothed edges, are accepted by the
            // colour check below but not counted.
            if (c == 0xFF0000)
                ++nInk;
            if (c != 0 && !bInCell)
                ++nStray;
            if (c != 0)
            {
                EXPECT_EQ(c & 0x00FFFF, 0u) << "only red is drawn, at " << x << "," << y;
            }
        }
    // A low bound that holds for different system fonts yet fails if next to nothing is drawn.
    EXPECT_GT(nInk, 10);
    EXPECT_EQ(nStray, 0);
}
