// Pictures of the editions the program does not run with, so that every screen the program holds
// opens on our tree (a test opens each one): the main menus of the Yarv edition (under "Yarv\")
// and of the edition without a flag (under the game folder itself) with their backgrounds, the
// Yarv button sheet and the four sheets of its animated title, the Jusk panel, item buttons and
// OK button; and the two placeholder screens' backgrounds, which only the catalogue of the
// edition without a flag names. The menus load their sheets without a colour key; the OK button,
// which the options dialog loads keyed, keeps the key colour around its plates.
#include "BuildContext.h"
#include "DrawingConstants.h"
#include "PictureFile.h"
#include "Scenery.h"

#include <functional>
#include <string>

namespace
{

// Yarv: buttons at x = 284 from y = 369, each 3 pixels into the one above; their labels are 384
// wide at (50, 12), so a cell is 484 wide.
constexpr int YARV_BUTTON_X = 284;
constexpr int YARV_BUTTON_TOP = 369;
constexpr int YARV_BUTTON_WIDTH = 484;
constexpr int YARV_BUTTON_HEIGHT = 56;
constexpr int YARV_BUTTON_OVERLAP = 3;
// The title: four sheets of 20 frames side by side on a banner, one letter each.
constexpr int YARV_TITLE_TOP = 145;
constexpr int YARV_TITLE_HEIGHT = 96;
constexpr int YARV_TITLE_FRAMES = 20;
constexpr int YARV_TITLE_LEFT[4] = {179, 370, 552, 752};
constexpr int YARV_TITLE_RIGHT = 943;
constexpr const char16_t* YARV_TITLE_LETTERS[4] = {u"Y", u"A", u"R", u"V"};
const SColor YARV_BANNER = DT_Rgb(0x1A1410);

// Jusk: the panel rests at (0, 12); its six buttons at x + 112, y + 100 + 70 i, with labels 300
// wide 5 pixels below their top.
constexpr int JUSK_PANEL_WIDTH = 524;
constexpr int JUSK_PANEL_HEIGHT = 600;
constexpr int JUSK_BUTTON_WIDTH = 300;
constexpr int JUSK_BUTTON_HEIGHT = 46;
// The parchment the buttons sit on.
constexpr uint32_t JUSK_PARCHMENT = 0xDCCBA0;

// Cells side by side: plain, lit and (with three cells) pressed plates. Their sheets are loaded
// whole, so the corners around a plate show its ground: the colour of what the plate sits on, or
// the colour key for a sheet that a dialog loads keyed.
void PaintGroundedPlates(CCanvas& canvas, int cells, uint32_t top, uint32_t bottom, uint32_t ground)
{
    int w = canvas.Width() / cells, h = canvas.Height();
    canvas.VerticalGradient(0, 0, canvas.Width(), h, DT_Rgb(ground), DT_Rgb(ground));
    for (int i = 0; i < cells; ++i)
    {
        float x0 = static_cast<float>(i * w), x1 = x0 + w;
        SColor a = DT_Rgb(top), b = DT_Rgb(bottom);
        if (i == 1)
        {
            a = DT_Mix(a, DT_Rgb(0xFFE8A0), 0.3f);
            b = DT_Mix(b, DT_Rgb(0xFFE8A0), 0.15f);
        }
        bool bPressed = i == 2;
        canvas.FillRoundRect(x0 + 2, 2, x1 - 2, h - 2.0f, 8, DT_Rgb(i == 1 ? 0xF2D88E : 0xB08A44));
        canvas.FillRoundRectGradient(x0 + 5, 5, x1 - 5, h - 5.0f, 6, bPressed ? b : a, bPressed ? a : b);
        canvas.Bevel(static_cast<int>(x0) + 5, 5, static_cast<int>(x1) - 5, h - 5, 3, 0.35f, bPressed);
    }
}

void PaintYarvBackground(CCanvas& canvas)
{
    DT_PaintLandscape(canvas, 0.75f, 0.45f);
    canvas.Vignette(0.5f);
    // The banner the title's sheets are drawn over, and the panel behind the buttons.
    canvas.FillRoundRect(YARV_TITLE_LEFT[0] - 14.0f, YARV_TITLE_TOP - 10.0f, YARV_TITLE_RIGHT + 14.0f,
                         YARV_TITLE_TOP + YARV_TITLE_HEIGHT + 10.0f, 10, DT_Rgb(0x9A7430));
    canvas.FillRoundRect(static_cast<float>(YARV_TITLE_LEFT[0]), static_cast<float>(YARV_TITLE_TOP),
                         static_cast<float>(YARV_TITLE_RIGHT), static_cast<float>(YARV_TITLE_TOP + YARV_TITLE_HEIGHT),
                         0, YARV_BANNER);
    int nBottom = YARV_BUTTON_TOP + 5 * (YARV_BUTTON_HEIGHT - YARV_BUTTON_OVERLAP) + YARV_BUTTON_HEIGHT;
    DT_PaintPanel(canvas, YARV_BUTTON_X - 18, YARV_BUTTON_TOP - 18, YARV_BUTTON_X + YARV_BUTTON_WIDTH + 18,
                  nBottom + 18, 0.6f);
    canvas.Grain(0.05f, 61);
}

// Frames 0 to 16 bring the letter in under a passing gleam; 17 to 19 settle it, and the last is
// the one the menu holds longest.
void PaintYarvTitle(CCanvas& canvas, int nPart)
{
    int w = canvas.Width() / YARV_TITLE_FRAMES, h = canvas.Height();
    canvas.VerticalGradient(0, 0, canvas.Width(), h, YARV_BANNER, YARV_BANNER);
    for (int n = 0; n < YARV_TITLE_FRAMES; ++n)
    {
        CCanvas cell(w, h, YARV_BANNER);
        float fOpacity = n <= 16 ? n / 16.0f : 1.0f;
        float fGleam = n <= 16 ? 0.3f : 0.2f - 0.1f * (n - 17);
        float fGleamX = n <= 16 ? w * (0.3f + 0.4f * n / 16.0f) : w / 2.0f;
        STextStyle style = DT_TitleStyle(80);
        style.color.a *= fOpacity;
        style.outline.a *= fOpacity;
        style.shadow.a *= fOpacity;
        cell.DrawTextCentred(YARV_TITLE_LETTERS[nPart], w / 2, h - 18, style);
        if (fGleam > 0.0f)
            cell.Glow(fGleamX, h / 2.0f, h * 0.35f, {1.0f, 0.85f, 0.5f, fGleam * fOpacity});
        canvas.Paste(cell, n * w, 0);
    }
}

void PaintJuskBackground(CCanvas& canvas)
{
    DT_PaintLandscape(canvas, 0.9f, 0.7f);
    canvas.Vignette(0.45f);
    // The title to the right of where the panel rests.
    int cx = JUSK_PANEL_WIDTH + (SCREEN_WIDTH - JUSK_PANEL_WIDTH) / 2;
    canvas.Emblem(static_cast<float>(cx), 100, 70, DT_Rgb(0xE8C872), DT_Rgb(0x1A3A6A));
    canvas.DrawTextCentred(u"JUSK", cx, 240, DT_TitleStyle(80));
    canvas.Grain(0.05f, 67);
}

// A placeholder screen: the landscape, the crest and a line saying what the screen waits for.
void PaintPlaceholder(CCanvas& canvas, const char16_t* pTitle, const char16_t* pHint)
{
    DT_PaintLandscape(canvas, 0.5f, 0.2f);
    canvas.Vignette(0.6f);
    DT_PaintPanel(canvas, 262, 200, 762, 560, 0.8f);
    canvas.Emblem(512, 290, 90, DT_Rgb(0xE8C872), DT_Rgb(0x6A1A14));
    canvas.DrawTextCentred(pTitle, 512, 440, DT_TitleStyle(48));
    STextStyle hint = DT_BodyStyle(20, false);
    hint.color = DT_Rgb(0xB8A888);
    canvas.DrawTextCentred(pHint, 512, 510, hint);
    canvas.Grain(0.05f, 73);
}

void PaintJuskPanel(CCanvas& canvas)
{
    int w = canvas.Width(), h = canvas.Height();
    DT_PaintParchment(canvas, 0, 0, w, h);
    canvas.Emblem(w / 2.0f, 56, 56, DT_Rgb(0x9A7430), DT_Rgb(0x1A3A6A));
}
} // namespace

