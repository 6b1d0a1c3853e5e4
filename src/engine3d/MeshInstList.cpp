#include "engine3d/MeshInstList.h"

#include "engine3d/MeshInst.h"

CMeshInst* CMeshInstList::Find(int32_t nId) const
{
    for (CMeshInst* pInst : m_list)
        if (pInst && pInst->m_nId == nId)
            return pInst;
    return nullptr;
}

void CMeshInstList::AppendAll(const CMeshInstList& other)
{
    // A copy first, so that appending a list to itself doubles it once.
    std::list<CMeshInst*> copy = other.m_list;
    m_list.splice(m_list.end(), copy);
}

bool CMeshInstList::Remove(int32_t nId, bool bDestroy)
{
    CMeshInst* pInst = Find(nId);
    if (!pInst)
        return false;
    m_list.remove(pInst);
    if (bDestroy)
        delete pInst;
    return true;
}

void CMeshInstList::Sort()
{
    // std::list::sort is stable.
    m_list.sort([](const CMeshInst* a, const CMeshInst* b) { return b->IsDrawnAfter(*a); });
}
