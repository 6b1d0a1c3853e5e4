// Development slots, control, base output and move times of a castle.
#include "castles/Castle.h"

#include "CastleFixtures.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
// A seed whose first draw in 1..100 of the default stream is the roll.
DWORD SeedForRoll(int32_t nRoll)
{
    // Each try restarts stream 0 and takes one draw, so the stream is already one draw past the
    // start when a seed is found. Callers must seed again with the returned value before the code
    // under test draws.
    for (DWORD nSeed = 1; nSeed < 100000; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        if (MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) == nRoll)
            return nSeed;
    }
    // A roll that no seed gives is recorded as a failure, and seed 1 is returned so that the
    // calling test can still run on.
    ADD_FAILURE() << "no seed gives " << nRoll;
    return 1;
}

TEST(CastleDevelopmentSlotsTest, SlotsOnTheMapAndInThePanel)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    auto pCastle = MakeCastle(1);
    pCastle->m_ptMapPosition = CPoint2i(500, 300);
    EXPECT_EQ(pCastle->GetDevelopmentSlotCount(), 9);
    // Slot positions are offsets from the castle's map position: slot 8 lies at (-180, +80) from
    // (500, 300). An index outside 0..8 gives the fixed point (100, 100).
    EXPECT_EQ(pCastle->GetDevelopmentSlotPosition(8), CPoint2i(320, 380));
    EXPECT_EQ(pCastle->GetDevelopmentSlotPosition(9), CPoint2i(100, 100));
    EXPECT_EQ(pCastle->GetDevelopmentSlotPosition(-1), CPoint2i(100, 100));
    EXPECT_EQ(CCastle::GetDevelopmentSlotPanelPosition(*pCastle, 0), CPoint2i(133, 197));
    EXPECT_EQ(CCastle::GetDevelopmentSlotPanelPosition(*pCastle, 8), CPoint2i(95, 293));
    // Ids without slots answer (0, 0) even for slot 0, unlike a bad index on a castle that has
    // slots, which gives (100, 100).
    for (int32_t nID : {28, 30, 0, -4})
    {
        pCastle->m_nCastleID = nID;
        EXPECT_EQ(pCastle->GetDevelopmentSlotCount(), 0) << nID;
        EXPECT_EQ(pCastle->GetDevelopmentSlotPosition(0), CPoint2i(0, 0)) << nID;
        EXPECT_EQ(CCastle::GetDevelopmentSlotPanelPosition(*pCastle, 3), CPoint2i(0, 0)) << nID;
    }
    pCastle->m_nCastleID = 29;
    EXPECT_EQ(pCastle->GetDevelopmentSlotCount(), 3);
    EXPECT_EQ(pCastle->GetDevelopmentSlotPosition(2), CPoint2i(680, 300));
    // The second scope opens while the first still lives. Castle 29 drops from 3 slots to 0, so
    // the count depends on the edition as well as on the id.
    CEditionScope jusk(0);
    EXPECT_EQ(pCastle->GetDevelopmentSlotCount(), 0);
}

TEST(CastleDevelopmentSlotsTest, PricesAndBuildMonths)
{
    // Both tables are indexed by development type. A type can have one price without the other:
    // type 2 costs 300 a month but has no order price, type 8 costs 3000 to order and nothing
    // monthly, and type 4 has both.
    const int32_t anMonthly[16] = {0, 100, 300, 300, 300, 200, 300, 800, 0, 0, 0, 0, 0, 0, 0, 0};
    const int32_t anPrice[16] = {0, 3000, 0, 3000, 3000, 0, 0, 0, 3000, 3000, 0, 0, 3000, 3000, 3000, 0};
    for (int32_t nType = 0; nType <= 15; ++nType)
    {
        EXPECT_EQ(CCastle::GetDevelopmentMonthlyPrice(nType), anMonthly[nType]) << nType;
        EXPECT_EQ(CCastle::GetDevelopmentPrice(nType), anPrice[nType]) << nType;
    }
    CTerritory development;
    // Type 15 has no building time and is marked with -1 rather than 0; type 14 takes 6 months.
    development.m_nDevelopmentType = 15;
    CCastle::SetDevelopmentBuildMonths(development);
    EXPECT_EQ(development.m_nBuildMonths, -1);
    development.m_nDevelopmentType = 14;
    CCastle::SetDevelopmentBuildMonths(development);
    EXPECT_EQ(development.m_nBuildMonths, 6);
}

