/*
 * Maps points to rhombic cells and back to their centres and corners, all from one corner angle
 * and one width. Init must run first with an angle of 60, since until then a point lookup finds
 * nothing. The lookup estimates a block from the point, then tests the cells of that block and its
 * neighbours one by one and takes the first hit.
 */
#include "foundation/Hexagon2i.h"

#include <cmath>

namespace
{
constexpr double HEXAGON_ACTIVE_ANGLE = 60.0;
constexpr double HEXAGON_PI = 3.141592653589793;

// Cell centres of one block as fractions of the width and height, in the order they are tried.
constexpr double CENTRE_X[8] = {0.75, 1.5, 2.25, 1.0, 1.75, 0.5, 1.25, 2.0};
constexpr double CENTRE_Y[8] = {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25};

int32_t Trunc(double d)
{
    return static_cast<int32_t>(d);
}
} // namespace

void CHexagon2i::Init(double dCornerAngle, double dWidth)
{
    if (dCornerAngle == 0.0 && dWidth == 0.0)
        return;
    m_dCornerAngle = dCornerAngle;
    m_dWidth = dWidth;
    // Half the width times the tangent of half the angle is half the height: width 100 at 60
    // degrees gives about 57.7.
    m_dHeight = 2.0 * (dWidth * 0.5) * std::tan(dCornerAngle * 0.5 * HEXAGON_PI / 180.0);
}

bool CHexagon2i::IsActive() const
{
    // The comparison is exact, so an angle that is off by a rounding error counts as inactive.
    return m_dCornerAngle == HEXAGON_ACTIVE_ANGLE;
}

bool CHexagon2i::Contains(const CPoint2i& c, const CPoint2i& p) const
{
    if (!IsActive())
        return false;
    const double dHalfW = 0.5 * m_dWidth;
    const double dHalfH = 0.5 * m_dHeight;
    // The upper bound is inclusive and the lower one exclusive.
    if (p.y < c.y && !(p.y >= c.y - dHalfH))
        return false;
    if (p.y > c.y && !(p.y < c.y + dHalfH))
        return false;
    if (p.y == c.y)
        return c.x - dHalfW <= p.x && p.x <= c.x + dHalfW;
    if (p.x == c.x)
        return true;

    // Distance from the nearer side corner; the slope of the sides turns it into a row reach.
    int32_t d = 0;
    if (p.x < c.x)
    {
        if (p.x < c.x - dHalfW)
            return false;
        d = Trunc(p.x - (c.x - dHalfW));
    }
    else
    {
        if (p.x > c.x + dHalfW)
            return false;
        d = Trunc((c.x + dHalfW) - p.x);
    }
    // With width 100, a point 30 left of the centre has d = 20 and e = 11, so it may lie up to 12
    // rows above or below the centre; the extra row makes neighbours overlap, and the order of the
    // search decides between them.
    const double dSlope = std::tan(static_cast<double>(Trunc(m_dCornerAngle * 0.5)) * HEXAGON_PI / 180.0);
    const int32_t e = Trunc(d * dSlope);
    if (p.y < c.y)
        return p.y >= c.y - e - 1;
    return p.y <= c.y + e + 1;
}

CPoint2i CHexagon2i::GetBlockBase(int32_t i, int32_t j) const
{
    const int32_t nBlockW = Trunc(2.75 * m_dWidth);
    const int32_t nBlockH = Trunc(2.75 * m_dHeight);
    const int32_t x0 = Trunc(0.5 * m_dWidth);
    const int32_t y0 = Trunc(0.75 * m_dHeight);
    return CPoint2i(Trunc(x0 + i * nBlockW - 0.75 * m_dWidth * i), Trunc(y0 + j * nBlockH - 0.75 * m_dHeight * j));
}

CPoint2i CHexagon2i::GetCentreOffset(int32_t k) const
{
    return CPoint2i(Trunc(CENTRE_X[k] * m_dWidth), Trunc(CENTRE_Y[k] * m_dHeight));
}

CPoint2i CHexagon2i::GetCellCentreAt(const CPoint2i& p) const
{
    if (!IsActive())
        return CPoint2i();
    // These four values must match those in GetBlockBase, or the estimate points at the wrong
    // block.
    const int32_t nBlockW = Trunc(2.75 * m_dWidth);
    const int32_t nBlockH = Trunc(2.75 * m_dHeight);
    const int32_t x0 = Trunc(0.5 * m_dWidth);
    const int32_t y0 = Trunc(0.75 * m_dHeight);
    const int32_t i0 = Trunc((p.x - x0) / (nBlockW - 0.75 * m_dWidth));
    const int32_t j0 = Trunc((p.y - y0) / (nBlockH - 0.75 * m_dHeight));
    // Blocks repeat about every 2 widths but their cells reach 2.75 widths from the base, so a
    // point can belong to the block before the estimated one.
    for (int32_t i = i0 - 1; i <= i0 + 1; ++i)
    {
        if (i < 0)
            continue;
        for (int32_t j = j0 - 1; j <= j0 + 1; ++j)
        {
            if (j < 0)
                continue;
            const CPoint2i base = GetBlockBase(i, j);
            for (int32_t k = 0; k < 8; ++k)
            {
                const CPoint2i offset = GetCentreOffset(k);
                const CPoint2i centre(base.x + offset.x, base.y + offset.y);
                if (Contains(centre, p))
                    return centre;
            }
        }
    }
    return CPoint2i();
}

CPoint2i CHexagon2i::GetTopCorner(const CPoint2i& c) const
{
    // The fraction is dropped: centre row 100 and height 57.7 give 71 here and 128 for the bottom
    // corner.
    return CPoint2i(c.x, Trunc(c.y - 0.5 * m_dHeight));
}
CPoint2i CHexagon2i::GetBottomCorner(const CPoint2i& c) const
{
    return CPoint2i(c.x, Trunc(c.y + 0.5 * m_dHeight));
}
CPoint2i CHexagon2i::GetLeftCorner(const CPoint2i& c) const
{
    return CPoint2i(Trunc(c.x - 0.5 * m_dWidth), c.y);
}
CPoint2i CHexagon2i::GetRightCorner(const CPoint2i& c) const
{
    return CPoint2i(Trunc(c.x + 0.5 * m_dWidth), c.y);
}
