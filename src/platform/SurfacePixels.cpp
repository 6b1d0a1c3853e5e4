/*
 * Converts single pixels between a surface's own format and 0x00RRGGBB. Palette formats go through
 * the table, or through grey when there is none; the others are assembled from bytes and split by
 * the format's channel masks. Channel widens a masked field to 8 bits and Pack narrows it again.
 */
#include "platform/SurfacePixels.h"

#include <cstring>

namespace
{
// The channel under the mask, widened to 8 bits.
DWORD Channel(DWORD dwValue, DWORD dwMask)
{
    // A zero mask has no lowest set bit, so the search below would not end properly.
    if (dwMask == 0)
        return 0;
    int nShift = 0;
    while (!((dwMask >> nShift) & 1))
        ++nShift;
    DWORD dwMax = dwMask >> nShift;
    // Scales so that a full field gives 255: in a 5-bit field 31 becomes 255 and 16 becomes 16 *
    // 255 / 31 = 131.
    return ((dwValue & dwMask) >> nShift) * 255 / dwMax;
}

DWORD Pack(DWORD dwChannel, DWORD dwMask)
{
    if (dwMask == 0)
        return 0;
    int nShift = 0;
    while (!((dwMask >> nShift) & 1))
        ++nShift;
    DWORD dwMax = dwMask >> nShift;
    // Adding 127 rounds to the nearest step, so a value that was read survives writing: 131 gives
    // 4188 / 255 = 16, where plain division would give 15.
    return ((dwChannel * dwMax + 127) / 255) << nShift;
}
} // namespace

DWORD PLAT_ReadSurfacePixel(const DDPIXELFORMAT& format, const BYTE* p, const PALETTEENTRY* pPalette)
{
    if (format.dwFlags & DDPF_PALETTEINDEXED8)
    {
        // Repeats the byte in all three channels: 0x80 becomes 0x808080.
        if (!pPalette)
            return static_cast<DWORD>(p[0]) * 0x010101u;
        const PALETTEENTRY& e = pPalette[p[0]];
        return (static_cast<DWORD>(e.peRed) << 16) | (static_cast<DWORD>(e.peGreen) << 8) | e.peBlue;
    }
    DWORD dwValue = 0;
    // The lowest byte comes first in memory, here and in the write below.
    for (DWORD i = 0; i < PLAT_SurfacePixelBytes(format); ++i)
        dwValue |= static_cast<DWORD>(p[i]) << (8 * i);
    return (Channel(dwValue, format.dwRBitMask) << 16) | (Channel(dwValue, format.dwGBitMask) << 8) |
           Channel(dwValue, format.dwBBitMask);
}

void PLAT_WriteSurfacePixel(const DDPIXELFORMAT& format, BYTE* p, DWORD dwRGB, const PALETTEENTRY* pPalette)
{
    DWORD r = (dwRGB >> 16) & 0xFF, g = (dwRGB >> 8) & 0xFF, b = dwRGB & 0xFF;
    if (format.dwFlags & DDPF_PALETTEINDEXED8)
    {
        if (!pPalette)
        {
            p[0] = static_cast<BYTE>((r + g + b) / 3);
            return;
        }
        int nBest = 0;
        long nBestDistance = -1;
        for (int i = 0; i < 256; ++i)
        {
            long dr = static_cast<long>(pPalette[i].peRed) - static_cast<long>(r);
            long dg = static_cast<long>(pPalette[i].peGreen) - static_cast<long>(g);
            long db = static_cast<long>(pPalette[i].peBlue) - static_cast<long>(b);
            long nDistance = dr * dr + dg * dg + db * db;
            // A negative distance means nothing was compared yet; on a tie the lower index stays.
            if (nBestDistance < 0 || nDistance < nBestDistance)
            {
                nBest = i;
                nBestDistance = nDistance;
            }
        }
        p[0] = static_cast<BYTE>(nBest);
        return;
    }
    DWORD dwValue = Pack(r, format.dwRBitMask) | Pack(g, format.dwGBitMask) | Pack(b, format.dwBBitMask);
    for (DWORD i = 0; i < PLAT_SurfacePixelBytes(format); ++i)
        p[i] = static_cast<BYTE>(dwValue >> (8 * i));
}
