// The pictures of the common dialogs, drawn by code: the question box's stamp and small OK and
// Cancel buttons, the file picker, the loading screens and their progress cell, and the options
// dialogs' frame, pages, return button, captions, boxes, sliders and display-mode arrows.
// Button sheets hold their state cells side by side (normal, highlighted, pressed); pictures the
// dialogs load colour-keyed keep their top-left pixel in the key colour, which the dialog then
// leaves transparent wherever it appears.
#include "BuildContext.h"
#include "DialogPictures.h"
#include "EditionPaths.h"
#include "JpegWriter.h"
#include "Scenery.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "shell/FileCatalogue.h"

#include <functional>
#include <string>

namespace
{
// The options dialog loads its reset-help button as a JPEG, so it has no colour key.
void BuildJpeg(CBuildContext& context, const std::string& treePath, int width, int height,
               const std::function<void(CCanvas&)>& paint)
{
    if (context.IsUpToDate({treePath}, {}))
        return;
    CCanvas canvas(width, height, SColor{0, 0, 0, 1});
    paint(canvas);
    if (!DT_SaveJpeg(canvas, CBuildContext::PrepareOutput(treePath)))
        return context.Fail("cannot write " + treePath);
    context.CountWritten();
}

// A sheet of button cells: each cell a rounded, bevelled plate, lighter when highlighted and
// sunken when pressed.
void PaintButtons(CCanvas& canvas, int cells, uint32_t base)
{
    int w = canvas.Width() / cells, h = canvas.Height();
    for (int i = 0; i < cells; ++i)
    {
        float x0 = static_cast<float>(i * w);
        SColor top = DT_Rgb(base), bottom = DT_Mix(DT_Rgb(base), DT_Rgb(0x000000), 0.5f);
        if (i == 1)
            top = DT_Mix(top, DT_Rgb(0xFFE8A0), 0.35f);
        canvas.FillRoundRect(x0 + 1, 1, x0 + w - 1, static_cast<float>(h - 1), 6, DT_Rgb(0xB08A44));
        canvas.FillRoundRectGradient(x0 + 3, 3, x0 + w - 3, static_cast<float>(h - 3), 5, i == 2 ? bottom : top,
                                     i == 2 ? top : bottom);
        canvas.Bevel(static_cast<int>(x0) + 3, 3, static_cast<int>(x0) + w - 3, h - 3, 2, 0.3f, i == 2);
    }
}

void PaintArrow(CCanvas& canvas, int cells, bool bRight)
{
    PaintButtons(canvas, cells, 0x5A3A20);
    int w = canvas.Width() / cells, h = canvas.Height();
    for (int i = 0; i < cells; ++i)
    {
        float cx = i * w + w / 2.0f, cy = h / 2.0f, s = h / 4.0f;
        float d = bRight ? s : -s;
        canvas.FillPolygon({{cx - d, cy - s}, {cx + d, cy}, {cx - d, cy + s}}, DT_Rgb(0xF2D88E));
    }
}

void PaintBox(CCanvas& canvas)
{
    int w = canvas.Width() / 2, h = canvas.Height();
    for (int i = 0; i < 2; ++i)
    {
        float x0 = static_cast<float>(i * w);
        canvas.FillRoundRect(x0 + 2, 2, x0 + w - 2, static_cast<float>(h - 2), 3, DT_Rgb(0xB08A44));
        canvas.FillRoundRect(x0 + 4, 4, x0 + w - 4, static_cast<float>(h - 4), 2, DT_Rgb(0x1C140C));
        if (i == 1)
        {
            canvas.Line(x0 + 6, h * 0.5f, x0 + w * 0.42f, h - 7.0f, 3, DT_Rgb(0xF2D88E));
            canvas.Line(x0 + w * 0.42f, h - 7.0f, x0 + w - 6.0f, 6, 3, DT_Rgb(0xF2D88E));
        }
    }
}

// The same two looks one above the other: clear, then ticked.
void PaintBoxRows(CCanvas& canvas)
{
    const int w = canvas.Width(), h = canvas.Height() / 2;
    for (int i = 0; i < 2; ++i)
    {
        const float y0 = static_cast<float>(i * h);
        canvas.FillRoundRect(2, y0 + 2, w - 2.0f, y0 + h - 2, 3, DT_Rgb(0xB08A44));
        canvas.FillRoundRect(4, y0 + 4, w - 4.0f, y0 + h - 4, 2, DT_Rgb(0x1C140C));
        if (i == 1)
        {
            canvas.Line(6, y0 + h * 0.5f, w * 0.42f, y0 + h - 7.0f, 3, DT_Rgb(0xF2D88E));
            canvas.Line(w * 0.42f, y0 + h - 7.0f, w - 6.0f, y0 + 6, 3, DT_Rgb(0xF2D88E));
        }
    }
}

void PaintPanel(CCanvas& canvas)
{
    DT_PaintParchment(canvas, 0, 0, canvas.Width(), canvas.Height());
    canvas.Bevel(0, 0, canvas.Width(), canvas.Height(), 3, 0.4f, false);
}

// The options pages are dark leather with a gold rim, so that the light captions read on them.
void PaintOptionsPage(CCanvas& canvas)
{
    int w = canvas.Width(), h = canvas.Height();
    canvas.VerticalGradient(0, 0, w, h, DT_Rgb(0x3C2A1A), DT_Rgb(0x22170E));
    canvas.Grain(0.04f, 71);
    canvas.Bevel(0, 0, w, h, 3, 0.4f, false);
    canvas.FillRoundRect(6, 6, static_cast<float>(w - 6), 7, 0, DT_Rgb(0xB08A44));
    canvas.FillRoundRect(6, static_cast<float>(h - 7), static_cast<float>(w - 6), static_cast<float>(h - 6), 0,
                         DT_Rgb(0xB08A44));
}

// The frame of a page title or a caption: a hollow gold rectangle, brighter in the second cell.
// Whole-pixel edges keep the colour key's pixels pure.
void PaintCaptionFrames(CCanvas& canvas)
{
    int w = canvas.Width() / 2, h = canvas.Height();
    for (int i = 0; i < 2; ++i)
    {
        SColor gold = DT_Rgb(i == 0 ? 0x8A6A30 : 0xF2D88E);
        float x0 = static_cast<float>(i * w + 1), x1 = static_cast<float>(i * w + w - 1);
        canvas.FillRoundRect(x0, 1, x1, 2, 0, gold);
        canvas.FillRoundRect(x0, static_cast<float>(h - 2), x1, static_cast<float>(h - 1), 0, gold);
        canvas.FillRoundRect(x0, 1, x0 + 1, static_cast<float>(h - 1), 0, gold);
        canvas.FillRoundRect(x1 - 1, 1, x1, static_cast<float>(h - 1), 0, gold);
    }
}

void PaintLoading(CCanvas& canvas, int n)
{
    DT_PaintLandscape(canvas, 0.55f + 0.06f * n, 0.05f + 0.03f * n);
    canvas.Vignette(0.6f);
    DT_PaintTitle(canvas, canvas.Width() / 2, canvas.Height() / 3, 0.9f);
    canvas.Grain(0.05f, 50 + n);
}

void PaintStamp(CCanvas& canvas)
{
    float c = canvas.Width() / 2.0f;
    canvas.FillCircle(c, c, c - 3, DT_Rgb(0x8A1A14));
    canvas.Ring(c, c, c - 8, 3, DT_Rgb(0xD8A060));
    canvas.Emblem(c, c, c * 0.7f, DT_Rgb(0xD8A060), DT_Rgb(0x6A1A14));
}

// The end of battle's dialog: parchment in a dark frame, the crest on a gold (victory) or dark red
// (defeat) banner at the top, and a lighter strip where the options and the button stand.
void PaintEndDialog(CCanvas& canvas, bool bVictory)
{
    const int w = canvas.Width(), h = canvas.Height();
    canvas.FillRoundRect(0, 0, static_cast<float>(w), static_cast<float>(h), 0, DT_Rgb(0x2A1C10));
    DT_PaintParchment(canvas, 14, 14, w - 14, h - 14);
    canvas.Bevel(14, 14, w - 14, h - 14, 3, 0.4f, true);
    const SColor banner = DT_Rgb(bVictory ? 0xC8A048 : 0x7A1A14);
    canvas.FillRoundRectGradient(60, 40, static_cast<float>(w - 60), 250, 12, banner,
                                 DT_Mix(banner, DT_Rgb(0x000000), 0.45f));
    canvas.Emblem(w / 2.0f, 145, 150, DT_Rgb(bVictory ? 0xFFF0C0 : 0xD8A060), DT_Rgb(bVictory ? 0x6A4A18 : 0x3A0A08));
    // The message, the options and the button stand on it (from y 328 to 410).
    canvas.FillRoundRect(80, 316, static_cast<float>(w - 80), 420, 8, DT_Mix(DT_Rgb(0xF2E2B8), banner, 0.12f));
}

// The pause sign: two bars on a dark disc.
void PaintPause(CCanvas& canvas)
{
    const float c = canvas.Width() / 2.0f;
    canvas.FillCircle(c, c, c - 2, DT_Rgb(0x22170E));
    canvas.Ring(c, c, c - 4, 2, DT_Rgb(0xC8A048));
    canvas.FillRoundRect(c - 9, c - 11, c - 3, c + 11, 1, DT_Rgb(0xF2D88E));
    canvas.FillRoundRect(c + 3, c - 11, c + 9, c + 11, 1, DT_Rgb(0xF2D88E));
}

// The options' radio button: an empty ring, then a ring with its dot.
void PaintRadio(CCanvas& canvas)
{
    const int h = canvas.Height();
    for (int i = 0; i < 2; ++i)
    {
        const float cx = i * h + h / 2.0f, cy = h / 2.0f;
        canvas.FillCircle(cx, cy, h / 2.0f - 3, DT_Rgb(0xF2E2B8));
        canvas.Ring(cx, cy, h / 2.0f - 3, 2, DT_Rgb(0x5A3A20));
        if (i == 1)
            canvas.FillCircle(cx, cy, h / 4.0f - 1, DT_Rgb(0x8A1A14));
    }
}

// The Esc menu's entry slots: dark leather with a gold rim, lighter when lit, pressed darker.
void PaintMenuSlots(CCanvas& canvas)
{
    const int w = canvas.Width() / 3, h = canvas.Height();
    const uint32_t tops[] = {0x4A3420, 0x6A4C2C, 0x2E2014};
    for (int i = 0; i < 3; ++i)
    {
        canvas.FillRoundRectGradient(static_cast<float>(i * w + 2), 2, static_cast<float>(i * w + w - 2),
                                     static_cast<float>(h - 2), 10, DT_Rgb(tops[i]), DT_Rgb(0x1C140C));
        canvas.Bevel(i * w + 4, 4, i * w + w - 4, h - 4, 2, 0.35f, i == 2);
        canvas.Emblem(i * w + 90.0f, h / 2.0f, h * 0.7f, DT_Rgb(0xC8A048), DT_Rgb(0x5A1A14));
    }
}

// A saved game's row in the load and save dialogs: three looks (normal, pointed at, selected) of
// dark leather with room for the texts; the selected one sunk in with a brass line.
void PaintSaveSlots(CCanvas& canvas)
{
    const int w = canvas.Width() / 3, h = canvas.Height();
    const uint32_t tops[] = {0x3E2C1A, 0x5A4028, 0x6E5230};
    for (int i = 0; i < 3; ++i)
    {
        canvas.FillRoundRectGradient(static_cast<float>(i * w + 2), 2, static_cast<float>(i * w + w - 2),
                                     static_cast<float>(h - 2), 10, DT_Rgb(tops[i]), DT_Rgb(0x140E08));
        canvas.Bevel(i * w + 4, 4, i * w + w - 4, h - 4, 2, 0.35f, i == 2);
        if (i == 2)
            canvas.Line(static_cast<float>(i * w + 14), static_cast<float>(h - 11), static_cast<float>(i * w + w - 14),
                        static_cast<float>(h - 11), 2.0f, DT_Rgb(0xC8A048));
    }
}

// The command panels' buttons: three cells (normal, lit, pressed) of dark wood with a brass rim;
// the stances' are greener, the menu's bluer.
void PaintPanelButtons(CCanvas& canvas, uint32_t base)
{
    const int w = canvas.Width() / 3, h = canvas.Height();
    for (int i = 0; i < 3; ++i)
    {
        const SColor top = DT_Mix(DT_Rgb(base), DT_Rgb(i == 1 ? 0xFFFFFF : 0x000000), i == 0 ? 0.0f : 0.25f);
        canvas.FillRoundRectGradient(static_cast<float>(i * w + 1), 1, static_cast<float>(i * w + w - 1),
                                     static_cast<float>(h - 1), 3, top, DT_Mix(top, DT_Rgb(0x000000), 0.5f));
        canvas.Bevel(i * w + 1, 1, i * w + w - 1, h - 1, 1, 0.45f, i == 2);
        canvas.FillCircle(i * w + 7.0f, h / 2.0f, 2.5f, DT_Rgb(i == 2 ? 0xFFF0C0 : 0xC8A048));
    }
}
// The catalogue's path of a file id in the edition without a flag.
std::string CLoadJuskFilePath(int nFileId)
{
    const DWORD dwSaved = g_dwEditionFlags;
    g_dwEditionFlags = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED);
    std::string path = FILE_GetFileName(nFileId);
    g_dwEditionFlags = dwSaved;
    return path;
}

