// What a division does on its think step besides keeping its status: the retreat of a division that
// arrives only to leave, its situation check and a computer general's abilities; the player's
// ability order; and the persons who command the division as its units and battalions see them.
#include "DivisionFixtures.h"
#include "DivisionFrameGuard.h"

#include "divisions/Battalion.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

namespace
{
// Records the orders the division gives itself and how often its general's recharge is asked.
class CThinkArmy : public CTestDivisionArmy
{
public:
    bool IsHumanPlayer() const override { return m_bHuman; }
    bool IsSkillReady(const CPerson*) const override
    {
        ++m_nSkillAsked;
        return true;
    }
    void ResetSkillTimer(CPerson*, DWORD dwBit, bool bSuccess) override { m_Recharges.push_back({dwBit, bSuccess}); }
    void IssueDivisionOrder(CDivision* pDivision, COrder* pOrder, bool bClear, bool bFlush, bool bStore,
                            bool bIgnoreLure) override
    {
        if (pOrder)
            m_Orders.push_back(pOrder->m_nType);
        if (m_bPassOn)
            CDivisionArmy::IssueDivisionOrder(pDivision, pOrder, bClear, bFlush, bStore, bIgnoreLure);
        else
            delete pOrder;
    }

    bool m_bHuman = false;
    bool m_bPassOn = false;
    mutable int32_t m_nSkillAsked = 0;
    std::vector<int32_t> m_Orders;
    std::vector<std::pair<DWORD, bool>> m_Recharges;
};
} // namespace

TEST(DivisionThink, ADivisionThatArrivesToLeaveOrdersItsRetreatOnEveryThink)
{
    SFrameGuard guard;
    SDivisionOwners owners;
    CThinkArmy army;
    auto pDivision = owners.MakeDivision(14, 0, 300);
    pDivision->m_pArmy = &army;
    pDivision->m_nArrivalFrame = CDivision::ARRIVAL_RETREAT;
    // Division 14 thinks on frames 7 mod 12.
    for (int32_t nFrame = 0; nFrame < 24; ++nFrame)
    {
        g_nFrame = nFrame;
        pDivision->Action();
    }
    EXPECT_EQ(army.m_Orders, std::vector<int32_t>({ORDER_RETREAT, ORDER_RETREAT}));
    EXPECT_EQ(pDivision->m_nArrivalFrame, CDivision::ARRIVAL_RETREAT);
}

TEST(DivisionThink, ChecksItsSituationAndAComputerGeneralLooksForAnAbility)
{
    SFrameGuard guard;
    CEditionScope edition(0x100000);
    for (const bool bHuman : {false, true})
    {
        // The situation check draws (a division may waver first): each case from the same stream.
        MATH_SeedRandomStream(0, 1);
        SDivisionOwners owners;
        CThinkArmy army;
        army.m_bHuman = bHuman;
        CPerson* pGeneral = owners.MakeGeneral(0, 300);
        pGeneral->m_dwAbilities = CDivision::ABILITY_MORALE;
        auto pDivision = owners.MakeDivision(6, pGeneral);
        pDivision->m_pArmy = &army;
        pDivision->m_Order.m_nType = ORDER_MOVE;
        pDivision->m_Order.m_ptTarget = pDivision->m_Position + CPoint2i(3000, 4000);
        // Not its think frame: nothing is checked.
        g_nFrame = 2;
        pDivision->Action();
        EXPECT_EQ(pDivision->m_nDistanceToTarget, 0);
        EXPECT_EQ(army.m_nSkillAsked, 0);
        g_nFrame = 3;
        pDivision->Action();
        // The situation check measured the way to the order's target.
        EXPECT_NEAR(pDivision->m_nDistanceToTarget, 5000, 200) << bHuman;
        // The challenge of the enemy's leaders asks for the general's skill once; a computer general
        // asks again when he looks for an ability.
        EXPECT_EQ(army.m_nSkillAsked, bHuman ? 1 : 2) << bHuman;
    }
}

