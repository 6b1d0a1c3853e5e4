// A unit's target choice, its sight of other units, the sighting value, the terrain objects around
// it and its leaving the field.
#include "units/FiringTable.h"
#include "units/Unit.h"

#include "battlefield/BattlefieldFixtures.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainList.h"
#include "foundation/BattleGlobals.h"
#include "foundation/RandStream.h"
#include "units/UnitFixtures.h"

#include <gtest/gtest.h>

#include <deque>

namespace
{
// Two armies on an open field of 100 x 100 path cells (1000 x 1000 units): the unit's own (army 0)
// and the enemy (army 1). Units are entered in the field's cells where they stand.
class UnitTargetsTest : public ::testing::Test
{
protected:
    // The firing tables are static and outlive a fixture, so leftovers are dropped before new ones
    // are built. A failed build ends SetUp fatally, and the test body is then skipped.
    void SetUp() override
    {
        CUnit::FreeFiringTables();
        MakeOpenField(m_Field, 100, 100);
        m_Enemy.army.m_nIndex = 1;
        CIntSet speeds;
        // The table is built for this one shot speed, and Add gives its units the same 135; the
        // two have to be changed together.
        speeds.insert(135);
        ASSERT_TRUE(CFiringTable::GetBattleTable().Build(speeds));
    }
    void TearDown() override
    {
        // Units in attacker lists go first, so that no list outlives what it points at.
        m_Units.clear();
        m_Extras.clear();
        CUnit::FreeFiringTables();
        CUnit::FreeShotSpeeds();
    }

    // Makes a unit on the given owners, keeps it in m_Units and enters it in the cells at pt. The
    // returned pointer stays valid when the vector grows, because growth moves the owning pointers
    // and not the units.
    CUnit* Add(SUnitOwners& owners, int32_t nUnitNo, int32_t nType, CPoint2i pt)
    {
        m_Units.push_back(owners.MakeUnit(nUnitNo, nType, pt, &m_Field));
        CUnit* pUnit = m_Units.back().get();
        pUnit->m_nArmyNo = owners.army.m_nIndex;
        pUnit->m_nShotSpeed = 135;
        // Searches over the field, such as IsEnemyAhead, find units through these cells, so a unit
        // that is not entered here is not met by them.
        m_Field.UpdateUnitCells(pUnit->m_rcReach.GetOffsetBy(pt), pUnit);
        return pUnit;
    }
    CUnit* AddOwn(int32_t nUnitNo, int32_t nType, CPoint2i pt) { return Add(m_Own, nUnitNo, nType, pt); }
    CUnit* AddEnemy(int32_t nUnitNo, int32_t nType, CPoint2i pt) { return Add(m_Enemy, nUnitNo, nType, pt); }
    // Units listed as the target's attackers (they stay alive while listed).
    void Crowd(CUnit* pTarget, int32_t nClose, int32_t nFar)
    {
        // The first nClose extras go to the close list and the rest to the far one: 4 and 7 make
        // eleven units, numbered 50 to 60.
        for (int32_t i = 0; i < nClose + nFar; ++i)
        {
            m_Extras.push_back(m_Own.MakeUnit(50 + i, 4, CPoint2i(900, 900)));
            (i < nClose ? pTarget->m_lstCloseAttackers : pTarget->m_lstFarAttackers).AddTail(m_Extras.back().get());
        }
    }

    // Members are destroyed in reverse order, so the units go before the extras, the owners and
    // the field they refer to.
    CBattlefield m_Field;
    SUnitOwners m_Own{9, 1, 1};
    SUnitOwners m_Enemy{9, 2, 1};
    std::vector<std::unique_ptr<CUnit>> m_Extras;
    std::vector<std::unique_ptr<CUnit>> m_Units;
};
// A field of 20 x 20 cells split by a wall down column 10.
void MakeWalledField(CBattlefield& field)
{
    std::vector<std::string> rows(20, std::string(20, '.'));
    for (std::string& row : rows)
        row[10] = '#';
    MakeField(field, rows);
}

} // namespace

