// The world map's panels and buttons: the status area that names the selected castle, the castle's
// management panel that slides up over the map (its figures, its policy, the plots around the keep
// where buildings stand, the list of buildings), the plots and the buildings' symbols, the build,
// demolish and policy buttons, the castle buttons, the zoom, end-turn and home buttons beside the
// mini-map and the cover that dims the mini-map while a panel is up. Button sheets hold three
// looks side by side: normal, lit under the pointer, pressed.
#include "BuildContext.h"
#include "DialogPictures.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "Scenery.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
constexpr int PANEL_WIDTH = 612;
constexpr int STATUS_AREA_HEIGHT = 177;
constexpr int PANEL_FRAME_HEIGHT = 440;
constexpr int SLOT_WIDTH = 36;
constexpr int SLOT_HEIGHT = 22;
constexpr int SYMBOL_WIDTH = 30;
constexpr int SYMBOL_HEIGHT = 18;
// The keep at the middle of the plots, as the panel's plots are laid around it.
constexpr float KEEP_X = 209.0f;
constexpr float KEEP_Y = 245.0f;

const SColor PARCHMENT_TOP = DT_Rgb(0x4A3A28);
const SColor PARCHMENT_BOTTOM = DT_Rgb(0x241A12);

void PaintPanel(CCanvas& c, int nHeight)
{
    c.FillRoundRect(1, 1, PANEL_WIDTH - 1, float(nHeight), 10, DT_DialogGold());
    c.FillRoundRectGradient(3, 3, PANEL_WIDTH - 3, float(nHeight), 9, PARCHMENT_TOP, PARCHMENT_BOTTOM);
}

// A sunken well for a part of the panel.
void Well(CCanvas& c, int x0, int y0, int x1, int y1)
{
    c.FillRoundRect(float(x0), float(y0), float(x1), float(y1), 4, DT_Rgb(0x1C150E));
    c.Bevel(x0, y0, x1, y1, 2, 0.4f, true);
}

void PaintStatusArea(CCanvas& c)
{
    PaintPanel(c, STATUS_AREA_HEIGHT);
    c.Line(20, 46, PANEL_WIDTH - 20, 46, 1.5f, DT_DialogGold());
    Well(c, 16, 49, 296, 148);
    Well(c, 302, 49, PANEL_WIDTH - 16, 148);
}

// The status area dressed in a castle's colours (the editions that give each great castle a frame
// of its own): the plain area with a coloured band along its top and corner studs.
void PaintCastleStatusArea(CCanvas& c, uint32_t band)
{
    PaintStatusArea(c);
    c.FillRoundRect(14, 5, PANEL_WIDTH - 14, 13, 3, DT_Rgb(band));
    for (float x : {22.0f, float(PANEL_WIDTH - 22)})
        c.FillCircle(x, 28, 5, DT_Rgb(band));
}

struct SCastleFrame
{
    const char* pName;
    uint32_t band;
};
const SCastleFrame CASTLE_FRAMES[] = {{"Pormelvin", 0x8A2A20}, {"Pharrest", 0x2A4A8A}, {"Belkstrom", 0x3A6A2A},
                                      {"Draveln", 0x6A3A7A},   {"Brelvosk", 0x9A7A20}, {"Genetic1", 0x5A4630},
                                      {"Genetic2", 0x3A3A3A}};

void BuildCastleStatusFrames(CBuildContext& context)
{
    // The edition of the clans keeps its pictures at the tree's root.
    for (const char* pRoot : {"Yarv\\", ""})
        for (const SCastleFrame& frame : CASTLE_FRAMES)
        {
            const std::string path =
                std::string(pRoot) + "images\\wrld\\wrld_icon_CityStatusAreaFrame_" + frame.pName + ".BMP";
            DT_BuildDialogPicture(
                context, path, PANEL_WIDTH, STATUS_AREA_HEIGHT,
                [&](CCanvas& c) { PaintCastleStatusArea(c, frame.band); }, true);
        }
}

