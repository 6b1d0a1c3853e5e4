/*
 * Resets a render object, switches its hidden bit and compares two objects by draw-order key; with
 * equal keys neither draws before the other.
 */
#include "ui/RenderObj.h"

void CRenderObj::Reset()
{
    m_nUserData1 = 0;
    m_nUserData2 = 0;
    m_dwFlags = 0;
    m_nDepth = 0;
    m_nX = 0;
    m_nY = 0;
    m_nID = -1;
    m_nHeight = 0;
    m_nWidth = 0;
    m_fAlpha = 1.0f;
}

void CRenderObj::SetVisible(bool bShow)
{
    if (bShow)
        m_dwFlags &= ~RENDER_FLAG_HIDDEN;
    else
        m_dwFlags |= RENDER_FLAG_HIDDEN;
}

bool RENDER_DrawsBefore(const CRenderObj* pA, const CRenderObj* pB)
{
    return RENDER_GetDrawOrderKey(pA) < RENDER_GetDrawOrderKey(pB);
}
