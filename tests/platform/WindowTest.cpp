// The real window on the display (the test command runs a virtual one): messages from SDL reach
// the window procedure, and Alt+X closes the window through the system's close path.
#include "platform/Window.h"
#include "platform/DisplayModes.h"
#include "platform/GLContext.h"
#include "platform/KeyState.h"
#include "platform/MessageQueue.h"
#include "support/Display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<UINT> s_aReceived;

// What the program's window procedure does with the exit accelerator and the end of the window.
LRESULT RecordingProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    s_aReceived.push_back(nMessage);
    if (nMessage == WM_COMMAND && LOWORD(wParam) == ID_ACCEL_EXIT)
    {
        PLAT_PostMessage(hWnd, WM_CLOSE, 0, 0);
        return 0;
    }
    if (nMessage == WM_DESTROY)
    {
        PLAT_PostQuitMessage(0);
        return 0;
    }
    return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
}

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEST_NEED_DISPLAY();
        ASSERT_TRUE(PLAT_InitVideo()) << SDL_GetError();
        PLAT_ResetMessageQueue();
        PLAT_ClearKeyStates();
        s_aReceived.clear();
        ASSERT_TRUE(PLAT_RegisterClass("TestWindow", RecordingProc, nullptr, CS_DBLCLKS));
        m_hWnd = PLAT_CreateWindow(WS_EX_APPWINDOW, "TestWindow", "Cirn", WS_POPUP, 0, 0, 1024, 768, nullptr);
        ASSERT_NE(m_hWnd, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        PLAT_DestroyWindow(m_hWnd);
        PLAT_UnregisterClass("TestWindow", nullptr);
        PLAT_ResetMessageQueue();
    }
    // Dispatches what waits, the way the main loop does, until WM_QUIT or nothing is left.
    bool RunLoopUntilQuit()
    {
        HACCEL hAccel = PLAT_LoadAccelerators(nullptr, IDR_ACCELERATOR);
        MSG msg;
        for (int nPass = 0; nPass < 200; ++nPass)
        {
            if (!PLAT_PeekMessage(&msg, PM_REMOVE))
            {
                SDL_Delay(5);
                continue;
            }
            if (msg.message == WM_QUIT)
                return true;
            if (!PLAT_TranslateAccelerator(m_hWnd, hAccel, &msg))
            {
                PLAT_TranslateMessage(&msg);
                PLAT_DispatchMessage(&msg);
            }
        }
        return false;
    }
    HWND m_hWnd = nullptr;
};

} // namespace

TEST_F(WindowTest, CreatedHiddenThenSizedWhenShown)
{
    EXPECT_EQ(s_aReceived, std::vector<UINT>{WM_CREATE});
    RECT rc;
    ASSERT_TRUE(PLAT_GetClientRect(m_hWnd, &rc));
    EXPECT_EQ(rc.right, 1024);
    EXPECT_EQ(rc.bottom, 768);
    PLAT_ShowWindow(m_hWnd, SW_SHOW);
    EXPECT_EQ(s_aReceived.back(), WM_SIZE);
    EXPECT_EQ(PLAT_GetMainWindow(), m_hWnd);
    // A second class of the same name is refused, and so is unregistering while the window lives.
    EXPECT_FALSE(PLAT_RegisterClass("TestWindow", RecordingProc, nullptr, 0));
    EXPECT_FALSE(PLAT_UnregisterClass("TestWindow", nullptr));
}

TEST_F(WindowTest, AltXClosesTheWindowAndQuits)
{
    PLAT_ShowWindow(m_hWnd, SW_SHOW);
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_x;
    down.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&down);
    ASSERT_TRUE(RunLoopUntilQuit());
    // The accelerator's command, the close request, the end of the window (activation and paint
    // messages of the display come in between).
    std::vector<UINT> aClosing;
    for (UINT n : s_aReceived)
        if (n == WM_COMMAND || n == WM_CLOSE || n == WM_DESTROY || n == WM_SYSKEYDOWN)
            aClosing.push_back(n);
    EXPECT_EQ(aClosing, (std::vector<UINT>{WM_COMMAND, WM_CLOSE, WM_DESTROY}));
    EXPECT_FALSE(PLAT_IsWindow(m_hWnd));
    // The handle of a destroyed window stays harmless.
    EXPECT_FALSE(PLAT_DestroyWindow(m_hWnd));
    EXPECT_EQ(PLAT_SendMessage(m_hWnd, WM_USER, 0, 0), 0);
}

TEST_F(WindowTest, OpenGLContextOnTheWindow)
{
    PIXELFORMATDESCRIPTOR pfd;
    pfd.nSize = 40;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.cDepthBits = 24;
    EXPECT_EQ(PLAT_CreateGLContext(m_hWnd), nullptr); // no pixel format yet
    int nFormat = PLAT_ChoosePixelFormat(m_hWnd, &pfd);
    ASSERT_EQ(nFormat, 1);
    ASSERT_TRUE(PLAT_SetPixelFormat(m_hWnd, nFormat, &pfd));
    HGLRC hContext = PLAT_CreateGLContext(m_hWnd);
    ASSERT_NE(hContext, nullptr) << SDL_GetError();
    EXPECT_TRUE(PLAT_MakeCurrent(m_hWnd, hContext));
    EXPECT_TRUE(PLAT_SwapBuffers(m_hWnd));
    EXPECT_TRUE(PLAT_MakeCurrent(nullptr, nullptr));
    EXPECT_TRUE(PLAT_DeleteGLContext(hContext));
    pfd.cStencilBits = 8;
    EXPECT_EQ(PLAT_ChoosePixelFormat(m_hWnd, &pfd), 0);
}

TEST_F(WindowTest, DisplayModesListTheScreen)
{
    DEVMODEA current;
    ASSERT_TRUE(PLAT_EnumDisplaySettings(ENUM_CURRENT_SETTINGS, &current));
    EXPECT_GT(current.dmPelsWidth, 0u);
    DEVMODEA first;
    ASSERT_TRUE(PLAT_EnumDisplaySettings(0, &first));
    DEVMODEA past;
    EXPECT_FALSE(PLAT_EnumDisplaySettings(100000, &past));
    DEVMODEA unknown = first;
    unknown.dmPelsWidth = 12345;
    EXPECT_EQ(PLAT_ChangeDisplaySettings(&unknown, CDS_FULLSCREEN), DISP_CHANGE_BADMODE);
}
