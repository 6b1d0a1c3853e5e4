// The data tree's maps look like places to fight: a bridge carries the road over every river and
// one stands in front of every gate of a moat castle, each over open ground between its rails with
// water either side, found where units walk on it; the mountains' slopes too steep to climb are
// impassable, and the ground left open is one piece; the minimap shows the water and the woods.
#include "BattleMapGenerator.h"
#include "GridNeighbourSteps.h"
#include "SharedTreeTest.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "foundation/BattleGlobals.h"
#include "foundation/MathHelpers.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "ui/MyImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A moat castle's bridge lies this near the gate it serves (and farther from every other one).
constexpr int32_t GATE_TO_BRIDGE = 1000;

class BattleMapSceneryTest : public CSharedTreeTest
{
protected:
    void TearDown() override
    {
        BATTLE_ResetGlobals();
        CSharedTreeTest::TearDown();
    }

    static std::vector<SBattleMapSource> Maps(bool (*pWanted)(const SBattleMapSource&))
    {
        std::vector<SBattleMapSource> sources;
        std::string why;
        EXPECT_TRUE(DT_ReadBattleMapSources(std::string(GAME_DATA_DIR) + "/battlemaps/maps.txt", sources, why)) << why;
        std::vector<SBattleMapSource> wanted;
        for (const SBattleMapSource& source : sources)
            if (pWanted(source))
                wanted.push_back(source);
        return wanted;
    }

    static std::unique_ptr<CBattlefield> Load(const SBattleMapSource& source)
    {
        BATTLE_ResetGlobals();
        auto pField = std::make_unique<CBattlefield>();
        const std::string name = std::string(DT_BATTLE_MAP_PREFIX) + source.suffix;
        if (!pField->Init(name.c_str()))
            return nullptr;
        pField->FinalizeTerrain();
        return pField;
    }
};

std::vector<CTerrain*> Bridges(CBattlefield& field)
{
    std::vector<CTerrain*> found;
    for (CBattlefieldTerrain* pEntry : field.GetTerrainObjects())
        if (auto* pObject = dynamic_cast<CTerrain*>(pEntry);
            pObject && (pObject->m_dwTypeFlags & TERRAIN_TYPE_BRIDGE) && !pObject->IsGateRoof())
            found.push_back(pObject);
    return found;
}

// A bridge faces along its length: north for one that runs along y, east for one along x.
bool RunsAlongY(const CTerrain& bridge)
{
    return bridge.GetOrientation().GetDirection(4) % 2 == 0;
}

// The bridge's deck is open ground from bank to bank, the cells beside its middle hold water (or
// a moat), units on it stand on it, and its rails stand outside the deck.
void CheckBridge(CBattlefield& field, const CTerrain& bridge)
{
    const CBattlePathController& controller = field.GetPathController();
    ASSERT_EQ(bridge.GetWalkwayRects().GetCount(), 1);
    const CRect2i deck = bridge.GetWalkwayRects().GetBoundingRect();
    const CPoint2i c = deck.GetCenter();
    SCOPED_TRACE("bridge at " + std::to_string(c.x) + "," + std::to_string(c.y));
    const bool bAlongY = RunsAlongY(bridge);
    EXPECT_EQ(c, bridge.GetPosition());
    // From bank to bank over open cells.
    const int32_t nLength = bAlongY ? deck.Height() : deck.Width();
    for (int32_t d = -nLength / 2 + 8; d <= nLength / 2 - 8; d += 16)
    {
        const CPoint2i pt = bAlongY ? CPoint2i(c.x, c.y + d) : CPoint2i(c.x + d, c.y);
        EXPECT_TRUE(controller.IsPassableWorld(pt)) << "deck at " << pt.x << "," << pt.y;
        CBattlefieldTerrainList found;
        EXPECT_TRUE(field.GetBridgeAt(pt, &found));
        EXPECT_EQ(found.IsEmpty() ? nullptr : found.GetFirst(), &bridge);
    }
    // Water beside the deck: the cell just past each rail, level with the middle of the bridge.
    const int32_t nHalfWidth = (bAlongY ? deck.Width() : deck.Height()) / 2;
    for (int32_t nSide : {-1, 1})
    {
        const int32_t nOff = nSide * (nHalfWidth + 48);
        const CPoint2i beside = bAlongY ? CPoint2i(c.x + nOff, c.y) : CPoint2i(c.x, c.y + nOff);
        EXPECT_FALSE(controller.IsPassableWorld(beside)) << "water beside at " << beside.x << "," << beside.y;
    }
    // The rails stand beside the deck, not on it.
    CRect2iList rails;
    bridge.GetFootprintRects(rails, -1, 1);
    ASSERT_EQ(rails.GetCount(), 2);
    for (const CRect2i& rail : rails)
        EXPECT_FALSE(rail.Intersects(CRect2i(deck.left + 1, deck.top + 1, deck.right - 1, deck.bottom - 1)));
    const double dGround = field.GetAltitude(c, true, false, nullptr, 1);
    EXPECT_GE(field.GetAltitude(c, true, true, nullptr, 0), dGround) << "the deck lies at or above the ground";
}
} // namespace

