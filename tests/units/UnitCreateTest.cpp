/*
 * Builds units through the owners fixture and checks the fields that creation leaves in them. The
 * civilization, edition flags, commander's nation bits and type table are set up before the unit
 * is made, because the expected values depend on them at that moment. The collected shot speeds
 * are static state of CUnit and outlive a unit, so the tests that look at them empty the set first
 * and again at the end.
 */
#include "units/Unit.h"

#include "foundation/IntSet.h"
#include "support/EditionScope.h"
#include "units/UnitFixtures.h"
#include "units/UnitTypeTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
struct STypeCase
{
    int32_t nCivilization;
    int32_t nType;
    int32_t nReach;
    int32_t nAttack;
    int32_t nShotAttack;
    int32_t nBlock;
    double fMorale;
    double fMaxSpeed;
    int32_t nMaxHealth;
    int32_t nShotSpeed;
    int32_t nDisplayLimit;
    double fFlank;
};

// The built-in values after the creation's multipliers, type by civilization (truncated: 90 x 1.4
// is just below 126 in doubles).
const STypeCase TYPE_CASES[] = {
    {9, 0, 66, 140, 0, 190, 3500.0, 6.12, 500, 135, 0, 1.0},
    {6, 0, 66, 140, 0, 190, 3500.0, 6.12, 500, 135, 0, 1.0},
    {9, 1, 66, 140, 0, 180, 3250.0, 6.12, 500, 135, 0, 1.0},
    {9, 2, 66, 125, 0, 180, 3125.0, 6.12, 320, 135, 0, 1.0},
    {9, 3, 47, 112, 0, 160, 3250.0, 3.4, 250, 135, 0, 0.9},
    {9, 4, 79, 42, 0, 80, 2250.0, 3.4, 200, 135, 0, 0.06},
    {6, 4, 79, 105, 0, 80, 2250.0, 3.4, 200, 135, 0, 0.024},
    {9, 5, 47, 105, 0, 140, 3000.0, 3.4, 200, 135, 0, 0.95},
    {6, 5, 47, 105, 0, 140, 3000.0, 3.4, 200, 135, 0, 0.95},
    {9, 6, 38, 35, 60, 2, 1500.0, 3.4, 200, 90, 40, 0.05},
    {9, 7, 66, 105, 0, 120, 3000.0, 6.12, 240, 135, 0, 0.8},
    {6, 7, 66, 91, 0, 120, 3000.0, 6.12, 240, 135, 0, 0.8},
    {9, 8, 0, 0, 0, 0, 0.0, 0.0, 0, 135, 0, 0.0},
    {9, 9, 38, 35, 280, 2, 1500.0, 3.4, 200, 270, 15, 0.05},
    {6, 9, 38, 35, 280, 2, 1500.0, 3.4, 200, 270, 15, 0.05},
};
} // namespace

TEST(UnitCreate, BuiltInTypeValuesByCivilization)
{
    for (const STypeCase& c : TYPE_CASES)
    {
        // Names the row in a failure message, since all rows share the same assertions.
        SCOPED_TRACE(testing::Message() << "civilization " << c.nCivilization << " type " << c.nType);
        SUnitOwners owners(c.nCivilization);
        auto pUnit = owners.MakeUnit(3, c.nType);
        EXPECT_EQ(pUnit->m_nReach, c.nReach);
        EXPECT_EQ(pUnit->m_nAttack, c.nAttack);
        EXPECT_EQ(pUnit->m_nShotAttack, c.nShotAttack);
        EXPECT_EQ(pUnit->m_nBlock, c.nBlock);
        EXPECT_DOUBLE_EQ(pUnit->m_fMorale, c.fMorale);
        EXPECT_NEAR(pUnit->m_fMaxSpeed, c.fMaxSpeed, 1e-12);
        EXPECT_EQ(pUnit->m_nMaxHealth, c.nMaxHealth);
        // A new unit starts at full health, so the same column serves both checks.
        EXPECT_EQ(pUnit->m_nHealth, c.nMaxHealth);
        EXPECT_EQ(pUnit->m_nShotSpeed, c.nShotSpeed);
        EXPECT_EQ(pUnit->m_nDisplayLimit, c.nDisplayLimit);
        EXPECT_NEAR(pUnit->m_fFlankDivisor, c.fFlank, 1e-12);
        EXPECT_EQ(pUnit->m_nCondition, 50);
        EXPECT_EQ(pUnit->m_nBaseChance, 50);
        EXPECT_DOUBLE_EQ(pUnit->m_fCombatFactor, 1.0);
        // Compares two fields of the unit, so it holds whatever the maximum is: armour starts
        // full.
        EXPECT_DOUBLE_EQ(pUnit->m_fArmour, pUnit->m_fArmourMax);
        // About 0.896 for each row, as the starting condition is 50 in all of them.
        EXPECT_NEAR(pUnit->m_fConditionFactor, 0.55 * std::log(5.1), 1e-12);
    }
}

