// Whole-row forms of the blitters' busiest transfers into a 32-bit buffer, which is what every 2-D
// frame is composed in: per-pixel alpha from a 32-bit source (same size, mirrored and scaled), and
// from a 24-bit source the copy, the colour key and the constant opacity. Each gives exactly the
// bytes of its one-pixel transfer in BlitKernels.h: the blend (s * a + d * (255 - a)) >> 8 stays
// within 16 bits, so four pixels at a time in 16-bit lanes compute it bit for bit.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define BLIT_AVX2_ROWS 1
#endif

namespace blit
{
constexpr DWORD OPAQUE_ALPHA = 0xFF000000u;

inline DWORD LoadPixel32(const BYTE* p)
{
    DWORD n;
    memcpy(&n, p, 4);
    return n;
}

inline void StorePixel32(BYTE* p, DWORD n)
{
    memcpy(p, &n, 4);
}

// A 24-bit pixel as blue | green << 8 | red << 16, read without touching the byte after it.
inline DWORD LoadPixel24(const BYTE* p)
{
    return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16;
}

// Four 24-bit pixels from exactly twelve bytes, each as LoadPixel24 reads it.
inline void LoadFourPixels24(const BYTE* p, DWORD* pOut)
{
    DWORD w[3];
    memcpy(w, p, 12);
    pOut[0] = w[0] & 0xFFFFFF;
    pOut[1] = (w[0] >> 24 | w[1] << 8) & 0xFFFFFF;
    pOut[2] = (w[1] >> 16 | w[2] << 16) & 0xFFFFFF;
    pOut[3] = w[2] >> 8;
}

// Four pixels of a 24-bit row from the x-th on, forwards or, mirrored, from the row's last pixel back.
inline void RowFourPixels24(const BYTE* pSrc, int32_t nWidth, int32_t x, bool bMirrored, DWORD* pOut)
{
    if (!bMirrored)
    {
        LoadFourPixels24(pSrc + static_cast<ptrdiff_t>(x) * 3, pOut);
        return;
    }
    DWORD reversed[4];
    LoadFourPixels24(pSrc + static_cast<ptrdiff_t>(nWidth - 4 - x) * 3, reversed);
    for (int32_t i = 0; i < 4; ++i)
        pOut[i] = reversed[3 - i];
}

inline DWORD BlendChannel(DWORD s, DWORD d, DWORD a)
{
    return ((s * a + d * (255 - a)) >> 8) & 0xFF;
}

// One pixel mixed by a; the result's alpha byte is 255.
inline DWORD BlendPixel(DWORD s, DWORD d, DWORD a)
{
    return BlendChannel(s & 0xFF, d & 0xFF, a) | BlendChannel((s >> 8) & 0xFF, (d >> 8) & 0xFF, a) << 8 |
           BlendChannel((s >> 16) & 0xFF, (d >> 16) & 0xFF, a) << 16 | OPAQUE_ALPHA;
}

#if defined(__SSE2__)
// Four pixels mixed by the alphas in the 16-bit lanes (each pixel's alpha in its four lanes).
inline __m128i BlendHalves(__m128i src, __m128i dst, __m128i alphaLo, __m128i alphaHi)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i sLo = _mm_unpacklo_epi8(src, zero);
    const __m128i sHi = _mm_unpackhi_epi8(src, zero);
    const __m128i dLo = _mm_unpacklo_epi8(dst, zero);
    const __m128i dHi = _mm_unpackhi_epi8(dst, zero);
    const __m128i lo = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(sLo, alphaLo), _mm_mullo_epi16(dLo, _mm_sub_epi16(full, alphaLo))), 8);
    const __m128i hi = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(sHi, alphaHi), _mm_mullo_epi16(dHi, _mm_sub_epi16(full, alphaHi))), 8);
    return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(OPAQUE_ALPHA)));
}

