// The special items a person carries, looked up in his campaign's item list.
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

namespace
{
template <class TFn> void ForEachCarried(const CPerson& person, TFn fn)
{
    const CSpecialItemList* pItems = person.m_pCampaign ? person.m_pCampaign->GetSpecialItems() : nullptr;
    for (int32_t i = 0; pItems && i < pItems->GetCount(); ++i)
        if (pItems->GetAt(i)->m_nOwnerID == person.m_nID)
            fn(pItems->GetAt(i));
}
} // namespace

void CPerson::GetSpecialItems(CSpecialItemList* pList) const
{
    if (pList)
        ForEachCarried(*this, [&](CSpecialItem* pItem) { pList->Add(pItem); });
}

void CPerson::GetSpecialItemsOfType(CSpecialItemList* pList, int32_t nCategory) const
{
    if (pList)
        ForEachCarried(*this,
                       [&](CSpecialItem* pItem)
                       {
                           if (pItem->m_nCategory == nCategory)
                               pList->Add(pItem);
                       });
}

int32_t CPerson::GetSpecialItemCount() const
{
    int32_t nCount = 0;
    ForEachCarried(*this, [&](CSpecialItem*) { ++nCount; });
    return nCount;
}
