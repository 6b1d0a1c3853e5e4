// A sprite: one cell of an image set on the screen, with an optional label drawn after it.
// Held to what the renderer reads so far; the scenes' builders and hit tests extend it.
#pragma once

#include "ui/RenderObj.h"

class CDDImageSet;

class CDDSprite : public CRenderObj
{
public:
    CDDSprite() = default;
    ~CDDSprite() override { delete m_pLabel; }

    CDDImageSet* m_pImageSet = nullptr; // not owned
    int32_t m_nColumn = 0;
    int32_t m_nRow = 0;
    CRenderObj* m_pLabel = nullptr; // owned; its position is an offset from the sprite's
    CPoint2i m_ptHome = CPoint2i(0, 0);
    float m_fRotation = 0.0f;
};