// Lists of a single candidate isolate each reason for refusal. The limits lie between 4 and 5
// close attackers and between 7 and 8 far ones; a candidate with 4 and 7 together is still taken,
// so the two are counted apart.
TEST_F(UnitTargetsTest, AShooterTakesTheNearestCandidateItSeesAndCanReach)
{
    const struct
    {
        const char* szCase;
        float fSighting;
        bool bAlive;
        int32_t nClose, nFar;
        bool bTaken;
    } aCases[] = {
        {"free", 1.0f, true, 0, 0, true},        {"unsighted", 0.0f, true, 0, 0, false},
        {"dead", 1.0f, false, 0, 0, false},      {"four close, seven far", 1.0f, true, 4, 7, true},
        {"five close", 1.0f, true, 5, 0, false}, {"eight far", 1.0f, true, 0, 8, false},
    };
    CUnit* pArcher = AddOwn(3, 6, CPoint2i(100, 500));
    for (const auto& c : aCases)
    {
        CUnit* pCandidate = AddEnemy(1, 4, CPoint2i(400, 500));
        pCandidate->m_fSighting = c.fSighting;
        pCandidate->m_bAlive = c.bAlive;
        Crowd(pCandidate, c.nClose, c.nFar);
        CUnitList candidates;
        candidates.AddTail(pCandidate);
        EXPECT_EQ(pArcher->FindShotTarget(&candidates), c.bTaken ? pCandidate : nullptr) << c.szCase;
        // Only the screen's visibility is off: the shooter still takes it.
        pCandidate->m_fVisibility = 0.0f;
        EXPECT_EQ(pArcher->FindShotTarget(&candidates), c.bTaken ? pCandidate : nullptr) << c.szCase;
    }
}

// pFar is 300 away, pNear and pSame both 200. Adding pSame at the end changes the answer, so on a
// tie the later list entry wins; FindTargetInRect does the opposite and keeps the first.
TEST_F(UnitTargetsTest, AShooterPrefersTheNearerAndOnEqualDistanceTheLater)
{
    CUnit* pArcher = AddOwn(3, 6, CPoint2i(500, 500));
    CUnit* pFar = AddEnemy(1, 4, CPoint2i(500, 200));
    CUnit* pNear = AddEnemy(2, 4, CPoint2i(500, 300));
    CUnit* pSame = AddEnemy(3, 4, CPoint2i(700, 500));
    CUnitList candidates;
    candidates.AddTail(pFar);
    candidates.AddTail(pNear);
    EXPECT_EQ(pArcher->FindShotTarget(&candidates), pNear);
    candidates.AddTail(pSame);
    EXPECT_EQ(pArcher->FindShotTarget(&candidates), pSame);
    // Crowded candidates are left to other shooters.
    CUnitList crowded;
    for (CUnit* p : {pFar, pNear})
    {
        Crowd(p, 5, 0);
        crowded.AddTail(p);
    }
    EXPECT_EQ(pArcher->FindShotTarget(&crowded), nullptr);
    // Units that do not shoot choose nothing.
    EXPECT_EQ(AddOwn(4, 4, CPoint2i(500, 510))->FindShotTarget(&candidates), nullptr);
}

// The points lie about 300 from the archer, so only the angle differs. (712, 288) is 212 right and
// 212 up, which is 45 degrees or two steps of 22.5 and still inside; (788, 381) is 288 right and
// 119 up, about 67.5 degrees or three steps, and outside.
TEST_F(UnitTargetsTest, TheConeIsTwoSixteenthsEitherSideOfTheDirection)
{
    CUnit* pArcher = AddOwn(3, 6, CPoint2i(500, 500));
    const struct
    {
        CPoint2i pt;
        bool bTaken;
    } aCases[] = {
        {CPoint2i(500, 200), true},  // straight along the direction (north)
        {CPoint2i(712, 288), true},  // 45 degrees: two sixteenths
        {CPoint2i(788, 381), false}, // 67.5 degrees: three sixteenths
        {CPoint2i(288, 288), true},  // 45 degrees the other way
    };
    for (const auto& c : aCases)
    {
        CUnit* pCandidate = AddEnemy(1, 4, c.pt);
        pCandidate->m_fSighting = 0.0f; // the cone needs no sight
        CUnitList candidates;
        candidates.AddTail(pCandidate);
        EXPECT_EQ(pArcher->FindTargetInCone(&candidates, COrientation()), c.bTaken ? pCandidate : nullptr)
            << c.pt.x << "," << c.pt.y;
    }
}