// Four pixels mixed by their own alpha bytes.
inline __m128i BlendByOwnAlpha(__m128i src, __m128i dst)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i sLo = _mm_unpacklo_epi8(src, zero);
    const __m128i sHi = _mm_unpackhi_epi8(src, zero);
    const __m128i alphaLo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLo, 0xFF), 0xFF);
    const __m128i alphaHi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHi, 0xFF), 0xFF);
    return BlendHalves(src, dst, alphaLo, alphaHi);
}

inline __m128i Load4(const BYTE* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline void Store4(BYTE* p, __m128i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
#endif

#if defined(BLIT_AVX2_ROWS)
// The processor's 256-bit integer instructions, asked once: the program is built for any x86-64.
inline bool HasAvx2()
{
    static const bool s_bAvx2 = __builtin_cpu_supports("avx2") != 0;
    return s_bAvx2;
}

// BlendByOwnAlpha eight pixels at a time: the same 16-bit lane arithmetic in each 128-bit half
// (the unpacks, shuffles and pack all work within halves), so the same bytes. Returns the pixels
// done, a multiple of eight.
__attribute__((target("avx2"))) inline int32_t BlendAlphaRow32Wide(const BYTE* pSrc, BYTE* pDst, int32_t nWidth,
                                                                   bool bMirrored)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(OPAQUE_ALPHA));
    const __m256i reversed = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    int32_t x = 0;
    for (; x + 8 <= nWidth; x += 8)
    {
        __m256i src;
        if (bMirrored)
            src = _mm256_permutevar8x32_epi32(
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pSrc + static_cast<ptrdiff_t>(nWidth - 8 - x) * 4)),
                reversed);
        else
            src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pSrc + static_cast<ptrdiff_t>(x) * 4));
        BYTE* d = pDst + static_cast<ptrdiff_t>(x) * 4;
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
        const __m256i sLo = _mm256_unpacklo_epi8(src, zero);
        const __m256i sHi = _mm256_unpackhi_epi8(src, zero);
        const __m256i dLo = _mm256_unpacklo_epi8(dst, zero);
        const __m256i dHi = _mm256_unpackhi_epi8(dst, zero);
        const __m256i aLo = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sLo, 0xFF), 0xFF);
        const __m256i aHi = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sHi, 0xFF), 0xFF);
        const __m256i lo = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(sLo, aLo), _mm256_mullo_epi16(dLo, _mm256_sub_epi16(full, aLo))), 8);
        const __m256i hi = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(sHi, aHi), _mm256_mullo_epi16(dHi, _mm256_sub_epi16(full, aHi))), 8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque));
    }
    return x;
}
#endif

// Per-pixel alpha from a 32-bit row; a mirrored row is read from its last pixel back.
inline void BlendAlphaRow32(const BYTE* pSrc, BYTE* pDst, int32_t nWidth, bool bMirrored)
{
    int32_t x = 0;
#if defined(BLIT_AVX2_ROWS)
    if (HasAvx2())
        x = BlendAlphaRow32Wide(pSrc, pDst, nWidth, bMirrored);
#endif
#if defined(__SSE2__)
    for (; x + 4 <= nWidth; x += 4)
    {
        __m128i src;
        if (bMirrored)
            src = _mm_shuffle_epi32(Load4(pSrc + static_cast<ptrdiff_t>(nWidth - 4 - x) * 4), _MM_SHUFFLE(0, 1, 2, 3));
        else
            src = Load4(pSrc + static_cast<ptrdiff_t>(x) * 4);
        BYTE* d = pDst + static_cast<ptrdiff_t>(x) * 4;
        Store4(d, BlendByOwnAlpha(src, Load4(d)));
    }
#endif
    for (; x < nWidth; ++x)
    {
        const DWORD s = LoadPixel32(pSrc + static_cast<ptrdiff_t>(bMirrored ? nWidth - 1 - x : x) * 4);
        BYTE* d = pDst + static_cast<ptrdiff_t>(x) * 4;
        StorePixel32(d, BlendPixel(s, LoadPixel32(d), s >> 24));
    }
}

