// Whole battles of the data tree between computer armies, checked for what a player would see: the
// flags stand, the battle ends with a winner well before its day is over, the larger army wins, and
// no division wanders into a corner of the map. The battles are small and few, so that the file
// stays cheap.
#include "RealBattle.h"
#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Flag.h"
#include "datatree/SharedTreeTest.h"
#include "divisions/Division.h"
#include "shell/SoundX.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace
{
// A battle of the runner lasts at most a day; a battle that is fought out ends long before.
constexpr int32_t DAY_STEPS = 24 * CBattle::HOUR_STEPS;
constexpr int32_t WELL_BEFORE_THE_END = DAY_STEPS / 3;
// A division this close to a corner of the map stands in it.
constexpr int32_t CORNER_RADIUS = 700;
// A flag is planted this far behind its general (and then moved to free ground nearby).
constexpr int32_t FLAG_DISTANCE = 170;
constexpr int32_t FLAG_SLACK = 60;

// What the battle of one seed showed, fought once for the tests that look at it.
struct SFought
{
    SRealBattleEnd end;
    // Divisions seen standing in a corner of the map, as "army:division at step".
    std::vector<std::string> cornered;
};

bool IsInCorner(const CRect2i& world, const CPoint2i& point)
{
    const CPoint2i corners[] = {CPoint2i(world.left, world.top), CPoint2i(world.right, world.top),
                                CPoint2i(world.left, world.bottom), CPoint2i(world.right, world.bottom)};
    return std::any_of(std::begin(corners), std::end(corners),
                       [&](const CPoint2i& corner)
                       {
                           const int64_t dx = point.x - corner.x;
                           const int64_t dy = point.y - corner.y;
                           return dx * dx + dy * dy < int64_t(CORNER_RADIUS) * CORNER_RADIUS;
                       });
}

// The divisions of the field (present, not eliminated) that stand in a corner.
void NoteCorneredDivisions(CBattle& battle, int32_t nStep, std::vector<std::string>& cornered)
{
    const CRect2i world = battle.GetBattlefield()->GetWorldRect();
    for (CArmy* pArmy : battle.GetArmyList())
        for (const CDivision* pDivision : pArmy->m_DivList)
            if (!pDivision->m_bEliminated && pDivision->m_nArrivalFrame == CDivision::ARRIVAL_PRESENT &&
                IsInCorner(world, pDivision->GetPosition()))
                cornered.push_back(std::to_string(pArmy->m_nArmyIndex) + ":" + std::to_string(pDivision->m_nDivNo) +
                                   " at step " + std::to_string(nStep));
}

class BattleBehaviourTest : public CSharedTreeTest
{
protected:
    static constexpr DWORD SEEDS[] = {1, 2, 3, 4};

    // The default set-up (two armies of twelve divisions, no defeat conditions) fought with the seed
    // until it ends, at most a third of a day; once per seed for the whole suite.
    static const SFought& FightDefault(DWORD dwSeed)
    {
        static std::map<DWORD, SFought> fought;
        auto it = fought.find(dwSeed);
        if (it != fought.end())
            return it->second;
        SFought result;
        CRealBattle battle;
        EXPECT_TRUE(battle.Start(SBattleSetupChoice(), dwSeed)) << battle.GetBattle().GetStartError();
        int32_t nSteps = 0;
        result.end = battle.Fight(WELL_BEFORE_THE_END,
                                  [&](CBattle& b)
                                  {
                                      nSteps += CRealBattle::STEPS_PER_PASS;
                                      NoteCorneredDivisions(b, nSteps, result.cornered);
                                      return true;
                                  });
        return fought.emplace(dwSeed, result).first->second;
    }
};
} // namespace

TEST_F(BattleBehaviourTest, EveryBattleOfComputersEndsWithAWinnerWellBeforeItsDayIsOver)
{
    for (DWORD dwSeed : SEEDS)
    {
        const SFought& fought = FightDefault(dwSeed);
        EXPECT_LT(fought.end.nSteps, WELL_BEFORE_THE_END) << "seed " << dwSeed;
        EXPECT_TRUE(fought.end.bBattleOver) << "seed " << dwSeed;
        // One side wins: one army of the two.
        EXPECT_EQ(fought.end.winners.size(), 1u) << "seed " << dwSeed;
    }
}

TEST_F(BattleBehaviourTest, NoDivisionEndsUpInACornerOfTheMap)
{
    for (DWORD dwSeed : SEEDS)
    {
        const SFought& fought = FightDefault(dwSeed);
        EXPECT_TRUE(fought.cornered.empty()) << "seed " << dwSeed << ": " << fought.cornered.front() << " and "
                                             << fought.cornered.size() - 1 << " more sightings";
    }
}

