// The DirectDraw renderer made directly in a real window (the test command gives a virtual
// display with software OpenGL): result names, palette fades shown on an 8-bit display, presents
// that meet a busy blitter or lost surfaces, the image buffer's copy with its restoration and
// checks, colour-depth changes, the lost 3-D device, the view volume and screen-to-world, the
// program-wide tweening, textures and text.
#include "ui/Display.h"

#include "TestWndProc.h"
#include "foundation/IntList.h"
#include "foundation/ViewProjection.h"
#include "platform/DisplayModes.h"
#include "platform/GdiText.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "support/Display.h"
#include "support/GLFrame.h"
#include "support/TempFolder.h"
#include "ui/MyImage.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// All displays in these tests are made at this size, so the frame reading, the pixel loops and the
// list of screen modes depend on it. The sum x + y runs from 0 to 159 + 119 = 278, which covers
// all 256 palette indices and wraps past the last one.
constexpr int32_t DISPLAY_WIDTH = 160;
constexpr int32_t DISPLAY_HEIGHT = 120;

class DisplayTest : public ::testing::Test
{
protected:
    // Makes the window but no display: each test picks its own depth or way of creating one. The
    // tweening state is static and outlives a display object, so it is put back here, or the step
    // counts would depend on which tests ran before.
    void SetUp() override
    {
        TEST_NEED_DISPLAY();
        PLAT_ResetMessageQueue();
        m_pDisplay = std::make_unique<CDisplay>();
        ASSERT_EQ(m_pDisplay->CreateAppWindow(nullptr, SW_SHOW, TestWndProc, "Cirn", false), S_OK);
        CDisplay::s_Tweening = SMeshTweening();
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when SetUp stopped early, in which case no display object
        // may have been made.
        if (!m_pDisplay)
            return;
        // The handle is taken before the display object goes, because the window is destroyed
        // after it. The class is unregistered last, since Win32 refuses that while a window of the
        // class still exists.
        HWND hWnd = m_pDisplay->GetWindow();
        m_pDisplay->Shutdown();
        m_pDisplay.reset();
        PLAT_DestroyWindow(hWnd);
        PLAT_UnregisterClass(CDisplay::WINDOW_CLASS, nullptr);
        // A mode source set by one test must not decide which depths the next one finds.
        PLAT_SetDisplayModeSource(nullptr, nullptr, nullptr);
    }
    // With a single depth in the list there is nothing to fall back on, so a depth that cannot be
    // had fails here and does not quietly become another one.
    void Create(int32_t nDepth)
    {
        CIntList depths;
        depths.Add(nDepth);
        ASSERT_EQ(m_pDisplay->CreateDisplay(&depths, DISPLAY_WIDTH, DISPLAY_HEIGHT, false), S_OK);
    }
    // The window's back buffer, top row first, as 0x00RRGGBB.
    std::vector<DWORD> ReadFrame()
    {
        // The bytes come as red, green, blue with no padding between rows, so pixel i starts at
        // byte i * 3. Bytes 0x99, 0x66, 0x33 become 0x00996633.
        std::vector<BYTE> aBytes = TEST_ReadBackBufferRgb(DISPLAY_WIDTH, DISPLAY_HEIGHT);
        std::vector<DWORD> aFrame(static_cast<size_t>(DISPLAY_WIDTH) * DISPLAY_HEIGHT);
        for (size_t i = 0; i < aFrame.size(); ++i)
            aFrame[i] = (DWORD(aBytes[i * 3]) << 16) | (DWORD(aBytes[i * 3 + 1]) << 8) | aBytes[i * 3 + 2];
        return aFrame;
    }
    // Looks the surface up on each call, because making the display again may replace it. The
    // pointer is borrowed: no reference is added and the caller must not release it.
    IDirectDrawSurface7* ImageSurface() { return m_pDisplay->m_pImageSurface->m_pSurface; }

    std::unique_ptr<CDisplay> m_pDisplay;
};

