// What the fighting code reads of a person through his commander adapter: the sums of his special
// items and the chance that his wounds kill him.
#include "divisions/PersonCommander.h"

#include "persons/ItemCampaign.h"

#include <gtest/gtest.h>

TEST(PersonCommanderTest, ItemSumsComeFromTheItemsHeCarries)
{
    CItemCampaign campaign;
    auto pPerson = MakePerson(CItemCampaign::OWNER_ID);
    campaign.Attach(*pPerson);
    campaign.Give(16, 3);                              // attack 1, fear -200
    campaign.Give(7, 14);                              // health 300
    campaign.Give(23, 17);                             // healing 1000
    campaign.Give(4, 5);                               // fatigue -100
    campaign.Give(23, 5, CItemCampaign::OWNER_ID + 1); // somebody else's
    const CPersonCommander commander(*pPerson);
    // Two items of the paired categories 14 and 17 add 5 to the attack and health sums, -500 to fear.
    EXPECT_EQ(commander.GetItemBonusSum(0, 0), 1 + 5);
    EXPECT_EQ(commander.GetItemBonusSum(1, 0), -200 - 500);
    EXPECT_EQ(commander.GetItemBonusSum(2, 1), 300 + 5);
    EXPECT_EQ(commander.GetItemBonusSum(2, 0), 1 + 5);
    EXPECT_EQ(commander.GetItemBonusSum(3, 0), 0);
    EXPECT_DOUBLE_EQ(commander.GetHealingAmount(), 1000.0);
    EXPECT_EQ(commander.GetFatigueBonus(), -100);

    const auto pPlainPerson = MakePerson(CItemCampaign::OWNER_ID + 2);
    const CPersonCommander plain(*pPlainPerson);
    EXPECT_EQ(plain.GetItemBonusSum(0, 0), 0);
    EXPECT_EQ(plain.GetItemBonusSum(1, 0), 0);
    EXPECT_DOUBLE_EQ(plain.GetHealingAmount(), 0.0);
}

TEST(PersonCommanderTest, WoundsKillByLuckUnlessHeIsSpared)
{
    auto pPerson = MakePerson(CItemCampaign::OWNER_ID);
    const CPersonCommander commander(*pPerson);
    MATH_SeedRandomStream(0, 3);
    auto countDeaths = [&](int32_t nLuck, int32_t nTraits)
    {
        pPerson->m_nLuck = nLuck;
        pPerson->m_dwTraits = nTraits;
        int32_t n = 0;
        for (int32_t i = 0; i < 300; ++i)
            n += commander.RollDeathFromWounds() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(countDeaths(100, 0), 0);
    EXPECT_EQ(countDeaths(-250, 0x08), 0);
    EXPECT_EQ(countDeaths(-250, 0), 300) << "every draw of -200..100 lies above -250";
    const int32_t nLucky = countDeaths(80, 0);
    const int32_t nUnlucky = countDeaths(-100, 0);
    EXPECT_LT(nLucky, 40) << "a draw above 80 is 20 of 301";
    EXPECT_GT(nUnlucky, 180) << "a draw above -100 is 200 of 301";
}
