// What the battle's step does to every unit, seen on whole battles of the data tree: a unit with
// nothing under it falls to the ground, slopes and water slow the walkers, a burning structure hurts
// the units beside it, a routing unit frightens the comrades around it, and a shown emotion runs out.
#include "RealBattle.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "datatree/SharedTreeTest.h"
#include "foundation/FlagWords.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace
{
constexpr int32_t ACTION_FLEE = 5;
constexpr DWORD UNIT_STEP_SEED = 7;

class UnitStepTest : public CSharedTreeTest
{
protected:
    static std::vector<CUnit*> GetUnits(CBattle& battle)
    {
        std::vector<CUnit*> units;
        for (CBattlefieldUnit* pEntry : battle.GetBattlefield()->GetUnitList())
            if (auto* pUnit = dynamic_cast<CUnit*>(pEntry))
                units.push_back(pUnit);
        return units;
    }

    static bool IsAble(const CUnit& unit) { return unit.m_bActive && unit.m_bAlive && unit.m_nHealth > 0; }

    // The first able unit of the army that is not a leader.
    static CUnit* FindTrooper(CBattle& battle, int32_t nArmy)
    {
        for (CUnit* pUnit : GetUnits(battle))
            if (IsAble(*pUnit) && pUnit->GetArmyNo() == nArmy && pUnit->m_nUnitNo != 0)
                return pUnit;
        return nullptr;
    }

    static double GroundUnder(CBattle& battle, const CUnit& unit)
    {
        return battle.GetBattlefield()->GetAltitude(unit.GetPosition(), true, false, &unit, 0);
    }

    // A lake whose level lies a little above the ground of half the units: the low half wades.
    static CTerrain* AddLake(CBattle& battle)
    {
        CBattlefield& field = *battle.GetBattlefield();
        std::vector<double> grounds;
        for (const CUnit* pUnit : GetUnits(battle))
            grounds.push_back(GroundUnder(battle, *pUnit));
        std::nth_element(grounds.begin(), grounds.begin() + grounds.size() / 2, grounds.end());
        const double dLevel = grounds[grounds.size() / 2] + 15.0;
        const CPoint2i at(100, 100);
        auto* pWater = new CTerrain(TERRAIN_BUILT_IN_TYPE, 9002, COrientation(), at, at);
        pWater->m_dwTypeFlags = TERRAIN_PLATFORM;
        pWater->LoadStates(nullptr, &field);
        // A platform's top lies 640 above its own height over the ground at its place.
        pWater->m_nHeight =
            static_cast<int32_t>(std::lround(dLevel - field.GetAltitude(at, true, false, nullptr, 1))) - 640;
        field.AddTerrainObject(pWater);
        field.FinalizeTerrain();
        return pWater;
    }

    static void Step(CBattle& battle, int32_t nSteps)
    {
        for (int32_t i = 0; i < nSteps; ++i)
            battle.ProcessFrame();
    }

    // A structure on the unit's spot that burns for ever, with fire points around it, in the cell
    // grid and the battlefield's lists as the set-up puts the map's structures.
    static CTerrain* PlaceEverlastingFire(CBattlefield& field, const CPoint2i& at)
    {
        auto* pObject = new CTerrain(TERRAIN_BUILT_IN_TYPE, 9001, COrientation(), at, at);
        pObject->m_dwTypeFlags = TERRAIN_STRUCTURE | TERRAIN_FIRE_SOURCE;
        pObject->LoadStates(nullptr, &field);
        pObject->AddFootprintRect(CRect2i(at.x - 4, at.y - 4, at.x + 4, at.y + 4), -1);
        pObject->m_nHitPoints = 100000;
        pObject->m_nFireLevel = 18000;
        for (const int32_t dx : {0, 40, -40})
            pObject->m_PointListB.AddTail(CPoint2i(at.x + dx, at.y));
        pObject->m_nPointCountB = 1000;
        field.AddTerrainObject(pObject);
        field.AddTerrainToCells(pObject);
        field.FinalizeTerrain();
        return pObject;
    }
};

TEST_F(UnitStepTest, AUnitWithNothingUnderItFallsToTheGround)
{
    CRealBattle real;
    ASSERT_TRUE(real.Start(SBattleSetupChoice(), UNIT_STEP_SEED)) << real.GetBattle().GetStartError();
    CBattle& battle = real.GetBattle();
    Step(battle, 1);
    CUnit* pUnit = FindTrooper(battle, 0);
    ASSERT_NE(pUnit, nullptr);
    // Pushed off a wall 100 above the ground: it drops, faster and faster, and lands.
    pUnit->m_dwState |= CUnit::STATE_FALLS;
    pUnit->m_fVerticalSpeed = 0.0;
    pUnit->m_fAltitude = GroundUnder(battle, *pUnit) + 100.0;
    Step(battle, 5);
    const double dAfterFive = pUnit->m_fAltitude - GroundUnder(battle, *pUnit);
    EXPECT_LT(dAfterFive, 100.0);
    EXPECT_GT(dAfterFive, 50.0) << "a fall takes its time";
    Step(battle, 40);
    EXPECT_EQ(pUnit->m_dwState & CUnit::STATE_FALLS, 0u);
    EXPECT_NEAR(pUnit->m_fAltitude, GroundUnder(battle, *pUnit) - 2.0, 1.0);
}

TEST_F(UnitStepTest, WalkersAreSlowerUphillThanDownhill)
{
    SBattleSetupChoice choice;
    choice.szMap = "bttl_data_TerrainData_Cirn_H1";
    choice.nMapSize = 104 * 64;
    choice.nDivisions = 6;
    CRealBattle real;
    ASSERT_TRUE(real.Start(choice, UNIT_STEP_SEED)) << real.GetBattle().GetStartError();
    // The length of a step as a share of the walker's top speed, uphill and downhill.
    double adSum[2] = {0.0, 0.0};
    int32_t anCount[2] = {0, 0};
    real.Fight(800,
               [&](CBattle& battle)
               {
                   for (const CUnit* pUnit : GetUnits(battle))
                   {
                       const double dStep = pUnit->m_vLastStep.GetLength();
                       if (!IsAble(*pUnit) || dStep < 0.5 || pUnit->m_fMaxSpeed <= 0.0 || pUnit->IsInWater())
                           continue;
                       const int32_t k = pUnit->m_fSlope > 0.5 ? 0 : (pUnit->m_fSlope < -0.5 ? 1 : -1);
                       if (k < 0)
                           continue;
                       adSum[k] += dStep / pUnit->m_fMaxSpeed;
                       ++anCount[k];
                   }
                   return true;
               });
    ASSERT_GE(anCount[0], 50) << "units climb the hills";
    ASSERT_GE(anCount[1], 50) << "units come down the hills";
    EXPECT_LT(adSum[0] / anCount[0], 0.95 * adSum[1] / anCount[1]);
}

TEST_F(UnitStepTest, WalkersAreSlowerInWaterThanOnFlatLand)
{
    CRealBattle real;
    ASSERT_TRUE(real.Start(SBattleSetupChoice(), UNIT_STEP_SEED)) << real.GetBattle().GetStartError();
    CBattle& battle = real.GetBattle();
    const CTerrain* pWater = AddLake(battle);
    // The length of a step as a share of the walker's top speed, in water and on flat dry land.
    double adSum[2] = {0.0, 0.0};
    int32_t anCount[2] = {0, 0};
    real.Fight(600,
               [&](CBattle& fought)
               {
                   for (const CUnit* pUnit : GetUnits(fought))
                   {
                       const double dStep = pUnit->m_vLastStep.GetLength();
                       if (!IsAble(*pUnit) || dStep < 0.5 || pUnit->m_fMaxSpeed <= 0.0 ||
                           std::fabs(pUnit->m_fSlope) > 0.5)
                           continue;
                       const double dDepth = pWater->GetTopHeight() - pUnit->m_fAltitude;
                       const int32_t k = pUnit->IsInWater() ? (dDepth > 6.0 ? 0 : -1) : 1;
                       if (k < 0)
                           continue;
                       adSum[k] += dStep / pUnit->m_fMaxSpeed;
                       ++anCount[k];
                   }
                   return true;
               });
    ASSERT_GE(anCount[0], 50) << "units wade";
    ASSERT_GE(anCount[1], 50) << "units walk on dry land";
    EXPECT_LT(adSum[0] / anCount[0], 0.8 * adSum[1] / anCount[1]);
}

TEST_F(UnitStepTest, BurningStructureHurtsTheUnitsBesideItAndNoOthers)
{
    CRealBattle real;
    ASSERT_TRUE(real.Start(SBattleSetupChoice(), UNIT_STEP_SEED)) << real.GetBattle().GetStartError();
    CBattle& battle = real.GetBattle();
    CUnit* pVictim = FindTrooper(battle, 0);
    ASSERT_NE(pVictim, nullptr);
    const CPoint2i fire = pVictim->GetPosition();
    PlaceEverlastingFire(*battle.GetBattlefield(), fire);
    std::map<const CUnit*, int32_t> healthBefore;
    for (const CUnit* pUnit : GetUnits(battle))
        healthBefore[pUnit] = pUnit->m_nHealth;
    // Looked at step by step: a burnt unit may run from the fire afterwards.
    std::set<const CUnit*> hurtBeside;
    for (int32_t nStep = 1; nStep <= 150; ++nStep)
    {
        Step(battle, 1);
        for (const CUnit* pUnit : GetUnits(battle))
        {
            if (pUnit->m_nHealth >= healthBefore[pUnit])
                continue;
            healthBefore[pUnit] = pUnit->m_nHealth;
            const bool bBeside =
                std::abs(pUnit->GetPosition().x - fire.x) <= 300 && std::abs(pUnit->GetPosition().y - fire.y) <= 300;
            // The armies stand far apart: nothing but the fire hurts anybody yet.
            EXPECT_TRUE(bBeside) << "unit " << pUnit->m_nUnitNo << " of battalion " << pUnit->m_nBattalionNo
                                 << " at step " << nStep;
            if (bBeside)
                hurtBeside.insert(pUnit);
        }
    }
    const int32_t nHurtBeside = static_cast<int32_t>(hurtBeside.size());
    EXPECT_GE(nHurtBeside, 3);
}

TEST_F(UnitStepTest, ARoutingUnitFrightensTheComradesAroundIt)
{
    CRealBattle real;
    ASSERT_TRUE(real.Start(SBattleSetupChoice(), UNIT_STEP_SEED)) << real.GetBattle().GetStartError();
    CBattle& battle = real.GetBattle();
    Step(battle, 20);
    CUnit* pCoward = FindTrooper(battle, 0);
    ASSERT_NE(pCoward, nullptr);
    // At one hit point a unit runs at every other think.
    pCoward->m_nHealth = 1;
    std::map<const CUnit*, double> moraleBefore;
    bool bFled = false;
    for (int32_t i = 0; i < 400 && !bFled; ++i)
    {
        for (const CUnit* pUnit : GetUnits(battle))
            moraleBefore[pUnit] = pUnit->m_fMorale;
        battle.ProcessFrame();
        bFled = pCoward->GetActionType() == ACTION_FLEE;
    }
    ASSERT_TRUE(bFled);
    // The rout gathered the comrades of the unit's own army close around it from the grid.
    ASSERT_FALSE(pCoward->m_lstNeighbours.IsEmpty());
    for (const CUnit* pOther : pCoward->m_lstNeighbours)
    {
        EXPECT_NE(pOther, pCoward);
        EXPECT_EQ(pOther->GetArmyNo(), pCoward->GetArmyNo());
        EXPECT_LE(std::abs(pOther->GetPosition().x - pCoward->GetPosition().x), 150);
        EXPECT_LE(std::abs(pOther->GetPosition().y - pCoward->GetPosition().y), 150);
    }
    int32_t nFrightened = 0;
    for (const CUnit* pUnit : GetUnits(battle))
        if (pUnit != pCoward && moraleBefore[pUnit] - pUnit->m_fMorale >= 250.0)
        {
            ++nFrightened;
            EXPECT_EQ(pUnit->GetArmyNo(), pCoward->GetArmyNo());
        }
    EXPECT_GE(nFrightened, 1);
}
} // namespace

