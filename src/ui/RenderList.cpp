#include "ui/RenderList.h"

#include <algorithm>

void CRenderList::Sort()
{
    std::stable_sort(m_aObjects.begin(), m_aObjects.end(), RENDER_DrawsBefore);
}
