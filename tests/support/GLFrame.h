// Reading back what a window test drew: the current OpenGL context's back buffer (Mesa's software
// driver under Xvfb swaps by copying, so it still holds the frame just presented).
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <cstring>
#include <vector>

// nWidth x nHeight pixels, top row first, as red, green, blue bytes.
inline std::vector<uint8_t> TEST_ReadBackBufferRgb(int32_t nWidth, int32_t nHeight)
{
    const size_t nRow = static_cast<size_t>(nWidth) * 3;
    std::vector<uint8_t> aBottomUp(nRow * static_cast<size_t>(nHeight)), aFrame(aBottomUp.size());
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, nWidth, nHeight, GL_RGB, GL_UNSIGNED_BYTE, aBottomUp.data());
    for (int32_t y = 0; y < nHeight; ++y)
        memcpy(aFrame.data() + static_cast<size_t>(y) * nRow,
               aBottomUp.data() + static_cast<size_t>(nHeight - 1 - y) * nRow, nRow);
    return aFrame;
}
