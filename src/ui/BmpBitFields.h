// The channel masks of a bit-field bitmap and the conversion of its pixels into the layouts the
// image formats give: 16-bit pixels into 5-6-5 words, 32-bit pixels into blue, green, red, alpha bytes.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>

class CBmpBitFields
{
public:
    // Takes the masks of a picture of nBitCount (16 or 32) bits per pixel. False, keeping nothing,
    // when a colour mask is zero, is not one run of set bits, reaches past the pixel or overlaps
    // another; the alpha mask may be zero (the picture is then opaque).
    bool Set(DWORD nRedMask, DWORD nGreenMask, DWORD nBlueMask, DWORD nAlphaMask, int32_t nBitCount);
    // Rewrites nHeight rows of nWidth pixels in place; the row pitch stays.
    void ConvertRows(BYTE* pPixels, int32_t nPitch, int32_t nWidth, int32_t nHeight) const;

private:
    struct SChannel
    {
        uint32_t nMask = 0;
        int32_t nShift = 0;
        uint64_t nMax = 0; // the channel's largest value, after the shift
    };
    static bool MakeChannel(DWORD nMask, int32_t nBitCount, SChannel& channel);
    // The channel's value of the pixel scaled to nBits bits.
    static uint32_t Extract(uint32_t nPixel, const SChannel& channel, int32_t nBits);

    SChannel m_red, m_green, m_blue, m_alpha;
    bool m_bAlpha = false;
    int32_t m_nBitCount = 0;
};
