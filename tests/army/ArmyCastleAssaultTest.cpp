// The castle assault: which behaviour a castle army's stance and edition run, the quotas of
// divisions sent against the gates and the main assault object, the assault orders and their
// marks, and the choice of a wall to climb.
#include "ArmyAIFixtures.h"
#include "CastleFixtures.h"

#include "foundation/MathHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// Jusk's edition word: none of the edition bits.
constexpr DWORD EDITION_FLAGS_JUSK = 0;

// --- Dispatch ---

enum class EBehaviour
{
    Nothing,
    AttackAll,
    WallWatch,
    AssaultToAttackPoint,
    StancePlan,
    Other,
};

// One division of the castle army on a wall with a role of its stance, one enemy before the wall;
// every hostile flag has fallen. What the run left behind tells which behaviour ran.
EBehaviour RunDispatch(DWORD dwEdition, int32_t nStance, int32_t nPlanMode)
{
    SCastleEdition edition(dwEdition);
    SCastleField castle;
    castle.AddWall(CPoint2i(4000, 2500));
    castle.Finish();
    CRecordingArmy& army = castle.Own();
    CDivision* pOwn = castle.AddDivision(army, 1, CPoint2i(4000, 3000));
    pOwn->m_nDivType = 0;
    pOwn->m_dwStatusFlags = 32;
    pOwn->m_dwFlags |= CDivision::FLAG_WALL_TARGET;
    castle.AddDivision(castle.Enemy(), 1, CPoint2i(4000, 2400))->m_nDivType = 0;
    castle.Enemy().m_bHasFlags = false;
    army.m_nStance = nStance;
    army.m_nAIPlanMode = nPlanMode;
    army.DoStanceBehaviour();

    if (army.m_nAIPlanMode == CArmy::AIPLAN_STANCE)
        return EBehaviour::StancePlan;
    bool bAtEnemy = pOwn->m_dwStatusFlags == 8;
    bool bDefend = false;
    for (const CRecordingArmy::SIssued& issued : army.m_Issued)
    {
        bAtEnemy = bAtEnemy || issued.m_nTargetArmy == 1;
        bDefend = bDefend || issued.m_nType == ORDER_DEFEND;
    }
    if (bAtEnemy)
        return EBehaviour::AttackAll;
    if (bDefend)
        return EBehaviour::WallWatch;
    if (pOwn->m_nBusyCountdown == 500 && pOwn->m_dwStatusFlags == 0x4000)
        return EBehaviour::AssaultToAttackPoint;
    return army.m_Issued.empty() ? EBehaviour::Nothing : EBehaviour::Other;
}

