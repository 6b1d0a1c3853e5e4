// A division's construction: the split of the general's troops into battalions, the battalion
// types of its division type, its captains, and a division without a general.
#include "DivisionFixtures.h"

#include "divisions/Battalion.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// Checks how a division is put together when it is constructed. The split and the battalion types
// are tested first as static functions on plain numbers, with no army needed. The later tests
// build whole divisions through SDivisionOwners and expect the same numbers to come back: 70
// troops, split as 20, 19, 19 and 12, become four battalions of those sizes. They also follow the
// effects around the division, since division 0 puts its general in command of the army and an
// edition flag changes the battalion size.
struct SSplitCase
{
    int32_t nTroops;
    int32_t nUnitType;
    bool bSmallBase;
    std::vector<int32_t> counts;
};

// The fixture holds no state; it binds the parameter type, so that every SSplitCase runs and fails
// as a test of its own.
class TroopSplitTest : public ::testing::TestWithParam<SSplitCase>
{
};

TEST_P(TroopSplitTest, SplitsTroopsIntoBattalions)
{
    const SSplitCase& c = GetParam();
    // The caller supplies room for the largest split, and the return value tells how many leading
    // entries count.
    int32_t anCounts[CDivision::MAX_BATTALIONS] = {};
    const int32_t nCount = CDivision::SplitTroops(c.nTroops, c.nUnitType, c.bSmallBase, anCounts);
    // Comparing vectors checks the number of battalions along with their sizes: 3 troops of type 6
    // must give exactly three entries.
    EXPECT_EQ(std::vector<int32_t>(anCounts, anCounts + nCount), c.counts);
}

// The sizes need not add up to the troops: 40 troops field 12 + 9 + 9 + 9 = 39, and 500 field four
// capped battalions, 80 units. When troops run short the last battalion takes the rest, as in 50 -
// 18 - 14 - 14 = 4.
INSTANTIATE_TEST_SUITE_P(Cases, TroopSplitTest,
                         ::testing::Values(
                             // Below 40 % of a full division: full base size, one battalion.
                             SSplitCase{10, 0, false, {10}},
                             // No troops count as one.
                             SSplitCase{0, 0, false, {1}},
                             // 40 %: base 8, one unit left over.
                             SSplitCase{40, 0, false, {12, 9, 9, 9}},
                             // 60 %: base 12.
                             SSplitCase{50, 0, false, {18, 14, 14, 4}},
                             // 80 %: base 16, capped at 20.
                             SSplitCase{70, 0, false, {20, 19, 19, 12}}, SSplitCase{80, 0, false, {20, 20, 20, 20}},
                             SSplitCase{500, 2, false, {20, 20, 20, 20}},
                             // One unit per battalion for type 6.
                             SSplitCase{4, 6, false, {1, 1, 1, 1}}, SSplitCase{3, 6, false, {1, 1, 1}},
                             // The small base size of 5.
                             SSplitCase{80, 0, true, {7, 6, 6, 6}}));

TEST(DivisionBattalionTypeTest, TypesOfEachDivisionType)
{
    // A row is a division type, a column the battalion's place in the division. Rows 0 and 7 are
    // equal.
    const int32_t expected[8][4] = {{0, 0, 0, 3}, {1, 1, 1, 0}, {2, 2, 2, 2}, {6, 6, 6, 0},
                                    {3, 3, 3, 0}, {7, 7, 7, 7}, {4, 4, 4, 4}, {0, 0, 0, 3}};
    for (int32_t nType = 0; nType < 8; ++nType)
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(CDivision::GetBattalionType(nType, i), expected[nType][i]) << nType << " " << i;
    // A negative type is accepted too: -3 gives 3 at place 3, as types 0 and 7 do.
    EXPECT_EQ(CDivision::GetBattalionType(-3, 3), 3);
}

