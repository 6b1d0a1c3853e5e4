// The pictures of the campaign dialogs, drawn by code in the style of the common dialogs: the
// captured-person question's background and panels, its option buttons, the paged lists' frame,
// arrows, item box and the stand-in item's small icon, and the edition's OK button they use.
// Button sheets hold their state cells side by side (normal, highlighted, pressed); colour-keyed
// pictures keep their top-left pixel in the key colour.
#include "BuildContext.h"
#include "Canvas.h"
#include "DialogPictures.h"
#include "EditionPaths.h"
#include "NationFlagColours.h"
#include "Scenery.h"

#include <cstdio>
#include <functional>
#include <iterator>
#include <string>

namespace
{
constexpr int CELLS = 3;

void PaintPlates(CCanvas& canvas, uint32_t base)
{
    DT_PaintDialogPlates(canvas, base, CELLS);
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
        canvas.Ring(cx, r, r - 2, 2, DT_DialogGold());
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
                canvas.Set(x, y, DT_DialogGold());
        }
}

// The persons list's sheet: parchment all over, a gold frame round the strip and the strip itself
// left clear (the key colour), so that the portraits show through it and hide outside it.
constexpr int PERSONS_SHEET_WIDTH = 860;
constexpr int PERSONS_SHEET_HEIGHT = 426;
void PaintPersonsSheet(CCanvas& canvas)
{
    constexpr int x0 = 323, y0 = 46, x1 = 765, y1 = 167;
    DT_PaintParchment(canvas, 0, 0, canvas.Width(), canvas.Height());
    PaintFrame(canvas, x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            canvas.Set(x, y, DT_DialogKeyColour());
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
// A small flag in the nation's colour, a pale cross on it, for the lists' nation column.
void PaintMiniFlag(CCanvas& canvas, uint32_t rgb)
{
    const SColor field = DT_Rgb(rgb);
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    canvas.FillRoundRect(0, 0, w, h, 0, DT_DialogGold());
    canvas.FillRoundRect(1, 1, w - 1, h - 1, 0, field);
    canvas.Line(w / 2, 2, w / 2, h - 2, 2, DT_Rgb(0xF2D88E));
    canvas.Line(2, h / 2, w - 2, h / 2, 2, DT_Rgb(0xF2D88E));
}

// The heads-cut list: its background (the list above, the chosen general's portrait and story
// below), the column headers, the row strip (normal and chosen), Return, the arrows and the nations'
// small flags.
void BuildHeadsCutImages(CBuildContext& context)
{
    DT_BuildDialogPicture(
        context, "images\\wrld\\wrld_dlg_bkgnd_HeadsCut.bmp", 570, 330,
        [](CCanvas& c)
        {
            DT_PaintPanel(c, 0, 0, c.Width(), c.Height(), 0.95f);
            DT_PaintPanel(c, 10, 15, 560, 226, 0.55f);
            DT_PaintPanel(c, 10, 228, 490, 320, 0.55f);
        },
        false);
    DT_BuildDialogPicture(
        context, "images\\cmn\\dlgPersonalInfo_bkgnd_blank.bmp", 598, 340,
        [](CCanvas& c) { DT_PaintPanel(c, 0, 0, c.Width(), c.Height(), 0.95f); }, false);
    const struct
    {
        const char* pName;
        int nWidth;
    } headers[] = {{"images\\cmn\\cmn_btn_620.bmp", 220},
                   {"images\\cmn\\cmn_btn_100.bmp", 60},
                   {"images\\cmn\\cmn_btn_200.bmp", 125}};
    for (const auto& header : headers)
        DT_BuildDialogPicture(
            context, DT_EditionPath(header.pName), 2 * header.nWidth, 20,
            [](CCanvas& c) { DT_PaintDialogPlates(c, 0x5A3A20, 2); }, false);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\wrld_dlg_content_HeadsCut.bmp"), 2 * 530, 24,
        [](CCanvas& c)
        {
            c.FillRoundRect(0, 0, 530, 24, 0, DT_Rgb(0x241A12));
            c.FillRoundRect(0, 23, 530, 24, 0, DT_Rgb(0x4A3A24));
            c.FillRoundRect(530, 0, 1060, 24, 0, DT_Rgb(0x6A4E24));
        },
        false);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\cmn\\cmn_btn_Return.bmp"), 2 * 64, 30,
        [](CCanvas& c)
        {
            DT_PaintDialogPlates(c, 0x5A3A20, 2);
            // A back arrow: a shaft bending up into a head pointing left.
            for (int i = 0; i < 2; ++i)
            {
                const float x0 = i * 64.0f;
                c.Line(x0 + 22, 17, x0 + 44, 17, 2.5f, DT_Rgb(0xF2D88E));
                c.Line(x0 + 44, 17, x0 + 44, 9, 2.5f, DT_Rgb(0xF2D88E));
                c.FillPolygon({{x0 + 14, 17}, {x0 + 24, 11}, {x0 + 24, 23}}, DT_Rgb(0xF2D88E));
            }
        },
        false);
    for (const bool bUp : {true, false})
        DT_BuildDialogPicture(
            context, DT_EditionPath(bUp ? "images\\cmn\\cmn_btn_uparrow.bmp" : "images\\cmn\\cmn_btn_dnarrow.bmp"),
            2 * 26, 22,
            [bUp](CCanvas& c)
            {
                DT_PaintDialogPlates(c, 0x5A3A20, 2);
                const float d = bUp ? -1.0f : 1.0f;
                for (int i = 0; i < 2; ++i)
                {
                    const float cx = i * 26 + 13.0f, cy = 11.0f;
                    c.FillPolygon({{cx - 6, cy - d * 4}, {cx + 6, cy - d * 4}, {cx, cy + d * 5}}, DT_Rgb(0xF2D88E));
                }
            },
            true);
    const std::map<int, int> colours = DT_ReadFlagColours(context);
    for (int nFlag = 0; nFlag < 18; ++nFlag)
    {
        char name[96];
        std::snprintf(name, sizeof(name), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3dMini.bmp", nFlag);
        const uint32_t rgb = DT_FlagRgb(colours, nFlag);
        DT_BuildDialogPicture(
            context, DT_EditionPath(name), 24, 16, [rgb](CCanvas& c) { PaintMiniFlag(c, rgb); }, false);
    }
}
} // namespace