TEST_F(BattleMapSceneryTest, BridgesCarryTheRoadsOverEveryRiverAndTheMoatInFrontOfEveryGate)
{
    ASSERT_TRUE(s_bBuilt);
    const std::vector<SBattleMapSource> maps =
        Maps([](const SBattleMapSource& s) { return s.water == "river" || s.water == "moat"; });
    ASSERT_GE(maps.size(), 10u);
    int32_t nAlongX = 0;
    for (const SBattleMapSource& source : maps)
    {
        SCOPED_TRACE(source.suffix);
        const auto pField = Load(source);
        ASSERT_TRUE(pField);
        const std::vector<CTerrain*> bridges = Bridges(*pField);
        for (const CTerrain* pBridge : bridges)
            CheckBridge(*pField, *pBridge);
        if (source.water == "river")
        {
            EXPECT_GE(bridges.size(), 1u) << "a bridge over the river";
            continue;
        }
        // One bridge in line with each gate, running out from it across the moat.
        const SCastleLayout layout = DT_GetCastleLayout(source);
        ASSERT_EQ(bridges.size(), layout.gates.size());
        for (const CRect2i& gateCells : layout.gates)
        {
            const CPoint2i gate((gateCells.left + gateCells.right + 1) * DT_BATTLE_MAP_CELL / 2,
                                (gateCells.top + gateCells.bottom + 1) * DT_BATTLE_MAP_CELL / 2);
            const bool bGateAlongX = gateCells.right - gateCells.left >= gateCells.bottom - gateCells.top;
            int32_t nInLine = 0;
            for (const CTerrain* pBridge : bridges)
            {
                const CRect2i deck = pBridge->GetWalkwayRects().GetBoundingRect();
                const bool bRunsAlongY = RunsAlongY(*pBridge);
                if (MATH_RoundedDistance(gate, deck.GetCenter()) > GATE_TO_BRIDGE)
                    continue;
                nInLine += bGateAlongX ? bRunsAlongY && deck.left < gate.x && gate.x < deck.right
                                       : !bRunsAlongY && deck.top < gate.y && gate.y < deck.bottom;
            }
            EXPECT_EQ(nInLine, 1) << "gate at " << gate.x << "," << gate.y;
            nAlongX += !bGateAlongX;
        }
    }
    EXPECT_GT(nAlongX, 0) << "east and west gates of moat castles have their bridges too";
}