TEST_F(UnitTargetsTest, TheRectangleChoiceTakesTheNearestAbleUnitAndCountsIt)
{
    CUnit* pUnit = AddOwn(3, 4, CPoint2i(500, 500));
    const CRect2i rect(400, 400, 600, 600);
    CUnit* pFar = AddEnemy(1, 4, CPoint2i(580, 580));
    CUnit* pNear = AddEnemy(2, 4, CPoint2i(520, 500));
    CUnit* pTied = AddEnemy(3, 4, CPoint2i(480, 500));
    CUnit* pOutside = AddEnemy(4, 4, CPoint2i(600, 500)); // the right edge is outside
    CUnitList candidates;
    for (CUnit* p : {pFar, pNear, pTied, pOutside})
        candidates.AddTail(p);
    EXPECT_EQ(pUnit->FindTargetInRect(rect, &candidates, true, -1), pNear) << "the first of equally near stays";
    EXPECT_EQ(pNear->m_nTimesTargeted, 1);
    // Chosen five times it is left for others (limit 4); crowded ones likewise.
    pNear->m_nTimesTargeted = 5;
    EXPECT_EQ(pUnit->FindTargetInRect(rect, &candidates, true, -1), pTied);
    Crowd(pTied, 6, 0);
    EXPECT_EQ(pUnit->FindTargetInRect(rect, &candidates, true, -1), pFar);
    // A ground class asked: only units on that ground.
    pFar->m_dwState |= CUnit::STATE_ON_WALL;
    // Class 2 accepts the unit on the wall; class 1 below refuses it, even as the fallback.
    EXPECT_EQ(pUnit->FindTargetInRect(rect, &candidates, true, 2), pFar);
    EXPECT_EQ(pUnit->FindTargetInRect(CRect2i(0, 0, 10, 10), &candidates, true, 1), nullptr)
        << "nobody inside: the first candidate, which stands on other ground";
    // Read here because the earlier calls have already raised it. With no ground class asked, the
    // fallback returns the first list entry although it lies outside the rectangle, and counts it
    // like a regular choice.
    const uint8_t nFarCount = pFar->m_nTimesTargeted;
    EXPECT_EQ(pUnit->FindTargetInRect(CRect2i(0, 0, 10, 10), &candidates, true, -1), pFar);
    EXPECT_EQ(pFar->m_nTimesTargeted, nFarCount + 1);
    CUnitList empty;
    EXPECT_EQ(pUnit->FindTargetInRect(rect, &empty, true, -1), nullptr);
}

TEST_F(UnitTargetsTest, ALeaderIsTakenAtOnceOnADrawOfOneElseWithinItsLimit)
{
    CUnit* pUnit = AddOwn(3, 4, CPoint2i(500, 500));
    CUnit* pLeader = AddEnemy(0, 4, CPoint2i(520, 500));
    ASSERT_TRUE(pLeader->IsLeaderUnit());
    CUnitList candidates;
    candidates.AddTail(pLeader);
    const CRect2i rect(400, 400, 600, 600);
    for (DWORD nSeed = 1; nSeed < 40; ++nSeed)
    {
        pLeader->m_nTimesTargeted = 8;
        // The draw the choice will make.
        MATH_SeedRandomStream(0, nSeed);
        const int32_t nDraw = MATH_RandomInRange(1, 3, 0, "test", __LINE__);
        // Seeded again so that FindTargetInRect gets the same number that was just read ahead;
        // without it the draw shown in the message would be the wrong one.
        MATH_SeedRandomStream(0, nSeed);
        CUnit* pChosen = pUnit->FindTargetInRect(rect, &candidates, true, -1);
        // Skipped at 8 (limit 7) unless the draw hands it out first; the list's first comes back
        // anyway as the fallback, and is counted either way.
        EXPECT_EQ(pChosen, pLeader);
        EXPECT_EQ(pLeader->m_nTimesTargeted, 9) << nDraw;
        // The stream state after the choice is compared with the state after exactly one draw from
        // the same seed; an extra or a missing draw would leave a different state.
        const DWORD nDrawsAfter = MATH_GetRandomStream(0).GetState();
        MATH_SeedRandomStream(0, nSeed);
        MATH_RandomInRange(1, 3, 0, "test", __LINE__);
        EXPECT_EQ(nDrawsAfter, MATH_GetRandomStream(0).GetState()) << "one draw per leader candidate";
    }
    // Crowded by more than ten able attackers a leader is skipped without a draw.
    Crowd(pLeader, 11, 0);
    MATH_SeedRandomStream(0, 5);
    const DWORD nBefore = MATH_GetRandomStream(0).GetState();
    pUnit->FindTargetInRect(rect, &candidates, true, -1);
    EXPECT_EQ(MATH_GetRandomStream(0).GetState(), nBefore);
}

