/*
 * Runs the army's standard maneuvers for the two wings and the centre and checks which division is
 * called with which offset and primitive. The first three tests are tables run by RunCases: they
 * vary the formation type, then the AI level and plan variant, then the divisions that are left.
 * The other tests cover interception, where a wing picks a hostile division and remembers it in a
 * field of the army. They run over WINGS to put both wings through the same steps, and call the
 * maneuver several times on one field because the remembered target must last between calls.
 */
#include "ManeuverFixtures.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace maneuver_rows;
using EPart = CArmy::EManeuverPart;

namespace
{
// Chooses the standard method for a part, so that tables and the loops over WINGS can name the
// part as data. A part without a case here would run nothing and look like a type without rows.
void RunStandard(CArmy& army, EPart part)
{
    switch (part)
    {
    case EPart::WING_BANDS_0_AND_1:
        army.StandardManeuverWingBands0And1();
        break;
    case EPart::CENTRE:
        army.StandardManeuverCentre();
        break;
    case EPart::WING_BANDS_4_AND_5:
        army.StandardManeuverWingBands4And5();
        break;
    }
}

// One table row: the conditions a maneuver runs under and the calls it must make. The last three
// fields have defaults, level 1, variant 1 and nobody eliminated, and a row may leave them out.
// They are filled by position, so a row that eliminates a division must write out the level and
// the variant first: 1, 1, {5} is level 1, variant 1, without division 5.
struct SStandardCase
{
    const char* pName;
    EPart part;
    int32_t nType;
    // An empty list is a real expectation: the maneuver must make no call.
    std::vector<SExpectedManeuverCall> calls;
    int32_t nAILevel = 1;
    int32_t nPlanVariant = 1;
    std::vector<int32_t> eliminated = {};
};

// Builds a new field for each row and sets everything the choice of rows depends on before the
// maneuver runs. It adds no hostile division, so rows at level 2 or 3 show what a wing does when
// it has nothing to intercept.
void RunCases(std::initializer_list<SStandardCase> cases)
{
    for (const SStandardCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        SManeuverTableField f;
        f.UseType(c.nType);
        // Not part of the offsets in the tables, which hold the divisions' own offsets. Being
        // nonzero, it would reveal a maneuver that ignores it.
        f.Own().m_ptPosOffset = CPoint2i(-30, 60);
        f.Own().m_nAILevel = c.nAILevel;
        f.Own().m_nPlanVariant = c.nPlanVariant;
        // The divisions go before the maneuver runs, because the rows are chosen by who is still
        // there.
        for (int32_t n : c.eliminated)
            f.Eliminate({n});
        RunStandard(f.Own(), c.part);
        ExpectManeuverCalls(f, c.calls);
    }
}

// The whole primitive expected of an interception. Only the order type differs between the
// formation types, so it is the one parameter, and the tests can compare the result as a unit.
constexpr SManeuverPrimitive Intercept(int32_t nOrderType)
{
    return {EManeuverPrimitive::INTERCEPT, 0, {300, 0, 0}, 0, nOrderType, false};
}

// The wing's division that intercepts, its remembered target, its zone and its bands.
struct SWing
{
    EPart part;
    int32_t nDivNo;
    // A pointer to a member of CArmy, so that one loop can read the remembered target of either
    // wing from whichever army the test has built.
    CDivision* CArmy::*pTarget;
    int32_t nZone;
    // The first and last band of the rectangles an interception is called with: 0 to 2 for one
    // wing, 3 to 5 for the other. Both ends are handed to GetSectorRect as they stand.
    int32_t nBandFrom;
    int32_t nBandTo;
};
const SWing WINGS[] = {
    {EPart::WING_BANDS_0_AND_1, 5, &CArmy::m_pWingTargetBands0And1, CArmy::ZONE_BANDS_0_AND_1, 0, 2},
    {EPart::WING_BANDS_4_AND_5, 6, &CArmy::m_pWingTargetBands4And5, CArmy::ZONE_BANDS_4_AND_5, 3, 5},
};

// A hostile division inside the wing's zone and inside its inner area.
CDivision* AddEnemyNearWing(SManeuverTableField& f, const SWing& wing, int32_t nDivNo)
{
    // The wing that starts at band 3 gets its enemy in bands 4 to 5, the other in bands 0 to 1.
    // Band 3 lies in the inner area but not among the bands the wing's zone is named for, so
    // starting there could place the enemy outside the zone.
    const int32_t nBandFrom = wing.nBandFrom == 0 ? 0 : 4;
    return f.AddDivision(f.Enemy(), nDivNo, f.Own().GetSectorRect(nBandFrom, nBandFrom + 1, 0, 2).GetCenter());
}
} // namespace

