/*
 * Checks the queries of CUnitList: the nearest unit, counts, averages, random killing and lookups,
 * and the grid versions against a plain scan. SListOfUnits builds units of one battalion, owns
 * them in a vector and enters their raw pointers in the list. Tests then change single fields of a
 * unit to see which of them a query heeds.
 */
#include "units/UnitList.h"

#include "battlefield/BattlefieldFixtures.h"
#include "foundation/RandStream.h"
#include "units/UnitFixtures.h"

#include <gtest/gtest.h>

namespace
{
// Units of one battalion, owned here, and a list of them in order.
struct SListOfUnits
{
    explicit SListOfUnits(int32_t nDivisionNo = 1, int32_t nBattalionNo = 1) : owners(9, nDivisionNo, nBattalionNo) {}

    // The returned pointer stays valid as more units are added: when the vector grows, the
    // unique_ptrs move but the units do not.
    CUnit* Add(int32_t nUnitNo, int32_t nKind, CPoint2i pt = CPoint2i(100, 100))
    {
        units.push_back(owners.MakeUnit(nUnitNo, nKind, pt));
        list.AddTail(units.back().get());
        return units.back().get();
    }

    // The order matters on destruction, which runs in reverse: first the list of raw pointers
    // goes, then the units, and last the battalion they belong to.
    SUnitOwners owners;
    std::vector<std::unique_ptr<CUnit>> units;
    CUnitList list;
};

void AddAttackers(CUnit* pTarget, int32_t n, SListOfUnits& attackers)
{
    for (int32_t i = 0; i < n; ++i)
    {
        // Numbers go on from the size of the attackers' list, so one list can serve several
        // targets without duplicates: 5 attackers get 10 to 14, the next 3 get 15 to 17.
        CUnit* pAttacker = attackers.Add(10 + attackers.list.GetCount(), 3);
        pAttacker->m_Action.SetTargetObject(pAttacker, pTarget, true, false);
    }
}
} // namespace

TEST(UnitList, NearestUnitLeavesRoomByRank)
{
    SListOfUnits general(0, 0), leader(4, 0), ordinary;
    SListOfUnits attackers(7, 2);
    CUnit* pGeneral = general.Add(0, 0, CPoint2i(110, 100));
    CUnit* pLeader = leader.Add(0, 0, CPoint2i(120, 100));
    CUnit* pUnit = ordinary.Add(3, 3, CPoint2i(105, 100));
    AddAttackers(pGeneral, 5, attackers);
    AddAttackers(pLeader, 3, attackers);
    AddAttackers(pUnit, 2, attackers);
    CUnitList list;
    list.AddTail(pGeneral);
    list.AddTail(pLeader);
    list.AddTail(pUnit);
    // The ordinary unit is nearest at 5, but its 2 attackers reach the limit of 2. The general at
    // 10 is chosen despite 5 attackers, and below the leader despite 3, so the limit is wider for
    // higher ranks.
    EXPECT_EQ(list.GetNearestUnit(CPoint2i(100, 100), 50, 2, false, CRect2i()), pGeneral);
    pGeneral->m_nHealth = -3; // health is not tested
    EXPECT_EQ(list.GetNearestUnit(CPoint2i(100, 100), 50, 2, false, CRect2i()), pGeneral);
    // Unlike health, this flag does rule a unit out, and the choice passes to the leader at
    // distance 20.
    pGeneral->m_bActive = false;
    EXPECT_EQ(list.GetNearestUnit(CPoint2i(100, 100), 50, 2, false, CRect2i()), pLeader);
    // Exactly on the radius still counts.
    EXPECT_EQ(list.GetNearestUnit(CPoint2i(100, 100), 19, 2, false, CRect2i()), nullptr);
    EXPECT_EQ(list.GetNearestUnit(CPoint2i(100, 100), 20, 2, false, CRect2i()), pLeader);
    // A limit of 3 leaves room beside the unit's 2 attackers, and its distance of 5 beats the
    // leader's 20.
    EXPECT_EQ(list.GetNearestUnit(CPoint2i(100, 100), 50, 3, false, CRect2i()), pUnit);
}

// Both units stand 10 away from the centre. The rectangle (0, 0, 0, 0) contains neither of them,
// yet one is found: an empty rectangle sets no bound.
TEST(UnitList, NearestUnitBoundsAndTies)
{
    SListOfUnits units;
    CUnit* pA = units.Add(1, 3, CPoint2i(90, 100));
    CUnit* pB = units.Add(2, 3, CPoint2i(110, 100));
    // Equally near: the later one wins.
    EXPECT_EQ(units.list.GetNearestUnit(CPoint2i(100, 100), 50, 5, false, CRect2i(0, 0, 0, 0)), pB);
    // Right and bottom edges are outside.
    EXPECT_EQ(units.list.GetNearestUnit(CPoint2i(100, 100), 50, 5, false, CRect2i(90, 90, 110, 110)), pA);
    // Both units stand at y = 100, exactly on the bottom edge, so neither qualifies.
    EXPECT_EQ(units.list.GetNearestUnit(CPoint2i(100, 100), 50, 5, false, CRect2i(0, 0, 200, 100)), nullptr);
    // What the local screen shows does not count; what the enemies sight does.
    pB->m_fVisibility = 0.0f;
    EXPECT_EQ(units.list.GetNearestUnit(CPoint2i(100, 100), 50, 5, true, CRect2i()), pB);
    pB->m_fSighting = 0.0f;
    EXPECT_EQ(units.list.GetNearestUnit(CPoint2i(100, 100), 50, 5, true, CRect2i()), pA);
}

