// The division's perimeters: their layout per division type and order, and the lists each pass
// empties.
#include "DivisionFixtures.h"

#include "divisions/Battalion.h"

#include <gtest/gtest.h>

namespace
{
using SLayout = CDivision::SPerimeterLayout;

// Describes a perimeter pushed out in one direction. The grow flag is left alone, so ExpectLayout
// compares the direction, the push and the alone flag.
SLayout Dir(int32_t nDirection, double dPush, bool bAlone = false)
{
    SLayout layout;
    layout.m_nDirection = nDirection;
    layout.m_dPush = dPush;
    layout.m_bAlone = bAlone;
    return layout;
}

// Describes a perimeter grown from the base by one factor for each of its three parts. Direction
// and push keep their defaults because they are not compared for this kind.
SLayout Grow(double a, double b, double c)
{
    SLayout layout;
    layout.m_bGrow = true;
    layout.m_adGrow[0] = a;
    layout.m_adGrow[1] = b;
    layout.m_adGrow[2] = c;
    return layout;
}

struct SLayoutCase
{
    int32_t nDivType;
    int32_t nOrderType;
    // Perimeters 0..5.
    SLayout expected[CDivision::PERIMETER_COUNT];
};

void ExpectLayout(const SLayout& actual, const SLayout& expected, int32_t k)
{
    // The kind is checked first because it decides which of the remaining members mean anything.
    EXPECT_EQ(actual.m_bGrow, expected.m_bGrow) << "perimeter " << k;
    if (expected.m_bGrow)
    {
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(actual.m_adGrow[i], expected.m_adGrow[i]) << "perimeter " << k << " factor " << i;
        // The directional members are not looked at for a grown perimeter, so a difference there
        // is no failure.
        return;
    }
    EXPECT_EQ(actual.m_nDirection, expected.m_nDirection) << "perimeter " << k;
    EXPECT_DOUBLE_EQ(actual.m_dPush, expected.m_dPush) << "perimeter " << k;
    EXPECT_EQ(actual.m_bAlone, expected.m_bAlone) << "perimeter " << k;
}
} // namespace

TEST(DivisionPerimeters, LayoutPerTypeAndOrder)
{
    // Each table lists perimeters 0 to 5 in order, and the index is the perimeter number.
    // Perimeter 1 is the grown one in all four tables.
    const SLayout plain[] = {Dir(0, 1.0),       Grow(1.3, 1.2, 1.1), Dir(4, 1.0),
                             Dir(0, 2.0, true), Dir(6, 0.5),         Dir(2, 0.5)};
    const SLayout missile[] = {Dir(0, 1.5),       Grow(1.4, 1.2, 1.1), Dir(4, 1.0),
                               Dir(0, 2.0, true), Dir(6, 0.5),         Dir(2, 0.5)};
    // Nearer in front and wider at the sides than the missile table: perimeter 0 is pushed 0.5
    // instead of 1.5, perimeters 4 and 5 are pushed 2.0 instead of 0.5.
    const SLayout skirmish[] = {Dir(0, 0.5),       Grow(1.0, 1.2, 1.1), Dir(4, 1.5),
                                Dir(0, 0.7, true), Dir(6, 2.0),         Dir(2, 2.0)};
    const SLayout mounted[] = {Dir(0, 1.5),       Grow(1.3, 1.3, 1.3), Dir(4, 1.0),
                               Dir(0, 3.0, true), Dir(6, 0.5),         Dir(2, 0.5)};
    // Types 2, 5 and 6 appear twice because the order decides for them: 2048 gives the skirmish
    // table, the other orders tried give the missile one. Type 0 with 2048 stays plain and type 3
    // with 2048 stays mounted.
    const struct
    {
        int32_t nDivType;
        int32_t nOrderType;
        const SLayout* pExpected;
    } cases[] = {
        {-1, 0, plain},      {0, 2048, plain},   {1, 8, plain},       {2, 8, missile},
        {5, 0, missile},     {6, 1024, missile}, {2, 2048, skirmish}, {5, 2048, skirmish},
        {6, 2048, skirmish}, {3, 2048, mounted}, {4, 8, mounted},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.nDivType << " order " << c.nOrderType);
        SLayout actual[CDivision::PERIMETER_COUNT];
        // Stops here on failure, as the array would hold nothing worth comparing.
        ASSERT_TRUE(CDivision::GetPerimeterLayouts(c.nDivType, c.nOrderType, actual));
        for (int32_t k = 0; k < CDivision::PERIMETER_COUNT; ++k)
            ExpectLayout(actual[k], c.pExpected[k], k);
    }
    // 7 and -2 lie just outside the types -1 to 6 that have a layout, so both ends of the range
    // are checked.
    SLayout unused[CDivision::PERIMETER_COUNT];
    EXPECT_FALSE(CDivision::GetPerimeterLayouts(7, 0, unused));
    EXPECT_FALSE(CDivision::GetPerimeterLayouts(-2, 0, unused));
}

