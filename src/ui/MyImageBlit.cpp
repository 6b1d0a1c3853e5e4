// The blitters of CMyImage: Draw (same size), Draw2 (scaled), Blend and BlendBlack.
#include "ui/BlitKernels.h"
#include "ui/MyImage.h"

#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/Rect2i.h"

#include <algorithm>
#include <vector>

using namespace blit;

namespace
{
// Draws an image into a caller's raw buffer, at the same size or scaled, and tints rectangles of
// the image itself. Draw and Draw2 check style and formats with HandlesPair, pack an SBlitJob and
// give it to RunJob, whose helpers turn the run-time numbers into template arguments for the pixel
// kernels. Draw2 first maps each destination column and row to a source one, or passes equal-sized
// rectangles on to Draw. A job only borrows its pointers, so the image, its palette and the axis
// tables must outlive the RunJob call. Blend and BlendBlack use no job and rewrite m_pPixels in
// place through ForEachChannel.
enum EBlitMode
{
    BLIT_SAME_SIZE,
    BLIT_STRETCH,
    BLIT_SHRINK,
};

// Must stay constexpr: RunStyle evaluates it through HandlesPair inside if constexpr.
constexpr bool IsOneOf(DWORD v, std::initializer_list<DWORD> values)
{
    for (DWORD x : values)
        if (x == v)
            return true;
    return false;
}

// The pairs of source and destination formats each style handles, per kind of draw; every other
// pair is refused without drawing. nStyle is the even style; mirrored styles handle the same pairs
// except the same-size 8-bit copy, which only handles the unmirrored style.
constexpr bool HandlesPair(int32_t nStyle, bool bMirrored, DWORD s, DWORD d, EBlitMode eMode)
{
    constexpr DWORD P8 = IMAGE_FORMAT_P8, P8A8 = IMAGE_FORMAT_P8A8, W15 = IMAGE_FORMAT_R5G6B5,
                    W20 = IMAGE_FORMAT_X1R5G5B5, B24 = IMAGE_FORMAT_B8G8R8, B32 = IMAGE_FORMAT_B8G8R8A8;
    // This table serves twice: Draw and Draw2 ask it at run time whether to refuse, and RunStyle
    // asks it at compile time which kernels to instantiate. A pair accepted here but not reachable
    // through RunJob's switches would return success and draw nothing.
    switch (nStyle)
    {
    case DRAW_STYLE_COPY:
        if (s == P8)
            return IsOneOf(d, {W15, W20, B24, B32}) || (d == P8 && (eMode != BLIT_SAME_SIZE || !bMirrored));
        if (s == B24)
            return IsOneOf(d, {W15, W20, B24, B32});
        // A 32-bit source copies to 24 or 32 bits at the same size, to 32 bits only when
        // stretched, and not at all when shrunk.
        if (s == B32)
            return eMode == BLIT_SAME_SIZE ? IsOneOf(d, {B24, B32}) : eMode == BLIT_STRETCH && d == B32;
        return false;
    case DRAW_STYLE_COLORKEY:
        if (s == P8)
            return IsOneOf(d, {P8, W15, W20, B24, B32});
        return s == B24 && IsOneOf(d, {W15, W20, B24, B32});
    case DRAW_STYLE_ALPHA:
        if (s == P8A8)
            return IsOneOf(d, {P8, W15, W20, B24, B32});
        return s == B32 && IsOneOf(d, {W15, W20, B24, B32});
    case DRAW_STYLE_TRANSLUCENT:
        if (s == P8)
            return IsOneOf(d, {P8, B24, B32});
        if (s == B24)
            return IsOneOf(d, {B24, B32});
        // Scaled translucent draws of a 32-bit source are refused here at run time, although
        // RunStyle still compiles their kernel because it asks about the same-size mode.
        return s == B32 && eMode == BLIT_SAME_SIZE && IsOneOf(d, {B24, B32});
    default:
        return false;
    }
}

// Where to draw: the same-size block or the scaled one with its column and row tables.
struct SBlitJob
{
    // Top-left pixel of the source block, not of the image; the column offsets and row numbers
    // count from here.
    const BYTE* pSrc = nullptr;
    int32_t nSrcPitch = 0;
    BYTE* pDst = nullptr;
    int32_t nDstPitch = 0;
    // Size in destination pixels, which for a scaled job is also the length of pColumns and pRows.
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    bool bMirrored = false;
    const int32_t* pColumns = nullptr; // scaled only: byte offsets of the source columns
    const int32_t* pRows = nullptr;    // scaled only: source rows
    SContext context;
};

// Last step of the dispatch: the three template arguments are fixed, and only the way of walking
// the block is left to choose.
template <class Op, class S, class D> void RunOp(const SBlitJob& job)
{
    // The column table is tested first because a scaled job already carries its mirroring in the
    // order of the columns; bMirrored counts only for same-size blocks.
    if (job.pColumns)
        BlitMapped<Op, S, D>(job.pSrc, job.nSrcPitch, job.pDst, job.nDstPitch, job.pColumns, job.nWidth, job.pRows,
                             job.nHeight, job.context);
    else if (job.bMirrored)
        BlitBlock<Op, S, D, true>(job.pSrc, job.nSrcPitch, job.pDst, job.nDstPitch, job.nWidth, job.nHeight,
                                  job.context);
    else
        BlitBlock<Op, S, D, false>(job.pSrc, job.nSrcPitch, job.pDst, job.nDstPitch, job.nWidth, job.nHeight,
                                   job.context);
}

// Expects the even style. The if constexpr tests keep kernels for unsupported pairs from being
// instantiated, so such a pair falls through to the break and draws nothing.
template <class S, class D> void RunStyle(int32_t nStyle, const SBlitJob& job)
{
    constexpr DWORD s = S::FORMAT, d = D::FORMAT;
    // Copy needs both modes because neither set is spelled out as the larger one: 32 to 24 bits
    // exists only at the same size. Shrinking adds no pair that these two lack.
    constexpr bool COPY = HandlesPair(DRAW_STYLE_COPY, false, s, d, BLIT_STRETCH) ||
                          HandlesPair(DRAW_STYLE_COPY, false, s, d, BLIT_SAME_SIZE);
    switch (nStyle)
    {
    case DRAW_STYLE_COPY:
        if constexpr (COPY)
            RunOp<SOpCopy<S, D>, S, D>(job);
        break;
    case DRAW_STYLE_COLORKEY:
        if constexpr (HandlesPair(DRAW_STYLE_COLORKEY, false, s, d, BLIT_SAME_SIZE))
            RunOp<SOpColorKey<S, D>, S, D>(job);
        break;
    case DRAW_STYLE_ALPHA:
        if constexpr (HandlesPair(DRAW_STYLE_ALPHA, false, s, d, BLIT_SAME_SIZE))
        {
            // The alpha kernel takes scaled or not as a template argument, so this test has to
            // agree with the one in RunOp; both look at pColumns.
            if (job.pColumns)
                RunOp<SOpAlpha<S, D, true>, S, D>(job);
            else
                RunOp<SOpAlpha<S, D, false>, S, D>(job);
        }
        break;
    case DRAW_STYLE_TRANSLUCENT:
        if constexpr (HandlesPair(DRAW_STYLE_TRANSLUCENT, false, s, d, BLIT_SAME_SIZE))
            RunOp<SOpTranslucent<S, D>, S, D>(job);
        break;
    default:
        break;
    }
}

// Turns the destination format into a type. There is no case for P8A8, which HandlesPair accepts
// as a source only.
template <class S> void RunForSource(int32_t nStyle, DWORD nDestFormat, const SBlitJob& job)
{
    switch (nDestFormat)
    {
    case IMAGE_FORMAT_P8:
        RunStyle<S, SDstP8>(nStyle, job);
        break;
    case IMAGE_FORMAT_R5G6B5:
        RunStyle<S, SDstR5G6B5>(nStyle, job);
        break;
    case IMAGE_FORMAT_X1R5G5B5:
        RunStyle<S, SDstX1R5G5B5>(nStyle, job);
        break;
    case IMAGE_FORMAT_B8G8R8:
        RunStyle<S, SDstB8G8R8>(nStyle, job);
        break;
    case IMAGE_FORMAT_B8G8R8A8:
        RunStyle<S, SDstB8G8R8A8>(nStyle, job);
        break;
    default:
        break;
    }
}

// Runs a job whose pair the caller has checked.
void RunJob(DWORD nSrcFormat, DWORD nDestFormat, int32_t nStyle, const SBlitJob& job)
{
    // Neither 16-bit format has a case, since HandlesPair accepts them only as destinations. A new
    // source format needs an entry both there and here.
    switch (nSrcFormat)
    {
    case IMAGE_FORMAT_P8:
        RunForSource<SSrcP8>(nStyle, nDestFormat, job);
        break;
    case IMAGE_FORMAT_P8A8:
        RunForSource<SSrcP8A8>(nStyle, nDestFormat, job);
        break;
    case IMAGE_FORMAT_B8G8R8:
        RunForSource<SSrcB8G8R8>(nStyle, nDestFormat, job);
        break;
    case IMAGE_FORMAT_B8G8R8A8:
        RunForSource<SSrcB8G8R8A8>(nStyle, nDestFormat, job);
        break;
    default:
        break;
    }
}

// Stand-by palette for images without one: 256 entries cover every value of an index byte, so
// lookups stay in range and give colour 0. It is shared and static, so nobody may free it.
const DWORD* ZeroPalette()
{
    static const DWORD aZero[256] = {};
    return aZero;
}

// The opacity of styles 8 and 9 as a byte; a missing parameter draws opaque.
DWORD OpacityByte(const float* pOpacity)
{
    if (!pOpacity)
        return 255;
    // Truncates rather than rounds: 0.5 gives 127.5 and so 127.
    float f = *pOpacity * 255.0f;
    // Written as a negated comparison so that NaN also ends up as 0; it would pass a plain f <= 0
    // test and reach the cast, which is undefined for NaN.
    if (!(f > 0.0f))
        return 0;
    return f >= 255.0f ? 255 : static_cast<DWORD>(f);
}

// Collects what the kernels need besides pixels. The palette pointer is borrowed from the image,
// so the context is good only while that palette lives.
SContext MakeContext(const CMyImage& image, const float* pParams)
{
    SContext c;
    c.pPalette = image.m_pPalette ? image.m_pPalette : ZeroPalette();
    // Splits the key from the low byte up, so a 0x00BBGGRR colour arrives as red, green, blue:
    // 0x00102030 gives 0x30, 0x20, 0x10.
    c.aKey[0] = static_cast<BYTE>(image.m_dwColorKey);
    c.aKey[1] = static_cast<BYTE>(image.m_dwColorKey >> 8);
    c.aKey[2] = static_cast<BYTE>(image.m_dwColorKey >> 16);
    c.bKeyEnabled = image.m_bColorKeyEnabled;
    c.nOpacity = OpacityByte(pParams);
    c.pBlendTable = &g_abPaletteBlendTable[0][0][0];
    return c;
}

// Takes the full style, odd or even: 0, 1 and 4 to 9 pass. Negative numbers fail here, before
// their low bit can be read as a mirror flag.
bool IsKnownStyle(int32_t nStyle)
{
    return nStyle >= 0 && nStyle <= DRAW_STYLE_TRANSLUCENT_MIRRORED && nStyle != 2 && nStyle != 3;
}

// The first boundary of each of n source runs stretched over nDest pixels; runs[k] = boundary
// (k + 1) - boundary k, the last run taking what is left.
void StretchRuns(int32_t nSource, int32_t nDest, std::vector<int32_t>& runs)
{
    float fRatio = static_cast<float>(nDest) / static_cast<float>(nSource);
    runs.assign(nSource, 0);
    int32_t nPrevious = 0;
    for (int32_t k = 1; k < nSource; ++k)
    {
        // Each boundary is computed afresh from k, so truncation errors don't add up. For 4 source
        // pixels over 10, the ratio is 2.5, the boundaries are 2, 5 and 7, and the runs become 2,
        // 3, 2, 3.
        int32_t nBoundary = static_cast<int32_t>(static_cast<double>(fRatio) * k);
        runs[k - 1] = nBoundary - nPrevious;
        nPrevious = nBoundary;
    }
    // Taking the remainder makes the runs add up to exactly nDest, whatever the ratio was rounded
    // to.
    runs[nSource - 1] = nDest - nPrevious;
}

// Source index of each destination pixel of an axis.
void BuildAxisMap(int32_t nSource, int32_t nDest, bool bStretch, bool bMirrored, std::vector<int32_t>& map)
{
    // Both sizes must be positive: they are divisors, and the code below reads the last element.
    // Draw2 returns early on empty rectangles for this.
    map.assign(nDest, 0);
    if (bStretch)
    {
        std::vector<int32_t> runs;
        StretchRuns(nSource, nDest, runs);
        // Mirrored: the last source column takes the first run, the one before it the second...
        int32_t i = 0;
        // With the runs 2, 3, 2, 3 the map is 0 0 1 1 1 2 2 3 3 3, and mirrored 3 3 2 2 2 1 1 0 0
        // 0. The run lengths keep their order; only the source index is reversed.
        for (int32_t k = 0; k < nSource; ++k)
            for (int32_t n = 0; n < runs[k] && i < nDest; ++n)
                map[i++] = bMirrored ? nSource - 1 - k : k;
        return;
    }
    float fRatio = static_cast<float>(nSource) / static_cast<float>(nDest);
    int32_t nPrevious = -1;
    for (int32_t k = 0; k < nDest; ++k)
    {
        // Samples one before the scaled position, so k = 0 gives -1; the max below lifts that to 0
        // and also makes the map strictly increasing. For 10 source pixels onto 4, the samples -1,
        // 1, 4, 6 become 0, 1, 4, 6.
        int32_t nSample = static_cast<int32_t>(static_cast<double>(fRatio) * k) - 1;
        // An axis that keeps its size while the other shrinks gets the identity map this way: the
        // samples -1, 0, 1 turn into 0, 1, 2.
        nPrevious = std::max(nSample, nPrevious + 1);
        map[k] = nPrevious;
    }
    if (bMirrored)
    {
        // Counts back from the last sampled column: 0, 1, 4, 6 becomes 6, 5, 2, 0. As the map
        // starts at 0 and rises, the results stay between 0 and nLast.
        int32_t nLast = map[nDest - 1];
        for (int32_t& c : map)
            c = nLast - c;
    }
}
} // namespace

