// The terrain object's step: walls and gates counting units on their steps, gates closing after
// their open count, fires burning, ladders pushed away, banners in the wind, the state animation;
// and the battle flag's messages and morale.
#include "TerrainFixtures.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

namespace
{
class TerrainStepTest : public testing::Test
{
protected:
    void SetUp() override
    {
        BATTLE_ResetGlobals();
        MATH_SeedRandomStream(0, 1);
        MakeOpenField(m_field, 200, 200);
    }
    void TearDown() override { g_nFrame = 0; }

    // A built-in object of the kind on the field, owned by the field and entered in its cells.
    CTerrain* Place(DWORD dwType, int32_t nID, CPoint2i pt, float fFacing = 0.0f)
    {
        auto* p = new CTerrain(TERRAIN_BUILT_IN_TYPE, nID, COrientation(360, static_cast<int32_t>(fFacing)), pt,
                               CPoint2i(-1000, -1000));
        p->m_dwTypeFlags = dwType;
        p->LoadStates(nullptr, &m_field);
        for (int32_t i = 0; i < 5; ++i)
            if (p->GetStateAt(i))
                p->AddFootprintRect(CRect2i(pt.x - 50, pt.y - 20, pt.x + 50, pt.y + 20), i);
        m_field.AddTerrainObject(p);
        m_field.AddTerrainToCells(p);
        return p;
    }

    // A unit on the ground class (2 on a wall, 1 off it); its unit type is another, so that the
    // counts near walls, gates and ladders go by where the unit stands, not by what it is.
    CTerrainTestUnit* AddUnit(int32_t nArmy, CPoint2i pt, int32_t nGroundClass)
    {
        m_units.push_back(std::make_unique<CTerrainTestUnit>(&m_field, nArmy, pt));
        m_units.back()->m_nGroundClass = nGroundClass;
        m_units.back()->m_nKind = 3 - nGroundClass;
        m_units.back()->m_pArmy = &m_armies[nArmy];
        m_units.back()->Enter();
        return m_units.back().get();
    }

    CBattlefield m_field;
    CTerrainTestArmy m_armies[3] = {CTerrainTestArmy(0), CTerrainTestArmy(1), CTerrainTestArmy(2)};
    std::vector<std::unique_ptr<CTerrainTestUnit>> m_units;
};

// The units near a structure as the cells hold them, the plain way: cell by cell (columns, then
// rows), each army's list in turn, a unit kept at its first cell by a search of the list, on its
// owner's side when allied with it; the counts take the able terrain units of the ground class
// (0: any).
struct SSidesNear
{
    CBattlefieldUnitList own;
    CBattlefieldUnitList other;
    int32_t nOwn = 0;
    int32_t nOther = 0;
    int32_t nCellEntries = 0;
};

SSidesNear ListCellByCell(const CBattlefield& field, const CRect2i& rc, int32_t nOwner, int32_t nGround)
{
    SSidesNear sides;
    int32_t x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    field.GetCellRange(rc, &x0, &x1, &y0, &y1);
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t y = y0; y <= y1; ++y)
        {
            const CBattlefieldCell* pCell = field.GetCell(x, y);
            for (int32_t k = 0; pCell && k < CBattlefield::NUM_ARMIES; ++k)
                for (CBattlefieldUnit* pUnit : pCell->GetUnitList(k))
                {
                    if (!pUnit->GetOccupiedRect().Intersects(rc) || !pUnit->IsActive())
                        continue;
                    ++sides.nCellEntries;
                    const CBattlefieldArmy* pArmy = pUnit->GetArmy();
                    const bool bOwn = pArmy && pArmy->IsAlliedWith(nOwner);
                    if (!(bOwn ? sides.own : sides.other).AddUnique(pUnit))
                        continue;
                    const auto* pTerrainUnit = dynamic_cast<const CTerrainUnit*>(pUnit);
                    if (pTerrainUnit && pTerrainUnit->IsAble() && (nGround == 0 || pUnit->GetGroundClass() == nGround))
                        ++(bOwn ? sides.nOwn : sides.nOther);
                }
        }
    return sides;
}

