// Every castle and gate map of the data tree, loaded through the battlefield: each structure stands
// where the map's layout puts it and is registered in the cells under its footprint and walkways and
// no others; units on walls, gate roofs and the keep stand on top of them; closed gates block their
// passage and open ones free it; every gate roof is found at its place; and every route between two
// access points crosses passable cells only.
#include "BattleMapGenerator.h"
#include "SharedTreeTest.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "foundation/BattleGlobals.h"
#include "foundation/MathHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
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

struct SMapCounts
{
    int32_t nWalls = 0;
    int32_t nGates = 0;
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
    EXPECT_EQ(rects.GetBoundingRect().GetCenter(), pt);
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
    if (object.IsWall() || (object.m_dwTypeFlags & TERRAIN_TOWER))
    {
        EXPECT_TRUE(bBlockedCell) << "walls and towers stand where the path grid is blocked";
    }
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
    }
    if (object.m_dwTypeFlags & TERRAIN_MASK_GATES)
    {
        ++found.nGates;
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
        int32_t nWallPieces = 0;
        for (const CRect2i& wall : layout.walls)
            nWallPieces += std::max(wall.Width(), wall.Height()) + 1;
        EXPECT_EQ(found.nWalls, nWallPieces);
        EXPECT_EQ(found.nGates, static_cast<int32_t>(layout.gates.size()));
        EXPECT_EQ(found.nRoofs, found.nGates);
        EXPECT_EQ(found.nTowers, static_cast<int32_t>(layout.towers.size()));
        CheckRoutes(*pField);
        // The castle maps and G3 count as castles under the ids their names give.
        if (source.kind == "castle" || source.suffix == "G3")
        {
            pField->SetMapID(pField->GetBattlefieldInfo().m_nScenarioID);
            EXPECT_TRUE(pField->IsCastleMap());
        }
    }
    BATTLE_ResetGlobals();
}
