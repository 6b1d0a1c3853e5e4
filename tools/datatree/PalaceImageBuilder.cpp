// The palace's pictures: its background (a parchment hall with the realm's map, the world shrunk
// into the map panel, at the top), the action panel, the tab plates, the Return button, the list's
// arrows, the person rows (normal, lit, chosen), the map's view buttons, the castle flag and army
// icon drawn in the purple the nation colours replace, the castle ring, the information pop-up,
// the marriage page's buttons, the map overlays' toggles, and the strip's palace button of the world map.
#include "BuildContext.h"
#include "DialogPictures.h"
#include "EditionPaths.h"
#include "PictureFile.h"
#include "PurpleShades.h"
#include "WorldMapPainter.h"
#include "WorldMapSource.h"

#include <algorithm>
#include <functional>
#include <string>

namespace
{
constexpr int PALACE_WIDTH = 1024;
constexpr int PALACE_HEIGHT = 768;
// The map panel on the background, and the action panel under it.
constexpr int MAP_LEFT = 172;
constexpr int MAP_TOP = 21;
constexpr int MAP_WIDTH = 680;
constexpr int MAP_HEIGHT = 309;
constexpr int PANEL_WIDTH = 976;
constexpr int PANEL_HEIGHT = 316;
constexpr int ROW_WIDTH = 560;
constexpr int ROW_HEIGHT = 21;
constexpr int FILEID_PALACE_BUTTON = 2867;

const SColor PALACE_HALL_TOP = DT_Rgb(0x3A2A1A);
const SColor PALACE_HALL_BOTTOM = DT_Rgb(0x1A120A);
const SColor PALACE_INK = DT_Rgb(0xF2D88E);

// The world's picture shrunk to the map panel: each pixel the mean of its block (every second
// pixel of it).
void PaintShrunkWorld(CCanvas& c, const SWorldPicture& world)
{
    for (int my = 0; my < MAP_HEIGHT; ++my)
        for (int mx = 0; mx < MAP_WIDTH; ++mx)
        {
            const int x0 = mx * world.nWidth / MAP_WIDTH, x1 = std::max(x0 + 1, (mx + 1) * world.nWidth / MAP_WIDTH);
            const int y0 = my * world.nHeight / MAP_HEIGHT;
            const int y1 = std::max(y0 + 1, (my + 1) * world.nHeight / MAP_HEIGHT);
            uint64_t sum[3] = {0, 0, 0}, n = 0;
            for (int y = y0; y < y1; y += 2)
                for (int x = x0; x < x1; x += 2, ++n)
                {
                    const uint32_t rgb = world.palette[world.pixels[size_t(y) * size_t(world.nWidth) + size_t(x)]];
                    sum[0] += (rgb >> 16) & 0xFF;
                    sum[1] += (rgb >> 8) & 0xFF;
                    sum[2] += rgb & 0xFF;
                }
            n = std::max<uint64_t>(n, 1);
            c.Set(MAP_LEFT + mx, MAP_TOP + my,
                  DT_Rgb(uint32_t(sum[0] / n) << 16 | uint32_t(sum[1] / n) << 8 | uint32_t(sum[2] / n)));
        }
}

void PaintHall(CCanvas& c, const SWorldPicture& world)
{
    c.VerticalGradient(0, 0, PALACE_WIDTH, PALACE_HEIGHT, PALACE_HALL_TOP, PALACE_HALL_BOTTOM);
    c.Grain(0.03f, 90);
    c.Vignette(0.35f);
    // The map's gilt frame, then the map inside it.
    c.FillRoundRect(MAP_LEFT - 8, MAP_TOP - 8, MAP_LEFT + MAP_WIDTH + 8, MAP_TOP + MAP_HEIGHT + 8, 6, DT_DialogGold());
    c.FillRoundRect(MAP_LEFT - 4, MAP_TOP - 4, MAP_LEFT + MAP_WIDTH + 4, MAP_TOP + MAP_HEIGHT + 4, 3, DT_Rgb(0x120C06));
    if (world.nWidth > 0 && world.nHeight > 0)
        PaintShrunkWorld(c, world);
    // The columns of the hall either side of the map, the view buttons' niche on the right.
    for (int x : {40, 110, 900, 970})
        c.FillRoundRectGradient(float(x), 30, float(x + 34), 340, 4, DT_Rgb(0x5A4630), DT_Rgb(0x2A2016));
    c.Emblem(86, 190, 60, DT_DialogGold(), DT_Rgb(0x5A1A1A));
}

void PaintActionPanel(CCanvas& c)
{
    c.FillRoundRect(0, 0, PANEL_WIDTH, PANEL_HEIGHT, 8, DT_DialogGold());
    c.FillRoundRectGradient(3, 3, PANEL_WIDTH - 3, PANEL_HEIGHT - 3, 7, DT_Rgb(0x4A3A28), DT_Rgb(0x241A12));
    // The well of the person list and the one of the players' figures.
    c.FillRoundRect(12, 8, 620, PANEL_HEIGHT - 12, 4, DT_Rgb(0x1C150E));
    c.Bevel(12, 8, 620, PANEL_HEIGHT - 12, 2, 0.4f, true);
    c.FillRoundRect(628, 8, PANEL_WIDTH - 12, 180, 4, DT_Rgb(0x1C150E));
    c.Bevel(628, 8, PANEL_WIDTH - 12, 180, 2, 0.4f, true);
}

// Person rows: plain, under the pointer, chosen.
void PaintRows(CCanvas& c)
{
    const SColor looks[3][2] = {{DT_Rgb(0x2E2418), DT_Rgb(0x241C12)},
                                {DT_Rgb(0x4A3A26), DT_Rgb(0x3A2C1C)},
                                {DT_Rgb(0x8A6A30), DT_Rgb(0x5A4620)}};
    for (int i = 0; i < 3; ++i)
    {
        const float x0 = float(i * ROW_WIDTH);
        c.FillRoundRectGradient(x0, 0, x0 + ROW_WIDTH, ROW_HEIGHT - 1, 0, looks[i][0], looks[i][1]);
        c.Line(x0, ROW_HEIGHT - 0.5f, x0 + ROW_WIDTH, ROW_HEIGHT - 0.5f, 1.0f, DT_Rgb(0x120C08));
    }
}

void Sheet(CBuildContext& context, const std::string& path, int w, int h, uint32_t base, int nCells,
           const std::function<void(CCanvas&, float, float)>& mark = nullptr)
{
    DT_BuildDialogPicture(
        context, path, nCells * w, h,
        [&](CCanvas& c)
        {
            DT_PaintDialogPlates(c, base, nCells);
            for (int i = 0; mark && i < nCells; ++i)
                mark(c, i * w + w / 2.0f, h / 2.0f + (i == nCells - 1 ? 1.0f : 0.0f));
        },
        true);
}

void Arrow(CCanvas& c, float cx, float cy, bool bUp)
{
    const float d = bUp ? -1.0f : 1.0f;
    c.FillPolygon({{cx - 6, cy - d * 4}, {cx, cy + d * 5}, {cx + 6, cy - d * 4}}, PALACE_INK);
}

// A pixel-exact purple shape: the colour conversion turns exactly these shades into the nation's.
void PaintPurpleFlag(CCanvas& c, int x0)
{
    for (int y = 1; y < 15; ++y)
        c.Set(x0 + 2, y, DT_Rgb(PURPLE_DARK));
    for (int y = 1; y < 9; ++y)
        for (int x = 3; x < 14; ++x)
            c.Set(x0 + x, y, DT_Rgb(y < 3 ? PURPLE_LIGHT : PURPLE_MID));
}

void PaintPurpleArmy(CCanvas& c, int x0, bool bChosen)
{
    for (int y = 3; y < 13; ++y)
        for (int x = 3; x < 13; ++x)
        {
            const bool bEdge = x == 3 || x == 12 || y == 3 || y == 12;
            c.Set(x0 + x, y, bEdge ? (bChosen ? DT_Rgb(0xFFFFFF) : DT_Rgb(PURPLE_DARK)) : DT_Rgb(PURPLE_MID));
        }
}

void BuildBackground(CBuildContext& context)
{
    const std::string path = DT_EditionPath("images\\wrld\\dlgPalace_bkgnd.bmp");
    const std::filesystem::path sourcePath = context.Source("wrld/worldmap.txt");
    if (context.IsUpToDate({path}, {sourcePath}))
        return;
    SWorldMapSource source;
    std::string error;
    SWorldPicture world;
    if (DT_ReadWorldMapSource(sourcePath, source, error))
        DT_PaintWorldMap(source, world);
    else
        context.Fail(error);
    CCanvas canvas(PALACE_WIDTH, PALACE_HEIGHT);
    PaintHall(canvas, world);
    DT_SavePicture(context, path, canvas);
}
} // namespace

