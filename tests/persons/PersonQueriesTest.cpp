// What screens, events and the campaign's checks ask of a person: whether he may be picked or
// posted, a visitor's wandering, whether he is where his job places him, and the governor's
// request to raise a stock limit.
#include "WorldCampaign.h"
#include "WorldCampaignIds.h"

#include "foundation/Edition.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t FAR_CASTLE = 12;

class PersonQueriesTest : public ::testing::Test
{
protected:
    PersonQueriesTest()
    {
        m_campaign.AddWorldNation(NATION, CAPITAL, RULER);
        m_campaign.AddWorldCastle(CASTLE, NATION);
        m_campaign.AddWorldCastle(FAR_CASTLE, NATION);
        m_pRuler = m_campaign.AddPlaced(RULER, CAPITAL, PERSON_JOB_RULER);
    }

    CEditionScope m_edition{EDITION_FLAG_CIRN};
    CWorldCampaign m_campaign;
    CPerson* m_pRuler = nullptr;
};
} // namespace

TEST_F(PersonQueriesTest, SelectionBlockersAndPosts)
{
    CPerson* pYouth = m_campaign.AddPlaced(1, CASTLE);
    pYouth->m_nBirthYear = m_campaign.GetCurrentYear() - 14;
    CPerson* pOfficer = m_campaign.AddPlaced(2, CASTLE);
    m_campaign.m_armies.push_back({CASTLE, {2}});
    CPerson* pNinja = m_campaign.AddPlaced(3, CASTLE, PERSON_JOB_NINJA);
    CPerson* pFree = m_campaign.AddPlaced(4, CASTLE);
    CPerson* pAway = m_campaign.AddPlaced(5, CASTLE);
    pAway->m_nAwayState = 3;
    // A child is not an alive adult either.
    EXPECT_EQ(pYouth->GetSelectionBlockers(), 0x8 | 0x4);
    EXPECT_EQ(pOfficer->GetSelectionBlockers(), 0x10);
    EXPECT_EQ(pNinja->GetSelectionBlockers(), 0x2);
    EXPECT_EQ(pFree->GetSelectionBlockers(), 0x1);
    EXPECT_EQ(pAway->GetSelectionBlockers(), 0x4 | 0x10);
    EXPECT_TRUE(pFree->IsAvailableAtHome());
    for (const CPerson* pPerson : {pYouth, pOfficer, pNinja, pAway, m_pRuler})
        EXPECT_FALSE(pPerson->IsAvailableAtHome()) << pPerson->m_nID;
}

TEST_F(PersonQueriesTest, AVisitorAloneInReachStaysMostMonths)
{
    CPerson* pVisitor = m_campaign.AddPlaced(1, CASTLE, PERSON_JOB_VISITOR);
    m_campaign.m_inReach[CASTLE] = {CASTLE};
    m_campaign.m_inReach[FAR_CASTLE] = {FAR_CASTLE, CAPITAL};
    // With only his own castle in reach he "moves" there with the chance 1/27 and never elsewhere.
    MATH_SeedRandomStream(0, 11);
    for (int32_t i = 0; i < 200; ++i)
        pVisitor->WanderToRandomCastle();
    EXPECT_EQ(pVisitor->m_nBaseCityID, CASTLE);
    EXPECT_TRUE(m_campaign.m_arrivals.empty());
    // From a castle with two in reach he leaves within a few hundred months, to one of them.
    pVisitor->m_nBaseCityID = FAR_CASTLE;
    for (int32_t i = 0; i < 300 && pVisitor->m_nBaseCityID == FAR_CASTLE; ++i)
        pVisitor->WanderToRandomCastle();
    EXPECT_EQ(pVisitor->m_nBaseCityID, CAPITAL);
    ASSERT_EQ(m_campaign.m_arrivals.size(), 1u);
    EXPECT_EQ(m_campaign.m_arrivals[0], std::make_pair(1, CAPITAL));
    // Only visitors wander.
    CPerson* pGeneral = m_campaign.AddPlaced(2, FAR_CASTLE);
    for (int32_t i = 0; i < 300; ++i)
        pGeneral->WanderToRandomCastle();
    EXPECT_EQ(pGeneral->m_nBaseCityID, FAR_CASTLE);
}

TEST_F(PersonQueriesTest, JobFlagsAgreeWithWhereThePersonIs)
{
    EXPECT_TRUE(m_pRuler->IsJobFlagValid()) << "the head of his capital";
    EXPECT_TRUE(m_campaign.AddPlaced(1, CASTLE)->IsJobFlagValid()) << "among his castle's persons";
    // A person without a castle is placed by his job alone.
    CPerson* pLost = m_campaign.AddPlaced(2, CASTLE);
    pLost->SetBaseCity(nullptr);
    EXPECT_FALSE(pLost->IsJobFlagValid());
    pLost->m_dwJob = PERSON_JOB_VISITOR;
    EXPECT_TRUE(pLost->IsJobFlagValid());
    pLost->m_dwJob = PERSON_JOB_NINJA;
    EXPECT_TRUE(pLost->IsJobFlagValid());
    pLost->m_dwJob = PERSON_JOB_RULER_SPOUSE;
    EXPECT_FALSE(pLost->IsJobFlagValid()) << "an adult";
    pLost->m_nBirthYear = m_campaign.GetCurrentYear() - 5;
    EXPECT_TRUE(pLost->IsJobFlagValid()) << "a child of the ruler's house";
}

