// A nation without castles leaving the campaign: the conqueror's reign counts it, the turn passes
// on, its persons take the nations of their castles, the others forget it (its treaties and their
// dates) and its colour rests.
#include "CampaignFixture.h"

#include "persons/HistoryRecord.h"

#include <gtest/gtest.h>

namespace
{
TEST(CampaignNationRemovalTest, TheNationIsForgottenAndItsColourFreed)
{
    CCampaignData campaign;
    FillFixtureCampaign(campaign);
    CNation* pAldmar = campaign.FindNation(1);
    CNation* pBrenn = campaign.FindNation(2);
    ASSERT_NE(nullptr, pAldmar);
    ASSERT_NE(nullptr, pBrenn);
    // Aldmar's ruler reigns (the link resolution gave him his record); Aldmar is at war with Brenn
    // and trades with it.
    CPerson* pAldmarRuler = campaign.FindPerson(10001);
    CHistoryRecord* pReign = pAldmarRuler->m_lstHistoryRefs.FindLatestForNation(1);
    ASSERT_NE(nullptr, pReign);
    const int32_t nEliminated = pReign->m_anReign[CHistoryRecord::REIGN_NATIONS_ELIMINATED];
    pAldmar->m_setAtWar.insert(2);
    pAldmar->m_setTradeTreaties.insert(2);
    pAldmar->m_setTradeTreaties.insert(7);
    // The dates of Aldmar's treaties with Brenn of every kind, and of its trade with nation 7.
    const CDate signedOn(1558, 2, 1, 0, 0);
    for (auto* pDates :
         {&pAldmar->m_mapMilitaryTreatyDates, &pAldmar->m_mapPoliticalTreatyDates, &pAldmar->m_mapTradeTreatyDates})
        (*pDates)[2] = signedOn;
    pAldmar->m_mapTradeTreatyDates[7] = signedOn;
    campaign.m_nCurrentNationID = 2;
    // Brenn's capital went to Aldmar; its ruler stays there, and one of its persons is in Aldmar's.
    campaign.FindCastle(102)->SetOwner(1, pAldmar);
    CPerson* pAbroad = AddFixturePerson(campaign, 10009, 2, 101, PERSON_JOB_GENERAL);
    CPerson* pHomeless = AddFixturePerson(campaign, 10010, 2, 999, PERSON_JOB_VISITOR);
    campaign.m_Date = CDate(1560, 4, 1, 0, 0);

    campaign.RemoveNation(pBrenn, pAldmar);
    EXPECT_EQ(nullptr, campaign.FindNation(2));
    EXPECT_EQ(1, campaign.m_NationList.GetCount());
    EXPECT_EQ(nEliminated + 1, pReign->m_anReign[CHistoryRecord::REIGN_NATIONS_ELIMINATED]);
    EXPECT_EQ(1, campaign.m_nCurrentNationID);
    EXPECT_EQ(1, campaign.FindPerson(10002)->m_nNationID);
    EXPECT_EQ(1, pAbroad->m_nNationID);
    EXPECT_EQ(-1, pHomeless->m_nNationID);
    EXPECT_FALSE(pAldmar->m_setAtWar.Contains(2));
    EXPECT_FALSE(pAldmar->m_setTradeTreaties.Contains(2));
    EXPECT_TRUE(pAldmar->m_setTradeTreaties.Contains(7));
    // The dates go with the treaties: a campaign read from its save holds none for a nation gone.
    EXPECT_EQ(0u, pAldmar->m_mapMilitaryTreatyDates.count(2));
    EXPECT_EQ(0u, pAldmar->m_mapPoliticalTreatyDates.count(2));
    EXPECT_EQ(0u, pAldmar->m_mapTradeTreatyDates.count(2));
    EXPECT_EQ(1u, pAldmar->m_mapTradeTreatyDates.count(7));
    DWORD dwStamp = 0;
    ASSERT_TRUE(campaign.m_mapFreedNationColors.Get(1, dwStamp));
    EXPECT_EQ(static_cast<DWORD>(campaign.GetMonthStamp()), dwStamp);

    // The last nation leaves no nation whose turn it is; colour 10 is never freed.
    pAldmar->m_nColorIndex = 10;
    campaign.m_nCurrentNationID = 1;
    campaign.RemoveNation(pAldmar, nullptr);
    EXPECT_EQ(-1, campaign.m_nCurrentNationID);
    EXPECT_FALSE(campaign.m_mapFreedNationColors.Get(10, dwStamp));
    EXPECT_EQ(0, campaign.m_NationList.GetCount());
}
} // namespace