HRESULT CMyImage::Draw(BYTE* pDest, DWORD nDestFormat, int32_t nDestPitch, int32_t nSrcX, int32_t nSrcY, int32_t nWidth,
                       int32_t nHeight, int32_t nDrawStyle, const float* pParams) const
{
    LOG_Message(25, "Entering CMyImage::Draw, nDestFormat:%u, nSrcFormat:%u, nDrawStyle:%d\n", nDestFormat, m_nFormat,
                nDrawStyle);
    // Compares sizes only. The caller must make sure that nSrcX + nWidth and nSrcY + nHeight stay
    // inside the image and that the block fits the destination.
    if (nWidth > m_nWidth || nHeight > m_nHeight)
        return E_INVALIDARG;
    // Tested ahead of the general check so that a translucent draw from an unsuitable source
    // format gives E_FAIL, not E_NOTIMPL.
    if ((nDrawStyle == DRAW_STYLE_TRANSLUCENT || nDrawStyle == DRAW_STYLE_TRANSLUCENT_MIRRORED) &&
        !IsOneOf(m_nFormat, {IMAGE_FORMAT_P8, IMAGE_FORMAT_B8G8R8, IMAGE_FORMAT_B8G8R8A8}))
        return E_FAIL;
    bool bMirrored = nDrawStyle & 1;
    int32_t nStyle = nDrawStyle & ~1;
    if (!IsKnownStyle(nDrawStyle) || !HandlesPair(nStyle, bMirrored, m_nFormat, nDestFormat, BLIT_SAME_SIZE))
        return E_NOTIMPL;
    // Comes after the refusals, so an empty block with an unsupported style or pair still reports
    // an error, while a supported one succeeds without drawing.
    if (nWidth <= 0 || nHeight <= 0 || !m_pPixels || !pDest)
        return S_OK;

    int32_t nBytes = static_cast<int32_t>(GetBPPForImageFormat(m_nFormat) / 8);
    // Widened to ptrdiff_t before multiplying, so that large offsets don't overflow 32 bits.
    // Column 10 of a 24-bit image lies 30 bytes into its row.
    const BYTE* pSrc = m_pPixels + static_cast<ptrdiff_t>(nSrcY) * m_nPitch + static_cast<ptrdiff_t>(nSrcX) * nBytes;
    // Equal formats copy whole rows, and a 32-bit block of matching pitches in one go.
    if (nDrawStyle == DRAW_STYLE_COPY && m_nFormat == nDestFormat)
    {
        size_t nRowBytes = static_cast<size_t>(nWidth) * nBytes;
        // The single copy needs rows without gaps in both buffers. A block 50 pixels wide from a
        // 100-pixel 24-bit image has 150 row bytes against a pitch of 300, so it goes row by row
        // and leaves the bytes beside it alone.
        if (nDestPitch == m_nPitch && static_cast<size_t>(m_nPitch) == nRowBytes)
            memcpy(pDest, pSrc, nRowBytes * nHeight);
        else
            for (int32_t y = 0; y < nHeight; ++y)
                memcpy(pDest + static_cast<ptrdiff_t>(y) * nDestPitch, pSrc + static_cast<ptrdiff_t>(y) * m_nPitch,
                       nRowBytes);
        return S_OK;
    }
    SBlitJob job;
    job.pSrc = pSrc;
    job.nSrcPitch = m_nPitch;
    job.pDst = pDest;
    job.nDstPitch = nDestPitch;
    job.nWidth = nWidth;
    job.nHeight = nHeight;
    job.bMirrored = bMirrored;
    // pParams matters only as the opacity; null means 255.
    job.context = MakeContext(*this, pParams);
    RunJob(m_nFormat, nDestFormat, nStyle, job);
    return S_OK;
}

