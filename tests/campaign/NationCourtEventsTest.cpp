// The outcomes of the court's events and the spending of the reward points, on the computer nation
// of the fixture campaign: a ruler, two generals of high and of low honour, and a governor.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "foundation/RandStream.h"
#include "persons/PersonCauses.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
// The honours are spread out (ruler 50, high 80, low 40, governor 60) so that the honour limit of
// an outcome shows in who reacts to it. The high and the low general sit in the capital, the
// governor in the second castle.
class NationCourtEventsTest : public ::testing::Test
{
protected:
    NationCourtEventsTest()
    {
        FillFixtureCampaign(m_data);
        auto* pCastle = new CCastle();
        pCastle->m_nCastleID = BRENN_SECOND_CASTLE;
        pCastle->m_nOwnerNationID = BRENN;
        m_data.AddCastle(pCastle);
        m_pHigh = AddPerson(20001, BRENN_KEEP, PERSON_JOB_GENERAL, 80);
        m_pLow = AddPerson(20002, BRENN_KEEP, PERSON_JOB_GENERAL, 40);
        m_pGovernor = AddPerson(20003, BRENN_SECOND_CASTLE, PERSON_JOB_GOVERNOR, 60);
        m_data.SetOwnerPointers();
        m_data.ConvertLinkIDsToRealPointers();
        // The governor is named to his castle by ID, after the links are built, so that both the
        // person's job and the castle agree on his office.
        m_data.FindCastle(BRENN_SECOND_CASTLE)->SetGovernor(20003);
        m_pNation = m_data.FindNation(BRENN);
        m_pRuler = m_pNation->GetRulerNoCheck();
        m_pRuler->m_nHonour = 50;
    }

    // Sets the same loyalty and satisfaction for everyone, and leaves the links alone. A test that
    // adds persons later therefore has to call SetOwnerPointers and ConvertLinkIDsToRealPointers
    // again before it uses the nation.
    CPerson* AddPerson(int32_t nID, int32_t nCastleID, int32_t dwJob, int32_t nHonour)
    {
        CPerson* pPerson = AddFixturePerson(m_data, nID, BRENN, nCastleID, dwJob);
        pPerson->m_nHonour = nHonour;
        pPerson->m_nLoyalty = 90;
        pPerson->m_nSatisfaction = 50;
        return pPerson;
    }

    // Reads the total kept for one cause, not the person's overall satisfaction, so other
    // influences cannot blur the result. The cause is used directly as the array index.
    static int32_t Recorded(const CPerson* pPerson, int32_t nCause)
    {
        return pPerson->m_Memory.m_anSatisfactionTotalByCause[nCause];
    }

    CCampaignData m_data{6};
    CNation* m_pNation = nullptr;
    CPerson* m_pRuler = nullptr;
    CPerson* m_pHigh = nullptr;
    CPerson* m_pLow = nullptr;
    CPerson* m_pGovernor = nullptr;
};

TEST_F(NationCourtEventsTest, PayingTheGeneralsCostsTheTreasuryAndPleasesTheHonourableOnes)
{
    m_data.FindCastle(BRENN_KEEP)->m_Resource.m_nGold = 1500;
    m_pNation->DecideGeneralsReward(true);
    // The reward costs 1000 in total, 1500 - 500, and raises the ruler's honour from 50 to 52.
    EXPECT_EQ(m_data.FindCastle(BRENN_KEEP)->m_Resource.m_nGold, 500);
    EXPECT_EQ(m_pRuler->m_nHonour, 52);
    EXPECT_EQ(Recorded(m_pHigh, SATISFACTION_CAUSE_GENERALS_REWARDED), 1);
    EXPECT_EQ(Recorded(m_pLow, SATISFACTION_CAUSE_GENERALS_REWARDED), 0) << "honour below 75";
    EXPECT_EQ(Recorded(m_pGovernor, SATISFACTION_CAUSE_GENERALS_REWARDED), 0) << "not a general";
}

