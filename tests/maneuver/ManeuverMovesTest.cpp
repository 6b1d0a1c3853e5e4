/*
 * Pins the slot, depth and order type that MoveManeuverGroups gives each division, and the order
 * in which the moves are issued. SLists fills a step group and three band groups with divisions
 * parked behind the army, hands them over and later finds a division again by list and position.
 * The field's Moves turns the recorded orders back into goal points for the comparison. The stance
 * must be set before the lists are moved, since it selects the moves. The later tests check the
 * number of orders for large groups and how the depth offset turns with the army.
 */
#include "ManeuverFixtures.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
using L = EManeuverList;
constexpr int32_t STAND = ORDER_STAND_GUARD;
constexpr int32_t DEFEND = ORDER_DEFEND;
constexpr int32_t ATTACK = ORDER_ATTACK;

// The four lists of a run, filled with the given numbers of divisions behind the army.
struct SLists
{
    // The numbers run on from 1 through the lists: sizes {0, 2, 2, 0} put divisions 1 and 2 in
    // bands 0-1 and divisions 3 and 4 in bands 2-3. AddOwnBehind places by number, so no two share
    // a spot.
    SLists(SManeuverField& f, const std::array<int32_t, 4>& sizes)
    {
        int32_t nDivNo = 1;
        for (size_t l = 0; l < lists.size(); ++l)
            for (int32_t i = 0; i < sizes[l]; ++i)
                lists[l].Add(f.AddOwnBehind(nDivNo++));
    }
    CDivision* At(L eList, int32_t nPosition) const
    {
        // The expected tables count positions from 0 and GetByIndex counts from 1, hence the + 1.
        return lists[static_cast<size_t>(eList)].GetByIndex(nPosition + 1);
    }
    void Move(CArmy& army, const CArmy::SManeuverConfig& config) const
    {
        army.MoveManeuverGroups(config, lists[0], lists[1], lists[2], lists[3]);
    }
    // Indexed by the value of EManeuverList, so the enumerators, the sizes given to the
    // constructor and the arguments in Move must keep one order: step group, bands 0-1, bands 2-3,
    // bands 4-5.
    std::array<CDivList, 4> lists;
};

// The place of an entry in its table is part of the expectation, because the moves are compared
// one by one in the order of issue.
struct SExpectedMove
{
    L eList;
    int32_t nPosition;
    int32_t nSlot;
    // Depth runs along the army's facing. At facing 0 a depth of 400 adds (0, 400), which is
    // backward from the slot, and a negative depth such as -300 goes forward of it.
    int32_t nDepth;
    int32_t nType;
};
} // namespace