// The green ground around the keep where the castle's buildings stand.
void PaintGrounds(CCanvas& c)
{
    c.FillRoundRect(28, 178, 392, 336, 10, DT_Rgb(0x3A5A2A));
    c.FillRoundRectGradient(31, 181, 389, 333, 8, DT_Rgb(0x5C7E3C), DT_Rgb(0x3E5C28));
    c.Bevel(28, 178, 392, 336, 2, 0.4f, true);
    // The keep: a stone tower with a red roof.
    const SColor stone = DT_Rgb(0xB0A890), dark = DT_Rgb(0x6A6050);
    c.FillRoundRect(KEEP_X - 14, KEEP_Y - 8, KEEP_X + 14, KEEP_Y + 11, 1, dark);
    c.FillRoundRect(KEEP_X - 12, KEEP_Y - 7, KEEP_X + 12, KEEP_Y + 10, 1, stone);
    c.FillPolygon({{KEEP_X - 16, KEEP_Y - 7}, {KEEP_X, KEEP_Y - 20}, {KEEP_X + 16, KEEP_Y - 7}}, DT_Rgb(0x8A3A2A));
    c.FillRoundRect(KEEP_X - 3, KEEP_Y + 2, KEEP_X + 3, KEEP_Y + 10, 2, DT_Rgb(0x2A1E14));
}

// The selected army's panel: the commander's portrait on the left, the figures in the middle, the
// army's orders on the right and the officers' row along the foot.
void PaintArmyInterface(CCanvas& c)
{
    PaintPanel(c, STATUS_AREA_HEIGHT);
    Well(c, 22, 21, 114, 120);
    Well(c, 120, 21, 381, 124);
    Well(c, 384, 21, PANEL_WIDTH - 16, 124);
    Well(c, 146, 125, 560, 162);
}

void PaintManagementFrame(CCanvas& c)
{
    PaintPanel(c, PANEL_FRAME_HEIGHT);
    Well(c, 16, 8, PANEL_WIDTH - 16, 113);
    Well(c, 16, 116, PANEL_WIDTH - 16, 164);
    PaintGrounds(c);
    Well(c, 398, 206, PANEL_WIDTH - 12, 370);
    // The policy row under the grounds.
    Well(c, 16, 394, 448, 428);
}

// The plots in their six looks: free, free under the pointer, free and chosen; built, built under
// the pointer, built and chosen.
void PaintSlots(CCanvas& c)
{
    for (int i = 0; i < 6; ++i)
    {
        const float x0 = float(i * SLOT_WIDTH);
        const bool bBuilt = i >= 3;
        const int nLook = i % 3;
        const SColor rim = nLook == 2 ? DT_Rgb(0xFFD860) : nLook == 1 ? DT_Rgb(0xF0E8C8) : DT_Rgb(0x2A2016);
        // The plots lie on the grounds: their corners show the grass.
        c.FillRoundRect(x0, 0, x0 + SLOT_WIDTH, SLOT_HEIGHT, 0, DT_Rgb(0x4D6D32));
        SColor ground = bBuilt ? DT_Rgb(0x8A6A44) : DT_Rgb(0x7A8E4A);
        if (nLook == 1)
            ground = DT_Mix(ground, DT_Rgb(0xFFFFFF), 0.25f);
        c.FillRoundRect(x0 + 1, 1, x0 + SLOT_WIDTH - 1, SLOT_HEIGHT - 1, 4, rim);
        c.FillRoundRect(x0 + 3, 3, x0 + SLOT_WIDTH - 3, SLOT_HEIGHT - 3, 3, ground);
        if (!bBuilt)
        {
            // Stakes at the corners of a free plot.
            for (float dx : {6.0f, SLOT_WIDTH - 8.0f})
                for (float dy : {5.0f, SLOT_HEIGHT - 7.0f})
                    c.FillRoundRect(x0 + dx, dy, x0 + dx + 2, dy + 2, 0, DT_Rgb(0x4A3420));
        }
    }
}

