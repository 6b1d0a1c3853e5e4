#include "ui/RenderList.h"

#include <algorithm>

void CRenderList::Sort()
{
    m_aSortEntries.clear();
    for (CRenderObj* p : m_aObjects)
        m_aSortEntries.push_back({RENDER_GetDrawOrderKey(p), p});
    // The same keys and comparison as RENDER_DrawsBefore: the objects come out as its own sort
    // puts them, ties included.
    std::stable_sort(m_aSortEntries.begin(), m_aSortEntries.end(),
                     [](const SSortEntry& a, const SSortEntry& b) { return a.key < b.key; });
    for (size_t i = 0; i < m_aSortEntries.size(); ++i)
        m_aObjects[i] = m_aSortEntries[i].pObject;
}
