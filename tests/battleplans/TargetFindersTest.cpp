// The targets of the wings and the centre, and the shared deployment that spreads a pool of
// divisions over the nearest hostile division of each part of the line.
#include "FormationPlanFixtures.h"

#include <vector>

namespace
{
struct SSector
{
    int32_t nBand;
    int32_t nRow;
};

CPoint2i SectorCentre(const CArmy& army, SSector sector)
{
    return army.GetSectorRect(sector.nBand, sector.nBand, sector.nRow, sector.nRow).GetCenter();
}

using Finder = CDivision* (CArmy::*)(bool, bool) const;

std::vector<int32_t> Numbers(const CDivList& list)
{
    std::vector<int32_t> numbers;
    for (const CDivision* pDivision : list)
        numbers.push_back(pDivision->m_nDivNo);
    return numbers;
}
} // namespace

TEST(TargetFinders, FallBackFromTheRowsToTheBandsTheOwnHalfAndTheWholeGrid)
{
    struct SFinder
    {
        Finder pFind;
        int32_t nFirstBand;
    };
    const SFinder finders[] = {{&CArmy::FindTargetDivInBands4And5, 4},
                               {&CArmy::FindTargetDivInBands0And1, 0},
                               {&CArmy::FindTargetDivInBands2And3, 2}};
    enum EFound
    {
        WEAK,
        STRONG,
        NOTHING
    };
    struct SCase
    {
        bool bWeak, bStrong;
        SSector weak, strong; // bands given from the finder's first band B: 0 is B, 1 is B + 1, 2 lies outside
        bool bFarRows;
        EFound found;
    };
    const SCase cases[] = {
        {true, true, {0, 7}, {1, 2}, true, WEAK},    // the far rows of the bands first
        {true, true, {0, 7}, {1, 2}, false, STRONG}, // the near rows
        {true, true, {1, 2}, {2, 3}, true, WEAK},    // then the bands
        {true, true, {2, 3}, {2, 9}, true, WEAK},    // then the own half
        {false, true, {}, {2, 9}, true, STRONG},     // then the whole grid
        {false, false, {}, {}, true, NOTHING},
    };
    for (const SFinder& finder : finders)
        for (const SCase& c : cases)
        {
            SPlanField f;
            auto toField = [&](SSector s) { return SSector{(finder.nFirstBand + s.nBand) % 6, s.nRow}; };
            CDivision* pWeak =
                c.bWeak ? f.AddDivision(f.Enemy(), 1, SectorCentre(f.Own(), toField(c.weak)), 0, 100) : nullptr;
            CDivision* pStrong =
                c.bStrong ? f.AddDivision(f.Enemy(), 2, SectorCentre(f.Own(), toField(c.strong)), 0, 900) : nullptr;
            CDivision* pExpected = c.found == WEAK ? pWeak : c.found == STRONG ? pStrong : nullptr;
            EXPECT_EQ((f.Own().*finder.pFind)(false, c.bFarRows), pExpected)
                << "bands " << finder.nFirstBand << " weak row " << c.weak.nRow << " far " << c.bFarRows;
        }
}

struct SAssignDivisions
{
    // Hostile divisions in row 6 of band 0, band 2 and band 5 (any of them left out when asked).
    void PlaceTargets(bool bWing01 = true, bool bCentre = true, bool bWing45 = true)
    {
        if (bWing01)
            pTarget01 = f.AddDivision(f.Enemy(), 1, SectorCentre(f.Own(), {0, 6}));
        if (bCentre)
            pCentreTarget = f.AddDivision(f.Enemy(), 2, SectorCentre(f.Own(), {2, 6}));
        if (bWing45)
            pTarget45 = f.AddDivision(f.Enemy(), 3, SectorCentre(f.Own(), {5, 6}));
    }

    // Pool divisions spread along the army's own edge.
    void FillPool(int32_t nCount)
    {
        for (int32_t i = 0; i < nCount; ++i)
            pool.Add(f.AddDivision(f.Own(), i, CPoint2i(250 + 480 * i, 2300)));
    }

    void Assign(int32_t nStance)
    {
        f.Own().m_nStance = nStance;
        f.Own().AssignDivisionsToTargets(&pool, &group01, &centre, &group45, &rest, nullptr, nullptr, nullptr,
                                         f.field.GetWorldRect());
    }

    SPlanField f;
    CDivision* pTarget01 = nullptr;
    CDivision* pCentreTarget = nullptr;
    CDivision* pTarget45 = nullptr;
    CDivList pool, group01, centre, group45, rest;
};