// All rows run at level 1 and variant 1 with every division present. Type 103 shows how far the
// parts can differ: its centre calls nine divisions, while both wings make no call at all.
TEST(StandardManeuvers, EachTypeOrdersItsDivisionsAsItsRowsSay)
{
    RunCases({
        {"wing 0-1, -999",
         EPart::WING_BANDS_0_AND_1,
         -999,
         {{2, 0, -300, P(1, 300, 0, 128, 0)}, {5, 0, -300, P(1, 300, 0, 128, 0)}, {9, 0, -300, P(1, 300, 0, 128, 0)}}},
        {"wing 0-1, -996",
         EPart::WING_BANDS_0_AND_1,
         -996,
         {{2, -500, -400, P(2, 400, 1, 128, 0)},
          {5, -400, -300, P(2, 300, 1, 512, 0)},
          {9, 300, -150, P(0, 200, 7, 512, 0)}}},
        {"wing 0-1, -988",
         EPart::WING_BANDS_0_AND_1,
         -988,
         {{5, 0, -200, P(0, 200, 0, 128, 0)}, {9, -50, 0, P(0, 450, 0, 512, 0)}}},
        {"wing 0-1, 102",
         EPart::WING_BANDS_0_AND_1,
         102,
         {{5, 0, 0, P(0, 200, 0, 128, 0)}, {2, 0, 0, P(0, 300, 0, 512, 0)}}},
        {"wing 4-5, -997",
         EPart::WING_BANDS_4_AND_5,
         -997,
         {{3, 0, -400, P(0, 400, 0, 128, 0)}, {6, 0, -300, P(0, 300, 7, 512, 0)}, {10, 0, -150, P(2, 200, 0, 512, 0)}}},
        {"wing 4-5, -989",
         EPart::WING_BANDS_4_AND_5,
         -989,
         {{10, 0, -200, A(1, 200, 400, 400, 0, 2, 0)},
          {3, 0, -200, A(3, 200, 400, 400, 0, 128, 0)},
          {6, 0, -200, A(3, 200, 400, 400, 0, 128, 0)}}},
        {"wing 4-5, 102",
         EPart::WING_BANDS_4_AND_5,
         102,
         {{6, 0, 0, P(2, 200, 0, 128, 0)}, {10, 0, 0, P(2, 300, 0, 512, 0)}}},
        {"centre, -997",
         EPart::CENTRE,
         -997,
         {{1, 0, -600, P(1, 400, 0, 512, 0)}, {8, 0, -100, P(1, 300, 0, 512, 0)}, {4, 0, -400, P(1, 300, 0, 512, 0)}}},
        {"centre, -988",
         EPart::CENTRE,
         -988,
         {{1, 0, -600, P(1, 400, 0, 512, 0)},
          {8, 0, -100, P(1, 400, 0, 512, 0)},
          {4, 0, -100, P(1, 400, 0, 512, 0)},
          {2, 50, -250, P(2, 200, 0, 2, 0)},
          {3, -50, -250, P(0, 200, 0, 2, 0)}}},
        {"centre, -986",
         EPart::CENTRE,
         -986,
         {{1, 0, -400, P(1, 200, 0, 8, 1)}, {8, -250, 0, P(2, 200, 6, 512, 0)}, {4, 250, 0, P(0, 200, 2, 512, 0)}}},
        {"centre, -985", EPart::CENTRE, -985, {{8, 0, -300, P(1, 300, 0, 512, 0)}}},
        {"centre, 103",
         EPart::CENTRE,
         103,
         {{2, 0, -200, A(3, 200, 500, 500, 0, 512, 0)},
          {5, 0, -200, A(3, 200, 500, 500, 0, 512, 0)},
          {3, 0, -200, A(3, 200, 500, 500, 0, 512, 0)},
          {1, 0, 0, H(1, 600, 200, 100, 0, 512, 0)},
          {6, 0, -200, A(3, 200, 500, 500, 0, 2, 0)},
          {4, 0, -200, H(1, 600, 200, 100, 0, 512, 0)},
          {9, 0, -200, A(1, 200, 500, 500, 0, 2, 0)},
          {10, 0, -200, A(1, 200, 500, 500, 0, 2, 0)},
          {8, 0, -200, A(1, 200, 500, 500, 0, 2, 0)}}},
        {"wing 0-1, 103", EPart::WING_BANDS_0_AND_1, 103, {}},
        {"wing 4-5, 103", EPart::WING_BANDS_4_AND_5, 103, {}},
        {"wing 4-5, unlisted", EPart::WING_BANDS_4_AND_5, SManeuverTableField::UNLISTED_TYPE, {}},
        {"centre, unlisted", EPart::CENTRE, SManeuverTableField::UNLISTED_TYPE, {}},
        {"centre, other", EPart::CENTRE, SManeuverTableField::OTHER_TYPE, {}},
    });
}