void DT_BuildCampaignDialogImages(CBuildContext& context)
{
    // The captured-person question.
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\dlgEventWithOptions_bkgndEliminationPersonnel.bmp"), 598, 350,
        [](CCanvas& c) { DT_PaintPanel(c, 0, 0, 598, 350, 0.95f); }, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgKill_ExileEnemyCityGenerals_panel.BMP"), 300, 170,
                          PaintSolidPanel, true);
    // The speech panel of the offers and notices: it sits right of the portrait at (245, 60) or (120, 150)
    // and must end above the answer buttons at y 298, wide enough for a flag 297 px in.
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgEventWithOptions_DialogRight.bmp"), 330, 140,
                          PaintSolidPanel, true);
    // The castle talks: the advisor's wide speech panel, and the sombre sheet of a complaint.
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgEventWithOptions_DialogRightBig.bmp"), 330, 300,
                          PaintSolidPanel, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\dlgEvent_bkgnd_DlgComplainPlayerEvilness.bmp"), 598, 426,
        [](CCanvas& c)
        {
            c.FillRoundRect(0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()), 0, DT_Rgb(0x2A1010));
            DT_PaintPanel(c, 0, 0, c.Width(), c.Height(), 0.75f);
        },
        false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\cmn\\cmn_btn_option.bmp"), CELLS * 24, 24, PaintOptions,
                          true);
    // The paged lists.
    DT_BuildDialogPicture(
        context, DT_EditionPath("Images\\cmn\\cmn_btn_ok.bmp"), CELLS * 96, 32,
        [](CCanvas& c) { PaintPlates(c, 0x3A5A20); }, true);
    // The persons list's own sheet, laid over the dialog's background: it holds the whole list (the
    // strip, the arrows and OK under it, the title lower down) and covers the default sheet beneath,
    // with a window where the portraits slide.
    DT_BuildDialogPicture(context, DT_EditionPath("Images\\cmn\\dlg_special_items_upper_layer_big.bmp"),
                          PERSONS_SHEET_WIDTH, PERSONS_SHEET_HEIGHT, PaintPersonsSheet, true);
    // The dark ground under the sliding portraits: the dialog's own background is narrower than the
    // window, which would otherwise show the screen behind the dialog.
    DT_BuildDialogPicture(context, DT_EditionPath("Images\\cmn\\dlg_persons_list_strip.bmp"), 442, 121, PaintSolidPanel,
                          false);
    for (const char* pPath :
         {"Images\\tctc\\tctc_btn_Next_General_Arrow.bmp", "Images\\cmn\\dlgSpecialItemList_sp_item_btn_next.BMP"})
        DT_BuildDialogPicture(
            context, DT_EditionPath(pPath), CELLS * 40, 40, [](CCanvas& c) { PaintArrows(c, true); }, true);
    for (const char* pPath :
         {"Images\\tctc\\tctc_btn_Prev_General_Arrow.bmp", "Images\\cmn\\dlgSpecialItemList_sp_item_btn_previous.BMP"})
        DT_BuildDialogPicture(
            context, DT_EditionPath(pPath), CELLS * 40, 40, [](CCanvas& c) { PaintArrows(c, false); }, true);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\cmn\\dlgSpecialIemList_SP_Item_Box_Panel.BMP"), 440, 110,
                          PaintSolidPanel, true);
    // 58 pixels and the gap of 23 make a pitch of 81: five icons fill the 400-pixel strip and the
    // sixth starts past its edge.
    // Recruitment: the background, Cancel, the five type buttons (normal, chosen), the slider's bar
    // and knob.
    DT_BuildDialogPicture(
        context, DT_EditionPath("Images\\multi\\dlgRecruit_bkgnd.bmp"), 700, 250,
        [](CCanvas& c) { DT_PaintPanel(c, 0, 0, 700, 250, 0.95f); }, false);
    // The one Cancel picture: the recruitment's button and the battle's end button, three cells of
    // 96 x 32 in a row. The battle draws it without a colour key, so the plates stand on a dark
    // rim that fills every cell.
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\cmn\\cmn_btn_cancel.bmp"), CELLS * 96, 32,
        [](CCanvas& c)
        {
            c.FillRoundRect(0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()), 0, DT_Rgb(0x301008));
            PaintPlates(c, 0x5A2A20);
        },
        false);
    for (const char* pPath : {"images\\multi\\dlgRecruit_btn_HInf.bmp", "images\\multi\\dlgRecruit_btn_LInf.bmp",
                              "images\\multi\\dlgRecruit_btn_Arc.bmp", "images\\multi\\dlgRecruit_btn_Cav.bmp",
                              "images\\multi\\dlgRecruit_btn_ACav.bmp"})
        DT_BuildDialogPicture(
            context, DT_EditionPath(pPath), 2 * 64, 48,
            [](CCanvas& c)
            {
                c.FillRoundRect(1, 1, 63, 47, 6, DT_Rgb(0x3A2A18));
                c.FillRoundRect(65, 1, 127, 47, 6, DT_Rgb(0x8A6A30));
            },
            false);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\multi\\cmn_Horizontal_sliding_bar.bmp"), 316, 10,
        [](CCanvas& c) { c.FillRoundRect(0, 2, 316, 8, 3, DT_DialogGold()); }, false);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\multi\\cmn_Horizontal_Slider.BMP"), 12, 30,
        [](CCanvas& c) { c.FillRoundRect(0, 0, 12, 30, 3, DT_Rgb(0xF2D88E)); }, false);
    // The battle report: four backgrounds (won or lost, at a castle or in the field) and the result
    // panels.
    for (const char* pPath : {"images\\wrld\\dlgBattleReport_HumanWon_CastelBttl_bkgnd.BMP",
                              "images\\wrld\\dlgBattleReport_HumanWon_LandlBttl_bkgnd.BMP",
                              "images\\wrld\\dlgBattleReport_HumanLose_CastlelBttl_bkgnd.BMP",
                              "images\\wrld\\dlgBattleReport_HumanLose_LandlBttl_bkgnd.BMP"})
        DT_BuildDialogPicture(
            context, DT_EditionPath(pPath), 598, 300, [](CCanvas& c) { DT_PaintPanel(c, 0, 0, 598, 300, 0.95f); },
            false);
    for (const char* pPath : {"images\\wrld\\dlgBattleReport_BattleResults_Info_Winner_Panel.BMP",
                              "images\\wrld\\dlgBattleReport_BattleResults_Info_Lose_Left_Panel.BMP"})
        // Tall enough to hold both summaries and the strengths before and after under them.
        DT_BuildDialogPicture(context, DT_EditionPath(pPath), 548, 200, PaintSolidPanel, true);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\cmn\\cmn_specialitems_Dummy001Mini.bmp"), CELLS * 58, 58,
                          PaintItemIcon, true);
    // The general-info pop-up's items page: the stand-in icon and the empty slot (all key colour); its
    // messages stand on the default dialog sheet of the file catalogue.
    DT_BuildDialogPicture(context, DT_EditionPath("images\\cmn\\specialitems\\cmn_specialitems_Dummy001Mini.bmp"),
                          CELLS * 58, 58, PaintItemIcon, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\cmn\\specialitems\\cmn_specialitems_dummy_invisibleMini.bmp"), CELLS * 58, 58,
        [](CCanvas&) {}, true);
    BuildHeadsCutImages(context);
}