TEST(UnitList, Counts)
{
    SListOfUnits units;
    units.Add(1, 3)->m_bAlive = false;
    units.Add(2, 3)->m_nRegroupDelay = 4;
    units.Add(3, 3)->m_dwState = CUnit::STATE_ON_WALL;
    units.Add(4, 3)->m_bEliminated = true;
    units.Add(5, 3, CPoint2i(300, 300))->m_nCombatLock = 2;
    // With both flags false and -1 for the ground, the whole list counts, even units that are
    // eliminated or not alive.
    EXPECT_EQ(units.list.GetCount(false, false, -1), 5);
    EXPECT_EQ(units.list.GetCount(false, true, -1), 4);
    EXPECT_EQ(units.list.GetCount(true, false, -1), 2);
    EXPECT_EQ(units.list.GetCount(false, false, CUnitList::GROUND_WALL), 1);
    // Of the 4 units counted with the second flag set, the one on the wall is not on low ground,
    // which leaves 3.
    EXPECT_EQ(units.list.GetCount(false, true, CUnitList::GROUND_LOW), 3);
    EXPECT_EQ(units.list.CountInRect(CRect2i(0, 0, 300, 300)), 3);
    // Unit 5 at (300, 300) lies on the excluded edges of the rectangle before; one more step to
    // 301 takes it in.
    EXPECT_EQ(units.list.CountInRect(CRect2i(0, 0, 301, 301)), 4);
    EXPECT_EQ(units.list.CountEngaged(), 1);
}

TEST(UnitList, AveragesAndStrength)
{
    SListOfUnits units;
    EXPECT_EQ(units.list.GetCombatStrength(true, true), 0);
    EXPECT_EQ(units.list.GetAverageHealth(), 0);
    CUnit* pGone = units.Add(1, 3);
    pGone->m_bEliminated = true;
    // A list whose one unit is eliminated averages to 0, as an empty list does, so no average may
    // divide by the number of units that qualify without checking it.
    EXPECT_EQ(units.list.GetAverageMorale(), 0);
    EXPECT_EQ(units.list.GetAverageHealth(), 0);
    EXPECT_EQ(units.list.GetAverageFatigue(), 0);
    EXPECT_DOUBLE_EQ(units.list.GetAverageCombatFactor(), 0.0);

    SListOfUnits archers;
    CUnit* pArcher = archers.Add(1, 6);
    pArcher->m_nShotAttack = 30;
    pArcher->m_fConditionFactor = 1.0;
    EXPECT_EQ(archers.list.GetCombatStrength(true, true), 8);
    pArcher->m_nHealth = 100;
    archers.Add(2, 6)->m_nHealth = 51;
    // The exact mean of 100 and 51 is 75.5; the fraction is dropped.
    EXPECT_EQ(archers.list.GetAverageHealth(), 75);
}

TEST(UnitList, KillRandomlySparesTheLeaders)
{
    SListOfUnits general(0, 0), leader(3, 0), ordinary;
    CUnitList list;
    list.AddTail(general.Add(0, 0));
    list.AddTail(leader.Add(0, 0));
    // Number 0 alone spares nobody: this unit belongs to battalion 1 and dies, while number 0 of
    // battalion 0 survives in divisions 0 and 3.
    list.AddTail(ordinary.Add(0, 3));
    list.AddTail(ordinary.Add(4, 3));
    // At 100 no ordinary unit is left to chance, so the outcome does not depend on the random
    // numbers.
    list.KillRandomly(100);
    EXPECT_EQ(list.GetAt(0)->m_nHealth, 500);
    EXPECT_EQ(list.GetAt(1)->m_nHealth, 500);
    EXPECT_EQ(list.GetAt(2)->m_nHealth, -10);
    EXPECT_EQ(list.GetAt(3)->m_nHealth, -10);
}