HRESULT CMyImage::Draw2(BYTE* pDestBuffer, DWORD nDestFormat, int32_t nDestPitch, int32_t nSrcLeft, int32_t nSrcTop,
                        int32_t nSrcRight, int32_t nSrcBottom, int32_t nDestLeft, int32_t nDestTop, int32_t nDestRight,
                        int32_t nDestBottom, int32_t nDrawStyle, const float* pParams) const
{
    int32_t nSrcWidth = nSrcRight - nSrcLeft, nSrcHeight = nSrcBottom - nSrcTop;
    int32_t nDestWidth = nDestRight - nDestLeft, nDestHeight = nDestBottom - nDestTop;
    LOG_Message(25, "Draw 2 called, prcDest=(%d,%d,%d,%d)W=%d,H=%d\n", nDestLeft, nDestTop, nDestRight, nDestBottom,
                nDestWidth, nDestHeight);
    LOG_Message(25, "               prcSrc=(%d,%d,%d,%d)W=%d,H=%d\n", nSrcLeft, nSrcTop, nSrcRight, nSrcBottom,
                nSrcWidth, nSrcHeight);
    LOG_Message(25, "               nDestFormat:%u, nSrcFormat:%u, nDrawStyle:%d\n", nDestFormat, m_nFormat,
                nDrawStyle);
    // Empty (or reversed) rectangles draw nothing.
    if (nSrcWidth <= 0 || nSrcHeight <= 0 || nDestWidth <= 0 || nDestHeight <= 0)
        return S_OK;
    DWORD nDestBytes = GetBPPForImageFormat(nDestFormat) / 8;
    // pDestBuffer is the start of the whole buffer, while Draw expects the block's corner, so the
    // destination offset is added here for both paths.
    BYTE* pDest =
        pDestBuffer + static_cast<ptrdiff_t>(nDestTop) * nDestPitch + static_cast<ptrdiff_t>(nDestLeft) * nDestBytes;
    // Equal sizes must leave here: they would otherwise count as a stretch and follow the pairs of
    // that mode, which differ from the same-size ones.
    if (nSrcWidth == nDestWidth && nSrcHeight == nDestHeight)
    {
        LOG_Message(25, "Dispatching Draw2 call to Draw1\n");
        return Draw(pDest, nDestFormat, nDestPitch, nSrcLeft, nSrcTop, nSrcWidth, nSrcHeight, nDrawStyle, pParams);
    }
    EBlitMode eMode;
    // One axis may keep its size: 10x10 to 10x20 is a stretch and 10x10 to 10x5 a shrink, but
    // 10x10 to 20x5 is refused.
    if (nDestWidth >= nSrcWidth && nDestHeight >= nSrcHeight)
        eMode = BLIT_STRETCH;
    else if (nDestWidth <= nSrcWidth && nDestHeight <= nSrcHeight)
        eMode = BLIT_SHRINK;
    else
    {
        LOG_Message(75, "Error in CMyImage::Draw2:  Cannot shrink along one axis while stretching along another.\n");
        return E_NOTIMPL;
    }
    bool bMirrored = nDrawStyle & 1;
    int32_t nStyle = nDrawStyle & ~1;
    if (!IsKnownStyle(nDrawStyle) || !HandlesPair(nStyle, bMirrored, m_nFormat, nDestFormat, eMode))
        return E_NOTIMPL;
    if (!m_pPixels || !pDestBuffer)
        return S_OK;

    int32_t nBytes = static_cast<int32_t>(GetBPPForImageFormat(m_nFormat) / 8);
    // The job holds raw pointers into these vectors, so they must not be resized or go out of
    // scope before RunJob returns.
    std::vector<int32_t> columns, rows;
    BuildAxisMap(nSrcWidth, nDestWidth, eMode == BLIT_STRETCH, bMirrored, columns);
    // Mirroring reverses each row from left to right only, so the row map is never mirrored.
    BuildAxisMap(nSrcHeight, nDestHeight, eMode == BLIT_STRETCH, false, rows);
    // Columns become byte offsets once, here; rows stay plain row numbers.
    for (int32_t& c : columns)
        c *= nBytes;
    SBlitJob job;
    job.pSrc = m_pPixels + static_cast<ptrdiff_t>(nSrcTop) * m_nPitch + static_cast<ptrdiff_t>(nSrcLeft) * nBytes;
    job.nSrcPitch = m_nPitch;
    job.pDst = pDest;
    job.nDstPitch = nDestPitch;
    job.nWidth = nDestWidth;
    job.nHeight = nDestHeight;
    job.bMirrored = bMirrored;
    job.pColumns = columns.data();
    job.pRows = rows.data();
    job.context = MakeContext(*this, pParams);
    RunJob(m_nFormat, nDestFormat, nStyle, job);
    return S_OK;
}