TEST(ArmyCastleAssault, StanceAndEditionChooseTheBehaviour)
{
    struct SCase
    {
        DWORD dwEdition;
        int32_t nStance;
        int32_t nPlanMode;
        EBehaviour expected;
    };
    const SCase cases[] = {
        // The all-out and engage-nearest stances attack whatever the plan mode and edition.
        {EDITION_FLAG_CIRN, CArmy::STANCE_ALL_OUT, CArmy::AIPLAN_CASTLE_DEFEND, EBehaviour::AttackAll},
        {EDITION_FLAGS_JUSK, CArmy::STANCE_ALL_OUT, CArmy::AIPLAN_CASTLE_ATTACK, EBehaviour::AttackAll},
        {EDITION_FLAG_YARV, CArmy::STANCE_ENGAGE_NEAREST, CArmy::AIPLAN_CASTLE_ATTACK, EBehaviour::AttackAll},
        // Yarv and Cirn: the assault hands over to the stance plan once the enemy's flags are down;
        // the defence, before the battle is joined, turns the divisions on the walls.
        {EDITION_FLAG_YARV, CArmy::STANCE_NONE, CArmy::AIPLAN_CASTLE_ATTACK, EBehaviour::StancePlan},
        {EDITION_FLAG_CIRN, CArmy::STANCE_NONE, CArmy::AIPLAN_CASTLE_ATTACK, EBehaviour::StancePlan},
        {EDITION_FLAG_CIRN, CArmy::STANCE_DEFEND, CArmy::AIPLAN_CASTLE_DEFEND, EBehaviour::WallWatch},
        {EDITION_FLAG_YARV, CArmy::STANCE_NONE, CArmy::AIPLAN_CASTLE_DEFEND, EBehaviour::WallWatch},
        // The other editions: the assault sends the free division to the attack point; the defence
        // waits for the battle to be joined.
        {EDITION_FLAGS_JUSK, CArmy::STANCE_NONE, CArmy::AIPLAN_CASTLE_ATTACK, EBehaviour::AssaultToAttackPoint},
        {EDITION_FLAG_BEXA, CArmy::STANCE_NONE, CArmy::AIPLAN_CASTLE_ATTACK, EBehaviour::AssaultToAttackPoint},
        {EDITION_FLAGS_JUSK, CArmy::STANCE_NONE, CArmy::AIPLAN_CASTLE_DEFEND, EBehaviour::Nothing},
        {EDITION_FLAG_BEXA, CArmy::STANCE_NONE, CArmy::AIPLAN_CASTLE_DEFEND, EBehaviour::Nothing},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(RunDispatch(c.dwEdition, c.nStance, c.nPlanMode), c.expected)
            << "edition " << c.dwEdition << " stance " << c.nStance << " mode " << c.nPlanMode;
}

// --- Quotas ---

struct SQuotaResult
{
    int32_t nAtObjects = 0;
    int32_t nAtMain = 0;
    bool bMainChosen = false;
};

// Nine ungarrisoned gates facing the besieger, the two outermost last in the list; eleven free
// divisions before them. One run of the edition's assault at the plan variant.
SQuotaResult RunQuota(DWORD dwEdition, int32_t nPlanVariant, DWORD nSeed)
{
    SCastleEdition edition(dwEdition);
    SCastleField castle;
    for (int32_t x : {3800, 4200, 3400, 4600, 3000, 5000, 2600, 1400, 6600})
        castle.AddGate(x);
    castle.Finish();
    CRecordingArmy& army = castle.Own();
    for (int32_t i = 0; i < 11; ++i)
        castle.AddDivision(army, i + 1, CPoint2i(1500 + 500 * i, 3500));
    army.m_nPlanVariant = nPlanVariant;
    army.m_nAIPlanMode = CArmy::AIPLAN_CASTLE_ATTACK;
    army.m_nStance = CArmy::STANCE_NONE;
    MATH_SeedRandomStream(0, nSeed);
    army.DoStanceBehaviour();

    SQuotaResult result;
    result.bMainChosen = army.m_pAssaultObject != nullptr;
    for (const CDivision* pDivision : army.m_DivList)
        if (pDivision->m_pSecondTargetTerrain)
        {
            ++result.nAtObjects;
            result.nAtMain += pDivision->m_pSecondTargetTerrain == army.m_pAssaultObject ? 1 : 0;
        }
    return result;
}

TEST(ArmyCastleAssault, PlanVariantSetsTheQuotasOfGatesAndMainObject)
{
    constexpr DWORD SEED = 7;
    struct SCase
    {
        DWORD dwEdition;
        int32_t nPlanVariant;
        int32_t nAtObjects;
        int32_t nAtMain;
    };
    const SCase cases[] = {
        // Seven gates, then three tenths of the eleven candidates at the main object.
        {EDITION_FLAGS_JUSK, 3, 10, 3},
        {EDITION_FLAGS_JUSK, 4, 10, 3},
        {EDITION_FLAGS_JUSK, 2, 5, 0},
        // Yarv and Cirn, variant 3: four gates in list order, then three at the main object.
        {EDITION_FLAG_YARV, 3, 7, 3},
        // Variant 4: three at the main object spend three of the four assignments.
        {EDITION_FLAG_CIRN, 4, 4, 3},
        // Variant 2: five assignments; its four for a main object go unused without one.
        {EDITION_FLAG_CIRN, 2, 5, 0},
    };
    for (const SCase& c : cases)
    {
        const SQuotaResult result = RunQuota(c.dwEdition, c.nPlanVariant, SEED);
        EXPECT_EQ(result.nAtObjects, c.nAtObjects) << c.dwEdition << " variant " << c.nPlanVariant;
        EXPECT_EQ(result.bMainChosen, c.nPlanVariant >= 3) << c.dwEdition << " variant " << c.nPlanVariant;
        if (result.bMainChosen)
        {
            EXPECT_EQ(result.nAtMain, c.nAtMain) << c.dwEdition << " variant " << c.nPlanVariant;
        }
    }
    // Variant 1 draws its quota first: 4 to 6 in the other editions, 2 to 6 in Yarv and Cirn.
    for (DWORD nSeed : {1u, 2u, 3u, 4u})
    {
        SAIPlansField::SStreamPeek peek(nSeed);
        EXPECT_EQ(RunQuota(EDITION_FLAGS_JUSK, 1, nSeed).nAtObjects, peek.Next(4, 6)) << nSeed;
        SAIPlansField::SStreamPeek peekYarv(nSeed);
        EXPECT_EQ(RunQuota(EDITION_FLAG_YARV, 1, nSeed).nAtObjects, peekYarv.Next(2, 6)) << nSeed;
    }
}

// --- The assault orders ---

TEST(ArmyCastleAssault, TerrainAssaultGathersBeforeTheGateOnlyOnOrderTicks)
{
    struct SCase
    {
        bool bHalted;
        int32_t nTick;
        bool bOrdered;
    };
    const SCase cases[] = {{false, 12, true}, {false, 13, false}, {true, 12, false}};
    for (const SCase& c : cases)
    {
        SCastleField castle;
        CTerrain* pGate = castle.AddGate(4000);
        castle.Finish();
        CRecordingArmy& army = castle.Own();
        CDivision* pDivision = castle.AddDivision(army, 1, CPoint2i(4000, 3500));
        army.m_bAIHalted = c.bHalted;
        army.m_nAITick = c.nTick;
        army.AssaultTerrainObject(pDivision, pGate, ORDER_ATTACK);
        army.AssaultTerrainObject(nullptr, pGate, ORDER_ATTACK);
        army.AssaultTerrainObject(pDivision, nullptr, ORDER_ATTACK);
        ASSERT_EQ(army.m_Issued.size(), c.bOrdered ? 1u : 0u) << c.nTick << c.bHalted;
        if (!c.bOrdered)
            continue;
        const CRecordingArmy::SIssued& issued = army.m_Issued[0];
        // 30 from the approach point toward the gate, facing it.
        EXPECT_EQ(issued.m_Target, CPoint2i(4000, SCastleField::FRONT_Y + SCastleField::APPROACH_DEPTH - 30));
        EXPECT_EQ(issued.m_nType, ORDER_ATTACK);
        EXPECT_EQ(issued.m_nFormationID, 17);
        EXPECT_FLOAT_EQ(issued.m_fFacing, 0.0f);
        EXPECT_TRUE(issued.m_bClearQueue);
        EXPECT_EQ(pDivision->m_dwStatusFlags, 0x4000u);
        EXPECT_EQ(pDivision->m_nBusyCountdown, 20);
        EXPECT_TRUE(pDivision->m_bBusy);
        EXPECT_FALSE(pDivision->m_bFollowsFormation);
        EXPECT_EQ(pDivision->m_pSecondTargetTerrain, pGate);
    }
}

TEST(ArmyCastleAssault, CrowdedGateIsTakenOverTheWallInTheCastleEditions)
{
    struct SCase
    {
        DWORD dwEdition;
        int32_t nKind;
        int32_t nGarrison;
        bool bOverWall;
    };
    const SCase cases[] = {
        {EDITION_FLAG_CIRN, 0, 11, true},  {EDITION_FLAG_BEXA, 0, 11, true},  {EDITION_FLAG_YARV, 1, 11, true},
        {EDITION_FLAG_CIRN, 0, 10, false}, {EDITION_FLAG_CIRN, 2, 11, false}, {EDITION_FLAGS_JUSK, 0, 11, false},
    };
    for (const SCase& c : cases)
    {
        SCastleEdition edition(c.dwEdition);
        SCastleField castle;
        CTerrain* pGate = castle.AddGate(4000);
        CTerrain* pWall = castle.AddWall(CPoint2i(4400, SCastleField::FRONT_Y));
        castle.Finish();
        pGate->m_nOwnUnitsNear = c.nGarrison;
        CRecordingArmy& army = castle.Own();
        CDivision* pDivision = castle.AddDivision(army, 1, CPoint2i(4000, 3300));
        pDivision->m_nDivType = c.nKind;
        const int32_t nDraws = MATH_GetRandomStream(0).GetDraws();
        army.AssaultTerrainObject(pDivision, pGate, ORDER_ATTACK);
        ASSERT_EQ(army.m_Issued.size(), 1u);
        // One free wall is taken without a draw.
        EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), nDraws);
        if (c.bOverWall)
        {
            EXPECT_EQ(army.m_Issued[0].m_Target, pWall->GetPosition());
            EXPECT_EQ(pDivision->m_pTargetTerrain, pWall);
            EXPECT_EQ(pDivision->m_nBusyCountdown, 500);
            EXPECT_EQ(pDivision->m_pSecondTargetTerrain, nullptr);
        }
        else
        {
            EXPECT_EQ(pDivision->m_pSecondTargetTerrain, pGate) << c.dwEdition << " kind " << c.nKind;
            EXPECT_EQ(pDivision->m_nBusyCountdown, 20);
        }
    }
}

