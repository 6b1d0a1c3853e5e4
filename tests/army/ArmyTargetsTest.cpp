/*
 * Checks how an army finds its enemies and decides what to aim at: searches in a rectangle, the
 * choice of the attack point, the threat to its own general, and the lists of hostile and allied
 * armies and divisions. The tests place divisions just inside and just outside a limit and ask the
 * same question again after changing one fact. Ownership of a target follows from the relation
 * codes of the army's player, and eliminated or late divisions drop out as the arguments and
 * states require.
 */
#include "AIPlansFixtures.h"

#include "foundation/IntSet.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ArmyTargets, AreaSearchesLeaveOutTheRightAndBottomEdges)
{
    SAIPlansField f;
    f.AddDivision(f.Enemy(), 1, CPoint2i(3000, 2000));
    f.AddDivision(f.Enemy(), 2, CPoint2i(2000, 3000));
    CDivision* pInside = f.AddDivision(f.Enemy(), 3, CPoint2i(2000, 2000));
    // The left and top edges belong to the area and the right and bottom ones do not, so the
    // division at (2000, 2000) is found while those at x 3000 or y 3000 are left out.
    const CRect2i area(2000, 2000, 3000, 3000);
    CDivList found;
    f.Own().GetEnemyDivsInRect(area, found, false, false);
    ASSERT_EQ(found.GetCount(), 1);
    EXPECT_EQ(*found.begin(), pInside);
}

TEST(ArmyTargets, TheGeneralBesideHisFlagIsSparedWithin300)
{
    SAIPlansField f;
    f.PlantFlag(f.Enemy(), 0, CPoint2i(4000, 1000));
    // The general is 299 from his flag here and exactly 300 after the move below, where he becomes
    // a target again. The last argument switches the sparing on; without it he is found at once.
    CDivision* pGeneral = f.AddDivision(f.Enemy(), 0, CPoint2i(4299, 1000));
    const CRect2i area(0, 0, 8000, 6000);
    EXPECT_EQ(f.Own().GetNearestEnemyDivInRect(area, false, true), nullptr);
    EXPECT_EQ(f.Own().GetStrongestEnemyDivInRect(area, false, true), nullptr);
    EXPECT_EQ(f.Own().GetNearestEnemyDivInRect(area, false, false), pGeneral);
    pGeneral->m_Position = CPoint2i(4300, 1000);
    EXPECT_EQ(f.Own().GetNearestEnemyDivInRect(area, false, true), pGeneral);
    EXPECT_EQ(f.Own().GetStrongestEnemyDivInRect(area, false, true), pGeneral);
}

TEST(ArmyTargets, TiesGoToTheEarlierDivisionOfTheHostileList)
{
    SAIPlansField f;
    CDivision* pFirst = f.AddDivision(f.Enemy(), 1, CPoint2i(3000, 2000));
    CDivision* pSecond = f.AddDivision(f.Enemy(), 2, CPoint2i(5000, 2000));
    const CRect2i area(0, 0, 8000, 4000);
    // Both searches replace their choice only for a better one. Accepting an equal one would
    // return pSecond instead.
    EXPECT_EQ(f.Own().GetNearestEnemyDivInRect(area, false, false), pFirst);
    EXPECT_EQ(f.Own().GetStrongestEnemyDivInRect(area, false, false), pFirst);
    // A single passing division is the nearest however far it is; kind 2 only keeps kind 2.
    pSecond->m_nDivType = 2;
    EXPECT_EQ(f.Own().GetNearestEnemyDivInRect(area, true, false), pSecond);
}

