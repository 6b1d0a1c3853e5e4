// The primitive render objects: a line, a rectangle outline and a polygon outline, each in one
// colour 0x00BBGGRR (the top byte is not read). The scene builders set their position and size
// to the bounding box of the shape.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Polygon.h"
#include "foundation/Rect2i.h"
#include "ui/RenderObj.h"

class CRenderLine : public CRenderObj
{
public:
    CRenderLine() { m_dwFlags = RENDER_FLAG_LINE; }

    CPoint2i m_ptA;
    CPoint2i m_ptB;
    DWORD m_dwColour = 0;
};

class CRenderRect : public CRenderObj
{
public:
    CRenderRect() { m_dwFlags = RENDER_FLAG_RECT; }

    // Stores the rectangle; position and size become its normalised extent.
    void SetRect(int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom);
    const CRect2i& GetRect() const { return m_rc; }

    DWORD m_dwColour = 0;
    CRect2i m_rc;
};

class CRenderPoly : public CRenderObj
{
public:
    CRenderPoly() { m_dwFlags = RENDER_FLAG_POLYGON; }

    DWORD m_dwColour = 0;
    CPolygon m_Polygon;
};