void ExpectSameUnits(const CBattlefieldUnitList& got, const CBattlefieldUnitList& expected, const char* szWhat)
{
    ASSERT_EQ(got.GetCount(), expected.GetCount()) << szWhat;
    for (int32_t i = 0; i < expected.GetCount(); ++i)
        EXPECT_EQ(got.GetAt(i), expected.GetAt(i)) << szWhat << ", entry " << i;
}
} // namespace

TEST_F(TerrainStepTest, WallsCountOnTheirTenthStepsAndMarkCrowding)
{
    CTerrain* pWall = Place(TERRAIN_TYPE_WALL_A, 13, CPoint2i(1000, 1000));
    pWall->m_nOwnerArmy = 0;
    for (int32_t i = 0; i < 4; ++i)
        pWall->m_lstDefensePoints.AddTail(CPoint2i(990 + i, 1000));
    // A defender below the wall is not on it, and is not counted.
    AddUnit(0, CPoint2i(1010, 1005), 1);
    for (int32_t i = 0; i < 7; ++i)
        AddUnit(0, CPoint2i(960 + 10 * i, 1000), 2);
    g_nFrame = 2;
    pWall->Action();
    EXPECT_EQ(pWall->m_nOwnUnitsNear, 0) << "not a counting step";
    g_nFrame = 3;
    pWall->Action();
    EXPECT_EQ(pWall->m_nOwnUnitsNear, 7);
    EXPECT_TRUE(pWall->m_dwTypeFlags & TERRAIN_CROWDED);
    // Six own units: crowding stays while hostile units are near, goes when none are.
    m_units.back()->m_bActive = false;
    CTerrainTestUnit* pEnemy = AddUnit(1, CPoint2i(1000, 1010), 2);
    g_nFrame = 13;
    pWall->Action();
    EXPECT_EQ(pWall->m_nOwnUnitsNear, 6);
    EXPECT_TRUE(pWall->m_dwTypeFlags & TERRAIN_CROWDED);
    EXPECT_TRUE(pWall->IsHostileNear());
    pEnemy->m_bAlive = false;
    g_nFrame = 23;
    pWall->Action();
    EXPECT_FALSE(pWall->m_dwTypeFlags & TERRAIN_CROWDED);
    EXPECT_FALSE(pWall->IsHostileNear());
}

TEST_F(TerrainStepTest, AGateStaysOpenForItsCountThenClosesWithEnemiesNear)
{
    CTerrain* pGate = Place(TERRAIN_GATE_B, 6, CPoint2i(1000, 1000));
    pGate->m_nOwnerArmy = 0;
    pGate->m_nStateIndex = 1;
    pGate->m_nState = 1;
    pGate->m_nOpenCount = 3;
    AddUnit(1, CPoint2i(1000, 1200), 1);
    for (int32_t nStep = 0; nStep < 3; ++nStep)
    {
        g_nFrame = 10 + nStep;
        pGate->Action();
        EXPECT_EQ(pGate->GetState(), 1) << nStep;
    }
    g_nFrame = 13;
    pGate->Action();
    EXPECT_EQ(pGate->m_nHostileUnitsNear, 1);
    EXPECT_EQ(pGate->GetState(), 0);
}

// Once its open count has run out an open gate closes when none of its own side is near or when an
// enemy is; it stays open while only its own side is near.
TEST_F(TerrainStepTest, AnOpenGateClosesWithoutItsOwnSideNearOrWithAnEnemyNear)
{
    struct SCase
    {
        const char* szWhat;
        int32_t nOwn;
        int32_t nHostile;
        int32_t nState;
        int32_t nStateAfter;
    };
    const SCase cases[] = {
        {"nobody near", 0, 0, 1, 0},
        {"only its own side", 2, 0, 1, 1},
        {"its own side and an enemy", 2, 1, 1, 0},
        {"only an enemy", 0, 1, 1, 0},
    };
    for (const SCase& c : cases)
    {
        // The units of the case before leave.
        for (const std::unique_ptr<CTerrainTestUnit>& pUnit : m_units)
            pUnit->m_bActive = pUnit->m_bAlive = false;
        const CPoint2i at(1000, 1000);
        CTerrain* pGate = Place(TERRAIN_GATE_B, 6, at);
        pGate->m_nOwnerArmy = 0;
        pGate->m_nStateIndex = 1;
        pGate->m_nState = c.nState;
        pGate->m_nOpenCount = 0;
        for (int32_t i = 0; i < c.nOwn; ++i)
            AddUnit(0, at + CPoint2i(20 * i, 200), 1);
        for (int32_t i = 0; i < c.nHostile; ++i)
            AddUnit(1, at + CPoint2i(20 * i, 200), 1);
        // A step on which the gate of id 6 counts the units near it (the step's remainder by 4 is the id's).
        g_nFrame = 14;
        pGate->Action();
        EXPECT_EQ(pGate->m_nOwnUnitsNear, c.nOwn) << c.szWhat;
        EXPECT_EQ(pGate->m_nHostileUnitsNear, c.nHostile) << c.szWhat;
        EXPECT_EQ(pGate->GetState(), c.nStateAfter) << c.szWhat;
    }
}

