// The pictures of the Bexa edition's campaign menu (under "Bexa\"): the back panel that drops over
// the main menu, the lower panel that rises under it, the left panel that slides in with the
// edition's campaign, the front frame that fades in around the controls, and the backdrop behind
// the screen's last moment; with them the edition's main-menu background and button sheet, the
// Return button and the difficulty's radio buttons, all drawn here. The three moving panels are colour-keyed, so that
// only their plates cover what lies behind them.
#include "BuildContext.h"
#include "Canvas.h"
#include "DialogPictures.h"
#include "PictureFile.h"
#include "Scenery.h"

#include <string>

namespace
{
constexpr int BEXA_SCREEN_WIDTH = 1024;
constexpr int BEXA_SCREEN_HEIGHT = 768;
// The lower panel rests at y 470 and the left one at x 170, where it starts its slide 820 pixels
// further left: just out of sight.
constexpr int BEXA_LOWER_HEIGHT = BEXA_SCREEN_HEIGHT - 470;
constexpr int BEXA_LEFT_WIDTH = 820;
constexpr int BEXA_LEFT_HEIGHT = 470;
const char* const BEXA_MENU_ROOT = "Bexa\\images\\menu\\";
constexpr int BEXA_RADIO_SIZE = 24;
constexpr int BEXA_MENU_BUTTON_WIDTH = 444;
constexpr int BEXA_MENU_BUTTON_HEIGHT = 52;

std::string BexaMenuPath(const char* pName)
{
    return std::string(BEXA_MENU_ROOT) + pName;
}

// The land at dawn under a box for the difficulty choice in the upper left corner.
void PaintBackPanel(CCanvas& c)
{
    DT_PaintLandscape(c, 0.55f, 0.25f);
    c.Vignette(0.6f);
    DT_PaintPanel(c, 20, 10, 300, 130, 0.9f);
}

// A stone ledge across the foot of the screen with a plate under OK.
void PaintLowerPanel(CCanvas& c)
{
    c.FillRoundRectGradient(0, 30, static_cast<float>(c.Width()), static_cast<float>(c.Height()), 18, DT_Rgb(0x5A4A38),
                            DT_Rgb(0x2A2018));
    c.Bevel(0, 30, c.Width(), c.Height(), 4, 0.5f);
    DT_PaintPanel(c, 700, 228, 1010, 292, 0.8f);
    DT_KeyTheEdges(c);
}

// The campaign's banner: the realm's crest on parchment with its title.
void PaintLeftPanel(CCanvas& c)
{
    DT_PaintParchment(c, 40, 150, BEXA_LEFT_WIDTH - 20, BEXA_LEFT_HEIGHT - 10);
    c.Emblem(BEXA_LEFT_WIDTH / 2.0f, 260, 150, DT_Rgb(0xC8A860), DT_Rgb(0x1A3A6A));
    c.DrawTextCentred(u"The Realm of Bexa", BEXA_LEFT_WIDTH / 2, 360, DT_TitleStyle(44));
    c.DrawTextCentred(u"One crown, many rivals", BEXA_LEFT_WIDTH / 2, 415, DT_BodyStyle(22, false));
    DT_KeyTheEdges(c);
}

// A gold frame round the whole screen.
void PaintFrontPanel(CCanvas& c)
{
    const SColor gold = DT_DialogGold();
    c.Line(6, 6, BEXA_SCREEN_WIDTH - 6.0f, 6, 5, gold);
    c.Line(6, BEXA_SCREEN_HEIGHT - 6.0f, BEXA_SCREEN_WIDTH - 6.0f, BEXA_SCREEN_HEIGHT - 6.0f, 5, gold);
    c.Line(6, 6, 6, BEXA_SCREEN_HEIGHT - 6.0f, 5, gold);
    c.Line(BEXA_SCREEN_WIDTH - 6.0f, 6, BEXA_SCREEN_WIDTH - 6.0f, BEXA_SCREEN_HEIGHT - 6.0f, 5, gold);
    DT_KeyTheEdges(c);
}

void PaintMenuBackground(CCanvas& c)
{
    DT_PaintLandscape(c, 0.9f, 0.2f);
    c.Vignette(0.55f);
}

// Three looks side by side: normal, lit, pressed.
void PaintMenuButtons(CCanvas& c)
{
    DT_PaintDialogPlates(c, 0x4A3A28, 3);
}

// Two looks (normal, pressed), each carrying its left arrow.
void PaintReturn(CCanvas& c)
{
    DT_PaintDialogPlates(c, 0x3A4A5A, 2);
    const float cell = c.Width() / 2.0f, h = static_cast<float>(c.Height());
    for (int n = 0; n < 2; ++n)
    {
        const float x = n * cell + cell / 2.0f;
        c.FillPolygon({{x - 18, h / 2}, {x + 10, h / 2 - 11}, {x + 10, h / 2 + 11}}, DT_DialogGold());
    }
}

// Two cells: an empty ring and a ring with its gem.
void PaintRadio(CCanvas& c)
{
    for (int nCell = 0; nCell < 2; ++nCell)
    {
        const float cx = nCell * BEXA_RADIO_SIZE + BEXA_RADIO_SIZE / 2.0f, cy = BEXA_RADIO_SIZE / 2.0f;
        c.FillCircle(cx, cy, 10.5f, DT_Rgb(0x0A1A2A));
        c.Ring(cx, cy, 9.5f, 2.5f, DT_DialogGold());
        if (nCell == 1)
            c.FillCircle(cx, cy, 5.5f, DT_Rgb(0x1A6AC8));
    }
    DT_KeyTheEdges(c);
}

void PaintBackdrop(CCanvas& c)
{
    c.VerticalGradient(0, 0, c.Width(), c.Height(), DT_Rgb(0x06080A), DT_Rgb(0x0A121A));
    c.Emblem(c.Width() / 2.0f, c.Height() / 2.0f, 180, DT_Rgb(0x8A7040), DT_Rgb(0x102A4A));
}
} // namespace

