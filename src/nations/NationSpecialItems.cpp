// The set of three special items: the nation that keeps every piece in its castles commands a peace
// that nobody refuses it.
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
