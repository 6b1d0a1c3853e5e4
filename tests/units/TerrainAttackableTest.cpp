// A terrain object as a target of the units: its kind and ratings through the attackable base, the
// flag word and carrier the unit code uses, the release of its attackers when it falls, is captured
// or is deleted, and the firing-table code of its own shots.
#include "units/FiringTable.h"
#include "units/Unit.h"

#include "../battlefield/TerrainFixtures.h"
#include "UnitFixtures.h"
#include "foundation/BattleGlobals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The type flags go in after construction but before LoadStates, so the loading already sees the
// wanted type.
std::unique_ptr<CTerrain> BuiltInTarget(DWORD dwType, CPoint2i pt = CPoint2i(500, 500))
{
    auto p = std::make_unique<CTerrain>(TERRAIN_BUILT_IN_TYPE, 1, COrientation(), pt, CPoint2i(-1000, -1000));
    p->m_dwTypeFlags = dwType;
    p->LoadStates(nullptr, nullptr);
    return p;
}

// One unit targeting the object from the close list and one from the far list.
struct SAttackers
{
    // Members are built in declaration order and destroyed in reverse: owners must come first,
    // because the initializers of both units call it, and it then outlives them.
    SUnitOwners owners;
    std::unique_ptr<CUnit> pClose = owners.MakeUnit(1, 4);
    std::unique_ptr<CUnit> pFar = owners.MakeUnit(2, 6);

    explicit SAttackers(CAttackableObj* pTarget)
    {
        // The third argument picks the list: true puts the unit among the target's close
        // attackers, false among the far ones.
        pClose->m_Action.SetTargetObject(pClose.get(), pTarget, true, true);
        pFar->m_Action.SetTargetObject(pFar.get(), pTarget, false, true);
    }
    bool AreReleased() const
    {
        return pClose->m_Action.m_pTargetObject == nullptr && pFar->m_Action.m_pTargetObject == nullptr;
    }
};
} // namespace

TEST(TerrainAttackableTest, UnitsSeeATerrainObjectThroughTheAttackableBase)
{
    auto pLadder = BuiltInTarget(TERRAIN_LADDER | TERRAIN_STRUCTURE);
    CAttackableObj& object = *pLadder;
    EXPECT_TRUE(object.IsTerrain());
    EXPECT_FALSE(object.IsUnit());
    EXPECT_EQ(object.GetPosition(false), CPoint2i(500, 500));
    EXPECT_EQ(object.GetKindRating(), 50);
    EXPECT_EQ(object.GetStateRating(), 50);
    EXPECT_EQ(object.GetFlagWord() & CUnit::OBJECT_HELD, CUnit::OBJECT_HELD) << "a ladder is held by its carrier";
    EXPECT_EQ(object.GetHeightAt(CPoint2i(500, 500)),
              static_cast<CBattlefieldTerrain&>(*pLadder).GetHeightAt(CPoint2i(500, 500)));
    pLadder->SetState(3);
    EXPECT_EQ(object.GetStateRating(), 0);
    // The same structure without the ladder flag is not held, which ties the bit to TERRAIN_LADDER
    // and not to TERRAIN_STRUCTURE.
    EXPECT_EQ(BuiltInTarget(TERRAIN_STRUCTURE)->GetFlagWord() & CUnit::OBJECT_HELD, 0u);
}

TEST(TerrainAttackableTest, AUnitLettingGoOfTheObjectClearsItsCarrier)
{
    auto pLadder = BuiltInTarget(TERRAIN_LADDER);
    CTerrainTestUnit carrier(nullptr, 0, CPoint2i(500, 500));
    pLadder->AttachUnit(&carrier, 0);
    ASSERT_EQ(pLadder->m_pCarrier, &carrier);
    static_cast<CAttackableObj&>(*pLadder).SetCarrier(nullptr);
    EXPECT_EQ(pLadder->m_pCarrier, nullptr);
}

// A unit that takes up a ladder puts it back into its carried state, raised to the carrier's
// shoulder; any other object only learns its carrier.
TEST(TerrainAttackableTest, AUnitTakingUpALadderCarriesIt)
{
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(1, 4);
    auto pLadder = BuiltInTarget(TERRAIN_LADDER);
    // State 2 has a height other than 20, as the assertion makes sure, so the state 0 and height
    // 20 read later must come from SetCarrier.
    pLadder->SetState(2);
    ASSERT_NE(pLadder->GetObjectHeight(), 20);
    static_cast<CAttackableObj&>(*pLadder).SetCarrier(pUnit.get());
    EXPECT_EQ(pLadder->m_pCarrier, static_cast<CTerrainUnit*>(pUnit.get()));
    EXPECT_EQ(pLadder->m_nState, 0);
    EXPECT_EQ(pLadder->GetObjectHeight(), 20);

    auto pTower = BuiltInTarget(TERRAIN_TOWER);
    static_cast<CAttackableObj&>(*pTower).SetCarrier(pUnit.get());
    EXPECT_EQ(pTower->m_pCarrier, static_cast<CTerrainUnit*>(pUnit.get()));
    EXPECT_NE(pTower->GetObjectHeight(), 20);
}

