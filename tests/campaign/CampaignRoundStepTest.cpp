// The round as the world map steps it, on the small campaign of two nations (Aldmar the player's,
// then Brenn): the nations take their places in the order of the list, a nation without armies to
// walk passes at the next step, the month turns once at the round's end, the armies get ready in
// their nation's place (the player's keep their orders), the armies without morale desert, the
// supply forecast, a tactician's castle taken without a battle, and the log's ten-year restart.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "campaign/CampaignRound.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
class CampaignRoundStepTest : public ::testing::Test
{
protected:
    CampaignRoundStepTest()
    {
        FillFixtureCampaign(m_Campaign);
        m_Campaign.m_Date = CDate(1560, 4, 1, 0, 0);
        // A land grid of 60 x 40 cells of 100 map units.
        m_Campaign.m_PathMapInfo.Init(6000, 4000, 60, 40, 1, 0, 0, nullptr, 0.0, 0.0);
        // The fixture's army is taken out: each test brings its own.
        while (m_Campaign.m_WorldArmyList.GetCount() > 0)
            m_Campaign.RemoveWorldArmy(*m_Campaign.m_WorldArmyList.begin());
    }
    CWorldArmy& AddArmy(int32_t nCastleID, const CPoint2i& position)
    {
        CWorldArmy* pArmy = m_Campaign.CreateWorldArmy(-1);
        pArmy->m_nBaseCastleID = nCastleID;
        pArmy->m_ptPosition = position;
        pArmy->m_ptDestination = position;
        m_Campaign.SetOwnerPointers();
        m_Campaign.ConvertLinkIDsToRealPointers();
        pArmy->m_pPathMap = &m_Campaign.m_PathMapInfo;
        return *pArmy;
    }

    CEditionScope m_Edition{EDITION_FLAG_CIRN};
    CCampaignData m_Campaign{3};
};

TEST_F(CampaignRoundStepTest, NationsWithoutArmiesPassOneStepEachAndTheMonthTurnsOnceAtTheEnd)
{
    CCampaignRound& round = m_Campaign.GetRound();
    const CDate start = m_Campaign.m_Date;
    struct SExpected
    {
        CCampaignRound::EStep step;
        int32_t nCurrentNation;
        int32_t nMonthsOn;
        bool bRunning;
    };
    // The round ends with the player's nation current again, for his turn.
    const SExpected expected[] = {{CCampaignRound::EStep::NationPassed, ALDMAR, 0, true},
                                  {CCampaignRound::EStep::NationPassed, BRENN, 0, true},
                                  {CCampaignRound::EStep::RoundOver, ALDMAR, 1, false}};
    for (const SExpected& e : expected)
    {
        EXPECT_EQ(round.Step(), e.step) << e.nCurrentNation;
        EXPECT_EQ(m_Campaign.m_nCurrentNationID, e.nCurrentNation);
        EXPECT_EQ(m_Campaign.m_Date.GetMonthsSince(start), e.nMonthsOn) << e.nCurrentNation;
        EXPECT_EQ(round.IsRunning(), e.bRunning) << e.nCurrentNation;
    }
    // The next round begins anew with the first nation.
    EXPECT_EQ(round.Step(), CCampaignRound::EStep::NationPassed);
    EXPECT_EQ(m_Campaign.m_nCurrentNationID, ALDMAR);
}

TEST_F(CampaignRoundStepTest, APlayersArmyWalksInHisNationsPlaceAndOneWithoutAPathIsOnlyMarkedMoved)
{
    CWorldArmy& still = AddArmy(ALDMAR_KEEP, CPoint2i(650, 450));
    CWorldArmy& walker = AddArmy(ALDMAR_KEEP, CPoint2i(650, 450));
    walker.m_bComputerControlled = false;
    still.m_bComputerControlled = false;
    // The player's orders: two cells east; his turn gave the army its points.
    walker.m_PathPoints.AddTail(CPoint2i(750, 450));
    walker.m_PathPoints.AddTail(CPoint2i(850, 450));
    walker.m_ptDestination = CPoint2i(850, 450);
    walker.m_dMovePointsLeft = walker.m_dMovePoints;
    const int32_t nStillID = still.GetID();
    const int32_t nWalkerID = walker.GetID();
    CCampaignRound& round = m_Campaign.GetRound();
    std::vector<std::pair<int32_t, int32_t>> walks; // (army, nation current while it walked)
    int32_t nSteps = 0;
    for (CCampaignRound::EStep step = round.Step(); step != CCampaignRound::EStep::RoundOver; step = round.Step())
    {
        ASSERT_LT(++nSteps, 50);
        // Once the player's place is over, his army without orders counts as moved.
        if (m_Campaign.m_nCurrentNationID == BRENN)
        {
            EXPECT_TRUE(m_Campaign.m_WorldArmyList.FindByID(nStillID)->m_bMovedThisTurn);
        }
        if (step != CCampaignRound::EStep::ArmyToMove)
            continue;
        ASSERT_NE(round.GetMovingArmy(), nullptr);
        walks.emplace_back(round.GetMovingArmy()->GetID(), m_Campaign.m_nCurrentNationID);
        EXPECT_FALSE(round.GetMovingArmy()->m_bMovedThisTurn);
        round.WalkMovingArmy();
        EXPECT_EQ(round.GetMovingArmy(), nullptr);
    }
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(walks[0], std::make_pair(nWalkerID, ALDMAR));
    EXPECT_EQ(m_Campaign.m_WorldArmyList.FindByID(nWalkerID)->m_ptPosition, CPoint2i(850, 450));
    EXPECT_EQ(m_Campaign.m_WorldArmyList.FindByID(nStillID)->m_ptPosition, CPoint2i(650, 450));
}