// Shows that a type alone doesn't fix the rows. In wing 0-1 of -987, variant 1 calls 2, 5 and 9;
// variant 2 keeps the divisions and points but gives 5 and 9 another primitive; variant 3 calls
// nobody. Wing 0-1 of -992 depends on the level instead: division 5 goes to (200, -300) at level 1
// and to (-200, -300) at level 3.
TEST(StandardManeuvers, TheAILevelAndThePlanVariantChooseTheRows)
{
    RunCases({
        {"wing 0-1, -995, level 1",
         EPart::WING_BANDS_0_AND_1,
         -995,
         {{2, 0, -200, P(1, 200, 0, 512, 0)},
          {5, -200, -200, P(1, 200, 0, 512, 0)},
          {9, 200, -200, P(1, 200, 0, 512, 0)}}},
        {"wing 4-5, -995, level 2 without an enemy to intercept",
         EPart::WING_BANDS_4_AND_5,
         -995,
         {{6, -200, -300, P(1, 300, 7, 512, 0)},
          {3, 0, -200, P(1, 200, 0, 512, 0)},
          {10, -100, -300, P(1, 300, 7, 2, 0)}},
         2},
        {"wing 0-1, -992, level 1",
         EPart::WING_BANDS_0_AND_1,
         -992,
         {{5, 200, -300, P(0, 300, 1, 512, 0)}, {9, 100, -300, P(0, 300, 1, 2, 0)}}},
        {"wing 4-5, -992, level 0",
         EPart::WING_BANDS_4_AND_5,
         -992,
         {{6, -200, -300, A(0, 300, 500, 1000, 7, 512, 0)}, {10, -100, -300, A(0, 300, 500, 1000, 7, 2, 0)}},
         0},
        {"wing 0-1, -992, level 3 without an enemy to intercept",
         EPart::WING_BANDS_0_AND_1,
         -992,
         {{5, -200, -300, P(0, 300, 7, 512, 0)}, {9, -100, -300, P(0, 300, 7, 2, 0)}},
         3},
        {"wing 0-1, -987, variant 1",
         EPart::WING_BANDS_0_AND_1,
         -987,
         {{2, 0, -300, P(1, 300, 0, 128, 0)}, {5, 0, -300, P(1, 300, 0, 512, 0)}, {9, 0, -300, P(1, 300, 0, 2, 0)}}},
        {"wing 0-1, -987, variant 2",
         EPart::WING_BANDS_0_AND_1,
         -987,
         {{2, 0, -300, P(1, 300, 0, 128, 0)},
          {5, 0, -300, A(3, 300, 600, 600, 0, 512, 0)},
          {9, 0, -300, A(0, 300, 600, 600, 0, 2, 0)}},
         1,
         2},
        {"wing 0-1, -987, variant 3", EPart::WING_BANDS_0_AND_1, -987, {}, 1, 3},
        {"wing 4-5, -987, variant 3",
         EPart::WING_BANDS_4_AND_5,
         -987,
         {{3, 0, -300, P(1, 300, 0, 128, 0)},
          {6, 0, -300, A(3, 300, 600, 600, 0, 512, 0)},
          {10, 0, -300, A(2, 300, 600, 600, 0, 2, 0)}},
         1,
         3},
        {"centre, -987, variant 5",
         EPart::CENTRE,
         -987,
         {{1, 0, -300, P(1, 300, 0, 128, 0)},
          {4, 0, -100, A(1, 100, 400, 400, 0, 512, 0)},
          {8, 0, -100, A(1, 100, 500, 500, 0, 2, 0)}},
         1,
         5},
        {"wing 4-5, -986, variant 1",
         EPart::WING_BANDS_4_AND_5,
         -986,
         {{3, 100, 200, P(0, 200, 7, 128, 0)}, {10, 0, 300, P(2, 300, 7, 512, 0)}}},
        {"wing 0-1, -986, variant 4",
         EPart::WING_BANDS_0_AND_1,
         -986,
         {{2, 0, -200, A(2, 200, 500, 500, 1, 2, 0)}, {9, 0, -300, A(1, 300, 300, 300, 1, 2, 0)}},
         1,
         4},
    });
}