TEST(TerrainAttackableTest, AnObjectReleasesItsAttackersOnlyWhenItFalls)
{
    auto pWall = BuiltInTarget(TERRAIN_TYPE_WALL_A);
    pWall->m_bDestructible = 1;
    // Ten hit points let the test stop one short: 10 - 9 = 1 keeps both attackers, and the next
    // point brings the wall to 0, where it falls and empties both lists.
    pWall->m_nHitPoints = 10;
    SAttackers attackers(pWall.get());
    ASSERT_EQ(pWall->m_lstCloseAttackers.GetCount(), 1);
    ASSERT_EQ(pWall->m_lstFarAttackers.GetCount(), 1);
    pWall->ApplyDamage(9, nullptr);
    EXPECT_EQ(pWall->m_lstCloseAttackers.GetCount(), 1);
    EXPECT_EQ(pWall->m_lstFarAttackers.GetCount(), 1);
    pWall->ApplyDamage(1, nullptr);
    EXPECT_TRUE(pWall->m_lstCloseAttackers.IsEmpty());
    EXPECT_TRUE(pWall->m_lstFarAttackers.IsEmpty());
    EXPECT_TRUE(attackers.AreReleased());
    // The release does more than clear the target pointer: the frame of the target's setting goes
    // to -1000 too.
    EXPECT_EQ(attackers.pClose->m_Action.m_nTargetSetFrame, -1000);
}

TEST(TerrainAttackableTest, ACapturedFlagReleasesItsAttackers)
{
    BATTLE_ResetGlobals();
    CTerrainTestArmy army(0);
    auto pFlag = std::make_unique<CFlag>(TERRAIN_BUILT_IN_TYPE, 0, CPoint2i(100, 100), &army);
    pFlag->m_dwTypeFlags = TERRAIN_BANNER;
    pFlag->LoadStates(nullptr, nullptr);
    pFlag->m_nHitPoints = 20;
    // The army's slot holds a plain pointer while pFlag keeps the ownership; the army is declared
    // first and so outlives the flag.
    army.m_apFlags[0] = pFlag.get();
    SAttackers attackers(pFlag.get());
    pFlag->ApplyDamage(19, nullptr);
    EXPECT_FALSE(attackers.AreReleased());
    pFlag->ApplyDamage(1, nullptr);
    EXPECT_TRUE(attackers.AreReleased());
    EXPECT_TRUE(pFlag->m_lstCloseAttackers.IsEmpty());
    EXPECT_TRUE(pFlag->m_lstFarAttackers.IsEmpty());
}

TEST(TerrainAttackableTest, ADeletedObjectLeavesNoUnitTargetingIt)
{
    auto pTower = BuiltInTarget(TERRAIN_TOWER);
    SAttackers attackers(pTower.get());
    // The units outlive the tower here, so its destruction has to clear their target pointers,
    // which would otherwise point at freed memory.
    pTower.reset();
    EXPECT_TRUE(attackers.AreReleased());
}

namespace
{
// The firing table is shared by all units and objects, so the fixture frees whatever an earlier
// test left, builds a table for the speeds 70 and 90, and frees it again afterwards. With the
// tower at (100, 100), a target at (300, 100) is 200 away.
class TerrainFiringCodeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CUnit::FreeFiringTables();
        CIntSet speeds;
        speeds.insert(70);
        speeds.insert(90);
        ASSERT_TRUE(CFiringTable::GetBattleTable().Build(speeds));
        m_pTower = BuiltInTarget(TERRAIN_TOWER, CPoint2i(100, 100));
        m_dOwnHeight = m_pTower->GetHeightAt(CPoint2i(100, 100));
    }
    void TearDown() override { CUnit::FreeFiringTables(); }

    // Slope in degrees from the tower's own height to dHeight, positive upwards; dDistance must
    // not be 0. A rise of 60 over 300 gives atan(0.2), about 11.3 degrees.
    double SlopeTo(double dHeight, double dDistance) const
    {
        return std::atan((dHeight - m_dOwnHeight) / dDistance) * 57.29577951308232;
    }

    SUnitOwners m_Owners;
    std::unique_ptr<CTerrain> m_pTower;
    double m_dOwnHeight = 0.0;
};
} // namespace

