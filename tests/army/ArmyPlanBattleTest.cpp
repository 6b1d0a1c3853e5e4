// Battles of computer armies in the battle plans of their army formations, on the data tree's maps:
// every formation type of the tree fights a short battle on a field map, an army in a formation of
// that type in the plan of the army formation (plan mode 2) against another; an army assaults a
// castle held by another on a castle map until the castle is taken or the assault is given up.
// Each battle, fought again with the same seed, passes through the same states step by step.
#include "army/ArmyBattle.h"
#include "army/ArmyBattleRuns.h"
#include "datatree/SharedTreeTest.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace
{
// Short battles: the armies start near enough to meet within them.
constexpr int32_t PLAN_BATTLE_STEPS = 600;
constexpr int32_t PLAN_SIDE_DISTANCE = 2600;
constexpr int32_t PLAN_DIVISIONS = 12;
constexpr int32_t PLAN_TROOPS = 16;
// The castle battle: its map (walls, two gates with their towers, no moat) and its length.
constexpr const char* CASTLE_MAP = "bttl_data_TerrainData_Cirn_C10";
constexpr int32_t CASTLE_STEPS = 2000;
constexpr int32_t CASTLE_ASSAULT_FORMATION = 2;
// A square that stands inside the walls.
constexpr int32_t CASTLE_DEFENCE_FORMATION = 8;
constexpr int32_t CASTLE_DIVISIONS = 8;
// The edition without an edition flag, whose formation-type plans differ.
constexpr DWORD JUSK_EDITION_FLAGS = GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED;

// A formation of the tree and its type.
struct SPlanFormation
{
    int32_t nFormationID = 0;
    // The type the formation's chain of parents leads to.
    int32_t nType = 0;
};

// Two armies each in a formation of its own type fight each other.
struct SPlanCase
{
    SPlanFormation aSides[2];
    // The edition word while the battle runs (the data tree loads in the game's own edition).
    DWORD dwEdition = GAME_EDITION_FLAGS;
};

// The roots of the formation-type plans; for each battle type the battle formation that runs its
// decision operation (derived from its opening, which derives from the root).
std::vector<SPlanFormation> PlanFormations()
{
    std::vector<SPlanFormation> formations;
    for (int32_t nType : {1, 3, 4, 5, 7, 10, 11, 12, 21, 22, 32, 133})
        formations.push_back({nType, nType});
    for (int32_t nType = -999; nType <= -984; ++nType)
        formations.push_back({2000 - nType, nType});
    for (int32_t nType : {102, 103})
        formations.push_back({2000 + nType, nType});
    for (int32_t nType = -826; nType <= -801; ++nType)
        formations.push_back({2000 - nType, nType});
    return formations;
}

// Every formation type of the tree fights once, two types a battle; in the edition without a flag
// the types with plans of their own there fight too.
std::vector<SPlanCase> PlanCases()
{
    const std::vector<SPlanFormation> formations = PlanFormations();
    std::vector<SPlanCase> cases;
    for (size_t i = 0; i < formations.size(); i += 2)
        cases.push_back({{formations[i], formations[std::min(i + 1, formations.size() - 1)]}});
    cases.push_back({{{3, 3}, {7, 7}}, JUSK_EDITION_FLAGS});
    cases.push_back({{{10, 10}, {1, 1}}, JUSK_EDITION_FLAGS});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<SPlanCase>& info)
{
    std::ostringstream name;
    for (int32_t nSide = 0; nSide < 2; ++nSide)
    {
        const int32_t nType = info.param.aSides[nSide].nType;
        name << (nSide ? "Against" : "") << (nType < 0 ? "TypeMinus" : "Type") << std::abs(nType);
    }
    name << (info.param.dwEdition == GAME_EDITION_FLAGS ? "" : "NoEditionFlag");
    return name.str();
}

// Sets the edition word for a scope.
class CEditionScope
{
public:
    explicit CEditionScope(DWORD dwFlags) : m_dwSaved(g_dwEditionFlags) { g_dwEditionFlags = dwFlags; }
    ~CEditionScope() { g_dwEditionFlags = m_dwSaved; }
    CEditionScope(const CEditionScope&) = delete;
    CEditionScope& operator=(const CEditionScope&) = delete;

private:
    DWORD m_dwSaved;
};

struct SPlanRun
{
    bool bReady = false;
    int32_t nWinner = CArmyBattle::NO_WINNER;
    int32_t nSteps = 0;
    int32_t anStartType[2] = {};
    int32_t anStartPlanMode[2] = {};
    int32_t anEndPlanMode[2] = {};
    int32_t anEndFormation[2] = {};
    bool bDefenderHolds = false;
    std::vector<uint64_t> hashes;
    size_t nOrders = 0;
};

int32_t FormationTypeOf(const CArmy& army)
{
    return army.m_pArmyFormationList ? army.m_pArmyFormationList->GetFormationType(army.m_pArmyFormation) : -1;
}

SPlanRun FightPlanBattle(const SArmyBattleSetup& setup, DWORD dwEdition, int32_t nSteps)
{
    SPlanRun run;
    CArmyBattle battle(setup);
    run.bReady = battle.IsReady() && battle.GetArmy(0) && battle.GetArmy(1);
    if (!run.bReady)
        return run;
    for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
    {
        run.anStartType[nArmy] = FormationTypeOf(*battle.GetArmy(nArmy));
        run.anStartPlanMode[nArmy] = battle.GetArmy(nArmy)->m_nAIPlanMode;
    }
    {
        CEditionScope edition(dwEdition);
        run.nWinner = battle.Run(nSteps, &run.hashes);
    }
    run.nSteps = battle.GetSteps();
    for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
    {
        const CArmy& army = *battle.GetArmy(nArmy);
        run.anEndPlanMode[nArmy] = army.m_nAIPlanMode;
        run.anEndFormation[nArmy] = army.m_pArmyFormation ? army.m_pArmyFormation->m_nID : -1;
    }
    run.bDefenderHolds = !battle.IsSideOut(1);
    run.nOrders = battle.GetOrderTrace().size();
    return run;
}

std::string DescribePlanRun(const SPlanRun& run)
{
    std::ostringstream text;
    text << "after " << run.nSteps << " steps: winner " << run.nWinner << ", " << run.nOrders << " orders; plan modes "
         << run.anEndPlanMode[0] << " and " << run.anEndPlanMode[1] << ", formations " << run.anEndFormation[0]
         << " and " << run.anEndFormation[1];
    return text.str();
}

class ArmyPlanBattleTest : public CSharedTreeTest, public testing::WithParamInterface<SPlanCase>
{
};

class ArmyCastleBattleTest : public CSharedTreeTest
{
};
} // namespace