namespace
{
// Applies a per-channel change to every pixel of a rectangle of a 15, 20, 24 or 32-bit image;
// Mix gets the channel value and its width in bits (8 for byte formats) and gives an 8-bit value.
template <class Mix>
void ForEachChannel(CMyImage& image, int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom, Mix mix)
{
    // Palette formats match neither branch below, so their pixels stay unchanged and the callers
    // still return S_OK.
    DWORD nFormat = image.m_nFormat;
    if (!image.m_pPixels)
        return;
    for (int32_t y = nTop; y < nBottom; ++y)
    {
        BYTE* pRow = image.m_pPixels + static_cast<ptrdiff_t>(y) * image.m_nPitch;
        if (nFormat == IMAGE_FORMAT_B8G8R8 || nFormat == IMAGE_FORMAT_B8G8R8A8)
        {
            int nBytes = nFormat == IMAGE_FORMAT_B8G8R8 ? 3 : 4;
            for (BYTE* p = pRow + nLeft * nBytes; p < pRow + nRight * nBytes; p += nBytes)
            {
                // Bytes lie blue, green, red, while channel numbers run red 0, green 1, blue 2,
                // hence the reversed numbers. The fourth byte of a 32-bit pixel, its alpha, is
                // left as it is.
                p[0] = static_cast<BYTE>(mix(p[0], 8, 2));
                p[1] = static_cast<BYTE>(mix(p[1], 8, 1));
                p[2] = static_cast<BYTE>(mix(p[2], 8, 0));
            }
        }
        else if (nFormat == IMAGE_FORMAT_R5G6B5 || nFormat == IMAGE_FORMAT_X1R5G5B5)
        {
            for (BYTE* p = pRow + nLeft * 2; p < pRow + nRight * 2; p += 2)
            {
                DWORD r, g, b;
                if (nFormat == IMAGE_FORMAT_R5G6B5)
                {
                    SDstR5G6B5::Get(p, r, g, b);
                    // Get gives the channels at their stored width, so the shift by that width
                    // brings the product with an 8-bit factor up to the 8-bit scale: 31 * 128 >> 5
                    // is 124.
                    SDstR5G6B5::Put(p, mix(r, 5, 0), mix(g, 6, 1), mix(b, 5, 2));
                }
                else
                {
                    SDstX1R5G5B5::Get(p, r, g, b);
                    SDstX1R5G5B5::Put(p, mix(r, 5, 0), mix(g, 5, 1), mix(b, 5, 2));
                }
            }
        }
    }
}
} // namespace