// One building's symbol in its three looks: being built (pale, with scaffolding), standing,
// damaged (dark). The map's second look of a building is the same building weathered, in warmer
// colours, so that neighbouring castles' buildings of a kind do not all look alike.
void PaintSymbol(CCanvas& c, const std::function<void(CCanvas&, float, const SColor&)>& draw, bool bWeathered)
{
    for (int i = 0; i < 3; ++i)
    {
        const float x0 = float(i * SYMBOL_WIDTH);
        SColor tint = i == 0 ? DT_Rgb(0xC8C0B0) : i == 1 ? DT_Rgb(0xFFFFFF) : DT_Rgb(0x605040);
        if (bWeathered)
            tint = {tint.r, tint.g * 0.86f, tint.b * 0.7f, 1.0f};
        draw(c, x0, tint);
        if (i == 0)
            for (float dx : {5.0f, 15.0f, 25.0f})
                c.Line(x0 + dx, 2, x0 + dx, SYMBOL_HEIGHT - 2, 1.0f, DT_Rgb(0x6A4420));
    }
    DT_KeyTheEdges(c);
}

SColor Tinted(uint32_t rgb, const SColor& tint)
{
    const SColor c = DT_Rgb(rgb);
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, 1.0f};
}

void House(CCanvas& c, float x0, const SColor& tint, uint32_t wall, uint32_t roof)
{
    c.FillRoundRect(x0 + 7, 8, x0 + 23, 17, 0, Tinted(wall, tint));
    c.FillPolygon({{x0 + 5, 9}, {x0 + 15, 1}, {x0 + 25, 9}}, Tinted(roof, tint));
    c.FillRoundRect(x0 + 13, 11, x0 + 17, 17, 0, Tinted(0x2A1E14, tint));
}

struct SBuildingPicture
{
    const char* pPath;
    std::function<void(CCanvas&, float, const SColor&)> draw;
};