TEST(DivisionThink, TimersCrowdingAndBattalionProgressRunOnThinkFramesOnly)
{
    SFrameGuard guard;
    SDivisionOwners owners;
    CThinkArmy army;
    army.m_bHuman = true;
    auto pDivision = owners.MakeDivision(6, 0, 300);
    pDivision->m_pArmy = &army;
    CBattalion* pBattalion = nullptr;
    for (CBattalion* p : pDivision->m_BattList)
        if (p && !pBattalion)
            pBattalion = p;
    ASSERT_NE(pBattalion, nullptr);
    pBattalion->m_bArrivalReported = false;
    pBattalion->m_bHolding = false;
    pBattalion->m_Action.SetTargetPoint(pBattalion->m_ptPosition + CPoint2i(3000, 0));
    pDivision->m_nRegroupTimer = 2;
    pDivision->m_nOrderHoldTimer = 4;
    // No enemy near: a refresh sets the level to 0, so the stale level shows whether it ran.
    pDivision->m_nCrowdingLevel = 3;
    struct SThink
    {
        int32_t nRegroup, nHold;
        int8_t nCrowding, nThinkCount;
    };
    // Division 6 thinks on frames 3, 15, 27 ...; a new division refreshes the level on its first
    // think, and then on every fifth.
    const SThink thinks[] = {{1, 3, 0, 0}, {0, 2, 3, 1}, {0, 1, 3, 2}, {0, 0, 3, 3}, {0, 0, 3, 4}, {0, 0, 0, 0}};
    int32_t nThink = 0;
    for (int32_t nFrame = 0; nFrame < 72; ++nFrame)
    {
        g_nFrame = nFrame;
        pDivision->Action();
        if (nFrame % 12 != 3)
            continue;
        const SThink& t = thinks[nThink++];
        EXPECT_EQ(pDivision->m_nRegroupTimer, t.nRegroup) << nFrame;
        EXPECT_EQ(pDivision->m_nOrderHoldTimer, t.nHold) << nFrame;
        EXPECT_EQ(pDivision->m_nCrowdingLevel, t.nCrowding) << nFrame;
        EXPECT_EQ(pDivision->m_nThinkCount, t.nThinkCount) << nFrame;
        // The battalions' progress is checked on every think: a battalion that has not reported
        // its arrival waits one more think.
        EXPECT_EQ(pBattalion->m_nWaitCounter, nThink) << nFrame;
        if (nThink == 1)
            pDivision->m_nCrowdingLevel = 3;
    }
}

TEST(DivisionThink, AbilityOrderKeepsBitPointAndWindDirectionThroughItsRecord)
{
    COrder* pOrder = CDivision::MakeAbilityOrder(CDivision::ABILITY_WIND, CPoint2i(1234, -567), CVector2d(3.0, 4.0));
    CFileStream out;
    ASSERT_TRUE(out.OpenMemoryForWrite());
    ASSERT_TRUE(pOrder->Write(out));
    CFileStream in;
    ASSERT_TRUE(in.OpenMemoryForRead(out.GetMemory().data(), static_cast<DWORD>(out.GetMemory().size())));
    COrder read(__LINE__, __FILE__, ORDER_UNSET, CPoint2i(), -1, COrientation());
    ASSERT_TRUE(read.Read(in));
    delete pOrder;
    EXPECT_TRUE(CDivision::IsAbilityOrder(&read));
    EXPECT_EQ(read.m_nActionType, static_cast<int32_t>(CDivision::ABILITY_WIND));
    EXPECT_EQ(read.m_ptTarget, CPoint2i(1234, -567));
    CPoint2i direction;
    direction.SetFromOrientation(read.m_Facing, 1000.0, true);
    EXPECT_NEAR(direction.x, 600, 2);
    EXPECT_NEAR(direction.y, 800, 2);
}

