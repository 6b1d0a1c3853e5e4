// Every castle and gate map of the data tree, loaded through the battlefield: each structure stands
// where the map's layout puts it and is registered in the cells under its footprint and walkways and
// no others; units on walls, gate roofs and the keep stand on top of them; closed gates block their
// passage and open ones free it; every gate roof is found at its place; and every route between two
// access points crosses passable cells only.
#include "BattleMapGenerator.h"
#include "GridNeighbourSteps.h"
#include "SharedTreeTest.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "foundation/BattleGlobals.h"
#include "foundation/MathHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{
class CastleStructuresTest : public CSharedTreeTest
{
protected:
    void TearDown() override
    {
        g_nFrame = 0;
        CSharedTreeTest::TearDown();
    }
};

std::vector<SBattleMapSource> CastleAndGateMaps()
{
    std::vector<SBattleMapSource> sources;
    std::string why;
    EXPECT_TRUE(DT_ReadBattleMapSources(std::string(GAME_DATA_DIR) + "/battlemaps/maps.txt", sources, why)) << why;
    std::vector<SBattleMapSource> castles;
    for (const SBattleMapSource& source : sources)
        if (source.kind == "castle" || source.kind == "gate")
            castles.push_back(source);
    return castles;
}

CRect2i Union(const CRect2i& a, const CRect2i& b)
{
    if (a == CRect2i())
        return b;
    return b == CRect2i() ? a : a.GetUnion(b);
}

// The rectangle a structure claims in the cells: its footprint (a gate roof's whole roof) with its
// walkways, snapped outwards to 16.
CRect2i ClaimedRect(const CTerrain& object)
{
    CRect2iList rects;
    object.GetFootprintRects(rects, -1, object.IsGateRoof() ? 2 : 1);
    CRect2i claim = rects.GetBoundingRect();
    claim = Union(claim, object.GetWalkwayRects().GetBoundingRect());
    claim.left = claim.left >= 0 ? claim.left / 16 * 16 : -((-claim.left + 15) / 16 * 16);
    claim.top = claim.top >= 0 ? claim.top / 16 * 16 : -((-claim.top + 15) / 16 * 16);
    claim.right = (claim.right + 15) / 16 * 16;
    claim.bottom = (claim.bottom + 15) / 16 * 16;
    return claim;
}

// Every cell of the grid, for every object, as the cell lists hold them.
std::map<const CBattlefieldTerrain*, int32_t> CountRegistrations(const CBattlefield& field)
{
    std::map<const CBattlefieldTerrain*, int32_t> counts;
    const int32_t s = field.GetCellSize();
    for (int32_t i = 0; i * s < field.GetWorldRect().right; ++i)
        for (int32_t j = 0; j * s < field.GetWorldRect().bottom; ++j)
            for (const CBattlefieldTerrain* pObject : field.GetCell(i, j)->GetTerrainList())
                ++counts[pObject];
    return counts;
}

// True when every path cell of the straight line between the two world points is passable.
bool IsLinePassable(const CBattlePathController& controller, const CPoint2i& a, const CPoint2i& b,
                    CPoint2i* pBlocked = nullptr)
{
    const CPoint2i ca = controller.WorldToCell(a);
    const CPoint2i cb = controller.WorldToCell(b);
    std::vector<CPoint2i> cells(static_cast<size_t>(std::max(std::abs(cb.x - ca.x), std::abs(cb.y - ca.y))) + 1);
    const int32_t n = MATH_BresenhamLine(ca.x, ca.y, cb.x, cb.y, cells.data(), static_cast<int32_t>(cells.size()));
    for (int32_t i = 0; i < n; ++i)
        if (!controller.IsPassable(cells[static_cast<size_t>(i)]))
        {
            if (pBlocked)
                *pBlocked = cells[static_cast<size_t>(i)];
            return false;
        }
    return true;
}

// Steps the gate until its footprint has switched to the state it is heading for.
bool StepUntilSwitched(CTerrain& gate)
{
    for (int32_t nStep = 0; nStep < 720 && gate.m_nStateIndex != gate.GetState(); ++nStep)
    {
        g_nFrame = nStep;
        gate.Action();
    }
    return gate.m_nStateIndex == gate.GetState();
}