TEST(UnitList, FindingAndSortedCollection)
{
    SListOfUnits units;
    CUnit* pFar = units.Add(1, 3, CPoint2i(130, 100));
    CUnit* pNear = units.Add(2, 3, CPoint2i(105, 100));
    CUnit* pDead = units.Add(3, 3, CPoint2i(100, 100));
    pDead->m_bActive = false;
    pDead->m_bAlive = false;
    EXPECT_EQ(units.list.GetUnit(2, false, true), pNear);
    EXPECT_EQ(units.list.GetUnit(3, false, false), nullptr);
    EXPECT_EQ(units.list.GetUnit(3, true, true), pDead);
    // The arguments run from army index through division and battalion to unit number; the army
    // index is 0 because the fixture leaves it at its default.
    EXPECT_EQ(units.list.FindUnit(0, 1, 1, 1), pFar);
    CUnitList out;
    out.AddTail(pDead);
    // Appends what it finds, nearest first, although the list holds pFar before pNear. pFar at
    // exactly 30 is included, and pDead, already in the output, stays first and is not entered
    // again.
    units.list.CollectWithinRadius(CPoint2i(100, 100), 30, out);
    ASSERT_EQ(out.GetCount(), 3);
    EXPECT_EQ(out.GetAt(0), pDead);
    EXPECT_EQ(out.GetAt(1), pNear);
    EXPECT_EQ(out.GetAt(2), pFar);
    // The sort key is the squared distance: 5 * 5 = 25.
    EXPECT_EQ(pNear->m_nSortKey, 25);

    CUnitList empty;
    EXPECT_EQ(empty.GetRandomUnit(), nullptr);
    EXPECT_TRUE(units.list.AddUnique(pFar) == false);
}

TEST(UnitList, GridQueriesAnswerAsTheScanOfTheBattlefieldsList)
{
    CBattlefield field;
    MakeOpenField(field, 40, 40, 25);
    SUnitOwners blue(9, 1, 1), red(9, 2, 3);
    red.army.m_nIndex = 1;
    std::vector<std::unique_ptr<CUnit>> units;
    CUnitList list; // in the battlefield's order: army, division, battalion, unit
    // The fixed seed makes each run repeat the same battle and queries.
    uint32_t seed = 12345;
    auto next = [&seed](int32_t n)
    {
        // Unsigned arithmetic wraps by definition. The shift drops the low 8 bits, which repeat
        // after short periods in a generator of this kind.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(n));
    };
    for (SUnitOwners* pOwners : {&blue, &red})
        for (int32_t i = 0; i < 40; ++i)
        {
            // Coarse positions, so that ties of distance happen.
            const CPoint2i pt(10 * next(40), 10 * next(40));
            units.push_back(pOwners->MakeUnit(i, i % 10, pt, &field));
            units.back()->SetPosition(CPoint2i(pt.x + 1, pt.y), true);
            units.back()->SetPosition(pt, true);
            // Such units are already on the grid, so the grid queries have to filter them just as
            // the scan does.
            if (next(5) == 0)
                units.back()->m_bAlive = false;
            if (next(7) == 0)
                units.back()->m_bActive = false;
            list.AddTail(units.back().get());
        }
    for (int32_t k = 0; k < 40; ++k)
    {
        const CPoint2i pt(next(400), next(400));
        const int32_t nRadius = 20 + next(120);
        const CRect2i rc(pt.x - next(100), pt.y - next(100), pt.x + next(100), pt.y + next(100));
        SCOPED_TRACE(testing::Message() << "query " << k);
        // The scan of the list supplies the expected answer, so no result is written down by hand.
        // For equal distances the grid must also pick the unit that comes later in the list's
        // order.
        EXPECT_EQ(CUnitList::CountInRectOnField(field, rc), list.CountInRect(rc));
        EXPECT_EQ(CUnitList::GetNearestUnitOnField(field, pt, nRadius, 3, false, CRect2i()),
                  list.GetNearestUnit(pt, nRadius, 3, false, CRect2i()));
        EXPECT_EQ(CUnitList::GetNearestUnitOnField(field, pt, nRadius, 3, false, rc),
                  list.GetNearestUnit(pt, nRadius, 3, false, rc));
    }
}

TEST(UnitList, NearestEnemyIsTheNearestLivingHostileUnit)
{
    CBattlefield field;
    MakeOpenField(field, 40, 40, 25);
    SUnitOwners blue(9, 1, 1), red(9, 2, 3);
    red.army.m_nIndex = 1;
    auto place = [&field](SUnitOwners& owners, int32_t nUnitNo, CPoint2i pt)
    {
        auto pUnit = owners.MakeUnit(nUnitNo, 3, pt, &field);
        pUnit->SetPosition(CPoint2i(pt.x + 1, pt.y), true);
        pUnit->SetPosition(pt, true);
        return pUnit;
    };
    auto pSelf = place(blue, 1, CPoint2i(100, 100));
    auto pFriend = place(blue, 2, CPoint2i(105, 100));
    auto pDead = place(red, 1, CPoint2i(110, 100));
    pDead->m_nHealth = 0;
    auto pEnemy = place(red, 2, CPoint2i(160, 100));
    auto pFarEnemy = place(red, 3, CPoint2i(300, 100));
    // The friend at 5 and the enemy without health at 10 are nearer, but both are passed over for
    // the enemy at 60.
    EXPECT_EQ(pSelf->FindNearestEnemyUnit(100), pEnemy.get());
    // The radius is exclusive here: an enemy at exactly 60 is not found, whereas GetNearestUnit
    // accepts a unit on its radius.
    EXPECT_EQ(pSelf->FindNearestEnemyUnit(60), nullptr);
    // Seen from red, the blue units are the enemies; pFriend at 195 is nearer than pSelf at 200.
    EXPECT_EQ(pFarEnemy->FindNearestEnemyUnit(500), pFriend.get());
}