TEST_F(TerrainStepTest, ABurningMapObjectLosesHitPointsAndFeedsItsFire)
{
    CTerrain* pObject = Place(TERRAIN_STRUCTURE, 200, CPoint2i(1000, 1000));
    pObject->m_dwTypeFlags = TERRAIN_MAP_OBJECT;
    pObject->m_bAnimated = 1;
    pObject->m_nHitPoints = 500;
    pObject->m_nFireLevel = 1000;
    pObject->SetBurning(true);
    pObject->Action();
    EXPECT_EQ(pObject->m_nHitPoints, 499);
    EXPECT_EQ(pObject->GetFireLevel(), 1008);
}

TEST_F(TerrainStepTest, AFireWithoutFuelGoesOutAndAnObjectWithoutHitPointsStopsAtItsLevel)
{
    CTerrain* pObject = Place(TERRAIN_STRUCTURE, 200, CPoint2i(1000, 1000));
    pObject->m_nHitPoints = 0;
    pObject->m_nState = 3;
    pObject->m_nFireLevel = 5000;
    pObject->SetBurning(true);
    pObject->Action();
    EXPECT_EQ(pObject->GetFireLevel(), 999) << "burnt out: just below the ignition level";
    pObject->Action();
    EXPECT_FALSE(pObject->IsBurning());
}

TEST_F(TerrainStepTest, AStandingBannerTurnsWithTheWind)
{
    CTerrain* pBanner = Place(TERRAIN_BANNER, 300, CPoint2i(1000, 1000));
    m_field.GetWeather().m_Current.m_ptGust = CPoint2i(10, 0);
    for (int32_t i = 0; i < 20; ++i)
    {
        pBanner->Action();
        const float fHeading = pBanner->GetStateAt(0)->m_fHeading;
        EXPECT_GE(fHeading, -93.0f);
        EXPECT_LE(fHeading, -87.0f);
    }
}

TEST_F(TerrainStepTest, AFallingStateCountsDownItsFrames)
{
    CTerrain* pObject = Place(TERRAIN_STRUCTURE, 200, CPoint2i(1000, 1000));
    CTerrainState* pRest = pObject->GetStateAt(0);
    pRest->m_nFirstFrame = 3;
    pRest->m_nLastFrame = 0;
    pObject->m_nFrame = 3;
    std::vector<int32_t> frames = {pObject->m_nFrame};
    for (int32_t i = 0; i < 3; ++i)
    {
        pObject->Action();
        frames.push_back(pObject->m_nFrame);
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{3, 2, 1, 0}));
}

TEST_F(TerrainStepTest, AKnockedOutObjectFallsAndCountsItsSteps)
{
    CTerrain* pTower = Place(TERRAIN_STRUCTURE, 201, CPoint2i(1000, 1000));
    pTower->ApplyDamage(1000, nullptr);
    for (int32_t i = 0; i < 3; ++i)
        pTower->Action();
    EXPECT_EQ(pTower->m_nStateIndex, 4);
    EXPECT_EQ(pTower->GetState(), 4);
    EXPECT_EQ(pTower->m_nKnockedOutSteps, 3);
}

