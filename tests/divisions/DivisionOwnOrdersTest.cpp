// The division's own orders in the cases their rules single out: idle battalions joining engaged
// ones by their fighting shares, the general's leader unit challenging an enemy leader by his
// combat skill, and falling back toward an army's rear edge in the west and with a harder push.
#include "DivisionFixtures.h"
#include "DivisionOrdersFixtures.h"
#include "units/UnitFixtures.h"

#include "foundation/MathHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Of every battalion's ten units, the first tenths fight (action 7).
void SetFightingTenths(CDivision& division, const std::vector<int32_t>& tenths)
{
    for (size_t i = 0; i < tenths.size(); ++i)
    {
        CBattalion* pBattalion = division.m_BattList.GetBattalion(static_cast<int32_t>(i), true, true);
        for (int32_t k = 0; k < pBattalion->m_Units.GetCount(); ++k)
            pBattalion->m_Units.GetAt(k)->m_Action.m_nType = k < tenths[i] ? 7 : ORDER_UNSET;
    }
}

// A division whose general has a commander of a set combat skill.
class CChallengingDivision : public CDivision
{
public:
    using CDivision::CDivision;
    const CUnitCommander* GetCommanderFor(const CPerson* pPerson) const override
    {
        return pPerson && pPerson == m_pGeneral ? &m_Commander : nullptr;
    }
    CTestCommander m_Commander;
};
} // namespace

TEST(DivisionOwnOrders, IdleBattalionsJoinEngagedOnesByTheirShares)
{
    struct SCase
    {
        std::vector<int32_t> tenths;
        // The battalion that moves (-1 none) and the one it joins.
        int32_t nMover, nJoined;
    };
    const SCase cases[] = {
        {{5, 5, 1}, 2, 0}, {{5, 5, 3}, -1, -1}, {{5, 1, 5}, 1, 0},
        {{1, 5, 5}, 0, 1}, {{5, 1, 1}, 1, 0},   {{3, 5, 5}, -1, -1},
    };
    for (const SCase& c : cases)
    {
        SDivisionOnField ours(CPoint2i(1500, 1500));
        ours.AddBattalions({10, 10, 10});
        SetFightingTenths(*ours.division, c.tenths);
        const CPoint2i joined =
            c.nJoined >= 0 ? ours.division->m_BattList.GetBattalion(c.nJoined, true, true)->GetMeanUnitPosition(false)
                           : CPoint2i();
        EXPECT_EQ(ours.division->JoinEngagedBattalions(), c.nMover >= 0 ? 1 : 0)
            << c.tenths[0] << c.tenths[1] << c.tenths[2];
        EXPECT_TRUE(ours.division->m_bBattalionsJoined);
        for (int32_t i = 0; i < 3; ++i)
        {
            const CBattalion* pBattalion = ours.division->m_BattList.GetBattalion(i, true, true);
            if (i != c.nMover)
            {
                EXPECT_EQ(pBattalion->m_Action.m_nType, ORDER_UNSET) << i;
                continue;
            }
            EXPECT_EQ(pBattalion->m_Action.m_nType, ORDER_ATTACK);
            EXPECT_EQ(pBattalion->m_Action.m_ptTarget, joined);
            EXPECT_TRUE(pBattalion->m_bResumeStandingOrder);
        }
    }
}

TEST(DivisionOwnOrders, AnIdleFourthBattalionOfTypeTwoJoinsToo)
{
    for (int32_t nType : {2, 0})
    {
        SDivisionOnField ours(CPoint2i(1500, 1500));
        ours.AddBattalions({10, 10, 10, 10});
        ours.division->m_BattList.GetBattalion(3, true, true)->m_nBattalionType = nType;
        SetFightingTenths(*ours.division, {5, 5, 1, 0});
        const CPoint2i joined = ours.division->m_BattList.GetBattalion(0, true, true)->GetMeanUnitPosition(false);
        EXPECT_EQ(ours.division->JoinEngagedBattalions(), nType == 2 ? 2 : 1);
        const CBattalion* pFourth = ours.division->m_BattList.GetBattalion(3, true, true);
        EXPECT_EQ(pFourth->m_Action.m_nType, nType == 2 ? ORDER_ATTACK : ORDER_UNSET);
        if (nType == 2)
        {
            EXPECT_EQ(pFourth->m_Action.m_ptTarget, joined);
        }
    }
}