TEST_F(UnitStepTest, EveryStepTakesTheWaterLevelAfreshFromTheWater)
{
    CRealBattle real;
    ASSERT_TRUE(real.Start(SBattleSetupChoice(), UNIT_STEP_SEED)) << real.GetBattle().GetStartError();
    CBattle& battle = real.GetBattle();
    const CTerrain* pWater = AddLake(battle);
    CBattlefield& field = *battle.GetBattlefield();
    // A level left over from before (the lake as it stood once) does not outlive the next step.
    field.m_dSharedHeight = pWater->GetTopHeight() + 500.0;
    Step(battle, 30);
    EXPECT_DOUBLE_EQ(field.m_dSharedHeight, pWater->GetTopHeight());
}

// A shown emotion runs out in the step, whether a screen draws it or not: the editions that clear
// it at its end clear it, the others keep its kind, and the edition without emotion pictures keeps
// it whole. An endless one stays everywhere.
TEST_F(UnitStepTest, AShownEmotionRunsOutInTheStepByTheEditionsRule)
{
    struct SCase
    {
        DWORD dwEdition;
        int32_t nKindAfter;
        int32_t nTimeAfter;
    };
    const SCase cases[] = {
        {EDITION_FLAG_CIRN, 0, 0},
        {EDITION_FLAG_DOLV, 0, 0},
        {EDITION_FLAG_YARV, 2, 0},
        {EDITION_FLAG_BEXA, 2, 0},
        {0, 2, 5},
    };
    const DWORD dwFlags = g_dwEditionFlags;
    for (const SCase& test : cases)
    {
        CRealBattle real;
        ASSERT_TRUE(real.Start(SBattleSetupChoice(), UNIT_STEP_SEED)) << real.GetBattle().GetStartError();
        CBattle& battle = real.GetBattle();
        Step(battle, 20);
        CUnit* pCheered = FindTrooper(battle, 0);
        CUnit* pLured = FindTrooper(battle, 1);
        ASSERT_TRUE(pCheered && pLured);
        pCheered->SetEmotion(2, 5);
        pLured->SetEmotion(3, -1);
        g_dwEditionFlags = test.dwEdition;
        // Five steps spend the time; the sixth ends the emotion where the edition ends it.
        Step(battle, 5);
        const int32_t nKindAtZero = pCheered->GetEmotionKind();
        Step(battle, 1);
        g_dwEditionFlags = dwFlags;
        SCOPED_TRACE(testing::Message() << "edition flags " << std::hex << test.dwEdition);
        EXPECT_EQ(nKindAtZero, 2);
        EXPECT_EQ(pCheered->GetEmotionKind(), test.nKindAfter);
        EXPECT_EQ(pCheered->GetEmotionTime(), test.nTimeAfter);
        EXPECT_EQ(pLured->GetEmotionKind(), 3);
        EXPECT_EQ(pLured->GetEmotionTime(), -1);
    }
}