void DT_BuildBexaCampaignMenuImages(CBuildContext& context)
{
    DT_BuildPicture(context, BexaMenuPath("CMenu_Bkgrnd.bmp"), BEXA_SCREEN_WIDTH, BEXA_SCREEN_HEIGHT, PaintBackPanel);
    DT_BuildDialogPicture(context, BexaMenuPath("Cmenu1_3.BMP"), BEXA_SCREEN_WIDTH, BEXA_LOWER_HEIGHT, PaintLowerPanel,
                          true);
    DT_BuildDialogPicture(context, BexaMenuPath("Cmenu1_1.BMP"), BEXA_LEFT_WIDTH, BEXA_LEFT_HEIGHT, PaintLeftPanel,
                          true);
    DT_BuildDialogPicture(context, BexaMenuPath("Cmenu1_2.BMP"), BEXA_SCREEN_WIDTH, BEXA_SCREEN_HEIGHT, PaintFrontPanel,
                          true);
    DT_BuildPicture(context, BexaMenuPath("avi_bkgrnd.bmp"), BEXA_SCREEN_WIDTH, BEXA_SCREEN_HEIGHT, PaintBackdrop);
    DT_BuildPicture(context, BexaMenuPath("Menu_Bkgnd.bmp"), BEXA_SCREEN_WIDTH, BEXA_SCREEN_HEIGHT,
                    PaintMenuBackground);
    DT_BuildDialogPicture(context, BexaMenuPath("Menu_button.bmp"), 3 * BEXA_MENU_BUTTON_WIDTH, BEXA_MENU_BUTTON_HEIGHT,
                          PaintMenuButtons, false);
    DT_BuildDialogPicture(context, "Bexa\\images\\cmn\\cmn_btn_Return.bmp", 2 * 140, 36, PaintReturn, true);
    DT_BuildDialogPicture(context, "Bexa\\Images\\wrld\\wrld_btn_selection_button.BMP", 2 * BEXA_RADIO_SIZE,
                          BEXA_RADIO_SIZE, PaintRadio, true);
}
