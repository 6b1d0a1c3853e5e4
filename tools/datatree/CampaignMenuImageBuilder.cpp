// The pictures of the campaign menu and the mission briefing: the three campaign panels (normal,
// highlighted, pressed), the description box under them, the briefing's background with the
// world map drawn from data/wrld/worldmap.txt, and the nations' flags in two sizes (the tiny
// castle flags of the map, three looks each, and the big flag of the nation panel), coloured as
// data/wrld/campaigns.txt colours the nation of each flag number.
#include "BuildContext.h"
#include "Canvas.h"
#include "DialogPictures.h"
#include "EditionPaths.h"
#include "NationFlagColours.h"
#include "PictureFile.h"
#include "Scenery.h"
#include "WorldMapGrid.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Both sizes go only to the briefing background built at the end; the other pictures have their
// own dimensions.
constexpr int CMENU_SCREEN_WIDTH = 1024;
constexpr int CMENU_SCREEN_HEIGHT = 768;
// Three panels of this size fit side by side with gaps of 15 from x 24 and end above the
// description box at y 612.
constexpr int CMENU_PANEL_WIDTH = 315;
// Across, 24 + 3 * 315 + 2 * 15 gives 999, which leaves 25 of the 1024 pixels at the right. A
// change of panel width therefore has to keep the three panels and their gaps within the screen.
constexpr int CMENU_PANEL_HEIGHT = 570;
constexpr int CMENU_DESCRIPTION_WIDTH = 840;
constexpr int CMENU_DESCRIPTION_HEIGHT = 126;
// The briefing's map rectangle and the nation panel beside it.
constexpr int CMENU_MAP_X0 = 15, CMENU_MAP_Y0 = 15, CMENU_MAP_X1 = 620, CMENU_MAP_Y1 = 450;
constexpr int CMENU_PANEL_X0 = 670, CMENU_PANEL_Y0 = 30, CMENU_PANEL_X1 = 1000, CMENU_PANEL_Y1 = 700;
constexpr int CMENU_TINY_WIDTH = 14, CMENU_TINY_HEIGHT = 20;
constexpr int CMENU_BIG_WIDTH = 48, CMENU_BIG_HEIGHT = 56;
constexpr int CMENU_FLAG_COUNT = 18;

// The three panels: a numeral and the colours of their skies.
struct SPanelLook
{
    const char* pNumeral;
    uint32_t top;
    uint32_t bottom;
};
const SPanelLook PANELS[] = {{"I", 0x3A5A7A, 0xC8A060}, {"II", 0x5A3A2A, 0xD07030}, {"III", 0x2A2A4A, 0x8A6AA0}};

// Paints one state of a campaign panel into the cell that starts at x0; state 0 is normal, 1
// highlighted and 2 pressed. The three cells share one canvas, so every horizontal position is an
// offset from x0.
void PaintPanelCell(CCanvas& c, int x0, const SPanelLook& look, int nState)
{
    // The state changes the brightness of the sky, hills, keep and one emblem colour through this
    // factor. The min in lit holds a brightened channel at full strength: 0.9 * 1.25 would be
    // 1.125 and becomes 1.0.
    const float light = nState == 1 ? 1.25f : nState == 2 ? 0.8f : 1.0f;
    auto lit = [light](uint32_t rgb)
    {
        SColor col = DT_Rgb(rgb);
        col.r = std::min(1.0f, col.r * light);
        col.g = std::min(1.0f, col.g * light);
        col.b = std::min(1.0f, col.b * light);
        return col;
    };
    // The two pixel inset on each side leaves a four pixel strip between the bodies of
    // neighbouring cells.
    c.FillRoundRectGradient(x0 + 2, 2, x0 + CMENU_PANEL_WIDTH - 2, CMENU_PANEL_HEIGHT - 2, 12, lit(look.top),
                            lit(look.bottom));
    // Hills and a keep on the horizon.
    const float base = CMENU_PANEL_HEIGHT * 0.62f;
    // The horizon lies at 570 * 0.62, about y 353, and the hills rise up to 80 above it. The
    // polygon closes 14 above the cell's bottom edge, so a strip of the gradient stays visible
    // below.
    c.FillPolygon({{float(x0 + 2), base},
                   {x0 + 80.0f, base - 60},
                   {x0 + 170.0f, base - 20},
                   {x0 + 250.0f, base - 80},
                   {float(x0 + CMENU_PANEL_WIDTH - 2), base - 30},
                   {float(x0 + CMENU_PANEL_WIDTH - 2), float(CMENU_PANEL_HEIGHT - 14)},
                   {float(x0 + 2), float(CMENU_PANEL_HEIGHT - 14)}},
                  lit(0x2A3A1A));
    c.FillRoundRect(x0 + 225, base - 130, x0 + 260, base - 70, 2, lit(0x1A1A1A));
    c.FillRoundRect(x0 + 218, base - 140, x0 + 267, base - 126, 2, lit(0x1A1A1A));
    c.Emblem(x0 + CMENU_PANEL_WIDTH / 2.0f, 150, 110, DT_Rgb(0xE6C878), lit(0x6A1A1A));
    c.DrawTextCentred(DT_Utf16(look.pNumeral), x0 + CMENU_PANEL_WIDTH / 2, 300, DT_TitleStyle(60));
    // The edge comes after the scenery so that nothing paints over it. Only the pressed state
    // passes true and the stronger 0.5.
    c.Bevel(x0 + 2, 2, x0 + CMENU_PANEL_WIDTH - 2, CMENU_PANEL_HEIGHT - 2, 6, nState == 2 ? 0.5f : 0.35f, nState == 2);
    if (nState == 1)
        c.Glow(x0 + CMENU_PANEL_WIDTH / 2.0f, 150, 160, DT_Rgb(0xFFE8A0, 0.35f));
}