namespace
{
// Knows the enemy divisions and says whether the general's skill has recharged.
class CChallengeArmy : public CTestDivisionArmy
{
public:
    bool IsSkillReady(const CPerson*) const override { return m_bReady; }
    bool m_bReady = true;
};
} // namespace

TEST(DivisionOwnOrders, TheGeneralChallengesTheNearestEnemyLeaderFromCombatSkillSixtyWhenHisSkillIsReady)
{
    const struct
    {
        int32_t nSkill;
        bool bReady;
        bool bChallenges;
    } cases[] = {{59, true, false}, {60, true, true}, {60, false, false}};
    for (const auto& c : cases)
    {
        const int32_t nSkill = c.nSkill;
        // The enemy division's leader stands 200 south of ours.
        SDivisionOnField theirs(CPoint2i(1500, 1700));
        theirs.division->m_nArmyIndex = 1;
        theirs.AddBattalions({8});
        CChallengeArmy enemiesKnown;
        enemiesKnown.m_bReady = c.bReady;
        enemiesKnown.m_Enemies.push_back(theirs.division.get());
        CPerson general(true);

        SDivisionOnField ours(CPoint2i(1500, 1500));
        CDivInfo info;
        info.m_pFormation = ours.division->m_pFormation;
        info.m_Position = CPoint2i(1500, 1500);
        info.m_pArmy = &ours.army;
        auto pChallenger = std::make_unique<CChallengingDivision>(1, &ours.field, &ours.formations, &info, nullptr);
        pChallenger->m_Commander.m_nCombat = nSkill;
        CChallengingDivision& challenger = *pChallenger;
        ours.division = std::move(pChallenger);
        ours.AddBattalions({8});
        challenger.m_pGeneral = &general;
        challenger.m_pArmy = &enemiesKnown;
        challenger.m_Order.m_nType = ORDER_ATTACK;

        CUnit* pLeader = challenger.GetLeaderUnit(false, true, false);
        CUnit* pEnemyLeader = theirs.division->GetLeaderUnit(false, true, true);
        ASSERT_TRUE(pLeader && pEnemyLeader);
        ASSERT_TRUE(pEnemyLeader->IsDivisionLeader());
        ASSERT_LE(MATH_Distance(pLeader->GetPosition().x, pLeader->GetPosition().y, pEnemyLeader->GetPosition().x,
                                pEnemyLeader->GetPosition().y),
                  300.0);
        challenger.ChallengeEnemyLeader();
        EXPECT_EQ(pLeader->m_Action.m_ptTarget == pEnemyLeader->GetPosition(), c.bChallenges) << nSkill << c.bReady;
    }
}

TEST(DivisionOwnOrders, FallBackKeepsClearOfTheWesternArmysRearEdge)
{
    // An army facing west has its rear edge at the field's east side, x = 3000.
    SDivisionOnField ours(CPoint2i(2700, 1500), 12);
    ours.AddBattalions({8});
    ours.division->m_Order.m_ptTarget = CPoint2i(1700, 1500);
    ours.division->FallBack(false, 1.5);
    ASSERT_EQ(ours.army.m_Issued.size(), 1u);
    EXPECT_EQ(ours.army.m_Issued[0].m_nType, ORDER_MOVE);
    EXPECT_EQ(ours.army.m_Issued[0].m_ptTarget.x, ours.field.GetWidth() - 450);
    EXPECT_FALSE(ours.division->m_bRepeatOrder);
    EXPECT_TRUE(ours.division->m_bBusy);
}

TEST(DivisionOwnOrders, AHarderPushFallsBackFarther)
{
    int32_t anBehind[2] = {};
    const double adPush[2] = {1.5, 3.0};
    for (int32_t k = 0; k < 2; ++k)
    {
        // The army faces north; its target lies north, so behind is south.
        SDivisionOnField ours(CPoint2i(1500, 1000));
        ours.AddBattalions({8});
        ours.division->m_Order.m_ptTarget = CPoint2i(1500, 200);
        ours.division->FallBack(true, adPush[k]);
        ASSERT_EQ(ours.army.m_Issued.size(), 1u);
        anBehind[k] = ours.army.m_Issued[0].m_ptTarget.y - ours.division->m_Position.y;
        EXPECT_GT(anBehind[k], 0) << adPush[k];
    }
    EXPECT_GT(anBehind[1], anBehind[0]);
}