TEST_F(CampaignRoundStepTest, InItsNationsPlaceAnArmyGetsReadyAsItsNationIsThePlayersOrNot)
{
    struct SCase
    {
        const char* pWhat;
        int32_t nCastleID;
        bool bComputerControlled;
        bool bPointsBack, bReplanned;
    };
    // The player's own army keeps its points and his path; his computer-led one plans anew; a
    // computer nation's army has its points back and plans anew from its destination.
    const SCase cases[] = {{"player's own army", ALDMAR_KEEP, false, false, false},
                           {"player's computer-led army", ALDMAR_KEEP, true, false, true},
                           {"computer nation's army", BRENN_KEEP, true, true, true}};
    const CPoint2i stale(5050, 3550);
    const CPoint2i destination(1550, 850);
    for (const SCase& c : cases)
    {
        CWorldArmy& army = AddArmy(c.nCastleID, CPoint2i(1250, 850));
        army.m_bComputerControlled = c.bComputerControlled;
        army.m_dMovePointsLeft = 2.0;
        army.m_PathPoints.AddTail(stale);
        army.m_ptDestination = destination;
        army.m_bMovedThisTurn = true;
        const int32_t nArmyID = army.GetID();
        CCampaignRound& round = m_Campaign.GetRound();
        round.BeginRound();
        m_Campaign.m_nCurrentNationID = c.nCastleID == ALDMAR_KEEP ? -1 : ALDMAR;
        // The nation's AI may send its army elsewhere: the path follows the destination it has.
        round.BeginNextNation();
        const CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByID(nArmyID);
        ASSERT_NE(pArmy, nullptr) << c.pWhat;
        EXPECT_FALSE(pArmy->m_bMovedThisTurn) << c.pWhat;
        EXPECT_EQ(pArmy->m_dMovePointsLeft, c.bPointsBack ? pArmy->m_dMovePoints : 2.0) << c.pWhat;
        CPoint2i first(0, 0);
        const bool bHasPath = pArmy->m_PathPoints.GetAt(1, first);
        if (c.bReplanned)
        {
            EXPECT_NE(first, stale) << c.pWhat;
            EXPECT_EQ(bHasPath, pArmy->m_ptDestination != pArmy->m_ptPosition) << c.pWhat;
        }
        else
            EXPECT_EQ(first, stale) << c.pWhat;
        m_Campaign.RemoveWorldArmy(m_Campaign.m_WorldArmyList.FindByID(nArmyID));
    }
}

TEST_F(CampaignRoundStepTest, AnArmyWithoutMoraleLosesATenthOfItsSuppliesInItsNationsPlace)
{
    struct SCase
    {
        int32_t nMorale;
        int32_t nSuppliesAfter;
    };
    const SCase cases[] = {{0, 900}, {-5, 900}, {1, 1000}};
    for (const SCase& c : cases)
    {
        CWorldArmy& army = AddArmy(BRENN_KEEP, CPoint2i(1250, 850));
        army.m_nMorale = c.nMorale;
        army.m_nSupplies = 1000;
        const int32_t nArmyID = army.GetID();
        m_Campaign.ApplyDesertion(BRENN);
        EXPECT_EQ(m_Campaign.m_WorldArmyList.FindByID(nArmyID)->m_nSupplies, c.nSuppliesAfter) << c.nMorale;
        // Another nation's desertion leaves the army alone.
        m_Campaign.ApplyDesertion(ALDMAR);
        EXPECT_EQ(m_Campaign.m_WorldArmyList.FindByID(nArmyID)->m_nSupplies, c.nSuppliesAfter) << c.nMorale;
        m_Campaign.RemoveWorldArmy(m_Campaign.m_WorldArmyList.FindByID(nArmyID));
    }
}

