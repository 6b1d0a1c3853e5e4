#include "campaign/MerchantOffer.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

namespace
{
constexpr int32_t MERCHANT_LAST_KIND = 5;
} // namespace

EMerchantPurchase CAMPAIGN_BuyMerchantItem(CCampaignData& campaign, int32_t nItemType, int32_t nPrice)
{
    const CNation* pNation = campaign.FindNation(campaign.m_nPlayerNationID);
    CCastle* pCapital = pNation ? pNation->GetCapital() : nullptr;
    CSpecialItem* pItem = campaign.m_SpecialItemList.FindByType(nItemType);
    if (!pCapital || !pItem || nPrice < 0)
        return EMerchantPurchase::Gone;
    if (pCapital->m_Resource.m_nGold < nPrice)
        return EMerchantPurchase::NotEnoughGold;
    pItem->GiveToNation(pNation->GetID());
    pItem->m_bAvailable = true;
    pCapital->m_Resource.m_nGold -= nPrice;
    return EMerchantPurchase::Bought;
}

EMerchantPurchase CAMPAIGN_RaiseCastleStock(CCampaignData& campaign, int32_t nPersonID, int32_t nKind, int32_t nPrice,
                                            int32_t nAmount)
{
    const CPerson* pPerson = campaign.FindPerson(nPersonID);
    CCastle* pCastle = pPerson && pPerson->m_bAlive ? pPerson->GetCastle() : nullptr;
    if (!pCastle || nKind < 0 || nKind > MERCHANT_LAST_KIND || !pCastle->GetCategoryStock(nKind) || nPrice < 0 ||
        nAmount < 0)
        return EMerchantPurchase::Gone;
    if (pCastle->m_Resource.m_nGold < nPrice)
        return EMerchantPurchase::NotEnoughGold;
    pCastle->m_Resource.m_nGold -= nPrice;
    pCastle->AddResource(nAmount, nKind, false);
    return EMerchantPurchase::Bought;
}
