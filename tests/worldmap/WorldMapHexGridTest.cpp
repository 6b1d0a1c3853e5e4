// The outlines of the world map's hexagon cells: only the grid of 60-degree cells 60 wide is
// outlined, every cell closed by four lines from its left corner round to its left corner again,
// blocks of eight cells covering the whole world, and the screen lays them on the scrolling field.
#include "WorldMapFixture.h"

#include "foundation/FlagWords.h"
#include "foundation/Hexagon2i.h"
#include "foundation/PathMapInformation.h"
#include "ui/DDScrollScene.h"
#include "ui/RenderShapes.h"

#include <set>

namespace
{
TEST(WorldMapHexGrid, TheFirstCellIsOutlinedFromItsFourCorners)
{
    CHexagon2i grid;
    grid.Init(60.0, 60.0);
    std::vector<CDDModeWrld::SHexagonLine> lines;
    CDDModeWrld::CollectHexagonGridLines(grid, lines);
    // 110 columns by 91 rows of blocks of eight cells, four lines each.
    ASSERT_EQ(lines.size(), 320320u);
    // The first cell is centred at (75, 42): left, top, right, bottom corners.
    const CPoint2i left(45, 42), top(75, 24), right(105, 42), bottom(75, 59);
    EXPECT_EQ(lines[0].a, left);
    EXPECT_EQ(lines[0].b, top);
    EXPECT_EQ(lines[1].a, top);
    EXPECT_EQ(lines[1].b, right);
    EXPECT_EQ(lines[2].a, right);
    EXPECT_EQ(lines[2].b, bottom);
    EXPECT_EQ(lines[3].a, bottom);
    EXPECT_EQ(lines[3].b, left);
    // The second cell of the block lies three quarters of a cell right and a quarter lower:
    // centred at (120, 50).
    EXPECT_EQ(lines[4].a, CPoint2i(90, 50));
    // The block below the first (same column) starts 69 pixels lower: its first cell at (75, 111).
    EXPECT_EQ(lines[32].b, CPoint2i(75, 93));
    // The last cells reach past the world's far corner.
    EXPECT_GT(lines.back().a.x, 12960);
    EXPECT_GT(lines.back().a.y, 6160);
}

TEST(WorldMapHexGrid, OnlyTheSixtyDegreeGridSixtyWideIsOutlined)
{
    const std::pair<double, double> grids[] = {{0.0, 60.0}, {45.0, 60.0}, {60.0, 50.0}, {60.0, 61.0}};
    for (const auto& [dAngle, dWidth] : grids)
    {
        CHexagon2i grid;
        grid.Init(dAngle, dWidth);
        std::vector<CDDModeWrld::SHexagonLine> lines(3);
        CDDModeWrld::CollectHexagonGridLines(grid, lines);
        EXPECT_TRUE(lines.empty()) << dAngle << " " << dWidth;
    }
}

using WorldMapHexGridScreenTest = WorldMapTest;

TEST_F(WorldMapHexGridScreenTest, TheOverlayLiesOnTheFieldWithIdsOfItsOwnInTheEditionsThatDrawIt)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    // The campaign's land grid is of 60-degree cells 60 wide.
    ASSERT_TRUE(pMap->GetCampaignData()->m_PathMapInfo.GetHexagon().IsActive());
    ASSERT_EQ(pMap->GetCampaignData()->m_PathMapInfo.GetHexagon().GetWidth(), 60.0);
    const CDDScrollScene& scene = *pMap->GetScrollScene();
    auto line = [&scene](int32_t nID) -> const CRenderLine*
    {
        for (const auto& pLine : scene.m_Lines)
            if (pLine->m_nID == nID)
                return pLine.get();
        return nullptr;
    };
    const DWORD dwSaved = g_dwEditionFlags;
    // The edition without an overlay draws none.
    g_dwEditionFlags = (dwSaved & ~(EDITION_FLAG_BEXA | EDITION_FLAG_CIRN)) | EDITION_FLAG_DOLV;
    pMap->DrawHexagonGridOverlay();
    EXPECT_EQ(line(CDDModeWrld::HEXAGON_LINE_FIRST), nullptr);
    g_dwEditionFlags = dwSaved;
    pMap->DrawHexagonGridOverlay();
    const CRenderLine* pFirst = line(CDDModeWrld::HEXAGON_LINE_FIRST);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->m_ptA, CPoint2i(45, 42));
    EXPECT_EQ(pFirst->m_ptB, CPoint2i(75, 24));
    EXPECT_EQ(pFirst->m_dwColour, 0x464646u);
    EXPECT_EQ(pFirst->m_nDepth, 18433);
    EXPECT_NE(pFirst->m_dwFlags & RENDER_FLAG_FIELD, 0u);
    const CRenderLine* pLast = line(CDDModeWrld::HEXAGON_LINE_FIRST + 320319);
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(line(CDDModeWrld::HEXAGON_LINE_FIRST + 320320), nullptr);
}
} // namespace