// --- The wall choice ---

TEST(ArmyCastleAssault, WallChoiceTakesFreeWallsFirstAndMayPassTheNearestBy)
{
    // Any value of the draw.
    const SScriptedDraw ANY{1, 100, [](int32_t) { return true; }};
    auto AtMost = [](int32_t n) { return SScriptedDraw{1, 100, [n](int32_t v) { return v <= n; }}; };
    auto Above = [](int32_t n) { return SScriptedDraw{1, 100, [n](int32_t v) { return v > n; }}; };
    const CPoint2i WALLS(4000, SCastleField::FRONT_Y - 400);
    const CPoint2i FAR_AWAY(1000, 1000);
    enum EResult
    {
        NONE,
        NEAR_WALL,
        FAR_WALL
    };
    struct SCase
    {
        const char* szName;
        int32_t nWalls;
        bool bCrowded;
        bool bStructureNear;
        int32_t nEnemiesAtStructure;
        // Where the square of the search is centred.
        CPoint2i centre;
        std::vector<SScriptedDraw> draws;
        EResult expected;
        int32_t nDraws;
    };
    const SCase cases[] = {
        {"one free wall, no draw", 1, false, true, 0, WALLS, {}, NEAR_WALL, 0},
        {"no wall in the square", 2, false, true, 0, FAR_AWAY, {}, NONE, 0},
        {"the first pass passes the nearest by", 2, false, true, 0, WALLS, {Above(60)}, FAR_WALL, 1},
        {"five passes keep the nearest",
         2,
         false,
         true,
         0,
         WALLS,
         {AtMost(60), AtMost(70), AtMost(80), AtMost(90), ANY},
         NEAR_WALL,
         5},
        {"crowded walls, no enemy at the structure: all are choices",
         2,
         true,
         true,
         0,
         WALLS,
         {ANY, ANY, AtMost(60), AtMost(70), AtMost(80), AtMost(90), ANY},
         NEAR_WALL,
         7},
        {"crowded walls, 100 enemies: a choice only on 100",
         2,
         true,
         true,
         100,
         WALLS,
         {DrawOf(1, 100, 100), AtMost(99)},
         NEAR_WALL,
         2},
        {"crowded walls, more than 100 enemies: none", 2, true, true, 101, WALLS, {}, NONE, 2},
        {"crowded walls, no structure near the division: none", 2, true, false, 0, WALLS, {}, NONE, 0},
    };
    for (const SCase& c : cases)
    {
        SCastleField castle;
        CTerrain* pStructure = castle.AddGate(c.bStructureNear ? 4000 : 7000);
        pStructure->m_nHostileUnitsNear = c.nEnemiesAtStructure;
        CTerrain* apWalls[2] = {};
        for (int32_t i = 0; i < c.nWalls; ++i)
        {
            apWalls[i] = castle.AddWall(CPoint2i(4000 + 300 * i, SCastleField::FRONT_Y - 400));
            if (c.bCrowded)
                apWalls[i]->m_dwTypeFlags |= 0x8000;
        }
        castle.Finish();
        CDivision* pDivision = castle.AddDivision(castle.Own(), 1, CPoint2i(3900, 3000));
        if (!c.draws.empty())
        {
            ASSERT_TRUE(SeedForDraws(c.draws)) << c.szName;
        }
        const int32_t nDraws = MATH_GetRandomStream(0).GetDraws();
        const CTerrain* pResult = castle.Own().ChooseWallToAssault(c.centre, 3000, pDivision);
        const CTerrain* pExpected = c.expected == NONE ? nullptr : apWalls[c.expected == NEAR_WALL ? 0 : 1];
        EXPECT_EQ(pResult, pExpected) << c.szName;
        EXPECT_EQ(MATH_GetRandomStream(0).GetDraws() - nDraws, c.nDraws) << c.szName;
    }
}
// --- A short siege ---