std::vector<SBuildingPicture> BuildingPictures()
{
    return {
        {"images\\wrld\\wrld_icon_develop_barrack.BMP",
         [](CCanvas& c, float x0, const SColor& t)
         {
             House(c, x0, t, 0xB09070, 0x8A3A2A);
             c.Line(x0 + 26, 2, x0 + 26, 17, 1.5f, Tinted(0x4A3420, t));
             c.FillPolygon({{x0 + 26, 2}, {x0 + 29, 4}, {x0 + 26, 6}}, Tinted(0xD03020, t));
         }},
        {"images\\wrld\\wrld_icon_develop_blacksmith.BMP",
         [](CCanvas& c, float x0, const SColor& t)
         {
             c.FillPolygon({{x0 + 6, 6}, {x0 + 24, 6}, {x0 + 20, 10}, {x0 + 10, 10}}, Tinted(0x50505A, t));
             c.FillRoundRect(x0 + 12, 10, x0 + 18, 15, 0, Tinted(0x50505A, t));
             c.FillRoundRect(x0 + 8, 15, x0 + 22, 17, 0, Tinted(0x3A3A40, t));
             c.Glow(x0 + 15, 5, 5, Tinted(0xFF8020, t));
         }},
        {"images\\wrld\\wrld_icon_develop_center.BMP",
         [](CCanvas& c, float x0, const SColor& t)
         {
             c.FillRoundRect(x0 + 7, 3, x0 + 23, 16, 2, Tinted(0xE8DCB0, t));
             for (float y : {6.0f, 9.0f, 12.0f})
                 c.Line(x0 + 10, y, x0 + 20, y, 1.0f, Tinted(0x5A4630, t));
             c.FillRoundRect(x0 + 5, 2, x0 + 8, 17, 1, Tinted(0x8A6A44, t));
             c.FillRoundRect(x0 + 22, 2, x0 + 25, 17, 1, Tinted(0x8A6A44, t));
         }},
        {"images\\wrld\\wrld_icon_develop_farm.BMP",
         [](CCanvas& c, float x0, const SColor& t)
         {
             c.FillRoundRect(x0 + 3, 9, x0 + 27, 17, 1, Tinted(0x7A5A30, t));
             for (float x = 5; x < 26; x += 4)
                 c.Line(x0 + x, 16, x0 + x, 4, 1.5f, Tinted(0xE0C040, t));
         }},
        {"images\\wrld\\wrld_icon_develop_hotel.BMP",
         [](CCanvas& c, float x0, const SColor& t)
         {
             House(c, x0, t, 0xD8C8A0, 0x3A5A8A);
             c.FillRoundRect(x0 + 9, 10, x0 + 12, 13, 0, Tinted(0xFFE080, t));
             c.FillRoundRect(x0 + 18, 10, x0 + 21, 13, 0, Tinted(0xFFE080, t));
         }},
        {"images\\wrld\\wrld_icon_develop_lumbermill.BMP",
         [](CCanvas& c, float x0, const SColor& t)
         {
             for (float y : {15.0f, 11.0f, 7.0f})
             {
                 c.FillRoundRect(x0 + 5, y - 3, x0 + 25, y + 1, 2, Tinted(0x8A5A2A, t));
                 c.FillCircle(x0 + 25, y - 1, 2, Tinted(0xD0A060, t));
             }
         }},
        {"images\\wrld\\wrld_icon_develop_market.BMP",
         [](CCanvas& c, float x0, const SColor& t)
         {
             c.FillRoundRect(x0 + 6, 9, x0 + 24, 17, 0, Tinted(0x8A6A44, t));
             for (int i = 0; i < 4; ++i)
                 c.FillPolygon({{x0 + 4 + i * 5.5f, 9},
                                {x0 + 6 + i * 5.5f, 3},
                                {x0 + 10 + i * 5.5f, 3},
                                {x0 + 9.5f + i * 5.5f, 9}},
                               Tinted(i % 2 ? 0xF0F0F0 : 0xC03030, t));
             c.FillCircle(x0 + 15, 14, 2, Tinted(0xE0B040, t));
         }},
        {"images\\wrld\\Wrld_icon_develop_stable.BMP",
         [](CCanvas& c, float x0, const SColor& t)
         {
             c.Ring(x0 + 15, 10, 6, 3, Tinted(0x9090A0, t));
             c.FillRoundRect(x0 + 8, 12, x0 + 22, 18, 0, Tinted(0x4A3A28, t));
             c.FillRoundRect(x0 + 9, 13, x0 + 11, 16, 0, Tinted(0x9090A0, t));
             c.FillRoundRect(x0 + 19, 13, x0 + 21, 16, 0, Tinted(0x9090A0, t));
         }},
    };
}

// The map's marks of a gate (a stone arch with its wooden door across the road) and of a village
// (three cottages round a well), small enough to sit between the towns.
constexpr int TERRITORY_MARK_WIDTH = 28;
constexpr int TERRITORY_MARK_HEIGHT = 24;

void PaintGateMark(CCanvas& c)
{
    const SColor stone = DT_Rgb(0x9A9080), dark = DT_Rgb(0x5A5248);
    c.FillRoundRect(3, 5, 11, 23, 1, stone);
    c.FillRoundRect(17, 5, 25, 23, 1, stone);
    c.FillRoundRect(2, 2, 26, 8, 1, dark);
    for (float x : {3.0f, 9.0f, 15.0f, 21.0f})
        c.FillRoundRect(x, 0, x + 4, 3, 0, dark);
    c.FillRoundRect(11, 10, 17, 23, 0, DT_Rgb(0x7A4A22));
    c.Line(11, 15, 17, 15, 1.0f, DT_Rgb(0x3A2210));
    DT_KeyTheEdges(c);
}

// A grey boulder with a lighter top and a dark foot, set across the road.
constexpr int STONE_MARK_SIZE = 22;

void PaintStoneMark(CCanvas& c)
{
    c.FillCircle(11, 13, 9, DT_Rgb(0x5A5650));
    c.FillCircle(10, 11, 7, DT_Rgb(0x8A867C));
    c.FillCircle(8, 9, 3, DT_Rgb(0xB0ACA0));
    c.Line(5, 20, 17, 20, 1.5f, DT_Rgb(0x3A3630));
    DT_KeyTheEdges(c);
}