// Here a loss may change the orders of those who remain. In wing 4-5 of -994, division 6 has the
// offset (0, 0) beside 10 but (100, -100) alone. Others step in: in the centre of -992, division 1
// replaces a missing 3 or 2, and 4 follows when 1 is gone too. With both 2 and 3 missing there is
// a single replacement, not two. Division 8 keeps the same order throughout these cases.
TEST(StandardManeuvers, TheDivisionsLeftChooseTheRows)
{
    RunCases({
        {"wing 0-1, -998, both",
         EPart::WING_BANDS_0_AND_1,
         -998,
         {{5, 0, -200, P(0, 200, 6, 512, 0)}, {9, 0, -300, P(0, 300, 6, 2, 0)}}},
        {"wing 0-1, -998, only 5", EPart::WING_BANDS_0_AND_1, -998, {{5, 0, -200, P(0, 200, 7, 512, 0)}}, 1, 1, {9}},
        {"wing 0-1, -998, only 9", EPart::WING_BANDS_0_AND_1, -998, {{9, 0, -300, P(0, 300, 7, 512, 0)}}, 1, 1, {5}},
        {"wing 0-1, -998, neither", EPart::WING_BANDS_0_AND_1, -998, {}, 1, 1, {5, 9}},
        {"wing 4-5, -998, only 10", EPart::WING_BANDS_4_AND_5, -998, {{10, 0, -300, P(2, 300, 1, 512, 0)}}, 1, 1, {6}},
        {"wing 4-5, -994, both",
         EPart::WING_BANDS_4_AND_5,
         -994,
         {{6, 0, 0, P(2, 200, 2, 128, 0)}, {10, -200, -50, P(2, 300, 0, 512, 0)}}},
        {"wing 4-5, -994, only 6", EPart::WING_BANDS_4_AND_5, -994, {{6, 100, -100, P(2, 200, 1, 512, 0)}}, 1, 1, {10}},
        {"wing 4-5, -994, only 10",
         EPart::WING_BANDS_4_AND_5,
         -994,
         {{10, -300, 150, P(2, 300, 1, 512, 0)}},
         1,
         1,
         {6}},
        {"wing 0-1, -994, only 9", EPart::WING_BANDS_0_AND_1, -994, {{9, 300, 150, P(0, 300, 7, 512, 0)}}, 1, 1, {5}},
        {"wing 0-1, -985, all",
         EPart::WING_BANDS_0_AND_1,
         -985,
         {{5, 200, -200, P(0, 200, 7, 128, 0)}, {9, 0, -200, P(1, 200, 0, 512, 0)}}},
        {"wing 0-1, -985, without 5", EPart::WING_BANDS_0_AND_1, -985, {{9, 0, -200, P(1, 200, 0, 512, 0)}}, 1, 1, {5}},
        {"wing 0-1, -985, without 5 and 9",
         EPart::WING_BANDS_0_AND_1,
         -985,
         {{2, 150, -150, P(0, 150, 7, 512, 0)}},
         1,
         1,
         {5, 9}},
        {"wing 4-5, -985, without 6 and 10",
         EPart::WING_BANDS_4_AND_5,
         -985,
         {{3, -150, -150, P(2, 150, 1, 512, 0)}},
         1,
         1,
         {6, 10}},
        {"wing 0-1, -984, without 2",
         EPart::WING_BANDS_0_AND_1,
         -984,
         {{5, -200, -200, P(2, 200, 2, 128, 0)}, {9, 100, -200, P(0, 200, 0, 2, 1)}},
         1,
         1,
         {2}},
        {"wing 0-1, -984, without 2 and 5",
         EPart::WING_BANDS_0_AND_1,
         -984,
         {{9, 300, -100, P(1, 300, 0, 2, 1)}},
         1,
         1,
         {2, 5}},
        {"wing 4-5, -984, all",
         EPart::WING_BANDS_4_AND_5,
         -984,
         {{6, 200, -200, P(0, 200, 2, 128, 0)},
          {3, 150, -150, P(0, 150, 0, 128, 0)},
          {10, -100, -200, P(2, 200, 0, 2, 1)}}},
        {"wing 4-5, -984, without 3 and 6",
         EPart::WING_BANDS_4_AND_5,
         -984,
         {{10, -300, -100, P(1, 300, 0, 2, 1)}},
         1,
         1,
         {3, 6}},
        {"centre, -996, all",
         EPart::CENTRE,
         -996,
         {{1, 0, -400, P(1, 400, 0, 512, 0)}, {8, 0, -400, P(1, 400, 0, 512, 0)}}},
        {"centre, -996, without 1 and 8", EPart::CENTRE, -996, {{4, 0, -400, P(1, 400, 0, 512, 0)}}, 1, 1, {1, 8}},
        {"centre, -993, all",
         EPart::CENTRE,
         -993,
         {{8, 0, -200, P(0, 200, 0, 512, 0)}, {4, 0, -200, P(2, 200, 0, 512, 0)}}},
        {"centre, -993, without 4",
         EPart::CENTRE,
         -993,
         {{8, 0, -200, P(0, 200, 0, 512, 0)}, {1, 0, -400, P(1, 400, 0, 512, 0)}},
         1,
         1,
         {4}},
        {"centre, -992, all",
         EPart::CENTRE,
         -992,
         {{3, -300, 0, P(2, 300, 2, 128, 0)}, {2, 300, 0, P(0, 300, 6, 128, 0)}, {8, 0, -300, P(1, 300, 0, 512, 0)}}},
        {"centre, -992, without 3",
         EPart::CENTRE,
         -992,
         {{2, 300, 0, P(0, 300, 6, 128, 0)}, {1, 0, -300, P(2, 300, 2, 128, 0)}, {8, 0, -300, P(1, 300, 0, 512, 0)}},
         1,
         1,
         {3}},
        {"centre, -992, without 3 and 1",
         EPart::CENTRE,
         -992,
         {{2, 300, 0, P(0, 300, 6, 128, 0)}, {4, 0, -300, P(2, 300, 0, 512, 0)}, {8, 0, -300, P(1, 300, 0, 512, 0)}},
         1,
         1,
         {3, 1}},
        {"centre, -992, without 2",
         EPart::CENTRE,
         -992,
         {{3, -300, 0, P(2, 300, 2, 128, 0)}, {1, 0, -300, P(0, 300, 6, 128, 0)}, {8, 0, -300, P(1, 300, 0, 512, 0)}},
         1,
         1,
         {2}},
        {"centre, -992, without 2 and 1",
         EPart::CENTRE,
         -992,
         {{3, -300, 0, P(2, 300, 2, 128, 0)}, {4, 0, -300, P(0, 300, 0, 512, 0)}, {8, 0, -300, P(1, 300, 0, 512, 0)}},
         1,
         1,
         {2, 1}},
        {"centre, -992, without 2 and 3",
         EPart::CENTRE,
         -992,
         {{1, 0, -300, P(1, 300, 0, 128, 0)}, {8, 0, -300, P(1, 300, 0, 512, 0)}},
         1,
         1,
         {2, 3}},
        {"centre, -992, without 2, 3 and 1",
         EPart::CENTRE,
         -992,
         {{4, 0, -300, P(1, 300, 0, 512, 0)}, {8, 0, -300, P(1, 300, 0, 512, 0)}},
         1,
         1,
         {2, 3, 1}},
        {"centre, -992, without 2, 3, 1 and 4",
         EPart::CENTRE,
         -992,
         {{8, 0, -300, P(1, 300, 0, 512, 0)}},
         1,
         1,
         {2, 3, 1, 4}},
    });
}

