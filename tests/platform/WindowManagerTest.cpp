// Full screen on a display without a window manager (the test command's virtual display has none):
// nobody would answer the full-screen request there, so the window is placed over the display
// itself and SDL is not asked; a window manager is known by the check window it names on the root.
#include "platform/WindowManager.h"
#include "platform/DisplayModes.h"
#include "platform/Window.h"
#include "platform/WindowInternal.h"
#include "support/Display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace
{
LRESULT PlainWindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
}

class WindowManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEST_NEED_DISPLAY();
        ASSERT_TRUE(PLAT_InitVideo()) << SDL_GetError();
        ASSERT_TRUE(PLAT_RegisterClass("WindowManagerTest", PlainWindowProc, nullptr, 0));
        // Smaller than the display and off its corner, so that covering it shows.
        m_hWnd = PLAT_CreateWindow(0, "WindowManagerTest", "Cirn", WS_POPUP, 10, 20, 640, 480, nullptr);
        ASSERT_NE(m_hWnd, nullptr) << SDL_GetError();
        m_pWindow = PLAT_GetLiveWindow(m_hWnd)->pWindow;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(m_pWindow, &info));
        ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
        m_pDisplay = info.info.x11.display;
        m_nOwnWindow = info.info.x11.window;
        m_check = XInternAtom(m_pDisplay, "_NET_SUPPORTING_WM_CHECK", False);
    }
    void TearDown() override
    {
        if (m_bAnnounced)
            XDeleteProperty(m_pDisplay, DefaultRootWindow(m_pDisplay), m_check);
        XSync(m_pDisplay, False);
        if (m_hWnd)
            PLAT_DestroyWindow(m_hWnd);
        PLAT_UnregisterClass("WindowManagerTest", nullptr);
    }
    bool RootNamesCheckWindow()
    {
        Atom type = 0;
        int nFormat = 0;
        unsigned long nItems = 0, nAfter = 0;
        unsigned char* pData = nullptr;
        XGetWindowProperty(m_pDisplay, DefaultRootWindow(m_pDisplay), m_check, 0, 1, False, AnyPropertyType, &type,
                           &nFormat, &nItems, &nAfter, &pData);
        if (pData)
            XFree(pData);
        return type != 0;
    }
    // What a window manager writes on the root window when it starts (here with any window, and
    // with the property's type given).
    void Announce(Atom type)
    {
        long nWindow = static_cast<long>(m_nOwnWindow);
        XChangeProperty(m_pDisplay, DefaultRootWindow(m_pDisplay), m_check, type, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&nWindow), 1);
        XSync(m_pDisplay, False);
        m_bAnnounced = true;
    }

    HWND m_hWnd = nullptr;
    SDL_Window* m_pWindow = nullptr;
    Display* m_pDisplay = nullptr;
    Window m_nOwnWindow = 0;
    Atom m_check = 0;
    bool m_bAnnounced = false;
};
} // namespace

TEST_F(WindowManagerTest, AWindowManagerIsKnownByTheCheckWindowItNamesOnTheRoot)
{
    if (RootNamesCheckWindow())
        GTEST_SKIP() << "this display runs a window manager";
    EXPECT_FALSE(PLAT_DisplayHasWindowManager(m_pWindow));
    EXPECT_TRUE(PLAT_DisplayHasWindowManager(nullptr)); // no window: SDL's own path stays
    Announce(XA_WINDOW);
    EXPECT_TRUE(PLAT_DisplayHasWindowManager(m_pWindow));
    // A property of another type names no window.
    Announce(XA_CARDINAL);
    EXPECT_FALSE(PLAT_DisplayHasWindowManager(m_pWindow));
    XDeleteProperty(m_pDisplay, DefaultRootWindow(m_pDisplay), m_check);
    XSync(m_pDisplay, False);
    m_bAnnounced = false;
    EXPECT_FALSE(PLAT_DisplayHasWindowManager(m_pWindow));
}

TEST_F(WindowManagerTest, FullScreenInTheDisplaysOwnModeCoversTheDisplayWithoutAskingSDL)
{
    if (RootNamesCheckWindow())
        GTEST_SKIP() << "this display runs a window manager";
    DEVMODEA current;
    ASSERT_TRUE(PLAT_EnumDisplaySettings(ENUM_CURRENT_SETTINGS, &current));
    ASSERT_EQ(PLAT_ChangeDisplaySettings(&current, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    SDL_Rect bounds;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
    int x = -1, y = -1, w = 0, h = 0;
    SDL_GetWindowPosition(m_pWindow, &x, &y);
    SDL_GetWindowSize(m_pWindow, &w, &h);
    EXPECT_EQ(x, bounds.x);
    EXPECT_EQ(y, bounds.y);
    EXPECT_EQ(w, bounds.w);
    EXPECT_EQ(h, bounds.h);
    EXPECT_EQ(SDL_GetWindowFlags(m_pWindow) & SDL_WINDOW_FULLSCREEN, 0u);
    PLAT_ShowWindow(m_hWnd, SW_SHOW);
    EXPECT_NE(SDL_GetWindowFlags(m_pWindow) & SDL_WINDOW_SHOWN, 0u);
    RECT rc;
    ASSERT_TRUE(PLAT_GetClientRect(m_hWnd, &rc));
    EXPECT_EQ(rc.right, bounds.w);
    EXPECT_EQ(rc.bottom, bounds.h);
    EXPECT_EQ(PLAT_ChangeDisplaySettings(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
}
