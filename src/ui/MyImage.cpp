/*
 * Holds a picture in memory as rows of pixels with an optional 256-entry palette, and offers pixel
 * access, lines, colour replacement and saving. Colours passed to its methods have red in the
 * lowest byte, then green and blue, while 24 and 32 bit pixels are stored blue first, so the
 * methods swap the order. The pitch is the distance in bytes from row to row and may exceed the
 * pixels' width. Create or Read supplies the pixels; until then m_pPixels is null and most drawing
 * calls do nothing.
 */
#include "ui/MyImage.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/UIntMap.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

CMyImage::CMyImage() = default;

CMyImage::~CMyImage()
{
    Release();
}

void CMyImage::Release()
{
    // The pixels always belong to the image, the palette only when the flag says so; a borrowed
    // palette is neither freed nor forgotten. Width, height and pitch keep their old values, so a
    // null m_pPixels is what marks an image without a picture.
    delete[] m_pPixels;
    m_pPixels = nullptr;
    if (m_bOwnsPalette)
    {
        delete[] m_pPalette;
        m_pPalette = nullptr;
    }
    m_nFormat = 0;
    m_dwColorKey = 0;
    m_bOwnsPalette = false;
    m_bColorKeyEnabled = false;
}

HRESULT CMyImage::Create(int32_t nHeight, int32_t nWidth, int32_t nPitch, DWORD nFormat)
{
    if (nHeight < 0 || nWidth < 0 || nPitch < 0)
        return E_INVALIDARG;
    size_t nBytes = static_cast<size_t>(nHeight) * static_cast<size_t>(nPitch);
    // Zeroed, and at least one byte long so that an image of size zero still has a non-null
    // buffer. The members change only after the allocation succeeded.
    BYTE* pPixels = new (std::nothrow) BYTE[nBytes ? nBytes : 1]();
    if (!pPixels)
        return E_OUTOFMEMORY;
    m_pPixels = pPixels;
    m_nHeight = nHeight;
    m_nWidth = nWidth;
    m_nPitch = nPitch;
    m_nFormat = nFormat;
    return S_OK;
}

void CMyImage::Clear()
{
    if (m_pPixels)
        memset(m_pPixels, 0, static_cast<size_t>(m_nHeight) * static_cast<size_t>(m_nPitch));
}

HRESULT CMyImage::FlipRows()
{
    if (!m_pPixels || m_nHeight < 2)
        return S_OK;
    size_t nRow = static_cast<size_t>(m_nPitch);
    std::vector<BYTE> copy;
    try
    {
        // The copy lets each row be taken from its old place after others were overwritten: of
        // three rows, row 0 gets row 2, row 1 itself and row 2 row 0.
        copy.assign(m_pPixels, m_pPixels + nRow * m_nHeight);
    }
    catch (const std::bad_alloc&)
    {
        return E_OUTOFMEMORY;
    }
    for (int32_t y = 0; y < m_nHeight; ++y)
        memcpy(m_pPixels + nRow * y, copy.data() + nRow * (m_nHeight - 1 - y), nRow);
    return S_OK;
}

void CMyImage::SetPalette(DWORD* pPalette, bool bOwns)
{
    // Setting the same pointer again must not free it; then only the ownership changes. An owned
    // palette has to come from new[], and any palette needs 256 entries, since ReplaceColor and
    // Write go through that many.
    if (m_bOwnsPalette && m_pPalette != pPalette)
        delete[] m_pPalette;
    m_pPalette = pPalette;
    m_bOwnsPalette = bOwns;
}

DWORD CMyImage::GetBPPForImageFormat(DWORD nFormat)
{
    switch (nFormat)
    {
    case IMAGE_FORMAT_P8:
        return 8;
    case IMAGE_FORMAT_P8A8:
    case IMAGE_FORMAT_R5G6B5:
    case IMAGE_FORMAT_X1R5G5B5:
        return 16;
    case IMAGE_FORMAT_B8G8R8:
        return 24;
    case IMAGE_FORMAT_B8G8R8A8:
        return 32;
    default:
        LOG_Message(100, "CMyImage::GetBPPForImageFormat - Invalid format specified.\n");
        return 0;
    }
}

namespace
{
int32_t MaskRunLength(DWORD nMask)
{
    int32_t nShift = 0, nBits = 0;
    MATH_GetMaskShiftAndBits(nMask, &nShift, &nBits);
    return nBits;
}
} // namespace

