// Loading and saving of CMyImage: Windows bitmaps, colour-plus-alpha bitmap pairs, JPEG files
// and our own ".mif" files. Every loader reads the whole file into memory first and checks the
// headers against what the file holds before it copies a pixel.
#include "ui/MyImage.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "platform/File.h"
#include "ui/BmpBitFields.h"
#include "ui/JpegDecode.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <strings.h>
#include <vector>

namespace
{
constexpr size_t BMP_FILE_HEADER_SIZE = 14;
constexpr size_t BMP_INFO_HEADER_SIZE = 40;
constexpr size_t BMP_HEADERS_SIZE = BMP_FILE_HEADER_SIZE + BMP_INFO_HEADER_SIZE;
// Information headers of 52 bytes and more hold the colour masks at byte 40, those of 56 and more
// (the V4 and V5 headers) the alpha mask after them; a 40-byte header is followed by the three masks.
constexpr size_t BMP_MASKS_IN_HEADER_SIZE = 52;
constexpr size_t BMP_ALPHA_MASK_IN_HEADER_SIZE = 56;
constexpr size_t BMP_COLOUR_MASKS_SIZE = 12;
constexpr size_t BMP_PALETTE_SIZE = 1024;
constexpr WORD BMP_TYPE = 0x4D42; // "BM"
constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_BITFIELDS = 3;
// Larger pictures than this are not art of ours but broken headers.
constexpr int32_t BMP_MAX_SIDE = 32768;

WORD ReadWord(const BYTE* p)
{
    return static_cast<WORD>(p[0] | p[1] << 8);
}

DWORD ReadDword(const BYTE* p)
{
    return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
           static_cast<DWORD>(p[3]) << 24;
}

void WriteWord(BYTE* p, WORD v)
{
    p[0] = static_cast<BYTE>(v);
    p[1] = static_cast<BYTE>(v >> 8);
}

void WriteDword(BYTE* p, DWORD v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<BYTE>(v >> (8 * i));
}

// The fields of the two bitmap headers that the loaders use.
struct SBmpHeader
{
    DWORD nDataOffset = 0;
    DWORD nInfoSize = 0;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    WORD nBitCount = 0;
    DWORD nCompression = 0;
    DWORD nColorsUsed = 0;
    int32_t nPitch = 0;
    // Rows stored top row first (a negative height in the file); nHeight is then made positive.
    bool bTopDown = false;
};

enum EBmpCheck
{
    BMP_OK,
    BMP_TOO_SHORT,
    BMP_NOT_BITMAP,
};

EBmpCheck ParseBmpHeader(const BYTE* pData, size_t nSize, SBmpHeader& header)
{
    if (nSize < BMP_FILE_HEADER_SIZE)
        return BMP_TOO_SHORT;
    if (ReadWord(pData) != BMP_TYPE)
        return BMP_NOT_BITMAP;
    if (nSize < BMP_HEADERS_SIZE)
        return BMP_TOO_SHORT;
    header.nDataOffset = ReadDword(pData + 10);
    const BYTE* pInfo = pData + BMP_FILE_HEADER_SIZE;
    header.nInfoSize = ReadDword(pInfo);
    header.nWidth = static_cast<int32_t>(ReadDword(pInfo + 4));
    header.nHeight = static_cast<int32_t>(ReadDword(pInfo + 8));
    header.nBitCount = ReadWord(pInfo + 14);
    header.nCompression = ReadDword(pInfo + 16);
    header.nColorsUsed = ReadDword(pInfo + 32);
    return BMP_OK;
}

int32_t BmpPitch(int32_t nWidth, int32_t nBitCount)
{
    int32_t nPitch = nBitCount / 8 * nWidth;
    return (nPitch + 3) & ~3;
}

// Whether the header describes a picture that the file holds: an information header of 40 bytes
// or more that lies inside the file, a picture of sensible size (top-down only where allowed), at
// most 256 palette colours, and pixel data that starts after the headers and ends inside the file.
// Logs the reason when it does not. A top-down picture gets its height made positive.
bool CheckBmpGeometry(SBmpHeader& header, size_t nSize, const char* pPath, bool bAllowTopDown)
{
    const char* pReason = nullptr;
    int32_t nHeight = header.nHeight;
    bool bTopDown = nHeight < 0;
    if (bTopDown && nHeight >= -BMP_MAX_SIDE)
        nHeight = -nHeight;
    if (header.nInfoSize < BMP_INFO_HEADER_SIZE)
        pReason = "information header too small";
    else if (header.nInfoSize > nSize - BMP_FILE_HEADER_SIZE)
        pReason = "information header runs past the end of the file";
    else if (bTopDown && !bAllowTopDown)
        pReason = "top-down bitmaps are not supported";
    else if (header.nWidth <= 0 || nHeight <= 0 || header.nWidth > BMP_MAX_SIDE || nHeight > BMP_MAX_SIDE)
        pReason = "bad width or height";
    else if (header.nColorsUsed > 256)
        pReason = "more than 256 palette colours";
    else if (header.nDataOffset < BMP_FILE_HEADER_SIZE + header.nInfoSize || header.nDataOffset > nSize)
        pReason = "pixel data offset outside the file";
    else
    {
        header.nPitch = BmpPitch(header.nWidth, header.nBitCount);
        uint64_t nBytes = static_cast<uint64_t>(header.nPitch) * static_cast<uint64_t>(nHeight);
        if (nBytes > nSize - header.nDataOffset)
            pReason = "pixel data runs past the end of the file";
    }
    if (!pReason)
    {
        header.nHeight = nHeight;
        header.bTopDown = bTopDown;
        return true;
    }
    LOG_Message(100, "CMyImage::LoadBmp(%s) failed: %s.\n", pPath, pReason);
    return false;
}

// The 256 entries that follow the information header (of the size the header declares; the
// geometry check has found it inside the file), turned from blue, green, red, reserved into red,
// green, blue, 0. What the file lacks of the 1024 bytes stays 0.
DWORD* ReadBmpPalette(const BYTE* pData, size_t nSize, DWORD nInfoSize)
{
    DWORD* pPalette = new DWORD[256]();
    size_t nStart = BMP_FILE_HEADER_SIZE + nInfoSize;
    size_t nAvailable = nSize > nStart ? nSize - nStart : 0;
    size_t nEntries = nAvailable / 4 < 256 ? nAvailable / 4 : 256;
    const BYTE* p = pData + nStart;
    for (size_t i = 0; i < nEntries; ++i, p += 4)
        pPalette[i] = static_cast<DWORD>(p[2]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[0]) << 16;
    return pPalette;
}

// The masks of a 16- or 32-bit bit-field bitmap: inside a header of 52 bytes or more, else in the
// 12 bytes after the header, which must end before the pixel data. Logs why when they are missing
// or unusable.
bool ReadBmpBitFields(const BYTE* pData, const SBmpHeader& header, const char* pPath, CBmpBitFields& fields)
{
    const BYTE* pInfo = pData + BMP_FILE_HEADER_SIZE;
    const BYTE* pMasks = pInfo + BMP_INFO_HEADER_SIZE;
    DWORD nAlphaMask = 0;
    const char* pReason = nullptr;
    if (header.nInfoSize < BMP_MASKS_IN_HEADER_SIZE)
    {
        pMasks = pInfo + header.nInfoSize;
        if (BMP_FILE_HEADER_SIZE + header.nInfoSize + BMP_COLOUR_MASKS_SIZE > header.nDataOffset)
            pReason = "bit-field masks overlap the pixel data";
    }
    else if (header.nInfoSize >= BMP_ALPHA_MASK_IN_HEADER_SIZE)
        nAlphaMask = ReadDword(pInfo + BMP_MASKS_IN_HEADER_SIZE);
    if (!pReason &&
        !fields.Set(ReadDword(pMasks), ReadDword(pMasks + 4), ReadDword(pMasks + 8), nAlphaMask, header.nBitCount))
        pReason = "bad bit-field masks";
    if (!pReason)
        return true;
    LOG_Message(100, "CMyImage::LoadBmp(%s) failed: %s.\n", pPath, pReason);
    return false;
}

bool ReadWholeFile(const char* pPath, std::vector<BYTE>& bytes)
{
    CFileStream stream;
    if (!stream.Open(pPath, "rb"))
        return false;
    DWORD nSize = stream.GetSize();
    bytes.resize(nSize);
    return nSize == 0 || stream.Read(bytes.data(), nSize);
}

// The whole file in a buffer of its own that is not cleared first: a bitmap's buffer becomes its
// picture's pixels (see LoadBmp), so the world map's 80 MB background is read once, straight from
// the file into memory that nothing else has touched (a file stream would first read it into a
// buffer of its own). Null when the file cannot be read whole.
BYTE* ReadWholeFileOwned(const char* pPath, size_t& nSize)
{
    HANDLE hFile = PLAT_OpenFile(pPath, FILEOPEN_READ_EXISTING);
    if (hFile == INVALID_HANDLE_VALUE)
        return nullptr;
    const int64_t nFileSize = PLAT_GetFileSize(hFile);
    BYTE* pBytes = nullptr;
    if (nFileSize >= 0 && nFileSize <= static_cast<int64_t>(0xFFFFFFFFu))
    {
        nSize = static_cast<size_t>(nFileSize);
        pBytes = new (std::nothrow) BYTE[nSize > 0 ? nSize : 1];
        DWORD nRead = 0;
        if (pBytes && nSize > 0 && (!PLAT_ReadFile(hFile, pBytes, static_cast<DWORD>(nSize), &nRead) || nRead != nSize))
        {
            delete[] pBytes;
            pBytes = nullptr;
        }
    }
    PLAT_CloseFile(hFile);
    return pBytes;
}

// Opened without reading: a stream would read the whole file at once.
bool CanOpen(const std::string& path)
{
    HANDLE hFile = PLAT_OpenFile(path.c_str(), FILEOPEN_READ_EXISTING);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    PLAT_CloseFile(hFile);
    return true;
}

// The last three characters of the path, or "" for a shorter one.
bool HasExtension(const char* pPath, const char* pExtension)
{
    size_t nLength = strlen(pPath);
    return nLength >= 3 && strcasecmp(pPath + nLength - 3, pExtension) == 0;
}
} // namespace

