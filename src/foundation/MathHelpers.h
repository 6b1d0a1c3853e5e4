// The scalar helpers of the maths library: rounding, the start-up sine and cosine tables, integer
// and real distances, turns, line walking, multiple rounding and the palette blending table.
// Everything here is pure except the start-up tables, which are filled once before any reader.
#pragma once

#include "platform/WinTypes.h"

#include <cmath>

class CPoint2i;
class CRect2i;
class CPt2iList;

// The rounding of values beyond the int range and of no number (out of line).
int32_t MATH_RoundOutside(double x);
int32_t MATH_RoundFloatOutside(float x);

// Halves round up: floor(x + 0.5), so -2.5 gives -2. Inline without the library's floor: the facing
// and distance tests of every unit round many times a step.
inline int32_t MATH_Round(double x)
{
    const double y = x + 0.5;
    if (!(y > -2147483648.0 && y < 2147483647.0))
        return MATH_RoundOutside(x);
    // The truncation is floor(y) for y >= 0 and one above it for a negative y with a fraction.
    const auto n = static_cast<int32_t>(y);
    return static_cast<double>(n) > y ? n - 1 : n;
}
// The same computed in single precision.
inline int32_t MATH_RoundFloat(float x)
{
    const float y = x + 0.5f;
    if (!(y > -2147483648.0f && y < 2147483520.0f))
        return MATH_RoundFloatOutside(x);
    const auto n = static_cast<int32_t>(y);
    return static_cast<float>(n) > y ? n - 1 : n;
}
// Toward zero, as a cast truncates.
int32_t MATH_TruncateToInt(double x);
// All three give the nearest end of the int range for values beyond it (distances and points of a
// damaged file) and 0 for no number, where a plain conversion would be undefined.

// Entry i holds sin and cos of i degrees, the angle taken in single precision.
void MATH_InitTrigTables();
bool MATH_AreTrigTablesReady();
float MATH_SinTable(int32_t nDegrees);
float MATH_CosTable(int32_t nDegrees);

// Inline: a shooter weighing its targets asks it several times for each.
inline double MATH_Distance(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}
// Exact for any two points but the farthest apart of the int range, which give the largest value
// rather than wrap: squared distances of points read from a file pass 64 signed bits.
uint64_t MATH_SquaredDistance(const CPoint2i& a, const CPoint2i& b);
int32_t MATH_RoundedDistance(const CPoint2i& a, const CPoint2i& b);
// Strictly closer than nDistance (compared squared).
bool MATH_IsWithinDistance(const CPoint2i& a, const CPoint2i& b, int32_t nDistance);
// Inline: every unit's arrival test asks it every step.
inline bool MATH_IsWithinDistanceXY(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t nDistance)
{
    // 64 bits: battlefield coordinates squared pass 2^31.
    int64_t dx = static_cast<int64_t>(x2) - x1;
    int64_t dy = static_cast<int64_t>(y2) - y1;
    int64_t d = nDistance;
    return dx * dx + dy * dy < d * d;
}
// A cheap distance estimate without a square root (within a few per cent).
int32_t MATH_ApproxDistance(int32_t dx, int32_t dy);
bool MATH_IsInRange(int32_t nValue, int32_t nLow, int32_t nHigh);

// The angle in radians, in [0, 2 pi), from (x1 - cx, y1 - cy) to (x2 - cx, y2 - cy).
double MATH_AngleBetween(double x1, double y1, double x2, double y2, double cx, double cy);
// Writes the shorter of the two turns from a to b (whole degrees); true when it is the turn by
// increasing angle, false when decreasing (or when both are equal).
bool MATH_GetShortestTurn(int32_t nFrom, int32_t nTo, int32_t* pTurn);

int32_t MATH_RoundUpToMultiple(int32_t nValue, int32_t nStep);
int32_t MATH_RoundDownToMultiple(int32_t nValue, int32_t nStep);
// Clamps into the rectangle shrunk by the margin; when the margins overlap the upper bound wins.
CPoint2i MATH_ClampPointToRect(const CRect2i& rect, const CPoint2i& point, int32_t nMargin);
// A point of the rectangle, both edges included, drawn on the stream: y first, then x.
CPoint2i MATH_RandomPointInRect(const CRect2i& rect, int32_t nStream, const char* pSourceFile, int32_t nLine);
// The battlefield's line test: does the segment from p1 to p2 (ordered by x) cross the rectangle.
bool MATH_SegmentIntersectsRect(const CPoint2i& p1, const CPoint2i& p2, const CRect2i& rect);

// Both ends included; the number of points written, at most nCapacity.
int32_t MATH_BresenhamLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, CPoint2i* pPoints, int32_t nCapacity);
// Appends the line's points walked on a grid of nStepX by nStepY units, both ends included.
void MATH_ForEachLinePoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2, CPt2iList& list, int32_t nStepX,
                           int32_t nStepY);

// Shift = trailing zero bits of the mask, bit count = the run of one bits above them.
HRESULT MATH_GetMaskShiftAndBits(DWORD dwMask, int32_t* pShift, int32_t* pBits);

// The program-wide 8-bit blending table [source][destination][alpha >> 3]; nothing fills it, so
// every lookup gives 0. The 8-bit blitters read it directly.
extern BYTE g_abPaletteBlendTable[256][256][32];
BYTE MATH_GetPaletteBlend(BYTE nSource, BYTE nDestination, BYTE nAlpha);
