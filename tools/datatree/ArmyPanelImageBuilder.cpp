// The pictures of the world map's army panel: its frame over the map, the tab plates and the page
// under them, the column headers, the person rows (normal, lit, chosen), the command and
// unit-type buttons, the list's arrows, the sliders' bars and knobs, the castle panel's army
// button, the persons' status marks and a blank cell that only carries text. Button sheets hold three looks side by
// side: normal, lit under the pointer, pressed.
#include "BuildContext.h"
#include "DialogPictures.h"
#include "EditionPaths.h"

#include <functional>
#include <string>

namespace
{
constexpr int FRAME_WIDTH = 1010;
constexpr int FRAME_HEIGHT = 478;
// The page holds the table's headers side by side, three pixels in from either edge.
constexpr int PAGE_WIDTH = 565;
constexpr int PAGE_HEIGHT = 258;
constexpr int ROW_WIDTH = 565;
constexpr int ROW_HEIGHT = 19;
constexpr int UNIT_PANEL_WIDTH = 590;
constexpr int UNIT_PANEL_HEIGHT = 120;
// A unit-type button: a picture of the troops in three looks side by side.
constexpr int UNIT_BUTTON_WIDTH = 58;
constexpr int UNIT_BUTTON_HEIGHT = 30;
constexpr int HEADER_HEIGHT = 20;

const SColor PARCHMENT_TOP = DT_Rgb(0x4A3A28);
const SColor PARCHMENT_BOTTOM = DT_Rgb(0x241A12);

void Well(CCanvas& c, int x0, int y0, int x1, int y1)
{
    c.FillRoundRect(float(x0), float(y0), float(x1), float(y1), 4, DT_Rgb(0x1C150E));
    c.Bevel(x0, y0, x1, y1, 2, 0.4f, true);
}

void PaintFrame(CCanvas& c)
{
    c.FillRoundRect(1, 1, FRAME_WIDTH - 1, FRAME_HEIGHT - 1, 10, DT_DialogGold());
    c.FillRoundRectGradient(3, 3, FRAME_WIDTH - 3, FRAME_HEIGHT - 3, 9, PARCHMENT_TOP, PARCHMENT_BOTTOM);
    // The officers' line under the table and the army's supplies right of the unit-type panel.
    Well(c, 12, 294, FRAME_WIDTH - 76, 342);
    Well(c, 608, 378, FRAME_WIDTH - 6, 406);
    DT_KeyTheEdges(c);
}

void PaintPage(CCanvas& c)
{
    c.FillRoundRect(0, 0, PAGE_WIDTH, PAGE_HEIGHT, 3, DT_Rgb(0x1C150E));
    c.Bevel(0, 0, PAGE_WIDTH, PAGE_HEIGHT, 2, 0.4f, true);
}

// The three looks of a person's row: plain, under the pointer, chosen as an officer.
void PaintRows(CCanvas& c)
{
    const SColor looks[3][2] = {{DT_Rgb(0x2E2418), DT_Rgb(0x241C12)},
                                {DT_Rgb(0x4A3A26), DT_Rgb(0x3A2C1C)},
                                {DT_Rgb(0x7A6030), DT_Rgb(0x5A4620)}};
    for (int i = 0; i < 3; ++i)
    {
        const float x0 = float(i * ROW_WIDTH);
        c.FillRoundRectGradient(x0, 0, x0 + ROW_WIDTH, ROW_HEIGHT - 1, 0, looks[i][0], looks[i][1]);
        c.Line(x0, ROW_HEIGHT - 0.5f, x0 + ROW_WIDTH, ROW_HEIGHT - 0.5f, 1.0f, DT_Rgb(0x120C08));
    }
}

void Sheet(CBuildContext& context, const std::string& path, int w, int h, uint32_t base,
           const std::function<void(CCanvas&, float, float)>& mark = nullptr)
{
    DT_BuildDialogPicture(
        context, path, 3 * w, h,
        [&](CCanvas& c)
        {
            DT_PaintDialogPlates(c, base, 3);
            for (int i = 0; mark && i < 3; ++i)
                mark(c, i * w + w / 2.0f, h / 2.0f + (i == 2 ? 1.0f : 0.0f));
        },
        true);
}

// What a unit-type button shows: a spear, a sword over a shield, a horseshoe, a bow, a musket.
void PaintUnitGlyph(CCanvas& c, const std::string& kind, float cx, float cy)
{
    const SColor light = DT_Rgb(0xF2D88E);
    if (kind == "spearman")
    {
        c.Line(cx - 12, cy + 9, cx + 12, cy - 9, 2, light);
        c.FillPolygon({{cx + 13, cy - 10}, {cx + 6, cy - 8}, {cx + 10, cy - 4}}, light);
    }
    else if (kind == "swordman")
    {
        c.FillPolygon({{cx - 8, cy - 9}, {cx + 8, cy - 9}, {cx + 8, cy}, {cx, cy + 10}, {cx - 8, cy}},
                      DT_Rgb(0x8A6A30));
        c.Line(cx, cy - 11, cx, cy + 7, 2, light);
        c.Line(cx - 5, cy - 4, cx + 5, cy - 4, 2, light);
    }
    else if (kind == "cavalry")
    {
        c.Ring(cx, cy - 1, 8, 3, light);
        c.FillRoundRect(cx - 10, cy + 5, cx + 10, cy + 11, 0, DT_Rgb(0x2E2418));
    }
    else if (kind == "archer")
    {
        c.Ring(cx + 5, cy, 10, 2, light);
        c.FillRoundRect(cx + 5, cy - 12, cx + 17, cy + 12, 0, DT_Rgb(0x2E2418));
        c.Line(cx - 11, cy, cx + 7, cy, 2, light);
    }
    else
    {
        c.Line(cx - 13, cy - 2, cx + 13, cy - 2, 3, light);
        c.FillRoundRect(cx - 13, cy - 2, cx - 5, cy + 7, 1, DT_Rgb(0x8A6A30));
    }
}

void Arrow(CCanvas& c, float cx, float cy, bool bUp)
{
    const float d = bUp ? -1.0f : 1.0f;
    c.FillPolygon({{cx - 6, cy - d * 4}, {cx, cy + d * 5}, {cx + 6, cy - d * 4}}, DT_Rgb(0xF2D88E));
}
// The three marks of a person's whereabouts in the table's status column, side by side: on the
// road (a green arrow), at his castle (a grey tower), in an army (a red pennant on its staff).
constexpr int STATUS_MARK_SIZE = 14;

void PaintPersonStatus(CCanvas& c)
{
    c.FillPolygon({{1, 5}, {7, 5}, {7, 2}, {13, 7}, {7, 12}, {7, 9}, {1, 9}}, DT_Rgb(0x7CC060));
    const float x = float(STATUS_MARK_SIZE);
    c.FillRoundRect(x + 3, 4, x + 11, 13, 0, DT_Rgb(0xB8B0A0));
    for (const float dx : {2.0f, 6.0f, 10.0f})
        c.FillRoundRect(x + dx, 1, x + dx + 2, 4, 0, DT_Rgb(0xB8B0A0));
    c.FillRoundRect(x + 6, 9, x + 8, 13, 0, DT_Rgb(0x3A2C1C));
    const float xArmy = 2.0f * STATUS_MARK_SIZE;
    c.Line(xArmy + 3, 1, xArmy + 3, 13, 1.5f, DT_Rgb(0xD8C8A0));
    c.FillPolygon({{xArmy + 4, 1.5f}, {xArmy + 12, 4.5f}, {xArmy + 4, 7.5f}}, DT_Rgb(0xD04030));
}
} // namespace

