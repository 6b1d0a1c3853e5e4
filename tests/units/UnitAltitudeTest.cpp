/*
 * Checks the altitude that UpdateAltitude gives a unit, which depends on its state flags, the
 * terrain under it and the edition switches in force. A unit may keep its altitude, fall step by
 * step, stand on a wall's walkway, or be placed by the water and land rules. Terrain is added to
 * the field and finalized before the first update, since the update looks up walls and water
 * there. The water level is kept in the field and shared by its units.
 */
#include "units/Unit.h"

#include "battlefield/BattlefieldFixtures.h"
#include "support/EditionScope.h"
#include "units/UnitFixtures.h"

#include <gtest/gtest.h>

namespace
{
// Used together with the Yarv flag: it decides whether a unit leaving a structure high up is held
// there or put on the ground.
constexpr DWORD EDITION_FLAG_GATE_ROOFS = 0x8000;

// A unit standing at a point of an open 20 x 20 field whose altitude is to be computed afresh.
struct SAltitudeField
{
    SAltitudeField() { MakeOpenField(field, 20, 20); }

    std::unique_ptr<CUnit> MakeUnit(CPoint2i pt)
    {
        auto pUnit = owners.MakeUnit(2, 3, pt, &field);
        // This flag makes UpdateAltitude work out the altitude again. The tests raise it once more
        // before they update the same unit under other edition flags.
        pUnit->m_bOnStructure = true;
        return pUnit;
    }

    CBattlefield field;
    SUnitOwners owners;
};
} // namespace

TEST(UnitAltitude, AStillUnitKeepsItsAltitude)
{
    SAltitudeField fixture;
    auto pUnit = fixture.MakeUnit(CPoint2i(50, 50));
    pUnit->m_bOnStructure = false;
    // The open field's ground is at 0, so a recomputed altitude could not stay at 33.
    pUnit->m_fGroundAltitude = 33.0;
    pUnit->m_fAltitude = 33.0;
    pUnit->UpdateAltitude();
    EXPECT_DOUBLE_EQ(pUnit->m_fAltitude, 33.0);
    EXPECT_DOUBLE_EQ(pUnit->m_fGroundAltitude, 33.0);
    fixture.field.SetOffset(CPoint2i(5, -7));
    EXPECT_EQ(pUnit->GetPosition(true), CPoint2i(55, 43));
    EXPECT_EQ(pUnit->GetPosition(false), CPoint2i(50, 50));
}

TEST(UnitAltitude, AFallingUnitSpeedsUpAndLandsBelowTheGround)
{
    SAltitudeField fixture;
    auto pUnit = fixture.MakeUnit(CPoint2i(50, 50));
    pUnit->m_dwState = CUnit::STATE_FALLS | CUnit::STATE_ON_WALL;
    pUnit->m_fAltitude = 20.0;
    pUnit->UpdateAltitude();
    // Each update first adds -0.5886 to the speed and then the speed to the altitude. After n
    // updates the unit has dropped 0.5886 x n(n + 1) / 2: 16.5 after seven, still above the
    // ground, and 21.2 after eight, past it. That gives the 8 updates expected below, where the
    // altitude is then set to -2 instead of the computed -1.2.
    EXPECT_NEAR(pUnit->m_fVerticalSpeed, -0.5886, 1e-12);
    EXPECT_NEAR(pUnit->m_fAltitude, 20.0 - 0.5886, 1e-12);
    EXPECT_FALSE(pUnit->m_dwState & CUnit::STATE_ON_WALL);
    pUnit->UpdateAltitude();
    EXPECT_NEAR(pUnit->m_fVerticalSpeed, -1.1772, 1e-12);
    EXPECT_NEAR(pUnit->m_fAltitude, 20.0 - 0.5886 - 1.1772, 1e-12);
    EXPECT_EQ(pUnit->m_nAltitudeState, 24);
    int32_t nUpdates = 2;
    // The limit of 100 ends the loop even if the unit never lands.
    while ((pUnit->m_dwState & CUnit::STATE_FALLS) && nUpdates < 100)
    {
        pUnit->UpdateAltitude();
        ++nUpdates;
    }
    EXPECT_EQ(nUpdates, 8);
    EXPECT_DOUBLE_EQ(pUnit->m_fAltitude, -2.0);
}

