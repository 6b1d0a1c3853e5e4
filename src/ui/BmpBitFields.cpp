#include "ui/BmpBitFields.h"

#include <bit>
#include <cstddef>
#include <initializer_list>

bool CBmpBitFields::MakeChannel(DWORD nMask, int32_t nBitCount, SChannel& channel)
{
    uint64_t nLimit = (uint64_t(1) << nBitCount) - 1;
    if (nMask == 0 || nMask > nLimit)
        return false;
    int32_t nShift = std::countr_zero(nMask);
    uint64_t nRun = static_cast<uint64_t>(nMask) >> nShift;
    if ((nRun & (nRun + 1)) != 0) // not one run of set bits
        return false;
    channel.nMask = nMask;
    channel.nShift = nShift;
    channel.nMax = nRun;
    return true;
}

bool CBmpBitFields::Set(DWORD nRedMask, DWORD nGreenMask, DWORD nBlueMask, DWORD nAlphaMask, int32_t nBitCount)
{
    if (nBitCount != 16 && nBitCount != 32)
        return false;
    SChannel red, green, blue, alpha;
    if (!MakeChannel(nRedMask, nBitCount, red) || !MakeChannel(nGreenMask, nBitCount, green) ||
        !MakeChannel(nBlueMask, nBitCount, blue))
        return false;
    bool bAlpha = nAlphaMask != 0;
    if (bAlpha && !MakeChannel(nAlphaMask, nBitCount, alpha))
        return false;
    DWORD nAll = 0;
    for (DWORD nMask : {nRedMask, nGreenMask, nBlueMask, nAlphaMask})
    {
        if (nAll & nMask)
            return false;
        nAll |= nMask;
    }
    m_red = red;
    m_green = green;
    m_blue = blue;
    m_alpha = alpha;
    m_bAlpha = bAlpha;
    m_nBitCount = nBitCount;
    return true;
}

uint32_t CBmpBitFields::Extract(uint32_t nPixel, const SChannel& channel, int32_t nBits)
{
    uint64_t nValue = (nPixel & channel.nMask) >> channel.nShift;
    uint64_t nTargetMax = (uint64_t(1) << nBits) - 1;
    // Rounded to the nearest step, so that a channel of the target's own width stays as it is.
    return static_cast<uint32_t>((nValue * nTargetMax + channel.nMax / 2) / channel.nMax);
}

void CBmpBitFields::ConvertRows(BYTE* pPixels, int32_t nPitch, int32_t nWidth, int32_t nHeight) const
{
    if (m_nBitCount == 0)
        return;
    for (int32_t y = 0; y < nHeight; ++y)
    {
        BYTE* p = pPixels + static_cast<size_t>(y) * nPitch;
        for (int32_t x = 0; x < nWidth; ++x)
        {
            if (m_nBitCount == 16)
            {
                uint32_t nPixel = p[0] | p[1] << 8;
                uint32_t nWord =
                    Extract(nPixel, m_red, 5) << 11 | Extract(nPixel, m_green, 6) << 5 | Extract(nPixel, m_blue, 5);
                p[0] = static_cast<BYTE>(nWord);
                p[1] = static_cast<BYTE>(nWord >> 8);
                p += 2;
            }
            else
            {
                uint32_t nPixel = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                  static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
                p[0] = static_cast<BYTE>(Extract(nPixel, m_blue, 8));
                p[1] = static_cast<BYTE>(Extract(nPixel, m_green, 8));
                p[2] = static_cast<BYTE>(Extract(nPixel, m_red, 8));
                p[3] = m_bAlpha ? static_cast<BYTE>(Extract(nPixel, m_alpha, 8)) : 255;
                p += 4;
            }
        }
    }
}
