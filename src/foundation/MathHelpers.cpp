/*
 * Provides rounding, table trigonometry, distances, angles, rectangle tests and line walks on
 * plain numbers and points. The conversions to int share one saturating helper, and both line
 * functions run on MATH_WalkLine, differing in what their visitor does with a point.
 * MATH_InitTrigTables has to run before the table sine and cosine are asked for; until then the
 * tables hold zeros and the lookup asserts.
 */
#include "foundation/MathHelpers.h"

#include "foundation/LineWalk.h"
#include "foundation/Pt2iList.h"
#include "foundation/RandStream.h"
#include "foundation/Rect2i.h"
#include "foundation/SysHooks.h"
#include "foundation/Vector2d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
constexpr double TRIG_PI = 3.141592653589793;
constexpr double TWO_PI = 2.0 * TRIG_PI;

float s_afSinTable[360];
float s_afCosTable[360];
bool s_bTrigTablesReady = false;

// The second remainder brings the shifted value back below 360: -30 becomes 330, and 360 becomes
// 0.
int32_t TableIndex(int32_t nDegrees)
{
    SYS_Assert(s_bTrigTablesReady, __FILE__, __LINE__);
    SYS_Assert(nDegrees >= 0 && nDegrees < 360, __FILE__, __LINE__);
    // Out of range would read past the table: wrap instead.
    return ((nDegrees % 360) + 360) % 360;
}
} // namespace

BYTE g_abPaletteBlendTable[256][256][32];

