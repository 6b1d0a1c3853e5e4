// The mini-map's switches, each a sheet of three looks (normal, pointed at, pressed): influence
// zones (a patchwork of nation colours), treaties (a sealed letter), and the castle icons of
// government (a crown), soldiers (crossed swords) and supplies (a sack), the spies (a hooded face);
// the advisor's button (a scroll).
#include "BuildContext.h"
#include "Canvas.h"
#include "DialogPictures.h"
#include "EditionPaths.h"

#include <functional>

namespace
{
constexpr int SWITCH_SIZE = 40;
constexpr uint32_t SWITCH_PLATE = 0x5A4630;

void BuildSwitch(CBuildContext& context, const std::string& path,
                 const std::function<void(CCanvas&, float, float)>& mark)
{
    DT_BuildDialogPicture(
        context, path, 3 * SWITCH_SIZE, SWITCH_SIZE,
        [&mark](CCanvas& c)
        {
            DT_PaintDialogPlates(c, SWITCH_PLATE, 3);
            for (int i = 0; i < 3; ++i)
                mark(c, i * SWITCH_SIZE + SWITCH_SIZE / 2.0f, SWITCH_SIZE / 2.0f + (i == 2 ? 1.0f : 0.0f));
        },
        true);
}

void PaintInfluenceMark(CCanvas& c, float cx, float cy)
{
    const uint32_t patches[4] = {0xC02020, 0x2040C0, 0xE0C820, 0x20A890};
    for (int i = 0; i < 4; ++i)
    {
        const float x0 = cx - 11 + (i % 2) * 11, y0 = cy - 11 + (i / 2) * 11;
        c.FillRoundRect(x0, y0, x0 + 11, y0 + 11, 0, DT_Rgb(patches[i]));
    }
    c.Line(cx, cy - 11, cx, cy + 11, 2.0f, DT_Rgb(0x201810));
    c.Line(cx - 11, cy, cx + 11, cy, 2.0f, DT_Rgb(0x201810));
}

void PaintTreatyMark(CCanvas& c, float cx, float cy)
{
    c.FillRoundRect(cx - 10, cy - 12, cx + 10, cy + 10, 2, DT_Rgb(0xF0E6C8));
    for (int i = 0; i < 4; ++i)
        c.Line(cx - 7, cy - 8 + i * 4, cx + 7, cy - 8 + i * 4, 1.0f, DT_Rgb(0x705840));
    c.FillCircle(cx + 5, cy + 7, 5, DT_Rgb(0xB02020));
}
void PaintGovernmentMark(CCanvas& c, float cx, float cy)
{
    c.FillPolygon({{cx - 11, cy + 7},
                   {cx - 11, cy - 6},
                   {cx - 5, cy},
                   {cx, cy - 9},
                   {cx + 5, cy},
                   {cx + 11, cy - 6},
                   {cx + 11, cy + 7}},
                  DT_Rgb(0xE0B030));
    c.FillCircle(cx, cy + 3, 2.5f, DT_Rgb(0xB02020));
}

void PaintSoldiersMark(CCanvas& c, float cx, float cy)
{
    c.Line(cx - 10, cy + 10, cx + 10, cy - 10, 3.0f, DT_Rgb(0xD8D8E0));
    c.Line(cx - 10, cy - 10, cx + 10, cy + 10, 3.0f, DT_Rgb(0xD8D8E0));
    c.Line(cx - 9, cy + 4, cx - 4, cy + 9, 2.5f, DT_Rgb(0x8A5A20));
    c.Line(cx + 9, cy + 4, cx + 4, cy + 9, 2.5f, DT_Rgb(0x8A5A20));
}

void PaintSupplyMark(CCanvas& c, float cx, float cy)
{
    c.FillCircle(cx, cy + 3, 9, DT_Rgb(0xC8A060));
    c.FillRoundRect(cx - 4, cy - 11, cx + 4, cy - 4, 2, DT_Rgb(0xC8A060));
    c.Line(cx - 5, cy - 5, cx + 5, cy - 5, 2.0f, DT_Rgb(0x5A3A18));
}

// The spies: a hooded face whose eyes peer out of a slit.
void PaintSpyMark(CCanvas& c, float cx, float cy)
{
    c.FillCircle(cx, cy, 12, DT_Rgb(0x1E1A24));
    c.FillRoundRect(cx - 10, cy - 4, cx + 10, cy + 3, 2, DT_Rgb(0xE8C8A0));
    c.FillCircle(cx - 4, cy - 0.5f, 2, DT_Rgb(0x201810));
    c.FillCircle(cx + 4, cy - 0.5f, 2, DT_Rgb(0x201810));
}

// The advisor: a scroll with lines of writing and a quill across it.
void PaintAdvisorMark(CCanvas& c, float cx, float cy)
{
    c.FillRoundRect(cx - 9, cy - 12, cx + 9, cy + 11, 2, DT_Rgb(0xF0E6C8));
    for (int i = 0; i < 4; ++i)
        c.Line(cx - 6, cy - 7 + i * 4, cx + 5, cy - 7 + i * 4, 1.0f, DT_Rgb(0x705840));
    c.Line(cx + 2, cy + 10, cx + 12, cy - 10, 2.0f, DT_Rgb(0x3A2A18));
    c.FillCircle(cx + 11, cy - 9, 3, DT_Rgb(0xD8D8E0));
}
} // namespace

void DT_BuildWorldMapSwitches(CBuildContext& context)
{
    BuildSwitch(context, DT_FilePath(2869), PaintInfluenceMark);
    BuildSwitch(context, DT_EditionPath("images\\wrld\\wrld_btn_MiniMap_ShowTreaty.bmp"), PaintTreatyMark);
    BuildSwitch(context, DT_EditionPath("images\\wrld\\wrld_btn_MiniMap_ShowGovernment.bmp"), PaintGovernmentMark);
    BuildSwitch(context, DT_EditionPath("images\\wrld\\wrld_btn_MiniMap_ShowArmy.bmp"), PaintSoldiersMark);
    BuildSwitch(context, DT_EditionPath("images\\wrld\\wrld_btn_MiniMap_ShowSupply.bmp"), PaintSupplyMark);
    BuildSwitch(context, DT_EditionPath("Images\\wrld\\wrld_btn_MiniMap_ShowNinja.bmp"), PaintSpyMark);
    // The mark over a castle the player's spies watch.
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\wrld_icon_NinjaSpy.bmp"), 26, 26,
        [](CCanvas& c) { PaintSpyMark(c, 13, 13); }, true);
    // The advisor's button beside the turn header is made alike.
    BuildSwitch(context, DT_EditionPath("images\\cmn\\advisor_btn.bmp"), PaintAdvisorMark);
}
