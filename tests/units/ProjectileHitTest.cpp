/*
 * Checks what a projectile does when its trace meets a unit or terrain, and how the projectile
 * list shares its shots with the units that fired them. The hit tests put an object into the
 * fixture field, call TestHit and look at the result, the unit's hit counter or the burn amount.
 * Where chance decides, a test seeds the random stream, makes the expected draws itself, seeds it
 * again and lets the shots use the same numbers. The list owns the projectiles, while a unit holds
 * a plain pointer that must be cleared when either side goes away.
 */
#include "units/Projectile.h"
#include "units/ProjectileList.h"

#include "ProjectileFieldFixture.h"
#include "UnitFixtures.h"

#include "battlefield/BattlefieldTerrain.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"
#include "units/UnitActionCodes.h"

#include <gtest/gtest.h>

namespace
{
// A terrain object of the given type bits; nothing else of it is read here.
class CBurnableTerrain : public CBattlefieldTerrain
{
public:
    explicit CBurnableTerrain(DWORD dwType) : m_dwType(dwType) {}
    // The one answer that matters to these tests, since the bits decide whether the object can
    // burn. The other overrides return neutral values.
    DWORD GetTypeBits() const override { return m_dwType; }
    int32_t GetCurrentState() const override { return 0; }
    void GetFootprintRects(CRect2iList*, int32_t, int32_t) const override {}
    const CRect2iList& GetWalkwayRects() const override { return m_Walkways; }
    bool IsGateRoof() const override { return false; }
    bool IsClosedGate() const override { return false; }
    bool IsSiegeStructure() const override { return false; }
    bool BlocksLines() const override { return false; }
    bool IsOriented() const override { return false; }
    COrientation GetFacing() const override { return COrientation(); }
    CPoint2i GetPosition() const override { return CPoint2i(0, 0); }
    double GetHeightAt(const CPoint2i&) const override { return 0.0; }
    int32_t GetObjectHeight() const override { return 0; }
    double GetTopHeight() const override { return 0.0; }
    CPoint2i GetDefensePoint() const override { return CPoint2i(0, 0); }
    void SetDefensePoint(const CPoint2i&) override {}
    CPt2iList& GetDefensePointList() override { return m_Points; }
    const char* GetRecordName() const override { return ""; }
    bool GetWaveListExtent(int32_t, CRect2i*) const override { return false; }
    bool FootprintsOverlap(const CBattlefieldTerrain&) const override { return false; }

private:
    DWORD m_dwType;
    // The two lists exist because their getters return references and so need an object that
    // outlives the call.
    CRect2iList m_Walkways;
    CPt2iList m_Points;
};

class ProjectileHitTest : public ::testing::Test
{
protected:
    // Both owners are built alike, so the army index of 1 is what sets the enemies apart from the
    // friends.
    ProjectileHitTest() : m_Friends(9, 1, 1), m_Enemies(9, 1, 1) { m_Enemies.army.m_nIndex = 1; }

    CProjectile Shot(CUnit* pShooter, CBattlefieldTerrain* pTerrain = nullptr)
    {
        return CProjectile(CProjectile::KIND_ARROW, 5.0, 135.0, 10, 42, CPoint2i(1, 0), CPoint2i(100, 100), pShooter,
                           pTerrain);
    }
    // How many of the shots at the unit hit it.
    int32_t CountHits(CUnit* pShooter, CUnit* pTarget, int32_t nShots, bool bCheckFriends = true)
    {
        m_Field.m_Meet.m_pUnit = pTarget;
        int32_t nHits = 0;
        for (int32_t i = 0; i < nShots; ++i)
        {
            // A hit ends the flight, so each try needs a new projectile.
            CProjectile shot = Shot(pShooter);
            nHits += shot.TestHit(m_Field, bCheckFriends);
        }
        return nHits;
    }

    SUnitOwners m_Friends;
    SUnitOwners m_Enemies;
    CFixtureProjectileField m_Field;
};
} // namespace

TEST_F(ProjectileHitTest, NothingMetFliesOn)
{
    auto pArcher = m_Friends.MakeUnit(3, 6);
    CProjectile shot = Shot(pArcher.get());
    EXPECT_FALSE(shot.TestHit(m_Field, true));
    EXPECT_TRUE(shot.m_bInFlight);
    // Mode 1 belongs to this shooter's type. The trace is made and recorded even though it meets
    // nothing.
    EXPECT_EQ(m_Field.m_nLastMode, 1);
    EXPECT_EQ(m_Field.m_pLastShooter, pArcher.get());
}