void DT_BuildArmyPanelImages(CBuildContext& context)
{
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgArmyManagement_frame.bmp"), FRAME_WIDTH,
                          FRAME_HEIGHT, PaintFrame, true);
    // The unit-type selection panel that opens over the officers' lines for the officer equipped.
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\dlg_Army_selection.bmp"), UNIT_PANEL_WIDTH, UNIT_PANEL_HEIGHT,
        [](CCanvas& c)
        {
            c.FillRoundRect(0, 0, UNIT_PANEL_WIDTH, UNIT_PANEL_HEIGHT, 6, DT_DialogGold());
            c.FillRoundRectGradient(2, 2, UNIT_PANEL_WIDTH - 2, UNIT_PANEL_HEIGHT - 2, 5, DT_Rgb(0x2E2418),
                                    DT_Rgb(0x1A130C));
            DT_KeyTheEdges(c);
        },
        true);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgArmyManagement_tab_bkgrnd.BMP"), PAGE_WIDTH,
                          PAGE_HEIGHT, PaintPage, true);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\cmn\\cmn_info_slot.bmp"), 3 * ROW_WIDTH, ROW_HEIGHT,
                          PaintRows, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_person_status.bmp"), 3 * STATUS_MARK_SIZE,
                          STATUS_MARK_SIZE, PaintPersonStatus, true);
    // A cell that shows nothing of its own: all of it is the key colour.
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\cmn\\cmn_cell_clear.bmp"), 8, 16, [](CCanvas&) {}, true);
    Sheet(context, DT_EditionPath("images\\wrld\\dlgArmyManagement_tab_top.BMP"), 120, 22, 0x5A4630);
    // The table's header pictures, one a width (the whole picture's, three looks side by side).
    for (const int nWidth :
         {62,  64,  74,  78,  82,  84,  93,  96,  104, 106, 108, 110, 120, 152, 160, 172, 224, 264, 117, 123, 132,
          135, 138, 141, 144, 147, 150, 159, 165, 189, 195, 210, 240, 243, 255, 273, 303, 312, 324, 336, 396})
        DT_BuildDialogPicture(
            context, DT_EditionPath(("images\\cmn\\cmn_btn_" + std::to_string(nWidth) + ".bmp").c_str()), nWidth,
            HEADER_HEIGHT, [](CCanvas& c) { DT_PaintDialogPlates(c, 0x4A3A28, 3); }, true);
    for (const char* pKind : {"spearman", "swordman", "cavalry", "archer", "rifleman"})
    {
        const std::string kind = pKind;
        Sheet(context, DT_EditionPath(("images\\wrld\\wrld_btn_choose_unittype_" + kind + ".BMP").c_str()),
              UNIT_BUTTON_WIDTH, UNIT_BUTTON_HEIGHT, 0x5A4630,
              [kind](CCanvas& c, float cx, float cy) { PaintUnitGlyph(c, kind, cx, cy); });
    }
    Sheet(context, DT_EditionPath("images\\wrld\\wrld_btn_ArmyCommand.bmp"), 110, 22, 0x5A4A30);
    Sheet(context, DT_EditionPath("images\\wrld\\wrld_btn_CityArmies.bmp"), 110, 22, 0x6A4A2A);
    Sheet(context, DT_EditionPath("images\\wrld\\wrld_btn_ArmyListUp.bmp"), 24, 22, 0x5A4630,
          [](CCanvas& c, float cx, float cy) { Arrow(c, cx, cy, true); });
    Sheet(context, DT_EditionPath("images\\wrld\\wrld_btn_ArmyListDown.bmp"), 24, 22, 0x5A4630,
          [](CCanvas& c, float cx, float cy) { Arrow(c, cx, cy, false); });
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\wrld_slider_bar.bmp"), 200, 10,
        [](CCanvas& c)
        {
            c.FillRoundRect(0, 0, 200, 10, 4, DT_Rgb(0x120C08));
            c.Bevel(0, 0, 200, 10, 1, 0.5f, true);
        },
        true);
    for (const auto& [pPath, colour] : {std::pair{"images\\wrld\\wrld_slider_knob.bmp", 0xC8C0A8u},
                                        std::pair{"images\\wrld\\wrld_slider_knob_gold.bmp", 0xE0B040u}})
    {
        const uint32_t rgb = colour;
        DT_BuildDialogPicture(
            context, DT_EditionPath(pPath), 10, 18,
            [rgb](CCanvas& c)
            {
                c.FillRoundRect(0, 0, 10, 18, 3, DT_Rgb(0x2A2016));
                c.FillRoundRect(1, 1, 9, 17, 2, DT_Rgb(rgb));
                DT_KeyTheEdges(c);
            },
            true);
    }
}