// In these tables a list longer than its rows repeats the last row: six divisions of bands 4-5 at
// the centre step get slot 6 at depth 400 once and slot 10 at depth 200 five times. Bands 4-5 at
// STANCE_FLANK01 are the exception and stop after two moves.
TEST(ManeuverMoves, EachStepWalksItsListsWithItsSlotsDepthsAndOrderTypes)
{
    const struct
    {
        const CArmy::SManeuverConfig* pConfig;
        int32_t nStep;
        std::array<int32_t, 4> sizes; // step group, bands 0-1, 2-3, 4-5
        std::vector<SExpectedMove> expected;
    } cases[] = {
        // One division a list: each gets its list's first row, in the step's walk order.
        {&g_FormationManeuver,
         CArmy::STANCE_FLANK45,
         {0, 1, 1, 1},
         {{L::BANDS_2_3, 0, 1, 0, STAND}, {L::BANDS_0_1, 0, 2, 0, STAND}, {L::BANDS_4_5, 0, 3, 0, STAND}}},
        {&g_FormationManeuver,
         CArmy::STANCE_CENTRE,
         {0, 0, 0, 6},
         {{L::BANDS_4_5, 0, 6, 400, STAND},
          {L::BANDS_4_5, 1, 10, 200, DEFEND},
          {L::BANDS_4_5, 2, 10, 200, DEFEND},
          {L::BANDS_4_5, 3, 10, 200, DEFEND},
          {L::BANDS_4_5, 4, 10, 200, DEFEND},
          {L::BANDS_4_5, 5, 10, 200, DEFEND}}},
        {&g_FormationManeuver,
         CArmy::STANCE_CENTRE,
         {0, 2, 2, 0},
         {{L::BANDS_0_1, 0, 4, 400, STAND},
          {L::BANDS_0_1, 1, 5, 200, STAND},
          {L::BANDS_2_3, 0, 1, 200, STAND},
          {L::BANDS_2_3, 1, 3, 200, DEFEND}}},
        // The third and later divisions of the bands 4-5 group keep their orders.
        {&g_FormationManeuver,
         CArmy::STANCE_FLANK01,
         {0, 0, 0, 5},
         {{L::BANDS_4_5, 0, 6, 0, STAND}, {L::BANDS_4_5, 1, 10, 0, DEFEND}}},
        {&g_FormationManeuver,
         CArmy::STANCE_FLANK45,
         {0, 4, 0, 0},
         {{L::BANDS_0_1, 0, 2, 0, STAND},
          {L::BANDS_0_1, 1, 9, 0, STAND},
          {L::BANDS_0_1, 2, 9, 0, STAND},
          {L::BANDS_0_1, 3, 9, 0, STAND}}},
        {&g_FormationManeuver,
         CArmy::STANCE_STRONG_FLANK01,
         {0, 1, 3, 1},
         {{L::BANDS_2_3, 0, 1, 700, STAND},
          {L::BANDS_2_3, 1, 4, 500, DEFEND},
          {L::BANDS_2_3, 2, 5, 300, DEFEND},
          {L::BANDS_4_5, 0, 6, 0, STAND},
          {L::BANDS_0_1, 0, 2, 0, STAND}}},
        {&g_FormationManeuver,
         CArmy::STANCE_STRONG_FLANK45,
         {0, 0, 5, 0},
         {{L::BANDS_2_3, 0, 1, 700, STAND},
          {L::BANDS_2_3, 1, 1, 500, DEFEND},
          {L::BANDS_2_3, 2, 8, 300, DEFEND},
          {L::BANDS_2_3, 3, 8, 300, DEFEND},
          {L::BANDS_2_3, 4, 8, 300, DEFEND}}},
        {&g_FormationManeuver,
         CArmy::STANCE_DEFEND,
         {5, 1, 1, 1},
         {{L::STEP_GROUP, 0, 8, -300, ATTACK},
          {L::STEP_GROUP, 1, 6, -300, ATTACK},
          {L::STEP_GROUP, 2, 4, -300, ATTACK},
          {L::STEP_GROUP, 3, 8, -500, ATTACK},
          {L::STEP_GROUP, 4, 8, -500, ATTACK},
          {L::BANDS_4_5, 0, 6, 0, STAND},
          {L::BANDS_0_1, 0, 9, 0, STAND},
          {L::BANDS_2_3, 0, 4, 0, STAND}}},
        // 2048 moves as 1024; an empty step group shifts nothing.
        {&g_FormationManeuver,
         0x800,
         {0, 3, 3, 3},
         {{L::BANDS_4_5, 0, 6, 0, STAND},
          {L::BANDS_4_5, 1, 10, 0, DEFEND},
          {L::BANDS_4_5, 2, 3, 0, DEFEND},
          {L::BANDS_0_1, 0, 9, 0, STAND},
          {L::BANDS_0_1, 1, 5, 0, DEFEND},
          {L::BANDS_0_1, 2, 2, 0, DEFEND},
          {L::BANDS_2_3, 0, 4, 0, STAND},
          {L::BANDS_2_3, 1, 1, 0, DEFEND},
          {L::BANDS_2_3, 2, 4, 0, DEFEND}}},
        // The stance assault plan moves every attacking stance alike: the centre first.
        {&g_StanceAssaultManeuver,
         CArmy::STANCE_FLANK01,
         {2, 3, 3, 3},
         {{L::BANDS_2_3, 0, 4, 0, STAND},
          {L::BANDS_2_3, 1, 1, 0, DEFEND},
          {L::BANDS_2_3, 2, 8, 0, DEFEND},
          {L::BANDS_4_5, 0, 6, 0, STAND},
          {L::BANDS_4_5, 1, 10, 0, DEFEND},
          {L::BANDS_4_5, 2, 3, 0, DEFEND},
          {L::BANDS_0_1, 0, 2, 0, STAND},
          {L::BANDS_0_1, 1, 9, 0, DEFEND},
          {L::BANDS_0_1, 2, 5, 0, DEFEND}}},
        {&g_StanceAssaultManeuver819, CArmy::STANCE_DEFEND, {1, 0, 0, 0}, {{L::STEP_GROUP, 0, 8, -300, ATTACK}}},
        // Steps without moves, and values no table names.
        {&g_FormationManeuver, CArmy::STANCE_NONE, {3, 3, 3, 3}, {}},
        {&g_FormationManeuver, CArmy::STANCE_ALL_OUT, {3, 3, 3, 3}, {}},
        {&g_FormationManeuver, CArmy::STANCE_ENGAGE_NEAREST, {3, 3, 3, 3}, {}},
        {&g_FormationManeuver, 3, {3, 3, 3, 3}, {}},
        {&g_FormationManeuver, 8, {3, 3, 3, 3}, {}},
        {&g_StanceAssaultManeuver, 0x2000, {3, 3, 3, 3}, {}},
    };
    for (const auto& c : cases)
    {
        SManeuverField f;
        const SLists lists(f, c.sizes);
        f.Own().m_nStance = c.nStep;
        lists.Move(f.Own(), *c.pConfig);
        // Moves takes off the 800 that an order runs beyond its goal when no hostile division is
        // near. No enemy is placed in this test, so the recorded targets can be read that way.
        const std::vector<SManeuverField::SMove> moves = f.Moves();
        // This has to stop the test on a mismatch, because the loop uses the index of a move for
        // the expected table too. For the rows with an empty table it is the check that nothing
        // was ordered, although all four lists hold three divisions.
        ASSERT_EQ(moves.size(), c.expected.size()) << "step " << c.nStep;
        for (size_t i = 0; i < moves.size(); ++i)
        {
            const SExpectedMove& e = c.expected[i];
            EXPECT_EQ(moves[i].pDivision, lists.At(e.eList, e.nPosition)) << "step " << c.nStep << " move " << i;
            EXPECT_EQ(moves[i].goal, f.SlotGoal(e.nSlot, e.nDepth)) << "step " << c.nStep << " move " << i;
            EXPECT_EQ(moves[i].nType, e.nType) << "step " << c.nStep << " move " << i;
        }
        // Moving the groups must leave the army's step as it was.
        EXPECT_EQ(f.Own().m_nStance, c.nStep);
    }
}