TEST_F(PersonQueriesTest, TheStockLimitRaiseAndItsCost)
{
    CPerson* pGovernor = m_campaign.AddPlaced(1, CASTLE, PERSON_JOB_GOVERNOR);
    auto& castle = m_campaign.m_worldCastles[CASTLE];
    // Room of 4: floor(10 / 4 + 1) = 3 times a tenth of 200, less the capacity.
    castle.anValue[2] = 200;
    castle.anCapacity[2] = 204;
    EXPECT_EQ(pGovernor->GetInventoryRaise(2), 3 * 20 - 204);
    // No room: a fifth of the stock less the capacity.
    castle.anValue[5] = 500;
    castle.anCapacity[5] = 500;
    EXPECT_EQ(pGovernor->GetInventoryRaise(5), 100 - 500);
    EXPECT_EQ(pGovernor->GetInventoryRaise(6), 0);

    // Supplies measure their room against the stored base of their capacity, not the capacity
    // with the markets' and the nation's bonuses, which still sets the raise.
    struct SSupplyCase
    {
        int32_t nBase;
        int32_t nValue;
        int32_t nExpected;
    };
    castle.anCapacity[5] = 900;
    const SSupplyCase supplies[] = {
        {400, 396, 3 * 39 - 900},  // room of 4 below the base
        {400, 390, 2 * 39 - 900},  // room of 10: floor(10 / 10 + 1) = 2
        {400, 399, 11 * 39 - 900}, // room of 1
        {400, 400, 80 - 900},      // the base is full though the capacity is not
        {300, 396, 79 - 900},      // above the base
    };
    for (const SSupplyCase& c : supplies)
    {
        castle.nBaseSupplyCapacity = c.nBase;
        castle.anValue[5] = c.nValue;
        EXPECT_EQ(pGovernor->GetInventoryRaise(5), c.nExpected) << "base " << c.nBase << ", supplies " << c.nValue;
    }

    struct SCase
    {
        int32_t nCategory;
        int32_t nNationID;
        int32_t nPolitics;
        int32_t nCost;
    };
    castle.anValue[1] = 70;
    castle.anCapacity[1] = 100;
    const SCase cases[] = {
        {3, 1, 99, 910},  {3, 1, 100, 1400}, {3, 1, 79, 1400}, {3, 1, 80, 1260},  {3, 1, 98, 1120},
        {0, 22, 50, 800}, {0, 1, 50, 1600},  {1, 1, 50, 300},  {2, 12, 50, 1100}, {2, 1, 50, 2200},
        {4, 9, 50, 1500}, {4, 1, 50, 3000},  {5, 1, 50, 1000}, {7, 1, 50, 0},
    };
    for (const SCase& c : cases)
    {
        pGovernor->m_nNationID = c.nNationID;
        pGovernor->m_nPoliticalSkill = c.nPolitics;
        EXPECT_EQ(pGovernor->GetInventoryRaiseCost(1000, c.nCategory), c.nCost)
            << "category " << c.nCategory << ", nation " << c.nNationID << ", politics " << c.nPolitics;
    }
    // Without room in the second foot category the cost is the flat 1000.
    castle.anValue[1] = 100;
    pGovernor->m_nPoliticalSkill = 50;
    EXPECT_EQ(pGovernor->GetInventoryRaiseCost(0, 1), 1000);
}

TEST_F(PersonQueriesTest, OnlyAGenerousLordAtACastleSpendsHisCapitalsGold)
{
    CPerson* pGovernor = m_campaign.AddPlaced(1, CASTLE, PERSON_JOB_GOVERNOR);
    auto& capital = m_campaign.m_worldCastles[CAPITAL];
    auto& castle = m_campaign.m_worldCastles[CASTLE];
    capital.nGold = 1000;
    pGovernor->m_nEventCooldown = 3;
    pGovernor->m_dwTraits = 0x7f;
    pGovernor->ApplyGenerosity(300);
    EXPECT_EQ(capital.nGold, 1000) << "without the generous trait";
    EXPECT_EQ(castle.nStandingRaises, 0);
    EXPECT_EQ(pGovernor->m_nEventCooldown, 3);

    pGovernor->m_dwTraits = 0x80;
    pGovernor->ApplyGenerosity(300);
    EXPECT_EQ(capital.nGold, 700);
    EXPECT_EQ(castle.nStandingRaises, 1);
    EXPECT_EQ(pGovernor->m_nEventCooldown, 13);

    // Without a castle, or outside a campaign, nothing is spent.
    pGovernor->m_nBaseCityID = -1;
    pGovernor->ApplyGenerosity(300);
    CPerson loose;
    loose.m_dwTraits = 0x80;
    loose.ApplyGenerosity(300);
    EXPECT_EQ(capital.nGold, 700);
    EXPECT_EQ(pGovernor->m_nEventCooldown, 13);
    EXPECT_EQ(loose.m_nEventCooldown, 0);
}