TEST(DivisionPerimeters, EveryPassEmptiesAllSixListsAndAWrongTypeKeepsThePerimeters)
{
    SDivisionOwners owners;
    auto pDivision = owners.MakeDivision(1, 0, 2000);
    // These checks guard the dereferences that follow: an empty list has no first battalion or
    // unit to take.
    ASSERT_GT(pDivision->m_BattList.GetCount(false), 0);
    CBattalion* pBattalion = *pDivision->m_BattList.begin();
    ASSERT_NE(pBattalion, nullptr);
    ASSERT_GT(pBattalion->m_Units.GetCount(), 0);
    CUnit* pUnit = *pBattalion->m_Units.begin();
    // An arbitrary rectangle that no computed perimeter would plausibly equal, so any overwriting
    // shows.
    const CRect2i kept(1, 2, 3, 4);
    for (int32_t k = 0; k < CDivision::PERIMETER_COUNT; ++k)
    {
        for (int32_t p = 0; p < CDivision::PERIMETER_PARTS; ++p)
        {
            // One unit goes into every hostile and friendly list at once. Only the counts are
            // checked, so its real side does not matter.
            pDivision->m_aHostileUnits[k][p].AddTail(pUnit);
            pDivision->m_aFriendlyUnits[k][p].AddTail(pUnit);
            pDivision->m_aPerimeters[k][p] = kept;
        }
    }
    // No layout exists for type 9, so the pass cannot compute perimeters. The lists must be
    // emptied all the same, or units from an earlier pass would linger in them.
    pDivision->m_nDivType = 9;
    pDivision->SetPerimeters(CRect2i());
    for (int32_t k = 0; k < CDivision::PERIMETER_COUNT; ++k)
    {
        for (int32_t p = 0; p < CDivision::PERIMETER_PARTS; ++p)
        {
            EXPECT_EQ(pDivision->m_aHostileUnits[k][p].GetCount(), 0) << k << "/" << p;
            EXPECT_EQ(pDivision->m_aFriendlyUnits[k][p].GetCount(), 0) << k << "/" << p;
            // The old rectangles stay in place instead of being reset to empty ones.
            EXPECT_EQ(pDivision->m_aPerimeters[k][p], kept) << k << "/" << p;
        }
    }
}

TEST(DivisionPerimeters, AnExplicitBaseIsUsedInsteadOfTheConcentration)
{
    SDivisionOwners owners;
    auto pDivision = owners.MakeDivision(1, 0, 2000);
    // Type 0 has a layout, so this pass does compute the perimeters.
    pDivision->m_nDivType = 0;
    // The base is 600 wide and 400 high, and unequal sides would reveal a swap of width and
    // height.
    const CRect2i base(10000, 10000, 10600, 10400);
    pDivision->SetPerimeters(base);
    // The ring around the division (grown by factors that leave it the base) holds the base.
    CRect2i ring = pDivision->m_aPerimeters[1][0];
    // Perimeter 1 is stored as three parts, so they are joined before the outline is compared with
    // the base.
    ring.UnionWith(pDivision->m_aPerimeters[1][1]);
    ring.UnionWith(pDivision->m_aPerimeters[1][2]);
    // The three parts share their dividing edges, so the last one may stop one short of the base's edge.
    EXPECT_NEAR(ring.left, base.left, 1);
    EXPECT_NEAR(ring.top, base.top, 1);
    EXPECT_NEAR(ring.right, base.right, 1);
    EXPECT_NEAR(ring.bottom, base.bottom, 1);
}