TEST(AssignDivisions, EachStanceFillsTheGroupsByItsPicks)
{
    // Per stance and pool size, the sizes of the groups of bands 0-1, the centre, bands 4-5 and the rest.
    struct SCase
    {
        int32_t nStance;
        int32_t nPool;
        int32_t anSizes[4];
    };
    const SCase cases[] = {
        {0x4, 16, {6, 2, 6, 2}},   {0x40, 16, {2, 5, 5, 4}},  {0x80, 16, {4, 5, 3, 4}},  {0x100, 16, {4, 5, 4, 3}},
        {0x200, 16, {4, 5, 4, 3}}, {0x400, 16, {4, 5, 5, 2}}, {0x800, 16, {4, 5, 5, 2}}, {0x1, 16, {0, 0, 0, 16}},
        {0x2, 3, {0, 0, 0, 3}},    {0x4, 5, {2, 0, 3, 0}},    {0x80, 5, {2, 2, 1, 0}},   {0x100, 5, {0, 3, 2, 0}},
    };
    for (const SCase& c : cases)
    {
        SAssignDivisions a;
        a.PlaceTargets();
        a.FillPool(c.nPool);
        a.Assign(c.nStance);
        EXPECT_EQ(a.group01.GetCount(), c.anSizes[0]) << "stance " << c.nStance << " pool " << c.nPool;
        EXPECT_EQ(a.centre.GetCount(), c.anSizes[1]) << "stance " << c.nStance << " pool " << c.nPool;
        EXPECT_EQ(a.group45.GetCount(), c.anSizes[2]) << "stance " << c.nStance << " pool " << c.nPool;
        EXPECT_EQ(a.rest.GetCount(), c.anSizes[3]) << "stance " << c.nStance << " pool " << c.nPool;
        EXPECT_EQ(a.pool.GetCount(), c.nPool);
    }
}

TEST(AssignDivisions, PicksWithoutATargetAreSkipped)
{
    // Centre stance without a wing 4-5 target: the picks of bands 0-1 and the centre take the pool.
    SAssignDivisions a;
    a.PlaceTargets(true, true, false);
    a.FillPool(5);
    a.Assign(0x4);
    EXPECT_EQ(a.group01.GetCount(), 4);
    EXPECT_EQ(a.centre.GetCount(), 1);
    EXPECT_EQ(a.group45.GetCount(), 0);
    EXPECT_EQ(a.rest.GetCount(), 0);
}

TEST(AssignDivisions, NoTargetsLeaveThePoolToTheRest)
{
    SAssignDivisions a;
    a.FillPool(4);
    a.Assign(0x4);
    EXPECT_EQ(a.rest.GetCount(), 4);
    EXPECT_TRUE(a.group01.IsEmpty() && a.centre.IsEmpty() && a.group45.IsEmpty());
}

TEST(AssignDivisions, EachPickTakesThePoolDivisionNearestToItsTarget)
{
    SAssignDivisions a;
    a.PlaceTargets();
    // In pick order of the flank stance (centre, 4-5, 0-1), each nearest to another target.
    a.pool.Add(a.f.AddDivision(a.f.Own(), 7, a.pTarget01->GetPosition() + CPoint2i(0, 300)));
    a.pool.Add(a.f.AddDivision(a.f.Own(), 8, a.pTarget45->GetPosition() + CPoint2i(0, 300)));
    a.pool.Add(a.f.AddDivision(a.f.Own(), 9, a.pCentreTarget->GetPosition() + CPoint2i(0, 300)));
    a.Assign(0x40);
    EXPECT_EQ(Numbers(a.group01), std::vector<int32_t>{7});
    EXPECT_EQ(Numbers(a.centre), std::vector<int32_t>{9});
    EXPECT_EQ(Numbers(a.group45), std::vector<int32_t>{8});
}

TEST(AssignDivisions, ListsAreSortedAlongTheArmysFacing)
{
    struct SCase
    {
        float fFacing;
        std::vector<int32_t> order;
    };
    // Divisions 1, 2, 3 at (100, 2000), (2000, 100), (900, 900).
    const SCase cases[] = {
        {0.0f, {2, 3, 1}},   {90.0f, {2, 3, 1}},  {100.0f, {2, 3, 1}},
        {180.0f, {1, 3, 2}}, {270.0f, {1, 3, 2}}, {45.0f, {1, 2, 3}},
    };
    for (const SCase& c : cases)
    {
        SAssignDivisions a;
        a.f.Own().m_Orientation.SetAngle(c.fFacing);
        a.pool.Add(a.f.AddDivision(a.f.Own(), 1, CPoint2i(100, 2000)));
        a.pool.Add(a.f.AddDivision(a.f.Own(), 2, CPoint2i(2000, 100)));
        a.pool.Add(a.f.AddDivision(a.f.Own(), 3, CPoint2i(900, 900)));
        a.Assign(CArmy::STANCE_NONE);
        EXPECT_EQ(Numbers(a.rest), c.order) << "facing " << c.fFacing;
    }
}