DWORD CMyImage::GetImageFormatForPixelFormat(DWORD nBitCount, DWORD nRedMask, DWORD nGreenMask, DWORD nBlueMask)
{
    switch (nBitCount)
    {
    case 8:
        return IMAGE_FORMAT_P8;
    case 16:
        // 16 bit formats differ in the green mask: 0x03E0 has 5 bits, 0x07E0 has 6. All masks
        // other than three runs of 5 count as R5G6B5.
        if (MaskRunLength(nRedMask) == 5 && MaskRunLength(nGreenMask) == 5 && MaskRunLength(nBlueMask) == 5)
            return IMAGE_FORMAT_X1R5G5B5;
        return IMAGE_FORMAT_R5G6B5;
    case 24:
        return IMAGE_FORMAT_B8G8R8;
    case 32:
        return IMAGE_FORMAT_B8G8R8A8;
    default:
        return 0;
    }
}

DWORD CMyImage::GetPixel(int32_t x, int32_t y) const
{
    if (!m_pPixels || !IsInside(x, y))
        return 0;
    // Gives the stored bytes as one number, lowest byte first, without converting the format. The
    // B8G8R8 bytes 10 20 30 (hex) read as 0x302010 here but as 0x102030 from GetPixelColor.
    DWORD nBytes = GetBPPForImageFormat(m_nFormat) / 8;
    const BYTE* p = m_pPixels + static_cast<size_t>(y) * m_nPitch + static_cast<size_t>(x) * nBytes;
    DWORD value = 0;
    for (DWORD i = 0; i < nBytes; ++i)
        value |= static_cast<DWORD>(p[i]) << (8 * i);
    return value;
}

DWORD CMyImage::GetPixelColor(int32_t x, int32_t y) const
{
    // The position must lie in the picture and the pixels must exist; the caller sees to that. The
    // 16 bit colour formats are not converted and give 0.
    const BYTE* pRow = m_pPixels + static_cast<size_t>(y) * m_nPitch;
    switch (m_nFormat)
    {
    case IMAGE_FORMAT_P8:
        return m_pPalette ? m_pPalette[pRow[x]] & 0xFFFFFF : 0;
    case IMAGE_FORMAT_P8A8:
        // Each pixel takes two bytes and the palette index is the first; the second does not
        // affect the colour.
        return m_pPalette ? m_pPalette[pRow[2 * x]] & 0xFFFFFF : 0;
    case IMAGE_FORMAT_B8G8R8:
    case IMAGE_FORMAT_B8G8R8A8:
    {
        const BYTE* p = pRow + static_cast<size_t>(x) * (m_nFormat == IMAGE_FORMAT_B8G8R8 ? 3 : 4);
        return static_cast<DWORD>(p[2]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[0]) << 16;
    }
    default:
        return 0;
    }
}

