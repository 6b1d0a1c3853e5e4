// The nations of a list that a nation could overrun, and those that could overrun it.
#include "nations/Nation.h"
#include "nations/NationList.h"

void CNationList::CollectOverwhelmable(CNationList& out, const CNation* pNation, int32_t nMask, int32_t nLimit) const
{
    if (!pNation)
        return;
    // A copy, so that the list may be its own output.
    const std::vector<CNation*> nations = m_nations;
    for (CNation* pOther : nations)
        if ((pNation->GetRelationFlag(pOther) & nMask) != 0 && pNation->CanOverwhelm(pOther, nLimit))
            out.m_nations.push_back(pOther);
}

void CNationList::CollectThreats(CNationList& out, const CNation* pNation, int32_t nMask, int32_t nLimit) const
{
    if (!pNation)
        return;
    const std::vector<CNation*> nations = m_nations;
    for (CNation* pOther : nations)
        if ((pNation->GetRelationFlag(pOther) & nMask) != 0 && pNation->IsThreatenedBy(pOther, nLimit))
            out.m_nations.push_back(pOther);
}