TEST(CastleDevelopmentSlotsTest, ComputersChoiceOfADevelopmentByRole)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    auto pCastle = MakeCastle(1);
    struct SCase
    {
        DWORD dwRole;
        int32_t nRoll, nType;
    };
    // The rows sit on both sides of the limits. For role 1 a roll of 19 still gives type 1, while
    // 20 gives type 4 and 100 gives type 8.
    const SCase cases[] = {{1, 100, 8}, {1, 19, 1}, {1, 20, 4},  {1, 1, 1}, {2, 50, 8},
                           {4, 9, 4},   {0, 14, 1}, {0, 99, 14}, {3, 19, 1}};
    for (const SCase& c : cases)
    {
        pCastle->m_dwFlags = c.dwRole;
        // The argument is worked out first and leaves the stream advanced. The outer call rewinds
        // it, so the first draw inside ChooseDevelopmentType is c.nRoll.
        MATH_SeedRandomStream(0, SeedForRoll(c.nRoll));
        EXPECT_EQ(pCastle->ChooseDevelopmentType(), c.nType) << c.dwRole << " " << c.nRoll;
    }
    CEditionScope yarv(EDITION_FLAG_YARV);
    EXPECT_EQ(pCastle->ChooseDevelopmentType(), 1);
}

class CastleControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The nations must exist before AddCastle, because NationToken gives null for a nation
        // that has not been made yet.
        m_campaign.Nation(1).bComputer = false;
        m_campaign.Nation(2).bComputer = true;
        m_pCastle = MakeCastle(5);
        m_campaign.AddCastle(*m_pCastle, 1);
        // With each base at 100, the outputs expected below read directly as percentages.
        for (double* p : {&m_pCastle->m_Resource.m_dBaseOutput0, &m_pCastle->m_Resource.m_dBaseOutput1,
                          &m_pCastle->m_Resource.m_dBaseOutput2, &m_pCastle->m_Resource.m_dBaseOutput3,
                          &m_pCastle->m_Resource.m_dBaseOutput4, &m_pCastle->m_Resource.m_dBaseSupplyOutput})
            *p = 100.0;
    }

    // The campaign is declared before the castle, so the castle is destroyed first and its
    // campaign pointer stays valid for its whole life.
    CTestCastleCampaign m_campaign;
    std::unique_ptr<CCastle> m_pCastle;
};

TEST_F(CastleControlTest, OwnershipAndComputerControl)
{
    m_campaign.m_nPlayerNationID = 1;
    EXPECT_FALSE(m_pCastle->IsComputerControlled());
    // The bit 0x100000 alone hands a castle of the player's nation to the computer.
    m_pCastle->SetControlBits(0x100000);
    EXPECT_TRUE(m_pCastle->IsComputerControlled());
    // SetControlBits replaces the bits 0x80007 and keeps the rest: 0x80047 with a new value of 2
    // becomes 0x42.
    m_pCastle->m_dwFlags = 0x80007 | 0x40;
    m_pCastle->SetControlBits(2);
    EXPECT_EQ(m_pCastle->m_dwFlags, 0x42u);
    EXPECT_FALSE(m_pCastle->HasNoRole());
    EXPECT_FALSE(m_pCastle->IsControlBit19Set());
    // Bit 0x100000 is clear by now and nation 1 is not a computer's. The castle counts as computer
    // controlled simply because its nation is no longer the player's.
    m_campaign.m_nPlayerNationID = 2;
    EXPECT_TRUE(m_pCastle->IsComputerControlled());
    EXPECT_FALSE(m_pCastle->IsCapital());
    m_campaign.Nation(1).nCapitalID = 5;
    EXPECT_TRUE(m_pCastle->IsCapital());
}

