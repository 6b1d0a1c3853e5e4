// The OpenGL renderer in a real window (the test command gives a virtual display with software
// OpenGL): a composed 2-D frame is presented and read back from the screen unchanged.
#include "ui/GLRenderer.h"

#include "TestWndProc.h"
#include "foundation/IntList.h"
#include "platform/DisplayModes.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "support/Display.h"
#include "ui/MyImage.h"
#include "ui/RenderShapes.h"
#include "ui/Scene.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
DEVMODEA Mode(DWORD nBits, DWORD nHertz, DWORD nWidth = 1024, DWORD nHeight = 768)
{
    DEVMODEA mode;
    mode.dmPelsWidth = nWidth;
    mode.dmPelsHeight = nHeight;
    mode.dmBitsPerPel = nBits;
    mode.dmDisplayFrequency = nHertz;
    return mode;
}

std::vector<DEVMODEA> s_aAsked;
LONG RecordChange(const DEVMODEA* pMode, DWORD)
{
    if (pMode)
        s_aAsked.push_back(*pMode);
    return DISP_CHANGE_SUCCESSFUL;
}

CIntList ProgramDepths()
{
    CIntList depths;
    depths.Add(24);
    depths.Add(32);
    depths.Add(16);
    return depths;
}

class GLRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEST_NEED_DISPLAY();
        PLAT_ResetMessageQueue();
        m_pRenderer = std::make_unique<CGLRenderer>();
        ASSERT_EQ(m_pRenderer->CreateAppWindow(nullptr, SW_SHOW, TestWndProc, "Cirn", false), S_OK);
    }
    void TearDown() override
    {
        if (m_pRenderer)
            m_pRenderer->Shutdown();
        PLAT_SetDisplayModeSource(nullptr, nullptr, nullptr);
    }
    std::unique_ptr<CGLRenderer> m_pRenderer;
};
} // namespace

TEST_F(GLRendererTest, PresentedFrameEqualsTheImageBuffer)
{
    CIntList depths = ProgramDepths();
    ASSERT_EQ(m_pRenderer->CreateDisplay(&depths, 1024, 768, false), S_OK);
    EXPECT_EQ(m_pRenderer->GetBitDepth(), 24);
    EXPECT_TRUE(m_pRenderer->IsGLRenderer());
    CMyImage* pBuffer = m_pRenderer->GetImageBuffer();
    ASSERT_NE(pBuffer, nullptr);
    ASSERT_EQ(pBuffer->GetWidth(), 1024);
    ASSERT_EQ(pBuffer->GetHeight(), 768);

    // A pattern that shows any flip, shift or channel swap, with a scene drawn over it.
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
        {
            BYTE* p = pBuffer->GetPixels() + y * pBuffer->GetPitch() + x * 3;
            p[0] = static_cast<BYTE>(x);
            p[1] = static_cast<BYTE>(y);
            p[2] = static_cast<BYTE>((x >> 8) * 64 + (y >> 8) * 16);
        }
    CRenderRect frame;
    frame.m_rc = CRect2i(0, 0, 1023, 767);
    frame.m_dwColour = 0x00FFFFFF;
    CRenderLine diagonal;
    diagonal.m_ptA = CPoint2i(10, 10);
    diagonal.m_ptB = CPoint2i(700, 500);
    diagonal.m_dwColour = 0x000000FF;
    CDDStaticScene scene;
    scene.m_aRenderList.Add(&frame);
    scene.m_aRenderList.Add(&diagonal);
    ASSERT_EQ(m_pRenderer->Render(&scene), S_OK);
    ASSERT_EQ(m_pRenderer->Present(), S_OK);

    std::vector<BYTE> aScreen(1024 * 768 * 3);
    // Mesa's software driver swaps by copying, so the back buffer still holds the frame just
    // presented (its front buffer is the window on the X server, which it does not read back).
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1024, 768, GL_BGR, GL_UNSIGNED_BYTE, aScreen.data());
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // OpenGL rows run bottom to top; the buffer's top to bottom.
    int nWrongRows = 0;
    for (int y = 0; y < 768; ++y)
    {
        const BYTE* pScreenRow = aScreen.data() + static_cast<size_t>(767 - y) * 1024 * 3;
        const BYTE* pBufferRow = pBuffer->GetPixels() + y * pBuffer->GetPitch();
        if (memcmp(pScreenRow, pBufferRow, 1024 * 3) != 0 && ++nWrongRows <= 3)
            ADD_FAILURE() << "row " << y << " differs: screen " << int(pScreenRow[3]) << "," << int(pScreenRow[4])
                          << "," << int(pScreenRow[5]) << " buffer " << int(pBufferRow[3]) << "," << int(pBufferRow[4])
                          << "," << int(pBufferRow[5]);
    }
    EXPECT_EQ(nWrongRows, 0);
}