// The terrain characters of worldmap.txt; sea and impassable cells stay water.
std::vector<std::string> ReadMapRows(const CBuildContext& context)
{
    // A file that cannot be opened gives no lines and so an empty result; the caller's row count
    // check is what notices it.
    std::ifstream in(context.Source("wrld/worldmap.txt"));
    std::vector<std::string> rows;
    std::string line;
    bool bInMap = false;
    while (std::getline(in, line))
    {
        // Everything up to and including the line that starts with "map " is skipped. After it,
        // lines shorter than MAP_COLUMNS are dropped, so PaintBriefing can index any column of any
        // row without a check of its own.
        if (!bInMap)
            bInMap = line.rfind("map ", 0) == 0;
        else if (static_cast<int>(line.size()) >= MAP_COLUMNS)
            rows.push_back(line);
    }
    return rows;
}

// Characters without a case of their own take the same green as 'r' and '=', so a new terrain
// letter still paints, but cannot be told apart from them.
uint32_t TerrainColour(char c)
{
    switch (c)
    {
    case '~':
        return 0x2A4A6A;
    case 'f':
        return 0x4A6A2A;
    case 'h':
    case 'H':
        return 0x8A7A4A;
    case 'M':
        return 0x6A6A6A;
    case 'd':
        return 0xC8B078;
    case 's':
        return 0x5A6A4A;
    case 'r':
    case '=':
        return 0x8AA060;
    case '#':
        return 0x3A3A3A;
    default:
        return 0x8AA060;
    }
}

// Paints from back to front: landscape, vignette, parchment, map cells, then the panels. The
// parchment reaches 8 pixels past the map on each side and remains as its border.
void PaintBriefing(CCanvas& c, const std::vector<std::string>& rows)
{
    DT_PaintLandscape(c, 0.45f, 0.2f);
    c.Vignette(0.6f);
    DT_PaintParchment(c, CMENU_MAP_X0 - 8, CMENU_MAP_Y0 - 8, CMENU_MAP_X1 + 8, CMENU_MAP_Y1 + 8);
    const int width = CMENU_MAP_X1 - CMENU_MAP_X0, height = CMENU_MAP_Y1 - CMENU_MAP_Y0;
    // The test for empty rows keeps the lookup below from indexing a map that has no rows.
    for (int y = 0; y < height && !rows.empty(); ++y)
        for (int x = 0; x < width; ++x)
        {
            // Each of the 605 by 435 pixels takes the nearest cell by integer division. As y ends
            // at 434, y * rows / 435 stays below the row count, and the column stays below
            // MAP_COLUMNS in the same way. Multiplying before dividing matters, because y / height
            // alone would always be 0.
            const int row = y * static_cast<int>(rows.size()) / height;
            const int column = x * MAP_COLUMNS / width;
            c.Set(CMENU_MAP_X0 + x, CMENU_MAP_Y0 + y, DT_Rgb(TerrainColour(rows[row][column])));
        }
    c.Bevel(CMENU_MAP_X0, CMENU_MAP_Y0, CMENU_MAP_X1, CMENU_MAP_Y1, 3, 0.5f, true);
    DT_PaintPanel(c, CMENU_PANEL_X0, CMENU_PANEL_Y0, CMENU_PANEL_X1, CMENU_PANEL_Y1, 0.85f);
    // The portrait's frame and the strip of the nation's numbers.
    c.FillRoundRect(720, 105, 870, 300, 4, DT_Rgb(0x1A1208, 0.8f));
    c.FillRoundRect(685, 580, 985, 690, 4, DT_Rgb(0x1A1208, 0.6f));
    DT_PaintPanel(c, 30, 520, 300, 650, 0.8f);
}