TEST(UnitAltitude, AUnitOnAWallStandsOnItsWalkway)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    SAltitudeField fixture;
    auto pWall = std::make_unique<CTestTerrain>(0x4000000, CRect2i(40, 40, 60, 50));
    // The unit's point (50, 52) lies on this walkway but outside the wall's own rectangle, which
    // ends at 50, so the wall can be found by its walkway alone.
    pWall->m_walkways.AddTail(CRect2i(40, 50, 60, 55));
    pWall->m_dHeightAt = 120.0;
    AddTerrain(fixture.field, std::move(pWall));
    fixture.field.FinalizeTerrain();

    auto pUnit = fixture.MakeUnit(CPoint2i(50, 52));
    pUnit->m_dwTerrainFlags = CUnit::TERRAIN_WALL;
    pUnit->m_dwState = CUnit::STATE_ON_RAISED;
    pUnit->UpdateAltitude();
    EXPECT_DOUBLE_EQ(pUnit->m_fAltitude, 120.0);
    // The whole word is compared: the raised state must be gone, not merely joined by the wall
    // state.
    EXPECT_EQ(pUnit->m_dwState, CUnit::STATE_ON_WALL);

    // Off the walkway the wall is not found: water and land decide (no water object: the ground).
    auto pBeside = fixture.MakeUnit(CPoint2i(150, 150));
    pBeside->m_dwTerrainFlags = CUnit::TERRAIN_WALL;
    pBeside->m_dwState = CUnit::STATE_ON_WALL;
    pBeside->UpdateAltitude();
    EXPECT_DOUBLE_EQ(pBeside->m_fAltitude, 0.0);
    EXPECT_TRUE(pBeside->IsInWater());

    // The Bexa edition places a unit on a wall by the water and land rules.
    CEditionScope bexa(EDITION_FLAG_BEXA);
    pUnit->m_bOnStructure = true;
    pUnit->UpdateAltitude();
    EXPECT_DOUBLE_EQ(pUnit->m_fAltitude, 0.0);
    EXPECT_TRUE(pUnit->IsInWater());
}

TEST(UnitAltitude, WaterLevelComesFromTheFirstWaterObjectOnce)
{
    CEditionScope bexa(EDITION_FLAG_BEXA);
    SAltitudeField fixture;
    auto pWater = std::make_unique<CTestTerrain>(CBattlefieldTerrain::TYPE_PLATFORM, CRect2i(0, 0, 100, 100));
    pWater->m_dTopHeight = 10.0;
    pWater->m_dHeightAt = 4.0;
    // The field takes over the water object; p stays as a plain pointer, so its height can be
    // changed after the level has been read.
    CTestTerrain* p = AddTerrain(fixture.field, std::move(pWater));
    fixture.field.FinalizeTerrain();

    auto pUnit = fixture.MakeUnit(CPoint2i(50, 50));
    pUnit->UpdateAltitude();
    EXPECT_TRUE(pUnit->IsInWater());
    EXPECT_DOUBLE_EQ(pUnit->m_fAltitude, 4.0);
    EXPECT_DOUBLE_EQ(fixture.field.m_dSharedHeight, 10.0);
    // The cached level serves every unit afterwards.
    p->m_dTopHeight = -50.0;
    auto pOther = fixture.MakeUnit(CPoint2i(60, 60));
    pOther->UpdateAltitude();
    EXPECT_TRUE(pOther->IsInWater());
    // Reading the object again would have given -50 here.
    EXPECT_DOUBLE_EQ(fixture.field.m_dSharedHeight, 10.0);
}

TEST(UnitAltitude, LeavingAStructureStepsDownOrIsHeldUp)
{
    CEditionScope yarv(EDITION_FLAG_YARV | EDITION_FLAG_GATE_ROOFS);
    SAltitudeField fixture;
    auto pLow = fixture.MakeUnit(CPoint2i(50, 50));
    pLow->m_dwState = CUnit::STATE_ON_WALL;
    pLow->m_fAltitude = 50.0;
    pLow->UpdateAltitude();
    EXPECT_FALSE(pLow->IsInWater());
    EXPECT_DOUBLE_EQ(pLow->m_fAltitude, 0.0);
    EXPECT_EQ(pLow->m_dwState, 0u);

    auto pHigh = fixture.MakeUnit(CPoint2i(50, 50));
    pHigh->m_dwState = CUnit::STATE_ON_RAISED;
    // The low unit came from 50 and went down to 0; this one starts at 100 in the raised state and
    // goes up by 48 instead.
    pHigh->m_fAltitude = 100.0;
    pHigh->UpdateAltitude();
    EXPECT_DOUBLE_EQ(pHigh->m_fAltitude, 148.0);
    EXPECT_TRUE(pHigh->m_dwState & CUnit::STATE_ON_WALL);

    // Without the gate-roof switch a unit on land stands on the ground.
    CEditionScope plain(EDITION_FLAG_YARV);
    pHigh->m_bOnStructure = true;
    pHigh->UpdateAltitude();
    EXPECT_DOUBLE_EQ(pHigh->m_fAltitude, 0.0);
    EXPECT_FALSE(pHigh->m_dwState & CUnit::STATE_ON_WALL);
}