TEST_F(CastleControlTest, GovernorAndRuler)
{
    auto pGovernor = MakeCastlePerson(40, PERSON_JOB_GOVERNOR);
    auto pRuler = MakeCastlePerson(41, PERSON_JOB_RULER);
    // Place registers the governor under his id, which SetGovernor needs to find him. The ruler is
    // not placed; he is reached through the nation record.
    m_campaign.Place(*pGovernor, m_pCastle.get(), 1);
    m_campaign.Nation(1).pRuler = pRuler.get();
    m_campaign.Nation(1).nPrimeMinisterID = 77;
    // With no governor set, the "nobody" id -1 must not match.
    EXPECT_FALSE(m_pCastle->IsGovernorOrRuler(-1));
    m_pCastle->SetGovernor(40);
    EXPECT_EQ(m_pCastle->GetGovernor(), pGovernor.get());
    EXPECT_EQ(pGovernor->m_nCommanderID, 77) << "the prime minister is his superior";
    EXPECT_EQ(m_pCastle->GetGovernorID(true), 40);
    EXPECT_TRUE(m_pCastle->IsGovernorOrRuler(40));
    EXPECT_FALSE(m_pCastle->IsGovernorOrRuler(41));
    // A dead governor keeps his post. GetGovernorID(true) leaves him out, and GetGovernorID(false)
    // still reports 40.
    pGovernor->m_bAlive = false;
    EXPECT_EQ(m_pCastle->GetGovernorID(true), -1);
    EXPECT_EQ(m_pCastle->GetGovernorID(false), 40);
    // Once the castle is the capital, the nation's ruler counts here, and governor 40, dead by
    // now, does not.
    m_campaign.Nation(1).nCapitalID = 5;
    EXPECT_TRUE(m_pCastle->IsGovernorOrRuler(41));
    EXPECT_FALSE(m_pCastle->IsGovernorOrRuler(40));
    m_pCastle->SetGovernor(-1);
    EXPECT_EQ(m_pCastle->GetGovernor(), nullptr);
    // An id that the campaign cannot find leaves the castle without a governor.
    m_pCastle->SetGovernor(999);
    EXPECT_EQ(m_pCastle->GetGovernorID(false), -1);
}

TEST_F(CastleControlTest, BaseOutputByEditionGameTypeAndPhilosophy)
{
    {
        CEditionScope cirn(EDITION_FLAG_CIRN);
        EXPECT_EQ(m_pCastle->GetBaseOutput(2), 100.0);
        // A category past 5 gives the neutral 1.0 instead of a base output.
        EXPECT_EQ(m_pCastle->GetBaseOutput(6), 1.0);
    }
    {
        CEditionScope cirnType8(EDITION_FLAG_CIRN | 0x8);
        EXPECT_EQ(m_pCastle->GetBaseOutput(0), 150.0) << "a player's castle";
        // Adding the castle again is just a way to switch its owner: the base of 100 becomes 150
        // for the player and 45 for a computer nation. The owner is put back for the blocks that
        // follow.
        m_campaign.AddCastle(*m_pCastle, 2);
        EXPECT_EQ(m_pCastle->GetBaseOutput(0), 45.0) << "a computer's castle";
        m_campaign.AddCastle(*m_pCastle, 1);
    }
    {
        CEditionScope cirnType4(EDITION_FLAG_CIRN | 0x4);
        EXPECT_EQ(m_pCastle->GetBaseOutput(5), 45.0);
    }
    {
        CEditionScope jusk(0);
        m_pCastle->m_nPhilosophy = 1;
        m_pCastle->m_adPhilosophyShares[0] = 0.2;
        m_pCastle->m_adPhilosophyShares[1] = 0.5;
        m_pCastle->m_adPhilosophyShares[2] = 0.3;
        EXPECT_DOUBLE_EQ(m_pCastle->GetBaseOutput(1), 30.0);
        EXPECT_DOUBLE_EQ(m_pCastle->GetBaseOutput(4), 36.0);
        EXPECT_DOUBLE_EQ(m_pCastle->GetBaseOutput(0), 30.0);
        m_pCastle->m_nPhilosophy = 2;
        // This is the third share times 0.85 times the base of 100, or 25.5.
        EXPECT_DOUBLE_EQ(m_pCastle->GetBaseOutput(3), 0.3 * 0.85 * 100.0);
    }
    // A siege overrides edition, owner and philosophy. The result is a tiny positive number, not
    // 0.
    m_pCastle->m_dwStateFlags = CASTLE_STATE_BESIEGED;
    for (int32_t nCategory = 0; nCategory <= 5; ++nCategory)
        EXPECT_EQ(m_pCastle->GetBaseOutput(nCategory), 0.00001);
}