// A castle front of two gates and a tower joined by wall pieces; eight besieging divisions before
// it and four of the garrison behind it. Every fourth AI tick both armies run their castle
// behaviour; between ticks every division arrives where its last order sent it, the gates count
// the units at them, the hold marks run down by the 64 steps between the ticks, and the garrison
// joins the battle once the besiegers stand at the front.
class CShortSiege
{
public:
    static constexpr int32_t STEPS_PER_RUN = 64;

    CShortSiege()
    {
        m_pTower = m_Castle.AddGate(4000, TERRAIN_GATE_A);
        m_apGates[0] = m_Castle.AddGate(3600);
        m_apGates[1] = m_Castle.AddGate(4400);
        for (int32_t x = 3000; x <= 5000; x += 200)
            if (x != 3600 && x != 4000 && x != 4400)
                m_Walls.push_back(m_Castle.AddWall(CPoint2i(x, SCastleField::FRONT_Y)));
        m_Castle.Finish();
        for (int32_t i = 0; i < 8; ++i)
            m_Castle.AddDivision(Besieger(), i + 1, CPoint2i(2600 + 400 * i, 4200));
        for (int32_t i = 0; i < 4; ++i)
            m_Castle.AddDivision(Garrison(), i + 1, CPoint2i(3400 + 400 * i, 2000))->m_nDivType = 4;
        m_Castle.PlantFlag(Garrison(), 0, CPoint2i(3800, 1200));
        m_Castle.PlantFlag(Garrison(), 1, CPoint2i(4200, 1200));
        Besieger().m_nAIPlanMode = CArmy::AIPLAN_CASTLE_ATTACK;
        Garrison().m_nAIPlanMode = CArmy::AIPLAN_CASTLE_DEFEND;
        for (CRecordingArmy* pArmy : {&Besieger(), &Garrison()})
        {
            pArmy->m_nStance = CArmy::STANCE_NONE;
            pArmy->m_nPlanVariant = 2;
        }
    }