TEST_F(ProjectileHitTest, TraceModeFollowsTheShooter)
{
    auto pArcher = m_Friends.MakeUnit(3, 6);
    auto pGunner = m_Friends.MakeUnit(4, 9);
    auto pFoot = m_Friends.MakeUnit(5, 4);
    CBurnableTerrain tower(0);
    // The mode depends on the type given to MakeUnit: 6 traces in mode 1, 9 in mode 2 and 4 in
    // mode 0. A shot from terrain has no unit to ask and also uses mode 0.
    const struct
    {
        CUnit* pShooter;
        CBattlefieldTerrain* pTerrain;
        int32_t nMode;
    } aCases[] = {
        {pArcher.get(), nullptr, 1}, {pGunner.get(), nullptr, 2}, {pFoot.get(), nullptr, 0}, {nullptr, &tower, 0}};
    for (const auto& c : aCases)
    {
        CProjectile shot = Shot(c.pShooter, c.pTerrain);
        shot.TestHit(m_Field, true);
        EXPECT_EQ(m_Field.m_nLastMode, c.nMode);
    }
}

TEST_F(ProjectileHitTest, InDarknessNoUnitIsHitButTerrainStillStopsTheShot)
{
    auto pArcher = m_Friends.MakeUnit(3, 6);
    auto pEnemy = m_Enemies.MakeUnit(3, 4);
    // At light 0 none of the 500 shots may count. The unit's own counter is checked as well, so a
    // hit that was recorded but not returned would also be found.
    m_Field.m_nLight = 0;
    MATH_SeedRandomStream(0, 4711);
    EXPECT_EQ(CountHits(pArcher.get(), pEnemy.get(), 500), 0);
    EXPECT_EQ(pEnemy->GetProjectileHits(), 0);

    CBurnableTerrain wall(CBattlefieldTerrain::TYPE_WALLS);
    // Replaces the whole meeting, because CountHits left the enemy in it.
    m_Field.m_Meet = CProjectileMeet{&wall, nullptr};
    CProjectile shot = Shot(pArcher.get());
    EXPECT_TRUE(shot.TestHit(m_Field, true));
    EXPECT_FALSE(shot.m_bInFlight);
}

TEST_F(ProjectileHitTest, InFullLightAnEnemyIsAlmostAlwaysHit)
{
    // Only a draw of 100 misses at light 100.
    auto pArcher = m_Friends.MakeUnit(3, 6);
    auto pEnemy = m_Enemies.MakeUnit(3, 4);
    // The unit survives every hit and does not answer the shooter: each hit makes one more draw,
    // the unit's own chance of taking damage.
    pEnemy->m_nHealth = 1000000;
    pEnemy->m_dwState = CUnit::STATE_FALLS;
    // The loop below copies the order of draws in TestHit: one from 1 to 100 for the hit, and
    // after a hit another from 0 to 100. With one draw more or fewer on either side, all later
    // shots would see shifted numbers, so a change to the draws in TestHit has to be repeated
    // here.
    MATH_SeedRandomStream(0, 99);
    int32_t nExpected = 0;
    for (int32_t i = 0; i < 400; ++i)
        if (MATH_RandomInRange(1, 100, 0, "", 0) < 100)
        {
            ++nExpected;
            MATH_RandomInRange(0, 100, 0, "", 0);
        }
    MATH_SeedRandomStream(0, 99);
    EXPECT_EQ(CountHits(pArcher.get(), pEnemy.get(), 400), nExpected);
    EXPECT_EQ(pEnemy->GetProjectileHits(), nExpected);
    EXPECT_EQ(pEnemy->m_nLastHitStrength, 42);
    // At a chance of 99 in 100, about 396 of the 400 shots hit. The bound shows that the expected
    // count itself is plausible.
    EXPECT_GT(nExpected, 380);
}

TEST_F(ProjectileHitTest, AFriendInMeleeIsHitOnlyOnASecondDrawOfSixtyOrMore)
{
    auto pArcher = m_Friends.MakeUnit(3, 6);
    auto pFriend = m_Friends.MakeUnit(4, 4);
    pFriend->SetActionType(ACTION_MELEE);
    ASSERT_EQ(pFriend->GetActionType(), ACTION_MELEE);
    // A hit makes one more draw, the unit's own chance of taking damage; the falling friend does not
    // answer the shooter.
    pFriend->m_dwState = CUnit::STATE_FALLS;
    MATH_SeedRandomStream(0, 321);
    int32_t nExpected = 0;
    for (int32_t i = 0; i < 400; ++i)
        if (MATH_RandomInRange(1, 100, 0, "", 0) < 100 && MATH_RandomInRange(1, 100, 0, "", 0) >= 100 / 2 + 10)
        {
            ++nExpected;
            MATH_RandomInRange(0, 100, 0, "", 0);
        }
    MATH_SeedRandomStream(0, 321);
    EXPECT_EQ(CountHits(pArcher.get(), pFriend.get(), 400), nExpected);
    EXPECT_GT(nExpected, 100);
    EXPECT_LT(nExpected, 250);
}