HRESULT CMyImage::SetPixel(int32_t x, int32_t y, DWORD colour)
{
    // A point outside is skipped as a success, which lets DrawLine run past the edges without
    // clipping.
    if (!m_pPixels || !IsInside(x, y))
        return S_OK;
    DWORD r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    BYTE* pRow = m_pPixels + static_cast<size_t>(y) * m_nPitch;
    switch (m_nFormat)
    {
    case IMAGE_FORMAT_R5G6B5:
    {
        // Keeps the top 5, 6 and 5 bits: red 255, green 128, blue 0 become 0xFC00. The X1R5G5B5
        // case below keeps 5 bits of each and gives 0x7E00.
        WORD w = static_cast<WORD>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
        memcpy(pRow + 2 * x, &w, 2);
        return S_OK;
    }
    case IMAGE_FORMAT_X1R5G5B5:
    {
        WORD w = static_cast<WORD>((r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
        memcpy(pRow + 2 * x, &w, 2);
        return S_OK;
    }
    case IMAGE_FORMAT_B8G8R8:
    case IMAGE_FORMAT_B8G8R8A8:
    {
        BYTE* p = pRow + static_cast<size_t>(x) * (m_nFormat == IMAGE_FORMAT_B8G8R8 ? 3 : 4);
        // The fourth byte of a 32 bit pixel is left as it was.
        p[0] = static_cast<BYTE>(b);
        p[1] = static_cast<BYTE>(g);
        p[2] = static_cast<BYTE>(r);
        return S_OK;
    }
    // Palette pictures cannot take a colour directly; SetIndex writes their 8 bit pixels.
    default:
        return E_FAIL;
    }
}

void CMyImage::SetIndex(int32_t x, int32_t y, BYTE index)
{
    if (!m_pPixels || !IsInside(x, y) || GetBPPForImageFormat(m_nFormat) != 8)
        return;
    m_pPixels[static_cast<size_t>(y) * m_nPitch + x] = index;
}

HRESULT CMyImage::DrawLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, DWORD colour)
{
    // Bresenham: the longer axis steps every point, the shorter one when the error allows.
    int32_t dx = x1 > x0 ? x1 - x0 : x0 - x1;
    int32_t dy = y1 > y0 ? y1 - y0 : y0 - y1;
    int32_t sx = x1 >= x0 ? 1 : -1;
    int32_t sy = y1 >= y0 ? 1 : -1;
    bool bXMajor = dx >= dy;
    int32_t nMajor = bXMajor ? dx : dy;
    int32_t nMinor = bXMajor ? dy : dx;
    // Scaled by two to stay in whole numbers. From (0,0) to (4,2) it starts at 0 and the points
    // are (0,0), (1,1), (2,1), (3,2) and (4,2).
    int32_t nError = 2 * nMinor - nMajor;
    int32_t x = x0, y = y0;
    // Runs one step more than the longer distance, so both ends are drawn and a line of no length
    // gives one point.
    for (int32_t i = 0; i <= nMajor; ++i)
    {
        SetPixel(x, y, colour);
        if (nError >= 0)
        {
            if (bXMajor)
                y += sy;
            else
                x += sx;
            nError -= 2 * nMajor;
        }
        nError += 2 * nMinor;
        if (bXMajor)
            x += sx;
        else
            y += sy;
    }
    return S_OK;
}

void CMyImage::ReplaceColor(DWORD from, DWORD to)
{
    BYTE fromR = from & 0xFF, fromG = (from >> 8) & 0xFF, fromB = (from >> 16) & 0xFF;
    BYTE toR = to & 0xFF, toG = (to >> 8) & 0xFF, toB = (to >> 16) & 0xFF;
    DWORD nBpp = GetBPPForImageFormat(m_nFormat);
    if (nBpp == 8)
    {
        if (!m_pPalette)
            return;
        // Changes the palette instead of the pixels, so every pixel using a matching entry
        // changes, as does any other image sharing the palette. The fourth byte of the entry
        // stays.
        for (int i = 0; i < 256; ++i)
        {
            BYTE* e = reinterpret_cast<BYTE*>(&m_pPalette[i]);
            if (e[0] == fromR && e[1] == fromG && e[2] == fromB)
            {
                e[0] = toR;
                e[1] = toG;
                e[2] = toB;
            }
        }
        return;
    }
    if ((nBpp != 24 && nBpp != 32) || !m_pPixels)
        return;
    DWORD nBytes = nBpp / 8;
    for (int32_t y = 0; y < m_nHeight; ++y)
    {
        // Each row starts again from the pitch, because padding may follow the last pixel.
        BYTE* p = m_pPixels + static_cast<size_t>(y) * m_nPitch;
        for (int32_t x = 0; x < m_nWidth; ++x, p += nBytes)
        {
            if (p[0] == fromB && p[1] == fromG && p[2] == fromR)
            {
                p[0] = toB;
                p[1] = toG;
                p[2] = toR;
            }
        }
    }
}

void CMyImage::ReplaceColors(const std::map<DWORD, DWORD>& colourMap)
{
    // The pairs are applied one after the other in ascending order of the old colour, so a later
    // pair also catches earlier results: with 1 to 2 and 2 to 3, colour 1 ends as 3.
    for (const auto& [from, to] : colourMap)
        ReplaceColor(from, to);
}

void CMyImage::ReplaceColors(const CUIntMap& colourMap)
{
    for (const auto& [from, to] : colourMap)
        ReplaceColor(from, to);
}

DWORD CMyImage::GetColorDistanceSq(DWORD a, DWORD b)
{
    DWORD nSum = 0;
    for (int nShift = 16; nShift >= 0; nShift -= 8)
    {
        // Signed, since either channel may be larger. Three channels add up to at most 195075; the
        // top byte is ignored.
        int32_t d = static_cast<int32_t>((a >> nShift) & 0xFF) - static_cast<int32_t>((b >> nShift) & 0xFF);
        nSum += static_cast<DWORD>(d * d);
    }
    return nSum;
}

DWORD CMyImage::LerpColor(DWORD a, DWORD b, double t)
{
    DWORD result = 0;
    for (int nShift = 0; nShift <= 16; nShift += 8)
    {
        double ai = static_cast<double>((a >> nShift) & 0xFF);
        double bi = static_cast<double>((b >> nShift) & 0xFF);
        // Rounded down: 0 and 255 at t 0.5 give 127. t should lie in 0 to 1, as a result beyond
        // 255 is cut to its low byte, not held at 255.
        double mix = std::floor((1.0 - t) * ai + t * bi);
        result |= (static_cast<DWORD>(static_cast<int32_t>(mix)) & 0xFF) << nShift;
    }
    return result;
}

// The ".mif" record: the image as held in memory.
bool CMyImage::Write(CFileStream& stream)
{
    // The order and sizes of the fields are the file format, and Read takes them in the same
    // order. The call stands before && bOk, so later fields are still written after a failure and
    // the result reports it.
    int32_t nVersion = 1;
    bool bOk = stream.WriteValue(nVersion);
    bOk = stream.WriteValue(m_bOwnsPalette) && bOk;
    bOk = stream.WriteValue(m_nWidth) && bOk;
    bOk = stream.WriteValue(m_nHeight) && bOk;
    bOk = stream.WriteValue(m_nFormat) && bOk;
    bOk = stream.WriteValue(m_dwColorKey) && bOk;
    bOk = stream.WriteValue(m_nPitch) && bOk;
    bOk = stream.WriteValue(m_bColorKeyEnabled) && bOk;
    DWORD nPaletteCount = m_pPalette ? 256 : 0;
    bOk = stream.WriteValue(nPaletteCount) && bOk;
    if (nPaletteCount)
        bOk = stream.Write(m_pPalette, 256 * 4) && bOk;
    DWORD nPixelBytes = m_pPixels ? static_cast<DWORD>(m_nHeight) * static_cast<DWORD>(m_nPitch) : 0;
    bOk = stream.WriteValue(nPixelBytes) && bOk;
    if (nPixelBytes)
        bOk = stream.Write(m_pPixels, nPixelBytes) && bOk;
    return bOk;
}

bool CMyImage::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    // Tested before Release, so a wrong version leaves the present picture alone; a failure after
    // it leaves the image without pixels.
    if (!stream.ReadValue(nVersion) || nVersion != 1)
        return false;
    Release();
    bool bOwnsPalette = false, bKeyEnabled = false;
    int32_t nWidth = 0, nHeight = 0, nPitch = 0;
    DWORD nFormat = 0, dwKey = 0, nPaletteCount = 0, nPixelBytes = 0;
    bool bOk = stream.ReadValue(bOwnsPalette) && stream.ReadValue(nWidth) && stream.ReadValue(nHeight) &&
               stream.ReadValue(nFormat) && stream.ReadValue(dwKey) && stream.ReadValue(nPitch) &&
               stream.ReadValue(bKeyEnabled) && stream.ReadValue(nPaletteCount);
    if (!bOk || (nPaletteCount != 0 && nPaletteCount != 256))
        return false;
    // Palette and pixels are read into vectors first, so that an early return frees them and
    // leaves no half-filled members.
    std::vector<DWORD> palette(nPaletteCount);
    if (nPaletteCount && !stream.Read(palette.data(), 256 * 4))
        return false;
    if (!stream.ReadValue(nPixelBytes))
        return false;
    // A record with pixels must describe them whole: a known format, rows at least as wide as the
    // picture and exactly height x pitch bytes, all of them present in the file.
    if (nWidth < 0 || nHeight < 0 || nPitch < 0)
        return false;
    if (nPixelBytes)
    {
        DWORD nBpp = 0;
        // Turns unknown formats away before the lookup, which would log them and give 0 bits.
        switch (nFormat)
        {
        case IMAGE_FORMAT_P8:
        case IMAGE_FORMAT_P8A8:
        case IMAGE_FORMAT_R5G6B5:
        case IMAGE_FORMAT_X1R5G5B5:
        case IMAGE_FORMAT_B8G8R8:
        case IMAGE_FORMAT_B8G8R8A8:
            nBpp = GetBPPForImageFormat(nFormat);
            break;
        default:
            return false;
        }
        // Worked in 64 bits so that large sizes from the file cannot wrap. A B8G8R8 picture 10
        // wide needs a pitch of at least 30; with 4 rows and pitch 32 the count must be 128.
        uint64_t nRowBytes = static_cast<uint64_t>(nWidth) * (nBpp / 8);
        if (static_cast<uint64_t>(nPitch) < nRowBytes ||
            static_cast<uint64_t>(nHeight) * static_cast<uint64_t>(nPitch) != nPixelBytes ||
            nPixelBytes > stream.GetSize() - stream.GetPosition())
            return false;
    }
    std::vector<BYTE> pixels(nPixelBytes);
    if (nPixelBytes && !stream.Read(pixels.data(), nPixelBytes))
        return false;

    // Everything has been read and checked by now, so the members can be taken over together.
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nFormat = nFormat;
    m_dwColorKey = dwKey;
    m_nPitch = nPitch;
    m_bColorKeyEnabled = bKeyEnabled;
    if (nPaletteCount)
    {
        // Allocated with new[] because Release and SetPalette free it with delete[].
        m_pPalette = new DWORD[256];
        memcpy(m_pPalette, palette.data(), 256 * 4);
    }
    // A palette read from a file always belongs to the image, whatever the writer's flag said.
    m_bOwnsPalette = nPaletteCount ? true : bOwnsPalette;
    if (nPixelBytes)
    {
        m_pPixels = new BYTE[nPixelBytes];
        memcpy(m_pPixels, pixels.data(), nPixelBytes);
    }
    return true;
}