// Entries red i, green 255 - i, blue i / 2.
std::vector<DWORD> RampPalette()
{
    // Red sits in the low byte, the reverse of what ReadFrame returns. Entry 100 has red 100,
    // green 155 and blue 50, which makes 0x00329B64. No two entries are equal, so a wrong index
    // shows up as a wrong colour.
    std::vector<DWORD> aEntries(256);
    for (DWORD i = 0; i < 256; ++i)
        aEntries[i] = i | ((255 - i) << 8) | ((i / 2) << 16);
    return aEntries;
}
} // namespace

// Needs neither window nor created display, so it does not use the fixture and also runs where no
// screen is available.
TEST(DisplayErrorName, NamesEveryDisplayCodeWithItsBlank)
{
    CDisplay display;
    struct SCase
    {
        HRESULT hr;
        const char* pName;
    };
    // The blank at the end is part of each known name, while the text for unknown codes has none.
    // DirectDraw's own codes carry 0x8876 in the high word and a number in the low one, such as
    // 0x1C2 = 450. The lost-device code 0x88760868 shares that high word, so the whole value has
    // to be matched.
    const SCase aCases[] = {
        {static_cast<HRESULT>(0x887601C2u), "DDERR_SURFACELOST "},
        {static_cast<HRESULT>(0x8876021Cu), "DDERR_WASSTILLDRAWING "},
        {0, "DD_OK "},
        {static_cast<HRESULT>(0x80004005u), "DDERR_GENERIC "},
        {static_cast<HRESULT>(0x80070057u), "DDERR_INVALIDPARAMS "},
        {static_cast<HRESULT>(0x800401F0u), "DDERR_NOTINITIALIZED "},
        {static_cast<HRESULT>(0x8876024Du), "DDERR_NOTPALETTIZED "},
        {static_cast<HRESULT>(0x887602BBu), "DDERR_DEVICEDOESNTOWNSURFACE "},
        // The 3-D device's lost code and anything else is no display code.
        {static_cast<HRESULT>(0x88760868u), "UNKNOWN DD ERROR"},
        {static_cast<HRESULT>(0x12345678u), "UNKNOWN DD ERROR"},
        {1, "UNKNOWN DD ERROR"},
    };
    for (const SCase& c : aCases)
        EXPECT_STREQ(display.ErrorName(c.hr), c.pName) << std::hex << c.hr;
}

TEST_F(DisplayTest, PaletteFadesFromTheSourceToTheFadeColourOnScreen)
{
    Create(8);
    ASSERT_TRUE(m_pDisplay->IsPalettized());
    ASSERT_EQ(m_pDisplay->GetBitDepth(), 8);
    std::vector<DWORD> aSource = RampPalette();
    ASSERT_EQ(m_pDisplay->SetPalette(aSource.data(), true), S_OK);
    // The image buffer shows every index along its rows.
    CMyImage* pBuffer = m_pDisplay->GetImageBuffer();
    // Rows are stepped by the pitch, which may be larger than the width. The cast to BYTE wraps
    // the index: x = 159, y = 119 gives 278, stored as 22.
    for (int32_t y = 0; y < DISPLAY_HEIGHT; ++y)
        for (int32_t x = 0; x < DISPLAY_WIDTH; ++x)
            pBuffer->GetPixels()[y * pBuffer->GetPitch() + x] = static_cast<BYTE>(x + y);
    m_pDisplay->m_bPresentImageBuffer = true;

    const DWORD dwFade = 0x00336699; // red 0x99, green 0x66, blue 0x33
    struct SCase
    {
        float fAmount;
        bool bFadeColour; // else the source palette
    };
    // The order matters. Going back to 0 after a full fade gives the source colours only if each
    // fade starts from the kept source palette and not from the last faded one. The amounts 1.5
    // and -2 must act as 1 and 0.
    for (const SCase& c : {SCase{1.0f, true}, SCase{0.0f, false}, SCase{1.5f, true}, SCase{-2.0f, false}})
    {
        ASSERT_EQ(m_pDisplay->FadeImageBuffer(dwFade, c.fAmount), DD_OK) << c.fAmount;
        // The faded colours must agree in the display's own copy and in the DirectDraw palette.
        // The entry's red, green and blue bytes are put together as 0x00BBGGRR for this, leaving
        // out its flags byte.
        PALETTEENTRY aDevice[256];
        ASSERT_EQ(m_pDisplay->m_pDDPalette->GetEntries(0, 0, 256, aDevice), DD_OK);
        for (int i = 0; i < 256; ++i)
        {
            DWORD dwExpected = c.bFadeColour ? dwFade : aSource[i];
            ASSERT_EQ(m_pDisplay->m_pPalette[i], dwExpected) << c.fAmount << " entry " << i;
            ASSERT_EQ(aDevice[i].peRed | (aDevice[i].peGreen << 8) | (aDevice[i].peBlue << 16), dwExpected);
        }
        // The source must stay untouched by a fade, or later fades would start from the wrong
        // colours. 256 entries of 4 bytes make 1024.
        EXPECT_EQ(memcmp(m_pDisplay->m_pSourcePalette, aSource.data(), 1024), 0);
        // DrawImageBuffer copies the indices to the image surface and Present then shows that
        // surface, so the two calls must come in this order.
        ASSERT_EQ(m_pDisplay->DrawImageBuffer(), S_OK);
        ASSERT_EQ(m_pDisplay->Present(), DD_OK);
        std::vector<DWORD> aFrame = ReadFrame();
        for (int32_t y : {0, 57, DISPLAY_HEIGHT - 1})
            for (int32_t x : {0, 99, DISPLAY_WIDTH - 1})
            {
                DWORD e = c.bFadeColour ? dwFade : aSource[static_cast<BYTE>(x + y)];
                // Swaps red and blue to match ReadFrame: the fade colour 0x00336699 is shown as
                // 0x00996633.
                DWORD dwShown = ((e & 0xFF) << 16) | (e & 0xFF00) | ((e >> 16) & 0xFF);
                EXPECT_EQ(aFrame[static_cast<size_t>(y) * DISPLAY_WIDTH + x], dwShown)
                    << c.fAmount << " at " << x << "," << y;
            }
    }
}