TEST(ArmyTargets, TheAttackAimsAtAStandingFlagBeforeTheGeneral)
{
    SAIPlansField f;
    CRecordingArmy& own = f.Own();
    own.m_aZoneRects[4] = CRect2i(0, 0, 8000, 1000);
    // Every rectangle of the grid collapsed to a point: the last resort is the centre of 34 and 47.
    own.m_aSectorRects[34] = CRect2i(3000, 0, 4000, 500);
    own.m_aSectorRects[47] = CRect2i(4000, 0, 5000, 500);
    f.PlantFlag(f.Enemy(), 0, CPoint2i(2000, 800));
    f.PlantFlag(f.Enemy(), 1, CPoint2i(6000, 800));
    CDivision* pGeneral = f.AddDivision(f.Enemy(), 0, CPoint2i(4000, 600));
    // Seen from (5000, 3000) the flag at x 6000 is the nearer of the two, 1000 to the side against
    // 3000, and it is chosen although the general's division stands in the same zone.
    EXPECT_EQ(own.GetAttackTargetPoint(CPoint2i(5000, 3000)), CPoint2i(6000, 800));

    // With every flag down: the general once he stands in the enemy's rear, else his division.
    f.Enemy().m_bHasFlags = false;
    // The general's unit and his division have separate positions, and the test moves only the
    // unit. At y 900 it lies inside zone 4 and is the target; at y 1000 it is on the bottom edge,
    // which is outside, so the division's position is used.
    CUnit* pUnit = own.GetEnemyGeneralUnit(true);
    ASSERT_NE(pUnit, nullptr);
    pUnit->m_ptPosition = CPoint2i(4500, 900);
    EXPECT_EQ(own.GetAttackTargetPoint(CPoint2i(5000, 3000)), CPoint2i(4500, 900));
    pUnit->m_ptPosition = CPoint2i(4500, 1000);
    EXPECT_EQ(own.GetAttackTargetPoint(CPoint2i(5000, 3000)), CPoint2i(4000, 600));

    pGeneral->m_bEliminated = true;
    pUnit->m_ptPosition = CPoint2i(4500, 900);
    pUnit->m_bEliminated = true;
    // The division and the unit are both eliminated, so neither can serve. The rectangles 34 and
    // 47 together span x 3000 to 5000 and y 0 to 500, which puts the centre at (4000, 250).
    EXPECT_EQ(own.GetAttackTargetPoint(CPoint2i(5000, 3000)), CPoint2i(4000, 250));
}

TEST(ArmyTargets, TheGeneralIsThreatenedUnderPressureOrWithAnEnemyWithin3000)
{
    SAIPlansField f;
    EXPECT_FALSE(f.Own().IsGeneralThreatened());
    CDivision* pGeneral = f.AddDivision(f.Own(), 0, CPoint2i(4000, 5000));
    CDivision* pEnemy = f.AddDivision(f.Enemy(), 1, CPoint2i(4000, 2000));
    // The distance is exactly 3000 here and does not count; at y 2001 it is 2999 and does.
    EXPECT_FALSE(f.Own().IsGeneralThreatened());
    pEnemy->m_Position = CPoint2i(4000, 2001);
    EXPECT_TRUE(f.Own().IsGeneralThreatened());
    pEnemy->m_bEliminated = true;
    EXPECT_FALSE(f.Own().IsGeneralThreatened());
    pGeneral->m_nCrowdingLevel = 2;
    // With the enemy eliminated, a crowding level of 2 is enough by itself. An eliminated general
    // is not threatened, whatever level he still carries.
    EXPECT_TRUE(f.Own().IsGeneralThreatened());
    pGeneral->m_bEliminated = true;
    EXPECT_FALSE(f.Own().IsGeneralThreatened());
}

TEST(ArmyTargets, ArmyIndicesFollowTheRelationCodesAlone)
{
    SAIPlansField f;
    const int32_t anRelations[4] = {0, 3, 0, 3};
    for (int32_t i = 0; i < 4; ++i)
        f.Own().m_Player.m_aRelation[i] = anRelations[i];
    CIntSet hostile;
    f.Own().GetEnemyArmyIndices(hostile);
    // Relation code 3 marks a hostile army. Code 0 puts an army in neither set, which is why the
    // allied one stays empty.
    EXPECT_EQ(std::vector<int32_t>(hostile.begin(), hostile.end()), (std::vector<int32_t>{1, 3}));
    CIntSet allied;
    f.Own().GetAlliedArmyIndices(allied);
    EXPECT_TRUE(allied.empty());
}

TEST(ArmyTargets, DivisionListsFilterEachHostileArmysDivisions)
{
    SAIPlansField f;
    CDivision* pDelayed = f.AddDivision(f.Enemy(), 12, CPoint2i(1000, 1000));
    pDelayed->m_nArrivalFrame = 900;
    CDivision* pPresent = f.AddDivision(f.Enemy(), 1, CPoint2i(2000, 1000));
    CDivList enemies;
    // The first argument leaves out divisions that have yet to arrive, here the one due at frame
    // 900. With it off, below, both are listed.
    f.Own().GetEnemyDivisions(enemies, true, true, true);
    ASSERT_EQ(enemies.GetCount(), 1);
    EXPECT_EQ(*enemies.begin(), pPresent);
    // Emptied so that the next count covers that call alone.
    enemies.Clear();
    f.Own().GetEnemyDivisions(enemies, false, true, true);
    EXPECT_EQ(enemies.GetCount(), 2);
    CDivList allies;
    f.Own().GetAlliedDivisions(allies, false, false, false);
    EXPECT_TRUE(allies.IsEmpty());
    // No flag has been planted, yet the answer is no: it turns on m_bHasFlags and not on the flags
    // found on the field.
    EXPECT_FALSE(f.Own().HaveAllEnemyFlagsFallen());
    f.Enemy().m_bHasFlags = false;
    EXPECT_TRUE(f.Own().HaveAllEnemyFlagsFallen());
}
