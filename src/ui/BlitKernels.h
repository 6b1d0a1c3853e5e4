// The inner loops of the image blitters: one straight loop per draw style and pair of source and
// destination formats, built from small pixel readers, writers and transfers so that every format
// decision is taken once per call, outside the loops. Used by CMyImage's Draw and Draw2 only.
#pragma once

#include "ui/BlitRows.h"
#include "ui/MyImage.h"

#include <cstring>

namespace blit
{
// What the transfers need besides the two pixels.
struct SContext
{
    const DWORD* pPalette = nullptr; // never null while blitting (a zero palette stands in)
    BYTE aKey[3] = {0, 0, 0};        // the colour key's raw bytes 0, 1, 2
    bool bKeyEnabled = false;
    DWORD nOpacity = 255; // styles 8 and 9: the opacity as a byte
    const BYTE* pBlendTable = nullptr;
};

// Source readers: channels as 8-bit values, the alpha byte and the colour-key test.
struct SSrcP8
{
    static constexpr DWORD FORMAT = IMAGE_FORMAT_P8;
    static constexpr int BYTES = 1;
    static void Rgb(const BYTE* s, const SContext& c, DWORD& r, DWORD& g, DWORD& b)
    {
        DWORD e = c.pPalette[s[0]];
        r = e & 0xFF;
        g = (e >> 8) & 0xFF;
        b = (e >> 16) & 0xFF;
    }
    static DWORD Alpha(const BYTE*) { return 255; }
    static bool IsKey(const BYTE* s, const SContext& c) { return s[0] == c.aKey[0]; }
};

struct SSrcP8A8
{
    static constexpr DWORD FORMAT = IMAGE_FORMAT_P8A8;
    static constexpr int BYTES = 2;
    static void Rgb(const BYTE* s, const SContext& c, DWORD& r, DWORD& g, DWORD& b) { SSrcP8::Rgb(s, c, r, g, b); }
    static DWORD Alpha(const BYTE* s) { return s[1]; }
    static bool IsKey(const BYTE*, const SContext&) { return false; }
};

struct SSrcB8G8R8
{
    static constexpr DWORD FORMAT = IMAGE_FORMAT_B8G8R8;
    static constexpr int BYTES = 3;
    static void Rgb(const BYTE* s, const SContext&, DWORD& r, DWORD& g, DWORD& b)
    {
        b = s[0];
        g = s[1];
        r = s[2];
    }
    static DWORD Alpha(const BYTE*) { return 255; }
    static bool IsKey(const BYTE* s, const SContext& c)
    {
        return s[0] == c.aKey[0] && s[1] == c.aKey[1] && s[2] == c.aKey[2];
    }
};

struct SSrcB8G8R8A8
{
    static constexpr DWORD FORMAT = IMAGE_FORMAT_B8G8R8A8;
    static constexpr int BYTES = 4;
    static void Rgb(const BYTE* s, const SContext& c, DWORD& r, DWORD& g, DWORD& b) { SSrcB8G8R8::Rgb(s, c, r, g, b); }
    static DWORD Alpha(const BYTE* s) { return s[3]; }
    static bool IsKey(const BYTE*, const SContext&) { return false; }
};

// Destination writers. Bytes formats write blue, green, red (and alpha 255 for 32 bits); 16-bit
// formats pack 8-bit channels and unpack to channels of their own widths.
struct SDstP8
{
    static constexpr DWORD FORMAT = IMAGE_FORMAT_P8;
    static constexpr int BYTES = 1;
};

template <DWORD Format, int RedShift, int GreenBits> struct SDstWord
{
    static constexpr DWORD FORMAT = Format;
    static constexpr int BYTES = 2;
    static constexpr int RED_BITS = 5, GREEN_BITS = GreenBits, BLUE_BITS = 5;
    static void Put(BYTE* d, DWORD r, DWORD g, DWORD b)
    {
        WORD w = static_cast<WORD>((r >> 3) << RedShift | (g >> (8 - GreenBits)) << 5 | b >> 3);
        memcpy(d, &w, 2);
    }
    static void Get(const BYTE* d, DWORD& r, DWORD& g, DWORD& b)
    {
        WORD w;
        memcpy(&w, d, 2);
        r = (w >> RedShift) & 0x1F;
        g = (w >> 5) & ((1u << GreenBits) - 1);
        b = w & 0x1F;
    }
};
using SDstR5G6B5 = SDstWord<IMAGE_FORMAT_R5G6B5, 11, 6>;
using SDstX1R5G5B5 = SDstWord<IMAGE_FORMAT_X1R5G5B5, 10, 5>;

template <DWORD Format, int Bytes> struct SDstBytes
{
    static constexpr DWORD FORMAT = Format;
    static constexpr int BYTES = Bytes;
    static void Put(BYTE* d, DWORD r, DWORD g, DWORD b)
    {
        d[0] = static_cast<BYTE>(b);
        d[1] = static_cast<BYTE>(g);
        d[2] = static_cast<BYTE>(r);
        if constexpr (Bytes == 4)
            d[3] = 255;
    }
};
using SDstB8G8R8 = SDstBytes<IMAGE_FORMAT_B8G8R8, 3>;
using SDstB8G8R8A8 = SDstBytes<IMAGE_FORMAT_B8G8R8A8, 4>;

template <class D> constexpr bool IS_WORD_DEST = D::BYTES == 2;
template <class D> constexpr bool IS_INDEX_DEST = D::FORMAT == IMAGE_FORMAT_P8;

inline BYTE Mix(DWORD s, DWORD d, DWORD a)
{
    return static_cast<BYTE>((s * a + d * (255 - a)) >> 8);
}

inline BYTE PaletteBlend(const SContext& c, BYTE src, BYTE dst, DWORD alpha)
{
    return c.pBlendTable[static_cast<size_t>(src) * 8192 + static_cast<size_t>(dst) * 32 + (alpha >> 3)];
}

// Mixes the source's channels into a bytes destination by a, leaving its alpha byte alone.
template <class S> inline void MixBytes(const BYTE* s, BYTE* d, const SContext& c, DWORD a)
{
    DWORD r, g, b;
    S::Rgb(s, c, r, g, b);
    d[0] = Mix(b, d[0], a);
    d[1] = Mix(g, d[1], a);
    d[2] = Mix(r, d[2], a);
}

// Transfers of one pixel, by style.
template <class S, class D> struct SOpCopy
{
    static constexpr bool OPAQUE_ROWS = true; // a row's result does not depend on the destination
    static void Apply(const BYTE* s, BYTE* d, const SContext& c)
    {
        if constexpr (IS_INDEX_DEST<D>)
            d[0] = s[0];
        else if constexpr (S::BYTES == 4 && D::BYTES == 4)
            memcpy(d, s, 4);
        else
        {
            DWORD r, g, b;
            S::Rgb(s, c, r, g, b);
            D::Put(d, r, g, b);
        }
    }
};

template <class S, class D> struct SOpColorKey
{
    static constexpr bool OPAQUE_ROWS = false;
    static void Apply(const BYTE* s, BYTE* d, const SContext& c)
    {
        if (!S::IsKey(s, c))
            SOpCopy<S, D>::Apply(s, d, c);
    }
};

// Blends by the pixel's own alpha. The 16-bit mix differs between the same-size and the scaled
// blitter (Scaled), and both are kept: screens are composed with either.
template <class S, class D, bool Scaled> struct SOpAlpha
{
    static constexpr bool OPAQUE_ROWS = false;
    static void Apply(const BYTE* s, BYTE* d, const SContext& c)
    {
        DWORD a = S::Alpha(s);
        if constexpr (IS_INDEX_DEST<D>)
            d[0] = PaletteBlend(c, s[0], d[0], a);
        else if constexpr (IS_WORD_DEST<D>)
        {
            DWORD sr, sg, sb, dr, dg, db;
            S::Rgb(s, c, sr, sg, sb);
            D::Get(d, dr, dg, db);
            D::Put(d, MixWord<D::RED_BITS>(sr, dr, a), MixWord<D::GREEN_BITS>(sg, dg, a),
                   MixWord<D::BLUE_BITS>(sb, db, a));
        }
        else
        {
            MixBytes<S>(s, d, c, a);
            if constexpr (D::BYTES == 4)
                d[3] = 255;
        }
    }
    template <int Bits> static DWORD MixWord(DWORD s, DWORD d, DWORD a)
    {
        if constexpr (Scaled)
            return ((d << (8 - Bits)) * (255 - a) + s * a) >> 8;
        else
            return ((s * a) >> 8) + ((d * (255 - a)) >> Bits);
    }
};

// Blends by the constant opacity; keyed sources skip their key when the image's key is enabled,
// and 32-bit sources scale their own alpha by the opacity and keep the destination's alpha.
template <class S, class D> struct SOpTranslucent
{
    static constexpr bool OPAQUE_ROWS = false;
    static void Apply(const BYTE* s, BYTE* d, const SContext& c)
    {
        if constexpr (S::FORMAT == IMAGE_FORMAT_B8G8R8A8)
        {
            MixBytes<S>(s, d, c, (S::Alpha(s) * c.nOpacity) >> 8);
        }
        else
        {
            if (c.bKeyEnabled && S::IsKey(s, c))
                return;
            if constexpr (IS_INDEX_DEST<D>)
                d[0] = PaletteBlend(c, s[0], d[0], c.nOpacity);
            else
            {
                MixBytes<S>(s, d, c, c.nOpacity);
                if constexpr (D::BYTES == 4)
                    d[3] = 255;
            }
        }
    }
};

// The colour key's bytes as a 24-bit pixel reads them (BlitRows.h).
inline DWORD KeyPixel(const SContext& c)
{
    return static_cast<DWORD>(c.aKey[0]) | static_cast<DWORD>(c.aKey[1]) << 8 | static_cast<DWORD>(c.aKey[2]) << 16;
}

// The transfers into a 32-bit buffer that have a whole-row form: the same bytes, many pixels at once.
template <class Op> struct SRowForm
{
    static constexpr bool AVAILABLE = false;
};

template <bool Scaled> struct SRowForm<SOpAlpha<SSrcB8G8R8A8, SDstB8G8R8A8, Scaled>>
{
    static constexpr bool AVAILABLE = true;
    static void Row(const BYTE* s, BYTE* d, int32_t n, bool bMirrored, const SContext&)
    {
        BlendAlphaRow32(s, d, n, bMirrored);
    }
    static void MappedRow(const BYTE* pRow, const int32_t* pColumns, BYTE* d, int32_t n, const SContext&)
    {
        BlendAlphaMappedRow32(pRow, pColumns, d, n);
    }
};

template <> struct SRowForm<SOpCopy<SSrcB8G8R8, SDstB8G8R8A8>>
{
    static constexpr bool AVAILABLE = true;
    static void Row(const BYTE* s, BYTE* d, int32_t n, bool bMirrored, const SContext&)
    {
        CopyRow24To32(s, d, n, bMirrored);
    }
    static void MappedRow(const BYTE* pRow, const int32_t* pColumns, BYTE* d, int32_t n, const SContext&)
    {
        for (int32_t x = 0; x < n; ++x)
            StorePixel32(d + static_cast<ptrdiff_t>(x) * 4, LoadPixel24(pRow + pColumns[x]) | OPAQUE_ALPHA);
    }
};

template <> struct SRowForm<SOpColorKey<SSrcB8G8R8, SDstB8G8R8A8>>
{
    static constexpr bool AVAILABLE = true;
    static void Row(const BYTE* s, BYTE* d, int32_t n, bool bMirrored, const SContext& c)
    {
        CopyKeyedRow24To32(s, d, n, bMirrored, KeyPixel(c));
    }
    static void MappedRow(const BYTE* pRow, const int32_t* pColumns, BYTE* d, int32_t n, const SContext& c)
    {
        for (int32_t x = 0; x < n; ++x)
            SOpColorKey<SSrcB8G8R8, SDstB8G8R8A8>::Apply(pRow + pColumns[x], d + static_cast<ptrdiff_t>(x) * 4, c);
    }
};

template <> struct SRowForm<SOpTranslucent<SSrcB8G8R8, SDstB8G8R8A8>>
{
    static constexpr bool AVAILABLE = true;
    static void Row(const BYTE* s, BYTE* d, int32_t n, bool bMirrored, const SContext& c)
    {
        BlendConstantRow24To32(s, d, n, bMirrored, c.nOpacity, c.bKeyEnabled, KeyPixel(c));
    }
    static void MappedRow(const BYTE* pRow, const int32_t* pColumns, BYTE* d, int32_t n, const SContext& c)
    {
        for (int32_t x = 0; x < n; ++x)
            SOpTranslucent<SSrcB8G8R8, SDstB8G8R8A8>::Apply(pRow + pColumns[x], d + static_cast<ptrdiff_t>(x) * 4, c);
    }
};

// A block at the same size; mirrored rows are read from their last pixel back.
template <class Op, class S, class D, bool Mirrored>
void BlitBlock(const BYTE* pSrc, int32_t nSrcPitch, BYTE* pDst, int32_t nDstPitch, int32_t nWidth, int32_t nHeight,
               const SContext& c)
{
    if constexpr (SRowForm<Op>::AVAILABLE)
    {
        for (int32_t y = 0; y < nHeight; ++y, pSrc += nSrcPitch, pDst += nDstPitch)
            SRowForm<Op>::Row(pSrc, pDst, nWidth, Mirrored, c);
        return;
    }
    for (int32_t y = 0; y < nHeight; ++y, pSrc += nSrcPitch, pDst += nDstPitch)
    {
        const BYTE* s = Mirrored ? pSrc + static_cast<ptrdiff_t>(nWidth - 1) * S::BYTES : pSrc;
        BYTE* d = pDst;
        for (int32_t x = 0; x < nWidth; ++x, d += D::BYTES)
        {
            Op::Apply(s, d, c);
            if constexpr (Mirrored)
                s -= S::BYTES;
            else
                s += S::BYTES;
        }
    }
}

// A scaled block: each destination column and row names its source column (as a byte offset
// into the row) and row. Rows that repeat a source row of an opaque copy are copied whole.
template <class Op, class S, class D>
void BlitMapped(const BYTE* pSrc, int32_t nSrcPitch, BYTE* pDst, int32_t nDstPitch, const int32_t* pColumnOffsets,
                int32_t nWidth, const int32_t* pRows, int32_t nHeight, const SContext& c)
{
    for (int32_t y = 0; y < nHeight; ++y, pDst += nDstPitch)
    {
        if constexpr (Op::OPAQUE_ROWS)
        {
            if (y > 0 && pRows[y] == pRows[y - 1])
            {
                memcpy(pDst, pDst - nDstPitch, static_cast<size_t>(nWidth) * D::BYTES);
                continue;
            }
        }
        const BYTE* pRow = pSrc + static_cast<ptrdiff_t>(pRows[y]) * nSrcPitch;
        if constexpr (SRowForm<Op>::AVAILABLE)
        {
            SRowForm<Op>::MappedRow(pRow, pColumnOffsets, pDst, nWidth, c);
            continue;
        }
        BYTE* d = pDst;
        for (int32_t x = 0; x < nWidth; ++x, d += D::BYTES)
            Op::Apply(pRow + pColumnOffsets[x], d, c);
    }
}
} // namespace blit
