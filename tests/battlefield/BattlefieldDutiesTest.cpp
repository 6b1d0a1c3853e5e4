// The battlefield's duties in the step: fires feeding on and spreading to terrain objects and
// burning units, falling fires, water waves, swaying map objects, the close-to-enemies flags, and
// what a projectile meets on its line of flight.
#include "TerrainFixtures.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

namespace
{
class BattlefieldDutiesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Fresh globals and a fixed seed keep one test's state and random draws from changing the
        // next one's results.
        BATTLE_ResetGlobals();
        MATH_SeedRandomStream(0, 3);
        MakeOpenField(m_field, 200, 200);
    }

    // Builds a square object, 40 wide by default, and gives the same footprint to each of the five
    // states that exists, so that a change of state does not change where it stands.
    CTerrain* Place(DWORD dwType, CPoint2i pt, int32_t nHalf = 20)
    {
        // Numbering from the current object count gives each placed object its own id.
        auto* p = new CTerrain(TERRAIN_BUILT_IN_TYPE, 100 + m_field.GetTerrainObjects().GetCount(), COrientation(), pt,
                               CPoint2i(-1000, -1000));
        p->m_dwTypeFlags = dwType;
        p->LoadStates(nullptr, &m_field);
        for (int32_t i = 0; i < 5; ++i)
            if (p->GetStateAt(i))
                p->AddFootprintRect(CRect2i(pt.x - nHalf, pt.y - nHalf, pt.x + nHalf, pt.y + nHalf), i);
        // The footprint has to be complete by now, because the cells an object is entered in
        // follow from its bounds.
        m_field.AddTerrainObject(p);
        m_field.AddTerrainToCells(p);
        return p;
    }

    // The fires made here differ only in position, so differences in a result come from the
    // surroundings.
    CFireObj* Fire(CPoint2i pt)
    {
        return m_field.GetWeather().SpawnFire(1, pt, 1.0, 0.05, 0, 0, 1.0, 1.0, 0.2, nullptr, WEATHER_KIND_FIRE);
    }

    CTerrainTestUnit* AddUnit(int32_t nArmy, CPoint2i pt)
    {
        // Held by pointer so that a unit keeps its address when the vector grows; the cells and
        // the tests go on using it.
        m_units.push_back(std::make_unique<CTerrainTestUnit>(&m_field, nArmy, pt));
        m_units.back()->Enter();
        return m_units.back().get();
    }

    CBattlefield m_field;
    // Declared after the field, so the units are destroyed before the field they point to.
    std::vector<std::unique_ptr<CTerrainTestUnit>> m_units;
};
} // namespace

TEST_F(BattlefieldDutiesTest, AFireBurnsAsHardAsTheFireAroundIt)
{
    struct SCase
    {
        // Levels 2000 and 2001 lie on either side of a step in the rule: the size goes from 0.15
        // to 0.15125. At 3001 it is the level divided by 2142, about 1.401.
        int32_t nLevel;
        double dSize;
    };
    for (const SCase& c : {SCase{2000, 0.15}, SCase{2001, 0.15125}, SCase{3001, 3001 / 2142.0}})
    {
        // A field of its own for each case, hiding m_field, so that no object or fire of an
        // earlier case feeds this one. That is also why the object is built by hand: Place would
        // add it to m_field.
        CBattlefield field;
        MakeOpenField(field, 200, 200);
        auto* p = new CTerrain(TERRAIN_BUILT_IN_TYPE, 100, COrientation(), CPoint2i(1000, 1000), CPoint2i(0, 0));
        p->m_dwTypeFlags = TERRAIN_STRUCTURE;
        p->LoadStates(nullptr, &field);
        p->AddFootprintRect(CRect2i(990, 990, 1010, 1010), -1);
        field.AddTerrainObject(p);
        field.AddTerrainToCells(p);
        p->m_nFireLevel = c.nLevel;
        p->SetBurning(true);
        CFireObj* pFire =
            field.GetWeather().SpawnFire(1, CPoint2i(1000, 1000), 1.0, 0.05, 0, 0, 1.0, 1.0, 0.2, nullptr, 10);
        field.UpdateFires();
        // The tolerance is far below the 0.00125 between the first two cases, so they cannot pass
        // for each other.
        EXPECT_NEAR(pFire->m_dSize, c.dSize, 1e-4) << c.nLevel;
        EXPECT_TRUE(pFire->IsActive());
    }
}