TEST(DivisionConstructionTest, BuildsBattalionsWithCaptains)
{
    // Anything construction draws from stream 0 now repeats from run to run.
    MATH_SeedRandomStream(0, 1234);
    // Declared before the division and so destroyed after it: the division keeps pointers to the
    // army, the formations and the general in here.
    SDivisionOwners owners;
    std::unique_ptr<CDivision> pDivision = owners.MakeDivision(1, 0, 70);
    const CDivision& division = *pDivision;

    EXPECT_EQ(division.m_nDivType, 0);
    EXPECT_EQ(division.m_nBattalionCount, 4);
    EXPECT_EQ(division.m_nInitialUnitCount, 70);
    EXPECT_EQ(division.m_nThinkCount, 4);
    EXPECT_EQ(division.m_nArmyIndex, 0);
    EXPECT_FALSE(division.m_bIsCommandDivision);
    const int32_t anUnits[4] = {20, 19, 19, 12};
    const int32_t anTypes[4] = {0, 0, 0, 3};
    // Collects the IDs met so far; each new one is looked up before it is added, so a captain
    // leading two battalions fails the test.
    std::vector<int32_t> captainIDs;
    int32_t i = 0;
    for (const CBattalion* pBattalion : division.m_BattList)
    {
        // Stops the test before a fifth battalion could index past the four expected values.
        ASSERT_LT(i, 4);
        EXPECT_EQ(pBattalion->m_nBattalionNo, i);
        EXPECT_EQ(pBattalion->m_Units.GetCount(), anUnits[i]);
        EXPECT_EQ(pBattalion->m_nBattalionType, anTypes[i]);
        // An assertion, because the lines below read through the leader pointer.
        ASSERT_NE(pBattalion->m_pLeader, nullptr);
        if (i == 0)
            EXPECT_EQ(pBattalion->m_pLeader, division.m_pGeneral);
        else
        {
            // One of the captains made for the battle, each leading one battalion; each takes his
            // battalion's type.
            const int32_t nID = pBattalion->m_pLeader->GetID();
            EXPECT_GE(nID, CDivision::CAPTAIN_ID_BASE);
            EXPECT_LT(nID, CDivision::CAPTAIN_ID_BASE + CDivision::CAPTAIN_COUNT);
            EXPECT_EQ(std::count(captainIDs.begin(), captainIDs.end(), nID), 0) << nID;
            captainIDs.push_back(nID);
            EXPECT_EQ(pBattalion->m_pLeader->GetUnitType(), anTypes[i]);
            EXPECT_STREQ(pBattalion->m_pLeader->m_szPortrait,
                         "images\\cmn\\portraits\\cmn_icon_Portrait_Generic_Captain.bmp");
        }
        ++i;
    }
    // The loop alone would pass on a shorter list, so the count is checked at the end.
    EXPECT_EQ(i, 4);
    // Not the army's division 0: its commander stays unset.
    EXPECT_EQ(owners.army.m_pCommander, nullptr);
}

TEST(DivisionConstructionTest, SingleBattalionStandsAtTheDivisionAndDivisionZeroLeadsTheArmy)
{
    SDivisionOwners owners;
    std::unique_ptr<CDivision> pDivision = owners.MakeDivision(0, 0, 10, CPoint2i(3000, 4000));
    // Must hold before the first battalion is read from the list.
    ASSERT_EQ(pDivision->m_BattList.GetCount(false), 1);
    const CBattalion* pBattalion = *pDivision->m_BattList.begin();
    EXPECT_EQ(pBattalion->m_ptPosition, CPoint2i(3000, 4000));
    EXPECT_EQ(pBattalion->m_Units.GetCount(), 10);
    // The number 0 makes the difference here: division 1 in the test above is no command division
    // and leaves the commander unset.
    EXPECT_TRUE(pDivision->m_bIsCommandDivision);
    EXPECT_EQ(owners.army.m_pCommander, pDivision->m_pGeneral);
}

TEST(DivisionConstructionTest, SmallBattalionsInTheEditionWithTheirFlag)
{
    const DWORD dwSaved = g_dwEditionFlags;
    // Set before the division is built, because the battalions get their size during construction.
    g_dwEditionFlags |= 0x10000;
    SDivisionOwners owners;
    std::unique_ptr<CDivision> pDivision = owners.MakeDivision(2, 0, 80);
    // The flags are global, so they are put back as soon as the division stands, and later tests
    // see the old value.
    g_dwEditionFlags = dwSaved;
    // Counts the units fielded and not the general's 80 troops: 7 + 6 + 6 + 6 = 25.
    EXPECT_EQ(pDivision->m_nInitialUnitCount, 25);
    EXPECT_EQ(pDivision->m_nBattalionCount, 4);
}

TEST(DivisionConstructionTest, WithoutGeneralNoBattalionsAndDefaults)
{
    SDivisionOwners owners;
    std::unique_ptr<CDivision> pDivision = owners.MakeDivision(5, nullptr);
    const CDivision& division = *pDivision;
    EXPECT_EQ(division.m_BattList.GetCount(false), 0);
    EXPECT_EQ(division.m_nBattalionCount, 0);
    EXPECT_EQ(division.m_nDivNo, 5);
    EXPECT_EQ(division.m_nSortDistance, INT_MAX);
    EXPECT_EQ(division.m_nMorale, 1000);
    EXPECT_EQ(division.m_nReadiness, 200);
    EXPECT_EQ(division.m_nLimitValue, 8000);
    EXPECT_EQ(division.m_nActionCount, 25);
    EXPECT_EQ(division.m_nArrivalFrame, CDivision::ARRIVAL_PRESENT);
    EXPECT_EQ(division.m_Order.m_nType, ORDER_UNSET);
    // The order names no formation yet, while the division already stands in formation 3, given to
    // it at construction.
    EXPECT_EQ(division.m_Order.m_nFormationID, -1);
    EXPECT_EQ(division.m_Action.GetType(), ORDER_UNSET);
    EXPECT_TRUE(division.m_bSettled);
    EXPECT_TRUE(division.m_bActionReached);
    EXPECT_TRUE(division.m_bStoreOrderFlag);
    EXPECT_EQ(division.m_pDivFormationList, &owners.formations.m_DivFormations);
    EXPECT_EQ(division.GetFormationID(), SDivisionOwners::FORMATION_ID);
    EXPECT_EQ(division.GetLeaderUnit(false, true, true), nullptr);
}
} // namespace
