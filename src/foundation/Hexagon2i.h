// The cell overlay of the world map: rhombi standing on a corner, tiled in blocks of eight. It
// answers which cell holds a point and where a cell's corners are. Only a corner angle of 60
// degrees makes the geometry active; otherwise every query answers "none".
#pragma once

#include "foundation/Point2i.h"

class CHexagon2i
{
public:
    CHexagon2i() = default;
    virtual ~CHexagon2i() = default;

    // (0, 0) keeps the present geometry; anything else replaces it.
    void Init(double dCornerAngle, double dWidth);

    bool IsActive() const;
    // Whether the point lies in the cell centred on centre.
    bool Contains(const CPoint2i& centre, const CPoint2i& point) const;
    // The centre of the cell holding the point, or the undefined point.
    CPoint2i GetCellCentreAt(const CPoint2i& point) const;

    // The centre of cell k (0 to 7) of block (i, j).
    CPoint2i GetCellCentre(int32_t i, int32_t j, int32_t k) const
    {
        const CPoint2i base = GetBlockBase(i, j), offset = GetCentreOffset(k);
        return CPoint2i(base.x + offset.x, base.y + offset.y);
    }
    CPoint2i GetTopCorner(const CPoint2i& centre) const;
    CPoint2i GetBottomCorner(const CPoint2i& centre) const;
    CPoint2i GetLeftCorner(const CPoint2i& centre) const;
    CPoint2i GetRightCorner(const CPoint2i& centre) const;

    double GetCornerAngle() const { return m_dCornerAngle; }
    double GetWidth() const { return m_dWidth; }
    double GetHeight() const { return m_dHeight; }

private:
    // Base point of block (i, j) and the offset of its k-th cell centre.
    CPoint2i GetBlockBase(int32_t i, int32_t j) const;
    CPoint2i GetCentreOffset(int32_t k) const;

    double m_dCornerAngle = 0.0;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
};