// The wide sector opens to one side only: 45 degrees toward increasing angle counts, 45 degrees
// the other way does not. The diagonal points are 21 by 21 off, about 29.7 away, so they fail by
// angle and not by the radius of 50; the last point is 60 straight ahead and fails by distance
// alone.
TEST_F(UnitTargetsTest, AnEnemyIsAheadWithinTheFrontSectorOrTheWideOne)
{
    CUnit* pUnit = AddOwn(3, 4, CPoint2i(500, 500));
    const struct
    {
        CPoint2i pt;
        bool bAhead, bWideAhead;
    } aCases[] = {
        {CPoint2i(500, 470), true, true},   // 30 straight ahead (north)
        {CPoint2i(521, 479), false, true},  // 30 at 45 degrees, the side of increasing angle
        {CPoint2i(479, 479), false, false}, // 30 at 45 degrees the other way
        {CPoint2i(500, 440), false, false}, // 60 away: beyond the radius
    };
    for (const auto& c : aCases)
    {
        CUnit* pEnemy = AddEnemy(1, 4, c.pt);
        EXPECT_EQ(pUnit->IsEnemyAhead(50, false), c.bAhead) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(pUnit->IsEnemyAhead(50, true), c.bWideAhead) << c.pt.x << "," << c.pt.y;
        // Moves the cell entry off the field, so that this enemy is not met in the next case. The
        // unit itself stays alive in m_Units until TearDown.
        m_Field.UpdateUnitCells(CRect2i(-1000, -1000, -1000, -1000), pEnemy);
    }
    // A friend ahead is no enemy.
    AddOwn(4, 4, CPoint2i(500, 470));
    EXPECT_FALSE(pUnit->IsEnemyAhead(50, true));
}

// Action code 7 marks the enemy as fighting. By default such an enemy counts as ahead; passing
// true as the third argument leaves it out, without hiding others who are free.
TEST_F(UnitTargetsTest, AnEnemyLockedInMeleeCountsAsAheadOnlyWhenAsked)
{
    CUnit* pUnit = AddOwn(3, 4, CPoint2i(500, 500));
    CUnit* pEnemy = AddEnemy(1, 4, CPoint2i(500, 470));
    pEnemy->m_Action.SetType(7);
    EXPECT_TRUE(pUnit->IsEnemyAhead(50, true));
    EXPECT_FALSE(pUnit->IsEnemyAhead(50, true, true));
    // A second enemy ahead that is not fighting is seen again.
    AddEnemy(2, 4, CPoint2i(505, 470))->m_Action.SetType(0);
    EXPECT_TRUE(pUnit->IsEnemyAhead(50, true, true));
}

// pLeft at column 5 and pRight at column 15 have the wall at column 10 between them, while pBeside
// is on pLeft's side. CanSee needs both a free line and a sighting above zero, and being on a wall
// at either end lifts the need for the line.
TEST(UnitSight, BlockedGroundHidesUnitsExceptFromAndOnWalls)
{
    CBattlefield field;
    MakeWalledField(field);
    SUnitOwners owners;
    auto pLeft = owners.MakeUnit(1, 6, CellCentre(5, 5), &field);
    auto pRight = owners.MakeUnit(2, 4, CellCentre(15, 5), &field);
    auto pBeside = owners.MakeUnit(3, 4, CellCentre(5, 15), &field);
    EXPECT_FALSE(pLeft->CanSee(pRight.get()));
    EXPECT_FALSE(pLeft->HasFreeLineTo(pRight.get()));
    EXPECT_TRUE(pLeft->CanSee(pBeside.get()));
    EXPECT_TRUE(pLeft->HasFreeLineTo(pBeside.get()));
    pBeside->m_fSighting = 0.0f;
    EXPECT_FALSE(pLeft->CanSee(pBeside.get()));
    EXPECT_FALSE(pLeft->CanSee(nullptr));
    pRight->m_dwState |= CUnit::STATE_ON_WALL;
    EXPECT_TRUE(pLeft->CanSee(pRight.get()));
    pRight->m_dwState = 0;
    pLeft->m_dwState |= CUnit::STATE_ON_WALL;
    EXPECT_TRUE(pLeft->CanSee(pRight.get()));
}