HRESULT CMyImage::LoadBmp(const char* pPath)
{
    LOG_Message(25, "Entering CMyImage::LoadBmp(%s)\n", pPath ? pPath : "");
    if (!pPath)
        return E_INVALIDARG;
    if (HasExtension(pPath, "jpg"))
        return LoadJpeg(pPath);
    if (HasExtension(pPath, "mif"))
        return LoadMif(pPath);

    if (HasExtension(pPath, "bmp") && !CanOpen(pPath))
    {
        // Art may be shipped as our own file or as a JPEG under the bitmap's name.
        std::string base(pPath, strlen(pPath) - 3);
        for (const char* pOther : {"mif", "jpg"})
        {
            std::string other = base + pOther;
            if (CanOpen(other))
                return LoadBmp(other.c_str());
        }
        return E_FAIL;
    }

    size_t nSize = 0;
    BYTE* pFile = ReadWholeFileOwned(pPath, nSize);
    if (!pFile)
    {
        LOG_Message(100, "CMyImage::Load(%s) failed: Could not open file.\n", pPath);
        return E_INVALIDARG;
    }
    bool bAdopted = false;
    HRESULT hr = LoadBmpFromBuffer(pFile, nSize, pPath, &bAdopted);
    if (!bAdopted)
        delete[] pFile;
    return hr;
}