    void Run(int32_t nRuns)
    {
        for (int32_t nRun = 1; nRun <= nRuns; ++nRun)
        {
            const size_t nFirst[2] = {Besieger().m_Issued.size(), Garrison().m_Issued.size()};
            for (CRecordingArmy* pArmy : {&Besieger(), &Garrison()})
            {
                pArmy->m_nAITick = 12 + 4 * nRun;
                pArmy->DoStanceBehaviour();
            }
            Arrive(Besieger(), nFirst[0]);
            Arrive(Garrison(), nFirst[1]);
            CountAtGates();
        }
    }

    CRecordingArmy& Besieger() { return m_Castle.Own(); }
    CRecordingArmy& Garrison() { return m_Castle.Enemy(); }

    SCastleField m_Castle;
    CTerrain* m_pTower = nullptr;
    CTerrain* m_apGates[2] = {};
    std::vector<CTerrain*> m_Walls;
    // Every division the besieger sent against a gate or up a wall, and the gates the garrison manned.
    std::vector<const CTerrain*> m_AssaultedObjects;
    std::vector<const CTerrain*> m_ClimbedWalls;
    std::vector<CPoint2i> m_DefenceTargets;

private:
    // The divisions arrive at the targets of the orders of this run; the holds run down.
    void Arrive(CRecordingArmy& army, size_t nFirst)
    {
        for (size_t i = nFirst; i < army.m_Issued.size(); ++i)
        {
            const CRecordingArmy::SIssued& issued = army.m_Issued[i];
            issued.m_pDivision->m_Position = issued.m_Target;
            if (issued.m_nFormationID == 15)
                m_DefenceTargets.push_back(issued.m_Target);
        }
        for (CDivision* pDivision : army.m_DivList)
        {
            if (pDivision->m_pSecondTargetTerrain)
                m_AssaultedObjects.push_back(pDivision->m_pSecondTargetTerrain);
            if (pDivision->m_pTargetTerrain)
                m_ClimbedWalls.push_back(pDivision->m_pTargetTerrain);
            pDivision->m_nBusyCountdown -= STEPS_PER_RUN;
            if (pDivision->m_nBusyCountdown <= 0)
            {
                pDivision->m_dwStatusFlags &= ~CDivision::STATUS_BUSY;
                pDivision->m_bBusy = false;
            }
        }
    }