TEST_F(BattlefieldDutiesTest, AFireAmongDestroyedObjectsGoesOut)
{
    CTerrain* p = Place(TERRAIN_STRUCTURE, CPoint2i(1000, 1000));
    p->m_nHitPoints = 0;
    p->m_nState = 3;
    // The same level feeds a fire in the spreading test below; here the object has no hit points
    // left, and the fire goes out in one update.
    p->m_nFireLevel = 5000;
    CFireObj* pFire = Fire(CPoint2i(1000, 1000));
    m_field.UpdateFires();
    EXPECT_FALSE(pFire->IsActive());
}

TEST_F(BattlefieldDutiesTest, AFedFireSpreadsDownwindAndBurnsUnits)
{
    CTerrain* pSource = Place(TERRAIN_STRUCTURE, CPoint2i(1000, 1000));
    pSource->m_nFireLevel = 5000;
    pSource->SetBurning(true);
    // The half side of 5 keeps the footprints small and apart: this one spans 1085 to 1095 in x,
    // well clear of the source's 980 to 1020.
    CTerrain* pNear = Place(TERRAIN_STRUCTURE, CPoint2i(1090, 1000), 5);
    CTerrain* pDownwind = Place(TERRAIN_STRUCTURE, CPoint2i(1150, 1000), 5);
    CTerrain* pUpwind = Place(TERRAIN_STRUCTURE, CPoint2i(850, 1000), 5);
    CTerrainTestUnit* pUnit = AddUnit(0, CPoint2i(1050, 1050));
    // The gust blows towards larger x, which makes 1150 downwind and 850 upwind at the same
    // distance of 150 from the fire.
    m_field.GetWeather().m_Current.m_ptGust = CPoint2i(10, 0);
    Fire(CPoint2i(1000, 1000));
    m_field.UpdateFires();
    EXPECT_TRUE(pNear->IsBurning());
    EXPECT_EQ(pNear->GetFireLevel(), 1000) << "lit from -1 by 1001; a burning object gains nothing downwind";
    // 250 x 0.02 = 5, added to the unlit level of -1, gives 4.
    EXPECT_EQ(pDownwind->GetFireLevel(), 4) << "250 x 0.02 from -1";
    EXPECT_EQ(pUpwind->GetFireLevel(), -1);
    EXPECT_EQ(pUnit->m_nBurn, 2);
    EXPECT_EQ(pUnit->m_nFireCalls, 1);
}

TEST_F(BattlefieldDutiesTest, AFallingFireSparesFireproofUnitsAndSettlesOnTheGround)
{
    CTerrainTestUnit* pPlain = AddUnit(0, CPoint2i(1000, 1000));
    CTerrainTestUnit* pProof = AddUnit(1, CPoint2i(1010, 1000));
    // The flag that makes a unit fireproof; both units stand within 10 of the fire, and only this
    // one is passed over.
    pProof->m_dwUnitFlags = 0x20;
    const float velocity[3] = {2.0f, 30.0f, 0.0f};
    CFireObj* pFire =
        m_field.GetWeather().SpawnFire(1, CPoint2i(1000, 1000), 1.0, 0.5, 0, 0, 1.0, 1.0, 0.2, velocity, 11);
    // Raised after the spawn so that the first step finds the fire well above the flat ground.
    pFire->m_dHeight = 200.0;
    m_field.UpdateFallingFires();
    EXPECT_EQ(pPlain->m_nFireCalls, 1);
    EXPECT_EQ(pProof->m_nFireCalls, 0);
    // One step adds the first velocity component to x, 1000 + 2; the second component, 30, leaves
    // the y on the map alone.
    EXPECT_EQ(pFire->m_ptPosition, CPoint2i(1002, 1000)) << "high up, it drifts";
    for (int32_t i = 0; i < 10; ++i)
        m_field.UpdateFallingFires();
    EXPECT_FALSE(pFire->IsActive()) << "on the ground it fades out";
}

TEST_F(BattlefieldDutiesTest, SwayingMapObjectsLeanBackTowardsCalm)
{
    CTerrain* pTree = Place(TERRAIN_MAP_OBJECT, CPoint2i(1000, 1000));
    m_field.FinalizeTerrain();
    pTree->m_fTilt = 2.0f;
    // The wind has no x part, so the tilt has nothing to hold it and must return to exactly 0,
    // while the y part builds up a roll that stays within 30.
    m_field.GetWeather().m_Current.m_ptWind = CPoint2i(0, 3);
    for (int32_t i = 0; i < 200; ++i)
        m_field.SwayMapObjects();
    EXPECT_EQ(pTree->m_fTilt, 0.0f);
    EXPECT_GT(pTree->m_fRoll, 0.0f);
    EXPECT_LE(pTree->m_fRoll, 30.0f);
}

