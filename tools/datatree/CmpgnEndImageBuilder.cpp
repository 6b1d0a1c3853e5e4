// The pictures of the campaign-end screen: the black ground the ending plays over, and the
// report's background: a darkened landscape under a parchment sheet, with a band for the battle
// tallies at the top, the frame of the ruler's portrait, and a strip for the buttons at the foot.
#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"
#include "PictureFile.h"
#include "Scenery.h"

namespace
{
constexpr int CMPGNEND_SCREEN_WIDTH = 1024;
constexpr int CMPGNEND_SCREEN_HEIGHT = 768;

void PaintCmpgnEndReport(CCanvas& c)
{
    DT_PaintLandscape(c, 0.45f, 0.05f);
    c.Vignette(0.6f);
    DT_PaintParchment(c, 12, 80, CMPGNEND_SCREEN_WIDTH - 12, 722);
    // The tallies' band and the buttons' strip.
    DT_PaintPanel(c, 0, 0, CMPGNEND_SCREEN_WIDTH, 64, 0.85f);
    DT_PaintPanel(c, 0, 728, CMPGNEND_SCREEN_WIDTH, CMPGNEND_SCREEN_HEIGHT, 0.85f);
    // The ruler's frame above the gallery.
    c.FillRoundRect(462, 86, 562, 228, 6, DT_Rgb(0x3A2A18, 0.55f));
    c.Line(40, 236, CMPGNEND_SCREEN_WIDTH - 40, 236, 2, DT_Rgb(0x8A6A30, 0.8f));
}
// The stills of the edition without a flag: how the campaign ended, told by the sky's colour and
// an emblem over the landscape.
struct SCmpgnEndSplash
{
    const char* pPath;
    float fLight;
    uint32_t tint;
};
const SCmpgnEndSplash CMPGNEND_SPLASHES[] = {
    {"images\\cmpgnend\\cmpgnend_splash_bkgnd_victory.bmp", 0.95f, 0xE6C878},
    {"images\\cmpgnend\\cmpgnend_splash_bkgnd_empirecollapsed.bmp", 0.35f, 0x5A1A1A},
    {"images\\cmpgnend\\cmpgnend_splash_bkgnd_deadbynatural.bmp", 0.5f, 0x3A3A5A},
    {"images\\cmpgnend\\cmpgnend_splash_bkgnd_deadbybattle.bmp", 0.45f, 0x8A2A1A},
};
const char* const CMPGNEND_NATION_REPORTS[] = {
    "images\\cmpgnend\\cmpgnend_report_bkgnd Varosa.bmp",
    "images\\cmpgnend\\cmpgnend_report_bkgnd Hesk.bmp",
    "images\\cmpgnend\\cmpgnend_report_bkgnd Dremmask.bmp",
};
} // namespace

void DT_BuildCmpgnEndImages(CBuildContext& context)
{
    DT_BuildPicture(context, DT_EditionPath("images\\cmpgnend\\cmpgnend_blk_bkgnd.bmp"), CMPGNEND_SCREEN_WIDTH,
                    CMPGNEND_SCREEN_HEIGHT,
                    [](CCanvas& c) { c.VerticalGradient(0, 0, 1024, 768, DT_Rgb(0), DT_Rgb(0x080604)); });
    DT_BuildPicture(context, DT_EditionPath("images\\cmpgnend\\cmpgnend_report_bkgnd.bmp"), CMPGNEND_SCREEN_WIDTH,
                    CMPGNEND_SCREEN_HEIGHT, PaintCmpgnEndReport);
    for (const SCmpgnEndSplash& splash : CMPGNEND_SPLASHES)
        DT_BuildPicture(context, splash.pPath, CMPGNEND_SCREEN_WIDTH, CMPGNEND_SCREEN_HEIGHT,
                        [&splash](CCanvas& c)
                        {
                            DT_PaintLandscape(c, splash.fLight, 0.1f);
                            c.Emblem(512, 300, 180, DT_Rgb(splash.tint), DT_Rgb(0x1A1A1A));
                            c.Vignette(0.5f);
                        });
    DT_BuildPicture(context, "images\\cmpgnend\\cmpgnend_bkgnd.bmp", CMPGNEND_SCREEN_WIDTH, CMPGNEND_SCREEN_HEIGHT,
                    [](CCanvas& c) { c.VerticalGradient(0, 0, 1024, 768, DT_Rgb(0x000000), DT_Rgb(0x100A04)); });
    // The edition's small OK (the report's and the results screen's) and Cancel (its dialogs'):
    // plain plates, normal and pressed, the two cells every one of its screens and dialogs cuts. Their
    // words are laid over them (the dialogs' Yes and No, the screens' OK), as on the other editions'
    // buttons; a word drawn into the picture stood under the label. A plate is as wide as the words'
    // own box (96), as the other editions' are: on a narrower one the centred word stood half off it.
    struct SSmallButton
    {
        const char* pPath;
        uint32_t rgb;
    };
    const SSmallButton smallButtons[] = {{"images\\wrld\\wrld_btn_ok_small.BMP", 0x3A5A20},
                                         {"images\\wrld\\wrld_btn_cancel_small.BMP", 0x5A2A20}};
    constexpr int SMALL_BUTTON_CELLS = 2;
    constexpr int SMALL_BUTTON_WIDTH = 96;
    for (const SSmallButton& button : smallButtons)
    {
        const uint32_t rgb = button.rgb;
        DT_BuildPicture(context, button.pPath, SMALL_BUTTON_CELLS * SMALL_BUTTON_WIDTH, 24,
                        [rgb](CCanvas& c)
                        {
                            for (int nCell = 0; nCell < SMALL_BUTTON_CELLS; ++nCell)
                            {
                                const int x0 = SMALL_BUTTON_WIDTH * nCell;
                                const SColor base = DT_Rgb(rgb);
                                c.FillRoundRect(static_cast<float>(x0 + 1), 1,
                                                static_cast<float>(x0 + SMALL_BUTTON_WIDTH - 1), 23, 5,
                                                nCell == 1 ? DT_Mix(base, DT_Rgb(0xFFE8A0), 0.3f) : base);
                                c.Bevel(x0 + 1, 1, x0 + SMALL_BUTTON_WIDTH - 1, 23, 2, 0.4f, nCell == 1);
                            }
                        });
    }
    for (const char* pPath : CMPGNEND_NATION_REPORTS)
        DT_BuildPicture(context, pPath, CMPGNEND_SCREEN_WIDTH, CMPGNEND_SCREEN_HEIGHT, PaintCmpgnEndReport);
}