TEST_F(ProjectileHitTest, FriendsOutOfMeleeLeadersAndShootersAreNeverHit)
{
    auto pArcher = m_Friends.MakeUnit(3, 6);
    auto pIdle = m_Friends.MakeUnit(4, 4);
    auto pLeader = m_Friends.MakeUnit(0, 4);
    auto pFriendlyArcher = m_Friends.MakeUnit(5, 6);
    // Leader and archer are put into melee so that this state cannot be the reason they are
    // spared. The first unit is left out of melee and is spared for that.
    pLeader->SetActionType(ACTION_MELEE);
    pFriendlyArcher->SetActionType(ACTION_MELEE);
    for (CUnit* pFriend : {pIdle.get(), pLeader.get(), pFriendlyArcher.get()})
        EXPECT_EQ(CountHits(pArcher.get(), pFriend, 200), 0);
    // Without the friend test they count as anyone else.
    EXPECT_GT(CountHits(pArcher.get(), pIdle.get(), 200, false), 190);
}

TEST_F(ProjectileHitTest, ATerrainShootersAlliesAreSparedEvenWithoutTheFriendTest)
{
    CBurnableTerrain tower(0);
    auto pUnit = m_Friends.MakeUnit(4, 4);
    m_Field.m_Meet.m_pUnit = pUnit.get();
    m_Field.m_bTerrainAlly = true;
    CProjectile shot = Shot(nullptr, &tower);
    // The refused hit leaves the shot in flight, which is why the same projectile can be tested
    // again below.
    EXPECT_FALSE(shot.TestHit(m_Field, false));
    m_Field.m_bTerrainAlly = false;
    // With a random start, about one shot in a hundred would miss and fail the test; the seed
    // fixes the draw.
    MATH_SeedRandomStream(0, 5);
    EXPECT_TRUE(shot.TestHit(m_Field, false));
    EXPECT_EQ(pUnit->GetProjectileHits(), 1);
}

TEST_F(ProjectileHitTest, BurnableObjectsCatchFireOnlyInTheEditionsOfBurningShots)
{
    CBurnableTerrain house(0x2);
    CBurnableTerrain rock(0x1);
    // Fire needs both an edition that has burning shots and the right type bit: the house with 0x2
    // burns under two of the edition values, while the rock with 0x1 does not burn even under one
    // of those.
    const struct
    {
        DWORD dwEditions;
        CBattlefieldTerrain* pTerrain;
        int32_t nBurn;
    } aCases[] = {
        {0x100000, &house, 1}, {0x400000, &house, 1}, {0x0, &house, 0}, {0x2000000, &house, 0}, {0x100000, &rock, 0}};
    for (const auto& c : aCases)
    {
        // The scope and the field live for one case, so neither the edition nor the burn amount
        // carries over to the next.
        CEditionScope editions(c.dwEditions);
        CFixtureProjectileField field;
        field.m_Meet.m_pTerrain = c.pTerrain;
        CProjectile shot = Shot(nullptr);
        // Terrain stops the shot in each case, whether it catches fire or not.
        EXPECT_TRUE(shot.TestHit(field, true));
        EXPECT_EQ(field.m_nBurn, c.nBurn) << std::hex << c.dwEditions;
    }
}