// Per-pixel alpha from the 32-bit source pixels at the given byte offsets of one row.
inline void BlendAlphaMappedRow32(const BYTE* pRow, const int32_t* pColumnOffsets, BYTE* pDst, int32_t nWidth)
{
    int32_t x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= nWidth; x += 4)
    {
        const __m128i src = _mm_set_epi32(static_cast<int>(LoadPixel32(pRow + pColumnOffsets[x + 3])),
                                          static_cast<int>(LoadPixel32(pRow + pColumnOffsets[x + 2])),
                                          static_cast<int>(LoadPixel32(pRow + pColumnOffsets[x + 1])),
                                          static_cast<int>(LoadPixel32(pRow + pColumnOffsets[x])));
        BYTE* d = pDst + static_cast<ptrdiff_t>(x) * 4;
        Store4(d, BlendByOwnAlpha(src, Load4(d)));
    }
#endif
    for (; x < nWidth; ++x)
    {
        const DWORD s = LoadPixel32(pRow + pColumnOffsets[x]);
        BYTE* d = pDst + static_cast<ptrdiff_t>(x) * 4;
        StorePixel32(d, BlendPixel(s, LoadPixel32(d), s >> 24));
    }
}

// The i-th pixel of a 24-bit row read forwards or, mirrored, from its last pixel back.
inline DWORD RowPixel24(const BYTE* pSrc, int32_t nWidth, int32_t i, bool bMirrored)
{
    return LoadPixel24(pSrc + static_cast<ptrdiff_t>(bMirrored ? nWidth - 1 - i : i) * 3);
}

#if defined(BLIT_AVX2_ROWS)
// Eight 24-bit pixels from x on, spread to four bytes each (the fourth byte 0): the row's first
// 24 bytes of the 32 read go twelve to each 128-bit half, whose bytes a shuffle then places.
__attribute__((target("avx2"))) inline __m256i SpreadEightPixels24(const BYTE* p)
{
    const __m256i halves = _mm256_setr_epi32(0, 1, 2, 0, 3, 4, 5, 0);
    const __m256i places = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0, 1, 2, -1, 3, 4, 5,
                                            -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    return _mm256_shuffle_epi8(_mm256_permutevar8x32_epi32(v, halves), places);
}

// The first pixel from which eight more cannot be read as 32 bytes inside the row.
constexpr int32_t WideRowEnd24(int32_t nWidth)
{
    return nWidth - 10;
}

// CopyRow24To32 forwards, eight pixels at a time; returns the pixels done.
__attribute__((target("avx2"))) inline int32_t CopyRow24To32Wide(const BYTE* pSrc, BYTE* pDst, int32_t nWidth)
{
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(OPAQUE_ALPHA));
    int32_t x = 0;
    for (; x < WideRowEnd24(nWidth); x += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pDst + static_cast<ptrdiff_t>(x) * 4),
                            _mm256_or_si256(SpreadEightPixels24(pSrc + static_cast<ptrdiff_t>(x) * 3), opaque));
    return x;
}

// CopyKeyedRow24To32 forwards, eight pixels at a time (the key's pixels are not written).
__attribute__((target("avx2"))) inline int32_t CopyKeyedRow24To32Wide(const BYTE* pSrc, BYTE* pDst, int32_t nWidth,
                                                                      DWORD nKey)
{
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(OPAQUE_ALPHA));
    const __m256i key = _mm256_set1_epi32(static_cast<int>(nKey));
    int32_t x = 0;
    for (; x < WideRowEnd24(nWidth); x += 8)
    {
        const __m256i pixels = SpreadEightPixels24(pSrc + static_cast<ptrdiff_t>(x) * 3);
        const __m256i keep = _mm256_xor_si256(_mm256_cmpeq_epi32(pixels, key), _mm256_set1_epi32(-1));
        _mm256_maskstore_epi32(reinterpret_cast<int*>(pDst + static_cast<ptrdiff_t>(x) * 4), keep,
                               _mm256_or_si256(pixels, opaque));
    }
    return x;
}
#endif