// The load screen's slot frames: a plain dark frame and the chosen one with a gold line.
void PaintCLoadFrames(CCanvas& canvas)
{
    const int w = canvas.Width() / 2, h = canvas.Height();
    for (int i = 0; i < 2; ++i)
    {
        canvas.FillRoundRectGradient(static_cast<float>(i * w + 2), 2, static_cast<float>(i * w + w - 2),
                                     static_cast<float>(h - 2), 8, DT_Rgb(i ? 0x6E5230 : 0x3E2C1A), DT_Rgb(0x140E08));
        canvas.Bevel(i * w + 4, 4, i * w + w - 4, h - 4, 2, 0.35f, i == 1);
        if (i == 1)
            canvas.Line(static_cast<float>(i * w + 14), static_cast<float>(h - 9), static_cast<float>(i * w + w - 14),
                        static_cast<float>(h - 9), 2.0f, DT_Rgb(0xC8A048));
    }
}
} // namespace

void DT_BuildDialogImages(CBuildContext& context)
{
    using namespace std::placeholders;
    auto buttons = [](uint32_t base, int cells) { return [=](CCanvas& c) { PaintButtons(c, cells, base); }; };
    // The question box and the text input.
    // The stamp sits at (30, 25) of a picture dialog, whose title begins at x 65: it stays left of it.
    DT_BuildDialogPicture(context, DT_EditionPath("images\\cmn\\cmn_icon_stamp.bmp"), 34, 34, PaintStamp, true);
    DT_BuildDialogPicture(context, DT_FilePath(215), 3 * 96, 32, buttons(0x3A5A20, 3), true);
    DT_BuildDialogPicture(context, DT_FilePath(216), 3 * 96, 32, buttons(0x5A2A20, 3), true);
    // The file picker.
    DT_BuildDialogPicture(context, DT_EditionPath("Images\\cmn\\dlgFileSel_bkgnd.bmp"), 700, 340, PaintPanel, false);
    DT_BuildDialogPicture(
        context, DT_EditionPath("Images\\cmn\\cmn_btn_short_scrollUp.bmp"), 3 * 40, 40,
        [](CCanvas& c) { PaintArrow(c, 3, false); }, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("Images\\cmn\\cmn_btn_short_scrollDn.bmp"), 3 * 40, 40,
        [](CCanvas& c) { PaintArrow(c, 3, true); }, true);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\cmn\\cmn_btn_randomReplay.bmp"), 3 * 96, 32,
                          buttons(0x2A3A5A, 3), true);
    DT_BuildDialogPicture(context, DT_EditionPath("Images\\cmn\\dlgFileSel_btn_entrySel.bmp"), 2 * 580, 24,
                          buttons(0x2E2216, 2), true);
    // The loading screens and the progress cell.
    for (int n = 1; n <= 7; ++n)
        DT_BuildDialogPicture(
            context, DT_EditionPath(("images\\load\\load_Bkgnd0" + std::to_string(n) + ".bmp").c_str()), 800, 600,
            [n](CCanvas& c) { PaintLoading(c, n); }, false);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\cmn\\dlgLoading_icon_redSlot.bmp"), 2, 12,
        [](CCanvas& c) { c.VerticalGradient(0, 0, 2, 12, DT_Rgb(0xE04030), DT_Rgb(0x801810)); }, false);
    // The options dialogs. Captions are at most 180 pixels wide so that none covers the box of
    // the next column on its page.
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\options\\options_PopUp.bmp"), 1024, 768,
        [](CCanvas& c)
        {
            DT_PaintLandscape(c, 0.6f, 0.1f);
            c.Vignette(0.7f);
        },
        false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\options\\options_btn_default.bmp"), 3 * 200, 44,
                          buttons(0x5A3A20, 3), false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\options\\options_btn_MenuItem.bmp"), 2 * 180, 28,
                          PaintCaptionFrames, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\cmn\\cmn_Horizontal_sliding_bar.bmp"), 181, 10,
        [](CCanvas& c) { c.VerticalGradient(0, 0, 181, 10, DT_Rgb(0x1C140C), DT_Rgb(0x5A4630)); }, false);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\cmn\\cmn_Horizontal_Slider.BMP"), 16, 26,
        [](CCanvas& c) { c.FillRoundRectGradient(2, 1, 14, 25, 3, DT_Rgb(0xF2D88E), DT_Rgb(0x8A6A30)); }, true);
    DT_BuildDialogPicture(context, DT_EditionPath("Images\\cmn\\dlgoptions_btn_checkbox.bmp"), 2 * 22, 22, PaintBox,
                          true);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\cmn\\cmn_btn_checkbox.bmp"), 22, 2 * 22, PaintBoxRows, true);
    // The palette test's chart: the six hues across, light to dark down, and a grey ramp.
    DT_BuildDialogPicture(
        context, "images\\cmn\\cmn_icon_PaletteTest.bmp", 128, 64,
        [](CCanvas& c)
        {
            const uint32_t hues[] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF};
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 3; ++j)
                {
                    SColor shade = DT_Mix(DT_Rgb(hues[i]), DT_Rgb(j == 0 ? 0xFFFFFF : 0x000000), j == 1 ? 0.0f : 0.5f);
                    c.FillRoundRect(i * 21.0f + 1, j * 16.0f + 1, i * 21.0f + 20, j * 16.0f + 15, 0, shade);
                }
            c.VerticalGradient(0, 48, 128, 64, DT_Rgb(0xFFFFFF), DT_Rgb(0x000000));
        },
        false);
    BuildJpeg(context, DT_EditionPath("images\\cmn\\dlgoptions_cmd_btn.jpg"), 3 * 24, 24,
              [](CCanvas& c)
              {
                  PaintButtons(c, 3, 0x5A3A20);
                  for (int i = 0; i < 3; ++i)
                      c.Ring(i * 24 + 12.0f, 12.0f, 5.5f, 1.8f, DT_Rgb(0xF2D88E));
              });
    DT_BuildDialogPicture(context, DT_EditionPath("images\\options\\options_options_bkgnd.bmp"), 700, 180,
                          PaintOptionsPage, false);
    // The question box of the battle's retreat and of the Esc menu's way to the main menu.
    DT_BuildDialogPicture(context, DT_FilePath(3457), 554, 340, PaintPanel, false);
    // The Esc menus of the Yarv edition and of the edition without a folder of its own.
    for (const std::string root : {"Yarv\\", ""})
    {
        DT_BuildDialogPicture(
            context, root + "Images\\options\\options_PopUp.bmp", 1024, 768,
            [](CCanvas& c)
            {
                DT_PaintLandscape(c, 0.6f, 0.1f);
                c.Vignette(0.7f);
            },
            false);
        DT_BuildDialogPicture(context, root + "images\\options\\options_btn_default.bmp", 3 * 200, 44,
                              buttons(0x5A3A20, 3), false);
        DT_BuildDialogPicture(context, root + "images\\options\\options_options_slots.bmp", 3 * 360, 60, PaintMenuSlots,
                              true);
    }
    DT_BuildDialogPicture(context, "images\\options\\options_btn_MenuItem.bmp", 2 * 180, 28, PaintCaptionFrames, true);
    DT_BuildDialogPicture(context, "images\\cmn\\cmn_btn_Return.bmp", 2 * 140, 36, buttons(0x5A3A20, 2), true);
    // The delete button beside it on the save and load panel of the edition without a folder.
    DT_BuildDialogPicture(context, "images\\cmn\\cmn_btn_delete_save.bmp", 2 * 90, 36, buttons(0x5A2020, 2), true);
    // The battle's command panels.
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\bttl\\interface\\bttl_menu_button.bmp"), 3 * 120, 22,
        [](CCanvas& c) { PaintPanelButtons(c, 0x5A3A20); }, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\bttl\\interface\\bttl_menu_button_2.bmp"), 3 * 120, 22,
        [](CCanvas& c) { PaintPanelButtons(c, 0x3A4A20); }, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\bttl\\interface\\bttl_menu_button_3.bmp"), 3 * 120, 22,
        [](CCanvas& c) { PaintPanelButtons(c, 0x2A3A5A); }, true);
    // The division orders' text menus: the items of the special abilities and stances, opening to the
    // left of their button or to its right (one item high, a little narrower than the step beside it).
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\bttl\\interface\\bttl_submenu_button_left.bmp"), 3 * 140, 21,
        [](CCanvas& c) { PaintPanelButtons(c, 0x4A3A2A); }, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\bttl\\interface\\bttl_submenu_button_right.bmp"), 3 * 140, 21,
        [](CCanvas& c) { PaintPanelButtons(c, 0x4A3A2A); }, true);
    // The battle's end dialogs, their option buttons, the pause sign and the Esc menu's entries.
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\bttl\\bttl_bkgnd_dlgEndBattleVictory.bmp"), 512, 512,
        [](CCanvas& c) { PaintEndDialog(c, true); }, false);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\bttl\\bttl_bkgnd_dlgEndBattleDefeat.bmp"), 512, 512,
        [](CCanvas& c) { PaintEndDialog(c, false); }, false);
    DT_BuildDialogPicture(context, "Cirn\\Images\\wrld\\wrld_btn_selection_button.BMP", 2 * 28, 28, PaintRadio, true);
    DT_BuildDialogPicture(context, "Cirn\\images\\bttl\\bttl_icon_paused_multiplay_game.bmp", 48, 48, PaintPause, true);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\options\\options_options_slots.bmp"), 3 * 360, 60,
                          PaintMenuSlots, true);
    DT_BuildDialogPicture(context, DT_EditionPath("Images\\options\\options_save_slots.bmp"), 3 * 594, 110,
                          PaintSaveSlots, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\options\\dlgoptions_btn_arrow_right.BMP"), 3 * 24, 24,
        [](CCanvas& c) { PaintArrow(c, 3, true); }, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\options\\dlgoptions_btn_arrow_left.BMP"), 3 * 24, 24,
        [](CCanvas& c) { PaintArrow(c, 3, false); }, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\options\\dlgoptions_btn_resolution.BMP"), 170, 24,
        [](CCanvas& c) { c.FillRoundRect(1, 1, 169, 23, 4, DT_Rgb(0x1C140C)); }, true);
    // The campaign load screen, which only the catalogue of the edition without a flag names: its
    // backdrop, the five slot frames (plain, chosen), the back, load and delete buttons (normal,
    // pressed). The frames are wide enough for the flag, the portrait and the nation, ruler and
    // date columns right of them.
    DT_BuildDialogPicture(
        context, CLoadJuskFilePath(222), 1024, 768,
        [](CCanvas& c)
        {
            DT_PaintLandscape(c, 0.45f, 0.2f);
            c.Vignette(0.75f);
        },
        false);
    DT_BuildDialogPicture(
        context, CLoadJuskFilePath(141), 2 * 680, 95, [](CCanvas& c) { PaintCLoadFrames(c); }, true);
    // This edition's buttons carry their word in the picture.
    const auto worded = [](uint32_t base, const char16_t* pWord)
    {
        return [=](CCanvas& c)
        {
            PaintButtons(c, 2, base);
            for (int i = 0; i < 2; ++i)
                c.DrawTextCentred(pWord, i * c.Width() / 2 + c.Width() / 4 + i, c.Height() / 2 + 7 + i,
                                  DT_BodyStyle(20, true));
        };
    };
    DT_BuildDialogPicture(context, CLoadJuskFilePath(245), 2 * 180, 44, worded(0x5A3A20, u"Back"), true);
    DT_BuildDialogPicture(context, "images\\cmn\\cmn_btn_loadSavedSlot.bmp", 2 * 150, 40, worded(0x3A5A20, u"Load"),
                          true);
    DT_BuildDialogPicture(context, "images\\cmn\\cmn_btn_deleteSavedSlot.bmp", 2 * 150, 40, worded(0x5A2A20, u"Delete"),
                          true);
}
