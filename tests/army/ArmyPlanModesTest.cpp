// The plan modes and the switches between them: the deployment plan, the formation breakout, the
// first stored army order, and the ruler's rally.
#include "ArmyAIFixtures.h"
#include "ArmyOrdersFixtures.h"

#include "../persons/PersonFixtures.h"

#include "units/OrderTypes.h"

namespace
{
constexpr DWORD DIV_FLAG_ARMY_ORDER = 0x8000;
constexpr DWORD NATION_TRAIT_RULER_RALLY = 0x20000;
constexpr int32_t MESSAGE_RULER_RALLY = 78;

// A campaign whose one nation has the traits the test gives.
class CRulerCampaign : public CTestCampaign
{
public:
    DWORD GetNationTraits(const CNation&) const override { return m_dwTraits; }
    DWORD m_dwTraits = 0;
};

bool AllUnitsShow(const CDivision& division, int32_t nEmotion)
{
    for (const CBattalion* pBattalion : division.m_BattList)
        for (const CUnit* pUnit : pBattalion->m_Units)
            if (pUnit->GetEmotionKind() != nEmotion)
                return false;
    return true;
}
} // namespace

TEST_F(CArmyAITest, TheDeploymentEndsByTimeStanceEngagementOrStepAndGivesUpWithFewDivisions)
{
    const struct
    {
        int32_t nTick;
        int32_t nStance;
        double dEngagement;
        int32_t nFrame;
        bool bAttacker;
        bool bDefender;
        int32_t nDivisions;
        int32_t nMode;
    } cases[] = {
        // Still deploying: the army waits for its divisions.
        {35, CArmy::STANCE_NONE, 0.0, 5400, false, false, 6, CArmy::AIPLAN_DEPLOY},
        // Over: castle sides take their castle plans, the others the stance plan.
        {36, CArmy::STANCE_NONE, 0.0, 0, false, false, 6, CArmy::AIPLAN_STANCE},
        {36, CArmy::STANCE_NONE, 0.0, 0, true, false, 6, CArmy::AIPLAN_CASTLE_ATTACK},
        {36, CArmy::STANCE_NONE, 0.0, 0, false, true, 6, CArmy::AIPLAN_CASTLE_DEFEND},
        {2, CArmy::STANCE_ALL_OUT, 0.0, 0, false, false, 6, CArmy::AIPLAN_STANCE},
        {2, CArmy::STANCE_NONE, 0.01, 0, false, false, 6, CArmy::AIPLAN_STANCE},
        {2, CArmy::STANCE_NONE, 0.0, 5401, false, false, 6, CArmy::AIPLAN_STANCE},
        // Too few divisions to deploy, unless the army defends a castle.
        {2, CArmy::STANCE_NONE, 0.0, 0, false, false, 5, CArmy::AIPLAN_STANCE},
        {2, CArmy::STANCE_NONE, 0.0, 0, false, true, 5, CArmy::AIPLAN_DEPLOY},
    };
    Build(1, {1, 2});
    for (const auto& c : cases)
    {
        CArmy& deploying = c.nDivisions == 6 ? Build(0, {0, 1, 2, 3, 4, 5}) : Build(0, {0, 1, 2, 3, 4});
        // A division still on its way keeps the army from being ready.
        Division(deploying, 0)->m_nOrderHoldTimer = 5;
        deploying.m_nAIPlanMode = CArmy::AIPLAN_DEPLOY;
        deploying.m_nAITick = c.nTick;
        deploying.m_nStance = c.nStance;
        deploying.m_dEngagementLevel = c.dEngagement;
        deploying.m_bCastleBattleOther = c.bAttacker;
        deploying.m_bCastleBattle = c.bDefender;
        g_nFrame = c.nFrame;
        deploying.DoDeploymentPlan();
        EXPECT_EQ(deploying.m_nAIPlanMode, c.nMode) << c.nTick << " " << c.nStance << " " << c.nDivisions;
        // Giving up for the stance plan stops the formation's advance and attacks at once.
        const bool bGaveUp = c.nMode == CArmy::AIPLAN_STANCE;
        EXPECT_EQ(deploying.m_bStopAdvance, bGaveUp);
        if (bGaveUp)
        {
            EXPECT_TRUE(deploying.m_nStance == CArmy::STANCE_ALL_OUT ||
                        deploying.m_nStance == CArmy::STANCE_ENGAGE_NEAREST);
        }
    }
}

