// The pictures of the story-event dialogs: a sheet per kind of event with its own sign in the
// lower left corner, where no text runs (a crown for a child come of age, two joined banners for a nation that
// joins, two rings for a marriage), and the box that holds a nation's figures.
#include "BuildContext.h"
#include "DialogPictures.h"
#include "EditionPaths.h"
#include "Scenery.h"

namespace
{
constexpr int SHEET_WIDTH = 598;
constexpr int SHEET_HEIGHT = 350;
constexpr int TALL_SHEET_HEIGHT = 426;
// Left of the buttons, below the texts and portraits.
constexpr float SIGN_X = 48.0f;
constexpr float SIGN_Y = 300.0f;

void PaintSheet(CCanvas& c)
{
    DT_PaintPanel(c, 0, 0, SHEET_WIDTH, SHEET_HEIGHT, 0.95f);
}

void PaintCrown(CCanvas& c)
{
    PaintSheet(c);
    const SColor gold = DT_DialogGold();
    c.FillPolygon({{SIGN_X - 30, SIGN_Y + 20},
                   {SIGN_X - 30, SIGN_Y - 15},
                   {SIGN_X - 15, SIGN_Y + 2},
                   {SIGN_X, SIGN_Y - 22},
                   {SIGN_X + 15, SIGN_Y + 2},
                   {SIGN_X + 30, SIGN_Y - 15},
                   {SIGN_X + 30, SIGN_Y + 20}},
                  gold);
    for (float dx : {-30.0f, 0.0f, 30.0f})
        c.FillCircle(SIGN_X + dx, SIGN_Y - (dx == 0.0f ? 24.0f : 17.0f), 4.0f, DT_Rgb(0xC83030));
}

void PaintBanners(CCanvas& c)
{
    PaintSheet(c);
    const SColor pole = DT_Rgb(0x8A6A3A);
    for (float dx : {-18.0f, 18.0f})
    {
        c.Line(SIGN_X + dx, SIGN_Y - 30, SIGN_X + dx * 0.2f, SIGN_Y + 30, 3.0f, pole);
        c.FillPolygon({{SIGN_X + dx, SIGN_Y - 30}, {SIGN_X + dx * 2.4f, SIGN_Y - 24}, {SIGN_X + dx, SIGN_Y - 10}},
                      DT_Rgb(dx < 0 ? 0x3050A0 : 0xA03030));
    }
    c.Ring(SIGN_X, SIGN_Y + 8, 7.0f, 2.5f, DT_DialogGold());
}

void PaintRings(CCanvas& c)
{
    PaintSheet(c);
    c.Ring(SIGN_X - 11, SIGN_Y, 16.0f, 4.0f, DT_DialogGold());
    c.Ring(SIGN_X + 11, SIGN_Y, 16.0f, 4.0f, DT_Rgb(0xE0E0E8));
}

// A keep with its banner carried off along a road: a court that moved.
void PaintKeepSign(CCanvas& c)
{
    const SColor stone = DT_Rgb(0x8C8478);
    c.FillPolygon({{SIGN_X - 30, SIGN_Y + 22},
                   {SIGN_X - 30, SIGN_Y - 10},
                   {SIGN_X - 24, SIGN_Y - 10},
                   {SIGN_X - 24, SIGN_Y - 4},
                   {SIGN_X - 18, SIGN_Y - 4},
                   {SIGN_X - 18, SIGN_Y - 10},
                   {SIGN_X - 12, SIGN_Y - 10},
                   {SIGN_X - 12, SIGN_Y + 22}},
                  stone);
    c.Line(SIGN_X - 8, SIGN_Y + 14, SIGN_X + 26, SIGN_Y + 14, 3.0f, DT_DialogGold());
    c.FillPolygon({{SIGN_X + 24, SIGN_Y + 6}, {SIGN_X + 34, SIGN_Y + 14}, {SIGN_X + 24, SIGN_Y + 22}}, DT_DialogGold());
    c.Line(SIGN_X + 10, SIGN_Y - 20, SIGN_X + 10, SIGN_Y + 8, 2.0f, DT_Rgb(0x8A6A3A));
    c.FillPolygon({{SIGN_X + 10, SIGN_Y - 20}, {SIGN_X + 26, SIGN_Y - 14}, {SIGN_X + 10, SIGN_Y - 8}},
                  DT_Rgb(0xA03030));
}

void PaintMovedKeep(CCanvas& c)
{
    PaintSheet(c);
    PaintKeepSign(c);
}

// A plain sheet as tall as the plain dialog's: the treaty offers and a governor's offer to build.
void PaintTallSheet(CCanvas& c)
{
    DT_PaintPanel(c, 0, 0, c.Width(), c.Height(), 0.95f);
}

// The sheet as tall as the plain dialog's, for the questions whose person's words stand on a tall
// panel: a castle whose stores grow.
void PaintTallKeep(CCanvas& c)
{
    DT_PaintPanel(c, 0, 0, c.Width(), c.Height(), 0.95f);
    PaintKeepSign(c);
}

// A single banner raised high: a nation under new colours.
void PaintRisingBanner(CCanvas& c)
{
    PaintSheet(c);
    c.Line(SIGN_X, SIGN_Y + 30, SIGN_X, SIGN_Y - 30, 3.0f, DT_Rgb(0x8A6A3A));
    c.FillPolygon({{SIGN_X, SIGN_Y - 30}, {SIGN_X + 34, SIGN_Y - 20}, {SIGN_X, SIGN_Y - 8}}, DT_Rgb(0x30A050));
    c.Ring(SIGN_X, SIGN_Y - 33, 4.0f, 2.0f, DT_DialogGold());
}

// A banner broken on the ground: a nation that is no more.
void PaintFallenBanner(CCanvas& c)
{
    PaintSheet(c);
    const SColor pole = DT_Rgb(0x8A6A3A);
    c.Line(SIGN_X - 30, SIGN_Y + 20, SIGN_X - 4, SIGN_Y + 8, 3.0f, pole);
    c.Line(SIGN_X + 2, SIGN_Y + 10, SIGN_X + 30, SIGN_Y + 22, 3.0f, pole);
    c.FillPolygon({{SIGN_X + 6, SIGN_Y + 12}, {SIGN_X + 26, SIGN_Y + 4}, {SIGN_X + 22, SIGN_Y + 20}}, DT_Rgb(0x603030));
}

// A red warning sign.
void PaintWarning(CCanvas& c)
{
    PaintSheet(c);
    c.FillPolygon({{SIGN_X, SIGN_Y - 26}, {SIGN_X + 28, SIGN_Y + 22}, {SIGN_X - 28, SIGN_Y + 22}}, DT_Rgb(0xC83030));
    c.Line(SIGN_X, SIGN_Y - 10, SIGN_X, SIGN_Y + 8, 4.0f, DT_Rgb(0xF0E0C0));
    c.FillCircle(SIGN_X, SIGN_Y + 15, 2.5f, DT_Rgb(0xF0E0C0));
}

void PaintInfoBox(CCanvas& c)
{
    c.FillRoundRect(2, 2, static_cast<float>(c.Width() - 2), static_cast<float>(c.Height() - 2), 8.0f,
                    DT_Rgb(0x2A1E12, 0.85f));
    c.Bevel(2, 2, c.Width() - 2, c.Height() - 2, 2, 0.5f, true);
}
} // namespace