void PaintVillageMark(CCanvas& c)
{
    const SColor tint = DT_Rgb(0xFFFFFF);
    House(c, -5, tint, 0xC8B890, 0x9A4A2A);
    House(c, 8, tint, 0xB8A880, 0x6A5A3A);
    c.FillCircle(14, 20, 3, DT_Rgb(0x5A6A8A));
    c.Ring(14, 20, 3, 1, DT_Rgb(0x8A8070));
    DT_KeyTheEdges(c);
}

// A sheet of three plates with an arrow or mark drawn on each.
void PaintMarkedButtons(CCanvas& c, uint32_t base, const std::function<void(CCanvas&, float, float, float)>& mark)
{
    DT_PaintDialogPlates(c, base, 3);
    const float w = float(c.Width() / 3), h = float(c.Height());
    for (int i = 0; i < 3; ++i)
        mark(c, i * w + w / 2, h / 2 + (i == 2 ? 1.0f : 0.0f), h);
}

void Arrow(CCanvas& c, float cx, float cy, float size, bool bRight, const SColor& colour)
{
    const float d = bRight ? 1.0f : -1.0f;
    c.FillPolygon({{cx - d * size * 0.4f, cy - size * 0.45f},
                   {cx + d * size * 0.5f, cy},
                   {cx - d * size * 0.4f, cy + size * 0.45f}},
                  colour);
}

void BuildButtons(CBuildContext& context)
{
    const SColor ink = DT_Rgb(0xF2D88E);
    auto sheet = [&](const std::string& path, int w, int h, uint32_t base,
                     const std::function<void(CCanvas&, float, float, float)>& mark)
    {
        DT_BuildDialogPicture(
            context, path, 3 * w, h, [&](CCanvas& c) { PaintMarkedButtons(c, base, mark); }, true);
    };
    auto none = [](CCanvas&, float, float, float) {};
    sheet(DT_EditionPath("images\\wrld\\wrld_btn_CityPanelOpen.bmp"), 34, 22, 0x6A5030,
          [&](CCanvas& c, float cx, float cy, float) {
              c.FillPolygon({{cx - 7, cy + 4}, {cx, cy - 5}, {cx + 7, cy + 4}}, ink);
          });
    sheet(DT_EditionPath("images\\wrld\\wrld_btn_CityPanelClose.bmp"), 34, 22, 0x6A5030,
          [&](CCanvas& c, float cx, float cy, float) {
              c.FillPolygon({{cx - 7, cy - 4}, {cx, cy + 5}, {cx + 7, cy - 4}}, ink);
          });
    sheet(DT_EditionPath("images\\wrld\\wrld_btn_PrevCastle.bmp"), 24, 22, 0x6A5030,
          [&](CCanvas& c, float cx, float cy, float h) { Arrow(c, cx, cy, h * 0.55f, false, ink); });
    sheet(DT_EditionPath("images\\wrld\\wrld_btn_NextCastle.bmp"), 24, 22, 0x6A5030,
          [&](CCanvas& c, float cx, float cy, float h) { Arrow(c, cx, cy, h * 0.55f, true, ink); });
    // The castle raises an army of its own choosing: a banner on its pole.
    sheet(DT_EditionPath("images\\wrld\\wrld_btn_Auto_Army_Create.BMP"), 34, 22, 0x6A5030,
          [&](CCanvas& c, float cx, float cy, float)
          {
              c.Line(cx - 6, cy - 8, cx - 6, cy + 8, 1.5f, ink);
              c.FillPolygon({{cx - 5, cy - 8}, {cx + 8, cy - 4}, {cx - 5, cy}}, DT_Rgb(0xC03020));
          });
    // The army info panel's officer row turns by these, standing either side of it.
    sheet(DT_EditionPath("images\\wrld\\wrld_btn_ArmyMenu_prev.bmp"), 20, 32, 0x6A5030,
          [&](CCanvas& c, float cx, float cy, float) { Arrow(c, cx, cy, 14, false, ink); });
    sheet(DT_EditionPath("images\\wrld\\wrld_btn_ArmyMenu_next.bmp"), 20, 32, 0x6A5030,
          [&](CCanvas& c, float cx, float cy, float) { Arrow(c, cx, cy, 14, true, ink); });
    sheet(DT_EditionPath("images\\wrld\\wrld_btn_CityBuild.bmp"), 44, 18, 0x4A6A30, none);
    sheet(DT_EditionPath("images\\wrld\\wrld_btn_CityDestroy.bmp"), 120, 22, 0x7A3020, none);
    sheet(DT_EditionPath("images\\wrld\\wrld_btn_CityPolicy.bmp"), 110, 22, 0x5A4A30, none);
    // The zoom buttons: most, in, normal, out, least.
    const char* const zoomMarks = "M+N-m";
    for (int i = 0; i < 5; ++i)
    {
        const char mark = zoomMarks[i];
        sheet(DT_FilePath(2871 + i), 28, 28, 0x5A4630,
              [&, mark](CCanvas& c, float cx, float cy, float)
              {
                  c.Line(cx - 7, cy, cx + 7, cy, 2.5f, ink);
                  if (mark == '+' || mark == 'M')
                      c.Line(cx, cy - 7, cx, cy + 7, 2.5f, ink);
                  if (mark == 'M' || mark == 'm')
                      c.Ring(cx, cy, 10, 1.5f, ink);
                  if (mark == 'N')
                      c.FillCircle(cx, cy, 3, ink);
              });
    }
    // End of turn: an hourglass; home: the keep.
    sheet(DT_FilePath(2865), 66, 40, 0x7A5A2A,
          [&](CCanvas& c, float cx, float cy, float)
          {
              c.FillPolygon({{cx - 9, cy - 13}, {cx + 9, cy - 13}, {cx, cy}}, ink);
              c.FillPolygon({{cx, cy}, {cx - 9, cy + 13}, {cx + 9, cy + 13}}, ink);
          });
    sheet(DT_FilePath(10241), 40, 40, 0x5A4630,
          [&](CCanvas& c, float cx, float cy, float)
          {
              c.FillRoundRect(cx - 8, cy - 3, cx + 8, cy + 11, 1, ink);
              c.FillPolygon({{cx - 11, cy - 2}, {cx, cy - 13}, {cx + 11, cy - 2}}, ink);
          });
}