TEST_F(CampaignRoundStepTest, TheSupplyForecastSpendsTheArmysShareStepByStepAndAPathlessArmyGetsZero)
{
    CCastle& keep = *m_Campaign.FindCastle(BRENN_KEEP);
    keep.m_Resource.m_nSupplies = 1000;
    // Far from every castle, in no nation's land: each step costs its plain cost.
    CWorldArmy& walker = AddArmy(BRENN_KEEP, CPoint2i(3050, 2050));
    for (int32_t x : {3050, 3150, 3250})
        walker.m_PathPoints.AddTail(CPoint2i(x, 2050));
    CWorldArmy& idle = AddArmy(BRENN_KEEP, CPoint2i(3050, 2050));
    m_Campaign.ComputeArmySupplyForecast(keep);
    // Two armies without soldiers: each has a quarter of its half of the supplies.
    const int32_t nBudget = 1000 / 2 / 4;
    const CPathMapInformation& map = m_Campaign.m_PathMapInfo;
    const double dStep = map.GetMoveCost(CPoint2i(30, 20), CPoint2i(31, 20));
    ASSERT_GT(dStep, 0.0);
    std::vector<int32_t> expected;
    for (int32_t nSteps = 1; nSteps <= 2; ++nSteps)
        expected.push_back(std::max(0, static_cast<int32_t>(std::floor(nBudget - nSteps * dStep / 10.0 * 16.0))));
    std::vector<int32_t> forecast;
    for (int32_t i = 1, nValue = 0; walker.m_PathSupplies.GetAt(i, nValue); ++i)
        forecast.push_back(nValue);
    EXPECT_EQ(forecast, expected);
    int32_t nIdle = -1;
    ASSERT_EQ(idle.m_PathSupplies.GetCount(), 1);
    ASSERT_TRUE(idle.m_PathSupplies.GetAt(1, nIdle));
    EXPECT_EQ(nIdle, 0);
}

TEST_F(CampaignRoundStepTest, AReadyTacticianTakesTheFirstEnemyCastleAlongHisPathButNeverThePlayersCapital)
{
    // Aldmar (the player's) holds a second castle east of its capital; Brenn is at war with it.
    auto* pSecond = new CCastle();
    pSecond->m_nCastleID = BRENN_SECOND_CASTLE;
    pSecond->m_nOwnerNationID = ALDMAR;
    pSecond->m_ptMapPosition = CPoint2i(900, 400);
    m_Campaign.AddCastle(pSecond);
    m_Campaign.SetOwnerPointers();
    m_Campaign.ConvertLinkIDsToRealPointers();
    m_Campaign.FindNation(ALDMAR)->m_setAtWar.insert(BRENN);
    m_Campaign.FindNation(BRENN)->m_setAtWar.insert(ALDMAR);
    CPerson& tactician = *AddFixturePerson(m_Campaign, 10050, BRENN, BRENN_KEEP, PERSON_JOB_GENERAL);
    tactician.m_dwTraits |= 0x100;
    CWorldArmy& army = AddArmy(BRENN_KEEP, CPoint2i(1250, 850));
    army.AddOfficer(&tactician, true, false);
    struct SCase
    {
        const char* pWhat;
        std::vector<CPoint2i> path;
        int32_t nCooldown;
        int32_t nCooldownAfter;
        bool bSecondMayFall;
    };
    // The capital is passed over for the castle beyond it; a path near the capital alone finds no
    // castle and leaves the ability ready; an ability not ready does nothing.
    const SCase cases[] = {{"past the capital", {CPoint2i(610, 400), CPoint2i(905, 400)}, 0, 6, true},
                           {"by the capital alone", {CPoint2i(610, 400), CPoint2i(620, 400)}, 0, 0, false},
                           {"not ready", {CPoint2i(905, 400)}, 2, 2, false}};
    for (const SCase& c : cases)
    {
        int32_t nTaken = 0;
        constexpr int32_t SEEDS = 12;
        for (uint32_t nSeed = 1; nSeed <= SEEDS; ++nSeed)
        {
            MATH_SeedRandomStream(0, nSeed);
            pSecond->SetOwner(ALDMAR, m_Campaign.FindNation(ALDMAR));
            army.m_PathPoints.RemoveAll();
            for (const CPoint2i& point : c.path)
                army.m_PathPoints.AddTail(point);
            tactician.m_nEventCooldown = c.nCooldown;
            m_Campaign.TryTacticAbility(&tactician);
            EXPECT_EQ(tactician.m_nEventCooldown, c.nCooldownAfter) << c.pWhat;
            EXPECT_EQ(m_Campaign.FindCastle(ALDMAR_KEEP)->GetNationID(), ALDMAR) << c.pWhat;
            nTaken += pSecond->GetNationID() == BRENN ? 1 : 0;
        }
        // A computer commander takes it one time in two.
        if (c.bSecondMayFall)
        {
            EXPECT_GT(nTaken, 0) << c.pWhat;
            EXPECT_LT(nTaken, SEEDS) << c.pWhat;
        }
        else
            EXPECT_EQ(nTaken, 0) << c.pWhat;
    }
}

TEST(CampaignRoundLogTest, TheLogBeginsAnewInJanuaryEveryTenYearsAfterTheFirst)
{
    struct SCase
    {
        int32_t nYear, nMonth;
        bool bRestart;
    };
    const SCase cases[] = {{1558, 0, true},  {1568, 0, true},  {1548, 0, false},
                           {1558, 1, false}, {1559, 0, false}, {1563, 0, false}};
    for (const SCase& c : cases)
        EXPECT_EQ(CCampaignRound::IsLogRestartDate(CDate(c.nYear, c.nMonth, 1, 0, 0)), c.bRestart)
            << c.nYear << "-" << c.nMonth;
}
} // namespace
