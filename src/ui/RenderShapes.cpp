/*
 * Derives a rectangle's bounds from corners in either order: (10, 5, 4, 9) gives x 4, width 6, y
 * 5, height 4.
 */
#include "ui/RenderShapes.h"

#include <algorithm>
#include <cstdlib>

void CRenderRect::SetRect(int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom)
{
    m_rc = CRect2i(nLeft, nTop, nRight, nBottom);
    m_nX = std::min(nLeft, nRight);
    m_nWidth = std::abs(nRight - nLeft);
    m_nY = std::min(nTop, nBottom);
    m_nHeight = std::abs(nBottom - nTop);
}
