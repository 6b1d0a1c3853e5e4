// A window that shows a drawing area of a size the screen has no mode for: full screen, the area
// drawn off screen and shown scaled with its proportions kept between black bars, and the mouse
// and the window size reported back in the area's own coordinates. An 800 x 800 area keeps the
// bars whatever the (wider than high) screen of the test command.
#include "platform/DisplayModes.h"
#include "platform/EventTranslator.h"
#include "platform/LetterBox.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "platform/WindowGL.h"
#include "support/Display.h"
#include "ui/TestWndProc.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
constexpr int32_t AREA = 800;

class ScaledFullScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEST_NEED_DISPLAY();
        ASSERT_TRUE(PLAT_InitVideo()) << SDL_GetError();
        PLAT_ResetMessageQueue();
        ASSERT_TRUE(PLAT_RegisterClass("ScaledWindow", TestWndProc, nullptr, 0));
        m_hWnd = PLAT_CreateWindow(WS_EX_APPWINDOW, "ScaledWindow", "Cirn", WS_POPUP, 0, 0, 1024, 768, nullptr);
        ASSERT_NE(m_hWnd, nullptr) << SDL_GetError();
        PLAT_ShowWindow(m_hWnd, SW_SHOW);
        ASSERT_TRUE(PLAT_ShowScaledFullScreen(m_hWnd, AREA, AREA)) << SDL_GetError();
        ASSERT_TRUE(PLAT_GetWindowLetterBox(m_hWnd, &m_Box));
    }
    void TearDown() override
    {
        PLAT_DestroyWindow(m_hWnd);
        PLAT_UnregisterClass("ScaledWindow", nullptr);
        PLAT_ResetMessageQueue();
    }
    HWND m_hWnd = nullptr;
    CLetterBox m_Box;
};

struct SRgb
{
    int r, g, b;
};

// A pixel of the window's own back buffer (rows from the top), whatever the context draws into.
SRgb WindowPixel(const std::vector<GLubyte>& aWindow, int32_t nWidth, int32_t nHeight, int32_t x, int32_t y)
{
    const GLubyte* p = aWindow.data() + (static_cast<size_t>(nHeight - 1 - y) * nWidth + x) * 3;
    return {p[0], p[1], p[2]};
}

bool IsColour(SRgb px, int r, int g, int b)
{
    return std::abs(px.r - r) <= 2 && std::abs(px.g - g) <= 2 && std::abs(px.b - b) <= 2;
}
} // namespace

TEST_F(ScaledFullScreenTest, DrawsOffScreenAndShowsThePictureScaledBetweenBlackBars)
{
    SWindowGL* pGL = PLAT_AcquireWindowGL(m_hWnd);
    ASSERT_NE(pGL, nullptr);
    ASSERT_TRUE(PLAT_MakeWindowGLCurrent(pGL));
    auto BindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(PLAT_GetGLProc("glBindFramebuffer"));
    ASSERT_NE(BindFramebuffer, nullptr);
    GLint aViewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, aViewport);
    EXPECT_EQ(aViewport[2], AREA);
    EXPECT_EQ(aViewport[3], AREA);

    // The left half of the area red, the right half green; the scissor is left on, as a renderer
    // may leave it.
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(AREA / 2, 0, AREA / 2, AREA);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(PLAT_SwapWindowGL(pGL));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    GLint nDrawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &nDrawing);
    EXPECT_NE(nDrawing, 0) << "after the swap, drawing goes to the area again";

    // Mesa's software driver swaps by copying, so the window's back buffer still holds the frame.
    int nWidth = 0, nHeight = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &nWidth, &nHeight);
    std::vector<GLubyte> aWindow(static_cast<size_t>(nWidth) * nHeight * 3);
    BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, nWidth, nHeight, GL_RGB, GL_UNSIGNED_BYTE, aWindow.data());
    BindFramebuffer(GL_READ_FRAMEBUFFER, nDrawing);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    const RECT& rc = m_Box.GetShownRect();
    ASSERT_EQ(rc.right - rc.left, nHeight) << "an area as high as wide fills the height of a wider screen";
    ASSERT_GT(rc.left, 0);
    int32_t yMiddle = nHeight / 2;
    auto At = [&](int32_t x, int32_t y) { return WindowPixel(aWindow, nWidth, nHeight, x, y); };
    EXPECT_TRUE(IsColour(At(0, yMiddle), 0, 0, 0));
    EXPECT_TRUE(IsColour(At(rc.left - 1, yMiddle), 0, 0, 0));
    EXPECT_TRUE(IsColour(At(rc.left, yMiddle), 255, 0, 0));
    EXPECT_TRUE(IsColour(At(rc.left, 0), 255, 0, 0));
    EXPECT_TRUE(IsColour(At(rc.left, nHeight - 1), 255, 0, 0));
    EXPECT_TRUE(IsColour(At((rc.left + rc.right) / 2 - 2, yMiddle), 255, 0, 0));
    EXPECT_TRUE(IsColour(At((rc.left + rc.right) / 2 + 2, yMiddle), 0, 255, 0));
    EXPECT_TRUE(IsColour(At(rc.right - 1, yMiddle), 0, 255, 0));
    EXPECT_TRUE(IsColour(At(rc.right, yMiddle), 0, 0, 0));
    EXPECT_TRUE(IsColour(At(nWidth - 1, yMiddle), 0, 0, 0));

    // Leaving the scaled full screen: the next frames are drawn into the window itself.
    EXPECT_EQ(PLAT_ChangeDisplaySettings(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
    EXPECT_FALSE(PLAT_GetWindowLetterBox(m_hWnd, nullptr));
    ASSERT_TRUE(PLAT_SwapWindowGL(pGL));
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &nDrawing);
    EXPECT_EQ(nDrawing, 0);
    glDisable(GL_SCISSOR_TEST);
    PLAT_ReleaseWindowGL(pGL);
}