TEST(DivisionThink, AbilityOrderIsUsedAtOnceAndLeavesTheOrdersAsTheyAre)
{
    CEditionScope edition(0x100000);
    SDivisionOwners owners;
    CThinkArmy army;
    army.m_bPassOn = true;
    auto pDivision = owners.MakeDivision(2, 0, 300);
    pDivision->m_pArmy = &army;
    pDivision->m_Order.m_nType = ORDER_DEFEND;
    pDivision->m_OrderQueue.PushBack(new COrder(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(100, 100), -1, COrientation()),
                                     __LINE__, __FILE__);
    army.IssueDivisionOrder(
        pDivision.get(),
        CDivision::MakeAbilityOrder(CDivision::ABILITY_GOD_OF_WAR, pDivision->m_Position, CVector2d(0.0, 1.0)), true,
        true, false, false);
    ASSERT_EQ(army.m_Recharges.size(), 1u);
    EXPECT_EQ(army.m_Recharges[0], std::make_pair(CDivision::ABILITY_GOD_OF_WAR, true));
    EXPECT_EQ(pDivision->m_Order.m_nType, ORDER_DEFEND);
    EXPECT_EQ(pDivision->m_OrderQueue.GetCount(), 1);
    // An eliminated division uses nothing.
    pDivision->m_bEliminated = true;
    army.IssueDivisionOrder(
        pDivision.get(),
        CDivision::MakeAbilityOrder(CDivision::ABILITY_GOD_OF_WAR, pDivision->m_Position, CVector2d(0.0, 1.0)), false,
        false, false, false);
    EXPECT_EQ(army.m_Recharges.size(), 1u);
}

TEST(DivisionCommanders, GeneralAndCaptainsCommandAndOthersDoNot)
{
    SDivisionOwners owners;
    auto pDivision = owners.MakeDivision(2, 0, 2000);
    ASSERT_GE(pDivision->m_nBattalionCount, 2);
    CPerson* pGeneral = pDivision->m_pGeneral;
    CPerson* pCaptain = pDivision->m_BattList.GetBattalion(1, true, true)->m_pLeader;
    ASSERT_NE(pCaptain, nullptr);
    ASSERT_NE(pCaptain, pGeneral);
    CPerson stranger(true);
    EXPECT_EQ(pDivision->GetCommander(), pDivision->GetCommanderFor(pGeneral));
    ASSERT_NE(pDivision->GetCommander(), nullptr);
    EXPECT_NE(pDivision->GetCommanderFor(pCaptain), nullptr);
    EXPECT_NE(pDivision->GetCommanderFor(pCaptain), pDivision->GetCommander());
    EXPECT_EQ(pDivision->GetCommanderFor(&stranger), nullptr);
    SCommanderValues values;
    EXPECT_FALSE(pDivision->GetCommanderValues(&stranger, 0, &values));
    EXPECT_TRUE(pDivision->GetCommanderValues(pCaptain, 0, &values));
}

TEST(DivisionCommanders, ValuesComeFromThePersonAndHisTwoTables)
{
    CPerson person(true);
    person.m_nLeadership = 42;
    person.m_nCombatSkill = 61;
    person.m_nIntelligence = 33;
    person.m_nUnitType = 4;
    person.m_tblSkills.m_nSkillArcher = 70;
    person.m_tblSkills.m_nSkillRifle = 25;
    person.m_tblSkills.m_nBattleValue = 16;
    person.m_tblSkills.m_nTraining = 8;
    person.m_tblSkills.m_nBaseValue2 = 5;
    person.m_tblSkills.m_nBaseValue3 = 6;
    person.m_tblAttributes.m_nExperience = 77;
    const SCommanderValues values = CDivision::ReadCommanderValues(person, 6);
    EXPECT_EQ(values.m_nLeadershipWithItems, 42);
    EXPECT_EQ(values.m_nLeadershipWithoutItems, 42);
    EXPECT_EQ(values.m_nCombatSkillWithItems, 61);
    // Unit type 4 leads archers: division type 4.
    EXPECT_EQ(values.m_nOwnTypeSkillWithItems, 70);
    // Battalion type 6 is the rifles' kind.
    EXPECT_DOUBLE_EQ(values.m_dAffinity, 0.5);
    EXPECT_EQ(values.m_nChanceEntry, 16);
    EXPECT_EQ(values.m_nConditionEntry, 8);
    EXPECT_EQ(values.m_nAttackEntry, 5);
    EXPECT_EQ(values.m_nBlockEntry, 6);
    EXPECT_EQ(values.m_nBattleRating, 77);
    // A battalion type outside the table weighs 1.
    EXPECT_DOUBLE_EQ(CDivision::ReadCommanderValues(person, 9).m_dAffinity, 1.0);
    const CPersonCommander commander(person);
    EXPECT_EQ(commander.GetFirstQuality(), 33);
    EXPECT_EQ(commander.GetDivisionTypeSkill(3), 25);
    EXPECT_EQ(commander.GetDivisionTypeSkill(5), -1);
}