// Paints one flag, w by h, starting at x0: state 0 is plain, 1 lightens the cloth and 2 gilds the
// pole and adds a ring. Sizes follow w and h so that the tiny and the big flag share this code; in
// a tiny cell the cloth ends at y 20 * 0.6 = 12.
void PaintFlag(CCanvas& c, int x0, int w, int h, uint32_t rgb, int nState)
{
    const SColor pole = DT_Rgb(nState == 2 ? 0xFFE070 : 0x3A2A1A);
    c.Line(x0 + 2.0f, 1.0f, x0 + 2.0f, h - 1.0f, 2.0f, pole);
    SColor cloth = DT_Rgb(rgb);
    if (nState == 1)
        cloth = DT_Mix(cloth, DT_Rgb(0xFFFFFF), 0.35f);
    c.FillPolygon({{x0 + 3.0f, 1.0f},
                   {float(x0 + w - 1), h * 0.15f},
                   {float(x0 + w - 3), h * 0.35f},
                   {float(x0 + w - 1), h * 0.55f},
                   {x0 + 3.0f, h * 0.6f}},
                  cloth);
    if (nState == 2)
        c.Ring(x0 + w / 2.0f, h * 0.3f, w * 0.45f, 1.5f, DT_Rgb(0xFFE070));
}
} // namespace

void DT_BuildCampaignMenuImages(CBuildContext& context)
{
    // Each panel file is a strip of 945 by 570 that holds the three states side by side, starting
    // at x 0, 315 and 630.
    for (int i = 0; i < 3; ++i)
    {
        char name[96];
        std::snprintf(name, sizeof(name), "images\\menu\\Menu_CampaignPopuppanel%d.bmp", i + 1);
        DT_BuildDialogPicture(
            context, DT_EditionPath(name), 3 * CMENU_PANEL_WIDTH, CMENU_PANEL_HEIGHT,
            [i](CCanvas& c)
            {
                for (int nState = 0; nState < 3; ++nState)
                    PaintPanelCell(c, nState * CMENU_PANEL_WIDTH, PANELS[i], nState);
            },
            true);
    }
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\menu\\Menu_DescriptionPopup.BMP"), CMENU_DESCRIPTION_WIDTH,
        CMENU_DESCRIPTION_HEIGHT,
        [](CCanvas& c) { DT_PaintPanel(c, 0, 0, CMENU_DESCRIPTION_WIDTH, CMENU_DESCRIPTION_HEIGHT, 0.9f); }, false);
    const std::vector<std::string> rows = ReadMapRows(context);
    // The count must match exactly, since PaintBriefing stretches whatever rows it gets over the
    // full map height and a missing row would shift the terrain.
    if (rows.size() != static_cast<size_t>(MAP_ROWS))
        context.Fail("the world map's rows for the briefing's map");
    DT_BuildPicture(context, DT_EditionPath("images\\mission\\mission_BkgndAllies.BMP"), CMENU_SCREEN_WIDTH,
                    CMENU_SCREEN_HEIGHT, [&rows](CCanvas& c) { PaintBriefing(c, rows); });
    const std::map<int, int> colours = DT_ReadFlagColours(context);
    for (int nFlag = 0; nFlag < CMENU_FLAG_COUNT; ++nFlag)
    {
        // One colour lookup serves both sizes, so a nation's tiny and big flags always match.
        const uint32_t rgb = DT_FlagRgb(colours, nFlag);
        char name[96];
        // The %.3d pads the number to three digits, so flag 7 becomes NationFlag007Tiny.
        std::snprintf(name, sizeof(name), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3dTiny.bmp", nFlag);
        DT_BuildDialogPicture(
            context, DT_EditionPath(name), 3 * CMENU_TINY_WIDTH, CMENU_TINY_HEIGHT,
            [rgb](CCanvas& c)
            {
                for (int nState = 0; nState < 3; ++nState)
                    PaintFlag(c, nState * CMENU_TINY_WIDTH, CMENU_TINY_WIDTH, CMENU_TINY_HEIGHT, rgb, nState);
            },
            true);
        std::snprintf(name, sizeof(name), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3dBig.bmp", nFlag);
        // The big flag is a single picture in the plain state, not a strip of three.
        DT_BuildDialogPicture(
            context, DT_EditionPath(name), CMENU_BIG_WIDTH, CMENU_BIG_HEIGHT,
            [rgb](CCanvas& c) { PaintFlag(c, 0, CMENU_BIG_WIDTH, CMENU_BIG_HEIGHT, rgb, 0); }, true);
    }
}
