// The campaign answers a person's troop questions from the castle where he is.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
TEST(CampaignPersonTroopsTest, WhetherAPersonCanLeadAUnitTypeIsDecidedByHisCastlesStockOfThatType)
{
    CEditionScope edition(EDITION_FLAG_CIRN);
    CCampaignData campaign;
    FillFixtureCampaign(campaign);
    CPerson* pGeneral = campaign.FindPerson(ALDMAR_GENERAL);
    CCastle* pCastle = campaign.FindCastle(ALDMAR_KEEP);
    ASSERT_NE(pGeneral, nullptr);
    ASSERT_EQ(pGeneral->m_pBaseCity, pCastle);
    pGeneral->m_nUnitType = 1;
    pGeneral->m_nTroops = 30;
    CCastleResource& stock = pCastle->m_Resource;

    // 22 archers are more than 0.7 of his 30 troops; the castle's other soldiers do not count for
    // the mounted archers it lacks.
    stock.m_nSoldiers4 = 22;
    EXPECT_TRUE(pGeneral->CanLeadUnitType(4, 0.7, 1));
    EXPECT_FALSE(pGeneral->CanLeadUnitType(3, 0.7, 1));
    stock.m_nSoldiers3 = 21;
    EXPECT_FALSE(pGeneral->CanLeadUnitType(3, 0.7, 1));
    stock.m_nSoldiers3 = 30;
    EXPECT_TRUE(pGeneral->CanLeadUnitType(3, 0.7, 1));

    // Elephants and special units have stocks of their own.
    EXPECT_FALSE(pGeneral->CanLeadUnitType(6, 0.7, 1));
    stock.m_nSoldiers6 = 22;
    EXPECT_TRUE(pGeneral->CanLeadUnitType(6, 0.7, 1));
    EXPECT_FALSE(pGeneral->CanLeadUnitType(8, 0.7, 1));
    stock.m_nSoldiers8 = 22;
    EXPECT_TRUE(pGeneral->CanLeadUnitType(8, 0.7, 1));

    // Chariots and ships are never his to lead, whatever the castle holds.
    stock.m_nSoldiers5 = stock.m_nSoldiers7 = 1000;
    EXPECT_FALSE(pGeneral->CanLeadUnitType(5, 0.7, 1));
    EXPECT_FALSE(pGeneral->CanLeadUnitType(7, 0.7, 1));
}
} // namespace