TEST_F(GLRendererTest, FullScreenChoosesTheBestModeThenTheMinimum)
{
    std::vector<DEVMODEA> modes = {Mode(16, 60), Mode(32, 60), Mode(32, 75),
                                   Mode(24, 50), Mode(16, 50), Mode(32, 60, 800, 600)};
    DEVMODEA current = Mode(32, 60);
    s_aAsked.clear();
    // The display refuses the first mode asked for.
    PLAT_SetDisplayModeSource(&modes, &current,
                              [](const DEVMODEA* pMode, DWORD)
                              {
                                  if (pMode)
                                      s_aAsked.push_back(*pMode);
                                  return s_aAsked.size() == 1 ? DISP_CHANGE_FAILED : DISP_CHANGE_SUCCESSFUL;
                              });

    CIntList depths = ProgramDepths();
    ASSERT_EQ(m_pRenderer->CreateDisplay(&depths, 1024, 768, true), S_OK);
    ASSERT_EQ(s_aAsked.size(), 2u);
    EXPECT_EQ(s_aAsked[0].dmBitsPerPel, 32u);
    EXPECT_EQ(s_aAsked[0].dmDisplayFrequency, 60u);
    EXPECT_EQ(s_aAsked[1].dmBitsPerPel, 16u);
    EXPECT_EQ(s_aAsked[1].dmDisplayFrequency, 50u);
    EXPECT_EQ(m_pRenderer->GetBitDepth(), 24); // the image buffer is 24-bit whatever the display
}

TEST_F(GLRendererTest, FullScreenWithoutTheModeShowsThePictureScaled)
{
    // Screens of today: no 1024 x 768 mode at all, or none at a depth the program takes.
    const std::vector<std::vector<DEVMODEA>> aScreens = {{Mode(32, 60, 1280, 1024), Mode(32, 60, 1920, 1080)},
                                                         {Mode(8, 60), Mode(32, 60, 1280, 1024)}};
    for (const std::vector<DEVMODEA>& modes : aScreens)
    {
        DEVMODEA current = modes.back();
        s_aAsked.clear();
        PLAT_SetDisplayModeSource(&modes, &current, RecordChange);
        CIntList depths = ProgramDepths();
        ASSERT_EQ(m_pRenderer->CreateDisplay(&depths, 1024, 768, true), S_OK);
        EXPECT_TRUE(s_aAsked.empty()) << "the screen keeps its mode";
        HWND hWnd = m_pRenderer->GetWindow();
        CLetterBox box;
        ASSERT_TRUE(PLAT_GetWindowLetterBox(hWnd, &box));
        EXPECT_EQ(box.GetPictureWidth(), 1024);
        EXPECT_EQ(box.GetPictureHeight(), 768);
        // To the program the window is 1024 x 768, and so is its picture.
        RECT rc;
        ASSERT_TRUE(PLAT_GetClientRect(hWnd, &rc));
        EXPECT_EQ(rc.right, 1024);
        EXPECT_EQ(rc.bottom, 768);
        ASSERT_NE(m_pRenderer->GetImageBuffer(), nullptr);
        EXPECT_EQ(m_pRenderer->GetImageBuffer()->GetWidth(), 1024);
        EXPECT_EQ(m_pRenderer->GetBitDepth(), 24);
        GLint aViewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, aViewport);
        EXPECT_EQ(aViewport[2], 1024);
        EXPECT_EQ(aViewport[3], 768);
        CDDStaticScene scene;
        ASSERT_EQ(m_pRenderer->Render(&scene), S_OK);
        EXPECT_EQ(m_pRenderer->Present(), S_OK);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    // Shutting down ends the scaled full screen with the window.
    HWND hWnd = m_pRenderer->GetWindow();
    m_pRenderer->Shutdown();
    EXPECT_FALSE(PLAT_GetWindowLetterBox(hWnd, nullptr));
    m_pRenderer.reset();
}

TEST_F(GLRendererTest, TexturesByIdAndShutdown)
{
    CIntList depths = ProgramDepths();
    ASSERT_EQ(m_pRenderer->CreateDisplay(&depths, 1024, 768, false), S_OK);
    CMyImage picture;
    ASSERT_EQ(picture.Create(1, 1, 3, IMAGE_FORMAT_B8G8R8), S_OK);
    m_pRenderer->CreateTextureFromImage(&picture, 7);
    UINT nName = m_pRenderer->GetTextureName(7);
    ASSERT_NE(nName, 0u);
    glBindTexture(GL_TEXTURE_2D, nName);
    GLint nWidth = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &nWidth);
    EXPECT_EQ(nWidth, 2); // a 1 x 1 picture becomes a 2 x 2 texture
    // A missing picture still gives a (black) texture unless quiet.
    EXPECT_FALSE(m_pRenderer->LoadTexture("no such picture.bmp", 8, 0, "", true));
    EXPECT_EQ(m_pRenderer->GetTextureName(8), 0u);
    EXPECT_FALSE(m_pRenderer->LoadTexture("no such picture.bmp", 8, 0, "", false));
    EXPECT_NE(m_pRenderer->GetTextureName(8), 0u);
    m_pRenderer->DeleteAllTextures(true);
    EXPECT_EQ(m_pRenderer->GetTextureName(7), 0u);
    EXPECT_EQ(m_pRenderer->Clear(0x123456), S_OK);
    EXPECT_TRUE(m_pRenderer->IsHardwareAccelerated());

    HWND hWnd = m_pRenderer->GetWindow();
    EXPECT_EQ(m_pRenderer->Shutdown(), 1);
    EXPECT_FALSE(PLAT_IsWindow(hWnd));
    m_pRenderer.reset();
}
