// Whether a castle gives itself up to the tactic of the player's commander: the chance grows with
// the castle's side's strength near it and falls with its people, and the roll on the fixture's
// castles follows it at both ends over many draws.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
class TacticTakeChanceTest : public ::testing::Test
{
protected:
    TacticTakeChanceTest() { FillFixtureCampaign(m_Campaign); }
    // The castle with its soldiers' stock and people set; no army stands near it.
    CCastle& Castle(int32_t nSoldiers, int32_t nPopulation)
    {
        CCastle* pCastle = m_Campaign.FindCastle(BRENN_KEEP);
        pCastle->m_Resource.m_nSoldiers0 = nSoldiers;
        pCastle->m_Resource.m_nSoldiers1 = nSoldiers;
        pCastle->m_Resource.m_nSoldiers2 = nSoldiers;
        pCastle->m_Resource.m_nSoldiers3 = nSoldiers;
        pCastle->m_Resource.m_nSoldiers4 = nSoldiers;
        pCastle->m_Resource.m_nPopulation = nPopulation;
        return *pCastle;
    }
    int32_t CountTaken(const CCastle& castle, int32_t nDraws) const
    {
        int32_t nTaken = 0;
        for (int32_t i = 0; i < nDraws; ++i)
            nTaken += m_Campaign.RollTacticAbility(&castle) ? 1 : 0;
        return nTaken;
    }

    CEditionScope m_Edition{EDITION_FLAG_CIRN};
    CCampaignData m_Campaign{3};
};
} // namespace

TEST_F(TacticTakeChanceTest, TheChanceRisesWithStrengthAndFallsWithPeople)
{
    const struct
    {
        double dRatio;
        int32_t nPopulation;
        int32_t nChance;
    } cases[] = {
        {0.0, 3000, 0},  {0.0, 9000, 0}, {3.0, 0, 100},   {0.0, 0, 50},    {1.5, 1500, 50},
        {0.3, 2700, 10}, {6.0, 0, 150},  {0.9, 3000, 15}, {0.0, 1485, 25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCampaignData::GetTacticTakeChance(c.dRatio, c.nPopulation), c.nChance)
            << c.dRatio << " " << c.nPopulation;
}

TEST_F(TacticTakeChanceTest, AnEmptyBigCastleNeverGivesInAndAStrongEmptyOneAlways)
{
    for (DWORD nSeed : {1u, 7u, 99u})
    {
        MATH_SeedRandomStream(0, nSeed);
        EXPECT_EQ(CountTaken(Castle(0, 3000), 200), 0) << nSeed;
        EXPECT_EQ(CountTaken(Castle(5000, 0), 200), 200) << nSeed;
        // No soldiers and no people: one time in two, near enough.
        const int32_t nHalf = CountTaken(Castle(0, 0), 400);
        EXPECT_GT(nHalf, 140) << nSeed;
        EXPECT_LT(nHalf, 260) << nSeed;
    }
    EXPECT_FALSE(m_Campaign.RollTacticAbility(nullptr));
}

namespace
{
TEST_F(TacticTakeChanceTest, AFailedTacticCostsByItsFirstResultFlag)
{
    // An officer of 200 soldiers leading his army alone: death takes him (the flag before it wins),
    // lost soldiers take the small army whole, delay holds it three rounds without move points.
    struct SCase
    {
        const char* pWhat;
        int32_t nFlags;
        bool bPersonDies, bArmyLost;
        int32_t nDelayTurns;
    };
    const SCase cases[] = {
        {"death", CCampaignData::TACTIC_FAILURE_DEATH | CCampaignData::TACTIC_FAILURE_DELAYED, true, true, 0},
        {"lost soldiers", CCampaignData::TACTIC_FAILURE_LOST_SOLDIERS, false, true, 0},
        {"delayed", CCampaignData::TACTIC_FAILURE_DELAYED, false, false, 3},
    };
    int32_t nPersonID = 20000;
    for (const SCase& c : cases)
    {
        CPerson* pOfficer = AddFixturePerson(m_Campaign, nPersonID, ALDMAR, ALDMAR_KEEP, PERSON_JOB_GENERAL);
        pOfficer->m_nTroops = 200;
        CWorldArmy* pArmy = m_Campaign.CreateWorldArmy(-1);
        pArmy->Init(ALDMAR_KEEP, m_Campaign.FindCastle(ALDMAR_KEEP)->m_ptMapPosition, -1, CWorldArmy::KIND_LAND);
        pArmy->AddOfficer(pOfficer, true, false);
        pArmy->m_dMovePointsLeft = 10.0;
        const int32_t nArmyID = pArmy->GetID();
        m_Campaign.ApplyTacticFailureOutcome(c.nFlags, pArmy, *pOfficer);
        const CPerson* pAfter = m_Campaign.FindPerson(nPersonID++);
        EXPECT_EQ(!pAfter || !pAfter->m_bAlive, c.bPersonDies) << c.pWhat;
        const CWorldArmy* pArmyAfter = m_Campaign.m_WorldArmyList.FindByID(nArmyID);
        EXPECT_EQ(pArmyAfter == nullptr || pArmyAfter->m_Officers.GetCount() == 0, c.bArmyLost) << c.pWhat;
        if (pArmyAfter && !c.bArmyLost)
        {
            EXPECT_EQ(pArmyAfter->m_nDelayTurns, c.nDelayTurns) << c.pWhat;
            EXPECT_EQ(pArmyAfter->m_dMovePointsLeft, 0.0) << c.pWhat;
        }
    }
}
} // namespace