TEST_F(NationCourtEventsTest, RefusingTheGeneralsCostsTheRulerHonourAndTheirGoodWill)
{
    m_data.FindCastle(BRENN_KEEP)->m_Resource.m_nGold = 1500;
    m_pNation->DecideGeneralsReward(false);
    EXPECT_EQ(m_data.FindCastle(BRENN_KEEP)->m_Resource.m_nGold, 1500);
    EXPECT_EQ(m_pRuler->m_nHonour, 49);
    EXPECT_EQ(Recorded(m_pHigh, SATISFACTION_CAUSE_REWARD_REFUSED), -1);
    EXPECT_EQ(Recorded(m_pLow, SATISFACTION_CAUSE_REWARD_REFUSED), 0);

    // Without a ruler or a capital the generals still hear the answer.
    m_pNation->m_pRuler = nullptr;
    m_pNation->m_nCapitalID = -1;
    m_pNation->DecideGeneralsReward(true);
    EXPECT_EQ(m_data.FindCastle(BRENN_KEEP)->m_Resource.m_nGold, 1500);
    // Totals are kept per cause, so the -1 for the refusal above does not reduce this 1.
    EXPECT_EQ(Recorded(m_pHigh, SATISFACTION_CAUSE_GENERALS_REWARDED), 1);
}

TEST_F(NationCourtEventsTest, AnExecutionFrightensThoseOfLessHonour)
{
    CPerson* pJudged = AddPerson(20004, BRENN_KEEP, PERSON_JOB_GENERAL, 60);
    m_data.SetOwnerPointers();
    m_data.ConvertLinkIDsToRealPointers();
    m_pNation->JudgePerson(pJudged, true);
    // The executed person may be gone from the campaign or still be there as dead; either outcome
    // passes, which is why the lookup is checked for null first.
    EXPECT_EQ(m_data.FindPerson(20004) ? m_data.FindPerson(20004)->m_bAlive : false, false);
    EXPECT_EQ(m_pRuler->m_nHonour, 51);
    // The judged man has honour 60. The general with 40 is below that and loses 5; the governor
    // with 60 and the general with 80 are not, so the comparison is strict.
    EXPECT_EQ(Recorded(m_pLow, SATISFACTION_CAUSE_VERDICT_EXECUTED), -5);
    EXPECT_EQ(Recorded(m_pGovernor, SATISFACTION_CAUSE_VERDICT_EXECUTED), 0) << "as much honour";
    EXPECT_EQ(Recorded(m_pHigh, SATISFACTION_CAUSE_VERDICT_EXECUTED), 0);
}

TEST_F(NationCourtEventsTest, APardonSuppliesTheArmyAndOffendsThoseOfAsMuchHonour)
{
    CPerson* pJudged = AddPerson(20004, BRENN_KEEP, PERSON_JOB_GENERAL, 60);
    CWorldArmy* pArmy = m_data.CreateWorldArmy(-1);
    pArmy->m_nSupplies = 1000;
    // The pardoned man is tied to the army by this ID alone and is not added to its officers, so
    // the supplies must reach the army through the ID.
    pJudged->m_nWorldArmyID = pArmy->GetID();
    m_data.SetOwnerPointers();
    m_data.ConvertLinkIDsToRealPointers();
    // The gain in supplies varies with the random stream, so the stream is seeded before the
    // verdict and the check accepts 100, 200 or 300.
    MATH_SeedRandomStream(0, 11);
    m_pNation->JudgePerson(pJudged, false);
    EXPECT_TRUE(pJudged->m_bAlive);
    const int32_t nGain = pArmy->m_nSupplies - 1000;
    EXPECT_TRUE(nGain == 100 || nGain == 200 || nGain == 300) << nGain;
    EXPECT_EQ(m_pRuler->m_nHonour, 47);
    EXPECT_EQ(Recorded(pJudged, SATISFACTION_CAUSE_VERDICT_SPARED), -5);
    EXPECT_EQ(Recorded(m_pGovernor, SATISFACTION_CAUSE_VERDICT_SPARED), -5) << "as much honour";
    // The limit runs opposite to an execution's and includes equality: 60 and 80 react to a
    // pardoned man of 60, while 40 does not. The pardoned man himself loses 5 as well.
    EXPECT_EQ(Recorded(m_pHigh, SATISFACTION_CAUSE_VERDICT_SPARED), -5);
    EXPECT_EQ(Recorded(m_pLow, SATISFACTION_CAUSE_VERDICT_SPARED), 0);
    // Nobody to judge must be tolerated; there is no result to compare, so the test merely
    // requires the call to return.
    m_pNation->JudgePerson(nullptr, false);
}