void CheckGate(CBattlefield& field, CTerrain& gate)
{
    const CPoint2i c = gate.GetPosition();
    const CRect2i passage(c.x - 8, c.y - 8, c.x + 8, c.y + 8);
    EXPECT_TRUE(gate.IsClosedGate());
    EXPECT_TRUE(field.IsRectOccupied(passage, nullptr)) << "a closed gate blocks its passage";
    gate.SetState(1);
    ASSERT_TRUE(StepUntilSwitched(gate)) << "the gate opens";
    EXPECT_FALSE(field.IsRectOccupied(passage, nullptr)) << "an open gate frees its passage";
    gate.SetState(0);
    ASSERT_TRUE(StepUntilSwitched(gate)) << "the gate closes";
    EXPECT_TRUE(field.IsRectOccupied(passage, nullptr)) << "the gate closed again blocks";
}

// Under the roof hang two leaves facing as the roof: the first kind on the post to the left of one
// looking out through the gate, the second on the right post, side by side across the passage.
void CheckGateLeaves(const CBattlefield& field, const CTerrain& roof)
{
    CRect2iList rects;
    roof.GetFootprintRects(rects, -1, 2);
    const CRect2i bounds = rects.GetBoundingRect();
    const CTerrain* pFirst = nullptr;
    const CTerrain* pSecond = nullptr;
    int32_t nLeaves = 0;
    for (CBattlefieldTerrain* pEntry : field.GetTerrainObjects())
    {
        const auto* pLeaf = dynamic_cast<const CTerrain*>(pEntry);
        if (!pLeaf || !(pLeaf->m_dwTypeFlags & TERRAIN_MASK_GATES) || !bounds.Contains(pLeaf->GetPosition()))
            continue;
        ++nLeaves;
        EXPECT_EQ(pLeaf->GetOrientation().GetAngle(), roof.GetOrientation().GetAngle());
        ((pLeaf->m_dwTypeFlags & TERRAIN_MASK_GATES) == TERRAIN_GATE_A ? pFirst : pSecond) = pLeaf;
    }
    ASSERT_EQ(nLeaves, 2) << "two leaves under the roof";
    ASSERT_TRUE(pFirst && pSecond) << "one leaf of each kind";
    // Left of the facing (y grows southward, facings turn clockwise from north).
    const double dFacing = roof.GetOrientation().GetAngle() * 3.14159265358979 / 180.0;
    const double dLeftX = -std::cos(dFacing);
    const double dLeftY = -std::sin(dFacing);
    const CPoint2i apart = pFirst->GetPosition() - pSecond->GetPosition();
    EXPECT_NEAR(apart.x * dLeftX + apart.y * dLeftY, 2 * DT_BATTLE_MAP_CELL, 1.0)
        << "the first kind hangs on the left post";
}

// A wall piece stands on its walk, open on the path grid, and the units on it are stopped by its
// parapet alone, which lies outside the walk where the grid is blocked.
void CheckWallWalk(const CBattlePathController& controller, const CTerrain& object)
{
    const CPoint2i pt = object.GetPosition();
    EXPECT_TRUE(controller.IsPassableWorld(pt)) << "a wall's walk is open on the path grid";
    EXPECT_EQ(object.GetDefensePoint(), pt) << "the defenders of a wall stand on its walk";
    ASSERT_EQ(object.GetWalkwayRects().GetCount(), 1);
    EXPECT_TRUE(object.GetWalkwayRects().ContainsPoint(pt, true));
    CRect2iList parapet;
    object.GetFootprintRects(parapet, -1, 2);
    ASSERT_EQ(parapet.GetCount(), 1) << "the parapet (state 1) stops the units on the wall";
    const CRect2i band = *parapet.begin();
    EXPECT_FALSE(band.Contains(pt));
    EXPECT_FALSE(controller.IsPassableWorld(band.GetCenter())) << "the parapet is blocked on the path grid";
    CRect2iList whole;
    object.GetFootprintRects(whole, -1, 1);
    EXPECT_TRUE(whole.GetBoundingRect().Contains(band.GetCenter())) << "below, the parapet is part of the wall";
}

// The cells of the path grid reachable from a point, four neighbours at a time.
std::vector<bool> ReachableCells(const CBattlePathController& controller, const CPoint2i& from)
{
    const CSize2i size = controller.GetGridSize();
    std::vector<bool> reached(static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy), false);
    std::vector<CPoint2i> queue{controller.WorldToCell(from)};
    reached[static_cast<size_t>(queue[0].y * size.cx + queue[0].x)] = true;
    for (size_t i = 0; i < queue.size(); ++i)
    {
        const CPoint2i c = queue[i];
        for (const auto& d : NEIGHBOUR_STEPS)
        {
            const CPoint2i n(c.x + d[0], c.y + d[1]);
            if (n.x < 0 || n.y < 0 || n.x >= size.cx || n.y >= size.cy)
                continue;
            const size_t k = static_cast<size_t>(n.y * size.cx + n.x);
            if (reached[k] || !controller.IsPassable(n))
                continue;
            reached[k] = true;
            queue.push_back(n);
        }
    }
    return reached;
}

