// The army menu's buttons on the selected army's panel: three looks side by side (normal, lit
// under the pointer, pressed), each with its sign drawn in gold: the march arrow, the way home,
// the broken banner of disbanding, the palisade of fortifying, the reach, the strike, the route,
// the supplies, the castle's hand on the army, the refill, and the turn through the armies of one
// spot.
#include "BuildContext.h"
#include "Canvas.h"
#include "DialogPictures.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"

#include <functional>
#include <string>

namespace
{
constexpr int ARMY_MENU_BUTTON_WIDTH = 50;
constexpr int ARMY_MENU_BUTTON_HEIGHT = 31;
constexpr uint32_t ARMY_MENU_PLATE = 0x5A4630;

using ArmyMenuSign = std::function<void(CCanvas&, float, float, const SColor&)>;

void BuildArmyMenuButton(CBuildContext& context, const std::string& path, const ArmyMenuSign& sign)
{
    if (path.empty())
        return context.Fail("an army menu button has no file name");
    DT_BuildDialogPicture(
        context, path, 3 * ARMY_MENU_BUTTON_WIDTH, ARMY_MENU_BUTTON_HEIGHT,
        [&](CCanvas& c)
        {
            DT_PaintDialogPlates(c, ARMY_MENU_PLATE, 3);
            const SColor ink = DT_Rgb(0xF2D88E);
            for (int i = 0; i < 3; ++i)
                sign(c, i * ARMY_MENU_BUTTON_WIDTH + ARMY_MENU_BUTTON_WIDTH / 2.0f,
                     ARMY_MENU_BUTTON_HEIGHT / 2.0f + (i == 2 ? 1.0f : 0.0f), ink);
        },
        false);
}

void ArmyMenuArrow(CCanvas& c, float cx, float cy, float d, const SColor& ink)
{
    c.Line(cx - 10 * d, cy, cx + 6 * d, cy, 2.5f, ink);
    c.FillPolygon({{cx + 4 * d, cy - 6}, {cx + 11 * d, cy}, {cx + 4 * d, cy + 6}}, ink);
}
} // namespace

