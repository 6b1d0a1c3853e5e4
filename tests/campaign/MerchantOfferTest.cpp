// What the player buys from the campaign's offers on the small fixture campaign: a merchant's
// item passes to his nation and his capital pays, a leader's castle pays and gains the stock; a
// price above the gold, an item or a leader gone, or a kind that is no kind changes nothing.
#include "CampaignFixture.h"

#include "campaign/MerchantOffer.h"
#include "castles/Castle.h"
#include "persons/SpecialItem.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t MERCHANT_ITEM_TYPE = 12;
constexpr int32_t MERCHANT_CAPITAL = 101;
constexpr int32_t MERCHANT_LEADER = 10003;

// Adds one special item, held by nation 2 in castle 102, to the fixture campaign. Both tests read
// the paying castle through Capital(), so each purchase is measured by the gold of castle 101.
struct MerchantOfferTest : ::testing::Test
{
    MerchantOfferTest()
    {
        FillFixtureCampaign(m_campaign);
        auto* pItem = new CSpecialItem();
        pItem->m_nType = MERCHANT_ITEM_TYPE;
        pItem->m_nCastleID = 102;
        pItem->m_nNationID = 2;
        pItem->m_pCampaign = &m_campaign;
        m_campaign.m_SpecialItemList.Add(pItem);
    }
    CCastle& Capital() { return *m_campaign.FindCastle(MERCHANT_CAPITAL); }
    // Index 0 is the item added above as long as the fixture brings no special items of its own;
    // one added earlier would shift it.
    CSpecialItem& Item() { return *m_campaign.m_SpecialItemList.GetAt(0); }

    CCampaignData m_campaign;
};
} // namespace

TEST_F(MerchantOfferTest, TheMerchantsItemIsBoughtOnlyWithTheGoldForIt)
{
    struct SCase
    {
        const char* pWhat;
        int32_t nGold;
        int32_t nType;
        int32_t nPrice;
        EMerchantPurchase eResult;
        int32_t nGoldAfter;
        int32_t nNationAfter;
    };
    // With 300 asked, 500 leaves 200 and 300 leaves 0, so a price equal to the gold is still paid.
    // 299 is refused with the gold untouched, and a price of -1 counts as Gone instead of adding a
    // coin.
    const SCase cases[] = {
        {"bought", 500, MERCHANT_ITEM_TYPE, 300, EMerchantPurchase::Bought, 200, 1},
        {"the price exactly", 300, MERCHANT_ITEM_TYPE, 300, EMerchantPurchase::Bought, 0, 1},
        {"a coin short", 299, MERCHANT_ITEM_TYPE, 300, EMerchantPurchase::NotEnoughGold, 299, 2},
        {"no item of the type", 500, MERCHANT_ITEM_TYPE + 1, 300, EMerchantPurchase::Gone, 500, 2},
        {"a price below nothing", 500, MERCHANT_ITEM_TYPE, -1, EMerchantPurchase::Gone, 500, 2},
    };
    for (const SCase& c : cases)
    {
        // A bought row leaves the item with nation 1 and available, so owner, flag and gold are
        // put back before the next purchase.
        Item().m_nNationID = 2;
        Item().m_bAvailable = false;
        Capital().m_Resource.m_nGold = c.nGold;
        EXPECT_EQ(CAMPAIGN_BuyMerchantItem(m_campaign, c.nType, c.nPrice), c.eResult) << c.pWhat;
        EXPECT_EQ(Capital().m_Resource.m_nGold, c.nGoldAfter) << c.pWhat;
        EXPECT_EQ(Item().m_nNationID, c.nNationAfter) << c.pWhat;
        EXPECT_EQ(Item().m_bAvailable, c.eResult == EMerchantPurchase::Bought) << c.pWhat;
    }
}

TEST_F(MerchantOfferTest, ALeadersCastlePaysForTheRaiseOfItsStock)
{
    struct SCase
    {
        const char* pWhat;
        int32_t nPersonID;
        int32_t nKind;
        int32_t nGold;
        EMerchantPurchase eResult;
        int32_t nGoldAfter;
        int32_t nStockRise;
    };
    // Each row asks 250 gold for 40 units: 400 leaves 150, exactly 250 leaves 0, and 249 buys
    // nothing.
    const SCase cases[] = {
        {"supplies", MERCHANT_LEADER, 5, 400, EMerchantPurchase::Bought, 150, 40},
        {"cavalry", MERCHANT_LEADER, 2, 250, EMerchantPurchase::Bought, 0, 40},
        {"short of gold", MERCHANT_LEADER, 5, 249, EMerchantPurchase::NotEnoughGold, 249, 0},
        {"no such kind", MERCHANT_LEADER, 6, 400, EMerchantPurchase::Gone, 400, 0},
        {"no such leader", 99999, 5, 400, EMerchantPurchase::Gone, 400, 0},
    };
    for (const SCase& c : cases)
    {
        Capital().m_Resource.m_nGold = c.nGold;
        // The row with kind 6 watches the stock of kind 5 instead, while the purchase itself still
        // gets the 6.
        const int32_t nKind = c.nKind <= 5 ? c.nKind : 5;
        // Stock is not reset between rows, so the rise is taken from the value just before the
        // call.
        const int32_t nBefore = *Capital().GetCategoryStock(nKind);
        EXPECT_EQ(CAMPAIGN_RaiseCastleStock(m_campaign, c.nPersonID, c.nKind, 250, 40), c.eResult) << c.pWhat;
        EXPECT_EQ(Capital().m_Resource.m_nGold, c.nGoldAfter) << c.pWhat;
        EXPECT_EQ(*Capital().GetCategoryStock(nKind) - nBefore, c.nStockRise) << c.pWhat;
    }
}