HRESULT CMyImage::LoadMif(const char* pPath)
{
    CFileStream stream;
    if (!stream.Open(pPath, "rb"))
        return E_FAIL;
    // A record that does not read whole is a failed load, not an empty picture.
    bool bOk = Read(stream);
    stream.Close();
    return bOk ? S_OK : E_FAIL;
}

HRESULT CMyImage::LoadBmpFromMemory(const BYTE* pData, size_t nSize, const char* pPath)
{
    return LoadBmpFromBuffer(pData, nSize, pPath, nullptr);
}

HRESULT CMyImage::LoadBmpFromBuffer(const BYTE* pData, size_t nSize, const char* pPath, bool* pAdopted)
{
    if (!pPath)
        pPath = "";
    SBmpHeader header;
    switch (ParseBmpHeader(pData, nSize, header))
    {
    case BMP_TOO_SHORT:
        LOG_Message(100, "CMyImage::LoadBmp(%s) failed: file too short for the bitmap headers.\n", pPath);
        return E_FAIL;
    case BMP_NOT_BITMAP:
        LOG_Message(100, "CMyImage::Load(%s) failed: File was not a bitmap.\n", pPath);
        return E_NOTIMPL;
    case BMP_OK:
        break;
    }
    if (header.nCompression != BI_RGB && header.nCompression != BI_BITFIELDS)
    {
        LOG_Message(100, "CMyImage::Load(%s) failed: bitmap compression is unsupported, but bitmap was compressed.\n",
                    pPath);
        return E_NOTIMPL;
    }
    DWORD nFormat = 0;
    switch (header.nBitCount)
    {
    case 8:
        nFormat = IMAGE_FORMAT_P8;
        break;
    case 16:
        nFormat = IMAGE_FORMAT_R5G6B5;
        break; // masks, when declared, are converted to 5-6-5
    case 24:
        nFormat = IMAGE_FORMAT_B8G8R8;
        break;
    case 32:
        nFormat = IMAGE_FORMAT_B8G8R8A8;
        break;
    default:
        LOG_Message(100, "CMyImage::LoadBmp(%s): Bitmap of unsupported color depth (%d bpp)\n", pPath,
                    header.nBitCount);
        return E_NOTIMPL;
    }
    if (!CheckBmpGeometry(header, nSize, pPath, true))
        return E_FAIL;
    // A 16- or 32-bit picture may declare where its channels lie; without masks it is read as it is.
    CBmpBitFields bitFields;
    bool bBitFields = header.nCompression == BI_BITFIELDS && (header.nBitCount == 16 || header.nBitCount == 32);
    if (bBitFields && !ReadBmpBitFields(pData, header, pPath, bitFields))
        return E_FAIL;

    size_t nBytes = static_cast<size_t>(header.nPitch) * header.nHeight;
    // A file buffer handed over becomes the pixels: the rows move to its start, no second copy.
    BYTE* pPixels = pAdopted ? const_cast<BYTE*>(pData) : new (std::nothrow) BYTE[nBytes];
    if (!pPixels)
    {
        LOG_Message(100, "CMyImage::LoadBmp(%s): Error Allocating memory for image\n", pPath);
        return E_OUTOFMEMORY;
    }
    Release();
    if (header.nBitCount == 8)
        SetPalette(ReadBmpPalette(pData, nSize, header.nInfoSize), true);
    memmove(pPixels, pData + header.nDataOffset, nBytes);
    if (pAdopted)
        *pAdopted = true;
    if (bBitFields)
        bitFields.ConvertRows(pPixels, header.nPitch, header.nWidth, header.nHeight);
    m_pPixels = pPixels;
    m_nFormat = nFormat;
    m_nWidth = header.nWidth;
    m_nHeight = header.nHeight;
    m_nPitch = header.nPitch;
    return header.bTopDown ? S_OK : FlipRows();
}

