// The castle defence: which gates are manned and how, the places taken at the other structures
// call after call, the strike of the Yarv and Cirn garrison by division kind, and the strongest
// enemy standing before a gate.
#include "ArmyAIFixtures.h"
#include "CastleFixtures.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t DEFENCE_FORMATION_ID = 15;

bool HasOrderOfFormation(const std::vector<CRecordingArmy::SIssued>& orders, int32_t nFormationID)
{
    for (const CRecordingArmy::SIssued& issued : orders)
        if (issued.m_nFormationID == nFormationID)
            return true;
    return false;
}

TEST(ArmyCastleDefence, GatesAreMannedWhileStandingOrFallenForFiftySteps)
{
    struct SCase
    {
        int32_t nStepsFallen; // -1: standing
        int32_t nEnemiesAtGate;
        bool bManned;
    };
    const SCase cases[] = {
        {-1, 1, true}, {-1, 0, true}, {49, 1, false}, {50, 1, true}, {50, 0, true}, {49, 0, false},
    };
    for (const SCase& c : cases)
    {
        SCastleField castle;
        CTerrain* pGate = castle.AddGate(4000);
        castle.Finish();
        pGate->m_nHostileUnitsNear = c.nEnemiesAtGate;
        if (c.nStepsFallen >= 0)
            SCastleField::Fall(*pGate, c.nStepsFallen);
        CRecordingArmy& garrison = castle.Enemy();
        garrison.m_bEngaged = true;
        CDivision* pDivision = castle.AddDivision(garrison, 1, CPoint2i(4000, SCastleField::FRONT_Y + 150));
        garrison.DoCastleDefence();

        const auto orders = SCastleField::OrdersTo(garrison, pDivision);
        ASSERT_EQ(HasOrderOfFormation(orders, DEFENCE_FORMATION_ID), c.bManned)
            << c.nStepsFallen << " " << c.nEnemiesAtGate;
        if (!c.bManned)
            continue;
        // 100 from the approach point toward the gate, facing as the gate, stand ground.
        EXPECT_EQ(orders[0].m_Target, CPoint2i(4000, SCastleField::FRONT_Y + SCastleField::APPROACH_DEPTH - 100));
        EXPECT_EQ(orders[0].m_nType, ORDER_STAND_GUARD);
        EXPECT_FLOAT_EQ(orders[0].m_fFacing, static_cast<float>(SCastleField::FRONT_FACING));
        EXPECT_EQ(pDivision->m_dwStatusFlags, 0x4000u);
        EXPECT_EQ(pDivision->m_nBusyCountdown, 50);
        EXPECT_FALSE(pDivision->m_bFollowsFormation);
        EXPECT_TRUE(pGate->GetTypeBits() & CTerrainList::TYPE_MARK);
    }
}

TEST(ArmyCastleDefence, BeforeTheBattleIsJoinedTheOtherEditionsWait)
{
    SCastleField castle;
    castle.AddGate(4000)->m_nHostileUnitsNear = 1;
    castle.Finish();
    CRecordingArmy& garrison = castle.Enemy();
    castle.AddDivision(garrison, 1, CPoint2i(4000, SCastleField::FRONT_Y + 150));
    garrison.DoCastleDefence();
    EXPECT_TRUE(garrison.m_Issued.empty());
}

// A place at a structure that is not a gate goes to one division a call, and is free again at the
// next call.
TEST(ArmyCastleDefence, PlacesAtStructuresAreGivenAfreshEachCall)
{
    SCastleField castle;
    CTerrain* pTower =
        castle.AddObject(TERRAIN_STRUCTURE, CPoint2i(4000, 1500), SCastleField::FRONT_FACING, CPoint2i(-1000, -1000));
    castle.AddObject(TERRAIN_TYPE_BUILDING | TERRAIN_STRUCTURE, CPoint2i(5000, 1500), SCastleField::FRONT_FACING,
                     CPoint2i(-1000, -1000));
    castle.Finish();
    CRecordingArmy& garrison = castle.Enemy();
    garrison.m_bEngaged = true;
    // Division 2 comes first in the army's list; both stand at the structure, a third at the building.
    CDivision* pFirst = castle.AddDivision(garrison, 2, CPoint2i(4005, 1500));
    CDivision* pSecond = castle.AddDivision(garrison, 1, CPoint2i(4000, 1510));
    CDivision* pAtBuilding = castle.AddDivision(garrison, 3, CPoint2i(5000, 1505));
    for (int32_t nTick : {12, 16})
    {
        garrison.m_Issued.clear();
        garrison.m_nAITick = nTick;
        for (CDivision* pDivision : {pFirst, pSecond, pAtBuilding})
            pDivision->m_Facing.SetAngle(0.0f);
        garrison.DoCastleDefence();
        const auto first = SCastleField::OrdersTo(garrison, pFirst);
        const auto second = SCastleField::OrdersTo(garrison, pSecond);
        const auto building = SCastleField::OrdersTo(garrison, pAtBuilding);
        ASSERT_EQ(first.size(), 1u) << nTick;
        EXPECT_EQ(first[0].m_nType, ORDER_STAND_GUARD) << nTick;
        ASSERT_EQ(second.size(), 1u) << nTick;
        EXPECT_NE(second[0].m_nType, ORDER_STAND_GUARD) << nTick;
        ASSERT_EQ(building.size(), 1u) << nTick;
        EXPECT_NE(building[0].m_nType, ORDER_STAND_GUARD) << nTick;
        EXPECT_TRUE(pTower->GetTypeBits() & CTerrainList::TYPE_MARK) << nTick;
    }
}

