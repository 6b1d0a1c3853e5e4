#include "BattlefieldFixtures.h"
#include "support/EditionScope.h"
#include "support/TempFolder.h"

#include "foundation/MathHelpers.h"

#include <gtest/gtest.h>

namespace
{
std::vector<CPoint2i> PointsOf(const CPt2iList& list)
{
    return std::vector<CPoint2i>(list.begin(), list.end());
}

// Every leg of the route can be walked straight.
bool EveryLegIsClear(const CBattlefield& field, const CPt2iList& route)
{
    const std::vector<CPoint2i> points = PointsOf(route);
    for (size_t i = 1; i < points.size(); ++i)
        if (field.GetPathController().IsLineBlocked(points[i - 1], points[i], true))
            return false;
    return true;
}

// A field with its node graph; the graph builder writes its progress files into the test's folder.
class BattlefieldRoutes : public ::testing::Test
{
protected:
    void Build(const std::vector<std::string>& rows)
    {
        MakeField(m_field, rows);
        m_field.GetPathController().BuildNodeGraph(false, nullptr, nullptr);
    }

    CTempFolder m_folder;
    CBattlefield m_field;
};

const std::vector<std::string> WALL_WITH_ENDS = {
    "....................", "....................", "..........#.........", "..........#.........",
    "..........#.........", "..........#.........", "..........#.........", "..........#.........",
    "..........#.........", "..........#.........", "....................", "....................",
};

// The gate is three cells wide, so that nodes stand at the corners of its posts.
const std::vector<std::string> WALL_WITH_GATE = {
    "..........#.........", "..........#.........", "..........#.........", "..........#.........",
    "....................", "....................", "....................", "..........#.........",
    "..........#.........", "..........#.........", "..........#.........", "..........#.........",
};
} // namespace

TEST_F(BattlefieldRoutes, AnOpenLineIsTheRoute)
{
    Build(std::vector<std::string>(12, std::string(20, '.')));
    CPt2iList route;
    EXPECT_TRUE(m_field.GetUnitPath(CPoint2i(15, 15), CPoint2i(185, 105), &route, 1, 5000, false, false));
    EXPECT_EQ(PointsOf(route), (std::vector<CPoint2i>{CPoint2i(15, 15), CPoint2i(185, 105)}));
    EXPECT_EQ(m_field.GetUnitPathLength(CPoint2i(5, 5), CPoint2i(35, 45)), 50);
}

TEST_F(BattlefieldRoutes, RoutesGoAroundWallsAndThroughGates)
{
    for (const auto* pRows : {&WALL_WITH_ENDS, &WALL_WITH_GATE})
    {
        Build(*pRows);
        const CPoint2i from = CellCentre(3, 9), to = CellCentre(17, 9);
        CPt2iList route;
        EXPECT_TRUE(m_field.GetUnitPath(from, to, &route, 1, 5000, false, false));
        ASSERT_GE(route.GetCount(), 3);
        EXPECT_EQ(route.GetFirst(), from);
        EXPECT_EQ(route.GetLast(), to);
        EXPECT_TRUE(EveryLegIsClear(m_field, route));
        EXPECT_GT(m_field.GetUnitPathLength(from, to), MATH_RoundedDistance(from, to));
    }
}

TEST_F(BattlefieldRoutes, AGoalThatCannotBeReachedGetsTheStraightPair)
{
    Build({"..........", "..........", "....###...", "....#.#...", "....###...", ".........."});
    const CPoint2i from = CellCentre(1, 1), to = CellCentre(5, 3);
    CPt2iList route;
    EXPECT_FALSE(m_field.GetUnitPath(from, to, &route, 1, 5000, false, false));
    EXPECT_EQ(PointsOf(route), (std::vector<CPoint2i>{from, to}));
    // The passable route asks only that the list holds points; both ends are moved first.
    CPt2iList passable;
    passable.AddTail(CPoint2i(1, 1));
    EXPECT_TRUE(m_field.GetPassableUnitPath(from, to, nullptr, 1, &passable));
    EXPECT_EQ(passable.GetFirst(), from);
}