HRESULT CMyImage::LoadBmpWithAlpha(const char* pColorPath, const char* pAlphaPath)
{
    if (!pColorPath || !pAlphaPath)
        return E_INVALIDARG;
    std::vector<BYTE> color, alpha;
    bool bColor = ReadWholeFile(pColorPath, color);
    bool bAlpha = ReadWholeFile(pAlphaPath, alpha);
    if (!bColor || !bAlpha)
    {
        LOG_Message(100, "CMyImage::Load(%s, %s) failed: Could not open file(s).\n", pColorPath, pAlphaPath);
        return E_INVALIDARG;
    }
    return LoadBmpWithAlphaFromMemory(color.data(), color.size(), alpha.data(), alpha.size(), pColorPath, pAlphaPath);
}

HRESULT CMyImage::LoadBmpWithAlphaFromMemory(const BYTE* pColor, size_t nColorSize, const BYTE* pAlpha,
                                             size_t nAlphaSize, const char* pColorPath, const char* pAlphaPath)
{
    SBmpHeader color, alpha;
    EBmpCheck eColor = ParseBmpHeader(pColor, nColorSize, color);
    EBmpCheck eAlpha = ParseBmpHeader(pAlpha, nAlphaSize, alpha);
    if (eColor == BMP_NOT_BITMAP || eAlpha == BMP_NOT_BITMAP)
    {
        LOG_Message(100, "CMyImage::Load(%s) failed: At least one of the specified files was not a bitmap.\n",
                    pColorPath);
        return E_NOTIMPL;
    }
    if (eColor != BMP_OK || eAlpha != BMP_OK)
    {
        LOG_Message(100, "CMyImage::Load(%s, %s) failed: file too short for the bitmap headers.\n", pColorPath,
                    pAlphaPath);
        return E_FAIL;
    }
    if (alpha.nBitCount != 8)
    {
        LOG_Message(100, "CMyImage::Load(%s) failed: Alpha image must be 8 bit greyscale.\n", pAlphaPath);
        return E_NOTIMPL;
    }
    if (color.nBitCount != 8 && color.nBitCount != 24)
    {
        LOG_Message(100, "CMyImage::LoadBmp(%s, %s): Bitmap of unsupported color depth combo (%d and %d bpp)\n",
                    pColorPath, pAlphaPath, color.nBitCount, alpha.nBitCount);
        return E_NOTIMPL;
    }
    if (!CheckBmpGeometry(color, nColorSize, pColorPath, false) ||
        !CheckBmpGeometry(alpha, nAlphaSize, pAlphaPath, false))
        return E_FAIL;
    // Every colour pixel takes its alpha from the same place of the alpha bitmap.
    if (alpha.nWidth < color.nWidth || alpha.nHeight < color.nHeight)
    {
        LOG_Message(100, "CMyImage::LoadBmp(%s, %s) failed: alpha bitmap smaller than the colour bitmap.\n", pColorPath,
                    pAlphaPath);
        return E_FAIL;
    }

    bool bIndexed = color.nBitCount == 8;
    DWORD nFormat = bIndexed ? IMAGE_FORMAT_P8A8 : IMAGE_FORMAT_B8G8R8A8;
    int32_t nBytesPerPixel = bIndexed ? 2 : 4;
    int32_t nPitch = nBytesPerPixel * color.nWidth;
    size_t nBytes = static_cast<size_t>(nPitch) * color.nHeight;
    BYTE* pPixels = new (std::nothrow) BYTE[nBytes];
    if (!pPixels)
    {
        LOG_Message(100, "CMyImage::LoadBmp(%s, %s): Error Allocating memory for image\n", pColorPath, pAlphaPath);
        return E_OUTOFMEMORY;
    }
    Release();
    if (bIndexed)
        SetPalette(ReadBmpPalette(pColor, nColorSize, color.nInfoSize), true);

    int32_t nColorBytes = color.nBitCount / 8;
    BYTE* pOut = pPixels;
    for (int32_t y = 0; y < color.nHeight; ++y)
    {
        const BYTE* pC = pColor + color.nDataOffset + static_cast<size_t>(y) * color.nPitch;
        const BYTE* pA = pAlpha + alpha.nDataOffset + static_cast<size_t>(y) * alpha.nPitch;
        for (int32_t x = 0; x < color.nWidth; ++x, pC += nColorBytes)
        {
            for (int32_t i = 0; i < nColorBytes; ++i)
                *pOut++ = pC[i];
            *pOut++ = pA[x];
        }
    }
    m_pPixels = pPixels;
    m_nFormat = nFormat;
    m_nWidth = color.nWidth;
    m_nHeight = color.nHeight;
    m_nPitch = nPitch;
    return FlipRows();
}

