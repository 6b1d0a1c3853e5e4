// The hexagon cells of the world map made visible: when the map works on hexagon cells (armies
// step and stop on their centres), thin grey outlines of every cell are laid over the whole world
// once, as lines of the scrolling field, so that the player sees where an army can stand.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "foundation/FlagWords.h"
#include "foundation/Hexagon2i.h"
#include "ui/DDScrollScene.h"
#include "ui/RenderObj.h"
#include "ui/RenderShapes.h"

#include <cmath>

namespace
{
constexpr DWORD HEXAGON_LINE_COLOUR = 0x464646;
constexpr int32_t HEXAGON_LINE_DEPTH = 18433;
// The world the overlay covers.
constexpr double WORLD_WIDTH = 12960.0;
constexpr double WORLD_HEIGHT = 6160.0;
// Only the grid of 60-degree cells 60 wide is drawn.
constexpr double OVERLAY_ANGLE = 60.0;
constexpr double OVERLAY_WIDTH = 60.0;

int32_t Trunc(double d)
{
    return static_cast<int32_t>(d);
}
} // namespace

void CDDModeWrld::CollectHexagonGridLines(const CHexagon2i& grid, std::vector<SHexagonLine>& lines)
{
    lines.clear();
    const double w = grid.GetWidth(), h = grid.GetHeight();
    if (grid.GetCornerAngle() != OVERLAY_ANGLE || w != OVERLAY_WIDTH)
        return;
    // Blocks of eight cells, each block overlapping its neighbours by three quarters of a cell.
    const int32_t nColumns = Trunc(WORLD_WIDTH / (Trunc(2.75 * w) - 0.75 * w)) + 1;
    const int32_t nRows = Trunc(WORLD_HEIGHT / (Trunc(2.75 * h) - 0.75 * h)) + 1;
    lines.reserve(static_cast<size_t>(nColumns + 1) * (nRows + 1) * 8 * 4);
    for (int32_t i = 0; i <= nColumns; ++i)
        for (int32_t j = 0; j <= nRows; ++j)
            for (int32_t k = 0; k < 8; ++k)
            {
                const CPoint2i centre = grid.GetCellCentre(i, j, k);
                const CPoint2i top = grid.GetTopCorner(centre), right = grid.GetRightCorner(centre);
                const CPoint2i bottom = grid.GetBottomCorner(centre), left = grid.GetLeftCorner(centre);
                lines.push_back({left, top});
                lines.push_back({top, right});
                lines.push_back({right, bottom});
                lines.push_back({bottom, left});
            }
}

void CDDModeWrld::DrawHexagonGridOverlay()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData || (g_dwEditionFlags & (EDITION_FLAG_BEXA | EDITION_FLAG_CIRN)) == 0)
        return;
    std::vector<SHexagonLine> lines;
    CollectHexagonGridLines(m_pCampaignData->m_PathMapInfo.GetHexagon(), lines);
    int32_t nID = HEXAGON_LINE_FIRST;
    for (const SHexagonLine& line : lines)
        if (CRenderLine* pLine = pScene->NewRenderLine(nID++, line.a, line.b, HEXAGON_LINE_COLOUR, HEXAGON_LINE_DEPTH))
            pLine->m_dwFlags |= RENDER_FLAG_FIELD;
}