TEST_F(TerrainStepTest, AGateOfKindAWaitsForItsLeavesBeforeItOpens)
{
    CTerrain* pGate = Place(TERRAIN_GATE_A, 7, CPoint2i(1000, 1000));
    pGate->GetStateAt(1)->m_nHeadingSpeed = 5;
    pGate->SetState(1);
    int32_t nSteps = 0;
    while (pGate->m_nStateIndex != 1 && nSteps < 100)
    {
        pGate->Action();
        ++nSteps;
    }
    EXPECT_EQ(pGate->m_nStateIndex, 1);
    EXPECT_EQ(static_cast<int32_t>(pGate->m_fHeading), 85);
    EXPECT_EQ(nSteps, 17) << "85 degrees at 5 a step";
}

TEST_F(TerrainStepTest, DefendersPushARaisedLadderAway)
{
    CTerrain* pLadder = Place(TERRAIN_LADDER, 400, CPoint2i(1000, 1000));
    pLadder->m_nOwnerArmy = 0;
    pLadder->m_nStateIndex = 1;
    pLadder->m_nState = 1;
    for (int32_t i = 0; i < 30; ++i)
        AddUnit(1, CPoint2i(950 + 3 * i, 1060), 2);
    int32_t nSteps = 0;
    while (pLadder->GetState() == 1 && nSteps < 2000)
    {
        pLadder->Action();
        ++nSteps;
    }
    EXPECT_EQ(pLadder->GetState(), 2) << "released";
    EXPECT_EQ(pLadder->m_nHeight, 5);
    EXPECT_EQ(pLadder->m_nHostileUnitsNear, 30);
}

TEST_F(TerrainStepTest, DefendersByARaisedLadderTipOverTheOilPotNearestItsTop)
{
    // What stands nearer the ladder than the pot is passed over when it cannot be tipped: the ladder
    // itself, another ladder, a banner (a flag falls only when its army loses it) and a wall piece.
    // A pot beyond reach (200) stays. (The ladder found itself nearest and tipped nothing over.)
    struct SCase
    {
        const char* szName;
        DWORD dwNearer;
        int32_t nPotDistance;
        bool bTipped;
    };
    const SCase cases[] = {
        {"a ladder beside it", TERRAIN_LADDER, 120, true},
        {"a banner beside it", TERRAIN_BANNER, 120, true},
        {"a wall piece beside it", TERRAIN_TYPE_WALL_A, 120, true},
        {"the pot beyond reach", TERRAIN_LADDER, 210, false},
    };
    int32_t nID = 500;
    int32_t x = 300;
    for (const SCase& c : cases)
    {
        // Each case on a stretch of the field of its own, beyond the reach of the others.
        x += 400;
        CTerrain* pLadder = Place(TERRAIN_LADDER, nID++, CPoint2i(x, 1000));
        pLadder->m_nOwnerArmy = 0;
        pLadder->m_nStateIndex = 1;
        pLadder->m_nState = 1;
        CTerrain* pNearer = Place(c.dwNearer, nID++, CPoint2i(x, 1030));
        CTerrain* pPot = Place(TERRAIN_OIL_POT, nID++, CPoint2i(x - c.nPotDistance, 1000));
        AddUnit(1, CPoint2i(x, 1060), 2);
        // No defender pushes the ladder away by numbers: the draw below one defender never holds.
        for (int32_t nStep = 0; nStep < 400 && pLadder->GetState() == 1; ++nStep)
            pLadder->Action();
        EXPECT_EQ(pPot->GetState() == 3, c.bTipped) << c.szName;
        EXPECT_EQ((pPot->m_dwObjectKind & CTerrain::OBJECT_KIND_KNOCKED_OUT) != 0, c.bTipped) << c.szName;
        EXPECT_NE(pNearer->GetState(), 3) << c.szName;
        // The ladder goes with a tipped pot.
        EXPECT_EQ(pLadder->GetState(), c.bTipped ? 2 : 1) << c.szName;
    }
}

TEST_F(TerrainStepTest, ACarriedBannerFallsWhenItsCarrierDies)
{
    CTerrain* pBanner = Place(TERRAIN_CARRIED_BANNER, 301, CPoint2i(1000, 1000));
    CTerrainTestUnit* pCarrier = AddUnit(0, CPoint2i(1200, 1300), 2);
    pBanner->m_pCarrier = pCarrier;
    pBanner->m_dwExtraFlags = 0x80000;
    pBanner->Action();
    EXPECT_EQ(pBanner->GetPosition(), CPoint2i(1200, 1320)) << "a tower type carries 20 further in y";
    pCarrier->m_nHealth = 0;
    pBanner->Action();
    EXPECT_EQ(pBanner->GetState(), 4);
}