// Yarv and Cirn, once the battle is joined and a gate is contested: a division joins the strike at
// the enemies that never fled by a draw against the chance of its kind, unless it stands on a wall.
TEST(ArmyCastleDefence, StrikeChanceFollowsTheDivisionKind)
{
    struct SCase
    {
        int32_t nKind;
        int32_t nDraw;
        bool bOnWall;
        bool bStrikes;
    };
    const SCase cases[] = {
        {0, 30, false, true}, {0, 31, false, false}, {1, 60, false, true}, {1, 61, false, false},
        {2, 90, false, true}, {2, 91, false, false}, {4, 1, false, true},  {4, 2, false, false},
        {3, 25, false, true}, {3, 26, false, false}, {0, 1, true, false},
    };
    for (const SCase& c : cases)
    {
        SCastleEdition edition(EDITION_FLAG_CIRN);
        SCastleField castle;
        castle.AddGate(4000)->m_nHostileUnitsNear = 1;
        castle.Finish();
        CRecordingArmy& garrison = castle.Enemy();
        garrison.m_bEngaged = true;
        CDivision* pDivision = castle.AddDivision(garrison, 1, CPoint2i(2000, 1500));
        pDivision->m_nDivType = c.nKind;
        if (c.bOnWall)
            pDivision->m_dwFlags |= CDivision::FLAG_WALL_TARGET;
        castle.AddDivision(castle.Own(), 1, CPoint2i(2000, 3300));
        ASSERT_TRUE(SeedForDraws({DrawOf(1, 100, c.nDraw)}));
        garrison.DoCastleDefenceYarvCirn();
        bool bStrikes = false;
        for (const CRecordingArmy::SIssued& issued : SCastleField::OrdersTo(garrison, pDivision))
            bStrikes = bStrikes || (issued.m_nType == ORDER_ATTACK && issued.m_nTargetArmy == 0);
        EXPECT_EQ(bStrikes, c.bStrikes) << "kind " << c.nKind << " draw " << c.nDraw << " wall " << c.bOnWall;
    }
}

TEST(ArmyCastleDefence, StrongestEnemyCountsOnlyBeforeAGate)
{
    struct SCase
    {
        const char* szName;
        int32_t nDivNo;
        int32_t nKind;
        CPoint2i position;
        bool bKind2Only;
        bool bSpareGeneral;
        bool bFound;
    };
    const CPoint2i BEFORE(4000, 3000);
    const SCase cases[] = {
        {"kind 2 before the gate", 1, 2, BEFORE, true, false, true},
        {"another kind, kind 2 asked", 1, 0, BEFORE, true, false, false},
        {"another kind, any asked", 1, 0, BEFORE, false, false, true},
        {"inside the castle", 1, 2, CPoint2i(4000, 2300), true, false, false},
        {"beside the gate's front", 1, 2, CPoint2i(4800, 2700), true, false, false},
        {"the general at his flag, spared", 0, 2, BEFORE, true, true, false},
        {"the general at his flag, not spared", 0, 2, BEFORE, true, false, true},
    };
    for (const SCase& c : cases)
    {
        SCastleField castle;
        castle.AddGate(4000);
        castle.Finish();
        castle.PlantFlag(castle.Own(), 0, CPoint2i(4000, 3500));
        CDivision* pEnemy = castle.AddDivision(castle.Own(), c.nDivNo, c.position);
        pEnemy->m_nDivType = c.nKind;
        CDivision* pFound = castle.Enemy().FindStrongestEnemyAtStructure(c.bKind2Only, c.bSpareGeneral);
        EXPECT_EQ(pFound, c.bFound ? pEnemy : nullptr) << c.szName;
    }
    // Of two before the gate the stronger, though the weaker comes first in the list.
    SCastleField castle;
    castle.AddGate(4000);
    castle.Finish();
    CDivision* pWeak = castle.AddDivision(castle.Own(), 2, BEFORE, 0, 20);
    CDivision* pStrong = castle.AddDivision(castle.Own(), 1, CPoint2i(4100, 3000), 0, 400);
    ASSERT_LT(pWeak->GetStrength(true, true), pStrong->GetStrength(true, true));
    EXPECT_EQ(castle.Enemy().FindStrongestEnemyAtStructure(false, false), pStrong);
}
} // namespace