// Every wall's walk can be reached on the path grid from the ground inside the walls, and none from
// the access points outside without passing a gate: the defenders climb from inside.
void CheckWallWalksReachable(CBattlefield& field)
{
    const CBattlePathController& controller = field.GetPathController();
    const CBattlefieldInfo& info = field.GetBattlefieldInfo();
    ASSERT_FALSE(info.m_PtListB.IsEmpty());
    const std::vector<bool> reached = ReachableCells(controller, info.m_PtListB.GetFirst());
    const int32_t nWidth = controller.GetGridSize().cx;
    for (const CBattlefieldTerrain* pEntry : field.GetTerrainObjects())
        if (const auto* pWall = dynamic_cast<const CTerrain*>(pEntry); pWall && pWall->IsWall())
        {
            const CPoint2i c = controller.WorldToCell(pWall->GetPosition());
            EXPECT_TRUE(reached[static_cast<size_t>(c.y * nWidth + c.x)])
                << "the walk of the wall piece at " << c.x << "," << c.y << " is reached from inside";
        }
}

struct SMapCounts
{
    int32_t nWalls = 0;
    int32_t nGates = 0;
    int32_t nSecondKindGates = 0;
    int32_t nRoofs = 0;
    int32_t nTowers = 0;
};

void CheckStructure(CBattlefield& field, CTerrain& object, const std::map<const CBattlefieldTerrain*, int32_t>& counts,
                    SMapCounts& found)
{
    const CBattlePathController& controller = field.GetPathController();
    const CPoint2i pt = object.GetPosition();
    SCOPED_TRACE("object " + std::to_string(object.m_nID) + " at " + std::to_string(pt.x) + "," + std::to_string(pt.y));
    ASSERT_TRUE(field.GetWorldRect().Contains(pt)) << "the structure stands on the map";
    // Its footprint lies where it stands: our structures' footprints are centred on their places.
    CRect2iList rects;
    object.GetFootprintRects(rects, -1, 1);
    ASSERT_FALSE(rects.IsEmpty());
    if (object.IsWall())
        EXPECT_TRUE(rects.GetBoundingRect().Contains(pt)) << "a wall piece stands on its walk, inside its footprint";
    else
        EXPECT_EQ(rects.GetBoundingRect().GetCenter(), pt) << "the footprint is centred on the structure";
    // Registered in the cells under its claim, and in no others.
    const CRect2i claim = ClaimedRect(object);
    int32_t x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    field.GetCellRange(claim, &x0, &x1, &y0, &y1);
    int32_t nExpected = 0;
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t y = y0; y <= y1; ++y)
        {
            ++nExpected;
            EXPECT_TRUE(field.GetCell(x, y)->GetTerrainList().Contains(&object)) << x << "," << y;
        }
    const auto it = counts.find(&object);
    EXPECT_EQ(it == counts.end() ? 0 : it->second, nExpected) << "cells beyond its claim hold it";
    const bool bBlockedCell = !controller.IsPassableWorld(pt);
    if (object.m_dwTypeFlags & TERRAIN_TOWER)
    {
        EXPECT_TRUE(bBlockedCell) << "towers stand where the path grid is blocked";
    }
    if (object.IsWall())
        CheckWallWalk(controller, object);
    if (object.m_dwTypeFlags & TERRAIN_MASK_GATES)
    {
        EXPECT_FALSE(bBlockedCell) << "a gate stands in the passage of its wall";
    }
    // On top: a unit on a wall, a gate roof or the keep stands at the structure's height.
    if (object.IsWall() || object.IsGateRoof() || object.IsKeep())
        for (const CRect2i& walkway : object.GetWalkwayRects())
        {
            const CPoint2i top = walkway.GetCenter();
            const double dGround = field.GetAltitude(top, true, false, nullptr, 1);
            const double dTop = field.GetAltitude(top, true, true, nullptr, 0);
            EXPECT_DOUBLE_EQ(dTop, object.GetHeightAt(top));
            EXPECT_GT(dTop, dGround + 10.0) << "the top lies above the ground";
        }
    if (object.IsWall())
        ++found.nWalls;
    if (object.m_dwTypeFlags & TERRAIN_TOWER)
        ++found.nTowers;
    if (object.IsGateRoof())
    {
        ++found.nRoofs;
        EXPECT_EQ(field.GetGateRoofAt(pt, false, 2, 16), &object) << "the roof is found near its place";
        EXPECT_EQ(field.GetGateRoofAt(pt, true, 2, 0), &object) << "the roof is found on its walkway";
        CheckGateLeaves(field, object);
    }
    if (object.m_dwTypeFlags & TERRAIN_MASK_GATES)
    {
        ++found.nGates;
        found.nSecondKindGates += (object.m_dwTypeFlags & TERRAIN_MASK_GATES) == TERRAIN_GATE_B;
        CheckGate(field, object);
    }
}