// Distances from the start are 40 for pSeenNear, 70 for pHiddenNear, 100 for pSeenFar and about
// 141 for pHiddenFar, at 10 units per cell.
TEST(UnitSight, TheNearestUnitInSightIsTheNearestOfThoseSeenInAnyOrder)
{
    CBattlefield field;
    MakeWalledField(field);
    SUnitOwners owners;
    const CPoint2i from = CellCentre(5, 5);
    auto pHiddenNear = owners.MakeUnit(1, 4, CellCentre(12, 5), &field);
    auto pSeenFar = owners.MakeUnit(2, 4, CellCentre(5, 15), &field);
    auto pSeenNear = owners.MakeUnit(3, 4, CellCentre(5, 9), &field);
    auto pHiddenFar = owners.MakeUnit(4, 4, CellCentre(15, 15), &field);
    const CRect2i none(0, 0, 0, 0);
    CUnitList list;
    list.AddTail(pHiddenNear.get());
    list.AddTail(pSeenFar.get());
    // The hidden unit comes first and is nearer. It must not set the distance to beat, or the
    // visible one at 100 would be rejected against 70.
    EXPECT_EQ(list.GetNearestUnit(from, 1000, 5, true, none), pSeenFar.get());
    EXPECT_EQ(list.GetNearestUnit(from, 1000, 5, false, none), pHiddenNear.get());
    list.RemoveAll();
    list.AddTail(pSeenFar.get());
    list.AddTail(pHiddenNear.get());
    EXPECT_EQ(list.GetNearestUnit(from, 1000, 5, true, none), pSeenFar.get());
    list.AddTail(pSeenNear.get());
    list.AddTail(pHiddenFar.get());
    EXPECT_EQ(list.GetNearestUnit(from, 1000, 5, true, none), pSeenNear.get());
    // Beyond the radius nothing counts, seen or not.
    EXPECT_EQ(list.GetNearestUnit(from, 30, 5, true, none), nullptr);
}

// Sighting moves in steps: up 0.05 in daylight, and at night down 0.1 when no enemy is in range or
// up 0.1 when one is. At light 20 the range is 30 x 20 + 500 = 1100, less than the 1131 to the
// enemy at first.
TEST(UnitSight, TheSightingFollowsTheLightAndTheEnemiesNear)
{
    CBattlefield field;
    MakeOpenField(field, 100, 100);
    SUnitOwners own, enemy(9, 2, 1);
    enemy.army.m_nIndex = 1;
    auto pUnit = own.MakeUnit(1, 4, CPoint2i(100, 100), &field);
    pUnit->m_nArmyNo = 0;
    auto pEnemy = enemy.MakeUnit(1, 4, CPoint2i(900, 900), &field);
    pEnemy->m_nArmyNo = 1;
    field.UpdateUnitCells(pEnemy->m_rcReach.GetOffsetBy(pEnemy->GetPosition()), pEnemy.get());
    CWeatherState& weather = field.GetWeather().m_Current;
    const int32_t nFrame = g_nFrame;
    const struct
    {
        float fLight; // the light level in percent is 100 x this
        int32_t nFrame;
        float fBefore, fAfter;
    } aCases[] = {
        {1.0f, 10, 0.5f, 0.55f},                         // daylight: back toward full sight
        {1.0f, 11, 1.0f, 1.0f},  {0.2f, 12, 0.5f, 0.4f}, // night, the enemy 1131 away, beyond 30 x 20 + 500
        {0.4f, 13, 0.5f, 0.55f},                         // light 40 is no night
        {0.2f, 1, 1.0f, 0.0f},                           // the first steps settle it at once
    };
    for (const auto& c : aCases)
    {
        weather.m_fLight = c.fLight;
        g_nFrame = c.nFrame;
        pUnit->m_fSighting = c.fBefore;
        pUnit->UpdateSighting();
        EXPECT_FLOAT_EQ(pUnit->m_fSighting, c.fAfter) << c.fLight << " " << c.fBefore;
    }
    // An enemy within the sight range at night sights the unit.
    pEnemy->SetPosition(CPoint2i(700, 700), true);
    weather.m_fLight = 0.2f;
    g_nFrame = 20;
    pUnit->m_fSighting = 0.5f;
    pUnit->UpdateSighting();
    EXPECT_FLOAT_EQ(pUnit->m_fSighting, 0.6f);
    // The unit's own step refreshes it the same way.
    pUnit->m_fSighting = 0.5f;
    pUnit->Action();
    EXPECT_FLOAT_EQ(pUnit->m_fSighting, 0.6f);
    // What the screen shows is another value.
    EXPECT_EQ(pUnit->m_fVisibility, 1.0f);
    g_nFrame = nFrame;
}