void DT_BuildOtherEditionImages(CBuildContext& context)
{
    // The catalogue of the edition without a flag: 223 and 247.
    DT_BuildPicture(context, "images\\dual\\dual_bkgnd.bmp", SCREEN_WIDTH, SCREEN_HEIGHT,
                    [](CCanvas& c) { PaintPlaceholder(c, u"Dual", u"Press any key or click to return to the menu"); });
    DT_BuildPicture(context, "images\\cmenu\\cmenu_bkgnd_main.bmp", SCREEN_WIDTH, SCREEN_HEIGHT,
                    [](CCanvas& c) { PaintPlaceholder(c, u"Campaign", u"Click or type a letter to go on; q quits"); });
    DT_BuildPicture(context, "Yarv\\images\\menu\\Menu_Bkgnd.bmp", SCREEN_WIDTH, SCREEN_HEIGHT, PaintYarvBackground);
    DT_BuildPicture(context, "Yarv\\Images\\menu\\Menu_button.bmp", 3 * YARV_BUTTON_WIDTH, YARV_BUTTON_HEIGHT,
                    [](CCanvas& c) { PaintGroundedPlates(c, 3, 0x3A4A5A, 0x1A222C, 0x0C0A08); });
    for (int nPart = 0; nPart < 4; ++nPart)
    {
        int nRight = nPart < 3 ? YARV_TITLE_LEFT[nPart + 1] : YARV_TITLE_RIGHT;
        DT_BuildPicture(context, "Yarv\\Images\\menu\\menu_game_title_text" + std::to_string(nPart + 1) + ".BMP",
                        YARV_TITLE_FRAMES * (nRight - YARV_TITLE_LEFT[nPart]), YARV_TITLE_HEIGHT,
                        [nPart](CCanvas& c) { PaintYarvTitle(c, nPart); });
    }
    DT_BuildPicture(context, "images\\menu\\Menu_Bkgnd.bmp", SCREEN_WIDTH, SCREEN_HEIGHT, PaintJuskBackground);
    DT_BuildPicture(context, "images\\menu\\Menu_Main.bmp", JUSK_PANEL_WIDTH, JUSK_PANEL_HEIGHT, PaintJuskPanel);
    DT_BuildPicture(context, "images\\menu\\Menu_btn_menuItem.bmp", 2 * JUSK_BUTTON_WIDTH, JUSK_BUTTON_HEIGHT,
                    [](CCanvas& c) { PaintGroundedPlates(c, 2, 0x6A2A20, 0x3A140E, JUSK_PARCHMENT); });
    DT_BuildPicture(context, "images\\cmn\\cmn_btn_ok.bmp", 2 * 100, 32,
                    [](CCanvas& c) { PaintGroundedPlates(c, 2, 0x3A5A20, 0x1C2E10, 0xFF00FF); });
}
