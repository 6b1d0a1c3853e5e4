// A computer nation's court gathers at its capital: the ruler governs it, the office holders and
// the former governor become its generals, and the ruler's spouse leaves the game.
#include "CampaignFixture.h"

#include <gtest/gtest.h>

TEST(CastleCourtTest, TheRulerGovernsTheCapitalAndTheOfficeHoldersServeThere)
{
    CCampaignData data(6);
    FillFixtureCampaign(data);
    CNation* pNation = data.FindNation(2);
    CCastle* pCapital = data.FindCastle(102);
    CPerson* pRuler = pNation->GetRulerNoCheck();
    ASSERT_NE(pRuler, nullptr);
    CPerson* pGovernor = AddFixturePerson(data, 10030, 2, 102, PERSON_JOB_GOVERNOR);
    CPerson* pMinister = AddFixturePerson(data, 10031, 2, 101, PERSON_JOB_GENERAL);
    CPerson* pSpouse = AddFixturePerson(data, 10032, 2, 102, PERSON_JOB_RULER_SPOUSE);
    pRuler->m_nSpouseID = 10032;
    pSpouse->m_nSpouseID = pRuler->GetID();
    data.SetOwnerPointers();
    data.ConvertLinkIDsToRealPointers();
    pCapital->SetGovernor(10030);
    pNation->SetMinister4(pMinister);

    pCapital->GatherRulerAndOfficials();

    EXPECT_EQ(pCapital->GetGovernor(), pRuler);
    EXPECT_EQ(pRuler->GetJob(), PERSON_JOB_GOVERNOR);
    EXPECT_EQ(pNation->GetRulerNoCheck(), pRuler) << "he keeps his throne";
    EXPECT_EQ(pGovernor->GetJob(), PERSON_JOB_GENERAL);
    EXPECT_NE(pCapital->m_GeneralList.FindByID(10030), nullptr);
    EXPECT_EQ(pMinister->GetCastle(), pCapital);
    EXPECT_NE(pCapital->m_GeneralList.FindByID(10031), nullptr);
    EXPECT_EQ(data.FindCastle(101)->m_PersonList.FindByID(10031), nullptr);
    EXPECT_EQ(data.FindPerson(10032), nullptr) << "the spouse left the game";
    EXPECT_EQ(pCapital->m_PersonList.FindByID(10032), nullptr);
}

TEST(CastleCourtTest, NothingGathersAtAnotherCastleOrForThePlayer)
{
    CCampaignData data(6);
    FillFixtureCampaign(data);
    // Nation 1 is the player's: its capital keeps its governor seat empty.
    data.FindCastle(101)->GatherRulerAndOfficials();
    EXPECT_EQ(data.FindCastle(101)->GetGovernor(), nullptr);
    EXPECT_EQ(data.FindPerson(10001)->GetJob(), PERSON_JOB_RULER);
    // A castle that is not its nation's capital gathers nobody.
    CCastle* pCapital = data.FindCastle(102);
    data.FindNation(2)->m_nCapitalID = 999;
    pCapital->GatherRulerAndOfficials();
    EXPECT_EQ(pCapital->GetGovernor(), nullptr);
}