TEST_F(BattleBehaviourTest, TheLargerArmyWinsAgainstOneAThirdOfItsSize)
{
    // Twelve divisions against four, the small army on either side.
    constexpr int32_t SMALL_DIVISIONS = 4;
    int32_t nBattles = 0;
    int32_t nLargerWins = 0;
    for (int32_t nSmall : {0, 1})
        for (DWORD dwSeed : {1u, 2u, 3u})
        {
            CRealBattle battle;
            CBattleInfo setup;
            battle.GetFixture().Make(SBattleSetupChoice(), setup);
            for (int32_t nSlot = SMALL_DIVISIONS; nSlot < CArmyInfo::DIVISION_SLOTS; ++nSlot)
                setup.m_aArmies[nSmall].m_nGeneralIDs[nSlot] = CArmyInfo::NO_PERSON;
            ASSERT_TRUE(battle.Start(setup, dwSeed)) << battle.GetBattle().GetStartError();
            ASSERT_EQ(battle.GetBattle().GetArmy(nSmall)->m_DivList.GetCount(), SMALL_DIVISIONS);
            const SRealBattleEnd end = battle.Fight(WELL_BEFORE_THE_END);
            ++nBattles;
            const int32_t nLarge = 1 - nSmall;
            if (end.winners == std::vector<int32_t>{nLarge})
                ++nLargerWins;
        }
    EXPECT_GE(nLargerWins * 3, nBattles * 2) << nLargerWins << " of " << nBattles;
}

TEST_F(BattleBehaviourTest, BothArmiesPlantTheirFlagsBehindTheirGenerals)
{
    CRealBattle battle;
    ASSERT_TRUE(battle.Start(SBattleSetupChoice(), 5)) << battle.GetBattle().GetStartError();
    CBattle& b = battle.GetBattle();
    const CBattlefield& field = *b.GetBattlefield();
    ASSERT_EQ(b.GetArmyList().GetCount(), 2);
    for (CArmy* pArmy : b.GetArmyList())
    {
        const CUnit* pGeneral = pArmy->GetGeneralUnit(false);
        ASSERT_NE(pGeneral, nullptr);
        for (int32_t nFlag = 0; nFlag < CArmy::FLAGS_PER_ARMY; ++nFlag)
        {
            const CFlag* pFlag = pArmy->m_apFlags[nFlag];
            ASSERT_NE(pFlag, nullptr) << "army " << pArmy->m_nArmyIndex << " flag " << nFlag;
            const CPoint2i at = pFlag->GetPosition();
            EXPECT_TRUE(pFlag->IsStill());
            EXPECT_GT(pFlag->m_nHitPoints, 0);
            EXPECT_EQ(pFlag->m_nOwnerArmy, pArmy->m_nArmyIndex);
            EXPECT_TRUE(field.GetTerrainObjects().Contains(pFlag));
            EXPECT_TRUE(field.GetWorldRect().Contains(at));
            EXPECT_TRUE(field.GetPathController().IsPassableWorld(at)) << at.x << "," << at.y;
            // Near the general, on his side of the field, not in front of him.
            const double dDistance =
                std::hypot(double(at.x - pGeneral->GetPosition().x), double(at.y - pGeneral->GetPosition().y));
            EXPECT_LT(dDistance, FLAG_DISTANCE + FLAG_SLACK);
            const bool bNorth = pArmy->m_nArmyIndex == 0;
            EXPECT_TRUE(bNorth ? at.y < pGeneral->GetPosition().y : at.y > pGeneral->GetPosition().y)
                << "army " << pArmy->m_nArmyIndex << " flag " << nFlag;
        }
        // The two flags stand on either side of the general, and the army's point is flag 1's.
        EXPECT_NE(pArmy->m_apFlags[0]->GetPosition(), pArmy->m_apFlags[1]->GetPosition());
        EXPECT_EQ(pArmy->m_ptArmyPoint, pArmy->m_apFlags[1]->GetPosition());
        EXPECT_TRUE(pArmy->HasFlagLeft());
        // The AI aims at the enemy's flags, not at the nowhere point.
        EXPECT_NE(pArmy->GetNearestEnemyFlagPos(CPoint2i(CArmy::NO_POSITION, CArmy::NO_POSITION)),
                  CPoint2i(CArmy::NO_POSITION, CArmy::NO_POSITION));
    }
}

TEST_F(BattleBehaviourTest, ADefenderPlantsItsFlagsOnTheMapsFlagPoints)
{
    CRealBattle battle;
    ASSERT_TRUE(battle.Start(SBattleSetupChoice(), 6)) << battle.GetBattle().GetStartError();
    CBattle& b = battle.GetBattle();
    CBattlefieldInfo& map = b.GetBattlefield()->GetBattlefieldInfo();
    const CPoint2i nowhere(CArmy::NO_POSITION, CArmy::NO_POSITION);
    struct SCase
    {
        int32_t nArmy;
        int32_t nFlag;
        CPoint2i stored;
        CPoint2i expected;
    };
    const SCase cases[] = {
        {1, 0, CPoint2i(2000, 6000), CPoint2i(2000, 6000)},
        {1, 1, CPoint2i(4000, 6100), CPoint2i(4000, 6100)},
        // A map without the point, and the attacking side, leave the place to the army.
        {1, 0, CPoint2i(-1, -1), nowhere},
        {0, 0, CPoint2i(2000, 1000), nowhere},
    };
    for (const SCase& c : cases)
    {
        (c.nFlag == 0 ? map.m_Point0 : map.m_Point1) = c.stored;
        EXPECT_EQ(b.GetFlagPoint(*b.GetArmy(c.nArmy), c.nFlag), c.expected) << c.nArmy << "/" << c.nFlag;
    }
}