namespace
{
// A terrain object of built-in kind on the field, owned by it, with one footprint rectangle in
// every state.
CTerrain* AddObject(CBattlefield& field, DWORD dwType, const CPoint2i& pt, const CRect2i& footprint,
                    float fFacing = 0.0f)
{
    // The field takes over the object through AddTerrainObject below, so callers hold a plain
    // pointer and must not delete it.
    auto* pObject = new CTerrain(TERRAIN_BUILT_IN_TYPE, 1, COrientation(), pt, CPoint2i(-1000, -1000));
    pObject->m_dwTypeFlags = dwType;
    pObject->LoadStates(nullptr, &field);
    pObject->SetOrientation(COrientation(360, static_cast<int32_t>(fFacing)));
    pObject->AddFootprintRect(footprint, -1);
    pObject->m_bDestructible = 1;
    pObject->m_nHitPoints = 1000;
    field.AddTerrainObject(pObject);
    field.AddTerrainToCells(pObject);
    return pObject;
}
} // namespace

// The point lies 16 inside the edge the object faces, with the other coordinate taken from the
// unit and clamped. Facing east the edge is x = 200, giving 184, and the unit's y of 80 fits;
// facing north the edge is y = 50, giving 66, and x = 500 is clamped to 184.
TEST(UnitTerrain, TheApproachPointLiesOnTheSideTheObjectFaces)
{
    CBattlefield field;
    MakeOpenField(field, 100, 100);
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(1, 4, CPoint2i(500, 80), &field);
    CTerrain* pObject = AddObject(field, TERRAIN_TOWER, CPoint2i(150, 100), CRect2i(100, 50, 200, 150), 90.0f);
    EXPECT_EQ(pUnit->GetApproachPoint(pObject), CPoint2i(184, 80));
    // Facing north: on the top edge, x clamped.
    pObject->SetOrientation(COrientation());
    EXPECT_EQ(pUnit->GetApproachPoint(pObject), CPoint2i(184, 66));
    // Without an object: 32 ahead of the unit.
    pUnit->SetFacing(COrientation(360, 90));
    EXPECT_EQ(pUnit->GetApproachPoint(nullptr), CPoint2i(532, 80));
    // A rectangle too small to stand in: a random point of it (normalised).
    CTerrain* pSmall = AddObject(field, TERRAIN_TOWER, CPoint2i(300, 300), CRect2i(290, 290, 310, 310), 90.0f);
    // An inset of 16 from each side of a rectangle 20 wide crosses over, 306 to 294, so the
    // expected area is 294 to 306 after swapping. The point is random, which is why only the area
    // is checked.
    const CPoint2i pt = pUnit->GetApproachPoint(pSmall);
    EXPECT_TRUE(CRect2i(294, 294, 306, 306).ContainsInclusive(pt)) << pt.x << "," << pt.y;
}

TEST(UnitTerrain, TheNearestObjectOfAKindAndTheObjectUnderTheUnit)
{
    CBattlefield field;
    MakeOpenField(field, 100, 100);
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(1, 4, CPoint2i(500, 500), &field);
    field.UpdateUnitCells(pUnit->m_rcReach.GetOffsetBy(pUnit->GetPosition()), pUnit.get());
    CTerrain* pGate = AddObject(field, TERRAIN_GATE_A, CPoint2i(560, 500), CRect2i(550, 480, 570, 520));
    CTerrain* pFarGate = AddObject(field, TERRAIN_GATE_A, CPoint2i(660, 500), CRect2i(650, 480, 670, 520));
    CTerrain* pTower = AddObject(field, TERRAIN_TOWER, CPoint2i(500, 500), CRect2i(490, 490, 510, 510));
    CTerrainList found;
    // The near gate begins 50 to the right of the unit and the far one 150, so a margin of 100
    // finds one, 200 takes in both and returns the nearer, and 10 finds none.
    EXPECT_EQ(pUnit->FindNearestTerrain(TERRAIN_MASK_GATES, 100, &found), pGate);
    EXPECT_EQ(found.GetCount(), 1) << "only the gate within the margin";
    EXPECT_EQ(pUnit->FindNearestTerrain(TERRAIN_MASK_GATES, 200, nullptr), pGate);
    EXPECT_EQ(pUnit->FindNearestTerrain(TERRAIN_MASK_GATES, 10, nullptr), nullptr);
    (void)pFarGate;
    EXPECT_TRUE(pUnit->IsOnTerrainObject(pTower));
    EXPECT_FALSE(pUnit->IsOnTerrainObject(pGate));
    EXPECT_FALSE(pUnit->IsOnTerrainObject(nullptr));
    pUnit->SetPosition(CPoint2i(510, 510), false);
    EXPECT_TRUE(pUnit->IsOnTerrainObject(pTower)) << "edges included";
    auto pLost = owners.MakeUnit(2, 4, CPoint2i(500, 500), nullptr);
    EXPECT_EQ(pLost->FindNearestTerrain(TERRAIN_MASK_GATES, 100, nullptr), nullptr);
}

