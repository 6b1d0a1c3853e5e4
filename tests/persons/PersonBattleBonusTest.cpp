// The four battle sums a person's items give the units he commands, with the pair rule: exactly two
// items of the paired categories 14 and 17 (counted together) add 5 to the first sum and -500 to
// the fear sum.
#include "persons/ItemCampaign.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct SItem
{
    int32_t nType;
    int32_t nCategory;
};

struct SBonusCase
{
    const char* pWhat;
    std::vector<SItem> items;
    int32_t nAttack, nHealth, nHealing, nFear, nFatigue;
};

TEST(PersonBattleBonusTest, TheSumsOfHisItemsWithThePairRule)
{
    const SBonusCase cases[] = {
        {"no items", {}, 0, 0, 0, 0, 0},
        {"one of each getter", {{16, 3}, {7, 5}, {23, 5}, {4, 5}}, 1, 300, 1000, -200, -100},
        {"a pair of categories 14 and 17", {{16, 14}, {7, 17}}, 1 + 5, 300 + 5, 0, -200 - 500, 0},
        {"two of category 14 pair too", {{28, 14}, {0, 14}}, 1 + 5, 5, 0, -500, 0},
        {"three paired items are no pair", {{28, 14}, {0, 14}, {1, 17}}, 1, 0, 0, 0, 0},
        {"one paired item is no pair", {{28, 17}}, 1, 0, 0, 0, 0},
    };
    for (const SBonusCase& c : cases)
    {
        CItemCampaign campaign;
        auto pPerson = MakePerson(CItemCampaign::OWNER_ID);
        campaign.Attach(*pPerson);
        for (const SItem& item : c.items)
            campaign.Give(item.nType, item.nCategory);
        campaign.Give(23, 14, CItemCampaign::OWNER_ID + 1); // another's item counts for nobody here
        EXPECT_EQ(pPerson->GetBattleBonus1(0), c.nAttack) << c.pWhat;
        EXPECT_EQ(pPerson->GetBattleBonus1(1), c.nHealth) << c.pWhat;
        EXPECT_EQ(pPerson->GetBattleBonus2(), c.nHealing) << c.pWhat;
        EXPECT_EQ(pPerson->GetBattleBonus3(), c.nFear) << c.pWhat;
        EXPECT_EQ(pPerson->GetBattleBonus4(), c.nFatigue) << c.pWhat;
    }
}

TEST(PersonBattleBonusTest, APersonWithoutCampaignCarriesNothing)
{
    auto pPerson = MakePerson(CItemCampaign::OWNER_ID);
    EXPECT_EQ(pPerson->GetBattleBonus1(1), 0);
    EXPECT_EQ(pPerson->GetBattleBonus3(), 0);
}
} // namespace
