// OpenGL on a window: the pixel format, the rendering context and the buffer swap. Every window
// is made with one OpenGL visual (24-bit colour, 24-bit depth, double buffered); choosing a pixel
// format checks that the request fits it.
#pragma once

#include "platform/WinWindow.h"

constexpr DWORD PFD_DOUBLEBUFFER = 0x00000001;
constexpr DWORD PFD_DRAW_TO_WINDOW = 0x00000004;
constexpr DWORD PFD_SUPPORT_OPENGL = 0x00000020;
constexpr BYTE PFD_TYPE_RGBA = 0;
constexpr BYTE PFD_MAIN_PLANE = 0;

struct PIXELFORMATDESCRIPTOR
{
    WORD nSize = 0;
    WORD nVersion = 0;
    DWORD dwFlags = 0;
    BYTE iPixelType = 0;
    BYTE cColorBits = 0;
    BYTE cAlphaBits = 0;
    BYTE cAccumBits = 0;
    BYTE cDepthBits = 0;
    BYTE cStencilBits = 0;
    BYTE cAuxBuffers = 0;
    BYTE iLayerType = 0;
};

// 1 when the window's visual serves the request, 0 when it cannot (no OpenGL, not RGBA, more
// than 24 depth bits, alpha, stencil or accumulation bits asked for).
int PLAT_ChoosePixelFormat(HWND hWnd, const PIXELFORMATDESCRIPTOR* pDescriptor);
bool PLAT_SetPixelFormat(HWND hWnd, int nFormat, const PIXELFORMATDESCRIPTOR* pDescriptor);

// A context for the window, not yet current; null on failure (no pixel format set, no driver).
HGLRC PLAT_CreateGLContext(HWND hWnd);
// Makes the context current on the window; null context: none is current.
bool PLAT_MakeCurrent(HWND hWnd, HGLRC hContext);
bool PLAT_DeleteGLContext(HGLRC hContext);
bool PLAT_SwapBuffers(HWND hWnd);