TEST_F(TerrainFiringCodeTest, ATargetCloserThanOneIsNoShotAndKeepsTheStoredHeight)
{
    // The -7 serves as a marker: a target at distance 0 has to be turned down before the tower's
    // height is written over it.
    m_pTower->SetStoredHeight(-7.0);
    EXPECT_EQ(m_pTower->GetFiringCode(CPoint2i(100, 100), nullptr, false), CFiringTable::NO_SHOT);
    EXPECT_EQ(m_pTower->GetStoredHeight(), -7.0);
}

TEST_F(TerrainFiringCodeTest, AimsThroughTheRowOfItsOwnShotSpeed)
{
    m_pTower->SetStoredHeight(-7.0);
    const int32_t nCode = m_pTower->GetFiringCode(CPoint2i(300, 100), nullptr, false);
    EXPECT_EQ(m_pTower->GetStoredHeight(), m_dOwnHeight);
    const double dSlope = SlopeTo(0.0, 200.0);
    // The indices are offsets: speed 90 - 70 = 20, slope + 45, so that a level shot uses 45, and
    // distance 200 - 10 = 190.
    EXPECT_EQ(nCode, CUnit::GetFiringTableEntry(20, static_cast<int32_t>(std::lround(dSlope)) + 45, 190));
    EXPECT_EQ(nCode, CFiringTable::GetBattleTable().GetAngle(90, 200.0, dSlope));

    auto pTarget = m_Owners.MakeUnit(1, 4, CPoint2i(100, 400));
    // With a target unit the slope runs to the unit's altitude; the call above, without one, aims
    // at height 0.
    pTarget->m_fAltitude = m_dOwnHeight + 60.0;
    EXPECT_EQ(m_pTower->GetFiringCode(CPoint2i(100, 400), pTarget.get(), false),
              CFiringTable::GetBattleTable().GetAngle(90, 300.0, SlopeTo(pTarget->m_fAltitude, 300.0)));
}

// The shooter's unit-type flag 0x10 (a mounted type) decides, not where the shooter stands.
TEST_F(TerrainFiringCodeTest, AMountedShooterOrADirectShotTakesFourTimesTheSlope)
{
    auto pMounted = m_Owners.MakeUnit(1, 1, CPoint2i(300, 100));
    ASSERT_TRUE(pMounted->GetUnitFlags() & CBattlefieldUnit::UNIT_FLAG_MOUNTED);
    struct SCase
    {
        double dRise;
        int32_t nCode;
    };
    // atan(10 / 200) x 4 = 11.4 degrees; atan(100 / 200) x 4 passes the 45 limit.
    for (const SCase& c : {SCase{10.0, 11}, SCase{100.0, 45}, SCase{-10.0, -11}})
    {
        // A fall of 10 mirrors the rise: -2.86 x 4 = -11.4 degrees, expected as -11 and not
        // rounded down to -12.
        pMounted->m_fAltitude = m_dOwnHeight + c.dRise;
        EXPECT_EQ(m_pTower->GetFiringCode(CPoint2i(300, 100), pMounted.get(), false), c.nCode) << c.dRise;
    }
    auto pOnWall = m_Owners.MakeUnit(2, 4, CPoint2i(300, 100));
    pOnWall->m_dwState |= CUnit::STATE_ON_WALL;
    pOnWall->m_fAltitude = m_dOwnHeight + 10.0;
    EXPECT_EQ(m_pTower->GetFiringCode(CPoint2i(300, 100), pOnWall.get(), false),
              CFiringTable::GetBattleTable().GetAngle(90, 200.0, SlopeTo(pOnWall->m_fAltitude, 200.0)))
        << "a foot soldier on a wall aims through the table";
    // Same unit, same point and same rise of 10 as before: setting the last argument is enough to
    // leave the table for the steeper rule.
    EXPECT_EQ(m_pTower->GetFiringCode(CPoint2i(300, 100), pOnWall.get(), true), 11);
}

TEST_F(TerrainFiringCodeTest, ATargetBeyondTheTableGetsItsFirstEntry)
{
    // The target is 1200 - 100 = 1100 away. Row 0 belongs to speed 70, so the result no longer
    // depends on the tower's own speed of 90.
    EXPECT_EQ(m_pTower->GetFiringCode(CPoint2i(1200, 100), nullptr, false), CUnit::GetFiringTableEntry(0, 0, 0));
}
