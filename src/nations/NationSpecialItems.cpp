// The nation's special items: those in its castles and in its persons' hands, and the set of three
// pieces whose keeper commands a peace that nobody refuses it.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

bool CNation::HoldsSpecialItemSet() const
{
    const CSpecialItemList* pItems = m_pCampaignData ? m_pCampaignData->GetSpecialItems() : nullptr;
    if (!pItems)
        return false;
    bool bAnyPiece = false;
    for (int32_t i = 0; i < pItems->GetCount(); ++i)
    {
        const CSpecialItem* pItem = pItems->GetAt(i);
        if (!pItem || !pItem->IsSetPiece())
            continue;
        // A piece carried by a person, or lying in another nation's castle, breaks the set.
        if (pItem->HasOwner() || !m_pCampaignData->FindCastleOfNation(pItem->m_nCastleID, m_nID))
            return false;
        bAnyPiece = true;
    }
    return bAnyPiece;
}

void CNation::CollectSpecialItems(CSpecialItemList& out) const
{
    const CSpecialItemList* pItems = m_pCampaignData ? m_pCampaignData->GetSpecialItems() : nullptr;
    if (!pItems)
        return;
    for (int32_t i = 0; i < pItems->GetCount(); ++i)
        if (CSpecialItem* pItem = pItems->GetAt(i);
            pItem && (pItem->IsInNation(m_nID) || pItem->IsOwnedByNation(m_nID)))
            out.Add(pItem);
}

void CNation::CollectItemsInCastles(CSpecialItemList& out) const
{
    const CSpecialItemList* pItems = m_pCampaignData ? m_pCampaignData->GetSpecialItems() : nullptr;
    if (!pItems)
        return;
    for (int32_t i = 0; i < pItems->GetCount(); ++i)
        if (CSpecialItem* pItem = pItems->GetAt(i); pItem && pItem->IsInNation(m_nID))
            out.Add(pItem);
}

void CNation::CollectUnassignedItems(CSpecialItemList& out) const
{
    const CSpecialItemList* pItems = m_pCampaignData ? m_pCampaignData->GetSpecialItems() : nullptr;
    if (!pItems)
        return;
    // Only an item that events have made findable lies waiting to be taken.
    for (int32_t i = 0; i < pItems->GetCount(); ++i)
        if (CSpecialItem* pItem = pItems->GetAt(i); pItem && pItem->IsUnassigned() && pItem->m_bAvailable &&
                                                    m_pCampaignData->FindCastleOfNation(pItem->m_nCastleID, m_nID))
            out.Add(pItem);
}

void CNation::CollectOfferableSpecialItems(CSpecialItemList& out) const
{
    const CSpecialItemList* pItems = m_pCampaignData ? m_pCampaignData->GetSpecialItems() : nullptr;
    if (!pItems)
        return;
    for (int32_t i = 0; i < pItems->GetCount(); ++i)
        if (CSpecialItem* pItem = pItems->GetAt(i); pItem && pItem->IsUnassigned() && !pItem->m_bAvailable &&
                                                    m_pCampaignData->FindCastleOfNation(pItem->m_nCastleID, m_nID))
            out.Add(pItem);
}