TEST_F(DisplayTest, EveryWayOfShowingAFrameReachesThePrimarySurface)
{
    // The screen offers 16 and 32 bits at this size; full-screen changes go nowhere.
    auto Mode = [](DWORD dwBits)
    {
        DEVMODEA mode;
        mode.dmPelsWidth = DISPLAY_WIDTH;
        mode.dmPelsHeight = DISPLAY_HEIGHT;
        mode.dmBitsPerPel = dwBits;
        mode.dmDisplayFrequency = 60;
        return mode;
    };
    std::vector<DEVMODEA> aModes = {Mode(16), Mode(32)};
    DEVMODEA current = Mode(32);
    PLAT_SetDisplayModeSource(&aModes, &current, nullptr);
    struct SCase
    {
        bool bFullScreen, bImageBuffer;
    };
    // The four displays are made one after another on the same window with no Shutdown between
    // them, so each creation also has to replace what the last one left.
    for (const SCase& c : {SCase{false, true}, SCase{false, false}, SCase{true, true}, SCase{true, false}})
    {
        HWND hWnd = m_pDisplay->GetWindow();
        HRESULT hr = c.bFullScreen
                         ? m_pDisplay->CreateFullScreenDisplay(hWnd, DISPLAY_WIDTH, DISPLAY_HEIGHT, c.bImageBuffer, 32)
                         : m_pDisplay->CreateWindowedDisplay(hWnd, DISPLAY_WIDTH, DISPLAY_HEIGHT, c.bImageBuffer, 32);
        ASSERT_EQ(hr, S_OK) << c.bFullScreen << c.bImageBuffer;
        // Whatever the way, the display has its 3-D device.
        EXPECT_NE(m_pDisplay->m_pDevice, nullptr);
        EXPECT_EQ(m_pDisplay->m_bWindowed, !c.bFullScreen);
        // Compares two truth values: with an image buffer there must be no back buffer, and
        // without one there must be.
        EXPECT_EQ(m_pDisplay->m_pBackBuffer == nullptr, c.bImageBuffer);
        // Set in all four cases, even without an image buffer, so that Present goes through the
        // DirectDraw surfaces. With the flag off it answers for the 3-D device, as the lost-device
        // test shows.
        m_pDisplay->m_bPresentImageBuffer = true;
        ASSERT_EQ(m_pDisplay->Clear(0x00405060), DD_OK);
        ASSERT_EQ(m_pDisplay->Present(), DD_OK) << c.bFullScreen << c.bImageBuffer;
        DDSURFACEDESC2 desc;
        ASSERT_EQ(m_pDisplay->m_pPrimary->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), DD_OK);
        DWORD dwPixel = 0;
        // Reads the pixel at x = 9, y = 7. Four bytes per pixel holds because each case asks for
        // 32 bits. The value comes back just as Clear was given it, with no swap of red and blue.
        memcpy(&dwPixel, static_cast<const BYTE*>(desc.lpSurface) + 7 * desc.lPitch + 9 * 4, 4);
        m_pDisplay->m_pPrimary->Unlock(nullptr);
        EXPECT_EQ(dwPixel, 0x00405060u) << c.bFullScreen << c.bImageBuffer;
    }
    // A depth the screen lacks is passed over for the next one in the list.
    CIntList depths;
    // The mode source offers 16 and 32 bits, so 24 is skipped and 16 is taken. The pixel format
    // has to follow the depth that was found, not the one asked for first.
    depths.Add(24);
    depths.Add(16);
    ASSERT_EQ(m_pDisplay->CreateDisplay(&depths, DISPLAY_WIDTH, DISPLAY_HEIGHT, true), S_OK);
    EXPECT_EQ(m_pDisplay->GetBitDepth(), 16);
    EXPECT_EQ(m_pDisplay->m_nDisplayFormat, static_cast<int32_t>(IMAGE_FORMAT_R5G6B5));
}