TEST(ManeuverMoves, FullGroupsGiveTheMostCallsOfEachStep)
{
    const struct
    {
        int32_t nStep;
        std::array<int32_t, 4> sizes; // the largest groups the split makes, and a step group of 4
        // The sum of the sizes, except at STANCE_FLANK01, where bands 4-5 move just two of their
        // five divisions: 2 + 5 + 2 = 9.
        size_t nCalls;
    } cases[] = {
        {CArmy::STANCE_CENTRE, {0, 6, 2, 6}, 14},
        {CArmy::STANCE_FLANK01, {0, 2, 5, 5}, 9},
        {CArmy::STANCE_FLANK45, {0, 4, 5, 3}, 12},
        {CArmy::STANCE_STRONG_FLANK01, {0, 4, 5, 4}, 13},
        {CArmy::STANCE_STRONG_FLANK45, {0, 4, 5, 4}, 13},
        {CArmy::STANCE_DEFEND, {4, 5, 5, 5}, 15 + 4},
        {0x800, {4, 5, 5, 5}, 15 + 4},
    };
    for (const auto& c : cases)
    {
        SManeuverField f;
        const SLists lists(f, c.sizes);
        f.Own().m_nStance = c.nStep;
        lists.Move(f.Own(), g_FormationManeuver);
        EXPECT_EQ(f.Own().m_Issued.size(), c.nCalls) << "step " << c.nStep;
    }
}

// The depth offset lies along an axis and is applied only when the facing is close to one. Facings
// 10 and 280 are both 10 degrees off and count as 0 and 270, while 200, which is 20 degrees off,
// and 45 get no depth at all.
TEST(ManeuverMoves, GoalPointsTurnTheDepthOffsetWithTheArmysFacing)
{
    const struct
    {
        float fFacing;
        CPoint2i depthOffset;
    } cases[] = {
        {0.0f, CPoint2i(0, 400)},    {90.0f, CPoint2i(400, 0)}, {180.0f, CPoint2i(0, -400)},
        {270.0f, CPoint2i(-400, 0)}, {10.0f, CPoint2i(0, 400)}, {280.0f, CPoint2i(-400, 0)},
        {45.0f, CPoint2i(0, 0)},     {200.0f, CPoint2i(0, 0)},
    };
    for (const auto& c : cases)
    {
        SManeuverField f;
        CArmy& army = f.Own();
        army.m_Orientation.SetAngle(c.fFacing);
        // An offset other than zero shows that it enters the goal: the base point becomes (4120,
        // 2930).
        army.m_ptPosOffset = CPoint2i(120, -70);
        // A single division of bands 4-5 at the centre step takes the first row of its table, slot
        // 6 at depth 400.
        const SLists lists(f, {0, 0, 0, 1});
        army.m_nStance = CArmy::STANCE_CENTRE;
        lists.Move(army, g_FormationManeuver);
        const std::vector<SManeuverField::SMove> moves = f.Moves();
        ASSERT_EQ(moves.size(), 1u);
        // Written out here rather than taken from SlotGoal, which calls GetFacingOffset itself and
        // would follow any change in it.
        const CPoint2i slotPoint =
            army.m_pArmyFormation->GetSlotOffset(6, army.m_Orientation, 1.0f) + CPoint2i(4000 + 120, 3000 - 70);
        EXPECT_EQ(moves[0].goal, slotPoint + c.depthOffset) << c.fFacing;
    }
}