// --- The battle flag ---

namespace
{
struct SFlagSide
{
    CTerrainTestArmy army{0};
    std::unique_ptr<CFlag> apFlags[2];

    SFlagSide(int32_t nIndex, CBattlefield* pField) : army(nIndex)
    {
        for (int32_t i = 0; i < 2; ++i)
        {
            apFlags[i] =
                std::make_unique<CFlag>(TERRAIN_BUILT_IN_TYPE, i + 2 * nIndex, CPoint2i(100 + 50 * i, 100), &army);
            apFlags[i]->m_dwTypeFlags = TERRAIN_BANNER;
            apFlags[i]->LoadStates(nullptr, pField);
            army.m_apFlags[i] = apFlags[i].get();
        }
    }
};
} // namespace

TEST_F(TerrainStepTest, TheFirstHitOnAnArmysFlagsIsAnnouncedOnce)
{
    SFlagSide own(0, &m_field);
    m_field.SetPlayerArmy(&own.army);
    CTerrainTestUnit attacker(&m_field, 1, CPoint2i(0, 0));
    own.apFlags[0]->ApplyDamage(10, &attacker);
    own.apFlags[1]->ApplyDamage(10, &attacker);
    own.apFlags[0]->ApplyDamage(10, &attacker);
    EXPECT_EQ(own.army.m_messages, std::vector<int32_t>{CTerrainArmy::MSG_FLAG_ATTACKED_OWN});

    SFlagSide enemy(1, &m_field);
    CTerrainTestArmy attackers(0);
    attacker.m_pArmy = &attackers;
    enemy.apFlags[1]->ApplyDamage(10, &attacker);
    EXPECT_EQ(own.army.m_messages.back(), CTerrainArmy::MSG_FLAG_ATTACKED_ENEMY);
    m_field.SetPlayerArmy(nullptr);
}

TEST_F(TerrainStepTest, CapturingBothFlagsCostsTheArmyOnce)
{
    SFlagSide side(1, &m_field);
    CTerrainTestUnit attacker(&m_field, 0, CPoint2i(0, 0));
    side.apFlags[0]->ApplyDamage(250, &attacker);
    EXPECT_EQ(side.apFlags[0]->GetState(), 3) << "equal damage captures";
    EXPECT_EQ(attacker.m_nBattalionMorale, 300);
    EXPECT_EQ(side.army.m_nMoraleCalls, 0) << "the other flag still stands";
    side.apFlags[1]->ApplyDamage(300, nullptr);
    EXPECT_EQ(side.army.m_nMorale, -1100);
    EXPECT_FALSE(side.army.AreFlagsStanding());
    side.apFlags[1]->ApplyDamage(300, &attacker);
    EXPECT_EQ(side.army.m_nMoraleCalls, 1);
    EXPECT_EQ(attacker.m_nCapturedFlags, 1) << "no attacker, no credit";
}

TEST_F(TerrainStepTest, AFlagIsUnderAttackForAHundredFrames)
{
    SFlagSide side(1, &m_field);
    g_nFrame = 10;
    side.apFlags[0]->ApplyDamage(1, nullptr);
    g_nFrame = 110;
    EXPECT_TRUE(side.apFlags[0]->IsUnderAttack());
    g_nFrame = 111;
    EXPECT_FALSE(side.apFlags[0]->IsUnderAttack());
    g_nFrame = 150;
    side.apFlags[0]->ApplyDamage(1, nullptr);
    g_nFrame = 160;
    EXPECT_TRUE(side.apFlags[0]->IsUnderAttack());
    EXPECT_FALSE(side.apFlags[0]->IsUnderSustainedAttack()) << "the two hits lie 140 frames apart";
}

