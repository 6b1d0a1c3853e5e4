// The pictures of the campaign dialogs, drawn by code in the style of the common dialogs: the
// captured-person question's background and panels, its option buttons, the paged lists' frame,
// arrows, item box and the stand-in item's small icon, and the edition's OK button they use.
// Button sheets hold their state cells side by side (normal, highlighted, pressed); colour-keyed
// pictures keep their top-left pixel in the key colour.
#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"
#include "Scenery.h"

#include "ui/MyImage.h"

#include <functional>
#include <string>

namespace
{
const SColor kKey = DT_Rgb(0xFF00FF);
constexpr int CELLS = 3;
const SColor kGold = DT_Rgb(0xB08A44);

void Build(CBuildContext& context, const std::string& treePath, int width, int height,
           const std::function<void(CCanvas&)>& paint, bool bKeyed)
{
    if (context.IsUpToDate({treePath}, {}))
        return;
    CCanvas canvas(width, height, bKeyed ? kKey : SColor{0, 0, 0, 1});
    paint(canvas);
    if (bKeyed)
        canvas.Set(0, 0, kKey);
    CMyImage image;
    canvas.ToImage(image, false);
    if (image.Save(CBuildContext::PrepareOutput(treePath).c_str()) != 0)
        return context.Fail("cannot write " + treePath);
    context.CountWritten();
}

// Bevelled plates, lighter when highlighted and sunken when pressed.
void PaintPlates(CCanvas& canvas, uint32_t base)
{
    const int w = canvas.Width() / CELLS, h = canvas.Height();
    for (int i = 0; i < CELLS; ++i)
    {
        const float x0 = static_cast<float>(i * w);
        SColor top = DT_Rgb(base), bottom = DT_Mix(DT_Rgb(base), DT_Rgb(0x000000), 0.5f);
        if (i == 1)
            top = DT_Mix(top, DT_Rgb(0xFFE8A0), 0.35f);
        canvas.FillRoundRect(x0 + 1, 1, x0 + w - 1, static_cast<float>(h - 1), 6, kGold);
        canvas.FillRoundRectGradient(x0 + 3, 3, x0 + w - 3, static_cast<float>(h - 3), 5, i == 2 ? bottom : top,
                                     i == 2 ? top : bottom);
        canvas.Bevel(static_cast<int>(x0) + 3, 3, static_cast<int>(x0) + w - 3, h - 3, 2, 0.3f, i == 2);
    }
}

// A round option: an empty ring, then a gold dot when chosen (the button's active cell) and when
// pressed.
void PaintOptions(CCanvas& canvas)
{
    const int w = canvas.Width() / CELLS;
    const float r = canvas.Height() / 2.0f;
    for (int i = 0; i < CELLS; ++i)
    {
        const float cx = i * w + r;
        canvas.FillCircle(cx, r, r - 1, DT_Rgb(i == 1 ? 0x5A4A30 : 0x2E2216));
        canvas.Ring(cx, r, r - 2, 2, kGold);
        if (i > 0)
            canvas.FillCircle(cx, r, r * 0.45f, DT_Rgb(0xF2D88E));
    }
}

// A framed panel on an opaque ground: a colour-keyed picture must not blend into its key colour.
void PaintSolidPanel(CCanvas& canvas)
{
    canvas.FillRoundRect(0, 0, static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height()), 0,
                         DT_Rgb(0x1A140E));
    DT_PaintPanel(canvas, 0, 0, canvas.Width(), canvas.Height(), 0.6f);
}

// Triangles on plates, pointing right (forward) or left (back).
void PaintArrows(CCanvas& canvas, bool bRight)
{
    PaintPlates(canvas, 0x5A3A20);
    const int w = canvas.Width() / CELLS, h = canvas.Height();
    for (int i = 0; i < CELLS; ++i)
    {
        const float cx = i * w + w / 2.0f, cy = h / 2.0f, s = h * 0.22f;
        const float dir = bRight ? 1.0f : -1.0f;
        canvas.FillPolygon({{cx - dir * s, cy - s}, {cx + dir * s, cy}, {cx - dir * s, cy + s}}, DT_Rgb(0xF2D88E));
    }
}

// A gold frame with the key colour inside: what lies under it shows through the opening.
void PaintFrame(CCanvas& canvas, int x0, int y0, int x1, int y1)
{
    const int w = canvas.Width(), h = canvas.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const bool bOpening = x >= x0 && x < x1 && y >= y0 && y < y1;
            const bool bBorder = !bOpening && x >= x0 - 4 && x < x1 + 4 && y >= y0 - 4 && y < y1 + 4;
            if (bBorder)
                canvas.Set(x, y, kGold);
        }
}

// A stand-in item: a small gilded casket in three cells (normal, lit, pressed).
void PaintItemIcon(CCanvas& canvas)
{
    PaintPlates(canvas, 0x3A2A18);
    const int w = canvas.Width() / CELLS, h = canvas.Height();
    for (int i = 0; i < CELLS; ++i)
    {
        const float x0 = static_cast<float>(i * w);
        canvas.FillRoundRect(x0 + w * 0.25f, h * 0.35f, x0 + w * 0.75f, h * 0.75f, 3, DT_Rgb(0x8A5A20));
        canvas.FillRoundRect(x0 + w * 0.25f, h * 0.3f, x0 + w * 0.75f, h * 0.45f, 3, DT_Rgb(0xD8A850));
        canvas.FillCircle(x0 + w * 0.5f, h * 0.55f, 2.5f, DT_Rgb(0xF2D88E));
    }
}
} // namespace