TEST_F(CArmyAITest, SixLineDivisionsAtTheFlankEdgesBreakTheFormationIntoTheStancePlan)
{
    const struct
    {
        int32_t nMode;
        float fFacing;
        std::vector<int32_t> atEdge;
        CPoint2i edgePoint;
        bool bBreaks;
    } cases[] = {
        {CArmy::AIPLAN_FORMATION, 0.0f, {1, 2, 3, 4, 5, 6}, CPoint2i(100, 2000), true},
        {CArmy::AIPLAN_FORMATION, 0.0f, {1, 2, 3, 4, 8, 10}, CPoint2i(5800, 2000), true},
        // Divisions 0, 7 and 11 do not count.
        {CArmy::AIPLAN_FORMATION, 0.0f, {0, 1, 2, 3, 4, 7, 11}, CPoint2i(100, 2000), false},
        // The edges across the army's front are not its flanks.
        {CArmy::AIPLAN_FORMATION, 0.0f, {1, 2, 3, 4, 5, 6}, CPoint2i(3000, 100), false},
        {CArmy::AIPLAN_FORMATION, 90.0f, {1, 2, 3, 4, 5, 6}, CPoint2i(3000, 100), true},
        // Off the field they count for nothing.
        {CArmy::AIPLAN_FORMATION, 0.0f, {1, 2, 3, 4, 5, 6}, CPoint2i(-100, 2000), false},
        // Only the formation plan breaks.
        {CArmy::AIPLAN_DEPLOY, 0.0f, {1, 2, 3, 4, 5, 6}, CPoint2i(100, 2000), false},
    };
    Build(1, {1});
    for (const auto& c : cases)
    {
        CArmy& army = Build(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        army.m_Orientation.SetAngle(c.fFacing);
        army.m_nAIPlanMode = c.nMode;
        for (int32_t nDivNo : c.atEdge)
            Division(army, nDivNo)->m_Position = c.edgePoint;
        Division(army, 9)->m_dwStatusFlags = CArmy::DIV_STATUS_AI_HOLD;
        army.CheckFormationBreakout();
        EXPECT_EQ(army.m_nAIPlanMode, c.bBreaks ? CArmy::AIPLAN_STANCE : c.nMode)
            << c.fFacing << " " << c.edgePoint.x << "," << c.edgePoint.y;
        // Breaking out frees every division the AI held.
        EXPECT_EQ(Division(army, 9)->m_dwStatusFlags & CArmy::DIV_STATUS_AI_HOLD,
                  c.bBreaks ? 0u : CArmy::DIV_STATUS_AI_HOLD);
    }
}

TEST(ArmyPlanModes, TheFirstStoredOrderHoldsTheLineAndSetsTheStance)
{
    const struct
    {
        int32_t nType;
        int32_t nStanceBefore;
        int32_t nStanceAfter;
    } cases[] = {
        {13, CArmy::STANCE_NONE, CArmy::STANCE_CENTRE},
        {13, CArmy::STANCE_DEFEND, CArmy::STANCE_CENTRE},
        {13, CArmy::STANCE_ALL_OUT, CArmy::STANCE_ALL_OUT},
        {13, CArmy::STANCE_ENGAGE_NEAREST, CArmy::STANCE_ENGAGE_NEAREST},
        {15, CArmy::STANCE_ALL_OUT, CArmy::STANCE_DEFEND},
        {17, CArmy::STANCE_ENGAGE_NEAREST, CArmy::STANCE_DEFEND},
    };
    for (const auto& c : cases)
    {
        SArmyForOrders setup({1, 2, 3, 4});
        CArmy& army = *setup.army;
        army.m_nStance = c.nStanceBefore;
        for (CDivision* pDivision : army.m_DivList)
        {
            pDivision->m_dwStatusFlags = DIV_FLAG_ARMY_ORDER;
            pDivision->m_Order.m_nType = ORDER_UNSET;
        }
        army.m_aOrders[0].m_nType = c.nType;
        army.m_aOrders[0].m_ptTarget = CPoint2i(2000, 1400);
        const CPoint2i standing = setup.Division(3)->m_Position;
        army.FollowArmyOrder();
        EXPECT_EQ(army.m_nStance, c.nStanceAfter) << c.nType << " " << c.nStanceBefore;
        // The offset to the order's point goes with an advance of distance 0, which moves nothing in
        // formation: the line holds where it stands, in its slots' order types.
        EXPECT_EQ(setup.Division(3)->m_Order.m_nType, ORDER_DEFEND);
        EXPECT_EQ(setup.Division(3)->m_Order.m_ptTarget, standing);
        // The army-order marks stay while an order is stored.
        EXPECT_EQ(setup.Division(2)->m_dwStatusFlags & DIV_FLAG_ARMY_ORDER, DIV_FLAG_ARMY_ORDER);
    }
}

TEST(ArmyPlanModes, WithoutAStoredOrderTheArmyOrderMarksAreClearedAndNothingMoves)
{
    SArmyForOrders setup({1, 2});
    CArmy& army = *setup.army;
    army.m_nStance = CArmy::STANCE_ALL_OUT;
    for (CDivision* pDivision : army.m_DivList)
        pDivision->m_dwStatusFlags = DIV_FLAG_ARMY_ORDER | CArmy::DIV_STATUS_AI_HOLD;
    const CPoint2i target = setup.Division(1)->m_Order.m_ptTarget;
    army.FollowArmyOrder();
    EXPECT_EQ(army.m_nStance, CArmy::STANCE_ALL_OUT);
    EXPECT_EQ(setup.Division(1)->m_Order.m_ptTarget, target);
    for (CDivision* pDivision : army.m_DivList)
        EXPECT_EQ(pDivision->m_dwStatusFlags, CArmy::DIV_STATUS_AI_HOLD);
}

TEST_F(CArmyAITest, ARulersArmyWithHalfItsUnitsGoneRalliesAroundHim)
{
    const struct
    {
        bool bRuler;
        DWORD dwTraits;
        std::vector<int32_t> offField;
        bool bRallies;
    } cases[] = {
        {true, NATION_TRAIT_RULER_RALLY, {1, 2}, true},
        {true, NATION_TRAIT_RULER_RALLY | 0x1, {1, 2}, true},
        {false, NATION_TRAIT_RULER_RALLY, {1, 2}, false},
        {true, 0x10000, {1, 2}, false},
        // Two thirds of the units are still on the field.
        {true, NATION_TRAIT_RULER_RALLY, {2}, false},
    };
    for (const auto& c : cases)
    {
        CRulerCampaign campaign;
        campaign.m_dwTraits = c.dwTraits;
        CArmy& army = Build(0, {0, 1, 2});
        CPerson* pGeneral = Division(army, 0)->m_pGeneral;
        campaign.Attach(*pGeneral);
        campaign.m_nRulerID = c.bRuler ? pGeneral->m_nID : pGeneral->m_nID + 1;
        for (int32_t nDivNo : c.offField)
            Division(army, nDivNo)->m_bHasBattalionsInField = false;
        army.RallyAroundRuler();
        EXPECT_EQ(AllUnitsShow(*Division(army, 0), CArmy::EMOTION_RALLY), c.bRallies) << c.bRuler << " " << c.dwTraits;
        EXPECT_EQ(CountMessages(army, MESSAGE_RULER_RALLY), c.bRallies ? 1 : 0);
        // Only the divisions on the field are rallied.
        EXPECT_FALSE(AllUnitsShow(*Division(army, c.offField.back()), CArmy::EMOTION_RALLY));
        pGeneral->SetCampaign(nullptr);
        pGeneral->SetBaseCity(nullptr);
    }
}
