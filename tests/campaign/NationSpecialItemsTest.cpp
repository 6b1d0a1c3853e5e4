// The special items a nation counts as its own: those lying unowned in its castles, those its
// persons carry, and the findable ones that nobody has taken yet.
#include "CampaignFixture.h"

#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

#include <gtest/gtest.h>

namespace
{
struct SPlacedItem
{
    int32_t nCastleID;
    int32_t nNationID;
    int32_t nOwnerID;
    bool bAvailable;
};

TEST(NationSpecialItemsTest, ANationCountsTheItemsInItsCastlesAndInItsPersonsHands)
{
    CCampaignData campaign;
    FillFixtureCampaign(campaign);
    // Castle 101 and person 10003 are nation 1's, castle 102 nation 2's.
    const SPlacedItem items[] = {
        {101, 1, -1, false},    // 0: lies in a castle of nation 1
        {102, 2, 10003, false}, // 1: carried by a person of nation 1
        {102, 2, -1, false},    // 2: lies in nation 2's castle
        {101, -1, -1, true},    // 3: findable in nation 1's castle
        {101, -1, -1, false},   // 4: not findable
        {102, -1, -1, true},    // 5: findable in nation 2's castle
    };
    for (const SPlacedItem& item : items)
    {
        auto* pItem = new CSpecialItem();
        pItem->m_nCastleID = item.nCastleID;
        pItem->m_nNationID = item.nNationID;
        pItem->m_nOwnerID = item.nOwnerID;
        pItem->m_bAvailable = item.bAvailable;
        pItem->m_pCampaign = &campaign;
        campaign.m_SpecialItemList.Add(pItem);
    }
    auto indexes = [&campaign](const CSpecialItemList& list)
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            for (int32_t n = 0; n < campaign.m_SpecialItemList.GetCount(); ++n)
                if (campaign.m_SpecialItemList.GetAt(n) == list.GetAt(i))
                    out.push_back(n);
        return out;
    };
    const CNation& first = *campaign.FindNation(1);
    const CNation& second = *campaign.FindNation(2);
    CSpecialItemList held;
    first.CollectSpecialItems(held);
    EXPECT_EQ(indexes(held), (std::vector<int32_t>{0, 1}));
    CSpecialItemList inCastles;
    first.CollectItemsInCastles(inCastles);
    EXPECT_EQ(indexes(inCastles), (std::vector<int32_t>{0}));
    CSpecialItemList findable;
    first.CollectUnassignedItems(findable);
    EXPECT_EQ(indexes(findable), (std::vector<int32_t>{3}));
    CSpecialItemList heldBySecond;
    second.CollectSpecialItems(heldBySecond);
    EXPECT_EQ(indexes(heldBySecond), (std::vector<int32_t>{2}));
}
} // namespace