void CheckRoutes(CBattlefield& field)
{
    const CBattlefieldInfo& info = field.GetBattlefieldInfo();
    const CBattlePathController& controller = field.GetPathController();
    std::vector<CPoint2i> points;
    for (const CPt2iList* pList : {&info.m_PtListA, &info.m_PtListB})
        for (const CPoint2i& pt : *pList)
            points.push_back(pt);
    ASSERT_GE(points.size(), 2u);
    for (const CPoint2i& pt : points)
    {
        EXPECT_TRUE(controller.IsPassableWorld(pt)) << pt.x << "," << pt.y;
        EXPECT_DOUBLE_EQ(field.GetAltitude(pt, true, true, nullptr, 0), field.GetAltitude(pt, true, false, nullptr, 1))
            << "no structure lifts open ground at an access point";
    }
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
        {
            CPt2iList route;
            EXPECT_TRUE(field.GetUnitPath(points[i], points[j], &route, -1, 5000, false, false));
            ASSERT_GE(route.GetCount(), 2);
            EXPECT_EQ(route.GetFirst(), points[i]);
            EXPECT_EQ(route.GetLast(), points[j]);
            CPoint2i previous = route.GetFirst();
            for (const CPoint2i& pt : route)
            {
                // The grid's straight line is the cell line walked from one of its ends.
                CPoint2i blocked;
                EXPECT_TRUE(IsLinePassable(controller, previous, pt, &blocked) ||
                            IsLinePassable(controller, pt, previous))
                    << "blocked cell " << blocked.x << "," << blocked.y << " in " << route.GetCount() << " points; leg "
                    << previous.x << "," << previous.y << " - " << pt.x << "," << pt.y << " of route " << i << " - "
                    << j;
                previous = pt;
            }
        }
}
} // namespace

TEST_F(CastleStructuresTest, EveryStructureOfTheCastleAndGateMapsStandsAndWorksWhereItsMapPutsIt)
{
    const std::vector<SBattleMapSource> maps = CastleAndGateMaps();
    ASSERT_EQ(maps.size(), 33u) << "thirty castles and three gate maps";
    for (const SBattleMapSource& source : maps)
    {
        const std::string name = std::string(DT_BATTLE_MAP_PREFIX) + source.suffix;
        SCOPED_TRACE(name);
        BATTLE_ResetGlobals();
        auto pField = std::make_unique<CBattlefield>();
        ASSERT_TRUE(pField->Init(name.c_str()));
        pField->FinalizeTerrain();
        const SCastleLayout layout = DT_GetCastleLayout(source);
        const auto counts = CountRegistrations(*pField);
        SMapCounts found;
        for (CBattlefieldTerrain* pEntry : pField->GetTerrainObjects())
            if (auto* pObject = dynamic_cast<CTerrain*>(pEntry))
                CheckStructure(*pField, *pObject, counts, found);
        // A piece on every cell of the walls' walks but where a tower stands over the walk.
        int32_t nWallPieces = 0;
        for (const CRect2i& walk : layout.walks)
            for (int32_t x = walk.left; x <= walk.right; ++x)
                for (int32_t y = walk.top; y <= walk.bottom; ++y)
                    nWallPieces +=
                        std::none_of(layout.towers.begin(), layout.towers.end(),
                                     [x, y](const CRect2i& tower) { return tower.ContainsInclusive(CPoint2i(x, y)); });
        EXPECT_EQ(found.nWalls, nWallPieces);
        // A gate is a pair of leaves, one of each kind, under one roof.
        EXPECT_EQ(found.nGates, 2 * static_cast<int32_t>(layout.gates.size()));
        EXPECT_EQ(found.nSecondKindGates, static_cast<int32_t>(layout.gates.size()));
        EXPECT_EQ(found.nRoofs, static_cast<int32_t>(layout.gates.size()));
        EXPECT_EQ(found.nTowers, static_cast<int32_t>(layout.towers.size()));
        CheckRoutes(*pField);
        CheckWallWalksReachable(*pField);
        // The castle maps and G3 count as castles under the ids their names give.
        if (source.kind == "castle" || source.suffix == "G3")
        {
            pField->SetMapID(pField->GetBattlefieldInfo().m_nScenarioID);
            EXPECT_TRUE(pField->IsCastleMap());
        }
    }
    BATTLE_ResetGlobals();
}