TEST_F(NationCourtEventsTest, OnlyASlightLowersTheGovernorsSatisfaction)
{
    // The call without a slight comes first, because the second call leaves the flag and the
    // recorded total changed.
    m_pNation->LowerGovernorSatisfaction(false);
    EXPECT_FALSE(m_pNation->m_bGovernorsSlighted);
    EXPECT_EQ(Recorded(m_pGovernor, SATISFACTION_CAUSE_GOVERNORS_SLIGHTED), 0);
    m_pNation->LowerGovernorSatisfaction(true);
    EXPECT_TRUE(m_pNation->m_bGovernorsSlighted);
    EXPECT_EQ(Recorded(m_pGovernor, SATISFACTION_CAUSE_GOVERNORS_SLIGHTED), -5);
    EXPECT_EQ(Recorded(m_pHigh, SATISFACTION_CAUSE_GOVERNORS_SLIGHTED), 0);
}

TEST_F(NationCourtEventsTest, TheMembersFifthValueIsHalvedOrSetAndKeptWithinItsRange)
{
    struct SCase
    {
        DWORD dwEdition;
        double dValue;
        int32_t nBefore;
        int32_t nAfter;
    };
    // Under CIRN the value is halved: 60 gives 30, 1 would give 0 and is raised to 1, and 250
    // gives 125, which is cut to 98. Under BEXA the given number is set with its fraction dropped:
    // 40.9 becomes 40, and 0.5 becomes 0 and then 1.
    const SCase cases[] = {
        {EDITION_FLAG_CIRN, 0.0, 60, 30}, {EDITION_FLAG_CIRN, 0.0, 1, 1},    {EDITION_FLAG_CIRN, 0.0, 250, 98},
        {EDITION_FLAG_BEXA, 0.5, 60, 1},  {EDITION_FLAG_BEXA, 40.9, 60, 40},
    };
    for (const SCase& c : cases)
    {
        CEditionScope edition(c.dwEdition);
        m_pHigh->m_tblAttributes.m_nBaseValue5 = c.nBefore;
        m_pNation->HalveMembersAttribute(c.dValue);
        EXPECT_EQ(m_pHigh->m_tblAttributes.m_nBaseValue5, c.nAfter) << c.nBefore << " with " << c.dValue;
    }
    m_pLow->m_bAlive = false;
    m_pLow->m_tblAttributes.m_nBaseValue5 = 60;
    m_pNation->HalveMembersAttribute(0.0);
    EXPECT_EQ(m_pLow->m_tblAttributes.m_nBaseValue5, 60) << "the dead keep theirs";
}

TEST_F(NationCourtEventsTest, RewardsGoToTheLessLoyalFirstAndTheLastHundredPointsStay)
{
    m_pHigh->m_nLoyalty = 60;
    m_pLow->m_nLoyalty = 95;
    struct SCase
    {
        int32_t nPoints;
        int32_t nLeft;
        bool bHighRewarded;
        bool bLowRewarded;
    };
    // The more loyal comes first by the sorts, yet 150 points reward only the less loyal; 201
    // points leave 101, still above a reward's worth, so the other is rewarded as well.
    const SCase cases[] = {{100, 100, false, false}, {150, 50, true, false}, {201, 1, true, true}};
    for (const SCase& c : cases)
    {
        // Popularity is reset for each row, since a reward from an earlier row would otherwise
        // count as one in this row.
        m_pHigh->m_nPopularity = 10;
        m_pLow->m_nPopularity = 10;
        m_pNation->m_nRewardPoints = c.nPoints;
        CPersonList persons;
        // The more loyal general is put in first, so a reward to the other one in the 150-point
        // row cannot come from the order of the list.
        persons.Add(m_pLow);
        persons.Add(m_pHigh);
        m_pNation->DistributeRewards(persons);
        EXPECT_EQ(m_pNation->m_nRewardPoints, c.nLeft) << c.nPoints;
        // A reward is recognised by any rise above 10; its size is left open here.
        EXPECT_EQ(m_pHigh->m_nPopularity > 10, c.bHighRewarded) << c.nPoints;
        EXPECT_EQ(m_pLow->m_nPopularity > 10, c.bLowRewarded) << c.nPoints;
    }
}

