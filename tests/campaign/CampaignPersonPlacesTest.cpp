// The campaign's check that every person is where his job places him: at his castle, at the head
// of it, in its armies, or in an office of his nation at its capital.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
TEST(CampaignPersonPlacesTest, AnOfficeAtTheCapitalPlacesAPersonHisCastleNoLongerHolds)
{
    CEditionScope edition(EDITION_FLAG_CIRN);
    CCampaignData campaign;
    FillFixtureCampaign(campaign);
    CPerson* pRuler = campaign.FindPerson(ALDMAR_RULER);
    CPerson* pGeneral = campaign.FindPerson(ALDMAR_GENERAL);
    ASSERT_NE(pGeneral, nullptr);
    EXPECT_TRUE(pRuler->IsJobFlagValid()) << "the head of his capital";
    EXPECT_TRUE(pGeneral->IsJobFlagValid()) << "among his castle's persons";

    // Out of his castle's persons he is nowhere his job places him ...
    CCastle* pCapital = campaign.FindCastle(ALDMAR_KEEP);
    pCapital->m_PersonList.Remove(pGeneral, false);
    EXPECT_FALSE(pGeneral->IsJobFlagValid());
    // ... until he holds an office of his nation at its capital, or is the ruler's wife.
    CNation* pNation = campaign.FindNation(ALDMAR);
    pNation->SetMinister3(pGeneral);
    EXPECT_TRUE(pGeneral->IsJobFlagValid());
    pNation->SetMinister3(nullptr);
    EXPECT_FALSE(pGeneral->IsJobFlagValid());
    pRuler->m_nSpouseID = ALDMAR_GENERAL;
    EXPECT_TRUE(pGeneral->IsJobFlagValid());
    // The check over the whole campaign only reports; nobody is moved.
    campaign.CheckPersonsJobPlaces();
    EXPECT_EQ(campaign.FindPerson(ALDMAR_GENERAL), pGeneral);
}
} // namespace