TEST_F(BattleBehaviourTest, TheFormationPlanAdvancesTheLineAndEngagesTheDivisionsFromTheirSlots)
{
    CRealBattle battle;
    ASSERT_TRUE(battle.Start(SBattleSetupChoice(), 3)) << battle.GetBattle().GetStartError();
    std::vector<CArmy*> armies;
    for (CArmy* pArmy : battle.GetBattle().GetArmyList())
        armies.push_back(pArmy);
    ASSERT_EQ(armies.size(), 2u);
    std::vector<std::string> calls[2];
    std::map<int32_t, CPoint2i> targets[2];
    for (size_t a = 0; a < 2; ++a)
    {
        armies[a]->m_nAIPlanMode = CArmy::AIPLAN_FORMATION;
        armies[a]->m_pPlanCallRecord = &calls[a];
        for (const CDivision* pDivision : armies[a]->m_DivList)
            targets[a][pDivision->m_nDivNo] = pDivision->m_Order.m_ptTarget;
    }
    battle.Fight(300);
    for (CArmy* pArmy : armies)
        pArmy->m_pPlanCallRecord = nullptr;
    for (size_t a = 0; a < 2; ++a)
    {
        SCOPED_TRACE(a);
        // The lines start far apart: the plan of the formation's type 1 advances the line 500 when
        // it is ready, and each think the divisions then carry out their slots' engagement.
        ASSERT_GE(calls[a].size(), 3u);
        EXPECT_EQ(calls[a][0], "TypePlan 1");
        EXPECT_EQ(calls[a][1], "Advance 500");
        EXPECT_EQ(calls[a][2], "EngageFromFormationSlots");
        int32_t nAdvances = 0;
        for (const std::string& call : calls[a])
        {
            EXPECT_TRUE(call == "TypePlan 1" || call == "Advance 500" || call == "EngageFromFormationSlots") << call;
            nAdvances += call == "Advance 500" ? 1 : 0;
        }
        EXPECT_GE(nAdvances, 1);
        // The general's division and divisions 7 and 11 stay behind. The others march in line
        // toward the enemy's side: each advance sends them 500 on from where they stand.
        const int32_t nToEnemy = a == 0 ? 1 : -1;
        int32_t nLine = 0;
        for (const CDivision* pDivision : armies[a]->m_DivList)
        {
            const int32_t nDivNo = pDivision->m_nDivNo;
            const CPoint2i before = targets[a][nDivNo];
            const CPoint2i after = pDivision->m_Order.m_ptTarget;
            if (nDivNo == 0 || nDivNo == 7 || nDivNo == 11)
            {
                EXPECT_EQ(after, before) << nDivNo;
                continue;
            }
            EXPECT_GE((after.y - before.y) * nToEnemy, 500) << nDivNo;
            EXPECT_NEAR(after.x, before.x, 50) << nDivNo;
            const int32_t nAhead = (after.y - pDivision->m_Position.y) * nToEnemy;
            EXPECT_GT(nAhead, 0) << nDivNo;
            EXPECT_LE(nAhead, 500) << nDivNo;
            if (nLine == 0)
                nLine = after.y;
            EXPECT_NEAR(after.y, nLine, 5) << nDivNo;
        }
    }
}

TEST_F(BattleBehaviourTest, TheStartHandsTheSoundManagerToEveryDivisionAndDrawsTheWeatherRecordings)
{
    CSoundX sound;
    CRealBattle battle;
    CBattleInfo setup;
    battle.GetFixture().Make(SBattleSetupChoice(), setup);
    battle.Prepare(setup, 7);
    battle.GetBattle().SetSoundManager(&sound);
    ASSERT_TRUE(battle.GetBattle().Init()) << battle.GetBattle().GetStartError();
    for (CArmy* pArmy : battle.GetBattle().GetArmyList())
        for (const CDivision* pDivision : pArmy->m_DivList)
        {
            EXPECT_EQ(pDivision->m_pSound, &sound);
            EXPECT_EQ(pDivision->m_nSoundVolume, CBattle::BATTLE_SOUND_VOLUME);
        }
    const int32_t anFirst[] = {7064, 7069, 7074};
    for (int32_t nSound = 0; nSound < CBattle::WEATHER_SOUNDS; ++nSound)
    {
        const int32_t nID = battle.GetBattle().GetWeatherSoundFileID(nSound);
        EXPECT_GE(nID, anFirst[nSound]);
        EXPECT_LE(nID, anFirst[nSound] + 4);
    }
    EXPECT_EQ(battle.GetBattle().GetWeatherSoundFileID(CBattle::WEATHER_SOUNDS), -1);
}