// At 24 bits each pixel holds its own colour and there is no palette to change, so the calls that
// need one must say so in their result.
TEST_F(DisplayTest, FadeAndPaletteWithoutAPaletteFailCleanly)
{
    Create(24);
    EXPECT_FALSE(m_pDisplay->IsPalettized());
    EXPECT_EQ(m_pDisplay->FadeImageBuffer(0, 0.5f), DDERR_NOTPALETTIZED);
    // Re-applying a palette that was never set does nothing; setting one on 24 bits is refused.
    EXPECT_EQ(m_pDisplay->SetPalette(nullptr, false), S_OK);
    std::vector<DWORD> aSource = RampPalette();
    EXPECT_EQ(m_pDisplay->SetPalette(aSource.data(), true), DDERR_NOTPALETTIZED);
}

TEST_F(DisplayTest, PresentRetriesWhileBusyAndRestoresLostSurfaces)
{
    Create(24);
    m_pDisplay->m_bPresentImageBuffer = true;
    struct SCase
    {
        int nBusy;
        bool bLose;
        HRESULT hrExpected;
    };
    // In the second case seven busy answers are used up and the next try succeeds. In the third,
    // three busy answers are followed by the loss, which ends the retries and is reported to the
    // caller.
    const SCase aCases[] = {{0, false, DD_OK}, {7, false, DD_OK}, {3, true, DDERR_SURFACELOST}};
    for (const SCase& c : aCases)
    {
        IDirectDrawSurface7* pPrimary = m_pDisplay->m_pPrimary;
        // The counter runs on through all cases, so each one compares with its own starting value.
        int32_t nShown = pPrimary->GetPresentCount();
        pPrimary->QueueResults(std::vector<HRESULT>(static_cast<size_t>(c.nBusy), DDERR_WASSTILLDRAWING));
        if (c.bLose)
            m_pDisplay->m_pDD->LoseAllSurfaces();
        EXPECT_EQ(m_pDisplay->Present(), c.hrExpected) << c.nBusy;
        // An empty queue proves that Present went on asking until every busy answer was used up.
        EXPECT_EQ(pPrimary->GetQueuedResultCount(), 0u);
        EXPECT_EQ(pPrimary->GetPresentCount(), nShown + (c.bLose ? 0 : 1));
        // A lost present leaves the surfaces restored for the next frame.
        EXPECT_EQ(pPrimary->IsLost(), DD_OK);
        EXPECT_EQ(ImageSurface()->IsLost(), DD_OK);
    }
    EXPECT_EQ(m_pDisplay->Present(), DD_OK);
    // Another answer of the blitter is handed on as it is.
    m_pDisplay->m_pPrimary->QueueResults({DDERR_WASSTILLDRAWING, DDERR_SURFACEBUSY});
    // The busy answer is retried and the second one ends the loop, so the caller sees that second
    // result.
    EXPECT_EQ(m_pDisplay->Present(), DDERR_SURFACEBUSY);
}