void DT_BuildPalaceImages(CBuildContext& context)
{
    BuildBackground(context);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgPalace_actionpanel.BMP"), PANEL_WIDTH, PANEL_HEIGHT,
                          PaintActionPanel, false);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\dlgPalace_info_popup.BMP"), 220, 110,
        [](CCanvas& c)
        {
            c.FillRoundRect(0, 0, 220, 110, 6, DT_DialogGold());
            c.FillRoundRectGradient(2, 2, 218, 108, 5, DT_Rgb(0x4A3A28), DT_Rgb(0x241A12));
        },
        false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgPalace_panel_info_slot_medium.BMP"), 3 * ROW_WIDTH,
                          ROW_HEIGHT, PaintRows, false);
    Sheet(context, DT_EditionPath("images\\wrld\\dlgPalace_actionpaneltab.BMP"), 120, 30, 0x6A4A2A, 3);
    Sheet(context, DT_EditionPath("images\\wrld\\palace_return_button.BMP"), 80, 22, 0x7A3020, 3);
    // The advisor's button: a speech bubble.
    Sheet(context, DT_EditionPath("images\\cmn\\advisor_btn.bmp"), 40, 40, 0x5A4630, 3,
          [](CCanvas& c, float cx, float cy)
          {
              c.FillRoundRect(cx - 12, cy - 11, cx + 12, cy + 5, 5, DT_Rgb(0xF2D88E));
              c.FillPolygon({{cx - 6, cy + 4}, {cx - 9, cy + 12}, {cx + 1, cy + 4}}, DT_Rgb(0xF2D88E));
              for (int i = -1; i <= 1; ++i)
                  c.FillCircle(cx + 7.0f * i, cy - 3, 1.8f, DT_Rgb(0x4A3A28));
          });
    // The spreadsheet's column headings, one picture per width.
    for (int nWidth : {120, 100, 90, 80, 70, 60, 50, 48, 40, 34, 30})
        Sheet(context,
              DT_EditionPath(("images\\wrld\\dlgPalace_btn_sheetHeading" + std::to_string(nWidth) + ".bmp").c_str()),
              nWidth, 20, 0x4A3A28, 3);
    // The city table's page tabs: five side by side over the table.
    Sheet(context, DT_EditionPath("images\\wrld\\dlgPalace_btn_cityPage.bmp"), 70, 20, 0x5A4630, 3);
    Sheet(context, DT_EditionPath("images\\wrld\\dlgpalace_btn_uparrow.bmp"), 24, 22, 0x5A4630, 3,
          [](CCanvas& c, float cx, float cy) { Arrow(c, cx, cy, true); });
    Sheet(context, DT_EditionPath("images\\wrld\\dlgpalace_btn_dnarrow.bmp"), 24, 22, 0x5A4630, 3,
          [](CCanvas& c, float cx, float cy) { Arrow(c, cx, cy, false); });
    // The view buttons: the nation (a crown), one city (a tower), the armies (crossed lines).
    Sheet(context, DT_EditionPath("images\\wrld\\dlgPalace_btn_MapViewNation.bmp"), 40, 40, 0x5A4630, 3,
          [](CCanvas& c, float cx, float cy)
          {
              c.FillPolygon({{cx - 10, cy + 6},
                             {cx - 10, cy - 6},
                             {cx - 5, cy},
                             {cx, cy - 9},
                             {cx + 5, cy},
                             {cx + 10, cy - 6},
                             {cx + 10, cy + 6}},
                            PALACE_INK);
          });
    Sheet(context, DT_EditionPath("images\\wrld\\dlgPalace_btn_MapViewCity.bmp"), 40, 40, 0x5A4630, 3,
          [](CCanvas& c, float cx, float cy)
          {
              c.FillRoundRect(cx - 6, cy - 6, cx + 6, cy + 10, 1, PALACE_INK);
              c.FillPolygon({{cx - 9, cy - 5}, {cx, cy - 13}, {cx + 9, cy - 5}}, PALACE_INK);
          });
    Sheet(context, DT_EditionPath("images\\wrld\\dlgPalace_btn_MapViewArmies.bmp"), 40, 40, 0x5A4630, 3,
          [](CCanvas& c, float cx, float cy)
          {
              c.Line(cx - 9, cy - 9, cx + 9, cy + 9, 3.0f, PALACE_INK);
              c.Line(cx + 9, cy - 9, cx - 9, cy + 9, 3.0f, PALACE_INK);
          });
    // The overlay toggles: the lands (a field split into three territories), the treaties (two
    // linked rings).
    Sheet(context, DT_EditionPath("images\\wrld\\dlgPalace_btn_MapViewInfluence.bmp"), 40, 40, 0x5A4630, 3,
          [](CCanvas& c, float cx, float cy)
          {
              c.FillRoundRect(cx - 11, cy - 10, cx + 11, cy + 10, 2, PALACE_INK);
              c.Line(cx - 11, cy - 2, cx + 1, cy - 2, 2.0f, DT_Rgb(0x5A4630));
              c.Line(cx + 1, cy - 10, cx + 1, cy + 10, 2.0f, DT_Rgb(0x5A4630));
              c.Line(cx + 1, cy + 4, cx + 11, cy + 4, 2.0f, DT_Rgb(0x5A4630));
          });
    Sheet(context, DT_EditionPath("images\\wrld\\dlgPalace_btn_MapViewTreaty.bmp"), 40, 40, 0x5A4630, 3,
          [](CCanvas& c, float cx, float cy)
          {
              c.Ring(cx - 5, cy, 7, 2.5f, PALACE_INK);
              c.Ring(cx + 5, cy, 7, 2.5f, PALACE_INK);
          });
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\dlgPalace_icon_CityNationFlagGeneric.bmp"), 16, 16,
        [](CCanvas& c) { PaintPurpleFlag(c, 0); }, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\dlgPalace_btn_ArmySmallGeneric.bmp"), 48, 16,
        [](CCanvas& c)
        {
            for (int i = 0; i < 3; ++i)
                PaintPurpleArmy(c, i * 16, i == 2);
        },
        true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\dlgPalace_icon_CityRing.bmp"), 24, 24,
        [](CCanvas& c)
        {
            c.Ring(12, 12, 10, 2.0f, DT_Rgb(0xFFE070));
            DT_KeyTheEdges(c);
        },
        true);
    Sheet(context, DT_EditionPath("images\\wrld\\dlgPalace_btn_Specialitems.BMP"), 380, 30, 0x4A3A28, 2);
    // The arrows that scroll the diplomacy tab's row of flags.
    for (const bool bLeft : {true, false})
        Sheet(context,
              DT_EditionPath(bLeft ? "images\\wrld\\dlgPalace_btn_flagsleft.bmp"
                                   : "images\\wrld\\dlgPalace_btn_flagsright.bmp"),
              16, 28, 0x5A4630, 3,
              [bLeft](CCanvas& c, float cx, float cy)
              {
                  const float d = bLeft ? -1.0f : 1.0f;
                  c.FillPolygon({{cx - 4 * d, cy - 7}, {cx + 4 * d, cy}, {cx - 4 * d, cy + 7}}, PALACE_INK);
              });
    // The diplomacy tab's messenger panel: the flags along its top, the actions in its well.
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\dlgPalace_panel_messenger.BMP"), 396, 300,
        [](CCanvas& c)
        {
            c.FillRoundRect(0, 0, 396, 300, 6, DT_DialogGold());
            c.FillRoundRectGradient(2, 2, 394, 298, 5, DT_Rgb(0x4A3A28), DT_Rgb(0x241A12));
            c.FillRoundRect(8, 150, 388, 292, 4, DT_Rgb(0x1C150E));
            c.Bevel(8, 150, 388, 292, 2, 0.4f, true);
        },
        false);
    // The marriage page's information box: the suitor's portrait and figures, the candidate's.
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\dlgpalace_marriage_info_box.BMP"), 380, 86,
        [](CCanvas& c)
        {
            c.FillRoundRect(0, 0, 380, 86, 5, DT_DialogGold());
            c.FillRoundRectGradient(2, 2, 378, 84, 4, DT_Rgb(0x3A2C1E), DT_Rgb(0x1E160E));
            c.Line(188, 8, 188, 78, 1.5f, DT_Rgb(0x6A5030));
        },
        false);
    // The marriage page's couple panel, under the candidates.
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\dlgPalace_panel_couple.bmp"), 336, 118,
        [](CCanvas& c)
        {
            c.FillRoundRect(0, 0, 336, 118, 5, DT_DialogGold());
            c.FillRoundRectGradient(2, 2, 334, 116, 4, DT_Rgb(0x3A2C1E), DT_Rgb(0x1E160E));
            c.Line(164, 10, 164, 80, 1.5f, DT_Rgb(0x6A5030));
        },
        false);
    // The strip's palace button: a palace's front with its dome.
    Sheet(context, DT_FilePath(FILEID_PALACE_BUTTON), 40, 40, 0x5A4630, 3,
          [](CCanvas& c, float cx, float cy)
          {
              c.FillRoundRect(cx - 11, cy - 1, cx + 11, cy + 11, 1, PALACE_INK);
              c.FillCircle(cx, cy - 3, 7, PALACE_INK);
              c.FillRoundRect(cx - 1, cy - 14, cx + 1, cy - 8, 0, PALACE_INK);
          });
}