TEST_F(ScaledFullScreenTest, MouseAndSizeComeBackInTheDrawingArea)
{
    RECT rcClient;
    ASSERT_TRUE(PLAT_GetClientRect(m_hWnd, &rcClient));
    EXPECT_EQ(rcClient.right, AREA);
    EXPECT_EQ(rcClient.bottom, AREA);

    const RECT& rc = m_Box.GetShownRect();
    CEventTranslator translator;
    std::vector<MSG> aOut;
    auto Motion = [&](int x, int y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        aOut.clear();
        translator.Translate(e, m_hWnd, aOut);
        EXPECT_EQ(aOut.size(), 1u);
        return aOut.empty() ? POINT() : POINT{LOWORD(aOut[0].lParam), HIWORD(aOut[0].lParam)};
    };
    POINT pt = Motion(rc.left, rc.top);
    EXPECT_EQ(pt.x, 0);
    EXPECT_EQ(pt.y, 0);
    pt = Motion(rc.right - 1, rc.bottom - 1);
    EXPECT_EQ(pt.x, AREA - 1);
    EXPECT_EQ(pt.y, AREA - 1);
    pt = Motion((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    EXPECT_NEAR(pt.x, AREA / 2, 1);
    EXPECT_NEAR(pt.y, AREA / 2, 1);
    EXPECT_EQ(aOut[0].pt.x, pt.x); // the message's own point too

    // A click on the left bar lands on the area's left edge; the button message says where.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = rc.left / 2;
    down.button.y = (rc.top + rc.bottom) / 2;
    aOut.clear();
    translator.Translate(down, m_hWnd, aOut);
    ASSERT_EQ(aOut.size(), 1u);
    EXPECT_EQ(aOut[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(LOWORD(aOut[0].lParam), 0);
    EXPECT_NEAR(HIWORD(aOut[0].lParam), AREA / 2, 1);

    // The screen's size changes reach the program as the area's.
    SDL_Event sized{};
    sized.type = SDL_WINDOWEVENT;
    sized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    sized.window.data1 = 1920;
    sized.window.data2 = 1080;
    aOut.clear();
    translator.Translate(sized, m_hWnd, aOut);
    ASSERT_EQ(aOut.size(), 1u);
    EXPECT_EQ(aOut[0].message, static_cast<UINT>(WM_SIZE));
    EXPECT_EQ(LOWORD(aOut[0].lParam), AREA);
    EXPECT_EQ(HIWORD(aOut[0].lParam), AREA);

    // Shown as it is again, the window's points are the program's.
    PLAT_ChangeDisplaySettings(nullptr, 0);
    pt = Motion(rc.left / 2, 7);
    EXPECT_EQ(pt.x, rc.left / 2);
    EXPECT_EQ(pt.y, 7);
}