// The first marker is exactly 200 away and is not found, the second is 199 away. Moving the unit
// up by 1 puts that one at 200 as well, so the limit itself is excluded.
TEST(UnitTerrain, MarkersWithin200AreFound)
{
    CBattlefield field;
    MakeOpenField(field, 100, 100);
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(1, 4, CPoint2i(500, 500), &field);
    AddObject(field, TERRAIN_SPECIAL_ITEM, CPoint2i(500, 700), CRect2i(495, 695, 505, 705));
    CTerrain* pNear = AddObject(field, TERRAIN_SPECIAL_ITEM, CPoint2i(500, 699), CRect2i(495, 694, 505, 704));
    field.FinalizeTerrain();
    EXPECT_EQ(pUnit->GetNearbyMarker(), pNear);
    pUnit->SetPosition(CPoint2i(500, 499), false);
    EXPECT_EQ(pUnit->GetNearbyMarker(), nullptr);
}

namespace
{
// One row of the gate test: the fields down to nAction set the scene, the rest is what must come
// out. When neither bWaits nor bGoesForGate is set, the unit's target point must stay as it was.
struct SGateCase
{
    const char* szCase;
    bool bSetUpFlag;
    BYTE bLocked;
    bool bRoutedThroughGate;
    int32_t nType;
    int32_t nAction;
    // What becomes of the gate and the unit.
    int32_t nGateState;
    int32_t nOpenCount;
    int32_t nHitPoints;
    int32_t nActionAfter;
    bool bWaits;
    bool bGoesForGate;
};
} // namespace

// An own gate opens with a count of 25 when unlocked and 15 when locked but on the division's
// route; locked otherwise, the unit waits. At a foreign gate, a fleeing unit and a shooter each
// take 3 hit points off in the call, and a unit on foot turns to code 16 and the gate's attack
// point.
TEST(UnitTerrain, AGateInTheWayIsOpenedBrokenOrAttacked)
{
    const SGateCase aCases[] = {
        {"own gate, unlocked", true, 0, false, 4, 0, 1, 25, 1000, 0, false, false},
        {"own gate, locked, routed through", true, 1, true, 4, 0, 1, 15, 1000, 0, false, false},
        {"own gate, locked", true, 1, false, 4, 0, 0, 0, 1000, 0, true, false},
        {"fleeing", false, 0, false, 4, 5, 0, 0, 997, 5, false, false},
        {"shooter", false, 0, false, 6, 0, 0, 0, 997, 8, false, false},
        {"attacking a flag already", false, 0, false, 4, 16, 0, 0, 1000, 16, false, false},
        {"on foot", false, 0, false, 4, 0, 0, 0, 1000, 16, false, true},
    };
    for (const SGateCase& c : aCases)
    {
        CBattlefield field;
        MakeOpenField(field, 100, 100);
        SUnitOwners owners;
        // The rows use this army flag, not the gate, to tell an own gate from a foreign one.
        owners.army.m_bSetUpFlag = c.bSetUpFlag;
        owners.division.m_bRoutesThroughGate = c.bRoutedThroughGate;
        auto pUnit = owners.MakeUnit(1, c.nType, CPoint2i(500, 500), &field);
        field.UpdateUnitCells(pUnit->m_rcReach.GetOffsetBy(pUnit->GetPosition()), pUnit.get());
        pUnit->m_Action.SetType(c.nAction);
        pUnit->m_Action.SetTargetPoint(CPoint2i(700, 500));
        CTerrain* pGate = AddObject(field, TERRAIN_GATE_A, CPoint2i(560, 500), CRect2i(550, 480, 570, 520));
        // Placed off the gate's centre of (560, 500), so that the target shows which of the two
        // points was used.
        pGate->m_lstAttackPoints.AddTail(CPoint2i(545, 505));
        pGate->m_bGateFlags = c.bLocked;
        EXPECT_TRUE(pUnit->HandleTerrainAhead()) << c.szCase;
        EXPECT_EQ(pGate->GetState(), c.nGateState) << c.szCase;
        EXPECT_EQ(pGate->m_nOpenCount, c.nOpenCount) << c.szCase;
        EXPECT_EQ(pGate->m_nHitPoints, c.nHitPoints) << c.szCase;
        EXPECT_EQ(pUnit->GetActionType(), c.nActionAfter) << c.szCase;
        const CPoint2i target = pUnit->m_Action.GetTargetPoint();
        const CPoint2i expected = c.bWaits         ? CPoint2i(500, 500)
                                  : c.bGoesForGate ? CPoint2i(545, 505)
                                                   : CPoint2i(700, 500);
        EXPECT_EQ(target, expected) << c.szCase;
    }
}