TEST(ProjectileListTest, EndedProjectilesAreDeletedAndTheirShootersHandlesCleared)
{
    SUnitOwners owners;
    auto pArcher = owners.MakeUnit(3, 6);
    auto pOther = owners.MakeUnit(4, 6);
    CFixtureProjectileField field;
    CProjectileList list;
    // The list takes ownership and returns a plain pointer, which the unit then keeps as its
    // handle.
    auto fire = [&](CUnit* pShooter, double dHeight)
    {
        CProjectile* pShot = list.Add(std::make_unique<CProjectile>(CProjectile::KIND_ARROW, dHeight, 100.0, 0, 1,
                                                                    CPoint2i(1, 0), CPoint2i(0, 0), pShooter, nullptr));
        pShooter->KeepProjectile(pShot);
        return pShot;
    };
    CProjectile* pFirst = fire(pArcher.get(), 100.0);
    // From 0.5, the first step leaves the height unchanged because a level shot starts with no
    // vertical speed. The second takes off 2.943 and brings it to -2.443, below the ground at 0.
    // The shot from 100 is then still at 97.057.
    CProjectile* pLow = fire(pOther.get(), 0.5);
    ASSERT_EQ(list.GetCount(), 2);
    // The low shot lands at its second step (its height falls below the ground).
    list.StepAll(field);
    list.StepAll(field);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0), pFirst);
    // The list deleted the low shot, so a handle left in the unit would dangle; pLow must not be
    // followed from here on either.
    EXPECT_EQ(pOther->GetProjectile(), nullptr);
    EXPECT_EQ(pArcher->GetProjectile(), pFirst);
    (void)pLow;

    // Firing again ends the unit's previous shot: the list removes it at the next step.
    CProjectile* pSecond = fire(pArcher.get(), 100.0);
    // Reading pFirst is still valid here, because KeepProjectile just ends the old shot and cuts
    // its link to the unit. The list deletes it in the next StepAll.
    EXPECT_FALSE(pFirst->IsInFlight());
    EXPECT_EQ(pFirst->GetShooter(), nullptr);
    list.StepAll(field);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0), pSecond);
    // The removed shot no longer knew its shooter, so its removal did not clear the handle that
    // now belongs to the second shot.
    EXPECT_EQ(pArcher->GetProjectile(), pSecond);

    // A unit that leaves lets its shot fly on without it.
    pArcher->ReleaseProjectile();
    EXPECT_EQ(pSecond->GetShooter(), nullptr);
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(ProjectileListTest, ABattlesUnitsAndProjectilesAreBuiltAndReleasedTwice)
{
    // Run under the address sanitizer this shows that nothing leaks and nothing is freed twice.
    for (int32_t nBattle = 0; nBattle < 2; ++nBattle)
    {
        // Declared before the units and the list, so the owners are destroyed after them.
        SUnitOwners owners;
        std::vector<std::unique_ptr<CUnit>> units;
        for (int32_t i = 0; i < 20; ++i)
            units.push_back(owners.MakeUnit(i, i % 2 ? 6 : 9, CPoint2i(10 * i, 50)));
        // The firing tables belong to the class, not to one unit, so a second build is refused
        // while they exist. Without the matching FreeFiringTables below, the next battle would
        // fail at this ASSERT.
        ASSERT_TRUE(CUnit::BuildFiringTables());
        EXPECT_FALSE(CUnit::BuildFiringTables());
        CFixtureProjectileField field;
        CProjectileList list;
        for (auto& pUnit : units)
            pUnit->KeepProjectile(
                list.Add(std::make_unique<CProjectile>(CProjectile::KIND_ARROW, 20.0, pUnit->m_nShotSpeed, 30, 1,
                                                       CPoint2i(0, 1), pUnit->GetPosition(), pUnit.get(), nullptr)));
        list.StepAll(field);
        // The units go first; their shots stay with the list, which deletes them.
        for (auto& pUnit : units)
            pUnit->ReleaseProjectile();
        // Each unit has let go of its shot by now, so the list can step the remaining projectiles
        // without reaching for a deleted shooter.
        units.clear();
        list.StepAll(field);
        EXPECT_TRUE(CUnit::FreeFiringTables());
        EXPECT_FALSE(CUnit::FreeFiringTables());
    }
}

TEST(ProjectileListTest, ADeletedShooterLeavesItsShotFlyingWithoutIt)
{
    SUnitOwners owners;
    auto pArcher = owners.MakeUnit(3, 6);
    CProjectileList list;
    CProjectile* pShot = list.Add(std::make_unique<CProjectile>(
        CProjectile::KIND_ARROW, 50.0, 100.0, 0, 1, CPoint2i(1, 0), CPoint2i(0, 0), pArcher.get(), nullptr));
    pArcher->KeepProjectile(pShot);
    // Unlike the test before, nothing calls ReleaseProjectile first: destroying the unit has to
    // clear the shot's pointer to it by itself.
    pArcher.reset();
    EXPECT_EQ(pShot->GetShooter(), nullptr);
    CFixtureProjectileField field;
    list.StepAll(field);
    // The height is still 50 after one step over ground at 0, so the shot must not have been
    // removed.
    EXPECT_EQ(list.GetCount(), 1);
}