TEST_F(DisplayTest, ImageBufferCopyRestoresALostSurfaceAndRefusesAnotherShape)
{
    Create(32);
    CMyImage* pBuffer = m_pDisplay->GetImageBuffer();
    ASSERT_EQ(pBuffer->GetFormat(), IMAGE_FORMAT_B8G8R8A8);
    // The colour is given as 0x00BBGGRR, so blue is 0x12, green 0x34 and red 0x56. The buffer
    // stores blue first, and reading the three bytes from the low end up gives 0x563412.
    pBuffer->SetPixel(5, 6, 0x00123456);
    // The pixel is set before the loss on purpose: the image buffer is apart from the DirectDraw
    // surfaces and keeps its contents, so a restored surface can be filled from it again.
    m_pDisplay->m_pDD->LoseAllSurfaces();
    ASSERT_EQ(m_pDisplay->DrawImageBuffer(), S_OK);
    DDSURFACEDESC2 desc;
    ASSERT_EQ(ImageSurface()->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), DD_OK);
    const BYTE* p = static_cast<const BYTE*>(desc.lpSurface) + 6 * desc.lPitch + 5 * 4;
    EXPECT_EQ(p[0] | (p[1] << 8) | (p[2] << 16), 0x563412); // blue, green, red of 0x00BBGGRR
    ImageSurface()->Unlock(nullptr);

    // A surface lost again after its restoration is left to the main loop.
    ImageSurface()->QueueResults({DDERR_SURFACELOST, DDERR_SURFACELOST});
    // The first queued loss leads to a restoration and a second try; the next loss is returned, so
    // the copy cannot loop for ever.
    EXPECT_EQ(m_pDisplay->DrawImageBuffer(), DDERR_SURFACELOST);

    // A buffer of another pitch or size is not copied, and the surface is left unlocked.
    const int32_t aShapes[][3] = {{DISPLAY_HEIGHT, DISPLAY_WIDTH, DISPLAY_WIDTH * 4 + 4},
                                  {DISPLAY_HEIGHT + 1, DISPLAY_WIDTH, DISPLAY_WIDTH * 4}};
    // Each shape is height, width, pitch. The first differs only in its pitch, 644 bytes against
    // 640, and the second only in having 121 rows.
    for (const auto& shape : aShapes)
    {
        // The display owns its image buffer, so the old one is deleted before it is replaced, and
        // the new one is left for the display to free.
        delete m_pDisplay->m_pImageBuffer;
        m_pDisplay->m_pImageBuffer = new CMyImage;
        m_pDisplay->m_pImageBuffer->Create(shape[0], shape[1], shape[2], IMAGE_FORMAT_B8G8R8A8);
        EXPECT_EQ(m_pDisplay->DrawImageBuffer(), E_FAIL);
        // Locks without DDLOCK_WAIT, so that a surface still locked by the refused copy is
        // reported at once.
        ASSERT_EQ(ImageSurface()->Lock(nullptr, &desc, 0, nullptr), DD_OK);
        ImageSurface()->Unlock(nullptr);
    }
}