void DT_BuildWorldMapArmyMenu(CBuildContext& context)
{
    // Move: an arrow forward.
    BuildArmyMenuButton(context, DT_FilePath(2856),
                        [](CCanvas& c, float cx, float cy, const SColor& ink) { ArmyMenuArrow(c, cx, cy, 1, ink); });
    // Return home: an arrow back to a keep.
    BuildArmyMenuButton(context, DT_FilePath(2861),
                        [](CCanvas& c, float cx, float cy, const SColor& ink)
                        {
                            ArmyMenuArrow(c, cx + 5, cy, -1, ink);
                            c.FillRoundRect(cx - 16, cy - 3, cx - 8, cy + 8, 1, ink);
                            c.FillPolygon({{cx - 18, cy - 3}, {cx - 12, cy - 9}, {cx - 6, cy - 3}}, ink);
                        });
    // Disband: a cross.
    BuildArmyMenuButton(context, DT_FilePath(2864),
                        [](CCanvas& c, float cx, float cy, const SColor& ink)
                        {
                            c.Line(cx - 8, cy - 8, cx + 8, cy + 8, 3, ink);
                            c.Line(cx - 8, cy + 8, cx + 8, cy - 8, 3, ink);
                        });
    // Fortify: a palisade.
    BuildArmyMenuButton(context, DT_FilePath(2857),
                        [](CCanvas& c, float cx, float cy, const SColor& ink)
                        {
                            for (int i = -2; i <= 2; ++i)
                                c.FillPolygon({{cx + i * 5 - 2, cy + 9},
                                               {cx + i * 5 - 2, cy - 5},
                                               {cx + i * 5, cy - 9},
                                               {cx + i * 5 + 2, cy - 5},
                                               {cx + i * 5 + 2, cy + 9}},
                                              ink);
                        });
    // The reach: a ring with a dot.
    BuildArmyMenuButton(context, DT_FilePath(2859),
                        [](CCanvas& c, float cx, float cy, const SColor& ink)
                        {
                            c.Ring(cx, cy, 10, 2, ink);
                            c.FillCircle(cx, cy, 3, ink);
                        });
    // Where it strikes: crossed swords in a ring.
    BuildArmyMenuButton(context, DT_FilePath(2858),
                        [](CCanvas& c, float cx, float cy, const SColor& ink)
                        {
                            c.Ring(cx, cy, 11, 1.5f, ink);
                            c.Line(cx - 6, cy - 6, cx + 6, cy + 6, 2, ink);
                            c.Line(cx - 6, cy + 6, cx + 6, cy - 6, 2, ink);
                        });
    // The route: a line of steps.
    BuildArmyMenuButton(context, DT_FilePath(2863),
                        [](CCanvas& c, float cx, float cy, const SColor& ink)
                        {
                            for (int i = -2; i <= 2; ++i)
                                c.FillCircle(cx + i * 6, cy + (i % 2 == 0 ? 3 : -3), 2.2f, ink);
                        });
    // Supplies: a sack.
    BuildArmyMenuButton(context, DT_FilePath(2862),
                        [](CCanvas& c, float cx, float cy, const SColor& ink)
                        {
                            c.FillCircle(cx, cy + 3, 7, ink);
                            c.FillPolygon({{cx - 3, cy - 4}, {cx, cy - 9}, {cx + 3, cy - 4}}, ink);
                        });
    // The castle's hand: a keep with a crown.
    BuildArmyMenuButton(context, DT_EditionPath("images\\wrld\\wrld_btn_ArmyMenuArmyCtrlType.bmp"),
                        [](CCanvas& c, float cx, float cy, const SColor& ink)
                        {
                            c.FillRoundRect(cx - 7, cy - 2, cx + 7, cy + 10, 1, ink);
                            c.FillPolygon({{cx - 8, cy - 4},
                                           {cx - 8, cy - 10},
                                           {cx - 4, cy - 6},
                                           {cx, cy - 10},
                                           {cx + 4, cy - 6},
                                           {cx + 8, cy - 10},
                                           {cx + 8, cy - 4}},
                                          ink);
                        });
    // Refill: a banner with a plus, officers and soldiers joining.
    BuildArmyMenuButton(context, DT_EditionPath("images\\wrld\\wrld_btn_ArmyMenuRefill.bmp"),
                        [](CCanvas& c, float cx, float cy, const SColor& ink)
                        {
                            c.Line(cx - 9, cy - 10, cx - 9, cy + 10, 2, ink);
                            c.FillPolygon({{cx - 8, cy - 10}, {cx + 2, cy - 7}, {cx - 8, cy - 3}}, ink);
                            c.Line(cx + 2, cy + 4, cx + 14, cy + 4, 3, ink);
                            c.Line(cx + 8, cy - 2, cx + 8, cy + 10, 3, ink);
                        });
    // The armies of one spot, turned back and forward.
    // The stone army's stone: a boulder on the road.
    BuildArmyMenuButton(context, DT_EditionPath("images\\wrld\\wrld_btn_ArmyMenuSetStone.BMP"),
                        [](CCanvas& c, float cx, float cy, const SColor& ink)
                        {
                            c.Line(cx - 11, cy + 8, cx + 11, cy + 8, 2, ink);
                            c.FillCircle(cx, cy + 1, 7, ink);
                            c.FillCircle(cx - 6, cy + 4, 4, ink);
                        });
    BuildArmyMenuButton(context, DT_EditionPath("images\\wrld\\wrld_btn_MultipleArmiesCycleBack.bmp"),
                        [](CCanvas& c, float cx, float cy, const SColor& ink)
                        {
                            c.FillPolygon({{cx + 4, cy - 7}, {cx - 5, cy}, {cx + 4, cy + 7}}, ink);
                            c.FillPolygon({{cx + 11, cy - 7}, {cx + 2, cy}, {cx + 11, cy + 7}}, ink);
                        });
    BuildArmyMenuButton(context, DT_EditionPath("images\\wrld\\wrld_btn_MultipleArmiesCycle.bmp"),
                        [](CCanvas& c, float cx, float cy, const SColor& ink)
                        {
                            c.FillPolygon({{cx - 4, cy - 7}, {cx + 5, cy}, {cx - 4, cy + 7}}, ink);
                            c.FillPolygon({{cx - 11, cy - 7}, {cx - 2, cy}, {cx - 11, cy + 7}}, ink);
                        });
}