HRESULT CMyImage::Blend(DWORD colour, float fOpacity, int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom)
{
    LOG_Message(25, "Entering CMyImage::Blend");
    // Unlike Draw2, an empty or reversed rectangle is an error here. The rectangle isn't clipped
    // to the image, which is up to the caller.
    if (nRight - nLeft <= 0 || nBottom - nTop <= 0)
        return E_INVALIDARG;
    DWORD t = OpacityByte(&fOpacity);
    // The two weights add up to 255, and each term is rounded down, so the sum of both stays below
    // 256 and fits a byte for 5, 6 and 8-bit channels.
    DWORD k = 255 - t;
    // Channel 0 red, 1 green, 2 blue, each pre-scaled by the opacity.
    DWORD aColour[3] = {((colour & 0xFF) * t) >> 8, (((colour >> 8) & 0xFF) * t) >> 8,
                        (((colour >> 16) & 0xFF) * t) >> 8};
    // At opacity 0.5, t is 127 and k is 128: a byte of 200 blended with a colour channel of 255
    // gives 100 + 126 = 226.
    ForEachChannel(*this, nLeft, nTop, nRight, nBottom,
                   [&](DWORD d, int nBits, int nChannel) { return ((d * k) >> nBits) + aColour[nChannel]; });
    return S_OK;
}