// Covers the whole life of a target on one field: first no enemy and the fallback order, then an
// enemy that is found, then the same enemy after it has moved. Since the field stays the same, the
// change from fallback to interception can come only from the added enemy.
TEST(StandardManeuvers, TheWingInterceptsTheHostileDivisionItFoundAndKeepsIt)
{
    for (const SWing& wing : WINGS)
    {
        for (int32_t nType : {-995, -992})
        {
            SCOPED_TRACE(nType);
            SManeuverTableField f;
            f.UseType(nType);
            // Level 2 is enough for a wing to look for a target; at level 1 it doesn't, as a later
            // test shows.
            f.Own().m_nAILevel = 2;
            // None to be found: the fallback order, and nothing remembered.
            RunStandard(f.Own(), wing.part);
            // An ASSERT, because the next check reads the first call and must not do so on an
            // empty list.
            ASSERT_FALSE(f.Own().m_Calls.empty());
            EXPECT_EQ(f.Own().m_Calls[0].primitive.eKind, EManeuverPrimitive::POSITION);
            // The member access in wing.pTarget binds tighter than the .* operator, so this reads
            // the field of the own army that the wing's pointer selects.
            EXPECT_EQ(f.Own().*wing.pTarget, nullptr);

            CDivision* pEnemy = AddEnemyNearWing(f, wing, 3);
            // The first pass finds the enemy. Before the second pass it has been moved to (100,
            // 100), and the checks must hold unchanged, which tests the memory and not a new
            // search.
            for (int32_t nCall = 0; nCall < 2; ++nCall)
            {
                // Makes the first entry belong to the call that follows; otherwise the fallback
                // order or the previous pass would be read again.
                f.Own().m_Calls.clear();
                RunStandard(f.Own(), wing.part);
                ASSERT_FALSE(f.Own().m_Calls.empty());
                const CManeuverTableArmy::SCall& call = f.Own().m_Calls[0];
                EXPECT_EQ(call.nDivNo, wing.nDivNo);
                // The order type is 512 for -995 and 2 for -992; the rest of the primitive is the
                // same for both types and both wings.
                EXPECT_EQ(call.primitive, Intercept(nType == -995 ? 512 : 2));
                EXPECT_EQ(call.pEnemy, pEnemy);
                EXPECT_EQ(call.inner, f.Own().GetSectorRect(wing.nBandFrom, wing.nBandTo, 0, 2));
                // Both rectangles span the same bands and start at 0 in the other direction; the
                // outer one ends at 4 where the inner ends at 2.
                EXPECT_EQ(call.outer, f.Own().GetSectorRect(wing.nBandFrom, wing.nBandTo, 0, 4));
                EXPECT_EQ(f.Own().*wing.pTarget, pEnemy);
                // Once found, the division is kept wherever it goes.
                pEnemy->m_Position = CPoint2i(100, 100);
            }
        }
    }
}