    static int32_t CountNear(const CArmy& army, const CPoint2i& point, int32_t nReach)
    {
        int32_t n = 0;
        for (const CDivision* pDivision : army.m_DivList)
            n += MATH_RoundedDistance(pDivision->GetPosition(), point) < nReach ? 1 : 0;
        return n;
    }

    void CountAtGates()
    {
        for (CTerrain* pObject : {m_pTower, m_apGates[0], m_apGates[1]})
        {
            pObject->m_nHostileUnitsNear = CountNear(Besieger(), pObject->GetDefensePoint(), 300);
            pObject->m_nOwnUnitsNear = CountNear(Garrison(), pObject->GetPosition(), 300);
            Garrison().m_bEngaged = Garrison().m_bEngaged || pObject->m_nHostileUnitsNear > 0;
        }
    }
};

TEST(ArmyCastleAssault, ShortSiegeGoesForGatesAndWallsAndTheGarrisonMansTheGates)
{
    SCastleEdition edition(EDITION_FLAG_CIRN);
    MATH_SeedRandomStream(0, 5);
    CShortSiege siege;
    siege.Run(4);

    auto Count = [](const std::vector<const CTerrain*>& list, const CTerrain* pObject)
    { return std::count(list.begin(), list.end(), pObject); };
    // Both gates are assaulted; the tower, a structure the Cirn assault leaves alone, is not.
    EXPECT_GT(Count(siege.m_AssaultedObjects, siege.m_apGates[0]), 0);
    EXPECT_GT(Count(siege.m_AssaultedObjects, siege.m_apGates[1]), 0);
    EXPECT_EQ(Count(siege.m_AssaultedObjects, siege.m_pTower), 0);
    // The divisions left over climb the walls beside the gates.
    std::vector<const CTerrain*> climbed = siege.m_ClimbedWalls;
    std::sort(climbed.begin(), climbed.end());
    climbed.erase(std::unique(climbed.begin(), climbed.end()), climbed.end());
    EXPECT_GE(climbed.size(), 2u);
    for (const CTerrain* pWall : climbed)
        EXPECT_TRUE(pWall->IsWall());
    // The garrison stands at both contested gates.
    for (const CTerrain* pGate : siege.m_apGates)
    {
        const CPoint2i post = pGate->GetPosition();
        EXPECT_NE(std::find(siege.m_DefenceTargets.begin(), siege.m_DefenceTargets.end(), post),
                  siege.m_DefenceTargets.end())
            << post.x;
    }

    // The same seed gives the same orders.
    MATH_SeedRandomStream(0, 5);
    CShortSiege again;
    again.Run(4);
    ASSERT_EQ(again.Besieger().m_Issued.size(), siege.Besieger().m_Issued.size());
    ASSERT_EQ(again.Garrison().m_Issued.size(), siege.Garrison().m_Issued.size());
    for (size_t i = 0; i < siege.Besieger().m_Issued.size(); ++i)
        EXPECT_EQ(again.Besieger().m_Issued[i].m_Target, siege.Besieger().m_Issued[i].m_Target);
    for (size_t i = 0; i < siege.Garrison().m_Issued.size(); ++i)
        EXPECT_EQ(again.Garrison().m_Issued[i].m_Target, siege.Garrison().m_Issued[i].m_Target);
}
} // namespace