TEST_F(BattleMapSceneryTest, TheMountainsSlopesTooSteepToClimbAreImpassable)
{
    ASSERT_TRUE(s_bBuilt);
    const std::vector<SBattleMapSource> maps = Maps([](const SBattleMapSource& s) { return s.kind == "mountains"; });
    ASSERT_EQ(maps.size(), 3u);
    for (const SBattleMapSource& source : maps)
    {
        SCOPED_TRACE(source.suffix);
        const auto pField = Load(source);
        ASSERT_TRUE(pField);
        const CBattlePathController& controller = pField->GetPathController();
        const CSize2i size = controller.GetGridSize();
        auto height = [&](int32_t x, int32_t y)
        { return pField->GetAltitude(controller.CellToWorld(CPoint2i(x, y)), true, false, nullptr, 1); };
        int32_t nSteep = 0;
        int32_t nOpen = 0;
        for (int32_t x = 0; x < size.cx; ++x)
            for (int32_t y = 0; y < size.cy; ++y)
            {
                nOpen += controller.IsPassable(CPoint2i(x, y));
                double dRise = 0.0;
                for (const auto& d : NEIGHBOUR_STEPS)
                    if (const CPoint2i n(x + d[0], y + d[1]); n.x >= 0 && n.y >= 0 && n.x < size.cx && n.y < size.cy)
                        dRise = std::max(dRise, std::fabs(height(n.x, n.y) - height(x, y)));
                // A little above the limit, so that the test does not hang on the rounding of the
                // heights between the generator's reading and the battlefield's.
                if (dRise <= DT_STEEPEST_SLOPE * DT_BATTLE_MAP_CELL + 1.0)
                    continue;
                ++nSteep;
                EXPECT_FALSE(controller.IsPassable(CPoint2i(x, y))) << "steep cell " << x << "," << y;
            }
        EXPECT_GE(nSteep, 20) << "the mountains have slopes too steep to climb";
        EXPECT_GT(nOpen, size.cx * size.cy / 2) << "most of the map stays open";
        // The open ground is one piece: every open cell is reached from any other.
        std::vector<char> reached(static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy), 0);
        std::vector<CPoint2i> queue;
        for (int32_t k = 0; k < size.cx * size.cy && queue.empty(); ++k)
            if (controller.IsPassable(CPoint2i(k % size.cx, k / size.cx)))
            {
                queue.push_back(CPoint2i(k % size.cx, k / size.cx));
                reached[static_cast<size_t>(k)] = 1;
            }
        for (size_t i = 0; i < queue.size(); ++i)
            for (const auto& d : NEIGHBOUR_STEPS)
            {
                const CPoint2i n(queue[i].x + d[0], queue[i].y + d[1]);
                if (n.x < 0 || n.y < 0 || n.x >= size.cx || n.y >= size.cy || !controller.IsPassable(n))
                    continue;
                char& r = reached[static_cast<size_t>(n.y * size.cx + n.x)];
                if (!r)
                {
                    r = 1;
                    queue.push_back(n);
                }
            }
        EXPECT_EQ(static_cast<int32_t>(queue.size()), nOpen) << "no open ground is cut off";
    }
}

TEST_F(BattleMapSceneryTest, StairsClimbFromTheGroundInsideToEveryWallWalkWithRoomForThem)
{
    ASSERT_TRUE(s_bBuilt);
    const std::vector<SBattleMapSource> maps =
        Maps([](const SBattleMapSource& s) { return s.kind == "castle" || s.kind == "gate"; });
    ASSERT_EQ(maps.size(), 33u);
    for (const SBattleMapSource& source : maps)
    {
        SCOPED_TRACE(source.suffix);
        const auto pField = Load(source);
        ASSERT_TRUE(pField);
        const CBattlePathController& controller = pField->GetPathController();
        std::vector<const CTerrain*> stairs;
        std::vector<CRect2i> walks;
        for (CBattlefieldTerrain* pEntry : pField->GetTerrainObjects())
            if (const auto* pObject = dynamic_cast<const CTerrain*>(pEntry); pObject && pObject->IsStairs())
                stairs.push_back(pObject);
            else if (pObject && pObject->IsWall())
                walks.push_back(pObject->GetWalkwayRects().GetBoundingRect());
        // A castle's four sides each have a flight; a gate map's wall at least one.
        EXPECT_GE(stairs.size(), source.kind == "castle" ? 4u : 1u);
        for (const CTerrain* pStairs : stairs)
        {
            const CRect2i flight = pStairs->GetWalkwayRects().GetBoundingRect();
            const CPoint2i c = flight.GetCenter();
            SCOPED_TRACE("stairs at " + std::to_string(c.x) + "," + std::to_string(c.y));
            // Along a walk, on open ground beside it.
            const CRect2i beside(flight.left - 1, flight.top - 1, flight.right + 1, flight.bottom + 1);
            EXPECT_TRUE(std::any_of(walks.begin(), walks.end(),
                                    [&beside](const CRect2i& walk) { return walk.Intersects(beside); }))
                << "a wall walk lies beside the flight";
            const bool bAlongX = flight.Width() > flight.Height();
            const int32_t nHalf = (bAlongX ? flight.Width() : flight.Height()) / 2;
            const double dFoot = pField->GetAltitude(pStairs->GetPosition(), true, false, nullptr, 1);
            double dPrevious = -1.0;
            for (int32_t d = -nHalf + 16; d < nHalf; d += 32)
            {
                const CPoint2i pt = bAlongX ? CPoint2i(c.x + d, c.y) : CPoint2i(c.x, c.y + d);
                EXPECT_TRUE(controller.IsPassableWorld(pt)) << "the flight is open ground at " << pt.x << "," << pt.y;
                CBattlefieldTerrainList found;
                EXPECT_TRUE(pField->GetStairsAt(pt, &found));
                // The flight rises from the ground to the walk's height.
                const double dUp = pStairs->GetHeightAt(pt) - dFoot;
                EXPECT_GE(dUp, dPrevious - 1e-6) << "the flight rises along its length";
                dPrevious = dUp;
            }
            EXPECT_GT(dPrevious, 100.0) << "its upper end stands high, level with the walk beside it";
        }
    }
}