TEST_F(TerrainStepTest, AStructureIsMarkedByItsGeneralsNation)
{
    CTerrain* pWall = Place(TERRAIN_TYPE_WALL_A, 20, CPoint2i(1000, 1000));
    pWall->m_nOwnerArmy = 0;
    pWall->MarkByGeneralNation();
    EXPECT_EQ(pWall->m_dwExtraFlags, 0u) << "no army on the field";
    auto* pArmy = new CTerrainTestArmy(0);
    pArmy->m_dwNationAbilities2 = 0x100;
    m_field.AddArmy(pArmy);
    pWall->MarkByGeneralNation();
    EXPECT_EQ(pWall->m_dwExtraFlags, 0x80000u);
}

// A tower amid a castle's crowd lists and counts the units near it as the cells hold them: each
// unit once however many cells it stands across, in the cells' order, its allies on its side, the
// units of no army and the enemy on the other; only able terrain units count. A wall's count (kept
// in no list) agrees, and a step asked again gives the same answer.
TEST_F(TerrainStepTest, AStructureCountsTheCrowdAroundItAsTheCellsHoldIt)
{
    m_armies[0].m_nAlly = 2;
    m_armies[2].m_nAlly = 0;
    const CPoint2i at(1000, 1000);
    CTerrain* pTower = Place(TERRAIN_TOWER, 7, at);
    CTerrain* pWall = Place(TERRAIN_TYPE_WALL_A, 13, at);
    pTower->m_nOwnerArmy = 0;
    pWall->m_nOwnerArmy = 0;
    uint32_t nSeed = 12345;
    auto draw = [&nSeed](int32_t n)
    {
        nSeed = nSeed * 1103515245u + 12345u;
        return static_cast<int32_t>((nSeed >> 16) % static_cast<uint32_t>(n));
    };
    for (int32_t i = 0; i < 1500; ++i)
    {
        // On the cells' edges (every 20), so that many stand across two cells or four.
        const CPoint2i pt(380 + 20 * draw(63) + draw(5) - 2, 380 + 20 * draw(63) + draw(5) - 2);
        CTerrainTestUnit* pUnit = AddUnit(i % 3, pt, 1 + draw(2));
        pUnit->m_bActive = draw(9) != 0;
        pUnit->m_bAlive = draw(9) != 0;
        pUnit->m_nHealth = draw(9) == 0 ? 0 : 100;
        if (draw(20) == 0)
            pUnit->m_pArmy = nullptr;
    }
    // Units the terrain step does not count, over several cells each.
    std::vector<std::unique_ptr<CTestUnit>> fieldUnits;
    for (int32_t i = 0; i < 40; ++i)
    {
        fieldUnits.push_back(std::make_unique<CTestUnit>(&m_field, i % 2, CPoint2i(500 + 25 * i, 700 + 15 * i)));
        fieldUnits.back()->m_rcRelative = CRect2i(-15, -15, 15, 15);
        fieldUnits.back()->m_pArmy = &m_armies[i % 2];
        fieldUnits.back()->Enter();
    }
    CRect2i towerArea = pTower->GetFootprintBounds(false, 1);
    towerArea.InflateSides(500, 500, 500, 500);
    const SSidesNear expected = ListCellByCell(m_field, towerArea, 0, 0);
    // A crowd on every side, and units met in more than one cell, or the test proves nothing.
    ASSERT_GT(expected.nOwn, 300);
    ASSERT_GT(expected.nOther, 150);
    ASSERT_GT(expected.nCellEntries, expected.own.GetCount() + expected.other.GetCount() + 100);
    for (const char* szWhat : {"first step", "asked again"})
    {
        pTower->Action();
        ExpectSameUnits(pTower->m_OwnUnitsNear, expected.own, szWhat);
        ExpectSameUnits(pTower->m_HostileUnitsNear, expected.other, szWhat);
        EXPECT_EQ(pTower->m_nOwnUnitsNear, expected.nOwn) << szWhat;
        EXPECT_EQ(pTower->m_nHostileUnitsNear, expected.nOther) << szWhat;
    }
    // The wall of id 13 counts on steps ending in 3, those on it only.
    g_nFrame = 3;
    pWall->Action();
    const SSidesNear onWall = ListCellByCell(m_field, pWall->GetFootprintBounds(false, 1), 0, 2);
    ASSERT_GT(onWall.nOwn + onWall.nOther, 0);
    EXPECT_EQ(pWall->m_nOwnUnitsNear, onWall.nOwn);
    EXPECT_EQ(pWall->m_nHostileUnitsNear, onWall.nOther);
}