// The castle panel's row of develop buttons: one plate a building kind in three looks (normal,
// pointed at, pressed) bearing that building's symbol, and the demolition's plate with a red cross.
constexpr int DEVELOP_BUTTON_WIDTH = 34;
constexpr int DEVELOP_BUTTON_HEIGHT = 20;

void BuildDevelopButtons(CBuildContext& context)
{
    const char* const kinds[] = {"barrack", "blacksmith", "research", "farm",
                                 "hotel",   "lumbermill", "market",   "stable"};
    const std::vector<SBuildingPicture> pictures = BuildingPictures();
    for (size_t k = 0; k < pictures.size() && k < std::size(kinds); ++k)
    {
        const std::string path = std::string("images\\wrld\\wrld_btn_develop_") + kinds[k] + ".BMP";
        DT_BuildDialogPicture(
            context, DT_EditionPath(path.c_str()), 3 * DEVELOP_BUTTON_WIDTH, DEVELOP_BUTTON_HEIGHT,
            [&](CCanvas& c)
            {
                DT_PaintDialogPlates(c, 0x4A6A30, 3);
                for (int i = 0; i < 3; ++i)
                    pictures[k].draw(c, float(i * DEVELOP_BUTTON_WIDTH + 2), DT_Rgb(i == 1 ? 0xFFFFFF : 0xD8D0C0));
            },
            true);
    }
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\wrld_btn_develop_destroy.BMP"), 3 * DEVELOP_BUTTON_WIDTH,
        DEVELOP_BUTTON_HEIGHT,
        [](CCanvas& c)
        {
            DT_PaintDialogPlates(c, 0x7A3020, 3);
            for (int i = 0; i < 3; ++i)
            {
                const float cx = i * DEVELOP_BUTTON_WIDTH + DEVELOP_BUTTON_WIDTH / 2.0f;
                const float cy = DEVELOP_BUTTON_HEIGHT / 2.0f;
                c.Line(cx - 6, cy - 6, cx + 6, cy + 6, 2.5f, DT_Rgb(0xF0D0C0));
                c.Line(cx - 6, cy + 6, cx + 6, cy - 6, 2.5f, DT_Rgb(0xF0D0C0));
            }
        },
        true);
}
} // namespace