TEST_F(DisplayTest, ColourDepthChangesKeepTheResolution)
{
    Create(24);
    DDSURFACEDESC2 mode;
    EXPECT_EQ(m_pDisplay->ChangeColourDepthDisplayMode(24, false), S_OK);
    // With false as second argument only the screen mode changes. With true, as further down, the
    // display is made again, and its image buffer and pixel format then match the new depth.
    ASSERT_EQ(m_pDisplay->ChangeColourDepthDisplayMode(16, false), DD_OK);
    EXPECT_EQ(m_pDisplay->GetBitDepth(), 16);
    ASSERT_EQ(m_pDisplay->m_pDD->GetDisplayMode(&mode), DD_OK);
    EXPECT_EQ(mode.dwWidth, static_cast<DWORD>(DISPLAY_WIDTH));
    EXPECT_EQ(mode.dwHeight, static_cast<DWORD>(DISPLAY_HEIGHT));
    // Only the depth changed: the image buffer keeps its format until the display is made again.
    EXPECT_EQ(m_pDisplay->m_nDisplayFormat, static_cast<int32_t>(IMAGE_FORMAT_B8G8R8));

    ASSERT_EQ(m_pDisplay->ChangeColourDepthDisplayMode(32, true), S_OK);
    EXPECT_EQ(m_pDisplay->GetBitDepth(), 32);
    EXPECT_EQ(m_pDisplay->m_nDisplayFormat, static_cast<int32_t>(IMAGE_FORMAT_B8G8R8A8));
    ASSERT_NE(m_pDisplay->GetImageBuffer(), nullptr);
    EXPECT_EQ(m_pDisplay->GetImageBuffer()->GetWidth(), DISPLAY_WIDTH);
    EXPECT_EQ(m_pDisplay->GetImageBuffer()->GetHeight(), DISPLAY_HEIGHT);
    EXPECT_NE(m_pDisplay->m_pDevice, nullptr);
}

TEST_F(DisplayTest, LostDeviceIsResetWithItsStateBack)
{
    Create(24);
    // A Direct3D 9 reset works on the same device object, so this pointer stays good throughout
    // the test.
    IDirect3DDevice9* pDevice = m_pDisplay->m_pDevice;
    D3DXMATRIX projection;
    ASSERT_EQ(pDevice->GetTransform(D3DTS_PROJECTION, &projection), D3D_OK);
    // Sends Present to the 3-D device, whose results are the ones wanted here.
    m_pDisplay->m_bPresentImageBuffer = false;
    EXPECT_EQ(m_pDisplay->Present(), D3D_OK);

    // With false the device is lost and cannot be reset yet; with true it is ready for a reset. In
    // the first state ResetDevice returns S_OK without doing anything, so the reset count, not the
    // result, tells whether a reset took place.
    pDevice->SimulateDeviceLoss(false);
    EXPECT_EQ(m_pDisplay->Present(), D3DERR_DEVICELOST);
    EXPECT_EQ(m_pDisplay->ResetDevice(), S_OK); // not yet
    EXPECT_EQ(pDevice->GetResetCount(), 0);
    pDevice->SimulateDeviceLoss(true);
    ASSERT_EQ(m_pDisplay->ResetDevice(), D3D_OK);
    EXPECT_EQ(pDevice->GetResetCount(), 1);
    EXPECT_EQ(m_pDisplay->Present(), D3D_OK);
    D3DXMATRIX after;
    ASSERT_EQ(pDevice->GetTransform(D3DTS_PROJECTION, &after), D3D_OK);
    // A Direct3D 9 reset puts transforms and render states back to their defaults, so the display
    // has to set them again. The cull mode shows this too: its default is D3DCULL_CCW, not
    // D3DCULL_CW.
    EXPECT_EQ(memcmp(&after, &projection, sizeof(after)), 0);
    DWORD dwCull = 0;
    pDevice->GetRenderState(D3DRS_CULLMODE, &dwCull);
    EXPECT_EQ(dwCull, D3DCULL_CW);
}