namespace
{
// The cover a minimap pixel shows, as the map's features lie: a bridge over a ford over water over
// woods; 0 for bare ground.
enum ECover
{
    BARE,
    WOODS,
    WATER,
    OTHER_WATER,
};

ECover CoverAt(const SMapFeatures& features, const CPoint2i& cell)
{
    auto in = [&cell](const std::vector<CRect2i>& rects)
    {
        return std::any_of(rects.begin(), rects.end(),
                           [&cell](const CRect2i& r)
                           { return cell.x >= r.left && cell.x <= r.right && cell.y >= r.top && cell.y <= r.bottom; });
    };
    if (in(features.bridges) || in(features.fords))
        return OTHER_WATER;
    if (in(features.water))
        return WATER;
    return in(features.woods) ? WOODS : BARE;
}
} // namespace

TEST_F(BattleMapSceneryTest, TheMinimapShowsTheMapsWaterBlueAndItsWoodsDarkerThanItsOpenGround)
{
    ASSERT_TRUE(s_bBuilt);
    // A moat castle, a river and a lake, each the first of its kind.
    std::vector<SBattleMapSource> maps;
    for (const char* pWater : {"moat", "river", "lake"})
        for (const SBattleMapSource& source : Maps([](const SBattleMapSource& s) { return s.databases == "none"; }))
            if (source.water == pWater)
            {
                maps.push_back(source);
                break;
            }
    ASSERT_EQ(maps.size(), 3u);
    for (const SBattleMapSource& source : maps)
    {
        SCOPED_TRACE(source.suffix);
        auto pInfo = std::make_unique<CBattlefieldInfo>();
        SMapFeatures features;
        ASSERT_TRUE(DT_GenerateBattleMap(source, *pInfo, features));
        ASSERT_FALSE(features.water.empty());
        ASSERT_FALSE(features.woods.empty());
        const std::string path = GAME_GetEditionPath(
            ("Images\\bttl\\mapdata\\" + std::string(DT_BATTLE_MAP_PREFIX) + source.suffix + "Minimap.bmp").c_str());
        CMyImage picture;
        ASSERT_EQ(picture.LoadBmp(FILE_GetPath(path.c_str()).c_str()), 0) << path;
        int32_t nWater = 0, nWoods = 0, nBare = 0;
        double dWoodsLight = 0.0, dBareLight = 0.0;
        for (int32_t y = 0; y < picture.GetHeight(); ++y)
            for (int32_t x = 0; x < picture.GetWidth(); ++x)
            {
                const CPoint2i cell(x * source.nSize / picture.GetWidth(), y * source.nSize / picture.GetHeight());
                const DWORD c = picture.GetPixelColor(x, y);
                const int32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
                switch (CoverAt(features, cell))
                {
                case WATER:
                    ++nWater;
                    EXPECT_TRUE(b > r && b > g) << "water at " << x << "," << y;
                    break;
                case WOODS:
                    ++nWoods;
                    EXPECT_TRUE(g > r && g > b) << "woods at " << x << "," << y;
                    dWoodsLight += r + g + b;
                    break;
                case BARE:
                    ++nBare;
                    EXPECT_FALSE(b > r && b > g) << "ground at " << x << "," << y;
                    dBareLight += r + g + b;
                    break;
                default:
                    break;
                }
            }
        ASSERT_GT(nWater, 0);
        ASSERT_GT(nWoods, 0);
        ASSERT_GT(nBare, 0);
        EXPECT_LT(dWoodsLight / nWoods, 0.8 * dBareLight / nBare) << "the woods stand out of the open ground";
    }
}