TEST_F(CastleControlTest, LeaderGovernmentAndTaxFactors)
{
    auto pLeader = MakeCastlePerson(50);
    pLeader->m_nPoliticalSkill = 80;
    EXPECT_EQ(CCastle::GetLeaderFactor(nullptr, 0), 0.0);
    // The factor is skill divided by 40: political skill 80 gives 2.0 for category 5, while
    // category 0 uses a division type skill. Death cuts it to a quarter, 0.5.
    EXPECT_EQ(CCastle::GetLeaderFactor(pLeader.get(), 5), 2.0);
    EXPECT_EQ(CCastle::GetLeaderFactor(pLeader.get(), 6), 0.0);
    EXPECT_DOUBLE_EQ(CCastle::GetLeaderFactor(pLeader.get(), 0), pLeader->GetDivisionTypeSkill(1) / 40.0);
    pLeader->m_bAlive = false;
    EXPECT_EQ(CCastle::GetLeaderFactor(pLeader.get(), 5), 0.5);

    // The field is set directly, so neither Place nor SetGovernor is needed. The leader is still
    // dead here, yet GetGovernmentFactor counts him in full.
    m_pCastle->m_pGovernor = pLeader.get();
    m_campaign.Nation(1).dPoliticalFactor = 0.5;
    EXPECT_DOUBLE_EQ(m_pCastle->GetGovernmentFactor(0, 32), 0.8);
    // c is 0.82, so the expected sum is 0.075 + 0.123 + 0.287 = 0.485.
    const double c = 0.9 * 0.8 + 0.1;
    EXPECT_DOUBLE_EQ(m_pCastle->GetGovernmentFactor(0, 0), 0.15 * 0.5 + 0.15 * c + 0.7 * c * 0.5);

    struct SCase
    {
        double dNational, dLocal, dRelief;
    };
    // The results fit 1.15 minus the sum of both rates, kept within 0.15 and 1: 0.1 + 0.3 gives
    // 0.75, 0.8 + 0.5 stops at 0.15, and a negative national rate stops at 1.
    const SCase cases[] = {{0.1, 0.3, 0.75}, {0.0, 0.0, 1.0}, {0.8, 0.5, 0.15}, {0.05, 0.1, 1.0}, {-0.5, 0.1, 1.0}};
    for (const SCase& c2 : cases)
    {
        m_campaign.Nation(1).dTaxRate = c2.dNational;
        m_pCastle->m_dLocalTaxRate = c2.dLocal;
        EXPECT_DOUBLE_EQ(m_pCastle->GetTaxRelief(), c2.dRelief) << c2.dNational << " " << c2.dLocal;
    }
    EXPECT_EQ(m_pCastle->GetPhilosophyFactor(1, 2, true), 1.0);
}

TEST_F(CastleControlTest, PhilosophyShareAdjustmentKeepsTheSum)
{
    m_pCastle->m_adPhilosophyShares[0] = 0.2;
    m_pCastle->m_adPhilosophyShares[1] = 0.5;
    m_pCastle->m_adPhilosophyShares[2] = 0.3;
    // The amount is relative: 0.2 grows by half to 0.3. The other two scale by 0.7 / 0.8 = 0.875,
    // so 0.5 becomes 0.4375 and 0.3 becomes 0.2625.
    m_pCastle->AdjustPhilosophyShare(0, 0.5);
    EXPECT_DOUBLE_EQ(m_pCastle->m_adPhilosophyShares[0], 0.3);
    EXPECT_DOUBLE_EQ(m_pCastle->m_adPhilosophyShares[1], 0.4375);
    EXPECT_DOUBLE_EQ(m_pCastle->m_adPhilosophyShares[2], 0.2625);
    // A share of 1 cannot scale the others: they keep their values and nothing becomes infinite.
    m_pCastle->m_adPhilosophyShares[0] = 1.0;
    m_pCastle->m_adPhilosophyShares[1] = 0.0;
    m_pCastle->m_adPhilosophyShares[2] = 0.0;
    // The shares now add up to 0.5. AdjustShare, tested next, splits the freed half evenly between
    // the other two instead.
    m_pCastle->AdjustPhilosophyShare(0, -0.5);
    EXPECT_DOUBLE_EQ(m_pCastle->m_adPhilosophyShares[0], 0.5);
    EXPECT_EQ(m_pCastle->m_adPhilosophyShares[1], 0.0);
}