void DT_BuildWorldMapPanels(CBuildContext& context)
{
    BuildDevelopButtons(context);
    const std::string statusArea = DT_FilePath(2843);
    if (statusArea.empty())
        return context.Fail("the status area has no file name");
    DT_BuildDialogPicture(context, statusArea, PANEL_WIDTH, STATUS_AREA_HEIGHT, PaintStatusArea, true);
    BuildCastleStatusFrames(context);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_icon_armyinterface1.bmp"), PANEL_WIDTH,
                          STATUS_AREA_HEIGHT, PaintArmyInterface, true);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_icon_CityStatusAreaFrame_citymanagement.bmp"),
                          PANEL_WIDTH, PANEL_FRAME_HEIGHT, PaintManagementFrame, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\cmn\\cmn_textsprite.bmp"), 100, 18,
        [](CCanvas& c) { c.FillRoundRect(0, 0, 100, 18, 0, DT_Rgb(0x2A2016)); }, false);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\cmn\\cmn_textsprite_sml.bmp"), 60, 18,
        [](CCanvas& c) { c.FillRoundRect(0, 0, 60, 18, 0, DT_Rgb(0x2A2016)); }, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_icon_develop_facilities.BMP"), 6 * SLOT_WIDTH,
                          SLOT_HEIGHT, PaintSlots, false);
    for (const SBuildingPicture& picture : BuildingPictures())
    {
        const std::string path = picture.pPath;
        DT_BuildDialogPicture(
            context, DT_EditionPath(path.c_str()), 3 * SYMBOL_WIDTH, SYMBOL_HEIGHT,
            [&](CCanvas& c) { PaintSymbol(c, picture.draw, false); }, true);
        // Research has one look only.
        if (path.find("_center.") != std::string::npos)
            continue;
        const std::string second = path.substr(0, path.size() - 4) + "2.BMP";
        DT_BuildDialogPicture(
            context, DT_EditionPath(second.c_str()), 3 * SYMBOL_WIDTH, SYMBOL_HEIGHT,
            [&](CCanvas& c) { PaintSymbol(c, picture.draw, true); }, true);
    }
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_icon_stone.BMP"), STONE_MARK_SIZE,
                          STONE_MARK_SIZE, PaintStoneMark, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\wrld_icon_CityBuildingHighlight.bmp"), 200, 19,
        [](CCanvas& c)
        {
            c.FillRoundRect(1, 1, 199, 18, 4, DT_Rgb(0xC8A050));
            c.FillRoundRectGradient(2, 2, 198, 17, 3, DT_Rgb(0x7A6030), DT_Rgb(0x4A3A20));
        },
        true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\wrld_interface_mini_map_section_cover.bmp"), 400, 191,
        [](CCanvas& c)
        {
            // The mini-map tab's shape; its corners are the key colour.
            c.FillRoundRect(1, 1, 400, 191, 12, DT_Rgb(0x100C08));
            DT_KeyTheEdges(c);
        },
        true);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_icon_gate.BMP"), TERRITORY_MARK_WIDTH,
                          TERRITORY_MARK_HEIGHT, PaintGateMark, true);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_icon_village.BMP"), TERRITORY_MARK_WIDTH,
                          TERRITORY_MARK_HEIGHT, PaintVillageMark, true);
    BuildButtons(context);
}