TEST_F(DisplayTest, ViewVolumeAndScreenToWorldMatchTheGamesViewMaths)
{
    Create(24);
    CVector3f eye(100.0f, 700.0f, 1500.0f), target(-50.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f);
    m_pDisplay->SetCameraLookAt(eye, target, up);
    CPlane aPlanes[6];
    m_pDisplay->ExtractFrustumPlanes(aPlanes);
    CViewProjection game(45.0, DISPLAY_WIDTH, DISPLAY_HEIGHT);
    game.SetCamera(eye, target, up);
    CPlane aExpected[6];
    game.ExtractFrustumPlanes(aExpected);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_NEAR(aPlanes[i].normal.x, aExpected[i].normal.x, 1e-4) << "plane " << i;
        EXPECT_NEAR(aPlanes[i].normal.y, aExpected[i].normal.y, 1e-4) << "plane " << i;
        EXPECT_NEAR(aPlanes[i].normal.z, aExpected[i].normal.z, 1e-4) << "plane " << i;
        // The allowance grows with the plane's distance from the origin, since a float loses
        // absolute precision there: for d = 10000 it is 0.05 + 1 = 1.05.
        EXPECT_NEAR(aPlanes[i].d, aExpected[i].d, 0.05 + 1e-4 * std::fabs(aExpected[i].d)) << "plane " << i;
    }
    // A point just past the near plane is inside the volume, one just short of it outside.
    CVector3f forward(target.x - eye.x, target.y - eye.y, target.z - eye.z);
    float fLength = std::sqrt(forward.x * forward.x + forward.y * forward.y + forward.z * forward.z);
    // Both points lie straight ahead of the eye, at distances on either side of the near plane,
    // which is plane 4. The normals point into the volume, so a point inside it is in front.
    for (auto [fDistance, nSide] : {std::pair{52.0f, CPlane::IN_FRONT}, std::pair{40.0f, CPlane::BEHIND}})
    {
        CVector3f p(eye.x + forward.x * fDistance / fLength, eye.y + forward.y * fDistance / fLength,
                    eye.z + forward.z * fDistance / fLength);
        EXPECT_EQ(aPlanes[4].ClassifyPoint(p), nSide) << fDistance;
    }
    const CPoint2i aPoints[] = {CPoint2i(80, 60), CPoint2i(3, 110)};
    for (const CPoint2i& pt : aPoints)
    {
        CVector3f world;
        m_pDisplay->ScreenToWorld(world, pt, 0.5, nullptr);
        // The two sides count rows from different edges of a pixel, so the device's point (80, 60)
        // matches the game's (80, 59).
        CVector3f expected = game.ScreenToWorld(CPoint2i(pt.x, pt.y - 1), 0.5);
        EXPECT_NEAR(world.x, expected.x, 0.5);
        EXPECT_NEAR(world.y, expected.y, 0.5);
        EXPECT_NEAR(world.z, expected.z, 0.5);
    }
}