TEST_P(ArmyPlanBattleTest, ArmiesFightInThePlansOfTheirFormationTypesAndTheSameSeedFightsTheSameBattle)
{
    const SPlanCase& c = GetParam();
    SArmyBattleSetup setup;
    setup.dwSeed = SEED;
    setup.nFormationID = c.aSides[0].nFormationID;
    setup.nSide1FormationID = c.aSides[1].nFormationID;
    setup.nPlanMode = CArmy::AIPLAN_FORMATION;
    setup.nSideDistance = PLAN_SIDE_DISTANCE;
    setup.nDivisions = PLAN_DIVISIONS;
    setup.nTroops = PLAN_TROOPS;

    const SPlanRun first = FightPlanBattle(setup, c.dwEdition, PLAN_BATTLE_STEPS);
    ASSERT_TRUE(first.bReady) << "the map, the formation set or an army could not be built";
    for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
    {
        EXPECT_EQ(first.anStartType[nArmy], c.aSides[nArmy].nType) << "army " << nArmy;
        EXPECT_EQ(first.anStartPlanMode[nArmy], CArmy::AIPLAN_FORMATION) << "army " << nArmy;
    }
    EXPECT_GT(first.nOrders, 0u) << DescribePlanRun(first);

    const SPlanRun second = FightPlanBattle(setup, c.dwEdition, PLAN_BATTLE_STEPS);
    EXPECT_EQ(FirstDifference(second.hashes, first.hashes), -1) << "the first step whose state differs";
    EXPECT_EQ(second.nOrders, first.nOrders) << DescribePlanRun(second) << "; " << DescribePlanRun(first);
}

INSTANTIATE_TEST_SUITE_P(FormationTypesOfTheTree, ArmyPlanBattleTest, testing::ValuesIn(PlanCases()), CaseName);

TEST_F(ArmyCastleBattleTest, AnAssaultOnACastleEndsWithTheCastleTakenOrHeldAndTheSameSeedFightsTheSameBattle)
{
    SArmyBattleSetup setup;
    setup.dwSeed = SEED;
    setup.strMap = CASTLE_MAP;
    setup.bCastle = true;
    setup.nFormationID = CASTLE_ASSAULT_FORMATION;
    setup.nSide1FormationID = CASTLE_DEFENCE_FORMATION;
    setup.nDivisions = CASTLE_DIVISIONS;
    setup.nTroops = PLAN_TROOPS;

    const SPlanRun first = FightPlanBattle(setup, GAME_EDITION_FLAGS, CASTLE_STEPS);
    ASSERT_TRUE(first.bReady) << "the castle map, the formation set or an army could not be built";
    EXPECT_EQ(first.anStartPlanMode[0], CArmy::AIPLAN_CASTLE_ATTACK);
    EXPECT_EQ(first.anStartPlanMode[1], CArmy::AIPLAN_CASTLE_DEFEND);
    // Taken: the assaulting side won. Held: the defenders are still in the battle at the end.
    const bool bTaken = first.nWinner == 0;
    EXPECT_TRUE(bTaken || first.bDefenderHolds) << DescribePlanRun(first);

    const SPlanRun second = FightPlanBattle(setup, GAME_EDITION_FLAGS, CASTLE_STEPS);
    EXPECT_EQ(second.nWinner, first.nWinner) << DescribePlanRun(second);
    EXPECT_EQ(FirstDifference(second.hashes, first.hashes), -1) << "the first step whose state differs";
}