TEST_F(BattlefieldRoutes, GateRoofsAreJoinedThroughTheCheaperAccessList)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    Build(std::vector<std::string>(20, std::string(20, '.')));
    auto pRoof = std::make_unique<CTestTerrain>(CBattlefieldTerrain::TYPE_BRIDGE_OR_GATE_ROOF);
    pRoof->m_bGateRoof = true;
    pRoof->SetFootprint(CBattlefieldTerrain::STATE_BASE, 2, CRect2i(40, 40, 60, 60));
    pRoof->SetFootprint(CBattlefieldTerrain::STATE_BASE, 1, CRect2i(40, 40, 44, 60));
    pRoof->SetFootprint(CBattlefieldTerrain::STATE_BASE, 1, CRect2i(56, 40, 60, 60));
    AddTerrain(m_field, std::move(pRoof));
    m_field.FinalizeTerrain();
    m_field.GetBattlefieldInfo().m_PtListA.AddTail(CPoint2i(10, 150));
    m_field.GetBattlefieldInfo().m_PtListB.AddTail(CPoint2i(190, 150));

    // Near the roof to a point on it between its side walls: straight over the roofs.
    CPt2iList route;
    EXPECT_TRUE(m_field.GetUnitPath(CPoint2i(30, 50), CPoint2i(50, 50), &route, 1, 5000, true, false));
    EXPECT_EQ(PointsOf(route), (std::vector<CPoint2i>{CPoint2i(30, 50), CPoint2i(50, 50)}));

    // From the roof to open ground: by the access point of list A, which is nearer.
    route.RemoveAll();
    EXPECT_TRUE(m_field.GetUnitPath(CPoint2i(30, 50), CPoint2i(20, 180), &route, 1, 5000, true, false));
    EXPECT_EQ(PointsOf(route), (std::vector<CPoint2i>{CPoint2i(30, 50), CPoint2i(10, 150), CPoint2i(20, 180)}));

    // Any kind other than foot goes to the path controller.
    route.RemoveAll();
    EXPECT_TRUE(m_field.GetUnitPath(CPoint2i(30, 50), CPoint2i(20, 180), &route, -1, 5000, true, false));
    EXPECT_EQ(PointsOf(route), (std::vector<CPoint2i>{CPoint2i(30, 50), CPoint2i(20, 180)}));
}

TEST_F(BattlefieldRoutes, PointsNearBothAccessListsTellTheSide)
{
    Build(std::vector<std::string>(10, std::string(10, '.')));
    m_field.GetBattlefieldInfo().m_PtListA.AddTail(CPoint2i(10, 10));
    m_field.GetBattlefieldInfo().m_PtListB.AddTail(CPoint2i(80, 80));
    CPt2iList points;
    points.AddTail(CPoint2i(20, 26));
    bool bSide = true;
    EXPECT_FALSE(m_field.ArePointsNearBothAccessLists(points, &bSide));
    EXPECT_TRUE(bSide);
    points.AddTail(CPoint2i(96, 64));
    EXPECT_TRUE(m_field.ArePointsNearBothAccessLists(points, &bSide));
    EXPECT_TRUE(bSide);
    EXPECT_EQ(points.GetCount(), 2);
    // B first, then A: the side is set when A is met after B.
    CPt2iList reversed;
    reversed.AddTail(CPoint2i(96, 64));
    reversed.AddTail(CPoint2i(20, 26));
    EXPECT_TRUE(m_field.ArePointsNearBothAccessLists(reversed, &bSide));
    EXPECT_FALSE(bSide);
}

TEST_F(BattlefieldRoutes, AClearLineTargetIsTurnedAboutTheStartUntilItsLineIsFree)
{
    Build({"....................", "....................", "....................", "..........#.........",
           "..........#.........", "..........#.........", "..........#.........", "....................",
           "....................", "...................."});
    const CPoint2i from = CellCentre(2, 5);
    EXPECT_EQ(m_field.GetClearLineTarget(CellCentre(8, 8), from, COrientation(8, 2)), CellCentre(8, 8));
    const CPoint2i target = CellCentre(17, 5);
    const CPoint2i turned = m_field.GetClearLineTarget(target, from, COrientation(8, 2));
    EXPECT_NE(turned, target);
    EXPECT_FALSE(m_field.GetPathController().IsLineBlocked(from, turned, true));
    EXPECT_EQ(MATH_RoundedDistance(from, turned), MATH_RoundedDistance(from, target));
}

TEST_F(BattlefieldRoutes, TheLeashTellsAStraightRouteWithoutBuildingIt)
{
    Build(WALL_WITH_ENDS);
    struct SCase
    {
        CPoint2i from;
        CPoint2i to;
        bool bStraight;
    };
    const SCase cases[] = {
        {CellCentre(3, 1), CellCentre(17, 1), true},    // along the open row above the wall
        {CellCentre(3, 5), CellCentre(17, 5), false},   // through the wall: the route goes round
        {CellCentre(3, 5), CellCentre(3, 5), true},     // a route of no length
        {CPoint2i(-50, -50), CPoint2i(-90, -20), true}, // both ends beside the field
    };
    for (const SCase& c : cases)
    {
        CBattlePathController& controller = m_field.GetPathController();
        EXPECT_EQ(controller.IsUnitPathStraight(c.from, c.to), c.bStraight) << c.from.x << "," << c.from.y;
        // The length is the one the route itself gives: each point's distance from the first.
        CPt2iList route;
        if (!controller.GetUnitPath(c.from, c.to, true, &route, 4))
        {
            route.RemoveAll();
            route.AddTail(c.from);
            route.AddTail(c.to);
        }
        if (c.bStraight)
        {
            EXPECT_EQ(PointsOf(route), (std::vector<CPoint2i>{c.from, c.to}));
        }
        int32_t nLength = 0;
        for (const CPoint2i& pt : route)
            nLength += MATH_RoundedDistance(c.from, pt);
        EXPECT_EQ(m_field.GetUnitPathLength(c.from, c.to), nLength) << c.from.x << "," << c.from.y;
    }
}
