// Long marches on the data tree's own map, in two editions: where the grid search within its
// budget finds no way between two castles, the path goes over the highway graph, leg by leg
// through its vertices, costs little more than the search over the whole grid would find, and is
// the army's path beyond its reach of this turn.
#include "SharedTreeTest.h"

#include "CampaignTreeFiles.h"

#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyTurn.h"
#include "castles/Castle.h"
#include "foundation/PathFinder.h"
#include "foundation/PathMapInformation.h"
#include "nations/Nation.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

namespace
{
constexpr uint32_t HIGHWAY_SEED = 2026;
constexpr int32_t HIGHWAY_DIVISIONS = 8;
// How much dearer than the way the search over the whole grid finds a highway path may be.
constexpr double HIGHWAY_COST_SLACK = 1.5;

const char* const HIGHWAY_START_LIST_PATH = "data\\wrld\\wrld_data_CampaignStartMasterList.ste";

class CampaignHighwayPathTreeTest : public CSharedTreeTest, public testing::WithParamInterface<EEdition>
{
};

double WalkCost(const CPathMapInformation& map, const CPoint2i& from, const CPt2iList& route)
{
    CPt2iList walk;
    walk.AddTail(from);
    for (const CPoint2i& point : route)
        walk.AddTail(point);
    return map.GetPointListCost(walk);
}

TEST_P(CampaignHighwayPathTreeTest, AMarchBeyondTheSearchsBudgetFollowsTheHighwayGraph)
{
    const std::string bytes =
        FileBytes(PLAT_ResolvePath((std::string(EDITION_GetRootFolder(GetParam())) + HIGHWAY_START_LIST_PATH).c_str()));
    ASSERT_FALSE(bytes.empty());
    const DWORD dwFlags = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_GetFlag(GetParam());
    CEditionScope edition(dwFlags);
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(bytes, -1, HIGHWAY_SEED, dwFlags, true));
    sim.StartNewGame();
    CCampaignData& campaign = *sim.GetCampaign();
    CPathMapInformation& map = campaign.m_PathMapInfo;
    ASSERT_GT(map.GetGraph().GetVertexCount(), 0) << "the tree's map has no highway graph";
    std::set<std::pair<int32_t, int32_t>> vertices;
    for (const CPoint2i& at : map.GetGraph().GetSortedPositions())
        vertices.insert({at.x, at.y});
    // An army at a capital, sent to every other castle in turn.
    CCastle* pCapital = nullptr;
    for (CNation* pNation : campaign.GetNationList())
        if (!pCapital && pNation->GetCapital())
            pCapital = pNation->GetCapital();
    ASSERT_NE(pCapital, nullptr);
    CPersonList ranks;
    pCapital->SelectGeneralsForArmy(&ranks, true, HIGHWAY_DIVISIONS, false, false, 0, nullptr);
    ranks.Clear(false);
    CWorldArmy* pArmy = pCapital->RaiseArmyOfType(CWorldArmy::KIND_LAND, pCapital->m_nArmyTypeCode, 8,
                                                  HIGHWAY_DIVISIONS, false, 0, true, -1, 0, false, false, nullptr);
    ASSERT_NE(pArmy, nullptr);
    ASSERT_NE(pArmy->m_pPathMap, nullptr);
    CWorldArmyTurn turn(campaign);
    CPathFinder finder(1 << 20);
    const CSize2i grid = map.GetGridSize();
    int32_t nLongMarches = 0;
    for (const CCastle* pCastle : campaign.GetCastleList())
    {
        const CPoint2i target = pCastle->GetMapPoint();
        CPt2iList near;
        int32_t nNodes = 0;
        if (pCastle == pCapital ||
            finder.FindPath(pArmy->m_ptPosition, target, false, &near, &map, CWorldArmyTurn::PATH_NODE_LIMIT, &nNodes))
            continue;
        CPt2iList best;
        if (!finder.FindPath(pArmy->m_ptPosition, target, false, &best, &map, grid.cx * grid.cy, &nNodes))
            continue;
        SCOPED_TRACE(pCastle->m_nCastleID);
        CPt2iList highway;
        ASSERT_TRUE(turn.FindHighwayPath(*pArmy, target, highway));
        ++nLongMarches;
        EXPECT_EQ(highway.GetLast(), target);
        // Its legs meet at the graph's vertices.
        int32_t nAtVertices = 0;
        for (const CPoint2i& point : highway)
            nAtVertices += vertices.count({point.x, point.y}) != 0 ? 1 : 0;
        EXPECT_GT(nAtVertices, 0);
        const double dHighway = WalkCost(map, pArmy->m_ptPosition, highway);
        const double dBest = WalkCost(map, pArmy->m_ptPosition, best);
        EXPECT_LE(dHighway, HIGHWAY_COST_SLACK * dBest);
        // The army's path is the highway's beyond this turn's reach, and no dearer for the reach's
        // own way at its head.
        CPt2iList planned;
        ASSERT_TRUE(turn.FindArmyPath(*pArmy, target, planned));
        const std::vector<CPoint2i> plannedPoints(planned.begin(), planned.end());
        const std::vector<CPoint2i> highwayPoints(highway.begin(), highway.end());
        const size_t nTail = std::min(plannedPoints.size(), highwayPoints.size()) / 2;
        EXPECT_TRUE(std::equal(plannedPoints.end() - static_cast<std::ptrdiff_t>(nTail), plannedPoints.end(),
                               highwayPoints.end() - static_cast<std::ptrdiff_t>(nTail)));
        EXPECT_LE(WalkCost(map, pArmy->m_ptPosition, planned), dHighway + 1e-6);
    }
    EXPECT_GT(nLongMarches, 0) << "every castle lies within the search's budget of the capital";
}
INSTANTIATE_TEST_SUITE_P(Editions, CampaignHighwayPathTreeTest, testing::Values(EDITION_CIRN, EDITION_BEXA));
} // namespace