TEST_F(BattlefieldDutiesTest, TheCloseToEnemiesFlagFollowsEngagementAndThreat)
{
    CTerrainTestUnit engaged(&m_field, 0, CPoint2i(0, 0));
    engaged.m_bEngaged = true;
    CTerrainTestUnit threatened(&m_field, 0, CPoint2i(0, 0));
    // The threat limit lies between 0.01 and 0.02, so these two units bracket it.
    threatened.m_fThreat = 0.02f;
    CTerrainTestUnit calm(&m_field, 0, CPoint2i(0, 0));
    calm.m_fThreat = 0.01f;
    // Set beforehand to show that the update also clears the flag, not just sets it.
    calm.m_bClose = true;
    // Reports units that live on the test's stack, so the update reaches them through the army and
    // none has to be entered in the cells.
    struct SMembers : CTerrainTestArmy
    {
        using CTerrainTestArmy::CTerrainTestArmy;
        std::vector<CBattlefieldUnit*> units;
        void CollectMembers(std::vector<CDivision*>&, std::vector<CBattalion*>&,
                            std::vector<CBattlefieldUnit*>& out) const override
        {
            out.insert(out.end(), units.begin(), units.end());
        }
    };
    auto* pMembers = new SMembers(0);
    pMembers->units = {&engaged, &threatened, &calm};
    m_field.AddArmy(pMembers);
    m_field.UpdateUnitCloseToEnemiesFlags();
    EXPECT_TRUE(engaged.m_bClose);
    EXPECT_TRUE(threatened.m_bClose);
    EXPECT_FALSE(calm.m_bClose);
}

TEST_F(BattlefieldDutiesTest, AProjectileTestsEveryThirdUnitFromItsStartAndNotItsTarget)
{
    // Covers x from 1008 to 1012, just past the last tested point at 1006.
    CTerrainTestUnit* pAtTarget = AddUnit(1, CPoint2i(1010, 1000));
    EXPECT_EQ(m_field.TraceProjectile(CPoint2i(1000, 1000), CPoint2i(1002, 1000), nullptr, 0.0, nullptr, 0).m_pUnit,
              nullptr)
        << "2 units: no point is tested";
    int32_t bPassed = 0;
    const CProjectileHit miss =
        m_field.TraceProjectile(CPoint2i(1000, 1000), CPoint2i(1010, 1000), nullptr, 0.0, &bPassed, 0);
    EXPECT_EQ(miss.m_pUnit, nullptr) << "the last point tested lies 6 units along";
    pAtTarget->m_pt = CPoint2i(1008, 1000);
    // Entering again refreshes the stored rectangle to 1006-1010; assigning the position alone
    // would leave the old one in place.
    pAtTarget->Enter();
    const CProjectileHit hit =
        m_field.TraceProjectile(CPoint2i(1000, 1000), CPoint2i(1010, 1000), nullptr, 0.0, &bPassed, 0);
    EXPECT_EQ(hit.m_pUnit, pAtTarget) << "its rectangle reaches back to 1006";
}

TEST_F(BattlefieldDutiesTest, AWaveThatLeavesTheAreaComesBackAtTheOtherEdge)
{
    CTerrain* pWater = Place(TERRAIN_PLATFORM, CPoint2i(500, 500));
    const CPoint2i aPath[3] = {CPoint2i(100, 300), CPoint2i(1900, 400), CPoint2i(2100, 450)};
    for (const CPoint2i& pt : aPath)
    {
        CWaterWave point;
        point.m_ptPosition = pt;
        pWater->m_WaveList3.AddTail(point);
    }
    m_field.FinalizeTerrain();
    // Without a bounding rectangle the whole world is the area, so the expected edges are read
    // from the field and not written as numbers.
    const CRect2i area = m_field.GetBoundingRect() != CRect2i() ? m_field.GetBoundingRect() : m_field.GetWorldRect();
    CWaterWaveObj* pWave = m_field.GetWeather().SpawnWaterWave(1, CPoint2i(area.right + 1, 420), 1.0, 1.0, 0, 0, 1.0,
                                                               1.0, 0.2, nullptr, 1, 90.0f, 5.0);
    // Aims at the third point, (2100, 450), so the wave is heading out over the right edge when it
    // is moved.
    pWave->m_nTargetIndex = 2;
    EXPECT_EQ(m_field.MoveWaterWaves(), 1);
    EXPECT_EQ(pWave->m_ptPosition.x, area.left);
    // A negative index would name no point, so the test stops here before looking the point up.
    ASSERT_GE(pWave->m_nTargetIndex, 0);
    // The wave does not keep its y of 420: it re-enters level with the path point it now heads
    // for.
    EXPECT_EQ(pWave->m_ptPosition.y, pWater->m_WaveList3.GetAt(pWave->m_nTargetIndex)->m_ptPosition.y);
}