TEST_F(NationCourtEventsTest, WithoutAListTheGovernorsAndTheCourtAreRewarded)
{
    m_pGovernor->m_nLoyalty = 50;
    m_pGovernor->m_nPopularity = 10;
    m_pRuler->m_nLoyalty = 50;
    m_pRuler->m_nPopularity = 10;
    const int32_t nGeneralPopularity = m_pHigh->m_nPopularity;
    m_pNation->m_nRewardPoints = 1000;
    // An empty list makes the nation choose for itself. Governor and ruler are rewarded at 100
    // points each, so 1000 falls to 800.
    m_pNation->DistributeRewards(CPersonList());
    EXPECT_GT(m_pGovernor->m_nPopularity, 10);
    EXPECT_GT(m_pRuler->m_nPopularity, 10);
    EXPECT_EQ(m_pHigh->m_nPopularity, nGeneralPopularity) << "a general holds no office";
    EXPECT_EQ(m_pNation->m_nRewardPoints, 800);

    CPersonList governors;
    m_pNation->CollectGovernors(governors);
    ASSERT_EQ(governors.GetCount(), 1);
    CPersonList court;
    // The capital is taken away after the rewards have been given, because the court is collected
    // from it.
    m_pNation->m_nCapitalID = -1;
    m_pNation->CollectOfficeHolders(true, court);
    EXPECT_EQ(court.GetCount(), 0) << "no capital, no court";
}
TEST_F(NationCourtEventsTest, TheAverageLoyaltyLeavesOutVisitorsAndAsAskedRulersAndChildren)
{
    m_pRuler->m_nLoyalty = 30;
    // Loyalty 0 makes a wrongly counted visitor show: he would pull the first row's 90 down to
    // 67.5.
    AddPerson(20004, BRENN_KEEP, PERSON_JOB_VISITOR, 50)->m_nLoyalty = 0;
    CPerson* pChild = AddPerson(20005, BRENN_KEEP, PERSON_JOB_RULER_SPOUSE, 50);
    pChild->m_nLoyalty = 10;
    pChild->m_nBirthYear = m_data.GetCurrentDate().GetYear() - 4;
    m_data.SetOwnerPointers();
    m_data.ConvertLinkIDsToRealPointers();
    struct SCase
    {
        bool bAdultsOnly;
        bool bIncludeRulers;
        double dAverage;
    };
    // The two generals and the governor give 3 * 90 = 270. Adding the ruler's 30 gives 300 / 4 =
    // 75, adding the child's 10 instead gives 280 / 4 = 70, and both together give 310 / 5 = 62.
    const SCase cases[] = {
        {true, false, 90.0},
        {true, true, (30.0 + 3 * 90.0) / 4},
        {false, false, (10.0 + 3 * 90.0) / 4},
        {false, true, (10.0 + 30.0 + 3 * 90.0) / 5},
    };
    for (const SCase& c : cases)
        EXPECT_DOUBLE_EQ(m_pNation->GetAverageLoyalty(c.bAdultsOnly, c.bIncludeRulers, false), c.dAverage)
            << c.bAdultsOnly << c.bIncludeRulers;
    // With nobody to count the average is 0.0, so an empty nation must not end in a division by
    // zero.
    EXPECT_DOUBLE_EQ(m_data.CreateNation(40)->GetAverageLoyalty(false, true, false), 0.0) << "no castles, nobody";
}
} // namespace