// Follows a wing through two targets and then none. Keeping a target must not go so far as to hold
// on to one that has been eliminated.
TEST(StandardManeuvers, AnEliminatedTargetIsLetGoForAnother)
{
    for (const SWing& wing : WINGS)
    {
        SManeuverTableField f;
        f.UseType(-995);
        f.Own().m_nAILevel = 2;
        CDivision* pFirst = AddEnemyNearWing(f, wing, 3);
        RunStandard(f.Own(), wing.part);
        ASSERT_EQ(f.Own().*wing.pTarget, pFirst);

        pFirst->m_bEliminated = true;
        // The second enemy is placed by the same rule as the first, so the two differ in number
        // and in the eliminated mark but not in where they were put.
        CDivision* pSecond = AddEnemyNearWing(f, wing, 4);
        f.Own().m_Calls.clear();
        RunStandard(f.Own(), wing.part);
        EXPECT_EQ(f.Own().*wing.pTarget, pSecond);
        ASSERT_FALSE(f.Own().m_Calls.empty());
        // The remembered target and the one handed to the call are checked apart, since a wing
        // could update one and still pass the other.
        EXPECT_EQ(f.Own().m_Calls[0].pEnemy, pSecond);

        // With none left the fallback order goes out again.
        pSecond->m_bEliminated = true;
        f.Own().m_Calls.clear();
        RunStandard(f.Own(), wing.part);
        // The pointer must be cleared too, and not merely passed over, so that no eliminated
        // division stays remembered.
        EXPECT_EQ(f.Own().*wing.pTarget, nullptr);
        ASSERT_FALSE(f.Own().m_Calls.empty());
        EXPECT_EQ(f.Own().m_Calls[0].primitive.eKind, EManeuverPrimitive::POSITION);
    }
}