void DT_BuildEventPictures(CBuildContext& context)
{
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgEventWithOptions_bkgndGuestComing.bmp"),
                          SHEET_WIDTH, SHEET_HEIGHT, PaintCrown, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgConfirmNationJoinPlayer_bkgnd.bmp"), SHEET_WIDTH,
                          SHEET_HEIGHT, PaintBanners, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgMarriageOffer_bkgnd.bmp"), SHEET_WIDTH,
                          SHEET_HEIGHT, PaintRings, false);
    // The palace asks the player's own proposal on the same sheet.
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlg_marriage_interface.BMP"), SHEET_WIDTH,
                          SHEET_HEIGHT, PaintRings, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\cmn\\cmn_panel_nation_infobox.BMP"), 200, 170, PaintInfoBox,
                          true);
    // A messenger's words beside his portrait when he is asked to go, above the person he goes to.
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgPalace_messenger_speech.BMP"), 300, 80,
                          PaintInfoBox, true);
    // The two nations of a marriage offer side by side.
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgMarriageOffer_info_box_panel.BMP"), 562, 186,
                          PaintInfoBox, true);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgRetreatArmy_bkgnd.bmp"), SHEET_WIDTH, SHEET_HEIGHT,
                          PaintMovedKeep, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgEventWithOptions_bkgndRiseNation.bmp"), SHEET_WIDTH,
                          SHEET_HEIGHT, PaintRisingBanner, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgEventWithOptions_BkgndElimination.bmp"),
                          SHEET_WIDTH, SHEET_HEIGHT, PaintFallenBanner, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgWarning_bkgnd.bmp"), SHEET_WIDTH, SHEET_HEIGHT,
                          PaintWarning, false);
    // A governor's offer to build, a merchant's treasure, a leader's offer to enlarge the stores.
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_dlg_bkgnd_treatyOfferWithoutBubble.bmp"),
                          SHEET_WIDTH, TALL_SHEET_HEIGHT, PaintTallSheet, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_dlg_bkgnd_SpecailItemFromMerchant.bmp"),
                          SHEET_WIDTH, SHEET_HEIGHT, PaintRings, false);
    DT_BuildDialogPicture(context,
                          DT_EditionPath("images\\wrld\\dlgEventWithOptions_bkgndSpecialAbilityIncreseCityMaxInv.BMP"),
                          SHEET_WIDTH, TALL_SHEET_HEIGHT, PaintTallKeep, false);
    // Both nations' rows under the message, the rulers' pictures at its ends.
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgNationEliminated_Panel_NationInfo.BMP"), 562, 200,
                          PaintInfoBox, true);
    // The rebels' banner beside the one they broke from.
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgEventWithOptions_bkgndCivilWar.bmp"), SHEET_WIDTH,
                          SHEET_HEIGHT, PaintBanners, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgNewNation_Rebel_Info_Box_Panel.BMP"), 312, 240,
                          PaintInfoBox, true);
    // The rebel governor's rows beside his portrait, the two clans' flags in it.
    DT_BuildDialogPicture(context, DT_EditionPath("images\\cmn\\cmn_governor_rebel_box.BMP"), 300, 140, PaintInfoBox,
                          true);
    // Both nations side by side over the capitals' rows.
    DT_BuildDialogPicture(context, DT_EditionPath("images\\cmn\\cmn_nation_flee_box.BMP"), 530, 75, PaintInfoBox, true);
}