// A 24-bit row copied opaque.
inline void CopyRow24To32(const BYTE* pSrc, BYTE* pDst, int32_t nWidth, bool bMirrored)
{
    int32_t x = 0;
#if defined(BLIT_AVX2_ROWS)
    if (!bMirrored && HasAvx2())
        x = CopyRow24To32Wide(pSrc, pDst, nWidth);
#endif
    for (; x + 4 <= nWidth; x += 4)
    {
        DWORD four[4];
        RowFourPixels24(pSrc, nWidth, x, bMirrored, four);
        for (DWORD& n : four)
            n |= OPAQUE_ALPHA;
        memcpy(pDst + static_cast<ptrdiff_t>(x) * 4, four, 16);
    }
    for (; x < nWidth; ++x)
        StorePixel32(pDst + static_cast<ptrdiff_t>(x) * 4, RowPixel24(pSrc, nWidth, x, bMirrored) | OPAQUE_ALPHA);
}

// A 24-bit row copied but for the pixels of the key (blue | green << 8 | red << 16).
inline void CopyKeyedRow24To32(const BYTE* pSrc, BYTE* pDst, int32_t nWidth, bool bMirrored, DWORD nKey)
{
    int32_t x = 0;
#if defined(BLIT_AVX2_ROWS)
    if (!bMirrored && HasAvx2())
        x = CopyKeyedRow24To32Wide(pSrc, pDst, nWidth, nKey);
#endif
    for (; x + 4 <= nWidth; x += 4)
    {
        DWORD four[4];
        RowFourPixels24(pSrc, nWidth, x, bMirrored, four);
        for (int32_t i = 0; i < 4; ++i)
            if (four[i] != nKey)
                StorePixel32(pDst + static_cast<ptrdiff_t>(x + i) * 4, four[i] | OPAQUE_ALPHA);
    }
    for (; x < nWidth; ++x)
    {
        const DWORD s = RowPixel24(pSrc, nWidth, x, bMirrored);
        if (s != nKey)
            StorePixel32(pDst + static_cast<ptrdiff_t>(x) * 4, s | OPAQUE_ALPHA);
    }
}

// A 24-bit row mixed by a constant alpha; with a key, the key's pixels are left as they are.
inline void BlendConstantRow24To32(const BYTE* pSrc, BYTE* pDst, int32_t nWidth, bool bMirrored, DWORD nAlpha,
                                   bool bKeyed, DWORD nKey)
{
    int32_t x = 0;
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi16(static_cast<short>(nAlpha));
    const __m128i key = _mm_set1_epi32(static_cast<int>(nKey));
    for (; x + 4 <= nWidth; x += 4)
    {
        DWORD four[4];
        RowFourPixels24(pSrc, nWidth, x, bMirrored, four);
        const __m128i src = Load4(reinterpret_cast<const BYTE*>(four));
        BYTE* d = pDst + static_cast<ptrdiff_t>(x) * 4;
        const __m128i dst = Load4(d);
        __m128i mixed = BlendHalves(src, dst, alpha, alpha);
        if (bKeyed)
        {
            const __m128i isKey = _mm_cmpeq_epi32(src, key);
            mixed = _mm_or_si128(_mm_and_si128(isKey, dst), _mm_andnot_si128(isKey, mixed));
        }
        Store4(d, mixed);
    }
#endif
    for (; x < nWidth; ++x)
    {
        const DWORD s = RowPixel24(pSrc, nWidth, x, bMirrored);
        if (bKeyed && s == nKey)
            continue;
        BYTE* d = pDst + static_cast<ptrdiff_t>(x) * 4;
        StorePixel32(d, BlendPixel(s, LoadPixel32(d), nAlpha));
    }
}
} // namespace blit