// The three gates stand 40, 60 and 80 to the right. The two nearer ones are ruled out, one by its
// carrier and one by state 3, so the farthest is attacked.
TEST(UnitTerrain, AGateHeldByAUnitOrDownIsPassedOver)
{
    CBattlefield field;
    MakeOpenField(field, 100, 100);
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(1, 4, CPoint2i(500, 500), &field);
    auto pHolder = owners.MakeUnit(2, 4, CPoint2i(300, 300), &field);
    field.UpdateUnitCells(pUnit->m_rcReach.GetOffsetBy(pUnit->GetPosition()), pUnit.get());
    pUnit->m_Action.SetType(0);
    CTerrain* pHeld = AddObject(field, TERRAIN_GATE_A, CPoint2i(540, 500), CRect2i(535, 480, 545, 520));
    CTerrain* pDown = AddObject(field, TERRAIN_GATE_A, CPoint2i(560, 500), CRect2i(555, 480, 565, 520));
    CTerrain* pStanding = AddObject(field, TERRAIN_GATE_A, CPoint2i(580, 500), CRect2i(575, 480, 585, 520));
    pHeld->SetCarrier(pHolder.get());
    ASSERT_EQ(pHeld->m_pCarrier, pHolder.get()) << "a unit holds a terrain object";
    pDown->SetState(3);
    pUnit->HandleTerrainAhead();
    EXPECT_EQ(pUnit->GetActionType(), 16);
    // No attack point was added to this gate, so the target is its position.
    EXPECT_EQ(pUnit->m_Action.GetTargetPoint(), pStanding->GetPosition());
    // The holder is destroyed before the field, which owns the gate, so the gate must let go of it
    // first.
    pHeld->SetCarrier(nullptr);
}

// Targeting is set up in both directions, pUnit on pTarget and pAttacker on pUnit, because leaving
// has to clear the unit's own target and also the pointers that others hold to it.
TEST(UnitLeaving, AUnitThatLeavesTheFieldIsGoneFromItAndBookedLost)
{
    CBattlefield field;
    MakeOpenField(field, 100, 100);
    SUnitOwners own, enemy(9, 2, 1);
    enemy.army.m_nIndex = 1;
    auto pUnit = own.MakeUnit(1, 4, CPoint2i(500, 500), &field);
    auto pTarget = enemy.MakeUnit(1, 4, CPoint2i(520, 500), &field);
    auto pAttacker = enemy.MakeUnit(2, 4, CPoint2i(480, 500), &field);
    field.UpdateUnitCells(pUnit->m_rcReach.GetOffsetBy(pUnit->GetPosition()), pUnit.get());
    ASSERT_TRUE(pUnit->m_Action.SetTargetObject(pUnit.get(), pTarget.get(), true, true));
    ASSERT_TRUE(pAttacker->m_Action.SetTargetObject(pAttacker.get(), pUnit.get(), true, true));
    // Without this the zero count after leaving would prove nothing.
    ASSERT_GT(CountUnitEntries(field, pUnit.get()), 0);

    EXPECT_TRUE(pUnit->LeaveBattlefield());
    EXPECT_EQ(pUnit->GetPosition(), CPoint2i(-1000, -1000));
    EXPECT_FALSE(pUnit->m_bActive);
    EXPECT_EQ(pUnit->m_Action.m_pTargetObject, nullptr);
    EXPECT_TRUE(pTarget->m_lstCloseAttackers.IsEmpty());
    EXPECT_TRUE(pUnit->m_lstCloseAttackers.IsEmpty());
    EXPECT_EQ(pAttacker->m_Action.m_pTargetObject, nullptr);
    EXPECT_EQ(own.battalion.m_nLost, 1);
    EXPECT_EQ(CountUnitEntries(field, pUnit.get()), 0);

    // A unit of an unknown type stays as it is.
    auto pOdd = own.MakeUnit(2, 4, CPoint2i(300, 300), &field);
    // Type 10 is refused without these effects: the unit stays active and the losses stay at the 1
    // booked above.
    pOdd->m_nUnitType = 10;
    EXPECT_FALSE(pOdd->LeaveBattlefield());
    EXPECT_TRUE(pOdd->m_bActive);
    EXPECT_EQ(own.battalion.m_nLost, 1);
}