// Two ways to have an enemy at hand and still not intercept it: a level that is too low, and the
// loss of the division that would do it, 5 or 6 depending on the wing.
TEST(StandardManeuvers, AtLevelOneOrWithoutItsDivisionTheWingRemembersNothing)
{
    for (const SWing& wing : WINGS)
    {
        SManeuverTableField f;
        f.UseType(-995);
        // Added before the first run, so that the missing target is due to the level and not to an
        // empty field.
        AddEnemyNearWing(f, wing, 3);
        f.Own().m_nAILevel = 1;
        RunStandard(f.Own(), wing.part);
        EXPECT_EQ(f.Own().*wing.pTarget, nullptr);

        f.Own().m_nAILevel = 2;
        f.Eliminate({wing.nDivNo});
        // The run at level 1 has left its calls behind, and the count below must cover the second
        // run alone.
        f.Own().m_Calls.clear();
        RunStandard(f.Own(), wing.part);
        EXPECT_EQ(f.Own().*wing.pTarget, nullptr);
        // At level 2 the wing's rows for -995 name three divisions. Without the intercepting one,
        // the other two still get their calls, and nobody takes over the interception.
        EXPECT_EQ(f.Own().m_Calls.size(), 2u);
        for (const CManeuverTableArmy::SCall& call : f.Own().m_Calls)
            EXPECT_NE(call.nDivNo, wing.nDivNo);
    }
}

// The other interception tests stop at the recorded call. With m_bPassOn set, this one follows it
// to the order: division 5 must attack at the enemy's position exactly, with no offset or scatter.
TEST(StandardManeuvers, AnInterceptionReachesTheDivisionAsAnOrderAtTheEnemy)
{
    SManeuverTableField f;
    f.Own().m_bPassOn = true;
    f.UseType(-992);
    f.Own().m_nAILevel = 2;
    // The first entry of WINGS is the wing of bands 0 and 1. It has to match the method called on
    // the next line, which is named directly and not taken from the entry.
    CDivision* pEnemy = AddEnemyNearWing(f, WINGS[0], 3);
    f.Own().StandardManeuverWingBands0And1();
    ASSERT_FALSE(f.Own().m_Orders.empty());
    EXPECT_EQ(f.Own().m_Orders[0].nDivNo, 5);
    EXPECT_EQ(f.Own().m_Orders[0].nType, ORDER_ATTACK);
    EXPECT_EQ(f.Own().m_Orders[0].target, pEnemy->GetPosition());
}
