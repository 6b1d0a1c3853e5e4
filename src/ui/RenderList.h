// The draw list of a scene or dialog: its visible render objects, sorted into the draw order
// (RENDER_DrawsBefore) that also decides every hit test. Rebuilt every frame; it grows with what
// it is given, and keeps its storage between frames so that a steady screen allocates nothing.
#pragma once

#include "ui/RenderObj.h"

#include <cstddef>
#include <vector>

class CRenderList
{
public:
    void Clear() { m_aObjects.clear(); }
    void Add(CRenderObj* pObject) { m_aObjects.push_back(pObject); }
    // Into the draw order; objects that tie on every key keep the order they were added in.
    void Sort();

    int32_t GetCount() const { return static_cast<int32_t>(m_aObjects.size()); }
    CRenderObj* GetAt(int32_t nIndex) const { return m_aObjects[static_cast<size_t>(nIndex)]; }
    std::vector<CRenderObj*>::const_iterator begin() const { return m_aObjects.begin(); }
    std::vector<CRenderObj*>::const_iterator end() const { return m_aObjects.end(); }

private:
    // An object with the keys of the draw order read once: the sort compares within one array
    // instead of reading two objects at every comparison (a battle's overlay holds thousands).
    struct SSortEntry
    {
        SDrawOrderKey key;
        CRenderObj* pObject;
    };
    std::vector<CRenderObj*> m_aObjects;
    std::vector<SSortEntry> m_aSortEntries;
};