TEST_F(DisplayTest, TweeningStepsPerInstanceAndKeepsFramesInsideEachMesh)
{
    Create(24);
    CVector3f aFrameA[3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    CVector3f aFrameB[3] = {{0, 0, 0}, {20, 0, 0}, {0, 20, 0}};
    CVector3f aNormals[1] = {{0, 0, 1}};
    // One array holds three index lists of three corners each: vertices, normals, then texture
    // coordinates. The last are -1 because the mesh sets no texture coordinates.
    const int32_t anIndices[9] = {0, 1, 2, 0, 0, 0, -1, -1, -1};
    const int32_t anFaces[1] = {0};
    S3DMeshDraw mesh;
    mesh.pVertices = aFrameB;
    mesh.pPrevVertices = aFrameA;
    mesh.pNormals = mesh.pPrevNormals = aNormals;
    mesh.nVertexCount = 3;
    mesh.nNormalCount = 1;
    mesh.fTween = 0.5f;
    mesh.pVertexIndex = anIndices;
    mesh.pNormalIndex = anIndices + 3;
    mesh.pTexCoordIndex = anIndices + 6;
    mesh.nFaceCount = 1;
    S3DFaceGroup group;
    group.pFaces = anFaces;
    group.nFaces = 1;
    mesh.groups.push_back(group);
    struct SCase
    {
        int nDraws;
        int32_t nTenths, nFrame0, nFrame1;
    };
    // Draws counted from the start: ten make a whole step, both frames then move on and wrap.
    const SCase aCases[] = {{1, 1, 0, 1}, {9, 9, 0, 1}, {10, 0, 1, 0}, {12, 2, 1, 0}, {20, 0, 0, 1}};
    // Kept outside the loop so that each case adds only the draws still missing: after 1 and 9
    // draws the third case makes one more. That tenth draw returns the tenths to 0 and moves
    // frames 0, 1 on to 1, 0.
    int nDrawn = 0;
    for (const SCase& c : aCases)
    {
        for (; nDrawn < c.nDraws; ++nDrawn)
            m_pDisplay->DrawMeshInst(mesh, nullptr);
        EXPECT_EQ(CDisplay::s_Tweening.nTenths, c.nTenths) << c.nDraws;
        EXPECT_EQ(CDisplay::s_Tweening.anFrame[0], c.nFrame0) << c.nDraws;
        EXPECT_EQ(CDisplay::s_Tweening.anFrame[1], c.nFrame1) << c.nDraws;
    }
    // A mesh of one frame never reads a second one.
    mesh.pPrevVertices = mesh.pVertices;
    // The tweening state is shared by all meshes, so the last two-frame draw left frame 1 behind.
    // Equal vertex pointers mean one frame, and the index has to drop to 0 on this very draw, not
    // at the next whole step.
    m_pDisplay->DrawMeshInst(mesh, nullptr);
    EXPECT_EQ(CDisplay::s_Tweening.anFrame[0], 0);
    EXPECT_EQ(CDisplay::s_Tweening.anFrame[1], 0);
}

TEST_F(DisplayTest, TexturesLoadOncePerIdUntilDeleted)
{
    Create(24);
    CTempFolder folder;
    CMyImage picture;
    // The arguments are height, width and pitch: 8 pixels of 3 bytes make 24 bytes a row.
    ASSERT_EQ(picture.Create(4, 8, 24, IMAGE_FORMAT_B8G8R8), S_OK);
    ASSERT_EQ(picture.Save(folder.File("grass.bmp").c_str()), S_OK);
    EXPECT_TRUE(m_pDisplay->LoadTexture("grass.bmp", 3, 0, "", true));
    ASSERT_EQ(m_pDisplay->m_D3DTextures.count(3), 1u);
    EXPECT_EQ(m_pDisplay->m_D3DTextures[3]->GetWidth(), 8u);
    EXPECT_EQ(m_pDisplay->m_D3DTextures[3]->GetHeight(), 4u);
    // A second load under a used id returns false although the texture is there, so false does not
    // mean that the id has no texture.
    EXPECT_FALSE(m_pDisplay->LoadTexture("grass.bmp", 3, 0, "", true));
    EXPECT_FALSE(m_pDisplay->LoadTexture("no such picture.bmp", 4, 0, "", true));
    // Uses count because operator[] would itself add an empty entry for the id.
    EXPECT_EQ(m_pDisplay->m_D3DTextures.count(4), 0u);
    m_pDisplay->DeleteTexture(3, 0);
    EXPECT_EQ(m_pDisplay->m_D3DTextures.count(3), 0u);
    EXPECT_TRUE(m_pDisplay->LoadTexture("grass.bmp", 3, 0, "", true));
    // Textures go with the device they were made on.
    m_pDisplay->Free();
    EXPECT_TRUE(m_pDisplay->m_D3DTextures.empty());
}

TEST_F(DisplayTest, TextGoesOntoTheClearedFrame)
{
    Create(24);
    if (!PLAT_GetDefaultFont())
        GTEST_SKIP() << "no system font";
    ASSERT_EQ(m_pDisplay->Clear(0), DD_OK);
    ASSERT_EQ(m_pDisplay->DrawGdiText(nullptr, "Loading...", 10, 20, 0x00FFFFFF), S_OK);
    EXPECT_EQ(m_pDisplay->DrawGdiText(nullptr, nullptr, 10, 20, 0), E_INVALIDARG);
    DDSURFACEDESC2 desc;
    ASSERT_EQ(ImageSurface()->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), DD_OK);
    int nWhite = 0, nOutside = 0;
    for (int32_t y = 0; y < DISPLAY_HEIGHT; ++y)
        for (int32_t x = 0; x < DISPLAY_WIDTH; ++x)
        {
            const BYTE* p = static_cast<const BYTE*>(desc.lpSurface) + y * desc.lPitch + x * 3;
            // The frame was cleared to black, so any byte that is not zero belongs to the text.
            bool bInk = p[0] | p[1] | p[2];
            nWhite += p[0] == 255 && p[1] == 255 && p[2] == 255;
            // The text may fill rows 20 to 43 from column 10 on. There is no limit on the right,
            // where the width depends on the font.
            nOutside += bInk && (y < 20 || y >= 44 || x < 10);
        }
    ImageSurface()->Unlock(nullptr);
    // Needed beside the next check, which a frame without any text would pass as well. Smoothed
    // letter edges may be grey, so only fully white pixels count here.
    EXPECT_GT(nWhite, 20);
    EXPECT_EQ(nOutside, 0);
}
