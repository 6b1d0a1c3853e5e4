// The one raster image of the program: screen art, font pictures, backgrounds, the renderers'
// image buffer and texture sources. Six pixel formats, loaded from BMP, JPEG and our own ".mif"
// files, and drawn into raw pixel buffers by the blitters (Draw, Draw2, Blend, BlendBlack).
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <map>

class CFileStream;
class CRect2i;
class CUIntMap;

// Pixel format codes, stored in files as they stand.
constexpr DWORD IMAGE_FORMAT_P8 = 5;        // palette index
constexpr DWORD IMAGE_FORMAT_P8A8 = 10;     // palette index, alpha byte
constexpr DWORD IMAGE_FORMAT_R5G6B5 = 15;   // 16-bit word
constexpr DWORD IMAGE_FORMAT_X1R5G5B5 = 20; // 16-bit word, bit 15 clear
constexpr DWORD IMAGE_FORMAT_B8G8R8 = 25;   // bytes blue, green, red
constexpr DWORD IMAGE_FORMAT_B8G8R8A8 = 30; // bytes blue, green, red, alpha

// Draw styles of the blitters; odd styles mirror each row.
constexpr int32_t DRAW_STYLE_COPY = 0;
constexpr int32_t DRAW_STYLE_COPY_MIRRORED = 1;
constexpr int32_t DRAW_STYLE_COLORKEY = 4;
constexpr int32_t DRAW_STYLE_COLORKEY_MIRRORED = 5;
constexpr int32_t DRAW_STYLE_ALPHA = 6;
constexpr int32_t DRAW_STYLE_ALPHA_MIRRORED = 7;
constexpr int32_t DRAW_STYLE_TRANSLUCENT = 8;
constexpr int32_t DRAW_STYLE_TRANSLUCENT_MIRRORED = 9;

// Colours passed as numbers are 0x00BBGGRR; palette entries are bytes red, green, blue, 0.
class CMyImage
{
public:
    CMyImage();
    virtual ~CMyImage();
    CMyImage(const CMyImage&) = delete;
    CMyImage& operator=(const CMyImage&) = delete;

    // Storage.
    void Release();
    // Allocates nHeight x nPitch zero bytes; called on empty images (frees nothing).
    HRESULT Create(int32_t nHeight, int32_t nWidth, int32_t nPitch, DWORD nFormat);
    void Clear();
    HRESULT FlipRows();
    // Uses an existing palette of 256 entries; bOwns hands it over (it must come from new DWORD[256]).
    void SetPalette(DWORD* pPalette, bool bOwns);

    static DWORD GetBPPForImageFormat(DWORD nFormat);
    static DWORD GetImageFormatForPixelFormat(DWORD nBitCount, DWORD nRedMask, DWORD nGreenMask, DWORD nBlueMask);

    // Loading and saving: 0 on success, negative on failure.
    HRESULT LoadBmp(const char* pPath);
    HRESULT LoadJpeg(const char* pPath);
    HRESULT LoadBmpWithAlpha(const char* pColorPath, const char* pAlphaPath);
    HRESULT Save(const char* pPath);
    // The ".mif" record; Read fails on an unknown version or an inconsistent record.
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream);

    // The parsers behind the loaders, over a whole file held in memory (also the fuzz targets' way in).
    HRESULT LoadBmpFromMemory(const BYTE* pData, size_t nSize, const char* pPathForLog);
    HRESULT LoadJpegFromMemory(const BYTE* pData, size_t nSize);
    HRESULT LoadBmpWithAlphaFromMemory(const BYTE* pColor, size_t nColorSize, const BYTE* pAlpha, size_t nAlphaSize,
                                       const char* pColorPath, const char* pAlphaPath);

    // Pixel access.
    DWORD GetPixel(int32_t x, int32_t y) const;
    DWORD GetPixelColor(int32_t x, int32_t y) const;
    HRESULT SetPixel(int32_t x, int32_t y, DWORD colour);
    void SetIndex(int32_t x, int32_t y, BYTE index);
    HRESULT DrawLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, DWORD colour);

    void ReplaceColor(DWORD from, DWORD to);
    void ReplaceColors(const std::map<DWORD, DWORD>& colourMap);
    void ReplaceColors(const CUIntMap& colourMap);

    static DWORD GetColorDistanceSq(DWORD a, DWORD b);
    static DWORD LerpColor(DWORD a, DWORD b, double t);

    // Blitters. pDest points at the destination pixel of the block's top-left corner; nothing is
    // clipped (callers clip). pParams: the float opacity of styles 8 and 9.
    HRESULT Draw(BYTE* pDest, DWORD nDestFormat, int32_t nDestPitch, int32_t nSrcX, int32_t nSrcY, int32_t nWidth,
                 int32_t nHeight, int32_t nDrawStyle, const float* pParams) const;
    // Scales the source rectangle into the destination rectangle of the buffer (stretching or
    // shrinking on both axes, point sampled).
    HRESULT Draw2(BYTE* pDestBuffer, DWORD nDestFormat, int32_t nDestPitch, const CRect2i* prcSrc,
                  const CRect2i* prcDest, int32_t nDrawStyle, const float* pParams) const;
    HRESULT Draw2(BYTE* pDestBuffer, DWORD nDestFormat, int32_t nDestPitch, int32_t nSrcLeft, int32_t nSrcTop,
                  int32_t nSrcRight, int32_t nSrcBottom, int32_t nDestLeft, int32_t nDestTop, int32_t nDestRight,
                  int32_t nDestBottom, int32_t nDrawStyle, const float* pParams) const;
    HRESULT Blend(DWORD colour, float fOpacity, const CRect2i* prc);
    HRESULT Blend(DWORD colour, float fOpacity, int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom);
    HRESULT BlendBlack(float fOpacity, const CRect2i* prc);
    HRESULT BlendBlack(float fOpacity, int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom);

    int32_t GetWidth() const { return m_nWidth; }
    int32_t GetHeight() const { return m_nHeight; }
    DWORD GetFormat() const { return m_nFormat; }
    int32_t GetPitch() const { return m_nPitch; }
    BYTE* GetPixels() { return m_pPixels; }
    const BYTE* GetPixels() const { return m_pPixels; }
    DWORD* GetPalette() { return m_pPalette; }
    const DWORD* GetPalette() const { return m_pPalette; }
    DWORD GetColorKey() const { return m_dwColorKey; }
    void SetColorKey(DWORD dwKey) { m_dwColorKey = dwKey; }
    bool IsColorKeyEnabled() const { return m_bColorKeyEnabled; }
    void EnableColorKey(bool bEnable) { m_bColorKeyEnabled = bEnable; }

    // The record, in its order; the renderers and the height map work on it directly.
    bool m_bOwnsPalette = false;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    DWORD m_nFormat = 0;
    DWORD m_dwColorKey = 0;
    int32_t m_nPitch = 0;
    DWORD* m_pPalette = nullptr;
    BYTE* m_pPixels = nullptr;
    bool m_bColorKeyEnabled = false;

private:
    // LoadBmpFromMemory's parser; with pAdopted the buffer (of new BYTE[]) may become the pixels,
    // which *pAdopted then tells (the caller frees it otherwise).
    HRESULT LoadBmpFromBuffer(const BYTE* pData, size_t nSize, const char* pPathForLog, bool* pAdopted);
    bool IsInside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }
    HRESULT LoadMif(const char* pPath);
};
