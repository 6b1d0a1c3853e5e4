// The off-screen drawing area of an OpenGL context whose window shows the program's picture scaled
// (PLAT_ShowScaledFullScreen): a framebuffer of the picture's size with colour and depth, which
// all drawing goes to while it is bound, copied scaled into the window's back buffer, with black
// bars around it, when the frame is shown. Lives on the context it was made on; every call needs
// that context current.
#pragma once

#include "platform/WinWindow.h"

class CScaledFramebuffer
{
public:
    // Draws into a framebuffer of that size from now on (made, or made again for another size)
    // with the viewport on all of it when it is new; false when the driver has no framebuffer
    // objects or refuses the size.
    bool Bind(int32_t nWidth, int32_t nHeight);
    // Draws into the window again and deletes the framebuffer.
    void Release();
    bool IsBound() const { return m_nFramebuffer != 0; }
    // Puts the picture, scaled to fit with its proportions kept, into the middle of the window's
    // back buffer of nWindowWidth x nWindowHeight and blacks out the rest. Drawing goes to the
    // window until Resume.
    void CopyToWindow(int32_t nWindowWidth, int32_t nWindowHeight);
    // Draws into the framebuffer again after a copy.
    void Resume();

private:
    uint32_t m_nFramebuffer = 0;
    uint32_t m_nColour = 0;
    uint32_t m_nDepth = 0;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
};
