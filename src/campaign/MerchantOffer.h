// What the player buys from the offers a campaign makes him: a merchant's special item for its
// price, and a leader's raise of his castle's stock of one kind for its price. Each is paid in gold
// and refused, unchanged, when the gold is short or the thing offered is gone.
#pragma once

#include <cstdint>

class CCampaignData;

enum class EMerchantPurchase
{
    Bought,
    NotEnoughGold,
    Gone
};

// The campaign's first item of the type passes to the player's nation; his capital pays.
EMerchantPurchase CAMPAIGN_BuyMerchantItem(CCampaignData& campaign, int32_t nItemType, int32_t nPrice);
// The person's castle pays the price from its gold and gains the amount of the kind (troops of
// kinds 0 to 4, supplies 5).
EMerchantPurchase CAMPAIGN_RaiseCastleStock(CCampaignData& campaign, int32_t nPersonID, int32_t nKind, int32_t nPrice,
                                            int32_t nAmount);
