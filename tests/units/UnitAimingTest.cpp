/*
 * Checks how a unit turns a target point into a firing angle, a flight time and a decision whether
 * it can shoot. The angles come from one shared table, which has to be built for the unit's shot
 * speed before it aims; the fixture builds it directly and frees it after the test. The last test
 * works without the fixture and follows the table's whole life, from the speeds that new units
 * register to the freeing that forgets them.
 */
#include "units/FiringTable.h"
#include "units/Unit.h"

#include "UnitFixtures.h"

#include <gtest/gtest.h>

namespace
{
class UnitAimingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CUnit::FreeFiringTables();
        m_pArcher = m_Owners.MakeUnit(3, 6, CPoint2i(100, 100));
        // The table below is built for 135 alone, so the archer's speed has to match it.
        m_pArcher->m_nShotSpeed = 135;
        CIntSet speeds;
        speeds.insert(135);
        ASSERT_TRUE(CFiringTable::GetBattleTable().Build(speeds));
    }
    void TearDown() override { CUnit::FreeFiringTables(); }

    SUnitOwners m_Owners;
    std::unique_ptr<CUnit> m_pArcher;
};
} // namespace

TEST_F(UnitAimingTest, AimsThroughTheTableAndNotAtPointsTooClose)
{
    EXPECT_EQ(m_pArcher->GetFiringAngle(CPoint2i(600, 100), nullptr),
              CFiringTable::GetBattleTable().GetAngle(135, 500.0, 0.0));
    EXPECT_NE(m_pArcher->GetFiringAngle(CPoint2i(600, 100), nullptr), CFiringTable::NO_SHOT);
    EXPECT_EQ(m_pArcher->GetFiringAngle(CPoint2i(105, 100), nullptr), CFiringTable::NO_SHOT);
    EXPECT_EQ(m_pArcher->GetFiringAngle(CPoint2i(100, 100), nullptr), CFiringTable::NO_SHOT);
    // The same entry by index: 135 - 70 = 65 for the speed, 0 + 45 for the slope, 500 - 10 = 490
    // for the distance.
    EXPECT_EQ(CUnit::GetFiringTableEntry(65, 45, 490), CFiringTable::GetBattleTable().GetAngle(135, 500.0, 0.0));
}

TEST_F(UnitAimingTest, ATargetUnitsAltitudeSetsTheSlope)
{
    auto pTarget = m_Owners.MakeUnit(4, 4, CPoint2i(400, 100));
    pTarget->m_fAltitude = 300.0 * 0.3639702342662024; // 20 degrees up
    EXPECT_EQ(m_pArcher->GetFiringAngle(pTarget->GetPosition(), pTarget.get()),
              CFiringTable::GetBattleTable().GetAngle(135, 300.0, 20.0));
}

TEST_F(UnitAimingTest, ATargetOnAWallIsShotAtFourTimesTheSlopeCappedAt45)
{
    auto pTarget = m_Owners.MakeUnit(4, 4, CPoint2i(200, 100));
    pTarget->m_dwState |= CUnit::STATE_ON_WALL;
    // At distance 100 a height of 20 gives 11.3 x 4 = 45.2 degrees, expected as 45, and a height
    // of 5 gives 2.86 x 4 = 11.4, expected as 11.
    const struct
    {
        double dHeight;
        int32_t nAngle;
    } aCases[] = {{20.0, 45}, {5.0, 11}, {0.0, 0}, {-5.0, -11}};
    for (const auto& c : aCases)
    {
        pTarget->m_fAltitude = c.dHeight;
        EXPECT_EQ(m_pArcher->GetFiringAngle(pTarget->GetPosition(), pTarget.get()), c.nAngle) << c.dHeight;
    }
}

TEST_F(UnitAimingTest, FlightTimePredictionAndTheShootingTest)
{
    m_pArcher->m_nShotSpeed = 90;
    EXPECT_EQ(m_pArcher->GetFlightTime(CPoint2i(450, 100)), 7);
    m_pArcher->m_nShotSpeed = 180;
    // Doubling the speed takes 7 to 3: both fit twice distance over speed, cut to a whole number
    // (7.8 and 3.9).
    EXPECT_EQ(m_pArcher->GetFlightTime(CPoint2i(450, 100)), 3);
    m_pArcher->m_nShotSpeed = 135;

    m_pArcher->m_vLastStep = CVector2d(3.0, -2.0);
    EXPECT_EQ(m_pArcher->PredictPosition(10), CPoint2i(130, 80));
    m_pArcher->m_vLastStep = CVector2d(0.25, -0.25);
    // Two steps lead to (100.5, 99.5), and both halves round up.
    EXPECT_EQ(m_pArcher->PredictPosition(2), CPoint2i(101, 100));

    // The range equal to the rounded distance is allowed.
    EXPECT_TRUE(m_pArcher->CanShootAt(CPoint2i(400, 100), 300, nullptr));
    EXPECT_FALSE(m_pArcher->CanShootAt(CPoint2i(400, 100), 299, nullptr));
    EXPECT_FALSE(m_pArcher->CanShootAt(CPoint2i(105, 100), 300, nullptr));
    auto pFoot = m_Owners.MakeUnit(5, 4, CPoint2i(100, 100));
    // The foot unit gets the archer's speed, so the missing table row cannot be what stops its
    // shot.
    pFoot->m_nShotSpeed = 135;
    EXPECT_FALSE(pFoot->CanShootAt(CPoint2i(400, 100), 300, nullptr));
}

TEST(UnitFiringTablesTest, BuiltFromTheShotSpeedsOfTheUnitsAndFreedOnlyByTheBattle)
{
    CUnit::FreeFiringTables();
    // Freeing also forgets the registered speeds, so there is nothing to build from until units
    // are made.
    EXPECT_FALSE(CUnit::BuildFiringTables());
    SUnitOwners owners;
    auto pArcher = owners.MakeUnit(3, 6);
    auto pGunner = owners.MakeUnit(4, 9);
    ASSERT_TRUE(CUnit::GetShotSpeeds().Contains(pArcher->m_nShotSpeed));
    EXPECT_TRUE(CUnit::BuildFiringTables());
    EXPECT_FALSE(CUnit::BuildFiringTables());
    // Deleting a unit leaves the table to the battle.
    pGunner.reset();
    EXPECT_TRUE(CFiringTable::GetBattleTable().IsBuilt());
    EXPECT_TRUE(pArcher->CanShootAt(pArcher->GetPosition() + CPoint2i(200, 0), 300, nullptr));
    EXPECT_TRUE(CUnit::FreeFiringTables());
    EXPECT_FALSE(CUnit::FreeFiringTables());
    EXPECT_FALSE(pArcher->CanShootAt(pArcher->GetPosition() + CPoint2i(200, 0), 300, nullptr));
    EXPECT_TRUE(CUnit::GetShotSpeeds().empty());
    // The surviving archer does not register its speed again; a new unit is needed before the next
    // build.
    auto pNew = owners.MakeUnit(5, 6);
    EXPECT_TRUE(CUnit::BuildFiringTables());
    EXPECT_TRUE(CUnit::FreeFiringTables());
}