namespace
{
// Values beyond the int range (distances between points of a damaged file) give the nearest int,
// and no number gives 0, instead of an undefined conversion.
int32_t SaturateToInt(double x)
{
    // Tested first, since comparisons with NaN are false and it would fall through both limits to
    // the cast.
    if (std::isnan(x))
        return 0;
    if (x <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    if (x >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    return static_cast<int32_t>(x);
}
} // namespace

int32_t MATH_RoundOutside(double x)
{
    return SaturateToInt(std::floor(x + 0.5));
}

int32_t MATH_RoundFloatOutside(float x)
{
    return SaturateToInt(std::floor(x + 0.5f));
}

int32_t MATH_TruncateToInt(double x)
{
    return SaturateToInt(std::trunc(x));
}

void MATH_InitTrigTables()
{
    for (int32_t i = 0; i < 360; ++i)
    {
        // The angle is rounded to single precision twice, as the tables were always built.
        float fAngle = static_cast<float>(static_cast<float>(i * TRIG_PI) / 180);
        s_afSinTable[i] = static_cast<float>(std::sin(static_cast<double>(fAngle)));
        s_afCosTable[i] = static_cast<float>(std::cos(static_cast<double>(fAngle)));
    }
    // Set after the loop, so the tables are not reported ready while half filled.
    s_bTrigTablesReady = true;
}

bool MATH_AreTrigTablesReady()
{
    return s_bTrigTablesReady;
}

float MATH_SinTable(int32_t nDegrees)
{
    return s_afSinTable[TableIndex(nDegrees)];
}

float MATH_CosTable(int32_t nDegrees)
{
    return s_afCosTable[TableIndex(nDegrees)];
}

uint64_t MATH_SquaredDistance(const CPoint2i& a, const CPoint2i& b)
{
    // Widened before subtracting: the difference can reach 2^32 - 1, whose square still fits in 64
    // unsigned bits.
    auto absDifference = [](int32_t u, int32_t v)
    { return static_cast<uint64_t>(std::abs(static_cast<int64_t>(u) - v)); };
    const uint64_t dx = absDifference(a.x, b.x);
    const uint64_t dy = absDifference(a.y, b.y);
    const uint64_t nSum = dx * dx + dy * dy;
    // Each square fits, but their sum may not; an unsigned sum that wrapped is smaller than either
    // addend.
    return nSum < dx * dx ? UINT64_MAX : nSum;
}

int32_t MATH_RoundedDistance(const CPoint2i& a, const CPoint2i& b)
{
    return MATH_Round(MATH_Distance(a.x, a.y, b.x, b.y));
}

bool MATH_IsWithinDistance(const CPoint2i& a, const CPoint2i& b, int32_t nDistance)
{
    return MATH_IsWithinDistanceXY(a.x, a.y, b.x, b.y, nDistance);
}

int32_t MATH_ApproxDistance(int32_t dx, int32_t dy)
{
    int32_t a = std::abs(dx);
    int32_t b = std::abs(dy);
    int32_t m = std::min(a, b);
    // The shifts take off about 11/16 of the shorter side. For 30 and 40 this gives 70 - 15 - 7 +
    // 1 = 49, where the true distance is 50.
    return a + b - (m >> 1) - (m >> 2) + (m >> 4);
}

bool MATH_IsInRange(int32_t nValue, int32_t nLow, int32_t nHigh)
{
    return nLow <= nValue && nValue <= nHigh;
}

double MATH_AngleBetween(double x1, double y1, double x2, double y2, double cx, double cy)
{
    double dFirst = CVector2d(x1 - cx, y1 - cy).GetAngle(false);
    double dSecond = CVector2d(x2 - cx, y2 - cy).GetAngle(false);
    double d = dSecond - dFirst;
    // A negative difference is the same turn measured the other way, so one full circle is added:
    // -2 becomes about 4.28.
    if (d < 0)
        d += TWO_PI;
    return d;
}

bool MATH_GetShortestTurn(int32_t nFrom, int32_t nTo, int32_t* pTurn)
{
    // c is the turn by increasing angle and d the one by decreasing angle, both brought into
    // 0..359. From 350 to 10, c is -340 + 360 = 20 and d is 340, so the result is true with 20.
    // Opposite directions tie at 180 and give false.
    int32_t c = nTo - nFrom;
    if (nTo <= nFrom)
        c += 360;
    int32_t d = nFrom - nTo;
    if (nFrom < nTo)
        d += 360;
    c = ((c % 360) + 360) % 360;
    d = ((d % 360) + 360) % 360;
    bool bIncreasing = c < d;
    if (pTurn)
        *pTurn = bIncreasing ? c : d;
    return bIncreasing;
}

int32_t MATH_RoundUpToMultiple(int32_t nValue, int32_t nStep)
{
    SYS_Assert(nStep > 0, __FILE__, __LINE__);
    if (nStep <= 0)
        return nValue;
    int32_t nRest = nValue % nStep;
    if (nRest == 0)
        return nValue;
    // The remainder has the sign of nValue, so removing it moves toward zero, which is already
    // upward for a negative value. With step 5, 7 gives 7 - 2 + 5 = 10 and -7 gives -5.
    return nValue > 0 ? nValue - nRest + nStep : nValue - nRest;
}

int32_t MATH_RoundDownToMultiple(int32_t nValue, int32_t nStep)
{
    SYS_Assert(nStep > 0, __FILE__, __LINE__);
    if (nStep <= 0)
        return nValue;
    int32_t nRest = nValue % nStep;
    if (nRest == 0)
        return nValue;
    // Mirror of the rounding up: here the negative value needs the extra step. With step 5, 7
    // gives 5 and -7 gives -7 + 2 - 5 = -10.
    return nValue > 0 ? nValue - nRest : nValue - nRest - nStep;
}

CPoint2i MATH_ClampPointToRect(const CRect2i& rect, const CPoint2i& point, int32_t nMargin)
{
    CPoint2i result = point;
    if (result.x > rect.right - nMargin)
        result.x = rect.right - nMargin;
    else if (result.x < rect.left + nMargin)
        result.x = rect.left + nMargin;
    if (result.y > rect.bottom - nMargin)
        result.y = rect.bottom - nMargin;
    else if (result.y < rect.top + nMargin)
        result.y = rect.top + nMargin;
    return result;
}

CPoint2i MATH_RandomPointInRect(const CRect2i& rect, int32_t nStream, const char* pSourceFile, int32_t nLine)
{
    // The order of the draws is part of every replay: y before x.
    int32_t y = MATH_RandomInRange(rect.top, rect.bottom, nStream, pSourceFile, nLine);
    int32_t x = MATH_RandomInRange(rect.left, rect.right, nStream, pSourceFile, nLine);
    return CPoint2i(x, y);
}

bool MATH_SegmentIntersectsRect(const CPoint2i& p1, const CPoint2i& p2, const CRect2i& rect)
{
    if (p1.x == p2.x)
        return std::max(p1.y, p2.y) > rect.top && std::min(p1.y, p2.y) < rect.bottom;

    // Equal x values have returned above, so the divisor is not zero.
    double m = static_cast<double>(p1.y - p2.y) / static_cast<double>(p1.x - p2.x);
    // The segment is cut to the rectangle's columns, and its height is taken at both cuts; this
    // relies on p1 being the left end.
    int32_t xa = std::max(p1.x, rect.left);
    int32_t ya = p1.y + static_cast<int32_t>(m * (xa - p1.x));
    int32_t xb = std::min(p2.x, rect.right);
    int32_t yb = p1.y + static_cast<int32_t>(m * (xb - p1.x));

    if (rect.top <= ya && ya <= rect.bottom)
        return true;
    if (rect.top <= yb && yb <= rect.bottom)
        return true;
    // Both cuts miss the rows, yet the line still crosses if they lie on opposite sides. From (0,
    // 0) to (10, 20) with columns 2..8 and rows 5..9, the heights are 4 and 16, so it does.
    return (ya > rect.bottom && yb < rect.top) || (yb > rect.bottom && ya < rect.top);
}

int32_t MATH_BresenhamLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, CPoint2i* pPoints, int32_t nCapacity)
{
    if (!pPoints || nCapacity <= 0)
        return 0;
    int32_t nCount = 0;
    bool bTooLong = false;
    MATH_WalkLine(x1, y1, x2, y2,
                  [&](int32_t x, int32_t y)
                  {
                      // Checked before storing, so a line of exactly nCapacity points fits without
                      // the assert. A longer one keeps its first nCapacity points.
                      if (nCount >= nCapacity)
                      {
                          bTooLong = true;
                          return false;
                      }
                      pPoints[nCount++] = CPoint2i(x, y);
                      return true;
                  });
    SYS_Assert(!bTooLong, __FILE__, __LINE__);
    return nCount;
}

void MATH_ForEachLinePoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2, CPt2iList& list, int32_t nStepX,
                           int32_t nStepY)
{
    SYS_Assert(nStepX != 0 && nStepY != 0, __FILE__, __LINE__);
    if (nStepX == 0)
        nStepX = 1;
    if (nStepY == 0)
        nStepY = 1;
    // Division drops the rest: from 0 to 10 by 4 makes two steps and ends at 8. A step pointing
    // away from the target gives a negative count, which the walk follows just as well.
    int32_t nStepsX = (x2 - x1) / nStepX;
    int32_t nStepsY = (y2 - y1) / nStepY;
    MATH_WalkLine(0, 0, nStepsX, nStepsY,
                  [&](int32_t i, int32_t j)
                  {
                      list.AddTail(CPoint2i(x1 + i * nStepX, y1 + j * nStepY));
                      return true;
                  });
}

HRESULT MATH_GetMaskShiftAndBits(DWORD dwMask, int32_t* pShift, int32_t* pBits)
{
    if (!pShift || !pBits)
        return E_INVALIDARG;
    int32_t nShift = 0;
    int32_t nBits = 0;
    // A zero mask would keep the first loop running forever; it yields shift 0 and 0 bits. For
    // 0xF0 the loops give shift 4 and 4 bits, and any ones above a gap are ignored.
    if (dwMask != 0)
    {
        while (!(dwMask & 1u))
        {
            dwMask >>= 1;
            ++nShift;
        }
        while (dwMask & 1u)
        {
            dwMask >>= 1;
            ++nBits;
        }
    }
    *pShift = nShift;
    *pBits = nBits;
    return S_OK;
}

BYTE MATH_GetPaletteBlend(BYTE nSource, BYTE nDestination, BYTE nAlpha)
{
    // Dropping three bits maps alpha 0..255 onto the table's 32 levels.
    return g_abPaletteBlendTable[nSource][nDestination][nAlpha >> 3];
}