TEST(UnitCreate, IdentityComesFromTheOwners)
{
    SUnitOwners owners(9, 2, 3);
    // Must precede MakeUnit: the unit is expected to report this index as its army number.
    owners.army.m_nIndex = 1;
    auto pUnit = owners.MakeUnit(0, 5, CPoint2i(120, 80));
    EXPECT_EQ(pUnit->GetArmyNo(), 1);
    EXPECT_EQ(pUnit->GetDivisionNo(), 2);
    EXPECT_EQ(pUnit->GetBattalionNo(), 3);
    EXPECT_EQ(pUnit->GetUnitNo(), 0);
    // Unit number 0 is the leader of its battalion here.
    EXPECT_TRUE(pUnit->m_bLeader);
    EXPECT_TRUE(pUnit->IsBattalionLeader());
    EXPECT_TRUE(pUnit->IsUnit());
    EXPECT_EQ(pUnit->GetPosition(), CPoint2i(120, 80));
    EXPECT_EQ(pUnit->GetPrevPosition(), CPoint2i(120, 80));
    EXPECT_DOUBLE_EQ(pUnit->GetPositionX(), 120.0);
    EXPECT_EQ(pUnit->m_NextOrder.m_nType, -1);
    EXPECT_EQ(pUnit->m_NextOrder.GetTargetPoint(), CPoint2i(-1000, -1000));
    EXPECT_EQ(pUnit->m_nBurnFrames, -1);
    EXPECT_EQ(pUnit->m_fGroundAltitude, CUnit::ALTITUDE_UNSET);
}

TEST(UnitCreate, FootprintFollowsTheEdition)
{
    {
        CEditionScope bexa(EDITION_FLAG_BEXA);
        SUnitOwners owners;
        EXPECT_EQ(owners.MakeUnit(1, 3)->m_rcFootprint, CRect2i(-5, -5, 5, 5));
    }
    // The braces above end the first edition scope before this one begins. With both flags set the
    // smaller footprint applies, 3 to each side instead of 5.
    CEditionScope both(EDITION_FLAG_BEXA | EDITION_FLAG_CIRN);
    SUnitOwners owners;
    EXPECT_EQ(owners.MakeUnit(1, 3)->m_rcFootprint, CRect2i(-3, -3, 3, 3));
}

TEST(UnitCreate, NationAbilitiesScaleAttackAndDisplay)
{
    CTestCommander commander;
    commander.m_dwNation = 0x400 | 0x80;
    SUnitOwners owners;
    owners.division.m_pCommander = &commander;
    // truncate(truncate(80 x 1.4) x 1.1)
    EXPECT_EQ(owners.MakeUnit(1, 3)->m_nAttack, 123);
    auto pArcher = owners.MakeUnit(1, 6);
    // The two nation bits together bring the display limit from 40 down to 28 (x 0.7) and the shot
    // attack from 60 up to 66 (x 1.1).
    EXPECT_EQ(pArcher->m_nDisplayLimit, 28);
    EXPECT_EQ(pArcher->m_nShotAttack, 66);
}

TEST(UnitCreate, OtherCivilizationsKeepTheDefaults)
{
    // Civilization 3 has no row in the table above, and without a loaded table its unit adds no
    // shot speed.
    SUnitOwners owners(3);
    CUnit::FreeShotSpeeds();
    auto pUnit = owners.MakeUnit(1, 0);
    EXPECT_EQ(pUnit->m_nAttack, 0);
    EXPECT_EQ(pUnit->m_nHealth, 200);
    EXPECT_EQ(pUnit->m_nCondition, 0);
    EXPECT_TRUE(CUnit::GetShotSpeeds().empty());

    // With a loaded table the derived steps still run on the defaults.
    CUnitTypeTable table;
    // Declared outside the block so that the written bytes outlive the stream that produced them.
    std::vector<BYTE> bytes;
    {
        CUnitTypeTable source;
        // One value for every type makes it easy to tell whether a unit took its attack from the
        // table.
        for (CUnitType& type : source.m_aTypes)
            type.m_nAttack = 50;
        CFileStream out;
        ASSERT_TRUE(out.OpenMemoryForWrite());
        ASSERT_TRUE(source.Write(out));
        bytes = out.GetMemory();
    }
    CFileStream in;
    ASSERT_TRUE(in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size())));
    ASSERT_TRUE(table.Read(in));
    owners.army.m_pTable = &table;
    auto pOther = owners.MakeUnit(1, 0);
    // The table's 50 is not taken over for this civilization, yet the condition goes from 0 to 50
    // and the default shot speed 0 is collected.
    EXPECT_EQ(pOther->m_nAttack, 0);
    EXPECT_EQ(pOther->m_nCondition, 50);
    EXPECT_TRUE(CUnit::GetShotSpeeds().count(0));

    // The same table does reach civilization 9: 50 x 1.4 gives 70, where the built-in value gives
    // 140.
    SUnitOwners served(9);
    served.army.m_pTable = &table;
    EXPECT_EQ(served.MakeUnit(1, 0)->m_nAttack, 70);
    CUnit::FreeShotSpeeds();
}

TEST(UnitCreate, ShotSpeedsAreCollectedOncePerSpeed)
{
    CUnit::FreeShotSpeeds();
    SUnitOwners owners;
    auto a = owners.MakeUnit(1, 6);
    auto b = owners.MakeUnit(2, 6);
    auto c = owners.MakeUnit(3, 9);
    // Three units but two entries: both of type 6 share speed 90, and type 9 adds 270.
    EXPECT_EQ(CUnit::GetShotSpeeds().size(), 2u);
    EXPECT_TRUE(CUnit::GetShotSpeeds().count(90));
    EXPECT_TRUE(CUnit::GetShotSpeeds().count(270));
    // This is the only unit with speed 270, so the size would drop to 1 if destruction removed its
    // entry.
    c.reset();
    // Destroying a unit leaves the battle's speeds alone: the battle frees them.
    EXPECT_EQ(CUnit::GetShotSpeeds().size(), 2u);
    CUnit::FreeShotSpeeds();
    EXPECT_TRUE(CUnit::GetShotSpeeds().empty());
}