void DT_BuildCampaignDialogImages(CBuildContext& context)
{
    // The captured-person question.
    Build(
        context, DT_EditionPath("images\\wrld\\dlgEventWithOptions_bkgndEliminationPersonnel.bmp"), 598, 350,
        [](CCanvas& c) { DT_PaintPanel(c, 0, 0, 598, 350, 0.95f); }, false);
    Build(context, DT_EditionPath("images\\wrld\\dlgKill_ExileEnemyCityGenerals_panel.BMP"), 300, 170, PaintSolidPanel,
          true);
    Build(context, DT_EditionPath("images\\wrld\\dlgEventWithOptions_DialogRight.bmp"), 140, 240, PaintSolidPanel,
          true);
    Build(context, DT_EditionPath("images\\cmn\\cmn_btn_option.bmp"), CELLS * 24, 24, PaintOptions, true);
    // The paged lists.
    Build(
        context, DT_EditionPath("Images\\cmn\\cmn_btn_ok.bmp"), CELLS * 96, 32,
        [](CCanvas& c) { PaintPlates(c, 0x3A5A20); }, true);
    Build(
        context, DT_EditionPath("Images\\cmn\\dlg_special_items_upper_layer_big.bmp"), 800, 240,
        [](CCanvas& c) { PaintFrame(c, 323, 46, 765, 167); }, true);
    for (const char* pPath :
         {"Images\\tctc\\tctc_btn_Next_General_Arrow.bmp", "Images\\cmn\\dlgSpecialItemList_sp_item_btn_next.BMP"})
        Build(
            context, DT_EditionPath(pPath), CELLS * 40, 40, [](CCanvas& c) { PaintArrows(c, true); }, true);
    for (const char* pPath :
         {"Images\\tctc\\tctc_btn_Prev_General_Arrow.bmp", "Images\\cmn\\dlgSpecialItemList_sp_item_btn_previous.BMP"})
        Build(
            context, DT_EditionPath(pPath), CELLS * 40, 40, [](CCanvas& c) { PaintArrows(c, false); }, true);
    Build(context, DT_EditionPath("images\\cmn\\dlgSpecialIemList_SP_Item_Box_Panel.BMP"), 440, 110, PaintSolidPanel,
          true);
    // 58 pixels and the gap of 23 make a pitch of 81: five icons fill the 400-pixel strip and the
    // sixth starts past its edge.
    // Recruitment: the background, Cancel, the five type buttons (normal, chosen), the slider's bar
    // and knob.
    Build(
        context, DT_EditionPath("Images\\multi\\dlgRecruit_bkgnd.bmp"), 700, 250,
        [](CCanvas& c) { DT_PaintPanel(c, 0, 0, 700, 250, 0.95f); }, false);
    Build(
        context, DT_EditionPath("images\\cmn\\cmn_btn_cancel.bmp"), CELLS * 96, 32,
        [](CCanvas& c) { PaintPlates(c, 0x5A2A20); }, true);
    for (const char* pPath : {"images\\multi\\dlgRecruit_btn_HInf.bmp", "images\\multi\\dlgRecruit_btn_LInf.bmp",
                              "images\\multi\\dlgRecruit_btn_Arc.bmp", "images\\multi\\dlgRecruit_btn_Cav.bmp",
                              "images\\multi\\dlgRecruit_btn_ACav.bmp"})
        Build(
            context, DT_EditionPath(pPath), 2 * 64, 48,
            [](CCanvas& c)
            {
                c.FillRoundRect(1, 1, 63, 47, 6, DT_Rgb(0x3A2A18));
                c.FillRoundRect(65, 1, 127, 47, 6, DT_Rgb(0x8A6A30));
            },
            false);
    Build(
        context, DT_EditionPath("images\\multi\\cmn_Horizontal_sliding_bar.bmp"), 316, 10,
        [](CCanvas& c) { c.FillRoundRect(0, 2, 316, 8, 3, kGold); }, false);
    Build(
        context, DT_EditionPath("images\\multi\\cmn_Horizontal_Slider.BMP"), 12, 30,
        [](CCanvas& c) { c.FillRoundRect(0, 0, 12, 30, 3, DT_Rgb(0xF2D88E)); }, false);
    // The battle report: four backgrounds (won or lost, at a castle or in the field) and the result
    // panels.
    for (const char* pPath : {"images\\wrld\\dlgBattleReport_HumanWon_CastelBttl_bkgnd.BMP",
                              "images\\wrld\\dlgBattleReport_HumanWon_LandlBttl_bkgnd.BMP",
                              "images\\wrld\\dlgBattleReport_HumanLose_CastlelBttl_bkgnd.BMP",
                              "images\\wrld\\dlgBattleReport_HumanLose_LandlBttl_bkgnd.BMP"})
        Build(
            context, DT_EditionPath(pPath), 598, 300, [](CCanvas& c) { DT_PaintPanel(c, 0, 0, 598, 300, 0.95f); },
            false);
    for (const char* pPath : {"images\\wrld\\dlgBattleReport_BattleResults_Info_Winner_Panel.BMP",
                              "images\\wrld\\dlgBattleReport_BattleResults_Info_Lose_Left_Panel.BMP"})
        Build(context, DT_EditionPath(pPath), 548, 150, PaintSolidPanel, true);
    Build(context, DT_EditionPath("images\\cmn\\cmn_specialitems_Dummy001Mini.bmp"), CELLS * 58, 58, PaintItemIcon,
          true);
}