HRESULT CMyImage::BlendBlack(float fOpacity, int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom)
{
    LOG_Message(25, "Entering CMyImage::BlendBlack(%f, (%d,%d,%d,%d)\n", fOpacity, nLeft, nTop, nRight, nBottom);
    if (nRight - nLeft <= 0 || nBottom - nTop <= 0)
        return E_INVALIDARG;
    // The same sum as Blend with colour 0, whose added term vanishes. Opacity 1 makes k 0 and the
    // rectangle black; 0.5 turns a byte of 200 into 100.
    DWORD k = 255 - OpacityByte(&fOpacity);
    ForEachChannel(*this, nLeft, nTop, nRight, nBottom, [&](DWORD d, int nBits, int) { return (d * k) >> nBits; });
    return S_OK;
}

HRESULT CMyImage::Draw2(BYTE* pDestBuffer, DWORD nDestFormat, int32_t nDestPitch, const CRect2i* prcSrc,
                        const CRect2i* prcDest, int32_t nDrawStyle, const float* pParams) const
{
    // Null doesn't stand for the whole image or buffer; both rectangles are required.
    if (!prcSrc || !prcDest)
        return E_POINTER;
    return Draw2(pDestBuffer, nDestFormat, nDestPitch, prcSrc->left, prcSrc->top, prcSrc->right, prcSrc->bottom,
                 prcDest->left, prcDest->top, prcDest->right, prcDest->bottom, nDrawStyle, pParams);
}

HRESULT CMyImage::Blend(DWORD colour, float fOpacity, const CRect2i* prc)
{
    if (!prc)
        return E_POINTER;
    // right and bottom are exclusive: the width is right - left, and the loops stop before them.
    return Blend(colour, fOpacity, prc->left, prc->top, prc->right, prc->bottom);
}

HRESULT CMyImage::BlendBlack(float fOpacity, const CRect2i* prc)
{
    if (!prc)
        return E_POINTER;
    return BlendBlack(fOpacity, prc->left, prc->top, prc->right, prc->bottom);
}
