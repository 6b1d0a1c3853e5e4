// The OpenGL context of a window shared by the display stand-ins that draw into it (the surface
// presenter and the 3-D device): made on first use, kept while anyone holds it.
#pragma once

#include "platform/WinWindow.h"

struct SWindowGL;

// The window's shared context (one more holder); null when the window has no OpenGL.
SWindowGL* PLAT_AcquireWindowGL(HWND hWnd);
// One holder fewer; the context goes with the last one.
void PLAT_ReleaseWindowGL(SWindowGL* pGL);
// Makes the context current on its window; false when the window is gone.
bool PLAT_MakeWindowGLCurrent(SWindowGL* pGL);
bool PLAT_SwapWindowGL(SWindowGL* pGL);
// The drawing area of the context's window in pixels.
void PLAT_GetWindowGLSize(SWindowGL* pGL, int32_t& nWidth, int32_t& nHeight);
// An OpenGL function by name (the ones past OpenGL 1.1); null without a context or the function.
void* PLAT_GetGLProc(const char* pName);