HRESULT CMyImage::LoadJpeg(const char* pPath)
{
    Release();
    std::vector<BYTE> bytes;
    if (!pPath || !ReadWholeFile(pPath, bytes))
        return E_FAIL;
    return LoadJpegFromMemory(bytes.data(), bytes.size());
}

HRESULT CMyImage::LoadJpegFromMemory(const BYTE* pData, size_t nSize)
{
    Release();
    SJpegPicture picture;
    if (!JPEG_DecodeRgb(pData, nSize, &picture))
        return E_FAIL;
    // The decoder gives red, green, blue; the image holds blue, green, red, rows of 3 x width.
    BYTE* p = picture.pPixels;
    for (size_t i = 0, n = static_cast<size_t>(picture.nWidth) * picture.nHeight; i < n; ++i, p += 3)
    {
        BYTE red = p[0];
        p[0] = p[2];
        p[2] = red;
    }
    m_pPixels = picture.pPixels;
    m_nWidth = static_cast<int32_t>(picture.nWidth);
    m_nHeight = static_cast<int32_t>(picture.nHeight);
    m_nPitch = 3 * m_nWidth;
    m_nFormat = IMAGE_FORMAT_B8G8R8;
    return S_OK;
}

HRESULT CMyImage::Save(const char* pPath)
{
    if (!pPath)
        return E_INVALIDARG;
    if (HasExtension(pPath, "mif"))
    {
        CFileStream stream;
        if (!stream.Open(pPath, "wb"))
            return E_FAIL;
        bool bOk = Write(stream);
        return stream.Close() != 0 && bOk ? S_OK : E_FAIL;
    }

    bool bPalette = m_pPalette != nullptr;
    DWORD nOffset = bPalette ? 1078 : 54;
    DWORD nPixelBytes = m_pPixels ? static_cast<DWORD>(m_nPitch) * static_cast<DWORD>(m_nHeight) : 0;
    std::vector<BYTE> file(nOffset + nPixelBytes, 0);
    BYTE* p = file.data();
    WriteWord(p, BMP_TYPE);
    WriteDword(p + 2, nOffset + nPixelBytes);
    WriteDword(p + 10, nOffset);
    BYTE* pInfo = p + BMP_FILE_HEADER_SIZE;
    WriteDword(pInfo, BMP_INFO_HEADER_SIZE);
    WriteDword(pInfo + 4, static_cast<DWORD>(m_nWidth));
    WriteDword(pInfo + 8, static_cast<DWORD>(m_nHeight));
    WriteWord(pInfo + 12, 1);
    WriteWord(pInfo + 14, static_cast<WORD>(GetBPPForImageFormat(m_nFormat)));
    // A palette image of 16 bits per pixel keeps the palette's gap in the file but not the palette.
    if (bPalette && GetBPPForImageFormat(m_nFormat) == 8)
    {
        BYTE* pEntry = p + BMP_HEADERS_SIZE;
        for (int i = 0; i < 256; ++i, pEntry += 4)
        {
            DWORD e = m_pPalette[i];
            pEntry[0] = static_cast<BYTE>(e >> 16);
            pEntry[1] = static_cast<BYTE>(e >> 8);
            pEntry[2] = static_cast<BYTE>(e);
            pEntry[3] = 0;
        }
    }
    // Rows bottom-up, each with the image's own pitch.
    for (int32_t y = 0; y < m_nHeight && nPixelBytes; ++y)
        memcpy(p + nOffset + static_cast<size_t>(y) * m_nPitch,
               m_pPixels + static_cast<size_t>(m_nHeight - 1 - y) * m_nPitch, m_nPitch);

    CFileStream stream;
    if (!stream.Open(pPath, "wb"))
    {
        LOG_Message(100, "CMyImage::Load(%s) failed: Could not open file.\n", pPath);
        return E_INVALIDARG;
    }
    bool bOk = stream.Write(file.data(), static_cast<DWORD>(file.size()));
    return stream.Close() != 0 && bOk ? S_OK : E_FAIL;
}