TEST_F(CastleControlTest, AnAllocationShareIsKeptWithinItsRangeAndTheThreeStillSumToOne)
{
    struct SCase
    {
        int32_t nIndex;
        double dAmount;
        double adBefore[3];
        double adAfter[3];
    };
    // In the first row 0.3 x 11 is cut to 1 and the others drop to 0. In the second, share 2 stops
    // at 0 and the others double. Index 3 names no share and changes nothing.
    const SCase cases[] = {
        {1, 10.0, {0.2, 0.3, 0.5}, {0.0, 1.0, 0.0}},      {2, -10.0, {0.2, 0.3, 0.5}, {0.4, 0.6, 0.0}},
        {0, 0.5, {0.2, 0.5, 0.3}, {0.3, 0.4375, 0.2625}}, {0, -0.5, {1.0, 0.0, 0.0}, {0.5, 0.25, 0.25}},
        {3, 1.0, {0.2, 0.3, 0.5}, {0.2, 0.3, 0.5}},
    };
    for (const SCase& c : cases)
    {
        for (int32_t i = 0; i < 3; ++i)
            m_pCastle->m_adPhilosophyShares[i] = c.adBefore[i];
        m_pCastle->AdjustShare(c.nIndex, c.dAmount);
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_NEAR(m_pCastle->m_adPhilosophyShares[i], c.adAfter[i], 1e-12)
                << "share " << c.nIndex << " by " << c.dAmount << ", entry " << i;
    }
}

TEST_F(CastleControlTest, MoveTimesAndTurns)
{
    auto pOther = MakeCastle(6);
    m_campaign.AddCastle(*pOther, 2);
    // Castle 5 pays the target's x and any other castle x + 1, so each result shows whose cost was
    // used.
    m_campaign.m_moveCost = [](int32_t nCastleID, const CPoint2i& pt) { return nCastleID == 5 ? pt.x : pt.x + 1; };
    CEditionScope cirn(EDITION_FLAG_CIRN);
    // A cost unit is 60 time units: 22 gives 1320 and still fits in one turn, while 23 gives 1380
    // and needs two.
    EXPECT_EQ(m_pCastle->GetMoveTimeTo(*m_pCastle, {22, 0}), 1320);
    EXPECT_EQ(m_pCastle->GetMoveTurnsTo(*m_pCastle, {22, 0}), 1);
    EXPECT_EQ(m_pCastle->GetMoveTurnsTo(*m_pCastle, {23, 0}), 2);
    EXPECT_EQ(m_pCastle->GetMoveTimeTo(*pOther, {22, 0}), 1380);
    pOther->m_ptMapPosition = CPoint2i(10, 0);
    EXPECT_EQ(pOther->GetMoveTimeFrom(*m_pCastle), 600);
    // GetCastleAt now answers 6 for any point, so the time is castle 6's: (4 + 1) x 60 = 300.
    m_campaign.m_nCastleAt = 6;
    EXPECT_EQ(m_pCastle->GetMoveTimeBetween({0, 0}, {4, 0}), 300);
    // The nearest castle to the first point by move time is castle 5 (cost x against x + 1).
    EXPECT_EQ(m_pCastle->GetMoveTurnsBetween({0, 0}, {30, 0}), 2);
    // In this edition the turn count is 0, even for the distance that took two turns above.
    CEditionScope bexa(EDITION_FLAG_BEXA);
    EXPECT_EQ(m_pCastle->GetMoveTurnsTo(*m_pCastle, {23, 0}), 0);
}
} // namespace
